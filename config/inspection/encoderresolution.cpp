#include "config/inspection/encoderresolution.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encodertype.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::Resolution::Resolution(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::TickPerLength>(parent, name, datatype::TickPerLength(14.0))
{
}

EncodersConfig::Encoder::Resolution::~Resolution() = default;

datatype::TickPerLength EncodersConfig::Encoder::Resolution::max() const
{
    return datatype::TickPerLength(16384000.0);
}

datatype::TickPerLength EncodersConfig::Encoder::Resolution::min() const
{
    return datatype::TickPerLength(0.004);
}

datatype::TickPerLength EncodersConfig::Encoder::Resolution::step() const
{
    return datatype::TickPerLength(0.05);
}

int EncodersConfig::Encoder::Resolution::precision() const
{
    return 4;
}

int EncodersConfig::Encoder::Resolution::checkValue(QString& reason) const
{
    // A hidden axis never blocks a transaction.
    if (!isApplicable())
        return 2;
    return param::LeafInput<datatype::TickPerLength>::checkValue(reason);
}

bool EncodersConfig::Encoder::Resolution::isShown() const
{
    param::Transaction guard(true);
    return parent<Encoder>()->encoderType()->value().value() != enums::Encoder::Type::Manual
        && param::LeafInput<datatype::TickPerLength>::isShown();
}

param::Param::WidgetProps EncodersConfig::Encoder::Resolution::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

void EncodersConfig::Encoder::Resolution::storeFromTickWidth(double resolution)
{
    param::Transaction guard(false);
    mValue = datatype::TickPerLength(resolution);
    setChangeStamp(nextChangeStamp());
    markAffected(false);
}

QString EncodersConfig::Encoder::Resolution::className() const
{
    return staticClassName();
}

QString EncodersConfig::Encoder::Resolution::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Encoder::Resolution::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Encoder::Resolution>();
    return name;
}

const QString& EncodersConfig::Encoder::Resolution::staticClassTag()
{
    static const QString tag = param::LeafInput<datatype::TickPerLength>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
