#include "echoplanR7/platform/commandline.h"

#include <QDir>

namespace zel {
namespace platform {

CommandLine parseCommandLine(const QStringList& arguments, const QString& startFolder)
{
    CommandLine line;
    QStringList rest = arguments;
    line.force = rest.removeAll(QStringLiteral("--force")) > 0;
    if (rest.size() > 1 && !rest.at(1).isEmpty())
        line.file = QDir::cleanPath(QDir(startFolder).absoluteFilePath(rest.at(1)));
    return line;
}

} // namespace platform
} // namespace zel
