#pragma once

#include "datasource/extractors/extractor.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// Gives all beams of one scan, one after the other, optionally aligned on each beam's interface echo.
class Q_DECL_EXPORT ScanExtractor : public Extractor
{
    Q_OBJECT

public:
    explicit ScanExtractor(QObject* parent = nullptr);
    ScanExtractor(QObject* parent, const ExtractorSettings& settings);
    ~ScanExtractor() override;

    static const ExtractorStepCreator* creator();

    using Extractor::input;
    void input(const zel::vorl::FrameData& frame) override;
};

} // namespace datasource
} // namespace zel
