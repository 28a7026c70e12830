#include "config/inspection/encodertype.h"

#include "config/inspection/encoder.h"
#include "config/inspection/inspection.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::Type::Type(param::Param* parent, const QString& name)
    : param::LeafInput<enums::Encoder::Type::Value>(parent, name)
{
}

EncodersConfig::Encoder::Type::~Type() = default;

namespace {
const param::Param* childNamed(const param::Param* p, const QString& name)
{
    if (!p)
        return nullptr;
    for (const param::Param* child : p->children()) {
        if (child->objectName() == name)
            return child;
    }
    return nullptr;
}
} // namespace

bool EncodersConfig::Encoder::Type::unitOffersDifferential() const
{
    param::Transaction guard(true);
    try {
        const param::Param* unit = Inspection::selectedDevice(this);
        const param::Param* encoder = childNamed(childNamed(unit, QStringLiteral("features")), QStringLiteral("encoder"));
        return childNamed(childNamed(encoder, QStringLiteral("settings")), QStringLiteral("DF")) != nullptr;
    } catch (const Exception&) {
        return false;
    }
}

bool EncodersConfig::Encoder::Type::isValidValue(const enums::Encoder::Type::Value& v) const
{
    const enums::Encoder::Type::E kind = v.value();
    if (kind == enums::Encoder::Type::Manual && !parent<Encoder>()->isIndexAxis())
        return false;
    if (kind == enums::Encoder::Type::Differential && !unitOffersDifferential())
        return false;
    return isInRange(v);
}

int EncodersConfig::Encoder::Type::checkValue(QString& reason) const
{
    param::Transaction guard(true);
    if (!isApplicable())
        return 2;
    const Encoder* axis = parent<Encoder>();
    if (axis->isIndexAxis()) {
        const enums::Encoder::Type::E mine = value().value();
        const enums::Encoder::Type::E scan = axis->encoders()->scanAxis()->encoderType()->value().value();
        if (mine != enums::Encoder::Type::Manual && scan != enums::Encoder::Type::Manual && mine != scan) {
            if (!reason.isNull())
                reason += QCoreApplication::translate("Parameter::Type", "Hardware encoders must be of same kind.");
            return 0;
        }
    }
    return param::LeafInput<enums::Encoder::Type::Value>::checkValue(reason);
}

param::Param::WidgetProps EncodersConfig::Encoder::Type::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Type, uiNameShort, "Type", "%1 Enc Type")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Type, uiNameLong, "Type", "%1 Encoder Type")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Type, uiNameAbbrev, "Type", "%1 Enc Type")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::Type, helpFile, "Type", "help/en/encoder_scan_index_encoder_type.html")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::Type, helpString, "Type", "The type of encoder for axis %1")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::Type, param::LeafInput<enums::Encoder::Type::Value>)

} // namespace zel::config
