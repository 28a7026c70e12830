#include "config/inspection/encoderincalibration.h"

#include "config/inspection/encoder.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::InCalibration::InCalibration(param::Param* parent, const QString& name)
    : param::LeafRTInput<BaseType<bool>>(parent, name, BaseType<bool>(false))
{
}

EncodersConfig::Encoder::InCalibration::~InCalibration() = default;

QString EncodersConfig::Encoder::InCalibration::className() const
{
    return staticClassName();
}

QString EncodersConfig::Encoder::InCalibration::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Encoder::InCalibration::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Encoder::InCalibration>();
    return name;
}

const QString& EncodersConfig::Encoder::InCalibration::staticClassTag()
{
    static const QString tag = param::LeafRTInput<BaseType<bool>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
