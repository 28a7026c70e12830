#include "views/class/measureviewkinds.h"

#include "views/class/kinds/ysensitivitycurveview.h"
#include "views/class/kinds/ytcgcalibcurveview.h"
#include "views/class/kinds/ythicknessbscan.h"
#include "views/class/kinds/ythicknessbscanenc.h"
#include "views/class/kinds/ythicknessbscanscrolling.h"
#include "views/class/kinds/ywedgedelaycurveview.h"
#include "views/class/yascan.h"
#include "views/class/yviewcreators.h"

namespace {

template <class V> void add(const QString& name)
{
    // A class registered already (a test's own kind) is left alone.
    if (YViewCreators::contains(name))
        return;
    YViewCreators::add(name, [](const QString& file, const QString& scan, const QString& cursor) -> YView* {
        return new V(file, scan, cursor);
    });
}

} // namespace

void registerMeasureViewKinds()
{
    // The frame's table names the class of each type; the type stays the
    // frame's (a type-30 A-scan is saved as 30, a thickness type is adapted
    // to the data it shows).
    const QStringList names = measureViewKindNames();
    add<YAScan>(names.at(0));
    add<YThicknessBScan>(names.at(1));
    add<YThicknessBScanEnc>(names.at(2));
    add<YThicknessBScanScrolling>(names.at(3));
    add<YSensitivityCurveView>(names.at(4));
    add<YTcgCalibCurveView>(names.at(5));
    add<YWedgeDelayCurveView>(names.at(6));
}

QStringList measureViewKindNames()
{
    return {QStringLiteral("YAScan"), QStringLiteral("YThicknessBScan"), QStringLiteral("YThicknessBScanEnc"),
        QStringLiteral("YThicknessBScanScrolling"), QStringLiteral("YSensitivityCurveView"),
        QStringLiteral("YTcgCalibCurveView"), QStringLiteral("YWedgeDelayCurveView")};
}
