#pragma once

#include "datasource/slice/bucketstripe.h"

#include <QVector>

namespace zel {
namespace datasource {

// The value of largest magnitude of one stripe over a whole-scan buffer of
// scanSamples samples, L per beam. With interface positions (one per beam)
// each index reads its beam's sample shifted by that position, and is
// skipped when the shifted sample leaves the beam. Indices outside the
// buffer are skipped. The visit stops at saturation (above 32751).
Q_DECL_EXPORT BucketStripeMax stripeMaximum(const BucketStripe& stripe, const qint16* scan, quint32 scanSamples,
    quint32 samplesPerBeam, const QVector<qint32>* interfaces);

// A stripe whose indices ascend by one from first (the usual zone of one
// beam's samples): reduced without reading its index list.
struct StripeRun
{
    qint32 first = 0;
    qint32 count = 0;
    bool contiguous = false;
};
Q_DECL_EXPORT StripeRun stripeRunOf(const BucketStripe& stripe);
// What stripeMaximum gives for a contiguous stripe without interfaces.
Q_DECL_EXPORT BucketStripeMax runMaximum(const StripeRun& run, const qint16* scan, quint32 scanSamples);

} // namespace datasource
} // namespace zel
