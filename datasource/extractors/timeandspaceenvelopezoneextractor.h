#pragma once

#include "datasource/extractors/extractor.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// Per zone, the running maximum over all frames, or with a second-gate threshold the current frame's maximum where it reaches the threshold.
class Q_DECL_EXPORT TimeAndSpaceEnvelopeZoneExtractor : public Extractor
{
    Q_OBJECT

public:
    explicit TimeAndSpaceEnvelopeZoneExtractor(QObject* parent = nullptr);
    TimeAndSpaceEnvelopeZoneExtractor(QObject* parent, const ExtractorSettings& settings);
    ~TimeAndSpaceEnvelopeZoneExtractor() override;

    static const ExtractorStepCreator* creator();

    using Extractor::input;
    void input(const zel::vorl::FrameData& frame) override;

    // Also restarts the envelope, whatever changed.
    void setSettings(const ExtractorSettings& settings) override;

private:
    Slice mEnvelope;
};

} // namespace datasource
} // namespace zel
