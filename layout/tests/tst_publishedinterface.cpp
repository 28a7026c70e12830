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

namespace {

using namespace zel::test;

// QSplitter's own last virtual, which the pane's first follows.
struct SplitterAccess : QSplitter
{
    // createHandle is protected in QSplitter, so its address can be taken only from a derived
    // class and through that class's name.
    static auto lastVirtual() { return &SplitterAccess::createHandle; }
};

// The virtual list checks the order of the table, and the meta-object lists check the signatures
// as text. A renamed member already fails to compile, since its address is taken here.
TEST(PublishedInterface, LayoutItem)
{
    // Every entry spells out the full member type, so a changed result, parameter or const no
    // longer matches. The list runs on into LayoutContainer: with adjacent spacing its
    // requestClose must follow deactivate directly, so a virtual added at the end of LayoutItem
    // fails as well.
    expectVirtualOrder({
        virtualOf("viewId", pin<QString& (LayoutItem::*)()>(&LayoutItem::viewId)),
        virtualOf("fileId", pin<QString& (LayoutItem::*)()>(&LayoutItem::fileId)),
        virtualOf("cursorId", pin<QString& (LayoutItem::*)()>(&LayoutItem::cursorId)),
        virtualOf("getPicture", pin<QPixmap (LayoutItem::*)()>(&LayoutItem::getPicture)),
        virtualOf("viewNumber", pin<int& (LayoutItem::*)()>(&LayoutItem::viewNumber)),
        virtualOf("loadViewInfo",
            pin<void (LayoutItem::*)(StViewInfo*, const StLayoutContext&)>(&LayoutItem::loadViewInfo)),
        virtualOf("saveViewInfo", pin<void (LayoutItem::*)(StViewInfo*)>(&LayoutItem::saveViewInfo)),
        virtualOf("isContainer", pin<bool (LayoutItem::*)() const>(&LayoutItem::isContainer)),
        virtualOf("setCurrent", pin<void (LayoutItem::*)(bool)>(&LayoutItem::setCurrent)),
        virtualOf("setMaximized", pin<void (LayoutItem::*)(bool)>(&LayoutItem::setMaximized)),
        virtualOf("extractedViewCount", pin<int (LayoutItem::*)()>(&LayoutItem::extractedViewCount)),
        virtualOf("confirmClose", pin<bool (LayoutItem::*)()>(&LayoutItem::confirmClose)),
        virtualOf("activate", pin<void (LayoutItem::*)()>(&LayoutItem::activate)),
        virtualOf("deactivate", pin<void (LayoutItem::*)()>(&LayoutItem::deactivate)),
        virtualOf("requestClose", pin<void (LayoutContainer::*)(bool)>(&LayoutContainer::requestClose)),
    }, Spacing::Adjacent);
    // These seven take the places 0 to 6 among the class's own methods, which is why the first
    // slot is expected at 7 below. Adding or removing a signal shifts every slot after it.
    expectSignals(LayoutItem::staticMetaObject,
        { "signalFocusIn(LayoutItem*)", "signalFocusOut(LayoutItem*)", "signalCursorGotFocus(QString)",
            "signalCursorListChanged()", "signalMinMaxEvent()", "signalUnmaximize()", "signalCloseEvent(bool)" });
    expectSlots(LayoutItem::staticMetaObject, { "slotCursorGotFocus(QString)", "slotUIPaletteChanged()" });
    // The signals come first: callers count from the class's first method.
    EXPECT_EQ(LayoutItem::staticMetaObject.indexOfSlot("slotCursorGotFocus(QString)")
            - LayoutItem::staticMetaObject.methodOffset(),
        7);
    // An empty list is a check too: the container may not declare a signal of its own.
    expectSignals(LayoutContainer::staticMetaObject, {});
    // slotCloseEvent is listed with and without its argument. moc records a slot with a default
    // argument in this way, the full form first, so both forms can be connected to by name.
    expectSlots(LayoutContainer::staticMetaObject,
        { "slotCloseEvent(bool)", "slotCloseEvent()", "slotFocusIn(LayoutItem*)", "slotFocusOut(LayoutItem*)" });
}

// The virtual list starts from the last one of QSplitter, so a new virtual placed in front of
// content fails just like one put between two others.
TEST(PublishedInterface, ChildSheet)
{
    // The pane ids are ints like every other layout id.
    expectVirtualOrder({
        virtualOf("QSplitter::createHandle", SplitterAccess::lastVirtual()),
        virtualOf("content", pin<LayoutItem* (ChildSheet::*)() const>(&ChildSheet::content)),
        virtualOf("setContent", pin<void (ChildSheet::*)(LayoutItem*)>(&ChildSheet::setContent)),
        virtualOf("clearContent", pin<void (ChildSheet::*)()>(&ChildSheet::clearContent)),
        virtualOf("closeContent", pin<void (ChildSheet::*)()>(&ChildSheet::closeContent)),
        virtualOf("createChildSheet",
            pin<ChildSheet* (ChildSheet::*)(QWidget*, int, LayoutItem*)>(&ChildSheet::createChildSheet)),
        virtualOf("createEmptyItem", pin<LayoutItem* (ChildSheet::*)()>(&ChildSheet::createEmptyItem)),
        virtualOf("connectContent", pin<void (ChildSheet::*)()>(&ChildSheet::connectContent)),
        virtualOf("disconnectContent", pin<void (ChildSheet::*)()>(&ChildSheet::disconnectContent)),
    }, Spacing::Adjacent);
    // The texts are in Qt's normalized form, without spaces or parameter names. A parameter
    // declared as const QString& also appears as plain QString, so that change is not noticed
    // here.
    expectSignals(ChildSheet::staticMetaObject,
        { "signalContentGotFocus(LayoutItem*,int)", "signalCursorGotFocus(QString)", "signalCursorListChanged()",
            "signalContentFocusOut(LayoutItem*,int)",
            "signalLoadLayout(ChildSheet*,QString,StLayoutContext,int)", "signalMinMaxEvent(ChildSheet*)",
            "signalUnmaximize(ChildSheet*)" });
    // closeContent is in the virtual list above as well: it has to remain both a virtual and a
    // slot.
    expectSlots(ChildSheet::staticMetaObject,
        { "closeContent()", "slotContentGotFocus(LayoutItem*)", "slotContentFocusOut(LayoutItem*)",
            "slotMinMaxEvent()", "slotUnmaximize()" });
    // These members have no place in a table to check, so naming their exact types is the test,
    // and a mismatch stops the build. The value itself is not used, hence the attribute. Const is
    // part of each type: firstChild and parentSheet can be called on a const pane, while the take
    // functions cannot.
    [[maybe_unused]] const int members = pinned(
        pin<ChildSheet* (ChildSheet::*)() const>(&ChildSheet::firstChild),
        pin<ChildSheet* (ChildSheet::*)() const>(&ChildSheet::secondChild),
        pin<LayoutItem* (ChildSheet::*)()>(&ChildSheet::takeContent),
        pin<ChildSheet* (ChildSheet::*)()>(&ChildSheet::takeFirstChild),
        pin<ChildSheet* (ChildSheet::*)()>(&ChildSheet::takeSecondChild),
        pin<void (ChildSheet::*)(ChildSheet*)>(&ChildSheet::setFirstChild),
        pin<void (ChildSheet::*)(ChildSheet*)>(&ChildSheet::setSecondChild),
        pin<void (ChildSheet::*)(ChildSheet*)>(&ChildSheet::connectChild),
        pin<ChildSheet* (ChildSheet::*)() const>(&ChildSheet::parentSheet),
        pin<void (ChildSheet::*)(ChildSheet*)>(&ChildSheet::removeChild),
        pin<void (ChildSheet::*)(Qt::Orientation)>(&ChildSheet::split),
        pin<void (ChildSheet::*)(ChildSheet*)>(&ChildSheet::swapContent),
        pin<QList<int> (ChildSheet::*)() const>(&ChildSheet::sizes),
        pin<void (ChildSheet::*)(const QList<int>&)>(&ChildSheet::setSizes));
}

// The meta-object checks cover what each class declares itself, and an empty list says that it
// declares none of that sort.
TEST(PublishedInterface, TrackerPreviewAndSummary)
{
    // The slot takes the same arguments as the pane's signalContentGotFocus, an item and an id, so
    // the two signatures have to change together.
    expectSlots(LayoutTreeQObj::staticMetaObject, { "slotContentGotFocus(LayoutItem*,int)" });
    expectSignals(LayoutTreeQObj::staticMetaObject, {});
    expectSignals(YLayoutWidget::staticMetaObject, { "clicked(YLayoutWidget*)", "doubleClicked(YLayoutWidget*)" });
    // The id is unsigned here although pane uuids are ints, so callers convert it, as the
    // highlight test does.
    expectSlots(YLayoutWidget::staticMetaObject, { "setCurrentLayoutUUID(uint)" });
    expectSignals(LayoutItemSummary::staticMetaObject, {});
    expectSlots(LayoutItemSummary::staticMetaObject, { "callUpdate()" });
    // The entries written with a plain (*) are static functions. They must stay static, because
    // callers use renderPreview, normalizedKey and cursorTypeKey without an object, and a member
    // function would not match the pointer type.
    [[maybe_unused]] const int members = pinned(
        pin<void (YLayoutWidget::*)()>(&YLayoutWidget::clear),
        pin<void (YLayoutWidget::*)(const YLayoutDoc&, const zel::config::Config*)>(&YLayoutWidget::setLayoutDoc),
        pin<YLayoutDoc (YLayoutWidget::*)() const>(&YLayoutWidget::layoutDoc),
        pin<void (YLayoutWidget::*)(bool)>(&YLayoutWidget::setShowLabels),
        pin<void (*)(const YLayoutDoc&, const zel::config::Config*, QPixmap*, const QPalette&, bool)>(&YLayoutWidget::renderPreview),
        pin<void (LayoutItemSummary::*)(zel::config::File*)>(&LayoutItemSummary::setFile),
        pin<void (LayoutItemSummary::*)(const QString&)>(&LayoutItemSummary::showPicture),
        pin<QString (*)(const QString&)>(&YXmlViewLayout::normalizedKey),
        pin<QString (*)(int)>(&YXmlViewLayout::cursorTypeKey));
}

} // namespace
