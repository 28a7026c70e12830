#include "datasource/extractors/spaceenvelopezoneextractor.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/samplesearch.h"
#include "datasource/extractors/stripemaximum.h"

#include <algorithm>
#include <cmath>

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace zel {
namespace datasource {

SpaceEnvelopeZoneExtractor::SpaceEnvelopeZoneExtractor(QObject* parent)
    : Extractor(parent)
{
}

SpaceEnvelopeZoneExtractor::SpaceEnvelopeZoneExtractor(QObject* parent, const ExtractorSettings& settings)
    : Extractor(parent, settings)
{
}

SpaceEnvelopeZoneExtractor::~SpaceEnvelopeZoneExtractor() = default;

const ExtractorStepCreator* SpaceEnvelopeZoneExtractor::creator()
{
    static const ExtractorStepCreatorT<SpaceEnvelopeZoneExtractor, SpaceEnvelopeZoneExtractorType> instance;
    return &instance;
}

void SpaceEnvelopeZoneExtractor::reduceStripes(const SliceThreadData& part, const qint16* scan,
    quint32 scanSamples, const QVector<qint32>& interfaces, const QList<BucketStripe>& stripes, qint16* values,
    qint32* peakIndices)
{
    const QVector<qint32>* tracked = interfaces.isEmpty() ? nullptr : &interfaces;
    for (qint32 i = part.firstStripe; i < part.endStripe; ++i) {
        const BucketStripeMax m =
            stripeMaximum(stripes.at(i), scan, scanSamples, quint32(part.samplesPerBeam), tracked);
        values[i] = m.value;
        peakIndices[i] = m.index;
    }
}

void SpaceEnvelopeZoneExtractor::input(const vorl::FrameData& frame)
{
    vorl::FrameScan block;
    if (!locate(frame, &block) || mSettings.stripes.isEmpty()) {
        emit output(Slice());
        return;
    }
    const quint32 L = block.header.samplesOut();
    const quint32 scanSamples = block.header.beamQty * L;
    const qint16* scan = beamSamples(block, 0);
    const QVector<qint32> interfaces = detectInterface(block);
    const qint32 m = mSettings.stripes.size();
    Slice out(quint32(m), block.header.scanAxisPosition, block.header.indexAxisPosition);
    // Both buffers are sized and detached here, before the split: the
    // workers write through these pointers only, never through a setter.
    qint16* values = out.data();
    qint32* peaks = out.peakIndicesData();
    SliceThreadData first { 0, m / 2, qint32(block.header.beamQty), qint32(L) };
    SliceThreadData second { m / 2, m, qint32(block.header.beamQty), qint32(L) };
    const QList<BucketStripe>& stripes = mSettings.stripes;
    QFuture<void> pooled;
    if (first.endStripe > first.firstStripe) {
        pooled = QtConcurrent::run(QThreadPool::globalInstance(),
            [=, &interfaces, &stripes] { reduceStripes(first, scan, scanSamples, interfaces, stripes, values, peaks); });
    }
    reduceStripes(second, scan, scanSamples, interfaces, stripes, values, peaks);
    pooled.waitForFinished();
    emit output(out);
}

} // namespace datasource
} // namespace zel
