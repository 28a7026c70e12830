#include "config/inspection/encoderssetup.h"

#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Setup::Setup(param::Param* parent, const QString& name)
    : param::LeafInput<enums::Encoder::Setup::Value>(parent, name, enums::Encoder::Setup::TimeBased)
{
}

EncodersConfig::Setup::~Setup() = default;

bool EncodersConfig::Setup::isEncoded() const
{
    return value().value() != enums::Encoder::Setup::TimeBased;
}

void EncodersConfig::Setup::loadXml(const QDomElement& element)
{
    const unsigned version = xmlVersionOf(element);
    if (version == 2) {
        param::LeafInput<enums::Encoder::Setup::Value>::loadXml(element);
        return;
    }
    // Work on a copy: the caller's document stays as it is.
    QDomElement copy = element.cloneNode(true).toElement();
    const QString attribute = QStringLiteral("leafValue");
    if (version <= 1 && copy.attribute(attribute) == QLatin1String("None"))
        copy.setAttribute(attribute, enums::Encoder::Setup::strings.value(enums::Encoder::Setup::TimeBased));
    param::LeafInput<enums::Encoder::Setup::Value>::loadXml(copy);
}

unsigned EncodersConfig::Setup::xmlVersion() const
{
    return 2;
}

param::Param::WidgetProps EncodersConfig::Setup::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

ZEL_PARAM_TEXT(EncodersConfig::Setup, uiNameShort, "Setup", "Encoding Setup")
ZEL_PARAM_TEXT(EncodersConfig::Setup, uiNameLong, "Setup", "Encoding Setup")
ZEL_PARAM_TEXT(EncodersConfig::Setup, helpFile, "Setup", "help/en/encoder_encoder_setup.html")
ZEL_PARAM_TEXT(EncodersConfig::Setup, helpString, "Setup", "The encoding setup used.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Setup, param::LeafInput<enums::Encoder::Setup::Value>)
} // namespace zel::config
