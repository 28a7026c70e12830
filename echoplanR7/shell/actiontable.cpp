/*
 * Builds the window's actions from one constant table and arranges them into menus and groups. For
 * each row, create() resolves text, icon and shortcut, registers the action and connects the row's
 * handler to the window or the container. The menus and the cursor group come after that loop,
 * because they fetch their members from the registry by name and some of those rows stand late in
 * the table. Disabling by flags comes last and overrides the first enabled state of the rows
 * concerned. The names are thus the link between the table, the menus and the groups, and have to
 * be changed in all of them together.
 */
#include "echoplanR7/shell/actiontable.h"

#include "echoplanR7/actionchoicelist.h"
#include "echoplanR7/actions.h"
#include "echoplanR7/actionspinbox.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QSet>
#include <QWidget>

namespace {

using Kind = ActionTable::Kind;
using Key = ActionTable::Shortcut;

// Must stay equal to the context written in the QT_TRANSLATE_NOOP calls below; with a different
// value the lookup finds nothing and the English text is shown.
const char* const kContext = "EchoplanMainWindow";

// Does the lookup at the moment of the call. Without a matching translation
// QCoreApplication::translate returns the source text, so the result is usable in either case.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The standard keys follow the platform's own bindings and give an empty sequence where the
// platform has none. create() treats an empty result as "no shortcut in the table" and then asks
// acquisitionKey.
QKeySequence keyOf(Key key)
{
    switch (key) {
    case Key::None:
        return QKeySequence();
    case Key::New:
        return QKeySequence(QKeySequence::New);
    case Key::Open:
        return QKeySequence(QKeySequence::Open);
    case Key::Save:
        return QKeySequence(QKeySequence::Save);
    case Key::SaveAs:
        return QKeySequence(QKeySequence::SaveAs);
    case Key::Close:
        return QKeySequence(QKeySequence::Close);
    case Key::Quit:
        return QKeySequence(QKeySequence::Quit);
    case Key::CtrlT:
        return QKeySequence(Qt::CTRL + Qt::Key_T);
    case Key::CtrlI:
        return QKeySequence(tr(QT_TRANSLATE_NOOP("EchoplanMainWindow", "Ctrl+I")));
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new Shortcut is added without a case.
    return QKeySequence();
}

} // namespace

// Yields the bare literal and translates nothing. The lookup happens in create() through tr(), so
// the table may be built before a translator is installed.
#define TR_(text) QT_TRANSLATE_NOOP("EchoplanMainWindow", text)

// The table is built on the first call and shared from then on, so iconPaths() and create() read
// the same rows. Row order is the order of registration and of the icon list. The row
// "file_openReferenceAScan" has a second duty: create() builds the recent-file menu and the recent
// entries when it meets that name.
const std::vector<ActionTable::Row>& ActionTable::rows()
{
    // The columns are name, text, icon, shortcut, flags, kind, handler and status tip. A handler
    // is a SLOT() string for the window, the word "quit" for the container, or null when nothing
    // is connected here. SLOT() puts a code character in front of the signature, so its strings
    // cannot be mistaken for "quit". The flags are 0, 1, 2 or 4, and create() ends by disabling
    // the last three.
    static const std::vector<Row> table = {
        {"file_newFile", TR_("&New File"), "crystalsvg/22x22/filenew.png", Key::New, 0, Kind::Plain, SLOT(slotNewFile()), nullptr},
        {"file_openFile", TR_("&Open File ..."), "22x22/File/file_openinspection22.png", Key::Open, 0, Kind::Plain, SLOT(slotOpenFile()), nullptr},
        {"file_openRecentFile", TR_("&Recents Files"), "22x22/File/file_openrecent.png", Key::None, 0, Kind::Plain, nullptr, nullptr},
        {"file_openSession", TR_("Load session..."), "", Key::None, 0, Kind::Plain, SLOT(slotLoadSession()), nullptr},
        {"file_openRecentSession", TR_("Recent Sessions"), "22x22/File/file_openrecent.png", Key::None, 0, Kind::Plain, nullptr, nullptr},
        {"file_openReferenceAScan", TR_("&Import Reference A-Scan..."), "22x22/File/file_openrefascan22.png", Key::None, 1, Kind::Plain, SLOT(slotOpenRefAScanFile()), nullptr},
        {"file_clearfilehistory", TR_("Clear &history"), "", Key::None, 0, Kind::Plain, SLOT(slotClearHistoryRecentFile()), TR_("Clear history")},
        {"file_clearsessionhistory", TR_("Clear &history"), "", Key::None, 0, Kind::Plain, SLOT(slotClearHistoryRecentSession()), TR_("Clear history")},
        {"file_saveFile", TR_("&Save File"), "crystalsvg/22x22/filesave.png", Key::Save, 1, Kind::Plain, SLOT(slotSaveCurrentFile()), nullptr},
        {"file_saveAsFile", TR_("Save &As..."), "crystalsvg/22x22/filesaveas.png", Key::SaveAs, 1, Kind::Plain, SLOT(slotSaveAsCurrentFile()), nullptr},
        {"file_savesession", TR_("Save Session..."), "", Key::None, 1, Kind::Plain, SLOT(slotSaveSession()), nullptr},
        {"export_generate", TR_("&Export to CSV..."), "22x22/Report/report_csv22.png", Key::None, 1, Kind::Plain, nullptr, nullptr},
        {"export_annotation_csv", TR_("&Export Annotation table to CSV..."), "22x22/Report/report_csv22.png", Key::None, 1, Kind::Plain, nullptr, nullptr},
        {"file_selectProduct", TR_("Select Target &Product..."), ":/images/mirel_device_22x22-trans.png", Key::None, 1, Kind::Plain, SLOT(slotSelectTargetProduct()), nullptr},
        {"file_closeFile", TR_("&Close File"), "crystalsvg/22x22/fileclose.png", Key::Close, 1, Kind::Plain, SLOT(slotCloseCurrentFile()), nullptr},
        {"file_closeApp", TR_("E&xit"), "crystalsvg/22x22/exit.png", Key::Quit, 0, Kind::Plain, "quit", nullptr},
        {"edit_preference", TR_("&Preferences..."), "crystalsvg/22x22/Preference.png", Key::None, 0, Kind::Plain, SLOT(slotShowPreferenceDialog()), nullptr},
        {"edit_annotpreference", TR_("Annotations Columns..."), "22x22/Measurement/annotations-column.png", Key::None, 0, Kind::Plain, SLOT(slotShowAnnotationPreferenceDialog()), nullptr},
        {"edit_annotproperties", TR_("Defect Zone..."), "crystalsvg/22x22/Preference.png", Key::None, 1, Kind::Plain, SLOT(slotShowAnnotationPropertieDialog()), nullptr},
        {"edit_palettes", TR_("&Palettes..."), "22x22/Display/display_paletteEditor.png", Key::None, 0, Kind::Plain, SLOT(slotShowPalettesDialog()), nullptr},
        {"layout_saveSheet", TR_("Save sheet..."), "crystalsvg/22x22/filesave.png", Key::None, 1, Kind::Plain, nullptr, nullptr},
        {"layout_splitHor", TR_("Add &Horizontal Splitter"), "22x22/Layout/layout_addhorizonsplitter22.png", Key::None, 0, Kind::Plain, nullptr, nullptr},
        {"layout_splitVert", TR_("Add &Vertical Splitter"), "22x22/Layout/layout_addverticalsplitter22.png", Key::None, 0, Kind::Plain, nullptr, nullptr},
        {"layout_deleteArea", TR_("Delete &Area"), "22x22/Layout/layout_deletearea22.png", Key::None, 0, Kind::Plain, nullptr, nullptr},
        {"layout_addTabSheet", TR_("Add a &new sheet"), "crystalsvg/22x22/add.png", Key::CtrlT, 0, Kind::Plain, nullptr, nullptr},
        {"layout_copyTabSheet", TR_("Dupli&cate this sheet"), "crystalsvg/22x22/duplicate.png", Key::None, 0, Kind::Plain, nullptr, nullptr},
        {"layout_clearTabSheet", TR_("Cle&ar this sheet"), "", Key::None, 0, Kind::Plain, nullptr, nullptr},
        {"layout_removeTabSheet", TR_("&Delete this sheet"), "crystalsvg/22x22/remove.png", Key::None, 0, Kind::Plain, nullptr, nullptr},
        {"layout_renameTabSheet", TR_("&Rename this sheet"), "crystalsvg/22x22/edit.png", Key::None, 0, Kind::Plain, nullptr, nullptr},
        {"layout_renameFile", TR_("Rename..."), "crystalsvg/22x22/edit.png", Key::None, 1, Kind::Plain, nullptr, nullptr},
        {"layout_deleteFile", TR_("Delete..."), "crystalsvg/22x22/remove.png", Key::None, 1, Kind::Plain, nullptr, nullptr},
        {"view3d_type", TR_("Display Mode"), "", Key::None, 2, Kind::ChoiceList, nullptr, nullptr},
        {"view3d_showAxis", TR_("&Axes"), "22x22/Others/ShowAxis3Dview.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view3d_wireMode", TR_("&Wire Mode"), "22x22/Others/Show3dViewWireMode.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view3d_showDim", TR_("&Dimensions"), "22x22/Others/ShowDimension3dView.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view3d_showElements", TR_("&Elements"), "22x22/Others/showelements3d.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view3d_showExitPoint", TR_("E&xit Point"), "22x22/Others/ShowExitPoint3dView.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view3d_showScanWindow", TR_("W&indow"), "22x22/Others/ShowScan3DView.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view3d_showWedge", TR_("&Wedge"), "22x22/Others/wedge3d.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view3d_showPart", TR_("&Part"), ":/images/part.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view3d_showScanAxis", TR_("&Scan Axis"), "22x22/Others/Goto.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view3d_nbSkips", TR_("Skips"), "22x22/Display/display_verticalgrid22.png", Key::None, 2, Kind::SpinBox, nullptr, nullptr},
        {"view3d_options", TR_("3D &Options"), "22x22/Others/wedge3d.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view_viewproperties", TR_("&Properties"), "crystalsvg/22x22/edit.png", Key::None, 2, Kind::Plain, SLOT(slotViewDisplayProperties()), nullptr},
        {"view_cursorproperties", TR_("&Properties"), "crystalsvg/22x22/edit.png", Key::None, 4, Kind::Plain, SLOT(slotCursorDisplayProperties()), nullptr},
        {"view_rulertop", TR_("&Top Ruler"), "22x22/Display/display_topruler22.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view_rulerbottom", TR_("&Bottom Ruler"), "22x22/Display/display_bottomruler22.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view_rulerleft", TR_("&Left Ruler"), "22x22/Display/display_leftruler22.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view_rulerright", TR_("&Right Ruler"), "22x22/Display/display_rightruler22.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view_rulercircular", TR_("&Circular Ruler"), "22x22/Others/angular_ticks.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view_gridhorizontal", TR_("&Horizontal Grid"), "22x22/Display/display_horizontalgrid22.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view_gridvertical", TR_("&Vertical Grid"), "22x22/Display/display_verticalgrid22.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view_griddots", TR_("&Dots Grid"), "22x22/Display/display_dotsgrid.png", Key::None, 2, Kind::Checkable, nullptr, nullptr},
        {"view_zoomin", TR_("Zoom &In"), "22x22/Display/display_zoomin22.png", Key::None, 2, Kind::Plain, nullptr, nullptr},
        {"view_zoomout", TR_("Zoom &Out"), "22x22/Display/display_zoomout22.png", Key::None, 2, Kind::Plain, nullptr, nullptr},
        {"view_rulers", TR_("&Rulers"), "22x22/Display/display_rulers22.png", Key::None, 2, Kind::Plain, nullptr, nullptr},
        {"view_overlay", TR_("&Overlay"), "22x22/Display/PartOverlay.png", Key::None, 2, Kind::Checkable, nullptr, TR_("Part &Overlay")},
        {"view_fixedaspectratio", TR_("&Keep Aspect Ratio"), "22x22/Display/AxisAspectRatio22.png", Key::None, 2, Kind::Checked, nullptr, TR_("Aspect-Ratio Mode")},
        {"view_palette", TR_("Palette"), "22x22/Display/display_palette22.png", Key::None, 2, Kind::ChoiceList, nullptr, nullptr},
        {"view_paletteposition", TR_("Palette position"), "22x22/Display/display_paletteruler22.png", Key::None, 2, Kind::ChoiceList, nullptr, nullptr},
        {"view_tag", TR_("&Measure"), "22x22/Measurement/ShowViewTag.png", Key::None, 2, Kind::Checkable, nullptr, TR_("Measure")},
        {"view_depthAmpl", TR_("Depth/Amplitude"), "22x22/Others/DepthVal.png", Key::None, 2, Kind::ChoiceList, nullptr, nullptr},
        {"view_rotate", TR_("Rotate"), "22x22/Others/rotation.png", Key::None, 2, Kind::ChoiceList, nullptr, nullptr},
        {"view_nbSkips", TR_("Skips"), "22x22/Display/display_verticalgrid22.png", Key::None, 2, Kind::SpinBox, nullptr, nullptr},
        {"cursor_cartesian", TR_("&Cartesian"), "22x22/Cursor/cursor_addcartesian22.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_angular", TR_("&Angular"), "22x22/Cursor/cursor_addangular22.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_frameextractor", TR_("Frame &Extractor"), "22x22/Cursor/Frame_Cursor.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_gate", TR_("&Gate"), "22x22/Others/GateCursor.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_freehand", TR_("&Freehand"), "22x22/Cursor/cursor_add3d22.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_angularbox", TR_("A&ngular Box"), "22x22/Zone/zone_addangular22.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_rectbox", TR_("Extraction &Box"), "22x22/Zone/zone_addrectangular22.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_hyperbolic", TR_("&Hyperbolic"), "22x22/Cursor/Hyperbolic_Cursor2.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_dac", TR_("&DAC Curve"), "22x22/Cursor/DacCurve.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_dgs", TR_("D&GS Curve"), "22x22/Cursor/DgsCurve.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_tcg", TR_("&TCG Curve"), "22x22/Cursor/TcgCurve.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"curve_addpoint", TR_("Add Curve &Point"), "22x22/Cursor/CurvePoint.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"calibration_velocity", TR_("&Velocity Calibration"), "22x22/Others/VelocityCalibration.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"calibration_accept", TR_("&Accept Calibration"), "22x22/Others/AcceptCalibration.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"calibration_clear", TR_("&Clear Calibration"), "22x22/Others/ClearCalibration.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_delete", TR_("&Delete Cursor"), "22x22/Cursor/cursor_delete22.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_link", TR_("&Link to..."), "22x22/Others/LinkTwoCursors.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_unlink", TR_("&Unlink"), "22x22/Others/LinkTwoCursorsUndo.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursor_all", TR_("Add &Cursor"), "22x22/Cursor/cursor_addcartesian22.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"annotation_rectbox", TR_("Add &Annotation"), "22x22/Measurement/annotations-add.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"annotation_delete", TR_("&Delete Annotation"), "22x22/Measurement/annotations-delete.png", Key::None, 4, Kind::Plain, nullptr, nullptr},
        {"cursorprop_lock", TR_("&Lock"), "", Key::None, 4, Kind::Checkable, nullptr, nullptr},
        {"cursorprop_color", TR_("Color"), "22x22/Display/display_palette22.png", Key::None, 4, Kind::ChoiceList, nullptr, nullptr},
        {"cursorprop_triggeredby", TR_("Triggered By"), "22x22/Processing/processing_peakdetect22.png", Key::None, 4, Kind::ChoiceList, nullptr, nullptr},
        {"view_exportToCSV", TR_("&Export to CSV..."), "22x22/Report/report_csv22.png", Key::None, 2, Kind::Plain, nullptr, nullptr},
        {"view_exportToPNG", TR_("&Export Image..."), "22x22/Report/report_png22.png", Key::CtrlI, 2, Kind::Plain, nullptr, nullptr},
        {"view_saveReferenceAScan", TR_("&Save Reference A-Scan..."), "22x22/Report/report_csv22.png", Key::None, 2, Kind::Plain, nullptr, nullptr},
        {"view_saveEnvelopeToRefAScan", TR_("&Save Envelope To Ref. A-Scan"), "22x22/Report/report_csv22.png", Key::None, 2, Kind::Plain, nullptr, nullptr},
        {"report_createreport", TR_("&Create Report..."), "22x22/Report/report_pdf22.png", Key::None, 1, Kind::Plain, nullptr, nullptr},
        {"pref_units", TR_("Toggle Units (mm/in)"), "22x22/Display/display_toggleunit22.png", Key::None, 1, Kind::Plain, SLOT(slotToggleUnits()), nullptr},
        {"pref_background", TR_("Toggle Background"), "22x22/Display/display_toggleblackwhite22.png", Key::None, 1, Kind::Plain, SLOT(slotToggleBackground()), nullptr},
        {"help_about", TR_("&About"), "", Key::None, 0, Kind::Plain, SLOT(slotShowAboutDialog()), nullptr},
        // The acquisition state of the window's file, which the instrument's
        // own keys set and a desktop has no other road to.
        {"acquisition_stop", TR_("&Stop"), "", Key::None, 1, Kind::Checkable, SLOT(slotUserStateAction()), nullptr},
        {"acquisition_play", TR_("&Play"), "", Key::None, 1, Kind::Checkable, SLOT(slotUserStateAction()), nullptr},
        {"acquisition_pause", TR_("P&ause"), "", Key::None, 1, Kind::Checkable, SLOT(slotUserStateAction()), nullptr},
        {"acquisition_record", TR_("&Record"), "", Key::None, 1, Kind::Checkable, SLOT(slotUserStateAction()), nullptr},
    };
    return table;
}

#undef TR_

// "22x22/Others/wedge3d.png" becomes ":/icons/22x22/Others/wedge3d.png"; ":/images/part.png"
// already names the whole path and is returned as it is. An empty icon gives an empty path, which
// create() and iconPaths() read as "no icon".
QString ActionTable::iconPath(const Row& row)
{
    const QString icon = QString::fromLatin1(row.icon);
    if (icon.isEmpty() || icon.startsWith(QLatin1Char(':')))
        return icon;
    return QStringLiteral(":/icons/") + icon;
}

// Lists each icon once, in the order in which the table first uses it.
// "22x22/Report/report_csv22.png", for instance, serves several rows but appears a single time.
QStringList ActionTable::iconPaths()
{
    QStringList paths;
    // Kept beside the list because a QSet has no order of its own; the set answers the question of
    // repeats and the list keeps the sequence.
    QSet<QString> seen;
    for (const Row& row : rows()) {
        const QString path = iconPath(row);
        if (!path.isEmpty() && !seen.contains(path)) {
            seen.insert(path);
            paths << path;
        }
    }
    return paths;
}

namespace {

// The acquisition keys F6 to F9, in state order.
QKeySequence acquisitionKey(const QString& name)
{
    // The position in this list is the offset from F6, so reordering the names moves the keys.
    static const QStringList names = {QStringLiteral("acquisition_stop"), QStringLiteral("acquisition_play"),
                                      QStringLiteral("acquisition_pause"), QStringLiteral("acquisition_record")};
    const int index = names.indexOf(name);
    // "acquisition_pause" has index 2 and gets F6 + 2 = F8; Qt's function key codes are
    // consecutive. indexOf gives -1 for other names, which end up with an empty sequence.
    return index < 0 ? QKeySequence() : QKeySequence(Qt::Key_F6 + index);
}

} // namespace

// Meant to run once for a table object: the recent entries are appended to member lists that are
// not cleared here. The window becomes parent of the menus, the groups and the recent entries, so
// Qt deletes them with it. It must have the slots named in the table, because connections made
// from strings are checked only at run time. The container may be null; the exit action then has
// no connection.
void ActionTable::create(zel::gui::Actions& registry, QWidget* window, QObject* container)
{
    // The acquisition rows are Checkable, so being exclusive makes the group keep at most one of
    // them checked. The members are added in the loop below as their rows come up.
    auto* acquisitionGroup = new QActionGroup(window);
    acquisitionGroup->setObjectName(QStringLiteral("acquisitionGroup"));
    acquisitionGroup->setExclusive(true);

    for (const Row& row : rows()) {
        const QString name = QString::fromLatin1(row.name);
        const QString text = tr(row.text);
        const QString iconPathText = iconPath(row);
        // These two kinds are objects of their own classes and go in through registerAction. The
        // remaining kinds are created by the registry itself in addAction.
        if (row.kind == Kind::ChoiceList || row.kind == Kind::SpinBox) {
            // The 3D display mode alone has no icon.
            const QIcon icon = iconPathText.isEmpty() ? QIcon() : QIcon(iconPathText);
            QAction* widgetAction = nullptr;
            if (row.kind == Kind::ChoiceList) {
                widgetAction = new ActionChoiceList(icon, text, nullptr);
                // A choice list shows its text as status tip.
                widgetAction->setStatusTip(text);
            } else {
                widgetAction = new ActionSpinBox(icon, text, nullptr);
                // registerAction takes no enabled state, so the spin box is disabled before it is
                // handed over.
                widgetAction->setEnabled(false);
            }
            // Makes the object name equal to the registry key, which registerAction receives
            // separately.
            widgetAction->setObjectName(name);
            registry.registerAction(name, widgetAction, row.flags);
        } else {
            // Decided by name, not by flags. For rows with flags 1, 2 or 4 the value holds only
            // until the setEnabledByFlags calls at the end: "file_saveFile" starts as true here
            // and is then switched off, while "file_openFile" with flags 0 keeps it. Names outside
            // the list, such as "view_zoomin" and the acquisition rows, start disabled.
            const bool enabledAtFirst = name.startsWith(QLatin1String("file_"))
                || name.startsWith(QLatin1String("export_")) || name.startsWith(QLatin1String("edit_"))
                || name.startsWith(QLatin1String("layout_")) || name.startsWith(QLatin1String("report_"))
                || name.startsWith(QLatin1String("pref_")) || name.startsWith(QLatin1String("help_"))
                || name == QLatin1String("view_viewproperties") || name == QLatin1String("view_cursorproperties");
            // The table's shortcut comes first and acquisitionKey only fills a gap.
            // "acquisition_play" has Key::None in the table and so receives F7; other rows without
            // a shortcut stay without one.
            QKeySequence shortcut = keyOf(row.shortcut);
            if (shortcut.isEmpty())
                shortcut = acquisitionKey(name);
            // The last two arguments are checked and checkable. Choice lists and spin boxes went
            // the other way, so "not Plain" means Checkable or Checked here: "view_tag" becomes
            // checkable and off, "view_fixedaspectratio" checkable and on.
            registry.addAction(name, iconPathText, text, shortcut,
                               row.statusTip ? tr(row.statusTip) : QString(), row.flags, enabledAtFirst,
                               row.kind == Kind::Checked, row.kind != Kind::Plain);
        }
        // Fetched from the registry so that the connections below serve both branches. The uses
        // that follow test it for null.
        QAction* added = registry.action(name);
        if (row.handler && added) {
            // Compares the text and not the pointer, since equal literals need not share an
            // address. This one handler goes to the container, all others go to the window.
            if (qstrcmp(row.handler, "quit") == 0) {
                if (container)
                    QObject::connect(added, SIGNAL(triggered()), container, SLOT(quit()), Qt::QueuedConnection);
            } else {
                // Uses the string form of connect because the slot is data from the table. Being
                // queued, the slot runs from the event loop after the triggering click or key has
                // been dealt with, so it may close windows or open dialogs outside the action's
                // own signal.
                QObject::connect(added, SIGNAL(triggered()), window, row.handler, Qt::QueuedConnection);
            }
        }
        if (name.startsWith(QLatin1String("acquisition_")) && added)
            acquisitionGroup->addAction(added);

        // Runs once, as the name occurs once in the table. The row must stay there: the code after
        // the loop uses mRecentFilesMenu and both lists without testing them.
        if (name == QLatin1String("file_openReferenceAScan")) {
            // The recent files: ten hidden entries that the recent-file list
            // names and shows, then the entry that clears the list.
            mRecentFilesMenu = new QMenu(window);
            mRecentFilesMenu->setObjectName(QStringLiteral("mptrRecentFilesMenu"));
            for (int i = 0; i < recentCount; ++i) {
                auto* recent = new QAction(window);
                recent->setVisible(false);
                // Connected directly, unlike the handlers of the table, so the slot runs while the
                // signal is being sent.
                QObject::connect(recent, SIGNAL(triggered()), window, SLOT(slotOpenRecentFile()));
                mRecentFileActions << recent;
            }
            // The session entries are only created here; their menu is built after the loop.
            for (int i = 0; i < recentCount; ++i) {
                auto* recent = new QAction(window);
                recent->setVisible(false);
                QObject::connect(recent, SIGNAL(triggered()), window, SLOT(slotOpenRecentSession()));
                mRecentSessionActions << recent;
            }
        }
    }

    // Looks the name up afresh at each call, so it finds only what has been registered by then.
    // This is why the menus are built after the loop.
    auto named = [&registry](const char* name) { return registry.action(QString::fromLatin1(name)); };
    // Adds the actions in the order of the list, which becomes the order in the menu. A name the
    // registry does not know is skipped, so a misspelt one shows up only as a missing entry.
    auto fill = [&named](QMenu* menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (QAction* a = named(name))
                menu->addAction(a);
        }
    };

