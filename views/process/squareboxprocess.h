#pragma once

#include "config/scans/sampleaxis.h"
#include "config/scans/scanelementsleaves.h"
#include "datasource/slice/bucketstripe.h"

#include <QList>
#include <QVector>

// The cut of a master cursor's box into bucket stripes: which samples of a
// frame fall into each slice of the box along the view's stripe axis. The
// top, end and merged top views extract one value per stripe and frame.

// The axis the stripes run along: x for the top kinds, z for the end kinds,
// the scan's whole x coverage for the merged top kinds.
enum class StripeAxis { None, Top, End, MergedTop };

// The box of the master cursor: x of points 0 and 2, z of points 0 and 1.
struct SquareBox
{
    double x0 = 0.0;
    double x2 = 0.0;
    double z0 = 0.0;
    double z1 = 0.0;

    double width() const { return x2 - x0; }
    double height() const { return z1 - z0; }
};

// The area the scan's beams sample, from the start to the stop of every
// beam's sampled path: what a top or end view without a box cursor shows.
// An empty list gives an empty box.
Q_DECL_EXPORT SquareBox beamsArea(const QVector<zel::config::Scan::InterExitPoint>& beams);

// The stripe quantity of a top or end view for a box side: ceil(4 x side),
// at least 1 (a reversed box counts by its size) and at most `limit`.
Q_DECL_EXPORT int boxStripeCount(double side, int limit);

// The stripes for `stripeCount` stripes of beams of `bucketsPerBeam`
// samples each, placed along their segments as `along` gives (the view's own; the merged top
// kinds scale it by the box's share of the scan). `indexLength` is the
// index encoder's stop minus start (merged top kinds only). The depth colour
// scale of the view (start, extent) is written for the three kinds.
// Never throws; a degenerate box or axis gives what the text says: no
// stripes for a None axis, one stripe for a zero stripe span.
Q_DECL_EXPORT QList<zel::datasource::BucketStripe> boxBucketStripes(StripeAxis axis, const SquareBox& box,
    int stripeCount, const QVector<zel::config::Scan::InterExitPoint>& beams, int bucketsPerBeam,
    const zel::config::SampleAxis::Along& along, double indexLength, double& depthStart, double& depthExtent);
