/*
 * Adds a creator to YViewCreators that builds a YSLScan on the heap and returns it as a YView
 * pointer.
 */
#include "views/class/yslscan/registerslscanviewkind.h"

#include "views/class/yslscan/yslscan.h"
#include "views/class/yviewcreators.h"

void registerSLScanViewKind()
{
    YViewCreators::add(QStringLiteral("YSLScan"), [](const QString& file, const QString& scan, const QString& cursor) {
        return static_cast<YView*>(new YSLScan(file, scan, cursor));
    });
}
