#pragma once

#include "datasource/extractors/extractor.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// Per zone, the running maximum of every cell over all frames since the settings were applied.
class Q_DECL_EXPORT TimeEnvelopeZoneExtractor : public Extractor
{
    Q_OBJECT

public:
    explicit TimeEnvelopeZoneExtractor(QObject* parent = nullptr);
    TimeEnvelopeZoneExtractor(QObject* parent, const ExtractorSettings& settings);
    ~TimeEnvelopeZoneExtractor() override;

    static const ExtractorStepCreator* creator();

    using Extractor::input;
    void input(const zel::vorl::FrameData& frame) override;

    const char* outputSignature() const override { return SliceListOutput; }
    // Also restarts the envelopes, whatever changed.
    void setSettings(const ExtractorSettings& settings) override;

private:
    SliceList mEnvelopes;
};

} // namespace datasource
} // namespace zel
