#pragma once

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

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
