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

QString EncodersConfig::Encoder::Type::className() const
{
    return staticClassName();
}

QString EncodersConfig::Encoder::Type::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Encoder::Type::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Encoder::Type>();
    return name;
}

const QString& EncodersConfig::Encoder::Type::staticClassTag()
{
    static const QString tag = param::LeafInput<enums::Encoder::Type::Value>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
