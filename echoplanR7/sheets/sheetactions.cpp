/*
 * Fills an action registry with the actions the sheets need, taking them from a constant table and
 * leaving names that are already registered alone. For each row the text is translated and the
 * icon path completed, then the row's kind decides whether a choice list, a spin box or an
 * ordinary action is made. After the table the cursor actions are gathered into one group, looked
 * up by name, so the group also takes in actions that other code registered earlier. The actions
 * with flags 2 and 4 are disabled last.
 */
#include "echoplanR7/sheets/sheetactions.h"

#include "echoplanR7/actionchoicelist.h"
#include "echoplanR7/actions.h"
#include "echoplanR7/actionspinbox.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>

namespace {

// Plain, Checkable and Checked all become ordinary actions and differ only in two arguments of
// addAction. Choice and Spin need action classes of their own. Checked means checkable and on from
// the start.
enum Kind { Plain, Checkable, Checked, Choice, Spin };

// Holds only literals and numbers, so the table needs neither a running application nor an
// installed translator. Texts and icons are resolved when the row is registered.
struct Row
{
    // The key in the registry, by which cursorGroup and the special cases for shortcuts and tips
    // find the action. Its prefix also helps decide whether the action starts enabled, so renaming
    // a row can change its first state.
    const char* name;
    // The source text for the translation lookup; '&' marks the mnemonic letter.
    const char* text;
    // After ":/icons/"; a leading ':' names the whole path; empty for none.
    const char* icon;
    // Handed to the registry with the action. The table uses 0, 1, 2 and 4, and
    // registerSheetActions ends by switching off 2 and 4 as whole sets.
    int flags;
    // Selects the branch of the switch in registerSheetActions.
    Kind kind;
};

// The rows of the window's action table that these widgets use, in its order.
const Row rows[] = {
    { "export_generate", "&Export to CSV...", "22x22/Report/report_csv22.png", 1, Plain },
    { "layout_saveSheet", "Save sheet...", "crystalsvg/22x22/filesave.png", 1, Plain },
    { "layout_splitHor", "Add &Horizontal Splitter", "22x22/Layout/layout_addhorizonsplitter22.png", 0, Plain },
    { "layout_splitVert", "Add &Vertical Splitter", "22x22/Layout/layout_addverticalsplitter22.png", 0, Plain },
    { "layout_deleteArea", "Delete &Area", "22x22/Layout/layout_deletearea22.png", 0, Plain },
    { "layout_addTabSheet", "Add a &new sheet", "crystalsvg/22x22/add.png", 0, Plain },
    { "layout_copyTabSheet", "Dupli&cate this sheet", "crystalsvg/22x22/duplicate.png", 0, Plain },
    { "layout_clearTabSheet", "Cle&ar this sheet", "", 0, Plain },
    { "layout_removeTabSheet", "&Delete this sheet", "crystalsvg/22x22/remove.png", 0, Plain },
    { "layout_renameTabSheet", "&Rename this sheet", "crystalsvg/22x22/edit.png", 0, Plain },
    { "view3d_type", "Display Mode", "", 2, Choice },
    { "view3d_showAxis", "&Axes", "22x22/Others/ShowAxis3Dview.png", 2, Checkable },
    { "view3d_wireMode", "&Wire Mode", "22x22/Others/Show3dViewWireMode.png", 2, Checkable },
    { "view3d_showDim", "&Dimensions", "22x22/Others/ShowDimension3dView.png", 2, Checkable },
    { "view3d_showElements", "&Elements", "22x22/Others/showelements3d.png", 2, Checkable },
    { "view3d_showExitPoint", "E&xit Point", "22x22/Others/ShowExitPoint3dView.png", 2, Checkable },
    { "view3d_showScanWindow", "W&indow", "22x22/Others/ShowScan3DView.png", 2, Checkable },
    { "view3d_showWedge", "&Wedge", "22x22/Others/wedge3d.png", 2, Checkable },
    { "view3d_showPart", "&Part", ":/images/part.png", 2, Checkable },
    { "view3d_showScanAxis", "&Scan Axis", "22x22/Others/Goto.png", 2, Checkable },
    { "view3d_nbSkips", "Skips", "22x22/Display/display_verticalgrid22.png", 2, Spin },
    { "view3d_options", "3D &Options", "22x22/Others/wedge3d.png", 2, Checkable },
    { "view_viewproperties", "&Properties", "crystalsvg/22x22/edit.png", 2, Plain },
    { "view_cursorproperties", "&Properties", "crystalsvg/22x22/edit.png", 4, Plain },
    { "view_rulertop", "&Top Ruler", "22x22/Display/display_topruler22.png", 2, Checkable },
    { "view_rulerbottom", "&Bottom Ruler", "22x22/Display/display_bottomruler22.png", 2, Checkable },
    { "view_rulerleft", "&Left Ruler", "22x22/Display/display_leftruler22.png", 2, Checkable },
    { "view_rulerright", "&Right Ruler", "22x22/Display/display_rightruler22.png", 2, Checkable },
    { "view_rulercircular", "&Circular Ruler", "22x22/Others/angular_ticks.png", 2, Checkable },
    { "view_gridhorizontal", "&Horizontal Grid", "22x22/Display/display_horizontalgrid22.png", 2, Checkable },
    { "view_gridvertical", "&Vertical Grid", "22x22/Display/display_verticalgrid22.png", 2, Checkable },
    { "view_griddots", "&Dots Grid", "22x22/Display/display_dotsgrid.png", 2, Checkable },
    { "view_zoomin", "Zoom &In", "22x22/Display/display_zoomin22.png", 2, Plain },
    { "view_zoomout", "Zoom &Out", "22x22/Display/display_zoomout22.png", 2, Plain },
    { "view_rulers", "&Rulers", "22x22/Display/display_rulers22.png", 2, Plain },
    { "view_overlay", "&Overlay", "22x22/Display/PartOverlay.png", 2, Checkable },
    { "view_fixedaspectratio", "&Keep Aspect Ratio", "22x22/Display/AxisAspectRatio22.png", 2, Checked },
    { "view_palette", "Palette", "22x22/Display/display_palette22.png", 2, Choice },
    { "view_paletteposition", "Palette position", "22x22/Display/display_paletteruler22.png", 2, Choice },
    { "view_tag", "&Measure", "22x22/Measurement/ShowViewTag.png", 2, Checkable },
    { "view_depthAmpl", "Depth/Amplitude", "22x22/Others/DepthVal.png", 2, Choice },
    { "view_rotate", "Rotate", "22x22/Others/rotation.png", 2, Choice },
    { "view_nbSkips", "Skips", "22x22/Display/display_verticalgrid22.png", 2, Spin },
    { "cursor_cartesian", "&Cartesian", "22x22/Cursor/cursor_addcartesian22.png", 4, Plain },
    { "cursor_angular", "&Angular", "22x22/Cursor/cursor_addangular22.png", 4, Plain },
    { "cursor_frameextractor", "Frame &Extractor", "22x22/Cursor/Frame_Cursor.png", 4, Plain },
    { "cursor_gate", "&Gate", "22x22/Others/GateCursor.png", 4, Plain },
    { "cursor_freehand", "&Freehand", "22x22/Cursor/cursor_add3d22.png", 4, Plain },
    { "cursor_angularbox", "A&ngular Box", "22x22/Zone/zone_addangular22.png", 4, Plain },
    { "cursor_rectbox", "Extraction &Box", "22x22/Zone/zone_addrectangular22.png", 4, Plain },
    { "cursor_hyperbolic", "&Hyperbolic", "22x22/Cursor/Hyperbolic_Cursor2.png", 4, Plain },
    { "cursor_dac", "&DAC Curve", "22x22/Cursor/DacCurve.png", 4, Plain },
    { "cursor_dgs", "D&GS Curve", "22x22/Cursor/DgsCurve.png", 4, Plain },
    { "cursor_tcg", "&TCG Curve", "22x22/Cursor/TcgCurve.png", 4, Plain },
    { "curve_addpoint", "Add Curve &Point", "22x22/Cursor/CurvePoint.png", 4, Plain },
    { "calibration_velocity", "&Velocity Calibration", "22x22/Others/VelocityCalibration.png", 4, Plain },
    { "calibration_accept", "&Accept Calibration", "22x22/Others/AcceptCalibration.png", 4, Plain },
    { "calibration_clear", "&Clear Calibration", "22x22/Others/ClearCalibration.png", 4, Plain },
    { "cursor_delete", "&Delete Cursor", "22x22/Cursor/cursor_delete22.png", 4, Plain },
    { "cursor_link", "&Link to...", "22x22/Others/LinkTwoCursors.png", 4, Plain },
    { "cursor_unlink", "&Unlink", "22x22/Others/LinkTwoCursorsUndo.png", 4, Plain },
    { "cursor_all", "Add &Cursor", "22x22/Cursor/cursor_addcartesian22.png", 4, Plain },
    { "annotation_rectbox", "Add &Annotation", "22x22/Measurement/annotations-add.png", 4, Plain },
    { "annotation_delete", "&Delete Annotation", "22x22/Measurement/annotations-delete.png", 4, Plain },
    { "cursorprop_lock", "&Lock", "", 4, Checkable },
    { "cursorprop_color", "Color", "22x22/Display/display_palette22.png", 4, Choice },
    { "cursorprop_triggeredby", "Triggered By", "22x22/Processing/processing_peakdetect22.png", 4, Choice },
    { "view_exportToCSV", "&Export to CSV...", "22x22/Report/report_csv22.png", 2, Plain },
    { "view_exportToPNG", "&Export Image...", "22x22/Report/report_png22.png", 2, Plain },
    { "view_saveReferenceAScan", "&Save Reference A-Scan...", "22x22/Report/report_csv22.png", 2, Plain },
    { "view_saveEnvelopeToRefAScan", "&Save Envelope To Ref. A-Scan", "22x22/Report/report_csv22.png", 2, Plain },
    { "report_createreport", "&Create Report...", "22x22/Report/report_pdf22.png", 1, Plain },
};

// The members of the cursor group, in its order.
const char* const cursorGroup[] = { "cursor_cartesian", "cursor_angular", "cursor_gate", "cursor_freehand",
    "cursor_hyperbolic", "cursor_angularbox", "cursor_rectbox", "cursor_delete", "cursor_link", "cursor_unlink",
    "annotation_rectbox", "annotation_delete", "cursor_dac", "cursor_dgs", "cursor_tcg", "curve_addpoint",
    "calibration_velocity", "calibration_accept", "calibration_clear" };

// "22x22/Others/wedge3d.png" becomes ":/icons/22x22/Others/wedge3d.png", while ":/images/part.png"
// is returned unchanged. An empty name must stay empty, since the prefix alone would look like a
// path although the row has no icon.
QString iconPath(const char* icon)
{
    const QString path = QString::fromLatin1(icon);
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')))
        return path;
    return QStringLiteral(":/icons/") + path;
}

} // namespace

