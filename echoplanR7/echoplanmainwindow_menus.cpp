// The window's toolbars, status line and menu bar, built once from the
// registry's actions and the docks' toggle actions.
#include "echoplanR7/echoplanmainwindow.h"

#include "echoplanR7/shell/helpdisplaydock.h"
#include "echoplanR7/shell/propertiesdock.h"
#include "paramsys/validationfailureemitter.h"
#include "ylib/logexceptions.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

// Fills the window's two toolbars, its status line and its menu bar with actions looked up by name
// and with the toggle actions of docks and toolbars. The docks must exist before createToolBars,
// and createMenus must come after it, since the Edit menu takes the toggle actions of both
// toolbars. One action object often stands in a toolbar and in a menu, so its text, enabled state
// and checked state agree in both places. After the build, two connections stay live: refused
// transactions reach the status line, and the recent lists are refreshed as their menus open.
void EchoplanMainWindow::addMenuAction(QToolBar* toolBar, QAction* action)
{
    // An action that is not there is left out, and the toolbar simply has no button for it.
    if (!action)
        return;
    toolBar->addAction(action);
    // The toolbar creates the button in addAction, so it can be looked up just after that call.
    // InstantPopup opens the action's menu on a plain click, where the default would need a long
    // press. An action shown by another kind of widget fails the cast and is left alone.
    if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action)))
        button->setPopupMode(QToolButton::InstantPopup);
}

void EchoplanMainWindow::createToolBars()
{
    mFileToolBar = addToolBar(tr("File"));
    // QMainWindow::saveState and restoreState know a toolbar by its object name. The name must
    // therefore be unique in the window and stay the same, or a saved position no longer finds its
    // toolbar.
    mFileToolBar->setObjectName(QStringLiteral("m_ptrFileToolBar"));
    QToolBar* f = mFileToolBar;
    f->addAction(action("file_newFile"));
    f->addAction(action("file_openFile"));
    // Added through addMenuAction because the entry is a list to pick from. Plain commands such as
    // saving use addAction directly.
    addMenuAction(f, action("file_openRecentFile"));
    f->addAction(action("file_saveFile"));
    f->addSeparator();
    f->addAction(action("file_openReferenceAScan"));
    f->addAction(action("report_createreport"));
    f->addSeparator();
    f->addAction(action("pref_units"));
    f->addAction(action("pref_background"));
    f->addSeparator();
    f->addAction(action("edit_palettes"));
    f->addSeparator();
    f->addAction(action("layout_splitHor"));
    f->addAction(action("layout_splitVert"));
    f->addAction(action("layout_deleteArea"));
    f->addSeparator();
    // Qt keeps these toggle actions checked while the dock is visible, so the buttons follow a
    // dock that the user closes by its own title bar.
    f->addAction(mPropertiesDock->toggleViewAction());
    f->addAction(mAnnotationsDock->toggleViewAction());
    f->addAction(mHelpDock->toggleViewAction());
    f->addSeparator();
    // The order of the names is the order of the buttons: stop, play, pause, record.
    for (const char* name : {"acquisition_stop", "acquisition_play", "acquisition_pause", "acquisition_record"})
        f->addAction(action(name));

    mDisplayToolBar = addToolBar(tr("View"));
    // Differs from the name of the file toolbar, so that the two can be told apart when the window
    // state is restored.
    mDisplayToolBar->setObjectName(QStringLiteral("m_ptrDisplayToolBar"));
    QToolBar* v = mDisplayToolBar;
    addMenuAction(v, action("view3d_options"));
    addMenuAction(v, action("view_rulers"));
    addMenuAction(v, action("view_paletteposition"));
    addMenuAction(v, action("view_palette"));
    addMenuAction(v, action("view_depthAmpl"));
    v->addSeparator();
    v->addAction(action("view_tag"));
    v->addAction(action("view_overlay"));
    v->addAction(action("view_fixedaspectratio"));
    v->addSeparator();
    v->addAction(action("view_zoomin"));
    v->addAction(action("view_zoomout"));
    addMenuAction(v, action("view_rotate"));
    v->addSeparator();
    // This button opens a menu, while the delete, link and unlink buttons after it act at once.
    addMenuAction(v, action("cursor_all"));
    v->addAction(action("cursor_delete"));
    v->addAction(action("cursor_link"));
    v->addAction(action("cursor_unlink"));
    v->addSeparator();
    v->addAction(action("annotation_rectbox"));
    v->addAction(action("annotation_delete"));
}

