#include "datasource/extractors/stripemaximum.h"

#include "datasource/slice/samplesearch.h"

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

} // namespace datasource
} // namespace zel