// Safe to call after another table has filled the registry: only missing names are created, yet
// the grouping at the end covers old and new actions alike. Texts are translated once, here, so a
// translator has to be installed before the call.
QActionGroup* registerSheetActions(zel::gui::Actions& actions)
{
    for (const Row& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        // An existing action keeps its class, text, shortcut and flags, even where they differ
        // from the row.
        if (actions.action(name))
            continue;
        // A free function has no tr() of its own, so the context is named outright. It must match
        // the context in the translation files, or the English text is shown.
        const QString text = QCoreApplication::translate("EchoplanMainWindow", row.text);
        const QString icon = iconPath(row.icon);
        // "layout_saveSheet" has flags 1 but starts enabled through its prefix; "view_zoomin" has
        // flags 2 and no listed prefix, so it starts disabled. The value reaches only the default
        // branch below; choice lists and spin boxes do not use it.
        const bool enabled = row.flags == 0 || name.startsWith(QLatin1String("layout_"))
            || name.startsWith(QLatin1String("export_")) || name.startsWith(QLatin1String("report_"));
        QKeySequence shortcut;
        if (name == QLatin1String("layout_addTabSheet"))
            shortcut = QKeySequence(Qt::CTRL + Qt::Key_T);
        else if (name == QLatin1String("view_exportToPNG"))
            shortcut = QKeySequence(QCoreApplication::translate("EchoplanMainWindow", "Ctrl+I"));
        // Rows not named here pass an empty tip to addAction.
        QString tip;
        if (name == QLatin1String("view_overlay"))
            tip = QCoreApplication::translate("EchoplanMainWindow", "Part &Overlay");
        else if (name == QLatin1String("view_fixedaspectratio"))
            tip = QCoreApplication::translate("EchoplanMainWindow", "Aspect-Ratio Mode");
        else if (name == QLatin1String("view_tag"))
            tip = QCoreApplication::translate("EchoplanMainWindow", "Measure");
        switch (row.kind) {
        case Choice: {
            // Tests the first character, so an empty string selects the constructor without an
            // icon. Among the Choice rows only "view3d_type" takes that path.
            auto* action = row.icon[0] ? new ActionChoiceList(QIcon(icon), text, nullptr)
                                       : new ActionChoiceList(text, nullptr);
            // registerAction is given a finished action, so the object name is set here to equal
            // the registry key.
            action->setObjectName(name);
            actions.registerAction(name, action, row.flags);
            break;
        }
        case Spin: {
            auto* action = new ActionSpinBox(QIcon(icon), text, nullptr);
            action->setObjectName(name);
            // registerAction takes no enabled state, so the spin box is disabled by hand before it
            // is handed over.
            action->setEnabled(false);
            actions.registerAction(name, action, row.flags);
            break;
        }
        default:
            // The last two arguments are checked and checkable: false and false for Plain, false
            // and true for Checkable, true and true for Checked.
            actions.addAction(name, icon, text, shortcut, tip, row.flags, enabled, row.kind == Checked,
                row.kind == Checkable || row.kind == Checked);
            break;
        }
    }
    // The registry is the parent, so the group is deleted with it and the caller must not delete
    // the returned pointer.
    auto* group = new QActionGroup(&actions);
    // Exclusiveness acts on checkable members only, and the rows of this table that the group
    // names are Plain.
    group->setExclusive(true);
    // A name without an action is skipped. An action that already sits in another QActionGroup
    // leaves it for this one, since Qt lets an action belong to a single group.
    for (const char* name : cursorGroup)
        if (QAction* action = actions.action(QString::fromLatin1(name)))
            group->addAction(action);
    // From here on an action is enabled exactly when its flags are 0 or the
    // sheets enable it.
    actions.setEnabledByFlags(2, false);
    // Has to follow the loop, because the enabled state given to addAction would otherwise come
    // after it and win.
    actions.setEnabledByFlags(4, false);
    return group;
}
