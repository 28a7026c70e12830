#include "echoplanR7/platform/helpresource.h"

#include "ylib/logger.h"

#include <QDir>
#include <QDirIterator>
#include <QResource>

namespace zel {
namespace platform {

namespace {
const QString privateRoot = QStringLiteral("/echoplan-help-check");
}

bool helpResourceIsConfined(const QString& path)
{
    if (!QResource::registerResource(path, privateRoot))
        return false;
    const QDir root(QLatin1Char(':') + privateRoot);
    const QStringList top = root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const bool confined = top == QStringList{QStringLiteral("help")}
                          && QFileInfo(root.filePath(QStringLiteral("help"))).isDir();
    QResource::unregisterResource(path, privateRoot);
    return confined;
}

QString registerHelpResource(const QString& programFolder)
{
    const QDir folder(programFolder);
    for (const QString& name :
         {QStringLiteral("../resources/help.rcc"), QStringLiteral("help.rcc")}) {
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
