// The published interface of the layout classes: the members peers call,
// the signals and slots in their meta-object order and the virtuals in
// their order. A clean-up that drops or moves one fails here.
#include "layout/items/layoutcontainer.h"
#include "layout/items/layoutitem.h"
#include "layout/preview/ylayoutwidget.h"
#include "layout/summary/layoutitemsummary.h"
#include "layout/tree/childsheet.h"
#include "layout/tree/layouttreeqobj.h"
#include "layout/yxmlviewlayout.h"

#include "testsupport/publishedinterface.h"

#include <QPixmap>
#include <QSplitter>

#include <tuple>

namespace {

using namespace zel::test;

// QSplitter's own last virtual, which the pane's first follows.
struct SplitterAccess : QSplitter
{
    static auto lastVirtual() { return &SplitterAccess::createHandle; }
};

TEST(PublishedInterface, LayoutItem)
{
    expectVirtualOrder({
        virtualOf("viewId", static_cast<QString& (LayoutItem::*)()>(&LayoutItem::viewId)),
        virtualOf("fileId", static_cast<QString& (LayoutItem::*)()>(&LayoutItem::fileId)),
        virtualOf("cursorId", static_cast<QString& (LayoutItem::*)()>(&LayoutItem::cursorId)),
        virtualOf("getPicture", static_cast<QPixmap (LayoutItem::*)()>(&LayoutItem::getPicture)),
        virtualOf("viewNumber", static_cast<int& (LayoutItem::*)()>(&LayoutItem::viewNumber)),
        virtualOf("loadViewInfo",
            static_cast<void (LayoutItem::*)(StViewInfo*, const StLayoutContext&)>(&LayoutItem::loadViewInfo)),
        virtualOf("saveViewInfo", static_cast<void (LayoutItem::*)(StViewInfo*)>(&LayoutItem::saveViewInfo)),
        virtualOf("isContainer", static_cast<bool (LayoutItem::*)() const>(&LayoutItem::isContainer)),
        virtualOf("setCurrent", static_cast<void (LayoutItem::*)(bool)>(&LayoutItem::setCurrent)),
        virtualOf("setMaximized", static_cast<void (LayoutItem::*)(bool)>(&LayoutItem::setMaximized)),
        virtualOf("extractedViewCount", static_cast<int (LayoutItem::*)()>(&LayoutItem::extractedViewCount)),
        virtualOf("confirmClose", static_cast<bool (LayoutItem::*)()>(&LayoutItem::confirmClose)),
        virtualOf("activate", static_cast<void (LayoutItem::*)()>(&LayoutItem::activate)),
        virtualOf("deactivate", static_cast<void (LayoutItem::*)()>(&LayoutItem::deactivate)),
        virtualOf("requestClose", static_cast<void (LayoutContainer::*)(bool)>(&LayoutContainer::requestClose)),
    }, Spacing::Adjacent);
    expectSignals(LayoutItem::staticMetaObject,
        { "signalFocusIn(LayoutItem*)", "signalFocusOut(LayoutItem*)", "signalCursorGotFocus(QString)",
            "signalCursorListChanged()", "signalMinMaxEvent()", "signalUnmaximize()", "signalCloseEvent(bool)" });
    expectSlots(LayoutItem::staticMetaObject, { "slotCursorGotFocus(QString)", "slotUIPaletteChanged()" });
    // The signals come first: callers count from the class's first method.
    EXPECT_EQ(LayoutItem::staticMetaObject.indexOfSlot("slotCursorGotFocus(QString)")
            - LayoutItem::staticMetaObject.methodOffset(),
        7);
    expectSignals(LayoutContainer::staticMetaObject, {});
    expectSlots(LayoutContainer::staticMetaObject,
        { "slotCloseEvent(bool)", "slotCloseEvent()", "slotFocusIn(LayoutItem*)", "slotFocusOut(LayoutItem*)" });
}

TEST(PublishedInterface, ChildSheet)
{
    // The pane ids are ints like every other layout id.
    expectVirtualOrder({
        virtualOf("QSplitter::createHandle", SplitterAccess::lastVirtual()),
        virtualOf("content", static_cast<LayoutItem* (ChildSheet::*)() const>(&ChildSheet::content)),
        virtualOf("setContent", static_cast<void (ChildSheet::*)(LayoutItem*)>(&ChildSheet::setContent)),
        virtualOf("clearContent", static_cast<void (ChildSheet::*)()>(&ChildSheet::clearContent)),
        virtualOf("closeContent", static_cast<void (ChildSheet::*)()>(&ChildSheet::closeContent)),
        virtualOf("createChildSheet",
            static_cast<ChildSheet* (ChildSheet::*)(QWidget*, int, LayoutItem*)>(&ChildSheet::createChildSheet)),
        virtualOf("createEmptyItem", static_cast<LayoutItem* (ChildSheet::*)()>(&ChildSheet::createEmptyItem)),
        virtualOf("connectContent", static_cast<void (ChildSheet::*)()>(&ChildSheet::connectContent)),
        virtualOf("disconnectContent", static_cast<void (ChildSheet::*)()>(&ChildSheet::disconnectContent)),
    }, Spacing::Adjacent);
    expectSignals(ChildSheet::staticMetaObject,
        { "signalContentGotFocus(LayoutItem*,int)", "signalCursorGotFocus(QString)", "signalCursorListChanged()",
            "signalContentFocusOut(LayoutItem*,int)",
            "signalLoadLayout(ChildSheet*,QString,StLayoutContext,int)", "signalMinMaxEvent(ChildSheet*)",
            "signalUnmaximize(ChildSheet*)" });
    expectSlots(ChildSheet::staticMetaObject,
        { "closeContent()", "slotContentGotFocus(LayoutItem*)", "slotContentFocusOut(LayoutItem*)",
            "slotMinMaxEvent()", "slotUnmaximize()" });
    [[maybe_unused]] const auto members = std::make_tuple(
        static_cast<ChildSheet* (ChildSheet::*)() const>(&ChildSheet::firstChild),
        static_cast<ChildSheet* (ChildSheet::*)() const>(&ChildSheet::secondChild),
        static_cast<LayoutItem* (ChildSheet::*)()>(&ChildSheet::takeContent),
        static_cast<ChildSheet* (ChildSheet::*)()>(&ChildSheet::takeFirstChild),
        static_cast<ChildSheet* (ChildSheet::*)()>(&ChildSheet::takeSecondChild),
        static_cast<void (ChildSheet::*)(ChildSheet*)>(&ChildSheet::setFirstChild),
        static_cast<void (ChildSheet::*)(ChildSheet*)>(&ChildSheet::setSecondChild),
        static_cast<void (ChildSheet::*)(ChildSheet*)>(&ChildSheet::connectChild),
        static_cast<ChildSheet* (ChildSheet::*)() const>(&ChildSheet::parentSheet),
        static_cast<void (ChildSheet::*)(ChildSheet*)>(&ChildSheet::removeChild),
        static_cast<void (ChildSheet::*)(Qt::Orientation)>(&ChildSheet::split),
        static_cast<void (ChildSheet::*)(ChildSheet*)>(&ChildSheet::swapContent),
        static_cast<QList<int> (ChildSheet::*)() const>(&ChildSheet::sizes),
        static_cast<void (ChildSheet::*)(const QList<int>&)>(&ChildSheet::setSizes));
}

TEST(PublishedInterface, TrackerPreviewAndSummary)
{
    expectSlots(LayoutTreeQObj::staticMetaObject, { "slotContentGotFocus(LayoutItem*,int)" });
    expectSignals(LayoutTreeQObj::staticMetaObject, {});
    expectSignals(YLayoutWidget::staticMetaObject, { "clicked(YLayoutWidget*)", "doubleClicked(YLayoutWidget*)" });
    expectSlots(YLayoutWidget::staticMetaObject, { "setCurrentLayoutUUID(uint)" });
    expectSignals(LayoutItemSummary::staticMetaObject, {});
    expectSlots(LayoutItemSummary::staticMetaObject, { "callUpdate()" });
    [[maybe_unused]] const auto members = std::make_tuple(
        static_cast<void (YLayoutWidget::*)()>(&YLayoutWidget::clear),
        static_cast<void (YLayoutWidget::*)(const YLayoutDoc&, const zel::config::Config*)>(
            &YLayoutWidget::setLayoutDoc),
        static_cast<YLayoutDoc (YLayoutWidget::*)() const>(&YLayoutWidget::layoutDoc),
        static_cast<void (YLayoutWidget::*)(bool)>(&YLayoutWidget::setShowLabels),
        static_cast<void (*)(const YLayoutDoc&, const zel::config::Config*, QPixmap*, const QPalette&, bool)>(
            &YLayoutWidget::renderPreview),
        static_cast<void (LayoutItemSummary::*)(zel::config::File*)>(&LayoutItemSummary::setFile),
        static_cast<void (LayoutItemSummary::*)(const QString&)>(&LayoutItemSummary::showPicture),
        static_cast<QString (*)(const QString&)>(&YXmlViewLayout::normalizedKey),
        static_cast<QString (*)(int)>(&YXmlViewLayout::cursorTypeKey));
}

} // namespace
