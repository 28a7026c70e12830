#include "datasource/extractors/timeandspaceenvelopezoneextractor.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/samplesearch.h"
#include "datasource/extractors/stripemaximum.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace datasource {

TimeAndSpaceEnvelopeZoneExtractor::TimeAndSpaceEnvelopeZoneExtractor(QObject* parent)
    : Extractor(parent)
{
}

TimeAndSpaceEnvelopeZoneExtractor::TimeAndSpaceEnvelopeZoneExtractor(QObject* parent, const ExtractorSettings& settings)
    : Extractor(parent)
{
    TimeAndSpaceEnvelopeZoneExtractor::setSettings(settings);
}

TimeAndSpaceEnvelopeZoneExtractor::~TimeAndSpaceEnvelopeZoneExtractor() = default;

const ExtractorStepCreator* TimeAndSpaceEnvelopeZoneExtractor::creator()
{
    static const ExtractorStepCreatorT<TimeAndSpaceEnvelopeZoneExtractor, TimeAndSpaceEnvelopeZoneExtractorType> instance;
    return &instance;
}

void TimeAndSpaceEnvelopeZoneExtractor::setSettings(const ExtractorSettings& settings)
{
    mEnvelope = Slice(quint32(settings.stripes.size()), 0, 0);
    Extractor::setSettings(settings);
}

void TimeAndSpaceEnvelopeZoneExtractor::input(const vorl::FrameData& frame)
{
    vorl::FrameScan block;
    if (!locate(frame, &block)) {
        emit output(Slice());
        return;
    }
    const int m = std::min<int>(int(mEnvelope.sampleQty()), mSettings.stripes.size());
    if (m == 0) {
        emit output(mEnvelope);
        return;
    }
    const quint32 L = block.header.samplesOut();
    const quint32 scanSamples = block.header.beamQty * L;
    const qint16* A = beamSamples(block, 0);
    const QVector<qint32> P = detectInterface(block);
    const qint32 threshold = qAbs(qint32(mSettings.secondGate.threshold));
    qint16* env = mEnvelope.data();
    if (mSettings.secondGate.threshold != 0)
        std::fill(env, env + m, SAMPLE_FILTERED);
    for (int i = 0; i < m; ++i) {
        const BucketStripeMax v = stripeMaximum(mSettings.stripes.at(i), A, scanSamples, L, P.isEmpty() ? nullptr : &P);
        if (qAbs(qint32(v.value)) >= threshold && (env[i] < v.value || env[i] == SAMPLE_FILTERED)) {
            env[i] = v.value;
            mEnvelope.setPeakIndex(quint32(i), v.index);
            mEnvelope.setPeakPosition(quint32(i), block.header.scanAxisPosition, block.header.indexAxisPosition);
        }
    }
    emit output(mEnvelope);
}

} // namespace datasource
} // namespace zel
