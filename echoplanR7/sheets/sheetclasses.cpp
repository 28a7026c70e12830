/*
 * Registers three layout item classes and two container classes with their factories, each under
 * its own class name as a string, and makes StLayoutContext known to Qt's meta-type system during
 * static initialisation.
 */
#include "echoplanR7/sheets/sheetclasses.h"

#include "echoplanR7/frames/layoutframe.h"
#include "echoplanR7/items/layoutitemdefault.h"
#include "echoplanR7/items/layoutitemmeasurement.h"
#include "echoplanR7/sheets/layoutdrag.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/summary/layoutitemsummary.h"

#include <QMetaType>

namespace {

// A pane's load request reaches its sheet through a queued connection.
const int contextType = qRegisterMetaType<StLayoutContext>("StLayoutContext");

} // namespace

void registerSheetClasses()
{
    // Only keeps the constant referenced; the type was registered when it was initialised.
    Q_UNUSED(contextType)
    LayoutItemFactory::Register<LayoutItemDefault>(QStringLiteral("LayoutItemDefault"));
    LayoutItemFactory::Register<LayoutItemMeasurement>(QStringLiteral("LayoutItemMeasurement"));
    LayoutItemFactory::Register<LayoutItemSummary>(QStringLiteral("LayoutItemSummary"));
    LayoutContainerFactory::Register<LayoutContainer>(QStringLiteral("LayoutContainer"));
    LayoutContainerFactory::Register<LayoutFrame>(QStringLiteral("LayoutFrame"));
}
