/*
 * Hosts one 2D data view in a layout pane and, while the pane is active, connects it to the main
 * window's shared actions. Activation bridges view options to checkable or valued actions, enables
 * what suits the view type and connects the slots; deactivation takes that back. Linking a cursor
 * and extracting a view are two-step operations: the first step stores pending state and grabs
 * mouse and keyboard, the next mouse release completes it and a key press cancels it. Extraction
 * serialises a view record into mime data that the pane under the pointer loads, tied to its
 * source cursor by a layout id. Parameter look-ups run inside a Transaction, while the view's own
 * data work runs outside it.
 */
#include "echoplanR7/frames/layoutcontainerviewdata2d.h"

#include "echoplanR7/actions.h"
#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/sheets/epchildsheet.h"

#include "commonUI/widgets/yzoomviewwidget.h"
#include "config/config.h"
#include "config/file.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encodersconfig.h"
#include "config/referenceascanlist.h"
#include "config/scans/lscan.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanlist.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "layout/layoutitemdrag.h"
#include "layout/ylayoutdoc.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "session/views/options/options2d.h"
#include "session/views/viewoptions2ddata.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"
#include "views/class/yviewwidget.h"
#include "views/draw/cursors/angularcalibration.h"
#include "views/draw/cursors/velocitycalibration.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/sizingcurvecommands.h"
#include "ylib/dialogprovider.h"
#include "ylib/layoutid.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"
#include "ylib/programsettings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QSettings>
#include <QWheelEvent>

#include <cmath>

using zel::gui::MessageBox;
using zel::param::Transaction;

namespace {

using VT = zel::enums::View2dType;
using ST = zel::enums::Scan::Type;
using CT = zel::enums::CursorType;

// The keys an extract action's data must hold. addExtractAction writes all six and
// slotCreateExtractedView ignores an action that lacks one, so a key added here must be written
// there too.
const char* const extractionKeys[] = { "extract", "cursorId", "layoutfile", "cursorType", "cursorLayoutId",
                                        "pixmap" };

// Call inside a Transaction, with a catch for the look-up's exception around it, as the callers
// here do. The static_cast does no check: it relies on the files list holding File objects.
zel::config::File* fileOf(const QString& fileId)
{
    auto* files = zel::param::System::instance()->files();
    return static_cast<zel::config::File*>((*files)[fileId]);
}

// Accepts null actions, which is what a container without a main window gets, and may itself
// return null. Callers test the result before they connect or add it.
QAction* actionNamed(zel::gui::Actions* actions, const char* name)
{
    return actions ? actions->action(QLatin1String(name)) : nullptr;
}

// The group is reached through one of its members, so cursor_cartesian must exist and belong to
// it. QActionGroup::triggered then reports any action of the group, and one connection serves them
// all.
QActionGroup* cursorGroupOf(zel::gui::Actions* actions)
{
    QAction* cartesian = actionNamed(actions, "cursor_cartesian");
    return cartesian ? cartesian->actionGroup() : nullptr;
}

// The slots the window's plain actions reach, with their action names.
struct PlainBinding
{
    // The name under which the window's Actions object is asked for the action; a name it does not
    // know is skipped when connecting.
    const char* action;
    // Connecting and disconnecting both read the slot from this table, so the pair made in
    // enableAction is exactly the pair removed in disconnectActions.
    void (LayoutContainerViewData2D::*slot)();
};

// Slots connected in the default way, so on the GUI thread they run while the action is still
// emitting triggered.
const PlainBinding directBindings[] = {
    { "view_exportToCSV", &LayoutContainerViewData2D::slotExportToCSV },
    { "view_exportToPNG", &LayoutContainerViewData2D::slotExportToPNG },
    { "view_saveReferenceAScan", &LayoutContainerViewData2D::slotSaveRefAScan },
    { "view_saveEnvelopeToRefAScan", &LayoutContainerViewData2D::slotSaveEnvToRefAScan },
};

// Slots connected with a queued connection: they run from the event loop, after the action has
// finished emitting triggered.
const PlainBinding queuedBindings[] = {
    { "view_zoomin", &LayoutContainerViewData2D::slotZoomInView },
    { "view_zoomout", &LayoutContainerViewData2D::slotZoomOutView },
};

// Sets a text option unless it is locked or holds the value already.
void setReferenceOption(zel::session::View2dData* entry, const QString& name)
{
    // The two callers already hold a Transaction when they get here, so this one nests inside
    // theirs.
    Transaction nested;
    zel::param::Leaf* leaf = entry->options()->referenceAScan();
    // The comparison spares a write that would change nothing, for example saving a second time
    // under a name the option already shows.
    if (!leaf || leaf->isLocked() || leaf->variantValue().toString() == name)
        return;
    leaf->setVariantValue(name);
}

// The cursor whose hot zones hold the point of the view widget; empty for
// none.
QString cursorNameAt(YViewCursorManager& manager, const QPoint& point)
{
    // The point must be in the view widget's own coordinates; both callers convert with
    // mapFromGlobal first. Where the zones of two cursors overlap, the one with the lower index
    // wins.
    for (int i = 0; i < manager.cursorCount(); ++i) {
        YViewCursor* cursor = manager.cursorAt(i);
        if (!cursor)
            continue;
        for (const YViewCursor::HotZone& zone : cursor->hotZones())
            if (zone.polygon.containsPoint(point, Qt::OddEvenFill))
                return cursor->name();
    }
    return QString();
}

} // namespace

// The file of the main window around the widget, empty when there is no such window. The
// extraction payload carries it as its first field, apart from the file id of the view itself.
QString currentFileIdOf(QWidget* widget)
{
    EchoplanMainWindow* window = EchoplanMainWindow::mainWindowOf(widget);
    return window ? window->fileId() : QString();
}

LayoutContainerViewData2D::LayoutContainerViewData2D(QWidget* parent)
    : LayoutFrame(parent)
{
    setTitle(tr(" View Data 2D "));
}

// Closing the extracted views needs view(), so it happens in the destructor body, while the base
// class and its child widgets still exist. An exception that leaves a destructor ends the program,
// hence the logging wrapper.
LayoutContainerViewData2D::~LayoutContainerViewData2D()
{
    if (mIsCurrent)
        clearFocus();
    // The views extracted from this one go with it, as closing or replacing
    // it said: left, they would follow a cursor that goes with this view.
    zel::logger::logExceptions(QStringLiteral("LayoutContainerViewData2D::~LayoutContainerViewData2D"),
                               [this] { closeExtractedViews(); });
}

// Asked of the item afresh on each call, not cached, so it follows a replaced item. Null when the
// pane is empty or its item is of another class.
YViewFrame* LayoutContainerViewData2D::viewFrame() const
{
    return qobject_cast<YViewFrame*>(item());
}

// Null whenever viewFrame() is null. Slots test it at the time they run, because a queued slot may
// run after the item has changed.
YView* LayoutContainerViewData2D::view() const
{
    YViewFrame* frame = viewFrame();
    return frame ? frame->view() : nullptr;
}

// The scan the view refers to, or an empty string without a view; written into the extraction
// payload.
QString LayoutContainerViewData2D::viewScanId() const
{
    YView* v = view();
    return v ? v->scanRefId() : QString();
}

// Climbs from the widget's parent to the nearest EpChildSheet. The widget itself is not
// considered, and a null widget, as widgetAt gives outside the application's windows, yields null.
EpChildSheet* LayoutContainerViewData2D::paneOf(QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* pane = qobject_cast<EpChildSheet*>(w))
            return pane;
    return nullptr;
}

// Follows the item's file id to the file, its session, and the view id in the session's views.
// Null means no item, no session of the expected class or an entry of another class; an id that is
// not found surfaces as the look-up's exception, which callers catch. The caller must hold a
// Transaction for as long as it uses the entry.
zel::session::View2dData* LayoutContainerViewData2D::viewEntry()
{
    LayoutItem* held = item();
    if (!held)
        return nullptr;
    zel::config::File* file = fileOf(held->fileId());
    auto* session = dynamic_cast<zel::session::Session*>(file->session());
    if (!session)
        return nullptr;
    return dynamic_cast<zel::session::View2dData*>((*session->views())[held->viewId()]);
}

// The actions that depend on the view type, on top of those enableAction turns on for any 2D view.
// A name added here must also stand in deactivatedActions, or it stays enabled when the pane is
// left. A type without a case gets no extra actions.
QStringList LayoutContainerViewData2D::kindActions(int viewType)
{
    switch (viewType) {
    case VT::SLScan:
    case VT::LScan:
        return { "cursor_freehand", "cursor_cartesian", "cursor_angular", "cursor_rectbox", "view_overlay",
                 "view_nbSkips", "annotation_rectbox", "view_exportToCSV" };
    // The reference saves, the curve cursors and the velocity calibration appear for these two
    // types alone, since they work from the A-scan and its gates.
    case VT::AScan:
    case VT::Conventional:
        return { "cursor_cartesian", "cursor_gate", "view_exportToCSV", "view_saveReferenceAScan",
                 "view_saveEnvelopeToRefAScan", "cursor_dac", "cursor_dgs", "cursor_tcg", "curve_addpoint",
                 "calibration_velocity" };
    case VT::ThicknessBScan:
        return { "view_exportToCSV", "cursor_cartesian", "cursor_freehand" };
    case VT::CScan:
    case VT::DScan:
    case VT::Top:
    case VT::End:
    case VT::MergedCScan:
        return { "view_exportToCSV", "annotation_rectbox", "cursor_cartesian", "cursor_freehand" };
    case VT::BScan:
    case VT::EncodedTop:
    case VT::MergedTop:
        return { "annotation_rectbox", "cursor_cartesian", "cursor_freehand" };
    case VT::ThicknessBScanEnc:
    case VT::ScrollingThicknessBScan:
    case VT::Side:
    case VT::ScrollingBScan:
    case VT::ScrollingEnd:
    case VT::ScrollingDScan:
    case VT::ScrollingTOFD:
    case VT::EncodedBScan:
    case VT::EncodedDScan:
    case VT::EncodedTOFD:
    case VT::EncodedEnd:
        return { "cursor_cartesian", "cursor_freehand" };
    case VT::NonCorrectedSScan:
        return { "cursor_cartesian" };
    // These curve views offer no cursor to add, only the two calibration actions, which
    // slotCursorActionTriggered handles along with the cursor actions.
    case VT::SensitivityCurve:
    case VT::WedgeDelayCurve:
        return { "calibration_accept", "calibration_clear" };
    case VT::TOFD:
        return { "cursor_freehand", "cursor_hyperbolic", "cursor_cartesian", "annotation_rectbox" };
    default:
        return {};
    }
}

// Must cover each action that enableAction turns on by name, whatever the view type, because
// disableAction does not know which type was active. Built once and shared by all containers.
const QStringList& LayoutContainerViewData2D::deactivatedActions()
{
    static const QStringList names = { "cursor_cartesian", "view_rulers", "cursor_all", "cursor_angular",
        "cursor_frameextractor", "cursor_hyperbolic", "cursor_gate", "cursor_freehand", "cursor_rectbox",
        "cursor_delete", "cursor_link", "cursor_unlink", "annotation_rectbox", "annotation_delete", "view_overlay",
        "view_fixedaspectratio", "view_nbSkips", "view_rotate", "view_zoomin", "view_zoomout", "view_exportToCSV",
        "view_saveReferenceAScan", "view_saveEnvelopeToRefAScan", "view_exportToPNG", "view_viewproperties",
        "view_cursorproperties", "cursor_dac", "cursor_dgs", "cursor_tcg", "curve_addpoint",
        "calibration_velocity", "calibration_accept", "calibration_clear" };
    return names;
}

// Pairs a window action with the option it shows and sets. The accessors are plain function
// pointers, so the table is built once and applied to whichever view is active. An option a view
// lacks may come back null and is then not bridged.
const QList<QPair<QString, LayoutContainerViewData2D::OptionOf>>& LayoutContainerViewData2D::bridgedOptions()
{
    using Options = zel::session::ViewOptions2dData;
    using Leaf = zel::param::Leaf;
    // The spelled-out return type gives each lambda the exact signature OptionOf needs, whatever
    // kind of leaf its accessor returns; a lambda that captured something would no longer convert
    // to a function pointer.
    static const QList<QPair<QString, OptionOf>> pairs = {
        { "view_rulertop", [](const Options* o) -> Leaf* { return o->topRuler(); } },
        { "view_rulerbottom", [](const Options* o) -> Leaf* { return o->bottomRuler(); } },
        { "view_rulerleft", [](const Options* o) -> Leaf* { return o->leftRuler(); } },
        { "view_rulerright", [](const Options* o) -> Leaf* { return o->rightRuler(); } },
        { "view_rulercircular", [](const Options* o) -> Leaf* { return o->circularRuler(); } },
        { "view_gridvertical", [](const Options* o) -> Leaf* { return o->verticalGrid(); } },
        { "view_griddots", [](const Options* o) -> Leaf* { return o->dots(); } },
        { "view_gridhorizontal", [](const Options* o) -> Leaf* { return o->horizontalGrid(); } },
        { "view_tag", [](const Options* o) -> Leaf* { return o->viewTag(); } },
        { "view_depthAmpl", [](const Options* o) -> Leaf* { return o->depthPathMode(); } },
        { "view_rotate", [](const Options* o) -> Leaf* { return o->orientation(); } },
        { "view_overlay", [](const Options* o) -> Leaf* { return o->partOverlay(); } },
        { "view_fixedaspectratio", [](const Options* o) -> Leaf* { return o->aspectRatioModeToggle(); } },
        { "view_nbSkips", [](const Options* o) -> Leaf* { return o->nbSkips(); } },
        { "view_palette", [](const Options* o) -> Leaf* { return o->palette(); } },
        { "view_paletteposition", [](const Options* o) -> Leaf* { return o->palettePos(); } },
    };
    return pairs;
}

// Works in three stages: it edits the record, lets the base class create the item from it, then
// adds the position bars and the zoom strip around the new view. The last stage is left out for a
// live context or when no item came of the record.
void LayoutContainerViewData2D::loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context)
{
    // Loaded annotations are locked.
    if (viewInfo) {
        for (StCursorInfo* annotation : qAsConst(viewInfo->annotations)) {
            if (!annotation)
                continue;
            // The edit has to precede LayoutFrame::loadViewInfo, which receives this same record;
            // done later it would not reach what is loaded. Just the first "locked" element in
            // document order is changed, and an annotation without one stays as it is.
            QDomNodeList locked = annotation->content.elementsByTagName(QStringLiteral("locked"));
            if (!locked.isEmpty())
                locked.at(0).toElement().setAttribute(QStringLiteral("leafValue"), QStringLiteral("true"));
        }
    }
    LayoutFrame::loadViewInfo(viewInfo, context);
    // A further load that keeps the same frame would connect it again; UniqueConnection holds it
    // to one, so a click on the tag calls the slot once.
    if (YViewFrame* frame = viewFrame())
        connect(frame, &YViewFrame::calibrationTagClicked, this, &LayoutContainerViewData2D::slotCalibrationTagClicked,
            Qt::UniqueConnection);
    if (!item() || context.live)
        return;

    if (YViewFrame* frame = viewFrame()) {
        if (YView* v = frame->view()) {
            // An A-scan that does not own its master cursor takes its position from a cursor
            // elsewhere. Bars for the ScanEncoder and Frame axes would compete with that cursor,
            // so these two kinds are skipped and its other axes still get a bar. An A-scan that
            // owns its master cursor gets them all.
            const bool followsDataCursor = v->viewType() == VT::AScan && !v->cursors().ownsMasterCursor();
            for (const AnalysisAxis& axis : frame->positionAxes()) {
                if (followsDataCursor
                    && (axis.axisKind == zel::enums::Axis::ScanEncoder || axis.axisKind == zel::enums::Axis::Frame))
                    continue;
                addCursorAnalysisBar(axis, true);
            }
        }
    }

    try {
        Transaction guard(true);
        zel::session::View2dData* entry = viewEntry();
        if (!entry)
            return;
        // The zoom option decides whether there is a strip: a view for which it is missing or not
        // applicable leaves mZoomWidget unset, so other methods must test the pointer.
        auto* zoom = (*entry->options())[zel::session::ViewOptions2dData::ZoomName];
        if (!zoom || !zoom->isApplicable())
            return;
        // With this container as parent, Qt deletes the strip along with it.
        mZoomWidget = new YZoomViewWidget(this);
        mZoomWidget->setView(item()->fileId(), item()->viewId());
        // Index 1 places the strip directly after the layout's first entry. Stretch 0 leaves spare
        // room to the entries that stretch, and the empty alignment lets the strip fill its cell.
        if (auto* box = qobject_cast<QBoxLayout*>(layout()))
            box->insertWidget(1, mZoomWidget, 0, Qt::Alignment());
    } catch (const zel::param::ChildNotFoundException&) {
        // No entry: no zoom strip.
    }
}

// The strip is a separate widget and does not learn of the change by itself. It is absent for live
// views and for those without an applicable zoom option.
void LayoutContainerViewData2D::setCurrent(bool current)
{
    LayoutFrame::setCurrent(current);
    if (mZoomWidget)
        mZoomWidget->setHighlighted(current);
}

// Names this object and the slot in each disconnect, so connections that other panes hold on the
// same shared actions survive. Disconnecting what was never connected does nothing, which lets
// enableAction call it before the first connection.
void LayoutContainerViewData2D::disconnectActions()
{
    zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this);
    if (QActionGroup* group = cursorGroupOf(actions))
        disconnect(group, &QActionGroup::triggered, this, &LayoutContainerViewData2D::slotCursorActionTriggered);
    for (const PlainBinding& b : queuedBindings)
        if (QAction* a = actionNamed(actions, b.action))
            disconnect(a, &QAction::triggered, this, b.slot);
    for (const PlainBinding& b : directBindings)
        if (QAction* a = actionNamed(actions, b.action))
            disconnect(a, &QAction::triggered, this, b.slot);
}

// The base class goes first, then old connections are dropped even if the pane has meanwhile lost
// its item; without that an empty pane would go on reacting to the window's actions.
void LayoutContainerViewData2D::enableAction()
{
    // Activation repeats: one set of bridges and one connection of each.
    LayoutFrame::enableAction();
    disconnectActions();
    if (!item())
        return;
    zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this);
    if (!actions)
        return;
    try {
        Transaction guard(true);
        // Looked up before the first setEnabled call, so if the session or the view is gone,
        // nothing has been enabled here yet.
        zel::session::View2dData* entry = viewEntry();
        if (!entry)
            return;
        // This pane shows a 2D view, so the 3D options, which may still be enabled from a pane
        // active before, are turned off.
        actions->setEnabled(QStringLiteral("view3d_options"), false);
        for (const auto& pair : bridgedOptions()) {
            zel::param::Leaf* leaf = pair.second(entry->options());
            QAction* action = actions->action(pair.first);
            if (leaf && action)
                addActionBridge(leaf, action);
        }
        // The options above live in the session entry and are bridged even without a view. From
        // here on the view itself is needed, for its type and for its zoom rule.
        YView* v = view();
        if (!v)
            return;
        for (const QString& name : kindActions(v->viewType()))
            actions->setEnabled(name, true);
        // Zooming depends on what the view allows at this moment rather than on its type, so both
        // actions are set either way instead of only being turned on.
        actions->setEnabled(QStringLiteral("view_zoomin"), v->zoomRectAllowed());
        actions->setEnabled(QStringLiteral("view_zoomout"), v->zoomRectAllowed());
        for (const char* name : { "cursor_delete", "cursor_link", "cursor_unlink", "annotation_delete" })
            actions->setEnabled(QLatin1String(name), true);

        // Queued, so that the slot runs after the menu or button is done with the click: linking a
        // cursor grabs mouse and keyboard, which should not happen in the middle of the signal.
        // Unique, so that a repeated activation cannot make the slot run twice.
        const auto queuedUnique = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        if (QActionGroup* group = cursorGroupOf(actions))
            connect(group, &QActionGroup::triggered, this, &LayoutContainerViewData2D::slotCursorActionTriggered,
                    queuedUnique);
        for (const PlainBinding& b : queuedBindings)
            if (QAction* a = actionNamed(actions, b.action))
                connect(a, &QAction::triggered, this, b.slot, queuedUnique);
        for (const PlainBinding& b : directBindings)
            if (QAction* a = actionNamed(actions, b.action))
                connect(a, &QAction::triggered, this, b.slot, Qt::UniqueConnection);
        for (const char* name :
             { "view_exportToPNG", "view_rulers", "cursor_all", "view_viewproperties", "view_cursorproperties" })
            actions->setEnabled(QLatin1String(name), true);
    } catch (const zel::param::ChildNotFoundException& e) {
        zel::logger::warn(QStringLiteral("Exception received in LayoutContainerViewData2D::enableAction : ")
                          + e.message());
    }
}

// Disconnecting comes before the actions are turned off, and the whole list is turned off whatever
// the view type was. The next pane to become active enables its own set again.
void LayoutContainerViewData2D::disableAction()
{
    LayoutFrame::disableAction();
    disconnectActions();
    zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this);
    if (!actions)
        return;
    for (const QString& name : deactivatedActions())
        actions->setEnabled(name, false);
}

// One slot for the whole group: it finds out by comparison which action was triggered, acts on the
// view's cursors, then hands focus back to the view. Being queued, it may arrive after the session
// or the view has gone, so both are checked first.
void LayoutContainerViewData2D::slotCursorActionTriggered(QAction* act)
{
    zel::logger::logExceptions(QStringLiteral("LayoutContainerViewData2D::slotCursorActionTriggered"), [this, act] {
        if (!act)
            return;
        YView* v = nullptr;
        try {
            // The guard lives only as long as the try block. It serves to check that the entry
            // exists; the cursor work below runs after it has ended.
            Transaction guard(true);
            zel::session::View2dData* entry = viewEntry();
            if (!entry)
                return;
            v = view();
            if (!v) {
                zel::logger::warn(QStringLiteral("No hviewPtr in LayoutContainerViewData2D::slotCursorActionTriggered"));
                return;
            }
        } catch (const zel::param::ChildNotFoundException&) {
            zel::logger::warn(
                QStringLiteral("Session invalid received in LayoutContainerViewData2D::slotCursorActionTriggered"));
            return;
        }
        zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this);
        // act is known to be non-null here, so a name the window does not have, which looks up as
        // null, can never match.
        auto is = [actions, act](const char* name) { return actionNamed(actions, name) == act; };
        YViewCursorManager& manager = v->cursorManager();

        // Both names delete the current cursor, because annotations are kept by the same cursor
        // manager.
        if (is("cursor_delete") || is("annotation_delete")) {
            manager.deleteCurrentCursor();
        } else if (is("cursor_link")) {
            // First half of linking: it remembers the current cursor by name, since the cursor
            // object may be gone by the time the user clicks. mouseReleaseEvent then picks the
            // second cursor. The hot spot 0, 0 makes the arrow's top left corner the point that
            // counts.
            mCursorToLink = manager.currentCursorName();
            grabMouse(QCursor(QPixmap(QStringLiteral(":/icons/22x22/Others/LinkTwoCursorsArrow.png")), 0, 0));
            grabKeyboard();
        } else if (is("cursor_dac") || is("cursor_dgs") || is("cursor_tcg")) {
            const int type = is("cursor_dac") ? CT::DACCursor : is("cursor_dgs") ? CT::DGSCursor : CT::TCGCursor;
            // An empty message means success. The refresh is needed only then, to show the curve
            // that was added.
            const SizingCurveCommands::Result r = SizingCurveCommands::showCurve(manager, type);
            if (!r.message.isEmpty())
                MessageBox::postMessage(QMessageBox::Warning, r.message, tr("Unable to add the curve"));
            else
                manager.refreshCursors();
        } else if (is("curve_addpoint")) {
            // Tells a failure from a remark: message is shown as a warning and takes precedence,
            // notice is shown as information, and with both empty the point is added without a
            // word.
            const SizingCurveCommands::Result r = SizingCurveCommands::addPointFromGate(v);
            if (!r.message.isEmpty())
                MessageBox::postMessage(QMessageBox::Warning, r.message, tr("Unable to add a curve point"));
            else if (!r.notice.isEmpty())
                MessageBox::postMessage(QMessageBox::Information, r.notice, tr("Add Curve Point"));
        } else if (is("calibration_velocity")) {
            runVelocityCalibration(v);
        } else if (is("calibration_accept")) {
            runAngularCalibration(v);
        } else if (is("calibration_clear")) {
            const AngularCalibration::Result r = AngularCalibration::clear(v);
            MessageBox::postMessage(r.ok ? QMessageBox::Information : QMessageBox::Warning, r.message,
                tr("Calibration"));
        } else if (is("cursor_unlink")) {
            // The returned text is empty when the unlinking worked, otherwise it is the reason to
            // show.
            const QString text = v->cursors().unlinkCursor(manager.currentCursorName());
            if (!text.isEmpty())
                MessageBox::postMessage(QMessageBox::Critical, text);
        } else {
            const QString notCursorAction = QStringLiteral("_not_cursor_action_");
            // Three outcomes share this one string. The marker left in place means the action adds
            // no cursor and nothing follows; an empty name means the view refused another cursor;
            // any other name is the new cursor, and the display is refreshed.
            QString name = notCursorAction;
            // These cursors get -1 where extraction passes a fresh layout id, as no extracted view
            // is tied to them yet. The second argument of addBoxCursor tells a measuring box, 0,
            // from an annotation, 1.
            if (is("cursor_cartesian"))
                name = v->cursors().addCartesianCursor(-1);
            else if (is("cursor_angular"))
                name = v->cursors().addAngularCursor(-1);
            else if (is("cursor_frameextractor"))
                name = v->cursors().addFrameExtractorCursor(-1);
            else if (is("cursor_freehand"))
                name = v->cursors().addFreeHandCursor(-1);
            else if (is("cursor_gate"))
                name = v->cursors().addGateCursor(-1);
            else if (is("cursor_angularbox"))
                name = v->cursors().addAngularBox(-1);
            else if (is("cursor_hyperbolic"))
                name = v->cursors().addHyperbolicCursor(-1);
            else if (is("cursor_rectbox"))
                name = v->cursors().addBoxCursor(-1, 0);
            else if (is("annotation_rectbox"))
                name = v->cursors().addBoxCursor(-1, 1);
            if (name.isEmpty())
                MessageBox::postMessage(QMessageBox::Warning, tr("You have reached the maximum number of cursors."),
                                        tr("Unable to add cursor"));
            else if (name != notCursorAction)
                manager.refreshCursors();
        }
        // Reached by each branch above, so that the view's keys work again after a click in a menu
        // or toolbar. A pending link is not disturbed, because a keyboard grab takes precedence
        // over focus.
        if (YViewFrame* frame = viewFrame()) {
            frame->setFocus(Qt::OtherFocusReason);
            if (frame->viewWidget())
                frame->viewWidget()->update();
        }
    });
}

void LayoutContainerViewData2D::runVelocityCalibration(YView* view)
{
    const VelocityCalibration::Result r = VelocityCalibration::run(view);
    if (r.ok) {
        // What the new velocity moved is said with it, never left to be found.
        QStringList lines { tr("The velocity is now %1 m/s.").arg(r.velocity * 1000.0, 0, 'f', 1) };
        lines += r.changes;
        MessageBox::postMessage(QMessageBox::Information, lines.join(QLatin1Char('\n')), tr("Velocity Calibration"));
    } else
        MessageBox::postMessage(QMessageBox::Warning, r.message, tr("Velocity Calibration"));
}

// The same action serves two curve views, so the title is taken from the kind of the view. The
// result brings its own text for success and for failure, and only the icon differs.
void LayoutContainerViewData2D::runAngularCalibration(YView* view)
{
    const AngularCalibration::Result r = AngularCalibration::accept(view);
    MessageBox::postMessage(r.ok ? QMessageBox::Information : QMessageBox::Warning, r.message,
        AngularCalibration::kindOf(view) == AngularCalibration::WedgeDelay ? tr("Wedge Delay Calibration")
                                                                           : tr("Sensitivity Calibration"));
}

// A tag either starts its operation here, where the view is an A-scan, or tells the user where to
// perform it. Velocity and the sizing curves can start from an A-scan; the remaining kinds only
// explain, since they are measured in a view of their own.
void LayoutContainerViewData2D::slotCalibrationTagClicked(const QString& kind)
{
    zel::logger::logExceptions(QStringLiteral("LayoutContainerViewData2D::slotCalibrationTagClicked"), [this, kind] {
        YView* v = view();
        if (!v)
            return;
        const bool aScan = v->viewType() == VT::AScan || v->viewType() == VT::Conventional;
        if (kind == QLatin1String("velocity")) {
            if (aScan)
                runVelocityCalibration(v);
            else
                MessageBox::postMessage(QMessageBox::Information,
                    tr("Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the "
                       "two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel "
                       "indicator or choose Velocity Calibration in its Add Cursor menu."),
                    tr("Velocity Calibration"));
            return;
        }
        // -1 marks a kind that is not a sizing curve and lets it fall through to the calibration
        // texts below.
        const int curveCursor = kind == QLatin1String("dac") ? CT::DACCursor
            : kind == QLatin1String("dgs")                   ? CT::DGSCursor
            : kind == QLatin1String("tcg")                   ? CT::TCGCursor
                                                             : -1;
        if (curveCursor >= 0) {
            if (!aScan) {
                MessageBox::postMessage(QMessageBox::Information,
                    tr("Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor)."),
                    tr("Sizing Curves"));
                return;
            }
            const SizingCurveCommands::Result r
                = SizingCurveCommands::showCurve(v->cursorManager(), curveCursor);
            if (!r.message.isEmpty())
                MessageBox::postMessage(QMessageBox::Warning, r.message, tr("Unable to add the curve"));
            else
                v->cursorManager().refreshCursors();
            return;
        }
        // Anything that is not "wedgeDelay" gets the sensitivity text, so a new kind of tag needs
        // its own case before this point.
        const bool wedgeDelay = kind == QLatin1String("wedgeDelay");
        MessageBox::postMessage(QMessageBox::Information,
            wedgeDelay ? tr("The wedge delay calibration is measured in the Wedge Delay Curve view of the "
                            "\"Calibration\" layout: set its reference and zone on the Scan page (Wedge Delay "
                            "Calibration), move the probe over the reference reflector, then choose Accept "
                            "Calibration in that view's Add Cursor menu.")
                       : tr("The sensitivity calibration is measured in the Sensitivity Curve view of the "
                            "\"Calibration\" layout: set its reference and zone on the Scan page (Sensitivity "
                            "Calibration), move the probe over the reference reflector, then choose Accept "
                            "Calibration in that view's Add Cursor menu."),
            tr("Calibration"));
    });
}

// Forgets a pending extraction or link but leaves the mouse and keyboard grabs alone; the two
// callers release those themselves.
void LayoutContainerViewData2D::endPending()
{
    mExtractionData.clear();
    mCursorToLink.clear();
}

// Second half of linking and extracting. The grab brings the release here even when the pointer is
// over another pane, which is why the work goes by the global position.
void LayoutContainerViewData2D::mouseReleaseEvent(QMouseEvent* event)
{
    // The grabs end before any work starts, because completing an extraction may open a message
    // box that needs mouse and keyboard.
    releaseMouse();
    releaseKeyboard();
    zel::logger::logExceptions(QStringLiteral("LayoutContainerViewData2D::mouseReleaseEvent"), [this, event] {
        // Releasing another button cancels: this return leaves only the lambda, and endPending
        // below still clears the state.
        if (event->button() != Qt::LeftButton)
            return;
        if (!mExtractionData.isEmpty())
            completeExtraction(event->globalPos());
        else if (!mCursorToLink.isEmpty())
            completeLink(event->globalPos());
    });
    // Must come last, as both completions read the pending data it clears.
    endPending();
    event->accept();
}

// Looks for the view widget under the pointer and the cursor whose hot zone was hit in it, then
// links that cursor to the remembered one. A release over another kind of widget, or over a view
// but beside its cursors, ends without a link and without a message.
void LayoutContainerViewData2D::completeLink(const QPoint& globalPos)
{
    try {
        auto* widget = qobject_cast<YViewWidget*>(QApplication::widgetAt(globalPos));
        YView* own = view();
        if (!widget || !own)
            return;
        auto* other = qobject_cast<YView*>(widget->view());
        if (!other)
            return;
        const QString name = cursorNameAt(other->cursorManager(), widget->mapFromGlobal(globalPos));
        if (!name.isEmpty())
            own->cursors().linkCursors(other, name, mCursorToLink);
    } catch (const zel::param::ChildNotFoundException&) {
        // A cursor or view went meanwhile: nothing to link.
    }
}

void LayoutContainerViewData2D::keyPressEvent(QKeyEvent* event)
{
    if (mExtractionData.isEmpty() && mCursorToLink.isEmpty())
        return;
    // Whichever key it is, it cancels: nothing is linked or extracted, and for an extraction no
    // cursor has been created yet, since that happens on the mouse release.
    endPending();
    releaseMouse();
    releaseKeyboard();
    event->accept();
}

// Imitates the mouse wheel at the centre of the view, so menu zooming runs through the same
// handler as the real wheel. One notch is 120 units: a step of 1 sends a vertical delta of 120, a
// step of -1 sends -120.
void LayoutContainerViewData2D::zoomView(int steps)
{
    YViewFrame* frame = viewFrame();
    YViewWidget* widget = frame ? frame->viewWidget() : nullptr;
    if (!widget)
        return;
    const QPointF centre(widget->width() / 2, widget->height() / 2);
    QWheelEvent wheel(centre, widget->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, steps * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers at once and returns when the event is handled, so an event on the stack
    // is enough; postEvent would need one on the heap.
    QCoreApplication::sendEvent(widget, &wheel);
}

// Calls LayoutContainer's version by name, so one defined in LayoutFrame would not run. The same
// holds for the overload without a parameter.
void LayoutContainerViewData2D::slotCloseEvent(bool force)
{
    LayoutContainer::slotCloseEvent(force);
}

void LayoutContainerViewData2D::slotCloseEvent()
{
    LayoutContainer::slotCloseEvent();
}

void LayoutContainerViewData2D::slotZoomInView()
{
    zel::logger::logExceptions(QStringLiteral("LayoutContainerViewData2D::slotZoomInView"), [this] { zoomView(1); });
}

void LayoutContainerViewData2D::slotZoomOutView()
{
    zel::logger::logExceptions(QStringLiteral("LayoutContainerViewData2D::slotZoomOutView"), [this] { zoomView(-1); });
}

// Collects the session's other views that have this one upstream. An empty list can also mean
// there is no view or that a look-up failed, and callers then behave as if nothing had been
// extracted.
QStringList LayoutContainerViewData2D::extractedViewNames()
{
    YView* v = view();
    if (!v)
        return {};
    try {
        Transaction guard(true);
        zel::session::View2dData* own = v->viewEntry();
        auto* session = dynamic_cast<zel::session::Session*>(fileOf(v->fileId())->session());
        if (!own || !session)
            return {};
        QStringList names;
        for (auto* child : session->views()->children()) {
            // The cast leaves out children that are not views, and comparing with own keeps this
            // view from listing itself, and so from being closed as its own extract.
            auto* other = dynamic_cast<zel::session::View*>(child);
            if (other && other != own && own->isUpstreamOf(other))
                names << other->objectName();
        }
        return names;
    } catch (const zel::Exception&) {
        return {};
    }
}

int LayoutContainerViewData2D::extractedViewCount()
{
    return extractedViewNames().size();
}

void LayoutContainerViewData2D::closeExtractedViews()
{
    const QStringList names = extractedViewNames();
    if (names.isEmpty())
        return;
    // view() cannot be null here, since a non-empty list of names needs a view to start from.
    const QString fileId = view()->fileId();
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* other = qobject_cast<LayoutContainerViewData2D*>(widget);
        YView* shown = other && other != this ? other->view() : nullptr;
        // Both the file and the name must match, so a view of the same name that belongs to
        // another file stays open. The forced close skips the question, which the user has
        // answered for the source view.
        if (shown && shown->fileId() == fileId && names.contains(shown->viewName()))
            other->requestClose(true);
    }
}

// Asks only if other views depend on this one. True means go on; No is the default button, and
// only an explicit Yes closes.
bool LayoutContainerViewData2D::confirmClose()
{
    const int n = extractedViewCount();
    if (n == 0)
        return true;
    // The singular has its own text, so that English reads right without a
    // catalogue; the plural keeps %n for the languages with several forms.
    const QString text = n == 1
        ? tr("1 view is extracted from this view. The extracted view will be closed at the same time. Do you want "
             "to continue?")
        : tr("%n views are extracted from this view. The extracted views will be closed at the same time. Do you "
             "want to continue?",
              "To translator: write every plural form your language has.", n);
    return MessageBox::question(text, tr("Closing view"), QMessageBox::No) == QMessageBox::Yes;
}

// A forced close skips the question, as when a source view closes its extracts. After a refusal
// the view stays, so its close button has to be usable again.
void LayoutContainerViewData2D::requestClose(bool force)
{
    if (force || confirmClose())
        LayoutFrame::requestClose(force);
    else
        enableCloseButton();
}

// First half of an extraction, started from an entry that addExtractAction put in the menu. It
// relies on sender(), so a plain call, not made through a signal, finds no action and does
// nothing.
void LayoutContainerViewData2D::slotCreateExtractedView()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QHash<QString, QVariant> data = action->data().toHash();
    for (const char* key : extractionKeys)
        if (!data.contains(QLatin1String(key)))
            return;
    // Copied from the action because the context menu that owns it is gone before the user
    // releases the mouse over the target pane.
    mExtractionData = data;
    // A hot spot of -1, -1 is the centre of the pixmap, so the view's icon travels centred on the
    // pointer.
    grabMouse(QCursor(QPixmap(data.value(QStringLiteral("pixmap")).toString()), -1, -1));
    grabKeyboard();
}

// Accepts as target only a leaf pane other than this one and in the same main window; a release
// elsewhere ends the extraction without a message. These tests come before the payload is built,
// so a wrong target creates no cursor.
void LayoutContainerViewData2D::completeExtraction(const QPoint& globalPos)
{
    EpChildSheet* target = paneOf(QApplication::widgetAt(globalPos));
    EpChildSheet* own = paneOf(this);
    if (!target || !own || target == own || !target->isLeaf())
        return;
    // A view of this file never lands in another window, where it would
    // outlive the file's closing.
    if (EchoplanMainWindow::mainWindowOf(target) != EchoplanMainWindow::mainWindowOf(this))
        return;
    QMimeData mime;
    QString created;
    if (!createMimeDataForExtraction(mExtractionData, mime, created))
        return;
    // If the pane refuses the payload, the cursor made for the extraction has no view to serve and
    // is removed again. created is empty when the view was taken from an existing cursor, so a
    // cursor of the user's is not deleted here.
    if (target->loadMimeData(&mime) || created.isEmpty())
        return;
    if (YView* v = view()) {
        YViewCursorManager& manager = v->cursorManager();
        const int index = manager.indexOfCursor(created);
        if (index >= 0) {
            // deleteCurrentCursor works on the current cursor only, so the new one is made current
            // first.
            manager.setCurrentCursor(index);
            manager.deleteCurrentCursor();
        }
    }
}

// Ties the future view to a cursor, loads the view's template document, adapts its record and
// streams it into the mime data. createdCursor is set only when a cursor was made, which tells the
// caller what to undo. The result turns true in the last step alone, so any early return from the
// lambda reports failure.
bool LayoutContainerViewData2D::createMimeDataForExtraction(QHash<QString, QVariant>& inExtractionData,
                                                            QMimeData& mimeData, QString& createdCursor)
{
    bool made = false;
    zel::logger::logExceptions(QStringLiteral("LayoutContainerViewData2D::createMimeDataForExtraction"), [&] {
        const QString cursorId = inExtractionData.value(QStringLiteral("cursorId")).toString();
        int layoutId = -1;
        if (cursorId == QLatin1String("New")) {
            // The new cursor and the view record both receive this id, and through it the
            // extracted view finds its cursor.
            layoutId = zel::nextLayoutId();
            YView* v = view();
            if (!v)
                return;
            const int cursorType = inExtractionData.value(QStringLiteral("cursorType")).toInt();
            YViewCursorManager& manager = v->cursorManager();
            // With 20 cursors this one becomes the 21st and is allowed; with 21 the request ends
            // here with advice to the user.
            if (manager.cursorCount() >= 21) {
                MessageBox::postMessage(QMessageBox::Warning,
                                        tr("You have reached the maximum number of cursors. Extract the view from an "
                                           "existing cursor or delete an unused cursor."),
                                        tr("Unable to add cursor"));
                return;
            }
            // Stays empty if the view refuses the cursor, and also for a type without a case
            // below; both end in the error message that follows the refresh.
            QString name;
            switch (cursorType) {
            case CT::Angular:
                name = v->cursors().addAngularCursor(layoutId);
                break;
            case CT::Gate:
                name = v->cursors().addGateCursor(layoutId);
                break;
            case CT::Box:
                name = v->cursors().addBoxCursor(layoutId, 0);
                break;
            case CT::FrameExtractor:
                name = v->cursors().addFrameExtractorCursor(layoutId);
                break;
            default:
                break;
            }
            manager.refreshCursors();
            if (name.isEmpty()) {
                MessageBox::error(tr("Can't create cursor for extraction, too many cursors!"));
                return;
            }
            createdCursor = name;
        } else {
            // An existing cursor keeps its own layout id, so several views can be extracted from
            // the same cursor.
            layoutId = inExtractionData.value(QStringLiteral("cursorLayoutId")).toInt();
        }

        // A document that cannot be read or holds no view gives no payload.
        const QString layoutFile = inExtractionData.value(QStringLiteral("layoutfile")).toString();
        YLayoutDoc doc;
        try {
            doc.load(layoutFile);
        } catch (const zel::Exception& e) {
            zel::logger::error(QStringLiteral("Extraction: cannot read %1: %2").arg(layoutFile, e.message()));
            return;
        }
        // Each level is tested before it is indexed, from the windows down to the view pointer;
        // the template's first view is the one used.
        if (doc.mWindows.isEmpty() || doc.mWindows[0].isEmpty() || doc.mWindows[0][0].views.isEmpty()
            || !doc.mWindows[0][0].views[0]) {
            zel::logger::error(QStringLiteral("Extraction: %1 holds no view").arg(layoutFile));
            return;
        }
        // A copy, so the adaptations below leave the loaded document as it was.
        StViewInfo record = *doc.mWindows[0][0].views[0];
        record.scanId = -1;
        record.noDataCursor = false;
        // The link to the source: the layout id of the new or existing cursor becomes the data
        // cursor of the extracted view, while the scan and the reference cursor are reset to -1.
        record.dataCursor = layoutId;
        record.referenceCursor = -1;

        int encoderSetup = 0;
        bool live = false;
        const QString fileId = item() ? item()->fileId() : QString();
        try {
            Transaction guard(true);
            zel::config::File* file = fileOf(fileId);
            live = !file->isAnalysis();
            encoderSetup = file->config()->encoders()->setup()->variantValue().toInt();
        } catch (const zel::Exception&) {
            // No file: setup 0, recorded.
        }

        // QDataStream stores neither names nor types, so whoever reads this must take the fields
        // in the same order and with the same types. The cast to qint32 fixes the width of the
        // setup whatever the platform's int.
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << currentFileIdOf(this) << QStringLiteral("YViewFrame") << record << qint32(encoderSetup) << live
            << fileId << viewScanId() << QString();
        // The format name is what the receiving side looks the data up by, so it has to change on
        // both sides together.
        mimeData.setData(QStringLiteral("application/x-itemlayout-new"), bytes);
        made = true;
    });
    return made;
}

void LayoutContainerViewData2D::slotExportToCSV()
{
    zel::logger::logExceptions(QStringLiteral("LayoutContainerViewData2D::slotExportToCSV"), [this] {
        if (YView* v = view())
            v->exportToCSV(QString());
    });
}

void LayoutContainerViewData2D::slotExportToPNG()
{
    zel::logger::logExceptions(QStringLiteral("LayoutContainerViewData2D::slotExportToPNG"), [this] {
        YViewFrame* frame = viewFrame();
        if (!frame || !frame->viewWidget())
            return;
        // Starts in the folder of the last PNG export, or in the application's MyFilesPath
        // property before the first one. It is remembered only after a name was chosen, so
        // cancelling changes nothing.
        QSettings settings = zel::programSettings();
        const QString folder =
            settings.value(QStringLiteral("lastdirectorypng"), qApp->property("MyFilesPath")).toString();
        const QString fileName = zel::gui::DialogProvider::instance()->getSaveFileName(
            this, tr("Export Image"), folder + QDir::separator() + QStringLiteral("view.png"), QStringLiteral("*.png"));
        if (fileName.isEmpty())
            return;
        settings.setValue(QStringLiteral("lastdirectorypng"), QFileInfo(fileName).absolutePath());
        // Grabbed after the dialog has closed, so the picture shows the view as it is then, at its
        // size on screen. The explicit "PNG" fixes the format even if the user typed a name with
        // another suffix or none.
        const QPixmap picture = frame->viewWidget()->grab();
        if (!picture.save(fileName, "PNG"))
            MessageBox::postMessage(QMessageBox::Critical, tr("Could not write %1").arg(fileName));
    });
}

// Saves the A-scan twice, as a CSV file written by the view and as an entry in the configuration's
// list of references, and then selects that entry in the view's option.
void LayoutContainerViewData2D::slotSaveRefAScan()
{
    zel::logger::logExceptions(QStringLiteral("LayoutContainerViewData2D::slotSaveRefAScan"), [this] {
        QSettings settings = zel::programSettings();
        const QString folder =
            settings.value(QStringLiteral("lastdirectoryrefascan"), qApp->property("MyFilesPath")).toString();
        // A name typed without ".csv" would be hidden by the import's filter.
        const QString fileName = zel::gui::DialogProvider::instance()->getSaveFileNameWithSuffix(
            this, tr("Save to CSV file"), folder + QDir::separator() + QStringLiteral("refAScan.csv"),
            QStringLiteral("*.csv"), QStringLiteral("csv"));
        if (fileName.isEmpty())
            return;
        bool failed = false;
        YView* v = view();
        if (!v)
            return;
        // The view's data work takes the data-feed lock: outside the
        // transaction.
        QVector<short> samples;
        v->saveRefAScanToCSV(fileName, &samples);
        try {
            // Opened without the true that the look-ups elsewhere pass, because this block writes:
            // it adds a reference and may change an option.
            Transaction guard;
            zel::session::View2dData* entry = viewEntry();
            if (!entry)
                return;
            auto* references = fileOf(item()->fileId())->config()->referencesAScansList();
            settings.setValue(QStringLiteral("lastdirectoryrefascan"), QFileInfo(fileName).absolutePath());
            // The view hands back what it wrote: nothing means no file.
            if (samples.isEmpty()) {
                // Only noted here; the message is posted below, once the Transaction has ended.
                failed = true;
            } else {
                // baseName stops at the first dot, so "weld.v2.csv" becomes "weld". The option
                // then takes the name addReference returned rather than the one asked for, so that
                // it refers to the entry really added.
                const QString name = references->addReference(QFileInfo(fileName).baseName(), samples);
                setReferenceOption(entry, name);
            }
        } catch (const zel::param::ChildNotFoundException&) {
            return;
        }
        if (failed)
            MessageBox::postMessage(QMessageBox::Critical, tr("Could not write %1").arg(fileName));
    });
}

// Adds the view's envelope to the configuration's references without writing a file. The upper
// envelope is the one selected in the option; the lower one is added beside it only when the
// signal has negative parts to show.
void LayoutContainerViewData2D::slotSaveEnvToRefAScan()
{
    zel::logger::logExceptions(QStringLiteral("LayoutContainerViewData2D::slotSaveEnvToRefAScan"), [this] {
        bool empty = false;
        YView* v = view();
        if (!v)
            return;
        // The view's data work takes the data-feed lock: outside the
        // transaction. The vector is cleared before each fill.
        QVector<short> maximum;
        QVector<short> minimum;
        // The flag chooses the side of the envelope: true fills the maximum, false the minimum.
        v->saveEnvelopeToRefAScan(maximum, true);
        v->saveEnvelopeToRefAScan(minimum, false);
        try {
            Transaction guard;
            zel::session::View2dData* entry = viewEntry();
            if (!entry)
                return;
            auto* references = fileOf(item()->fileId())->config()->referencesAScansList();
            const QVector<short>& samples = maximum;
            if (samples.isEmpty()) {
                empty = true;
            } else {
                const QString name = references->addReference(tr("Envelope"), samples);
                setReferenceOption(entry, name);
                // Starts as true, so if the reference is not a Scan object no minimum is added.
                // Only a rectification of None, where the signal swings both ways, makes the
                // minimum worth keeping.
                bool rectified = true;
                auto* scan = dynamic_cast<zel::config::Scan*>(
                    (*fileOf(item()->fileId())->config()->scans())[v->scanRefId()]);
                if (scan)
                    rectified = scan->gain().signalRectification()->value().value()
                        != zel::enums::Scan::SignalRectification::None;
                if (!rectified && !minimum.isEmpty())
                    references->addReference(tr("Envelope Minimum"), minimum);
            }
        } catch (const zel::param::ChildNotFoundException&) {
            return;
        }
        if (empty)
            MessageBox::postMessage(QMessageBox::Warning, tr("The envelope holds no data yet."));
    });
}

// Adds a menu entry that carries all that slotCreateExtractedView needs later, so no state is kept
// in the container while the menu is open. The icon path serves twice, as the entry's icon and as
// the pointer during the extraction.
QAction* LayoutContainerViewData2D::addExtractAction(QMenu* menu, const QString& text, const QString& iconPath,
                                                     int extract, const QString& layoutFile, int cursorType,
                                                     const QString& cursorId, int cursorLayoutId)
{
    QAction* action = menu->addAction(QIcon(iconPath), text, this, &LayoutContainerViewData2D::slotCreateExtractedView,
                                      QKeySequence());
    action->setData(QHash<QString, QVariant> { { QStringLiteral("extract"), extract },
                                               { QStringLiteral("cursorId"), cursorId },
                                               { QStringLiteral("layoutfile"), layoutFile },
                                               { QStringLiteral("cursorType"), cursorType },
                                               { QStringLiteral("cursorLayoutId"), cursorLayoutId },
                                               { QStringLiteral("pixmap"), iconPath } });
    return action;
}