    // Waits until the loop is over because "file_clearfilehistory" stands after the row that
    // creates the menu. qAsConst keeps the range-for from detaching the shared list.
    for (QAction* recent : qAsConst(mRecentFileActions))
        mRecentFilesMenu->addAction(recent);
    mRecentFilesMenu->addSeparator();
    mRecentFilesMenu->addAction(named("file_clearfilehistory"));
    // Turns the entry into a submenu. QAction does not take ownership of the menu, which stays
    // with the window. The result of named() is used unchecked here and in the setMenu calls
    // below, so these rows have to exist in the table.
    named("file_openRecentFile")->setMenu(mRecentFilesMenu);

    // The recent sessions the same way, beside the recent files.
    mRecentSessionsMenu = new QMenu(window);
    mRecentSessionsMenu->setObjectName(QStringLiteral("mptrRecentSessionsMenu"));
    for (QAction* recent : qAsConst(mRecentSessionActions))
        mRecentSessionsMenu->addAction(recent);
    mRecentSessionsMenu->addSeparator();
    mRecentSessionsMenu->addAction(named("file_clearsessionhistory"));
    named("file_openRecentSession")->setMenu(mRecentSessionsMenu);

    // Collects the checkable 3D switches. The display mode and the number of skips are a choice
    // list and a spin box and are not put in this menu.
    mView3dOptionsMenu = new QMenu(window);
    mView3dOptionsMenu->setObjectName(QStringLiteral("view3dOptionsMenu"));
    fill(mView3dOptionsMenu, {"view3d_showAxis", "view3d_wireMode", "view3d_showDim", "view3d_showElements",
                              "view3d_showExitPoint", "view3d_showScanWindow", "view3d_showWedge", "view3d_showPart",
                              "view3d_showScanAxis"});
    named("view3d_options")->setMenu(mView3dOptionsMenu);

    // Holds the grids as well as the rulers; "view_rulers" itself is Plain and serves to open the
    // menu.
    mRulersMenu = new QMenu(window);
    mRulersMenu->setObjectName(QStringLiteral("rulersMenu"));
    fill(mRulersMenu, {"view_rulertop", "view_rulerbottom", "view_rulerleft", "view_rulerright",
                       "view_rulercircular", "view_gridhorizontal", "view_gridvertical", "view_griddots"});
    named("view_rulers")->setMenu(mRulersMenu);

    // The group only delivers its members through one triggered(QAction*);
    // none of them is checkable.
    mCursorGroup = new QActionGroup(window);
    mCursorGroup->setObjectName(QStringLiteral("cursorGroup"));
    // QActionGroup is exclusive by default, so this has to be said.
    mCursorGroup->setExclusive(false);
    // "cursor_frameextractor" and "cursor_all" are not members, so triggering them does not arrive
    // through the group. Each listed name must be in the registry, since the lookup is not tested
    // before the action is added.
    for (const char* name : {"cursor_cartesian", "cursor_angular", "cursor_gate", "cursor_freehand",
                             "cursor_hyperbolic", "cursor_angularbox", "cursor_rectbox", "cursor_delete",
                             "cursor_link", "cursor_unlink", "annotation_rectbox", "annotation_delete",
                             "cursor_dac", "cursor_dgs", "cursor_tcg", "curve_addpoint", "calibration_velocity",
                             "calibration_accept", "calibration_clear"})
        mCursorGroup->addAction(named(name));

    // Shows the same QAction objects that the group holds, and all its entries are members, so a
    // choice made in this menu also arrives through the group's triggered signal. The reverse does
    // not hold: the angular box, the delete and link commands and the annotation commands belong
    // to the group but are not offered here.
    mCursorKindMenu = new QMenu(window);
    mCursorKindMenu->setObjectName(QStringLiteral("cursorKindMenu"));
    fill(mCursorKindMenu, {"cursor_cartesian", "cursor_angular", "cursor_gate", "cursor_freehand",
                           "cursor_hyperbolic", "cursor_rectbox"});
    // The sizing curves and the calibration that an A-scan offers.
    mCursorKindMenu->addSeparator();
    fill(mCursorKindMenu, {"cursor_dac", "cursor_dgs", "cursor_tcg", "curve_addpoint", "calibration_velocity"});
    // The wedge-delay and sensitivity calibrations that their curve views run.
    mCursorKindMenu->addSeparator();
    fill(mCursorKindMenu, {"calibration_accept", "calibration_clear"});
    // "cursor_all" becomes the single entry under which the cursor kinds are reached.
    named("cursor_all")->setMenu(mCursorKindMenu);

    // Comes after all registrations, so it has the last word over the enabled states given in the
    // loop. Rows with flags 0, such as "file_newFile" or "help_about", are not addressed by these
    // three calls and keep what the loop gave them.
    registry.setEnabledByFlags(1, false);
    registry.setEnabledByFlags(2, false);
    registry.setEnabledByFlags(4, false);
}
