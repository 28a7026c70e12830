#include "config/inspection/encoderstimedrecording.h"

#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::TimedRecording::TimedRecording(param::Param* parent, const QString& name)
    : param::LeafInput<BaseType<bool>>(parent, name, BaseType<bool>(false))
{
}

EncodersConfig::TimedRecording::~TimedRecording() = default;

bool EncodersConfig::TimedRecording::isShown() const
{
    return true;
}

param::Param::WidgetProps EncodersConfig::TimedRecording::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

bool EncodersConfig::TimedRecording::recalculate()
{
    return false;
}

ZEL_PARAM_TEXT(EncodersConfig::TimedRecording, uiNameShort, "TimedRecording", "Timed recording")
ZEL_PARAM_TEXT(EncodersConfig::TimedRecording, helpFile, "TimedRecording", "help/en/timed_recording.html")
ZEL_PARAM_TEXT(EncodersConfig::TimedRecording, helpString, "TimedRecording", "Enables recording time-based timer.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::TimedRecording, param::LeafInput<BaseType<bool>>)

} // namespace zel::config
