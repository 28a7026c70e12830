// The program's main window: its action table, toolbars and menus, docks,
// title and status line, the icons, and the window container.
#include "shellfixture.h"

#include "echoplanR7/actionchoicelist.h"
#include "echoplanR7/actionspinbox.h"
#include "echoplanR7/shell/actiontable.h"
#include "echoplanR7/shell/helpdisplaydock.h"
#include "echoplanR7/shell/propertiesdock.h"
#include "paramsys/validationfailureemitter.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QDockWidget>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <set>

using namespace shelltest;

namespace {

// GoogleTest builds a fresh object of this fixture for each TEST_F, so windows opened through
// newWindow() are not shared as variables between tests. The objects reached through instance(),
// the window container and the failure emitter, are shared by the whole process, and whatever one
// test leaves in them the next test sees.
class MainWindowTest : public ShellFixture
{
protected:
    // Overrides the base fixture's choice for all tests in this class; none of them refers to a
    // tree.
    bool withTree() const override { return false; }
};

// One expected row of a window's action table. The values are written out here rather than read
// from ActionTable, so a change in the table shows up as a failure until the row is changed too.
struct ActionCase
{
    // The key given to the registry's action() lookup, and also the expected objectName() of the
    // action.
    const char* name;
    // Compared exactly, with the '&' mnemonic marks and the trailing dots, so moving a mnemonic to
    // another letter already fails the first test.
    const char* text;
    // Expected value of the action's "actionflags" property. The rows use 0, 1, 2 and 4; only rows
    // with 0 are expected to be enabled in a window that was just built.
    int flags;
    // '-' plain, 'c' checkable, 'C' checkable and checked, 'L' choice list,
    // 'S' spin box
    char kind;
    // The window's slot or "quit"; empty when no handler is connected here.
    const char* handler;
};

// The command vocabulary of every window.
const ActionCase kActions[] = {
    {"file_newFile", "&New File", 0, '-', "slotNewFile"},
    {"file_openFile", "&Open File ...", 0, '-', "slotOpenFile"},
    {"file_openRecentFile", "&Recents Files", 0, '-', ""},
    {"file_openSession", "Load session...", 0, '-', "slotLoadSession"},
    {"file_openRecentSession", "Recent Sessions", 0, '-', ""},
    {"file_openReferenceAScan", "&Import Reference A-Scan...", 1, '-', "slotOpenRefAScanFile"},
    {"file_clearfilehistory", "Clear &history", 0, '-', "slotClearHistoryRecentFile"},
    {"file_clearsessionhistory", "Clear &history", 0, '-', "slotClearHistoryRecentSession"},
    {"file_saveFile", "&Save File", 1, '-', "slotSaveCurrentFile"},
    {"file_saveAsFile", "Save &As...", 1, '-', "slotSaveAsCurrentFile"},
    {"file_savesession", "Save Session...", 1, '-', "slotSaveSession"},
    {"export_generate", "&Export to CSV...", 1, '-', ""},
    {"export_annotation_csv", "&Export Annotation table to CSV...", 1, '-', ""},
    {"file_selectProduct", "Select Target &Product...", 1, '-', "slotSelectTargetProduct"},
    {"file_closeFile", "&Close File", 1, '-', "slotCloseCurrentFile"},
    {"file_closeApp", "E&xit", 0, '-', "quit"},
    {"edit_preference", "&Preferences...", 0, '-', "slotShowPreferenceDialog"},
    {"edit_annotpreference", "Annotations Columns...", 0, '-', "slotShowAnnotationPreferenceDialog"},
    {"edit_annotproperties", "Defect Zone...", 1, '-', "slotShowAnnotationPropertieDialog"},
    {"edit_palettes", "&Palettes...", 0, '-', "slotShowPalettesDialog"},
    {"layout_saveSheet", "Save sheet...", 1, '-', ""},
    {"layout_splitHor", "Add &Horizontal Splitter", 0, '-', ""},
    {"layout_splitVert", "Add &Vertical Splitter", 0, '-', ""},
    {"layout_deleteArea", "Delete &Area", 0, '-', ""},
    {"layout_addTabSheet", "Add a &new sheet", 0, '-', ""},
    {"layout_copyTabSheet", "Dupli&cate this sheet", 0, '-', ""},
    {"layout_clearTabSheet", "Cle&ar this sheet", 0, '-', ""},
    {"layout_removeTabSheet", "&Delete this sheet", 0, '-', ""},
    {"layout_renameTabSheet", "&Rename this sheet", 0, '-', ""},
    {"layout_renameFile", "Rename...", 1, '-', ""},
    {"layout_deleteFile", "Delete...", 1, '-', ""},
    {"view3d_type", "Display Mode", 2, 'L', ""},
    {"view3d_showAxis", "&Axes", 2, 'c', ""},
    {"view3d_wireMode", "&Wire Mode", 2, 'c', ""},
    {"view3d_showDim", "&Dimensions", 2, 'c', ""},
    {"view3d_showElements", "&Elements", 2, 'c', ""},
    {"view3d_showExitPoint", "E&xit Point", 2, 'c', ""},
    {"view3d_showScanWindow", "W&indow", 2, 'c', ""},
    {"view3d_showWedge", "&Wedge", 2, 'c', ""},
    {"view3d_showPart", "&Part", 2, 'c', ""},
    {"view3d_showScanAxis", "&Scan Axis", 2, 'c', ""},
    {"view3d_nbSkips", "Skips", 2, 'S', ""},
    {"view3d_options", "3D &Options", 2, 'c', ""},
    {"view_viewproperties", "&Properties", 2, '-', "slotViewDisplayProperties"},
    {"view_cursorproperties", "&Properties", 4, '-', "slotCursorDisplayProperties"},
    {"view_rulertop", "&Top Ruler", 2, 'c', ""},
    {"view_rulerbottom", "&Bottom Ruler", 2, 'c', ""},
    {"view_rulerleft", "&Left Ruler", 2, 'c', ""},
    {"view_rulerright", "&Right Ruler", 2, 'c', ""},
    {"view_rulercircular", "&Circular Ruler", 2, 'c', ""},
    {"view_gridhorizontal", "&Horizontal Grid", 2, 'c', ""},
    {"view_gridvertical", "&Vertical Grid", 2, 'c', ""},
    {"view_griddots", "&Dots Grid", 2, 'c', ""},
    {"view_zoomin", "Zoom &In", 2, '-', ""},
    {"view_zoomout", "Zoom &Out", 2, '-', ""},
    {"view_rulers", "&Rulers", 2, '-', ""},
    {"view_overlay", "&Overlay", 2, 'c', ""},
    {"view_fixedaspectratio", "&Keep Aspect Ratio", 2, 'C', ""},
    {"view_palette", "Palette", 2, 'L', ""},
    {"view_paletteposition", "Palette position", 2, 'L', ""},
    {"view_tag", "&Measure", 2, 'c', ""},
    {"view_depthAmpl", "Depth/Amplitude", 2, 'L', ""},
    {"view_rotate", "Rotate", 2, 'L', ""},
    {"view_nbSkips", "Skips", 2, 'S', ""},
    {"cursor_cartesian", "&Cartesian", 4, '-', ""},
    {"cursor_angular", "&Angular", 4, '-', ""},
    {"cursor_frameextractor", "Frame &Extractor", 4, '-', ""},
    {"cursor_gate", "&Gate", 4, '-', ""},
    {"cursor_freehand", "&Freehand", 4, '-', ""},
    {"cursor_angularbox", "A&ngular Box", 4, '-', ""},
    {"cursor_rectbox", "Extraction &Box", 4, '-', ""},
    {"cursor_hyperbolic", "&Hyperbolic", 4, '-', ""},
    {"cursor_dac", "&DAC Curve", 4, '-', ""},
    {"cursor_dgs", "D&GS Curve", 4, '-', ""},
    {"cursor_tcg", "&TCG Curve", 4, '-', ""},
    {"curve_addpoint", "Add Curve &Point", 4, '-', ""},
    {"calibration_velocity", "&Velocity Calibration", 4, '-', ""},
    {"calibration_accept", "&Accept Calibration", 4, '-', ""},
    {"calibration_clear", "&Clear Calibration", 4, '-', ""},
    {"cursor_delete", "&Delete Cursor", 4, '-', ""},
    {"cursor_link", "&Link to...", 4, '-', ""},
    {"cursor_unlink", "&Unlink", 4, '-', ""},
    {"cursor_all", "Add &Cursor", 4, '-', ""},
    {"annotation_rectbox", "Add &Annotation", 4, '-', ""},
    {"annotation_delete", "&Delete Annotation", 4, '-', ""},
    {"cursorprop_lock", "&Lock", 4, 'c', ""},
    {"cursorprop_color", "Color", 4, 'L', ""},
    {"cursorprop_triggeredby", "Triggered By", 4, 'L', ""},
    {"view_exportToCSV", "&Export to CSV...", 2, '-', ""},
    {"view_exportToPNG", "&Export Image...", 2, '-', ""},
    {"view_saveReferenceAScan", "&Save Reference A-Scan...", 2, '-', ""},
    {"view_saveEnvelopeToRefAScan", "&Save Envelope To Ref. A-Scan", 2, '-', ""},
    {"report_createreport", "&Create Report...", 1, '-', ""},
    {"pref_units", "Toggle Units (mm/in)", 1, '-', "slotToggleUnits"},
    {"pref_background", "Toggle Background", 1, '-', "slotToggleBackground"},
    {"help_about", "&About", 0, '-', "slotShowAboutDialog"},
    {"acquisition_stop", "&Stop", 1, 'c', "slotUserStateAction"},
    {"acquisition_play", "&Play", 1, 'c', "slotUserStateAction"},
    {"acquisition_pause", "P&ause", 1, 'c', "slotUserStateAction"},
    {"acquisition_record", "&Record", 1, 'c', "slotUserStateAction"},
};

// Whether `action`'s triggered() reaches the receiver's slot of that name.
bool isConnectedTo(QAction* action, QObject* receiver, const char* slot)
{
    // Looks the slot up by its normalized signature first, for example "slotNewFile()". A name the
    // receiver does not declare gives -1 and ends the check before any connection is touched.
    const int index = receiver->metaObject()->indexOfSlot(
        QMetaObject::normalizedSignature((QByteArray(slot) + "()").constData()).constData());
    if (index < 0)
        return false;
    // Qt is asked indirectly: disconnect() returns true only when it really removed a connection.
    // The connect() after it puts the link back so the action still works, and the && keeps it
    // from adding a link that was not there. The restored link is queued, whatever its type was
    // before, so a later trigger reaches the slot only through the event loop. The leading "1" is
    // the code that the SLOT() macro puts before a slot's name.
    return QObject::disconnect(action, SIGNAL(triggered()), receiver,
                               (QByteArray("1") + slot + "()").constData())
        && QObject::connect(action, SIGNAL(triggered()), receiver, (QByteArray("1") + slot + "()").constData(),
                            Qt::QueuedConnection);
}

// The entries of a menu or toolbar: object names (or the text of an action
// without one), "|" for separators.
QStringList entriesOf(const QList<QAction*>& actions)
{
    // Flattens one level only: an action that holds a submenu gives a single entry, and its
    // contents must be asked for separately. Order and repeats are kept, so comparing the result
    // also checks the positions of separators.
    QStringList entries;
    for (QAction* a : actions) {
        // Separators are tested first, since they would otherwise fall through to the name or text
        // cases. A name starting with "action_" counts as no name, so such an action is listed by
        // its text.
        if (a->isSeparator())
            entries << QStringLiteral("|");
        else if (!a->objectName().isEmpty() && !a->objectName().startsWith(QLatin1String("action_")))
            entries << a->objectName();
        else
            entries << a->text();
    }
    return entries;
}

// Walks kActions row by row against the registry of one new window, then compares the sizes. The
// loop alone would miss a command that the table has and kActions lacks; the counts at the end
// catch it.
TEST_F(MainWindowTest, TableHoldsEveryCommandWithItsTextFlagsKindAndHandler)
{
    EchoplanMainWindow* window = newWindow();
    zel::gui::Actions* registry = window->actions();
    int count = 0;
    for (const ActionCase& c : kActions) {
        // Adds the command's name to every failure reported inside the loop, as the expectations
        // themselves do not say which row they belong to.
        SCOPED_TRACE(c.name);
        ++count;
        QAction* a = registry->action(QString::fromLatin1(c.name));
        // Must be an ASSERT: the lines below dereference the action, so a missing command has to
        // end the test here.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(a->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(a->property("actionflags").toInt(), c.flags);
        // Kinds exclude each other. For view_fixedaspectratio with 'C', both checkable and checked
        // are expected and both casts must give null; for view_palette with 'L', only the cast to
        // ActionChoiceList may succeed and the action must not be checkable.
        EXPECT_EQ(a->isCheckable(), c.kind == 'c' || c.kind == 'C');
        EXPECT_EQ(a->isChecked(), c.kind == 'C');
        EXPECT_EQ(qobject_cast<ActionChoiceList*>(a) != nullptr, c.kind == 'L');
        EXPECT_EQ(qobject_cast<ActionSpinBox*>(a) != nullptr, c.kind == 'S');
        // Enabled right after building exactly when usable always, the
        // recent files' holder too, empty or not.
        EXPECT_EQ(a->isEnabled(), c.flags == 0);
        // Only file_closeApp has the handler "quit", which belongs to the container shared by all
        // windows. Every other handler is looked up on the window itself.
        QObject* receiver = qstrcmp(c.handler, "quit") == 0 ? static_cast<QObject*>(EchoplanMainWindowContainer::instance())
                                                             : window;
        // For an empty handler the null slot argument means any slot of that receiver, so
        // disconnect() returns true if triggered() was linked to the window or the container at
        // all. When the expectation holds, nothing is removed. Links to other receivers are not
        // examined.
        if (*c.handler)
            EXPECT_TRUE(isConnectedTo(a, receiver, c.handler));
        else
            EXPECT_FALSE(QObject::disconnect(a, SIGNAL(triggered()), window, nullptr)
                         || QObject::disconnect(a, SIGNAL(triggered()), EchoplanMainWindowContainer::instance(), nullptr));
    }
    // Adding a command takes a new row in kActions as well as a new number here. The next line
    // compares the same count with ActionTable's own rows, so neither list can grow alone.
    EXPECT_EQ(count, 100);
    EXPECT_EQ(int(ActionTable::rows().size()), count);
}

// Checks samples of tips and shortcuts, then the complete set of commands that are enabled in a
// new window.
TEST_F(MainWindowTest, StatusTipsShortcutsAndTheNineteenUsableCommands)
{
    EchoplanMainWindow* window = newWindow();
    zel::gui::Actions* registry = window->actions();
    struct Tip { const char* name; const char* tip; };
    // Tips do not simply repeat the text: view_overlay has the text "&Overlay" but the tip "Part
    // &Overlay", ampersand included, while file_saveAsFile has its tip without the ampersand.
    const Tip tips[] = {{"file_clearfilehistory", "Clear history"}, {"file_clearsessionhistory", "Clear history"},
                        {"view_overlay", "Part &Overlay"}, {"view_fixedaspectratio", "Aspect-Ratio Mode"},
                        {"view_tag", "Measure"}, {"view_palette", "Palette"}, {"file_saveAsFile", "Save As..."},
                        {"layout_copyTabSheet", "Duplicate this sheet"}};
    for (const Tip& t : tips)
        EXPECT_EQ(registry->action(QString::fromLatin1(t.name))->statusTip(), QString::fromLatin1(t.tip)) << t.name;

    struct Key { const char* name; QKeySequence key; };
    // The standard keys go through QKeySequence's own lookup because their bindings differ between
    // platforms, and some platforms have none for Quit or SaveAs, which gives an empty sequence.
    // The empty sequence for help_about states that it has no shortcut.
    const Key keys[] = {{"file_newFile", QKeySequence(QKeySequence::New)},
                        {"file_openFile", QKeySequence(QKeySequence::Open)},
                        {"file_saveFile", QKeySequence(QKeySequence::Save)},
                        {"file_saveAsFile", QKeySequence(QKeySequence::SaveAs)},
                        {"file_closeFile", QKeySequence(QKeySequence::Close)},
                        {"file_closeApp", QKeySequence(QKeySequence::Quit)},
                        {"layout_addTabSheet", QKeySequence(Qt::CTRL + Qt::Key_T)},
                        {"view_exportToPNG", QKeySequence(QStringLiteral("Ctrl+I"))},
                        {"acquisition_play", QKeySequence(Qt::Key_F7)},
                        {"help_about", QKeySequence()}};
    for (const Key& k : keys)
        EXPECT_EQ(registry->action(QString::fromLatin1(k.name))->shortcut(), k.key) << k.name;

    // Collected in the order of kActions, so the comparison below depends on the order of those
    // rows as well as on the states. Swapping two enabled rows in kActions means swapping them in
    // the expected list too.
    QStringList enabled;
    for (const ActionCase& c : kActions) {
        if (registry->action(QString::fromLatin1(c.name))->isEnabled())
            enabled << QString::fromLatin1(c.name);
    }
    EXPECT_EQ(enabled, QStringList({"file_newFile", "file_openFile", "file_openRecentFile", "file_openSession",
                                    "file_openRecentSession", "file_clearfilehistory",
                                    "file_clearsessionhistory", "file_closeApp", "edit_preference",
                                    "edit_annotpreference", "edit_palettes", "layout_splitHor", "layout_splitVert",
                                    "layout_deleteArea", "layout_addTabSheet", "layout_copyTabSheet",
                                    "layout_clearTabSheet", "layout_removeTabSheet", "layout_renameTabSheet",
                                    "help_about"}));
}

// Covers the menus that hang from actions: which menu each holder opens, what is in it and in what
// order, then the group of cursor commands and the behaviour of the holders' toolbar buttons.
TEST_F(MainWindowTest, SubmenusRecentEntriesAndTheCursorGroup)
{
    EchoplanMainWindow* window = newWindow();
    zel::gui::Actions* registry = window->actions();
    const ActionTable& table = window->actionTable();
    auto named = [registry](const char* name) { return registry->action(QString::fromLatin1(name)); };

    // These compare pointers, so the holder action and the table's accessor must give the very
    // same menu object. A second menu with equal entries would not pass.
    EXPECT_EQ(named("file_openRecentFile")->menu(), table.recentFilesMenu());
    EXPECT_EQ(named("view3d_options")->menu(), table.view3dOptionsMenu());
    EXPECT_EQ(named("view_rulers")->menu(), table.rulersMenu());
    EXPECT_EQ(named("cursor_all")->menu(), table.cursorKindMenu());
    // Only the nine checkable 3D commands are in this menu. view3d_type and view3d_nbSkips share
    // the name prefix but are not part of it.
    EXPECT_EQ(entriesOf(table.view3dOptionsMenu()->actions()),
              QStringList({"view3d_showAxis", "view3d_wireMode", "view3d_showDim", "view3d_showElements",
                           "view3d_showExitPoint", "view3d_showScanWindow", "view3d_showWedge", "view3d_showPart",
                           "view3d_showScanAxis"}));
    EXPECT_EQ(entriesOf(table.rulersMenu()->actions()),
              QStringList({"view_rulertop", "view_rulerbottom", "view_rulerleft", "view_rulerright",
                           "view_rulercircular", "view_gridhorizontal", "view_gridvertical", "view_griddots"}));
    // cursor_angularbox is left out here although it belongs to the cursor group checked further
    // down; the menu and the group are separate lists and have to be kept up separately.
    EXPECT_EQ(entriesOf(table.cursorKindMenu()->actions()),
              QStringList({"cursor_cartesian", "cursor_angular", "cursor_gate", "cursor_freehand",
                           "cursor_hyperbolic", "cursor_rectbox", "|", "cursor_dac", "cursor_dgs", "cursor_tcg",
                           "curve_addpoint", "calibration_velocity", "|", "calibration_accept",
                           "calibration_clear"}));

    const QList<QAction*> recentMenu = table.recentFilesMenu()->actions();
    // Ten recent entries at 0 to 9, a separator at 10 and the clear command at 11 make 12. As an
    // ASSERT it also guards the fixed indexes used below.
    ASSERT_EQ(recentMenu.size(), 12);
    for (int i = 0; i < ActionTable::recentCount; ++i) {
        EXPECT_EQ(recentMenu[i], table.recentFileActions()[i]);
        // The entries exist from the start and are merely hidden while there is nothing to list,
        // which is why the menu has its full size in a new window.
        EXPECT_FALSE(recentMenu[i]->isVisible());
    }
    EXPECT_TRUE(recentMenu[10]->isSeparator());
    EXPECT_EQ(recentMenu[11], named("file_clearfilehistory"));
    EXPECT_EQ(named("file_openRecentSession")->menu(), table.recentSessionsMenu());
    const QList<QAction*> sessionsMenu = table.recentSessionsMenu()->actions();
    // The sessions menu has the same layout as the files menu, with its own entries and its own
    // clear command. The two clear commands share the text "Clear &history", so the pointer
    // comparison is what tells them apart.
    ASSERT_EQ(sessionsMenu.size(), 12);
    for (int i = 0; i < ActionTable::recentCount; ++i) {
        EXPECT_EQ(sessionsMenu[i], table.recentSessionActions()[i]);
        EXPECT_FALSE(sessionsMenu[i]->isVisible());
    }
    EXPECT_TRUE(sessionsMenu[10]->isSeparator());
    EXPECT_EQ(sessionsMenu[11], named("file_clearsessionhistory"));

    QStringList group;
    for (QAction* a : table.cursorGroup()->actions()) {
        group << a->objectName();
        // A QActionGroup enforces exclusive choice only among checkable actions. With none
        // checkable, the group serves to collect the commands, and triggering one leaves no
        // checked state behind.
        EXPECT_FALSE(a->isCheckable());
    }
    EXPECT_EQ(group, QStringList({"cursor_cartesian", "cursor_angular", "cursor_gate", "cursor_freehand",
                                  "cursor_hyperbolic", "cursor_angularbox", "cursor_rectbox", "cursor_delete",
                                  "cursor_link", "cursor_unlink", "annotation_rectbox", "annotation_delete",
                                  "cursor_dac", "cursor_dgs", "cursor_tcg", "curve_addpoint",
                                  "calibration_velocity", "calibration_accept", "calibration_clear"}));

    // A holder's toolbar button opens its submenu at once.
    for (const char* name : {"file_openRecentFile", "view3d_options", "view_rulers", "cursor_all", "view_palette"}) {
        // file_openRecentFile sits in the file toolbar and the other four in the display toolbar.
        // An action found in neither bar ends with a null widget from widgetForAction(), and the
        // ASSERT stops before the button is used.
        QAction* a = named(name);
        QToolBar* bar = window->fileToolBar()->actions().contains(a) ? window->fileToolBar() : window->displayToolBar();
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        ASSERT_NE(button, nullptr) << name;
        // With InstantPopup, pressing the button opens the menu without triggering the action
        // itself, so a holder needs no handler of its own.
        EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup) << name;
    }
}

