#include "config/inspection/encodersrecordingduration.h"

#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::RecordingDuration::RecordingDuration(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Lapse>(parent, name, datatype::Lapse(10000000.0), true)
{
    forceUiUnit(param::UnitSecond);
}

EncodersConfig::RecordingDuration::~RecordingDuration() = default;

datatype::Lapse EncodersConfig::RecordingDuration::defaultValue() const
{
    return datatype::Lapse(10000000.0);
}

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

ZEL_PARAM_TEXT(EncodersConfig::RecordingDuration, uiNameShort, "RecordingDuration", "Recording duration")
ZEL_PARAM_TEXT(EncodersConfig::RecordingDuration, helpFile, "RecordingDuration", "help/en/time_limited_recording.html")
ZEL_PARAM_TEXT(EncodersConfig::RecordingDuration, helpString, "RecordingDuration", "Set the time of recording in seconds. The timer ends then the recording stops.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::RecordingDuration, param::LeafInput<datatype::Lapse>)

} // namespace zel::config
