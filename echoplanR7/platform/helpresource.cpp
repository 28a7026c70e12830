#include "echoplanR7/platform/helpresource.h"

#include "config/config.h"
#include "config/configproductid.h"
#include "config/configproductmap.h"
#include "ylib/logger.h"

#include <QDir>
#include <QDirIterator>
#include <QResource>
#include <QSettings>

namespace zel {
namespace platform {

namespace {
const QString privateRoot = QStringLiteral("/echoplan-help-check");
}

QStringList productFamilies()
{
    QStringList families;
    for (const auto& choice : zel::config::Config::ProductId::productList()) {
        QSettings description(
            zel::config::Config::ProductMap::resourcePath(choice.value.toString()), QSettings::IniFormat);
        const QString family = description.value(QStringLiteral("productClass")).toString();
        if (!family.isEmpty() && !families.contains(family))
            families << family;
    }
    return families;
}

namespace {

// Whether `folder` of the mounted file holds one entry, the folder "help".
bool holdsOnlyHelp(const QDir& folder)
{
    return folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
        == QStringList { QStringLiteral("help") }
    && QFileInfo(folder.filePath(QStringLiteral("help"))).isDir();
}

} // namespace

bool helpResourceIsConfined(const QString& path)
{
    if (!QResource::registerResource(path, privateRoot))
        return false;
    const QDir root(QLatin1Char(':') + privateRoot);
    const QStringList top = root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QStringList families = productFamilies();
    bool confined
        = top.contains(QStringLiteral("help")) && QFileInfo(root.filePath(QStringLiteral("help"))).isDir();
    for (const QString& entry : top) {
        if (entry != QLatin1String("help")
            && (!families.contains(entry) || !holdsOnlyHelp(QDir(root.filePath(entry)))))
            confined = false;
    }
    QResource::unregisterResource(path, privateRoot);
    return confined;
}

QString registerHelpResource(const QString& programFolder)
{
    const QDir folder(programFolder);
    for (const QString& name : { QStringLiteral("../resources/help.rcc"), QStringLiteral("help.rcc") }) {
        const QString path = QDir::cleanPath(folder.absoluteFilePath(name));
        if (!QFileInfo::exists(path))
            continue;
        if (!helpResourceIsConfined(path)) {
            zel::logger::warnf("thread:\"%s\" - %s holds resources outside help/: not used",
                zel::logger::threadName(), qPrintable(path));
            continue;
        }
        if (QResource::registerResource(path))
            return path;
    }
    return QString();
}

} // namespace platform
} // namespace zel
