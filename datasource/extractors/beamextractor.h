#pragma once

#include "datasource/extractors/extractor.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// Gives one beam of one scan, optionally aligned on its interface echo.
class Q_DECL_EXPORT BeamExtractor : public Extractor
{
    Q_OBJECT

public:
    explicit BeamExtractor(QObject* parent = nullptr);
    BeamExtractor(QObject* parent, const ExtractorSettings& settings);
    ~BeamExtractor() override;

    static const ExtractorStepCreator* creator();

    using Extractor::input;
    void input(const zel::vorl::FrameData& frame) override;
};

} // namespace datasource
} // namespace zel
