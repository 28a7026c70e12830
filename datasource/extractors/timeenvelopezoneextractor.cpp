#include "datasource/extractors/timeenvelopezoneextractor.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/samplesearch.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace datasource {

TimeEnvelopeZoneExtractor::TimeEnvelopeZoneExtractor(QObject* parent)
    : Extractor(parent)
{
}

TimeEnvelopeZoneExtractor::TimeEnvelopeZoneExtractor(QObject* parent, const ExtractorSettings& settings)
    : Extractor(parent)
{
    TimeEnvelopeZoneExtractor::setSettings(settings);
}

TimeEnvelopeZoneExtractor::~TimeEnvelopeZoneExtractor() = default;

const ExtractorStepCreator* TimeEnvelopeZoneExtractor::creator()
{
    static const ExtractorStepCreatorT<TimeEnvelopeZoneExtractor, TimeEnvelopeZoneExtractorType> instance;
    return &instance;
}

void TimeEnvelopeZoneExtractor::setSettings(const ExtractorSettings& settings)
{
    mEnvelopes = SliceList();
    for (const BucketStripe& stripe : settings.stripes)
        mEnvelopes.slices.append(Slice(quint32(stripe.size()), 0, 0));
    Extractor::setSettings(settings);
}

void TimeEnvelopeZoneExtractor::input(const vorl::FrameData& frame)
{
    vorl::FrameScan block;
    if (!locate(frame, &block)) {
        emit output(Slice());
        return;
    }
    const quint32 L = block.header.samplesOut();
    const qint64 scanSamples = qint64(block.header.beamQty) * L;
    const qint16* A = beamSamples(block, 0);
    const quint32 n = beamsToProcess(block);
    const QVector<qint32> P = detectInterface(block);
    const qint32 scanPos = block.header.scanAxisPosition;
    const qint32 indexPos = block.header.indexAxisPosition;
    const int stripeQty = std::min(mEnvelopes.slices.size(), mSettings.stripes.size());
    for (int si = 0; si < stripeQty; ++si) {
        const QVector<qint32>& stripe = mSettings.stripes.at(si).indices;
        Slice& E = mEnvelopes.slices[si];
        if (E.isNull())
            continue;
        const qint64 size = std::min<qint64>(stripe.size(), E.sampleQty());
        qint16* env = E.data();
        auto visit = [&](qint64 j, qint64 from) {
            const qint32 e = stripe.at(int(from));
            if (e < 0 || e >= scanSamples)
                return;
            if (env[j] < A[e]) {
                env[j] = A[e];
                E.setPeakPosition(quint32(j), scanPos, indexPos);
            }
        };
        if (!mSettings.iftGate.enabled) {
            for (qint64 j = 0; j < size; ++j)
                visit(j, j);
            continue;
        }
        for (quint32 b = 0; b < n; ++b) {
            const qint64 segment = qint64(b) * L;
            const qint64 shift = b < quint32(P.size()) ? P.at(int(b)) : 0;
            for (qint64 j = segment; j < segment + qint64(L) - shift; ++j) {
                // Segment positions beyond the stripe are skipped.
                if (j >= size || j + shift >= size || j + shift < 0)
                    break;
                visit(j, j + shift);
            }
        }
    }
    emit output(mEnvelopes);
}

} // namespace datasource
} // namespace zel
