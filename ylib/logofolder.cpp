/*
 * Only composes the path, ending in a slash; no folder is created.
 */
#include "ylib/logofolder.h"

#include <QStandardPaths>

namespace zel {

QString reportLogoFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logofile/");
}

} // namespace zel
