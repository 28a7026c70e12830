#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafoutput.h"

// The highest encoding speed the beam former follows: 162,337 ticks per
// second over the resolution (mm/µs, shown per second). 0 when the
// resolution cannot divide.

namespace zel::config {

class EncodersConfig::Encoder::EncodingSpeedBFMax : public param::LeafOutput<datatype::Velocity>
{
public:
    EncodingSpeedBFMax(param::Param* parent, const QString& name);
    ~EncodingSpeedBFMax() override;

protected:
    bool recalculate() override;
public:

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
