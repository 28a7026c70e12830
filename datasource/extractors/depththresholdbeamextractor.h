#pragma once

#include "datasource/extractors/extractor.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// Cuts the part of one beam between the first and second gate detections and computes the depths between them over all beams of the scan (thickness views).
class Q_DECL_EXPORT DepthThresholdBeamExtractor : public Extractor
{
    Q_OBJECT

public:
    explicit DepthThresholdBeamExtractor(QObject* parent = nullptr);
    DepthThresholdBeamExtractor(QObject* parent, const ExtractorSettings& settings);
    ~DepthThresholdBeamExtractor() override;

    static const ExtractorStepCreator* creator();

    using Extractor::input;
    void input(const zel::vorl::FrameData& frame) override;
};

} // namespace datasource
} // namespace zel
