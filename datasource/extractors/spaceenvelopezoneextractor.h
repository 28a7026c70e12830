#pragma once

#include "datasource/extractors/extractor.h"
#include "datasource/extractors/stripemaximum.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// The maximum of each zone of the current frame; half of the zones are reduced on the worker pool.
class Q_DECL_EXPORT SpaceEnvelopeZoneExtractor : public Extractor
{
    Q_OBJECT

public:
    explicit SpaceEnvelopeZoneExtractor(QObject* parent = nullptr);
    SpaceEnvelopeZoneExtractor(QObject* parent, const ExtractorSettings& settings);
    ~SpaceEnvelopeZoneExtractor() override;

    static const ExtractorStepCreator* creator();

    void setSettings(const ExtractorSettings& settings) override;

    using Extractor::input;
    void input(const zel::vorl::FrameData& frame) override;

    // Which stripes one worker reduces.
    struct SliceThreadData
    {
        qint32 firstStripe = 0;
        qint32 endStripe = 0;
        qint32 beamQty = 0;
        qint32 samplesPerBeam = 0;
    };
    // One worker: writes only its own elements of the buffers sized before
    // the split, so both halves may run at once. With runs (one per
    // stripe), contiguous stripes are reduced without their index lists.
    static void reduceStripes(const SliceThreadData& part, const qint16* scan, quint32 scanSamples,
        const QVector<qint32>& interfaces, const QList<BucketStripe>& stripes, qint16* values, qint32* peakIndices,
        const QVector<StripeRun>* runs = nullptr);

private:
    void findRuns();

    QVector<StripeRun> mRuns;
};

} // namespace datasource
} // namespace zel
