#include "views/class/measureviewkinds.h"

#include "views/class/yascan.h"
#include "views/class/yviewcreators.h"

void registerMeasureViewKinds()
{
    // The frame's table names the class of each type; the type stays the
    // frame's (a type-30 A-scan is saved as 30). A class registered already
    // (a test's own kind) is left alone.
    if (!YViewCreators::contains(QStringLiteral("YAScan")))
        YViewCreators::add(QStringLiteral("YAScan"),
            [](const QString& file, const QString& scan, const QString& cursor) -> YView* {
                return new YAScan(file, scan, cursor);
            });
}
