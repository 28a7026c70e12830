#include "ylib/programsettings.h"

#include "dorvutils/checkedinifile.h"

#include <QSettings>

namespace zel {

QSettings programSettings()
{
    return QSettings(QStringLiteral("Orvane"), QStringLiteral("EchoplanR7"));
}

QStringList checkProgramSettings()
{
    // Naming a store reads no value of it: QSettings parses a group only
    // when a key of it is asked for.
    QStringList paths{ QSettings().fileName(),
        programSettings().fileName() };
    paths.removeDuplicates();
    QStringList warnings;
    for (const QString& path : paths) {
        CheckedIniFile file(path);
        warnings << file.warnings();
        if (!file.repair())
            warnings << QStringLiteral("%1: the settings file cannot be written without its damaged values").arg(path);
    }
    return warnings;
}

} // namespace zel
