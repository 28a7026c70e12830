#pragma once

#include "views/class/yview.h"

#include "config/scans/scan.h"

namespace zel::param {
class Breaker;
}

// What the merged views share: the lateral coverage of the probe's beams,
// the index range it gives, the whole-file reading and the settings of the
// position-based cumulator that joins the passes of a raster.
namespace mergedsupport {

// The smallest and largest lateral coordinate of the first and last beam.
struct Coverage
{
    double min = 0.0;
    double max = 0.0;
    double width() const { return max - min; }
};

// The exit cells' edges, or the sound paths at their start and stop; an
// empty list covers nothing.
Q_DECL_EXPORT Coverage exitCoverage(const QVector<zel::config::Scan::InterExitPoint>& points);
Q_DECL_EXPORT Coverage pathCoverage(const QVector<zel::config::Scan::InterExitPoint>& points);

// A pass whose beams cover less than one index step (a sectorial scan's
// beams leave from one point) is given that step beyond its start: a pass of
// no width would put the last index line on the grid's far edge, outside it.
Q_DECL_EXPORT Coverage atLeastOneStep(Coverage coverage, double indexStep);

// The index axis' start plus the coverage's minimum to its stop plus the
// maximum, in millimetres. Read in a transaction of their own; a missing
// scan or file leaves the limits as they were (logged).
Q_DECL_EXPORT void exitIndexRange(const ViewScanData& layout, ViewRenderData& state, float& start, float& end);
Q_DECL_EXPORT void pathIndexRange(const ViewScanData& layout, ViewRenderData& state, float& start, float& end);

// The points a frame's beams resample to: their share `width` of the index
// range [start, stop] widened by it, of `pixels`; at least 1.
Q_DECL_EXPORT quint32 resampleCount(double pixels, double width, double start, double stop);

// Every frame of the file in order, then the master cursor's encoder
// positions on encoded data (none without a cursor or point). Inside a
// transaction.
Q_DECL_EXPORT void readWholeFile(
    YView& view, zel::param::Transaction& t, zel::datasource::ReaderSettings& settings);

// The merged grid: one row per scan position, the index direction in image
// pixels (or, with `indexFramesWhenMono` on a mono-element scan, in index
// positions), the probe's exit or path coverage wide. Inside a transaction;
// a missing scan or file throws the tree's exception.
Q_DECL_EXPORT void fillCumulatorSettings(
    YView& view, bool pathCoverage, bool indexFramesWhenMono, zel::datasource::CumulatorSettings& settings);

// Makes `breaker` follow "indexFrame" of the master cursor's point 0; no
// cursor or point adds nothing. Inside a transaction.
Q_DECL_EXPORT void watchIndexFrame(YView& view, zel::param::Breaker* breaker);

// A grid assembled before a turn or a resize keeps the width it was built
// with until the file has been read again: the stripes, the scales (by
// `scales`) and the pixel map follow the grid drawn, so that it shows where
// it lies; with `samplesAreStripes` the samples per beam are the stripes.
// `state` is the view's drawing state (the kind's own). On the view
// thread, under the data-feed lock.
Q_DECL_EXPORT void fitToGrid(YView& view, ViewRenderData& state, const zel::datasource::SliceList& list,
    void (*scales)(const ViewScanData&, ViewRenderData&), bool samplesAreStripes);

} // namespace mergedsupport