void EchoplanMainWindow::createStatusBar()
{
    // Given without a timeout, so the text stays until another message replaces it, such as a
    // refusal below.
    statusBar()->showMessage(tr("Ready"));
    statusBar()->setObjectName(QStringLiteral("status_bar"));
    // Queued: a transaction refused on another thread shows on this one.
    connect(&zel::param::transactionPrivate::ValidationFailureEmitter::instance(),
            &zel::param::transactionPrivate::ValidationFailureEmitter::failReason, this,
            [this](const QString& reason, int timeout) {
                // The window is the context object of the connection, so Qt drops the connection
                // and calls still waiting when the window is destroyed, and the captured pointer
                // is not used after that. The wrapper keeps exceptions out of the event loop.
                zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow: a refusal"), [&] {
                    // The emitter is a single object to which each window connects, so a refusal
                    // arrives in all of them and is filtered here.
                    if (isConcernedByRefusal())
                        statusBar()->showMessage(reason, timeout);
                });
            },
            Qt::QueuedConnection);
}

bool EchoplanMainWindow::isConcernedByRefusal() const
{
    // A refusal comes of what the user did in the window in front (or a
    // dialog of it): the other windows show other files, whose status
    // line it would mislead. With no window of the program in front, every
    // window shows it.
    QWidget* front = QApplication::activeModalWidget();
    // A modal dialog is asked for first, since it is what the user is working in while it is open.
    // The active window counts just when there is none.
    if (!front)
        front = QApplication::activeWindow();
    if (!front)
        return true;
    auto* owner = qobject_cast<EchoplanMainWindow*>(front);
    // The front widget may be a main window itself. For a dialog or another separate window,
    // mainWindowOf finds the one it belongs to.
    if (!owner)
        owner = mainWindowOf(front);
    // With a dialog of the first window in front, the first window returns true and the second
    // false. When the front widget belongs to no main window, both return true, so the message is
    // not lost.
    return !owner || owner == this;
}

