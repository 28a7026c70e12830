#include "datasource/extractors/stripemaximum.h"

#include "datasource/slice/samplesearch.h"

#include <algorithm>

namespace zel {
namespace datasource {

BucketStripeMax stripeMaximum(const BucketStripe& stripe, const qint16* scan, quint32 scanSamples,
    quint32 samplesPerBeam, const QVector<qint32>* interfaces)
{
    BucketStripeMax result;
    qint16 best = 0;
    const qint64 L = samplesPerBeam;
    const bool tracked = interfaces && !interfaces->isEmpty() && L > 0;
    for (const qint32 e : stripe.indices) {
        if (e < 0 || quint32(e) >= scanSamples)
            continue;
        qint64 at = e;
        if (tracked) {
            const qint64 beam = e / L;
            const qint64 shift = beam < interfaces->size() ? interfaces->at(int(beam)) : 0;
            at = e + shift;
            if (at >= (beam + 1) * L || at < 0 || at >= qint64(scanSamples))
                continue;
        }
        const qint16 v = scan[at];
        if (magnitude16(v) > best) {
            best = magnitude16(v);
            result.value = v;
            result.index = e;
            if (best > 32751)
                break;
        }
    }
    return result;
}

StripeRun stripeRunOf(const BucketStripe& stripe)
{
    StripeRun run;
    const qint32* e = stripe.indices.constData();
    const qint32 n = stripe.indices.size();
    if (n == 0)
        return run;
    for (qint32 k = 1; k < n; ++k) {
        if (qint64(e[k]) != qint64(e[0]) + k)
            return run;
    }
    run.first = e[0];
    run.count = n;
    run.contiguous = true;
    return run;
}

BucketStripeMax runMaximum(const StripeRun& run, const qint16* scan, quint32 scanSamples)
{
    BucketStripeMax result;
    // Indices outside the buffer are skipped, as in the walk.
    const qint64 begin = std::max<qint64>(run.first, 0);
    const qint64 end = std::min<qint64>(qint64(run.first) + run.count, scanSamples);
    if (begin >= end)
        return result;
    const qint16* s = scan + begin;
    const qint16 top = largestMagnitude(s, quint32(end - begin));
    if (top <= 0)
        return result;
    // The walk keeps the first sample of largest magnitude, or stops at the
    // first saturated one (above 32751).
    const qint16* at = top > 32751
        ? std::find_if(s, scan + end, [](qint16 v) { return magnitude16(v) > 32751; })
        : std::find_if(s, scan + end, [top](qint16 v) { return magnitude16(v) == top; });
    result.value = *at;
    result.index = qint32(at - scan);
    return result;
}

} // namespace datasource
} // namespace zel
