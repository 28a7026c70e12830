#include "config/configproductmap.h"

#include "config/configproductid.h"

#include "ylib/demangledname.h"

#include <QDomDocument>
#include <QSettings>

namespace zel::config {

namespace {
void readProductElement(const QDomElement& element, const QString& key, QSettings::SettingsMap& map)
{
    bool hasChildElements = false;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        hasChildElements = true;
        readProductElement(child, key.isEmpty() ? child.tagName() : key + QLatin1Char('/') + child.tagName(), map);
    }
    if (!hasChildElements && !key.isEmpty())
        map.insert(key, element.text());
}

// Product descriptions are XML: each nested element is a key ("limits/PA/x"),
// its text the value.
bool readProductSettings(QIODevice& device, QSettings::SettingsMap& map)
{
    QDomDocument document;
    if (!document.setContent(&device))
        return false;
    readProductElement(document.documentElement(), QString(), map);
    return true;
}

bool writeProductSettings(QIODevice&, const QSettings::SettingsMap&)
{
    return false; // built-in resources are never written
}

QSettings::Format productSettingsFormat()
{
    static const QSettings::Format format
        = QSettings::registerFormat(QStringLiteral("xml"), &readProductSettings, &writeProductSettings);
    return format;
}
} // namespace

Config::ProductMap::ProductMap(Config* config, const QString& name)
    : param::Output<QHash<QString, QVariant>>(config, name)
    , mConfig(config)
{
    param::Transaction guard(false);
    addDependency(config->productId());
}

Config::ProductMap::~ProductMap() = default;

bool Config::ProductMap::recalculate() const
{
    const QString id = mConfig->productId()->value().value();
    QHash<QString, QVariant>& map = storedValue();
    map.clear();
    const QString path = QStringLiteral(":/products/%1.xml").arg(id);
    const QSettings settings(path, productSettingsFormat());
    for (const QString& key : settings.allKeys())
        map.insert(key, settings.value(key));
    return true;
}

QString Config::ProductMap::className() const
{
    return staticClassName();
}

QString Config::ProductMap::classTag() const
{
    return staticClassTag();
}

const QString& Config::ProductMap::staticClassName()
{
    static const QString name = demangledName<Config::ProductMap>();
    return name;
}

const QString& Config::ProductMap::staticClassTag()
{
    static const QString tag = param::Output<QHash<QString, QVariant>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