void EchoplanMainWindow::createMenus()
{
    QMenuBar* bar = menuBar();
    mFileMenu = bar->addMenu(tr("&File"));
    mFileMenu->addAction(action("file_newFile"));
    mFileMenu->addSeparator();
    mFileMenu->addAction(action("file_openFile"));
    // This entry and the one for recent sessions carry submenus, whose contents are refreshed by
    // the connections made further down.
    mFileMenu->addAction(action("file_openRecentFile"));
    mFileMenu->addAction(action("file_openSession"));
    mFileMenu->addAction(action("file_openRecentSession"));
    mFileMenu->addAction(action("file_openReferenceAScan"));
    mFileMenu->addSeparator();
    mFileMenu->addAction(action("file_saveFile"));
    mFileMenu->addAction(action("file_saveAsFile"));
    mFileMenu->addAction(action("file_savesession"));
    mFileMenu->addAction(action("export_generate"));
    mFileMenu->addSeparator();
    mFileMenu->addAction(action("file_selectProduct"));
    mFileMenu->addSeparator();
    mFileMenu->addAction(action("file_closeFile"));
    // The lists are shared by every window: a file another window saved or
    // opened since the last refresh is shown when the menu opens.
    if (QMenu* recent = mActionTable.recentFilesMenu())
        connect(recent, &QMenu::aboutToShow, this, [this] {
            // Runs just before the menu is drawn, so the entries are up to date when the user sees
            // them. The refresh also drops files deleted in the meantime.
            zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow: the recent files"),
                                       [this] { updateRecentFileActions(); });
        });
    // The menu may be missing, in which case there is nothing to connect. The window as context
    // ends the connection together with it.
    if (QMenu* recent = mActionTable.recentSessionsMenu())
        connect(recent, &QMenu::aboutToShow, this, [this] {
            zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow: the recent sessions"),
                                       [this] { updateRecentSessionActions(); });
        });
    mFileMenu->addAction(action("file_closeApp"));

    mEditMenu = bar->addMenu(tr("&Edit"));
    mEditMenu->addAction(action("edit_palettes"));
    mEditMenu->addSeparator();
    QMenu* toolbars = mEditMenu->addMenu(tr("&Toolbars"));
    // These actions come from the toolbars themselves, so createToolBars must have run before this
    // line.
    toolbars->addAction(mFileToolBar->toggleViewAction());
    toolbars->addAction(mDisplayToolBar->toggleViewAction());
    mEditMenu->addSeparator();
    mEditMenu->addAction(mPropertiesDock->toggleViewAction());
    mEditMenu->addAction(mAnnotationsDock->toggleViewAction());
    mEditMenu->addSeparator();
    mEditMenu->addAction(action("edit_annotpreference"));
    mEditMenu->addAction(action("edit_preference"));

    mLayoutMenu = bar->addMenu(tr("&Layout"));
    mLayoutMenu->addAction(action("layout_splitHor"));
    mLayoutMenu->addAction(action("layout_splitVert"));
    mLayoutMenu->addAction(action("layout_deleteArea"));
    mLayoutMenu->addSeparator();
    mLayoutMenu->addAction(action("layout_addTabSheet"));
    mLayoutMenu->addAction(action("layout_copyTabSheet"));
    mLayoutMenu->addAction(action("layout_renameTabSheet"));
    mLayoutMenu->addAction(action("layout_clearTabSheet"));
    mLayoutMenu->addAction(action("layout_removeTabSheet"));
    mLayoutMenu->addSeparator();
    mLayoutMenu->addAction(action("layout_saveSheet"));

    mViewMenu = bar->addMenu(tr("&View"));
    mViewMenu->addAction(action("cursor_all"));
    mViewMenu->addAction(action("annotation_rectbox"));
    mViewMenu->addSeparator();
    mViewMenu->addAction(action("view_exportToCSV"));
    mViewMenu->addAction(action("view_exportToPNG"));
    mViewMenu->addAction(action("view_saveReferenceAScan"));
    mViewMenu->addAction(action("view_saveEnvelopeToRefAScan"));
    mViewMenu->addSeparator();
    QMenu* rulers = mViewMenu->addMenu(tr("&Rulers"));
    // The strings are the keys under which the actions are looked up. A renamed action has to be
    // renamed here as well.
    for (const char* name : {"view_rulertop", "view_rulerbottom", "view_rulerleft", "view_rulerright",
                             "view_rulercircular"})
        rulers->addAction(action(name));
    QMenu* grids = mViewMenu->addMenu(tr("&Grids"));
    for (const char* name : {"view_gridhorizontal", "view_gridvertical", "view_griddots"})
        grids->addAction(action(name));
    mViewMenu->addAction(action("view_paletteposition"));
    mViewMenu->addAction(action("view_palette"));
    mViewMenu->addAction(action("view_depthAmpl"));
    mViewMenu->addSeparator();
    mViewMenu->addAction(action("view_tag"));
    mViewMenu->addAction(action("view_overlay"));
    mViewMenu->addAction(action("view_fixedaspectratio"));
    mViewMenu->addSeparator();
    mViewMenu->addAction(action("view_rotate"));
    mViewMenu->addSeparator();
    // The same action as in the Layout menu and the file toolbar, so enabling or disabling it once
    // takes effect in the three places.
    mViewMenu->addAction(action("layout_deleteArea"));
    mViewMenu->addSeparator();
    mViewMenu->addAction(mPropertiesDock->toggleViewAction());

    mReportMenu = bar->addMenu(tr("&Report"));
    mReportMenu->addAction(action("report_createreport"));
    // Also listed in the File menu. Both entries are one action and trigger the same slot.
    mReportMenu->addAction(action("export_generate"));

    mHelpMenu = bar->addMenu(tr("&Help"));
    // The Help menu shows and hides the help dock through the same toggle action as the toolbar,
    // so both show the same check mark.
    mHelpMenu->addAction(mHelpDock->toggleViewAction());
    mHelpMenu->addSeparator();
    mHelpMenu->addAction(action("help_about"));
}
