/*
 * Makes the projection, scrolling and merged view kinds available by name through YViewCreators.
 * registerProjectionViewKinds enters one creator for each class and has to run before a view of
 * these kinds is requested by name. projectionViewKindNames returns the same names from a list of
 * its own, without consulting the registry.
 */
#include "views/class/kinds/registerprojectionviewkinds.h"

#include "views/class/kinds/ycscan.h"
#include "views/class/kinds/ycscanenc.h"
#include "views/class/kinds/ydscan.h"
#include "views/class/kinds/ydscanencscrolling.h"
#include "views/class/kinds/yendview.h"
#include "views/class/kinds/yendviewenc.h"
#include "views/class/kinds/ymergedcscan.h"
#include "views/class/kinds/ymergedcscanenc.h"
#include "views/class/kinds/ymergedtopview.h"
#include "views/class/kinds/yncsscan.h"
#include "views/class/kinds/yscrollingbscan.h"
#include "views/class/kinds/yscrollingcscan.h"
#include "views/class/kinds/yscrollingend.h"
#include "views/class/kinds/yscrollingtofdscan.h"
#include "views/class/kinds/yscrollingtop.h"
#include "views/class/kinds/ytofdview.h"
#include "views/class/kinds/ytofdviewenc.h"
#include "views/class/kinds/ytopview.h"
#include "views/class/kinds/ytopviewenc.h"
#include "views/class/yviewcreators.h"

namespace {

// The lambda captures nothing and depends only on V, so each class gets its own creator with the
// same three arguments: file, scan and cursor.
template <class V> void add(const char* name)
{
    YViewCreators::add(QString::fromLatin1(name), [](const QString& file, const QString& scan, const QString& cursor) {
        // The cast makes the lambda return YView* for every V. The creator keeps no pointer to the
        // object, so its caller receives the only one this code hands out.
        return static_cast<YView*>(new V(file, scan, cursor));
    });
}

} // namespace

// Type and name are given separately and nothing compares them: a mistyped string compiles and
// registers the class under the wrong name.
void registerProjectionViewKinds()
{
    add<YCScan>("YCScan");
    add<YDScan>("YDScan");
    add<YTopView>("YTopView");
    add<YEndView>("YEndView");
    add<YNCSScan>("YNCSScan");
    add<YScrollingBScan>("YScrollingBScan");
    add<YScrollingCScan>("YScrollingCScan");
    add<YScrollingTop>("YScrollingTop");
    add<YScrollingEnd>("YScrollingEnd");
    add<YCScanEnc>("YCScanEnc");
    add<YTopViewEnc>("YTopViewEnc");
    add<YEndViewEnc>("YEndViewEnc");
    add<YScrollingTOFDScan>("YScrollingTOFDScan");
    add<YDScanEncScrolling>("YDScanEncScrolling");
    add<YTOFDViewEnc>("YTOFDViewEnc");
    add<YTOFDView>("YTOFDView");
    add<YMergedCScan>("YMergedCScan");
    add<YMergedTopView>("YMergedTopView");
    add<YMergedCScanEnc>("YMergedCScanEnc");
}

// Kept by hand in the order of the registrations above. A new kind needs an entry in both places,
// otherwise it can be created but is absent from this list, or is listed without a creator.
QStringList projectionViewKindNames()
{
    return {QStringLiteral("YCScan"), QStringLiteral("YDScan"), QStringLiteral("YTopView"), QStringLiteral("YEndView"),
        QStringLiteral("YNCSScan"), QStringLiteral("YScrollingBScan"), QStringLiteral("YScrollingCScan"),
        QStringLiteral("YScrollingTop"), QStringLiteral("YScrollingEnd"), QStringLiteral("YCScanEnc"),
        QStringLiteral("YTopViewEnc"), QStringLiteral("YEndViewEnc"), QStringLiteral("YScrollingTOFDScan"),
        QStringLiteral("YDScanEncScrolling"), QStringLiteral("YTOFDViewEnc"),
        QStringLiteral("YTOFDView"), QStringLiteral("YMergedCScan"), QStringLiteral("YMergedTopView"),
        QStringLiteral("YMergedCScanEnc")};
}