// Pins the full sequence of both toolbars and of every top-level menu, then checks that certain
// commands appear in none of them directly.
TEST_F(MainWindowTest, ToolbarsAndMenusInTheirOrder)
{
    EchoplanMainWindow* window = newWindow();
    EXPECT_EQ(window->fileToolBar()->objectName(), QStringLiteral("m_ptrFileToolBar"));
    EXPECT_EQ(window->fileToolBar()->windowTitle(), QStringLiteral("File"));
    EXPECT_EQ(window->displayToolBar()->objectName(), QStringLiteral("m_ptrDisplayToolBar"));
    EXPECT_EQ(window->displayToolBar()->windowTitle(), QStringLiteral("View"));
    // "Properties", "Annotations" and "Help" are not rows of kActions but further actions placed
    // in the bar among the table's commands.
    EXPECT_EQ(entriesOf(window->fileToolBar()->actions()),
              QStringList({"file_newFile", "file_openFile", "file_openRecentFile", "file_saveFile", "|",
                           "file_openReferenceAScan", "report_createreport", "|", "pref_units", "pref_background",
                           "|", "edit_palettes", "|", "layout_splitHor", "layout_splitVert", "layout_deleteArea",
                           "|", "Properties", "Annotations", "Help", "|", "acquisition_stop", "acquisition_play",
                           "acquisition_pause", "acquisition_record"}));
    EXPECT_EQ(entriesOf(window->displayToolBar()->actions()),
              QStringList({"view3d_options", "view_rulers", "view_paletteposition", "view_palette", "view_depthAmpl",
                           "|", "view_tag", "view_overlay", "view_fixedaspectratio", "|", "view_zoomin",
                           "view_zoomout", "view_rotate", "|", "cursor_all", "cursor_delete", "cursor_link",
                           "cursor_unlink", "|", "annotation_rectbox", "annotation_delete"}));

    QStringList titles;
    QMap<QString, QStringList> menus;
    // Every entry of the menu bar must hold a menu, as it is dereferenced unchecked. The map would
    // merge two menus of the same title, while the list of titles keeps both and so would reveal
    // the repeat.
    for (QAction* a : window->menuBar()->actions()) {
        titles << a->text();
        menus[a->text()] = entriesOf(a->menu()->actions());
    }
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Layout", "&View", "&Report", "&Help"}));
    EXPECT_EQ(menus["&File"], QStringList({"file_newFile", "|", "file_openFile", "file_openRecentFile",
                                           "file_openSession", "file_openRecentSession", "file_openReferenceAScan",
                                           "|", "file_saveFile", "file_saveAsFile", "file_savesession",
                                           "export_generate", "|", "file_selectProduct", "|", "file_closeFile",
                                           "file_closeApp"}));
    // "&Toolbars" is a submenu without a command name, so it shows as one entry here and its
    // contents are not compared.
    EXPECT_EQ(menus["&Edit"], QStringList({"edit_palettes", "|", "&Toolbars", "|", "Properties", "Annotations", "|",
                                           "edit_annotpreference", "edit_preference"}));
    EXPECT_EQ(menus["&Layout"], QStringList({"layout_splitHor", "layout_splitVert", "layout_deleteArea", "|",
                                             "layout_addTabSheet", "layout_copyTabSheet", "layout_renameTabSheet",
                                             "layout_clearTabSheet", "layout_removeTabSheet", "|",
                                             "layout_saveSheet"}));
    // The same action may stand in several places: layout_deleteArea is also in the Layout menu
    // and the file toolbar. The two zoom commands, in turn, are in the display toolbar and not
    // here.
    EXPECT_EQ(menus["&View"],
              QStringList({"cursor_all", "annotation_rectbox", "|", "view_exportToCSV", "view_exportToPNG",
                           "view_saveReferenceAScan", "view_saveEnvelopeToRefAScan", "|", "&Rulers", "&Grids",
                           "view_paletteposition", "view_palette", "view_depthAmpl", "|", "view_tag", "view_overlay",
                           "view_fixedaspectratio", "|", "view_rotate", "|", "layout_deleteArea", "|",
                           "Properties"}));
    EXPECT_EQ(menus["&Report"], QStringList({"report_createreport", "export_generate"}));
    EXPECT_EQ(menus["&Help"], QStringList({"Help", "|", "help_about"}));

    // Commands that have no entry of their own in the bars.
    std::set<QString> shown;
    // Gathers object names through nested menus into one set. A std::function is used because the
    // lambda has to call itself, and it captures itself by reference for that.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            shown.insert(a->objectName());
            // The menus of these holders are not entered. A command reachable only through one of
            // them therefore counts as not shown: view3d_showAxis is inside the view3d_options
            // menu, yet its count below must be 0.
            if (a->menu() && !a->objectName().startsWith(QLatin1String("view3d_"))
                && a->objectName() != QLatin1String("view_rulers") && a->objectName() != QLatin1String("cursor_all")
                && a->objectName() != QLatin1String("file_openRecentFile")
                && a->objectName() != QLatin1String("file_openRecentSession"))
                walk(a->menu()->actions());
        }
    };
    walk(window->menuBar()->actions());
    walk(window->fileToolBar()->actions());
    walk(window->displayToolBar()->actions());
    for (const char* name : {"view3d_showAxis", "view3d_type", "view3d_nbSkips", "view_nbSkips",
                             "view_viewproperties", "view_cursorproperties", "cursorprop_lock", "cursorprop_color",
                             "cursorprop_triggeredby", "cursor_frameextractor", "cursor_angularbox",
                             "layout_renameFile", "layout_deleteFile", "export_annotation_csv",
                             "edit_annotproperties"})
        EXPECT_EQ(shown.count(QString::fromLatin1(name)), 0u) << name;
}

