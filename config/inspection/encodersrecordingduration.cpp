#include "config/inspection/encodersrecordingduration.h"

#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::RecordingDuration::RecordingDuration(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Lapse>(parent, name, datatype::Lapse(10000000.0), true)
{
    forceUiUnit(param::UnitSecond);
}

EncodersConfig::RecordingDuration::~RecordingDuration() = default;

datatype::Lapse EncodersConfig::RecordingDuration::max() const
{
    return datatype::Lapse(3600000000.0);
}

datatype::Lapse EncodersConfig::RecordingDuration::min() const
{
    return datatype::Lapse(1000000.0);
}

datatype::Lapse EncodersConfig::RecordingDuration::step() const
{
    return datatype::Lapse(1000000.0);
}

int EncodersConfig::RecordingDuration::precision() const
{
    return 0;
}

param::Param::WidgetProps EncodersConfig::RecordingDuration::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

QString EncodersConfig::RecordingDuration::className() const
{
    return staticClassName();
}

QString EncodersConfig::RecordingDuration::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::RecordingDuration::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::RecordingDuration>();
    return name;
}

const QString& EncodersConfig::RecordingDuration::staticClassTag()
{
    static const QString tag = param::LeafInput<datatype::Lapse>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
