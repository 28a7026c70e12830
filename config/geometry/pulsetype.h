#pragma once

#include "paramsys/leafinput.h"

// The waveform that excites a probe's transducer; its default comes from the
// product ("Spike" or "Square-Wave" per technique).

namespace zel {

class PulseType : public param::LeafInput<enums::Probe::PulseType::Value>
{
public:
    PulseType(param::Param* probe, const QString& name);
    QString uiNameShort() const override;
    QString helpString() const override;
    QString helpFile() const override;
    enums::Probe::PulseType::Value defaultValue() const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel
