/*
 * Connects a 3D view's frame to its entry in the session: an analysis bar for the beam index,
 * links between the main window's actions and the view's options, the window title and the context
 * menu. loadViewInfo() adds the bar; enableAction() links and enables the actions when the view
 * becomes active, and disableAction() greys out the view's own two again. The entry is looked up
 * through viewEntry() when needed and not stored. A child missing from the tree during loading or
 * activation is logged, and that step is given up.
 */
#include "echoplanR7/frames/layoutcontainerview3d.h"

#include "echoplanR7/actions.h"
#include "echoplanR7/echoplanmainwindow.h"

#include "config/file.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/options/options3d.h"
#include "session/views/view3dmodel.h"
#include "session/views/viewoptions3dmodel.h"
#include "ylib/logger.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

using zel::param::Transaction;

LayoutContainerView3D::LayoutContainerView3D(QWidget* parent)
    : LayoutFrame(parent)
{
    setTitle(tr(" View 3D "));
}

LayoutContainerView3D::~LayoutContainerView3D() = default;

// Pairs each action name with a function that picks the leaf out of a given options object. As the
// table holds no leaves, one static copy, built on first use, serves every 3D view.
const QList<QPair<QString, LayoutContainerView3D::OptionOf>>& LayoutContainerView3D::bridgedOptions()
{
    using Options = zel::session::ViewOptions3dModel;
    using Leaf = zel::param::Leaf;
    static const QList<QPair<QString, OptionOf>> options = {
        { QStringLiteral("view3d_type"), [](const Options* o) -> Leaf* { return o->displayMode(); } },
        { QStringLiteral("view3d_showAxis"), [](const Options* o) -> Leaf* { return o->axis(); } },
        { QStringLiteral("view3d_wireMode"), [](const Options* o) -> Leaf* { return o->wireOnly(); } },
        { QStringLiteral("view3d_showDim"), [](const Options* o) -> Leaf* { return o->dimension(); } },
        { QStringLiteral("view3d_showElements"), [](const Options* o) -> Leaf* { return o->element(); } },
        { QStringLiteral("view3d_showExitPoint"), [](const Options* o) -> Leaf* { return o->beam(); } },
        { QStringLiteral("view3d_showScanWindow"), [](const Options* o) -> Leaf* { return o->window(); } },
        { QStringLiteral("view3d_showWedge"), [](const Options* o) -> Leaf* { return o->wedge(); } },
        { QStringLiteral("view3d_showPart"), [](const Options* o) -> Leaf* { return o->part(); } },
        { QStringLiteral("view3d_showScanAxis"), [](const Options* o) -> Leaf* { return o->scanAxis(); } },
        { QStringLiteral("view3d_nbSkips"), [](const Options* o) -> Leaf* { return o->nbSkips(); } },
    };
    return options;
}

// Null when the frame holds no item, the file has no session or the entry is not a 3D view. An id
// missing from the lists can throw instead, so both callers wrap the call in a Transaction and
// catch ChildNotFoundException.
zel::session::View3dModel* LayoutContainerView3D::viewEntry()
{
    LayoutItem* held = item();
    if (!held)
        return nullptr;
    auto* file = static_cast<zel::config::File*>((*zel::param::System::instance()->files())[held->fileId()]);
    auto* session = dynamic_cast<zel::session::Session*>(file->session());
    if (!session)
        return nullptr;
    return dynamic_cast<zel::session::View3dModel*>((*session->views())[held->viewId()]);
}

void LayoutContainerView3D::loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context)
{
    // The base class goes first: the checks below already ask for the frame's item. Any subtype
    // other than 3 gets no bar.
    LayoutFrame::loadViewInfo(viewInfo, context);
    if (!item() || !viewInfo || viewInfo->subType != 3)
        return;
    QString path;
    try {
        Transaction guard(true);
        zel::session::View3dModel* entry = viewEntry();
        if (!entry)
            return;
        // Only the path string leaves the transaction; the bar looks up the leaf by it whenever it
        // needs it.
        path = entry->options()->beamIndex()->relativePathTo(zel::param::System::instance());
    } catch (const zel::param::ChildNotFoundException& e) {
        zel::logger::warn(QStringLiteral("Exception received in LayoutContainerView3D::enableAction : ")
                          + e.message());
        // The view stays loaded, just without its bar.
        return;
    }
    // Outside the try block, so the transaction above has ended before the bar is built.
    addParamAnalysisBar(path, true);
}

void LayoutContainerView3D::enableAction()
{
    // Activation repeats: the frame's part drops the bridges of the last one.
    LayoutFrame::enableAction();
    if (!item())
        return;
    zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this);
    try {
        Transaction guard;
        zel::session::View3dModel* entry = viewEntry();
        if (!entry)
            return;
        zel::session::ViewOptions3dModel* options = entry->options();
        // Without a set of actions the bridges are skipped, but the title is still followed below.
        if (actions) {
            for (const auto& pair : bridgedOptions()) {
                zel::param::Leaf* leaf = pair.second(options);
                QAction* action = actions->action(pair.first);
                // An option without an action, or an action without a leaf, is passed over and the
                // others are still bridged.
                if (leaf && action)
                    addActionBridge(leaf, action);
            }
            actions->setEnabled(QStringLiteral("view3d_options"), true);
            actions->setEnabled(QStringLiteral("view_viewproperties"), true);
        }
        // The title can change from two sides, so the same slot follows both the display mode and
        // the entry's title.
        options->displayMode()->connectAffectedTo(this, SLOT(slotWindowTitleChanged()));
        // The item retitles its entry after the mode change, in a later pass.
        entry->title()->connectAffectedTo(this, SLOT(slotWindowTitleChanged()));
    } catch (const zel::param::ChildNotFoundException& e) {
        zel::logger::warn(QStringLiteral("Exception received in LayoutContainerView3D::enableAction : ")
                          + e.message());
    }
}

// Undoes the two enables of enableAction(), then leaves the rest to the base class.
void LayoutContainerView3D::disableAction()
{
    EchoplanMainWindow::setActionEnabled(QStringLiteral("view3d_options"), this, false);
    EchoplanMainWindow::setActionEnabled(QStringLiteral("view_viewproperties"), this, false);
    LayoutFrame::disableAction();
}

// Reads the title afresh from the item, so it does not matter which of the two connected leaves
// changed or in what order.
void LayoutContainerView3D::slotWindowTitleChanged()
{
    LayoutItem* held = item();
    // The frame may have lost its item since the connection was made.
    if (!held)
        return;
    try {
        setTitle(held->title());
    } catch (const zel::Exception& e) {
        // The entry went away: the title stands.
        zel::logger::warn(QStringLiteral("LayoutContainerView3D::slotWindowTitleChanged: ") + e.message());
    }
}

// Fills the menu without showing it, which lets the contents be built apart from the blocking
// exec() in contextMenuEvent().
void LayoutContainerView3D::buildContextMenu(QMenu& menu)
{
    zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this);
    const auto add = [&](const char* name) {
        // A name with no action is left out. The menu does not take ownership of the actions it
        // shows, so they outlive it and keep their enabled state from enableAction() and
        // disableAction().
        if (QAction* a = actions ? actions->action(QLatin1String(name)) : nullptr)
            menu.addAction(a);
    };
    add("view3d_options");
    menu.addSeparator();
    add("layout_splitHor");
    add("layout_splitVert");
    add("layout_deleteArea");
    menu.addSeparator();
    add("view_viewproperties");
}

void LayoutContainerView3D::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    buildContextMenu(menu);
    // exec() returns only once the menu has closed, so the menu can live on the stack.
    menu.exec(event->globalPos());
}
