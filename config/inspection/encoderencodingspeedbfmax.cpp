#include "config/inspection/encoderencodingspeedbfmax.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderresolution.h"
#include <cmath>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::EncodingSpeedBFMax::EncodingSpeedBFMax(param::Param* parent, const QString& name)
    : param::LeafOutput<datatype::Velocity>(parent, name, true)
{
    forceUiUnit(param::UnitSecond);
}

EncodersConfig::Encoder::EncodingSpeedBFMax::~EncodingSpeedBFMax() = default;

bool EncodersConfig::Encoder::EncodingSpeedBFMax::recalculate()
{
    const double resolution = parent<Encoder>()->resolution()->value().value();
    const double speed = (1.0 / resolution) * 162337.0 / 1000000.0;
    mValue = datatype::Velocity((resolution > 0.0 && std::isfinite(speed)) ? speed : 0.0);
    return true;
}

QString EncodersConfig::Encoder::EncodingSpeedBFMax::className() const
{
    return staticClassName();
}

QString EncodersConfig::Encoder::EncodingSpeedBFMax::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Encoder::EncodingSpeedBFMax::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Encoder::EncodingSpeedBFMax>();
    return name;
}

const QString& EncodersConfig::Encoder::EncodingSpeedBFMax::staticClassTag()
{
    static const QString tag = param::LeafOutput<datatype::Velocity>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
