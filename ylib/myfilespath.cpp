/*
 * Works out the user folder's path afresh on each call.
 */
#include "ylib/myfilespath.h"

#include <QDir>
#include <QStandardPaths>

namespace zel {

QString myFilesPath()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Otherwise an empty location would give "/My Echoplan Files", at the root.
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir::toNativeSeparators(documents) + QDir::separator()
           + QStringLiteral("My Echoplan Files");
}

} // namespace zel
