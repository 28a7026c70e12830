/*
 * Ties the class names of layout parts to the C++ types behind them, so that the two factories can
 * build an item or a container from a string. Items go to one factory and containers to the other,
 * and the last step hands the sheet a callback for its report pictures. The meta type is
 * registered apart from this, when the static constant is initialised, which comes before Init
 * runs.
 */
#include "echoplanR7/layoutinit.h"

#include "echoplanR7/frames/layoutcontainerview3d.h"
#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/frames/layoutframe.h"
#include "echoplanR7/items/layoutitemdefault.h"
#include "echoplanR7/items/layoutitemmeasurement.h"
#include "echoplanR7/sheets/layoutdrag.h"
#include "echoplanR7/sheets/sheet.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "model3d/layoutitemmodel3d.h"
#include "layout/summary/layoutitemsummary.h"
#include "views/class/yviewframe.h"

#include <QMetaType>

namespace {

// A pane's load request reaches its sheet through a queued connection.
const int contextType = qRegisterMetaType<StLayoutContext>("StLayoutContext");

} // namespace

void Layout::Init()
{
    // Does nothing at run time: the registration happened with the constant's initialisation, and
    // this mention keeps the compiler from reporting the constant as unused.
    Q_UNUSED(contextType)
    LayoutItemFactory::Register<YViewFrame>(QStringLiteral("YViewFrame"));
    LayoutItemFactory::Register<LayoutItemMeasurement>(QStringLiteral("LayoutItemMeasurement"));
    LayoutItemFactory::Register<LayoutItemSummary>(QStringLiteral("LayoutItemSummary"));
    LayoutItemFactory::Register<LayoutItemModel3D>(QStringLiteral("LayoutItemModel3D"));
    LayoutItemFactory::Register<LayoutItemDefault>(QStringLiteral("LayoutItemDefault"));
    LayoutContainerFactory::Register<LayoutContainer>(QStringLiteral("LayoutContainer"));
    LayoutContainerFactory::Register<LayoutFrame>(QStringLiteral("LayoutFrame"));
    LayoutContainerFactory::Register<LayoutContainerView3D>(QStringLiteral("LayoutContainerView3D"));
    LayoutContainerFactory::Register<LayoutContainerViewData2D>(QStringLiteral("LayoutContainerViewData2D"));
    // The report's 3D pictures: a plan and an overall view of the file, drawn
    // by a temporary 3D item over the sheet.
    Sheet::setReportPictureSource([](const QString& fileId, int mode, QWidget* parent) {
        return LayoutItemModel3D::snapshot(fileId, QString(), mode, parent);
    });
}
