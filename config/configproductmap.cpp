/*
 * Turns the product identifier into a key-value map by reading that product's built-in
 * description. recalculate() fills the map and notes in mUnsupported whether the product is
 * unknown; checkValue() later turns that note into an invalid result with its reason. The two must
 * stay in step, since the map itself is merely empty for an unknown product.
 */
#include "config/configproductmap.h"

#include "config/configproductid.h"
#include "dorvutils/checkedinifile.h"

#include "ylib/demangledname.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

namespace zel::config {

Config::ProductMap::ProductMap(Config* config, const QString& name)
    : param::Output<QHash<QString, QVariant>>(config, name)
    , mConfig(config)
{
    param::Transaction guard(false);
    addDependency(config->productId());
}

Config::ProductMap::~ProductMap() = default;

QString Config::ProductMap::resourcePath(const QString& productId)
{
    // The identifier comes from the opened file: never let it reach out of
    // the product folder.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    // The plus sign also rejects an empty identifier. "ab_1" gives ":/products/ab_1.xml", while
    // "../x" gives an empty path, which recalculate() treats like a missing description.
    if (!plain.match(productId).hasMatch())
        return QString();
    return QStringLiteral(":/products/%1.xml").arg(productId);
}

bool Config::ProductMap::recalculate() const
{
    const QString id = mConfig->productId()->value().value();
    QHash<QString, QVariant>& map = storedValue();
    // Both results of the previous run go first, so that no key of the former product and no stale
    // reason outlives a change of identifier.
    map.clear();
    mUnsupported.clear();
    const QString path = resourcePath(id);
    // Taken before anything is inserted into mReported, because both reporting branches below
    // depend on the state at entry.
    const bool firstReport = !mReported.contains(id);
    if (path.isEmpty() || !QFile::exists(path)) {
        mUnsupported = QCoreApplication::translate(
                           "Config::ProductMap",
                           "\"%1\" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO "
                           "DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for "
                           "additional help regarding this message.")
                           .arg(id, QCoreApplication::applicationName());
        if (firstReport) {
            mReported.insert(id);
            gui::MessageBox::postMessage(QMessageBox::Critical, mUnsupported);
            logger::fatal(id + QStringLiteral(" is not a supported product."));
        }
        // An unsupported product still counts as a finished calculation: the map stays empty, and
        // the refusal comes from checkValue().
        return true;
    }
    CheckedIniFile description(path, "UTF-8");
    if (firstReport) {
        for (const QString& warning : description.warnings())
            logger::warn(warning);
    }
    QSettings& settings = description.settings();
    // allKeys() includes the keys of groups, written with a slash, so an entry "b" in section "a"
    // is found in the map as "a/b".
    for (const QString& key : settings.allKeys())
        map.insert(key, settings.value(key));
    // A damaged description keeps what was read; retrying would not mend it.
    if ((settings.status() != QSettings::NoError || !description.droppedKeys().isEmpty()) && firstReport) {
        mReported.insert(id);
        const QString text = QCoreApplication::translate("Config::ProductMap",
                                                         "The description of product \"%1\" (%2) is damaged.")
                                 .arg(id, path);
        gui::MessageBox::postMessage(QMessageBox::Critical, text);
        logger::error(text);
    }
    return true;
}

int Config::ProductMap::checkValue(QString& reason) const
{
    // The base class verdict comes first; a 0 from it is returned as it is, without the product
    // text added.
    const int valid = param::Output<QHash<QString, QVariant>>::checkValue(reason);
    if (valid == 0 || mUnsupported.isEmpty())
        return valid;
    // A null reason means that the caller wants no text. One who does passes an empty but non-null
    // string, as Config::UserState::checkValue() does.
    if (!reason.isNull())
        reason += mUnsupported;
    return 0;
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