// Gathers facts about the scan, the encoders and the cursor under the pointer inside a
// Transaction, then fills the menu from these copies. False means no menu should be shown: there
// is no view, a look-up failed, or the name under the pointer belongs to something that is not a
// Cursor.
bool LayoutContainerViewData2D::buildContextMenu(QMenu& menu, const QPoint& globalPos)
{
    YViewFrame* frame = viewFrame();
    YView* v = view();
    if (!frame || !v)
        return false;
    const int kind = v->viewType();
    int scanType = -1;
    bool bothEncoded = false;
    bool straightBeam = false;
    QString cursorName;
    int cursorType = 0;
    int cursorLayoutId = -1;
    bool annotation = false;
    try {
        Transaction guard(true);
        zel::config::File* file = fileOf(v->fileId());
        zel::config::Config* config = file->config();
        if (auto* scan = dynamic_cast<zel::config::Scan*>((*config->scans())[v->scanRefId()]))
            scanType = scan->scanType()->variantValue().toInt();
        // With both axes encoded the merged entries are offered as well: Merged Top View from a
        // box, Merged C-Scan from a gate.
        bothEncoded = config->encoders()->setup()->variantValue().toInt()
            == zel::enums::Encoder::Setup::ScanAndIndexAxes;
        // Searches the scans of the whole configuration, not just the view's own, and stops at the
        // first with a straight beam. For linear scans at 45, 0 and 60 degrees it stops at the
        // second; without the break the third would set the flag back to false.
        for (zel::param::Param* child : config->scans()->children()) {
            auto* scan = dynamic_cast<zel::config::Scan*>(child);
            if (!scan)
                continue;
            const int type = scan->scanType()->variantValue().toInt();
            if (type == ST::Linear) {
                if (auto* linear = dynamic_cast<zel::config::LScan*>(scan))
                    straightBeam = std::abs(linear->angle()->variantValue().toDouble()) <= 1e-12;
            } else if (type == ST::Conventional) {
                // A conventional scan without focal laws has no straight beam.
                const auto& laws = scan->focalLaws().focalLawList()->value();
                // The emptiness test must come first, since first() on an empty list is not
                // allowed.
                straightBeam = !laws.isEmpty() && laws.first().tx.beamAngle == 0.0;
            }
            if (straightBeam)
                break;
        }
        if (YViewWidget* widget = frame->viewWidget())
            cursorName = cursorNameAt(v->cursorManager(), widget->mapFromGlobal(globalPos));
        if (!cursorName.isEmpty()) {
            auto* session = dynamic_cast<zel::session::Session*>(file->session());
            if (session) {
                if (zel::param::Param* found = session->findCursorOrAnnotation(cursorName)) {
                    auto* cursor = dynamic_cast<zel::session::Cursor*>(found);
                    if (!cursor)
                        return false;
                    cursorType = cursor->cursorType()->variantValue().toInt();
                    cursorLayoutId = cursor->layoutId()->variantValue().toInt();
                }
                // Annotations share the cursor's hot zones and may be boxes too, so they are told
                // apart here: they offer no extraction and get their own delete action.
                annotation = session->annotations()->hasChild(cursorName);
            }
        }
    } catch (const zel::param::ChildNotFoundException&) {
        return false;
    }

    // Decides the character of the whole menu: over a cursor, extraction reuses it and the cursor
    // actions follow; elsewhere, extraction creates a cursor and the view actions follow.
    const bool underMouse = !cursorName.isEmpty();
    const QString newTitle = tr("Extract From -- new cursor");
    const QString currentTitle = tr("Extract From -- current cursor");
    // Adds the submenu at once, so it is called only where at least one entry follows; otherwise
    // the menu would show an empty submenu.
    auto submenu = [&](bool current) { return menu.addMenu(current ? currentTitle : newTitle); };
    // Adds row number which of the table to the submenu. Over a cursor it passes that cursor's
    // name and layout id; otherwise it omits them and the defaults of addExtractAction apply.
    auto entry = [&](QMenu* sub, int which, int type) {
        struct Entry
        {
            const char* text;
            const char* icon;
            const char* doc;
            int extract;
        };
        // The texts are only marked for translation here, as the table is built once; tr()
        // translates them each time an entry is added, so a changed language takes effect.
        static const Entry entries[] = {
            { QT_TR_NOOP("A-Scan"), ":/icons/22x22/Others/A_scan.png",
              ":/default_view_option/1AH.xml", VT::AScan },
            { QT_TR_NOOP("B-Scan"), ":/icons/22x22/Others/B_scan.png",
              ":/default_view_option/1BV.xml", VT::BScan },
            { QT_TR_NOOP("Top View"), ":/icons/22x22/Others/top.png",
              ":/default_view_option/1TOPH.xml", VT::Top },
            { QT_TR_NOOP("Merged Top View"), ":/icons/22x22/Others/mergedtop.png",
              ":/default_view_option/1MERGEDTOPH.xml", VT::MergedTop },
            { QT_TR_NOOP("End View"), ":/icons/22x22/Others/end.png",
              ":/default_view_option/1ENDH.xml", VT::End },
            { QT_TR_NOOP("C-Scan"), ":/icons/22x22/Others/top.png",
              ":/default_view_option/1CSCANH.xml", VT::CScan },
            { QT_TR_NOOP("Thickness B-Scan"), ":/icons/22x22/Others/D_scan.png",
              ":/default_view_option/1THICKNESSB.xml", VT::ThicknessBScan },
            { QT_TR_NOOP("Merged C-Scan"), ":/icons/22x22/Others/mergedtop.png",
              ":/default_view_option/1MERGEDCSCANH.xml", VT::MergedCScan },
        };
        const Entry& e = entries[which];
        if (underMouse)
            addExtractAction(sub, tr(e.text), QLatin1String(e.icon), e.extract, QLatin1String(e.doc), type, cursorName,
                             cursorLayoutId);
        else
            addExtractAction(sub, tr(e.text), QLatin1String(e.icon), e.extract, QLatin1String(e.doc), type);
    };
    // Indices into the table above, so both must keep the same order: ThicknessB is 6 and picks
    // the seventh row, Thickness B-Scan.
    enum { A, B, Top, MergedTop, End, C, ThicknessB, MergedC };

    if ((kind == VT::BScan || kind == VT::DScan || kind == VT::TOFD)
        && (scanType == ST::Conventional || scanType == ST::TOFD)) {
        // These views give an A-scan only. Without a cursor under the pointer a frame extractor is
        // made; an existing cursor must be one of the three types that can drive it, and it passes
        // on its own type.
        if (!underMouse)
            entry(submenu(false), A, CT::FrameExtractor);
        else if (cursorType == CT::Hyperbolic || cursorType == CT::FrameExtractor
            || cursorType == CT::CartesianExtractor)
            entry(submenu(true), A, cursorType);
    } else if (kind == VT::SLScan || kind == VT::NonCorrectedSScan || kind == VT::LScan) {
        // The cursor type follows from the wanted view: A-scan and B-scan are taken along an
        // angular cursor, the top and end views from a box. Over an existing cursor only the views
        // of its type are offered, and over other cursors none.
        if (!underMouse) {
            QMenu* sub = submenu(false);
            entry(sub, A, CT::Angular);
            entry(sub, B, CT::Angular);
            entry(sub, Top, CT::Box);
            if (bothEncoded)
                entry(sub, MergedTop, CT::Box);
            entry(sub, End, CT::Box);
        } else if (cursorType == CT::Angular) {
            QMenu* sub = submenu(true);
            entry(sub, A, CT::Angular);
            entry(sub, B, CT::Angular);
        } else if (cursorType == CT::Box && !annotation) {
            QMenu* sub = submenu(true);
            entry(sub, Top, CT::Box);
            if (bothEncoded)
                entry(sub, MergedTop, CT::Box);
            entry(sub, End, CT::Box);
        }
    } else if ((kind == VT::AScan || kind == VT::Conventional)
        && (scanType == ST::Linear || scanType == ST::Conventional)) {
        // C-scans are taken from a gate, so another cursor under the pointer offers none. With a
        // straight beam and a single encoded axis, for example, the submenu holds C-Scan and
        // Thickness B-Scan but not Merged C-Scan.
        if (!underMouse || cursorType == CT::Gate) {
            QMenu* sub = submenu(underMouse);
            entry(sub, C, CT::Gate);
            if (straightBeam)
                entry(sub, ThicknessB, CT::Gate);
            if (bothEncoded)
                entry(sub, MergedC, CT::Gate);
        }
    }

    zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this);
    // Shows the window's own actions, so their enabled and checked states match the main menu.
    // QMenu does not take ownership of them, and they outlive this menu. A name without an action
    // is skipped.
    auto add = [&menu, actions](const char* name) {
        if (QAction* a = actionNamed(actions, name))
            menu.addAction(a);
    };
    if (underMouse) {
        add("cursor_all");
        add("annotation_rectbox");
        menu.addSeparator();
        if (!annotation) {
            add("cursor_link");
            add("cursor_unlink");
            menu.addSeparator();
            add("cursor_delete");
        } else {
            add("annotation_delete");
        }
        menu.addSeparator();
        // Unlike the entries around it, this one is left out when disabled instead of being shown
        // greyed.
        if (QAction* triggered = actionNamed(actions, "cursorprop_triggeredby"))
            if (triggered->isEnabled())
                menu.addAction(triggered);
        add("cursorprop_lock");
        add("cursorprop_color");
        menu.addSeparator();
        add("view_cursorproperties");
    } else {
        menu.addSeparator();
        add("cursor_all");
        add("annotation_rectbox");
        menu.addSeparator();
        for (const char* name :
             { "view_exportToCSV", "view_exportToPNG", "view_saveReferenceAScan", "view_saveEnvelopeToRefAScan" })
            add(name);
        menu.addSeparator();
        for (const char* name : { "layout_splitHor", "layout_splitVert", "layout_deleteArea" })
            add(name);
        menu.addSeparator();
        QMenu* quick = menu.addMenu(tr("&Quick Properties"));
        // An empty name in this list stands for a separator, which keeps the grouping in the same
        // place as the order.
        for (const char* name : { "view_rulers", "view_paletteposition", "view_palette", "view_depthAmpl", "",
                                  "view_tag", "view_overlay", "view_fixedaspectratio", "", "view_rotate" }) {
            if (!*name)
                quick->addSeparator();
            else if (QAction* a = actionNamed(actions, name))
                quick->addAction(a);
        }
        add("view_viewproperties");
    }
    return true;
}

void LayoutContainerViewData2D::contextMenuEvent(QContextMenuEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("LayoutContainerViewData2D::contextMenuEvent"), [this, event] {
        // On the stack, so the menu and the extract entries it owns go when this handler ends.
        // exec blocks until the user has chosen, which is why filling the menu is a method apart
        // that can run without showing it.
        QMenu menu(this);
        if (buildContextMenu(menu, event->globalPos()))
            menu.exec(event->globalPos());
    });
}
