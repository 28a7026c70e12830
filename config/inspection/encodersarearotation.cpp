#include "config/inspection/encodersarearotation.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/part.h"
#include <algorithm>
#include <cmath>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::EncAreaRotation::EncAreaRotation(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Angle>(parent, name, datatype::Angle(0.0))
{
    param::Transaction guard(false);
    if (const auto* config = dynamic_cast<const ConfigContext*>(parent->parentParam()))
        addDependency(config->part()->geometry());
}

EncodersConfig::EncAreaRotation::~EncAreaRotation() = default;

bool EncodersConfig::EncAreaRotation::isOnPipe() const
{
    try {
        return ConfigContext::in(this).part()->isPipe();
    } catch (const Exception&) {
        return false;
    }
}

datatype::Angle EncodersConfig::EncAreaRotation::max() const
{
    return datatype::Angle(isOnPipe() ? 270.0 : 360.0);
}

datatype::Angle EncodersConfig::EncAreaRotation::min() const
{
    return datatype::Angle(isOnPipe() ? 0.0 : -360.0);
}

datatype::Angle EncodersConfig::EncAreaRotation::step() const
{
    return datatype::Angle(isOnPipe() ? 90.0 : 1.0);
}

bool EncodersConfig::EncAreaRotation::isValidValue(const datatype::Angle& v) const
{
    if (!isOnPipe())
        return isInRange(v);
    for (double quarter : {0.0, 90.0, 180.0, 270.0}) {
        if (std::abs(v.value() - quarter) <= std::max(std::abs(quarter), 1.0) * 1e-12)
            return true;
    }
    return false;
}

param::Param::WidgetProps EncodersConfig::EncAreaRotation::widgetProperties() const
{
    return WP_LIVE_UPDATED;
}

ZEL_PARAM_TEXT(EncodersConfig::EncAreaRotation, uiNameShort, "EncAreaRotation", "Enc. Area Rotation")
ZEL_PARAM_TEXT(EncodersConfig::EncAreaRotation, uiNameLong, "EncAreaRotation", "Encoder Area Rotation")
ZEL_PARAM_TEXT(EncodersConfig::EncAreaRotation, uiNameAbbrev, "EncAreaRotation", "Encoder Area Rotation")
ZEL_PARAM_TEXT(EncodersConfig::EncAreaRotation, helpFile, "EncAreaRotation", "help/en/geometry_enc_area_rotation.html")
ZEL_PARAM_TEXT(EncodersConfig::EncAreaRotation, helpString, "EncAreaRotation", "The angle of the encoding area scan axis relative to the center line axis.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::EncAreaRotation, param::LeafInput<datatype::Angle>)

} // namespace zel::config
