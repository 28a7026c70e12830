/*
 * Holds the product identifier as an editable text leaf and offers the built-in products as its
 * choices. The choices come from the XML resources, scanned once by productList() and shared by
 * all instances. They are suggestions and no limit: isValidValue() accepts any text, and it is
 * Config::ProductMap that marks an identifier without a description as unsupported.
 */
#include "config/configproductid.h"

#include "config/configanalysis.h"

#include "dorvutils/checkedinifile.h"
#include "paramsys/classidentity.h"
#include "paramsys/validchoices.h"
#include "ylib/demangledname.h"
#include "ylib/logger.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace zel::config {

Config::ProductId::ProductId(param::Param* parent, const QString& name, const QString& productId)
    : param::LeafInput<BaseType<QString>>(parent, name, productId.isEmpty() ? defaultProductId() : productId)
{
    param::Transaction guard(false);
    // The parent has to be a Config, because the cast is not checked.
    addDependency(static_cast<Config*>(parent)->analysis());
}

Config::ProductId::~ProductId() = default;

// The product a configuration is made for is its initial value; the default
// is the same product whatever the configuration was made for.
BaseType<QString> Config::ProductId::defaultValue() const
{
    return defaultProductId();
}

bool Config::ProductId::isEnumerable() const
{
    return true;
}

param::Leaf::ChoiceList Config::ProductId::choices(bool validOnly) const
{
    static const ChoiceList choices = productList();
    return param::validChoices(this, choices, validOnly);
}

bool Config::ProductId::isValidValue(const BaseType<QString>&) const
{
    return true;
}

const param::Leaf::ChoiceList& Config::ProductId::productList()
{
    // The function-local static runs the scan on the first call; later calls return the same list,
    // so the reference stays valid.
    static const ChoiceList list = [] {
        ChoiceList products;
        // Sorted by name: the resource directory lists in hash order.
        const QDir directory(QStringLiteral(":/products"), QStringLiteral("*.xml"), QDir::Name, QDir::Files);
        for (const QFileInfo& info : directory.entryInfoList()) {
            // Keeps what stands before the first dot: "ab.v2.xml" has the complete base name
            // "ab.v2" and gives "ab".
            const QString id = info.completeBaseName().section(QLatin1Char('.'), 0, 0);
            CheckedIniFile description(info.filePath(), "UTF-8");
            for (const QString& warning : description.warnings())
                logger::warn(warning);
            // A description without "uiName" is still listed, under its identifier.
            products.append(
                Choice(description.settings().value(QStringLiteral("uiName"), id).toString(), QVariant(id)));
        }
        return products;
    }();
    return list;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Config::ProductId, param::LeafInput<BaseType<QString>>)
} // namespace zel::config
