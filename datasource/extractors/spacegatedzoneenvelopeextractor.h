#pragma once

#include "datasource/extractors/extractor.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// One gated amplitude per beam (second-gate detection), optionally reversed or resampled to a fixed length.
class Q_DECL_EXPORT SpaceGatedZoneEnvelopeExtractor : public Extractor
{
    Q_OBJECT

public:
    explicit SpaceGatedZoneEnvelopeExtractor(QObject* parent = nullptr);
    SpaceGatedZoneEnvelopeExtractor(QObject* parent, const ExtractorSettings& settings);
    ~SpaceGatedZoneEnvelopeExtractor() override;

    static const ExtractorStepCreator* creator();

    using Extractor::input;
    void input(const zel::vorl::FrameData& frame) override;
};

} // namespace datasource
} // namespace zel