// Describes a window before any file is opened: names, title, the single sheet, the status text
// and the state and area of each dock.
TEST_F(MainWindowTest, NewWindowShowsTitleOneSheetDocksAndReady)
{
    EchoplanMainWindow* window = newWindow();
    // The number is the count of windows in the container when this one was made, so 0 requires
    // that no window remained from an earlier test.
    EXPECT_EQ(window->objectName(), QStringLiteral("MainWindow_0"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Echoplan Viewer 3.9.6"));
    EXPECT_TRUE(window->currentFileId().isEmpty());
    ASSERT_NE(window->tabWidget(), nullptr);
    EXPECT_EQ(window->tabWidget()->objectName(), QStringLiteral("mptrTabWidget"));
    EXPECT_EQ(window->centralWidget(), window->tabWidget());
    ASSERT_EQ(window->tabWidget()->count(), 1);
    EXPECT_EQ(window->tabWidget()->tabText(0), QStringLiteral("Sheet 1"));
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Ready"));
    EXPECT_EQ(window->statusBar()->objectName(), QStringLiteral("status_bar"));

    EXPECT_EQ(window->dockWidgetArea(window->propertiesDock()), Qt::RightDockWidgetArea);
    // isVisible() is true only if all parents are visible too, so this also relies on newWindow()
    // returning a window that is already shown. Without that, the checks for hidden docks below
    // would pass for the wrong reason.
    EXPECT_TRUE(window->propertiesDock()->isVisible());
    EXPECT_EQ(window->propertiesDock()->objectName(), QStringLiteral("PropertiesDock"));
    EXPECT_EQ(window->dockWidgetArea(window->helpDock()), Qt::RightDockWidgetArea);
    EXPECT_FALSE(window->helpDock()->isVisible());
    EXPECT_EQ(window->dockWidgetArea(window->annotationsDock()), Qt::BottomDockWidgetArea);
    EXPECT_FALSE(window->annotationsDock()->isVisible());
    // These two docks do not exist in a new window, unlike the help and annotations docks, which
    // exist but are hidden. Code that uses these accessors has to expect null.
    EXPECT_EQ(window->instrumentDock(), nullptr);
    EXPECT_EQ(window->defectZoneDock(), nullptr);
    // The shortcuts belong to the docks' toggle actions, which are not rows of kActions, so the
    // shortcut test above does not cover them.
    EXPECT_EQ(window->propertiesDock()->toggleViewAction()->shortcut(), QKeySequence(QStringLiteral("F4")));
    EXPECT_EQ(window->annotationsDock()->toggleViewAction()->shortcut(), QKeySequence(QStringLiteral("F5")));
    EXPECT_EQ(window->helpDock()->toggleViewAction()->shortcut(), QKeySequence(QKeySequence::HelpContents));
    EXPECT_TRUE(QDir(qApp->property("MyFilesPath").toString()).exists());

    // The window is the first one above its widgets, never above itself.
    EXPECT_EQ(EchoplanMainWindow::mainWindowOf(window->propertiesDock()), window);
    // The search starts at the parent, so a top-level window finds nothing. Code that may hold
    // either a window or one of its widgets has to handle the window itself first.
    EXPECT_EQ(EchoplanMainWindow::mainWindowOf(window), nullptr);
}

// Each window builds its own registry and its own QAction objects under the same names, so
// enabling or disabling a command by name affects one window only.
TEST_F(MainWindowTest, TwoWindowsHaveIndependentTables)
{
    EchoplanMainWindow* first = newWindow();
    EchoplanMainWindow* second = newWindow();
    EXPECT_EQ(second->objectName(), QStringLiteral("MainWindow_1"));
    first->actions()->setEnabled(QStringLiteral("file_newFile"), false);
    EXPECT_FALSE(first->actions()->action(QStringLiteral("file_newFile"))->isEnabled());
    EXPECT_TRUE(second->actions()->action(QStringLiteral("file_newFile"))->isEnabled());
    EXPECT_NE(first->actions()->action(QStringLiteral("file_newFile")),
              second->actions()->action(QStringLiteral("file_newFile")));
}

// Checks the icon files first, then which commands carry an icon at all.
TEST_F(MainWindowTest, EveryIconPathLoadsAnIconOfItsSize)
{
    EchoplanMainWindow* window = newWindow();
    QStringList paths = ActionTable::iconPaths();
    // The icons of the three dock toggles too.
    paths << QStringLiteral(":/icons/22x22/Aide/help_manual22.png") << QStringLiteral(":/icons/crystalsvg/22x22/edit.png")
          << QStringLiteral(":/icons/22x22/Measurement/annotations.png");
    for (const QString& path : qAsConst(paths)) {
        SCOPED_TRACE(path.toStdString());
        const QIcon icon(path);
        EXPECT_FALSE(icon.isNull());
        // A QIcon made from a path can be non-null although the file cannot be read, so the null
        // check alone proves little. actualSize() does not scale small images up: a 16x16 file
        // would give 16x16 here and fail.
        EXPECT_EQ(icon.actualSize(QSize(22, 22)), QSize(22, 22));
        EXPECT_FALSE(icon.pixmap(22, 22).isNull());
    }
    for (int size : {16, 24, 32, 48, 256}) {
        // Both %1 places are filled by the single arg() call, so 48 gives a name ending in
        // "viewer-48x48.png". An image that cannot be loaded has the size 0x0 and fails the
        // comparison.
        const QImage image(QStringLiteral(":/icons/echoplanlogo-square-viewer-%1x%1.png").arg(size));
        EXPECT_EQ(image.size(), QSize(size, size)) << size;
    }
    for (const ActionCase& c : kActions) {
        QAction* a = window->actions()->action(QString::fromLatin1(c.name));
        // Twelve commands have no icon: the four that start with "acquisition_" and the eight
        // listed here. The equality below works both ways, so giving one of them an icon fails
        // just as losing an icon elsewhere does.
        const bool iconless = QString::fromLatin1(c.name).startsWith(QLatin1String("acquisition_"))
            || QStringList({"file_clearfilehistory", "file_clearsessionhistory", "file_savesession", "file_openSession",
                            "layout_clearTabSheet", "view3d_type", "cursorprop_lock", "help_about"})
                   .contains(QString::fromLatin1(c.name));
        EXPECT_EQ(a->icon().isNull(), iconless) << c.name;
    }
}

// The failure is announced through the process-wide emitter, with no window named in the call; the
// window has to be listening to it already.
TEST_F(MainWindowTest, StatusLineShowsARefusedTransactionsReason)
{
    EchoplanMainWindow* window = newWindow();
    emit zel::param::transactionPrivate::ValidationFailureEmitter::instance().failReason(
        QStringLiteral("Gain above the limit"), 0);
    // Waits on a condition, running the event loop meanwhile, so the test holds whether the
    // message arrives at once or through a queued connection.
    EXPECT_TRUE(QTest::qWaitFor(
        [window] { return window->statusBar()->currentMessage() == QStringLiteral("Gain above the limit"); }));
}

// The two commands share one dock and differ in the tab they select: index 0 for the view, index 1
// for the cursor.
TEST_F(MainWindowTest, PropertiesCommandsShowTheirTab)
{
    EchoplanMainWindow* window = newWindow();
    PropertiesDock* dock = window->propertiesDock();
    // Starts from the opposite of the expected result, hidden and on tab 1. Otherwise a slot that
    // did nothing could pass.
    dock->hide();
    dock->tabs()->setCurrentIndex(1);
    window->slotViewDisplayProperties();
    EXPECT_TRUE(dock->isVisible());
    EXPECT_EQ(dock->tabs()->currentIndex(), 0);
    window->slotCursorDisplayProperties();
    EXPECT_EQ(dock->tabs()->currentIndex(), 1);

    // A help request of the dock reaches the help dock as the same text.
    emit dock->signalHelpWanted(QStringLiteral("<html><body>Gain help</body></html>"));
    // The signal carries HTML while toPlainText() returns it without markup, so the comparison is
    // with "Gain help" alone. Only the text is checked, not whether the help dock becomes visible.
    EXPECT_TRUE(QTest::qWaitFor(
        [window] { return window->helpDock()->browser()->toPlainText() == QStringLiteral("Gain help"); }));
}

// Follows the container's list of windows through opening, closing one, opening again and
// quitting.
TEST_F(MainWindowTest, ContainerClosesQuitsAndHandsOverOnce)
{
    auto* container = EchoplanMainWindowContainer::instance();
    // The question is false for no window as well as for two; it is true only for exactly one.
    // This first check also needs the shared container to be empty when the test begins.
    EXPECT_FALSE(container->isOnlyWindow());
    EchoplanMainWindow* first = newWindow();
    EXPECT_TRUE(container->isOnlyWindow());
    EchoplanMainWindow* second = newWindow();
    EXPECT_FALSE(container->isOnlyWindow());

    // A hand-over goes to one window: the active one, else the newest.
    EXPECT_EQ(container->handOverTarget(), first->isActiveWindow() ? first : second);

    // A QPointer turns null when its object is destroyed, which lets the test observe the deletion
    // without touching the dead window.
    QPointer<EchoplanMainWindow> closed = first;
    container->closeMainWindow(first, true);
    EXPECT_EQ(container->mainWindows(), QList<EchoplanMainWindow*>({second}));
    // The window leaves the list at once, but its deletion may still be waiting as a posted event.
    // No event loop runs here to carry that out, so the deferred deletes are sent by hand before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    // Names repeat: the list has one window, so the next is numbered 1.
    EchoplanMainWindow* third = newWindow();
    EXPECT_EQ(third->objectName(), QStringLiteral("MainWindow_1"));

    container->quit();
    EXPECT_TRUE(container->mainWindows().isEmpty());
}

// A message that arrives while a modal dialog is open must be kept and delivered after the dialog
// closes, once in total and not once per window.
TEST_F(MainWindowTest, AHandOverWaitsForAModalDialogAndReachesOneWindow)
{
    auto* container = EchoplanMainWindowContainer::instance();
    // Two windows are needed: with a single one, a delivery to every window could not be told from
    // a delivery to one.
    newWindow();
    newWindow();
    // Attached before the message is handed in, so that a delivery made too early is counted as
    // well.
    QSignalSpy delivered(container, &EchoplanMainWindowContainer::messageDelivered);
    QDialog question;
    // Set before show(), since changing the modality of a visible window has no effect until it is
    // shown again. show() is used rather than exec() because exec() would block the test until the
    // dialog closes.
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
    container->handleMessageReceived(QStringLiteral("/nowhere/plate.utcfg"));
    // Lets the event loop run so that a wrong delivery would have time to happen; checking right
    // away would prove nothing about queued work.
    QTest::qWait(50);
    EXPECT_EQ(delivered.count(), 0);
    question.close();
    // The message is not handed in a second time, so a delivery now shows that the container held
    // on to it.
    ASSERT_TRUE(QTest::qWaitFor([&delivered] { return delivered.count() > 0; }));
    // The wait above ends at the first delivery. This extra time lets a second one arrive, so that
    // the exact count of 1 means something.
    QTest::qWait(50);
    ASSERT_EQ(delivered.count(), 1);
    EXPECT_EQ(delivered.first().at(1).toString(), QStringLiteral("/nowhere/plate.utcfg"));
}

} // namespace
