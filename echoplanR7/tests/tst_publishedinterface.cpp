// The published interface of the sheets, their items, the annotation dock
// and the colour ramp editor: members peers call, signals and slots in
// meta-object order and the virtuals the sheet adds, in their order.
#include "echoplanR7/annotations/annotationmodel.h"
#include "echoplanR7/annotations/annotationwidget.h"
#include "echoplanR7/frames/layoutcontainerview3d.h"
#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/frames/layoutframe.h"
#include "echoplanR7/frames/layoutframemenubar.h"
#include "echoplanR7/instrumentpanel/yinstrumenttoolbar.h"
#include "echoplanR7/instrumentpanel/yinstrumenttoolbarwidget.h"
#include "echoplanR7/items/layoutitemmeasurement.h"
#include "echoplanR7/palettes/palettecolor.h"
#include "echoplanR7/palettes/palettecolorslider.h"
#include "echoplanR7/palettes/palettesdialog.h"
#include "echoplanR7/palettes/popupvalue.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"

#include "testsupport/publishedinterface.h"

namespace {

using namespace zel::test;

// Compares the classes' meta-objects with written-out lists of signal and slot signatures, checks
// the order of selected virtuals, and names plain member functions by their full pointer type. The
// lists depend on order, because code built against these classes may address methods and virtuals
// by position. A wrong signature in a pin shows when the test is compiled, a wrong list when it is
// run. An intended change to one of these interfaces therefore has to be entered here too.
TEST(PublishedInterface, SheetsAndTabs)
{
    // Virtual functions take their table places in the order of declaration. A new virtual put
    // between these three would shift the later ones, and callers built earlier would reach the
    // wrong function. The explicit pointer type also picks one overload where a name has several.
    expectVirtualOrder({
        virtualOf("slotHorizontalSplitter", pin<void (Sheet::*)()>(&Sheet::slotHorizontalSplitter)),
        virtualOf("slotVerticalSplitter", pin<void (Sheet::*)()>(&Sheet::slotVerticalSplitter)),
        virtualOf("slotDeleteSplitter", pin<void (Sheet::*)(bool)>(&Sheet::slotDeleteSplitter)),
    }, Spacing::Adjacent);
    // Signatures are in Qt's normalised form, without spaces and with "const QString&" reduced to
    // "QString". Writing the C++ form here would not match.
    expectSignals(Sheet::staticMetaObject,
        { "signalCursorChanged(QString,QString)", "signalViewChanged(QString,QString)",
            "signalAnnotationListChanged(QStringList)" });
    // The pane ids are ints like every other layout id.
    expectSlots(Sheet::staticMetaObject,
        { "slotCreateReport()", "slotCreateCSV()", "slotHorizontalSplitter()", "slotVerticalSplitter()",
            "slotDeleteSplitter(bool)", "slotDeleteSplitter()", "slotContentGotFocus(LayoutItem*,int)",
            "slotCursorGotFocus(QString)", "slotContentFocusOut(LayoutItem*,int)", "slotUpdateAnnotation()",
            "slotLoadLayout(ChildSheet*,QString,StLayoutContext,int)",
            "slotLoadLayout(ChildSheet*,QString,StLayoutContext)", "executeMinMax(ChildSheet*)",
            "slotUnmaximize(ChildSheet*)" });
    expectSignals(MainTabWidget::staticMetaObject,
        { "signalCursorChanged(QString,QString)", "signalViewChanged(QString,QString)", "layoutFilesChanged()",
            "signalAnnotationListChanged(QStringList)" });
    // moc enters a method with a default argument twice, the full form first and the shorter one
    // right after it. Pairs such as "slotRemoveTab(int)" and "slotRemoveTab()" have this shape, so
    // both entries and their order count.
    expectSlots(MainTabWidget::staticMetaObject,
        { "slotTabChanged()", "slotAddTab()", "slotCopyTab()", "slotClearTab(int)", "slotRemoveTab(int)",
            "slotRemoveTab()", "slotDeleteSheet()", "slotClearSheet()", "slotRenameSheet()",
            "slotRequestDeleteSheet(int)", "slotRequestClearSheet(int)", "slotSaveSheet()" });
    // These are not in the slot and signal lists, so their signatures are held by the pointer
    // types. Constness is part of the type: making workspaceDocument() const would stop this from
    // compiling. The result itself is not needed, hence the attribute.
    [[maybe_unused]] const int members = pinned(
        pin<void (MainTabWidget::*)()>(&MainTabWidget::removeAllSheets),
        pin<void (MainTabWidget::*)(const YLayoutDoc&)>(&MainTabWidget::loadSheets),
        pin<YLayoutDoc (MainTabWidget::*)()>(&MainTabWidget::workspaceDocument),
        pin<void (MainTabWidget::*)()>(&MainTabWidget::clearSheets),
        pin<void (MainTabWidget::*)(const YLayoutDoc&, bool)>(&MainTabWidget::loadLayoutDoc),
        pin<YLayoutDoc (MainTabWidget::*)()>(&MainTabWidget::workspaceLayoutDoc));
}

TEST(PublishedInterface, ItemsDockAndRampEditor)
{
    // An empty list means that the class adds no signals of its own. The inherited ones, such as
    // QObject's destroyed(), are not counted, or the list could not be empty.
    expectSignals(LayoutItemMeasurement::staticMetaObject, {});
    expectSlots(LayoutItemMeasurement::staticMetaObject,
        { "addSelected()", "removeSelected()", "moveSelectedUp()", "moveSelectedDown()",
            "selectionChanged(QModelIndex)" });
    expectSignals(AnnotationWidget::staticMetaObject, {});
    expectSlots(AnnotationWidget::staticMetaObject,
        { "selectCursor(QModelIndex)", "setAnnotationIds(QStringList)", "slotCursorChanged(QString,QString)",
            "deleteCursor()", "exportAnnotCSV(QString)", "exportAnnotCSV()", "showPrefs()" });
    // Both signals are part of the order; a new one placed before "updateSliderColorRequest(int)"
    // would change that signal's position.
    expectSignals(PaletteColor::staticMetaObject, { "rampChanged()", "updateSliderColorRequest(int)" });
    // The event handlers are listed because they are declared as slots. Moving them to an ordinary
    // protected section would drop them from the meta-object and fail this list, although painting
    // and mouse input would still work.
    expectSlots(PaletteColor::staticMetaObject,
        { "setSliderColor(int,QColor)", "needtoUpdateRamp()", "paintEvent(QPaintEvent*)",
            "resizeEvent(QResizeEvent*)", "mousePressEvent(QMouseEvent*)", "mouseMoveEvent(QMouseEvent*)",
            "mouseReleaseEvent(QMouseEvent*)", "mouseDoubleClickEvent(QMouseEvent*)" });
    expectSignals(PaletteColorSlider::staticMetaObject, {});
    // Here too paintEvent counts as a slot and has to stay the last of the three.
    expectSlots(PaletteColorSlider::staticMetaObject, { "showValue()", "hideValue()", "paintEvent(QPaintEvent*)" });
    expectSignals(PopupValue::staticMetaObject, {});
    expectSlots(PopupValue::staticMetaObject, {});
    // stops() is pinned as non-const, while value() and color() of the slider are const; a change
    // in either direction does not fit the type.
    [[maybe_unused]] const int members = pinned(
        pin<void (PaletteColor::*)(const QGradientStops&, bool)>(&PaletteColor::setStops),
        pin<QGradientStops (PaletteColor::*)()>(&PaletteColor::stops),
        pin<void (PaletteColor::*)(bool)>(&PaletteColor::setSymmetric),
        pin<void (PaletteColorSlider::*)(double)>(&PaletteColorSlider::setValue),
        pin<double (PaletteColorSlider::*)() const>(&PaletteColorSlider::value),
        pin<QColor (PaletteColorSlider::*)() const>(&PaletteColorSlider::color),
        pin<void (PaletteColorSlider::*)(const QColor&)>(&PaletteColorSlider::setColor),
        pin<void (PaletteColorSlider::*)(const QRect&)>(&PaletteColorSlider::setSliderGeometry));
}

TEST(PublishedInterface, FramesAndContainers)
{
    // requestClose is named through LayoutContainer and the other two through LayoutFrame, yet the
    // three must be neighbours in one table. A virtual added between them in either class would
    // break that.
    expectVirtualOrder({
        virtualOf("requestClose", pin<void (LayoutContainer::*)(bool)>(&LayoutContainer::requestClose)),
        virtualOf("enableAction", pin<void (LayoutFrame::*)()>(&LayoutFrame::enableAction)),
        virtualOf("disableAction", pin<void (LayoutFrame::*)()>(&LayoutFrame::disableAction)),
    }, Spacing::Adjacent);
    // The menu bar's signals both take part in the order, and signalCloseEvent keeps its bool
    // argument.
    expectSignals(LayoutFrameMenuBar::staticMetaObject, { "signalMinMaxEvent()", "signalCloseEvent(bool)" });
    expectSlots(LayoutFrameMenuBar::staticMetaObject,
        { "setMaximized(bool)", "minMaxButtonPressed()", "closeButtonPressed()" });
    expectSignals(LayoutContainerView3D::staticMetaObject, {});
    expectSlots(LayoutContainerView3D::staticMetaObject, { "slotWindowTitleChanged()" });
    expectSignals(LayoutContainerViewData2D::staticMetaObject, {});
    // References to non-const stay in the normalised form, which is why the arguments of
    // createMimeDataForExtraction keep their "&" while constant strings elsewhere appear as plain
    // "QString". The template arguments are written without a space after the comma.
    expectSlots(LayoutContainerViewData2D::staticMetaObject,
        { "slotCursorActionTriggered(QAction*)", "slotCreateExtractedView()", "slotCloseEvent(bool)",
            "slotCloseEvent()", "slotZoomInView()", "slotZoomOutView()",
            "createMimeDataForExtraction(QHash<QString,QVariant>&,QMimeData&,QString&)", "slotExportToCSV()",
            "slotExportToPNG()", "slotSaveRefAScan()", "slotSaveEnvToRefAScan()" });
}

TEST(PublishedInterface, PanelsModelAndPaletteEditor)
{
    expectSignals(AnnotationModel::staticMetaObject, {});
    // A single slot, so a second one, or a signal added to the model, would show at once.
    expectSlots(AnnotationModel::staticMetaObject, { "setColumnsList()" });
    expectSignals(PalettesDialog::staticMetaObject, { "palettesChanged(QString)" });
    // The slots called on... and slot... form one list in order of declaration; grouping them
    // differently in the class would change their positions.
    expectSlots(PalettesDialog::staticMetaObject,
        { "onScaleComboxChanged(int)", "onPalettesComboChanged(int)", "onSpecialColorButtonClicked()",
            "onPaletteChanged()", "slotNewPaletteBtn()", "slotImportPaletteBtn()", "slotRenameBtn()",
            "slotSaveAsBtn()", "slotSaveBtn()", "slotExportPaletteBtn()" });
    // Both toolbar classes must publish the same three signals in the same order, so one list
    // serves for the two. A signal added to just one of them fails for that class.
    for (const QMetaObject* meta : { &YInstrumentToolbar::staticMetaObject, &YInstrumentToolbarWidget::staticMetaObject })
        expectSignals(*meta, { "signalHelpWanted(QString)", "refreshLayoutList()", "layoutFilesChanged()" });
    // The slots, unlike the signals, differ between the two classes and are therefore checked one
    // by one.
    expectSlots(YInstrumentToolbar::staticMetaObject, { "slotFileNameChanged()", "slotSelected(bool)" });
    expectSlots(YInstrumentToolbarWidget::staticMetaObject, { "slotRefreshScanButtons()", "slotRefreshProbeButtons()" });
    // Here the parameter is spelled out as "const QString&", because this is a C++ type and not a
    // normalised signature. Taking the name by value instead would no longer fit.
    [[maybe_unused]] const auto members
        = pinned(pin<void (PalettesDialog::*)(const QString&)>(&PalettesDialog::selectPalette));
}

} // namespace
