/*
 * Turns constant tables of parameter paths into the row lists of the panels, and makes the
 * category leaves that serve as their headings. A panel function first calls addCategories and
 * then fills its list, because a heading entry such as "misc/part_id/@" names a leaf that
 * addCategory has to create in the open file. Plain tables go through appendFilled, which puts in
 * the file id; the probe, wedge and scan tables go through leafTableEntries, which adds ">" and
 * the absolute prefix. A category key stands both in a category table and in an entry table, so
 * the two must be changed together.
 */
#include "commonUI/menus/menubuilder.h"

#include "commonUI/menus/menubuildersupport.h"

#include "config/config.h"
#include "config/file.h"
#include "config/geometry/probe.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scan.h"
#include "dorvutils/exception.h"
#include "paramsys/leaf.h"
#include "paramsys/menucategory.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <functional>
#include <iterator>

using zel::param::Transaction;

namespace menubuilder {

// Makes a panel's headings through addCategory, which skips keys that exist, so building a panel
// again adds nothing. `last` is one past the end, as std::end gives it, and an empty range makes
// nothing. The order of creation does not set the order of display; the entry tables do.
void addCategories(const QString& fileId, const Category* first, const Category* last)
{
    // The panel's categories write their states back with one settings write.
    zel::param::MenuCategory::WriteBatch batch;
    for (const Category* c = first; c != last; ++c)
        MenuBuilder::addCategory(fileId, QLatin1String(c->key), QLatin1String(c->title), c->expanded);
}

// Appends the entries in table order and keeps what the list already holds, so that a panel can be
// put together from several tables. With the fill "a", "files/%1/misc/inspection_gpio/@" becomes
// "files/a/misc/inspection_gpio/@".
void appendFilled(QStringList& list, const char* const* first, const char* const* last, const QString& fill)
{
    for (const char* const* e = first; e != last; ++e) {
        const QString entry = QLatin1String(*e);
        // QString::arg warns when its string has no place marker, so entries without "%1", such as
        // ">prefs/logo/@", are passed on as they are.
        list << (entry.contains(QLatin1String("%1")) ? entry.arg(fill) : entry);
    }
}

// Gives the path of a leaf's UI companion, or the parameter's own path when it is not a Leaf.
// menuProbe and the cursor panel use it where they hold the parameter itself and not a table
// entry. `param` must not be null, since the fallback calls it.
QString companionPath(const zel::param::Param* param)
{
    if (const auto* leaf = dynamic_cast<const zel::param::Leaf*>(param))
        return leaf->uiLeaf()->path();
    return param->path();
}

// Looks a file up by its id for addCategory, menuEncoder and menuCursor. They cast the result to
// File without a check, so this must return nothing but entries of the system's file list.
zel::param::Param* openFile(const QString& fileId)
{
    zel::param::System* system = zel::param::System::instance();
    // The error is a zel::Exception, so the callers' handlers for an unknown file id take a
    // missing System in the same way.
    if (!system)
        throw zel::Exception(
            QStringLiteral("MenuBuilder: no parameter system"), zel::Exception::SeverityError);
    return (*system->files())[fileId];
}

} // namespace menubuilder

using namespace menubuilder;

namespace {

// Report panel; also entries 9 to 32 of the inspection panel.
const Category reportCategories[] = {
    { QT_TRANSLATE_NOOP("Menu_Category", "Report Info"), "inspection_reportinfo", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "Report Settings"), "inspection_reportsettings", false },
};

// Mixes paths under the file with paths under "prefs", so the list is rooted above both and the
// file rows need their "files/%1/" prefix. Six rows fall under the first heading and sixteen under
// the second.
const char* const reportEntries[] = {
    "files/%1/misc/inspection_reportinfo/@",
    ">files/%1/config/inspection/jobCustomerName/@",
    ">files/%1/config/inspection/site/@",
    ">files/%1/config/inspection/operatorName/@",
    ">files/%1/config/inspection/operatorQualification/@",
    ">files/%1/config/inspection/procedureRef/@",
    ">files/%1/config/inspection/couplantName/@",
    "files/%1/misc/inspection_reportsettings/@",
    ">files/%1/action/produceereport/@",
    ">prefs/reportType/@",
    ">prefs/annotationsInfo/@",
    ">prefs/cursorsInfo/@",
    ">prefs/inspectionInfo/@",
    ">prefs/probeInfo/@",
    ">prefs/wedgeInfo/@",
    ">prefs/scanInfo/@",
    ">prefs/encoderInfo/@",
    ">prefs/dacInfo/@",
    ">prefs/dgsInfo/@",
    ">prefs/view3DInfo/@",
    ">prefs/warningInfo/@",
    ">prefs/logo/@",
    ">files/%1/action/changelogofile/@",
    ">files/%1/action/clearlogofile/@",
};

// The keys match headings in inspectionHead and inspectionTail. "Menus" is made before
// "GPIO/Trundler" here but is listed after it.
const Category inspectionCategories[] = {
    { QT_TRANSLATE_NOOP("Menu_Category", "Hardware Settings"), "inspection_digitizer", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Menus"), "inspection_menus", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "GPIO/Trundler"), "inspection_gpio", false },
};

// The first eight rows of the inspection panel. The switch action comes before the first heading
// and has no ">", so it stands on its own. The steps "#0" to "#2" pick list items by position and
// are not touched by the "%1" fill.
const char* const inspectionHead[] = {
    "files/%1/action/switchpaut/@",
    "files/%1/misc/inspection_digitizer/@",
    ">files/%1/config/inspection/voltagePA/@",
    ">files/%1/config/inspection/voltageMono/@",
    ">files/%1/config/inspection/deviceFeaturesSelections/#0/@",
    ">files/%1/config/inspection/deviceFeaturesSelections/#1/@",
    ">files/%1/config/inspection/deviceFeaturesSelections/#2/@",
    ">files/%1/config/inspection/maxFrameRate/@",
};

// Starts with a heading, which ends the report settings group that menuReport leaves open. A row
// with ">" placed first would fall under that group instead.
const char* const inspectionTail[] = {
    "files/%1/misc/inspection_gpio/@",
    ">files/%1/config/inspection/gpioConfigPreset/@",
    ">files/%1/config/inspection/gpioOutput/#0/item/@",
    ">files/%1/config/inspection/gpioOutput/#1/item/@",
    ">files/%1/config/inspection/gpioOutput/#2/item/@",
    ">files/%1/config/inspection/gpioOutput/#3/item/@",
    ">files/%1/action/trundlerremotesync/@",
    "files/%1/misc/inspection_menus/@",
    ">files/%1/config/inspection/lockSetup/@",
    ">files/%1/config/inspection/shortMenu/@",
};

const Category annotationCategories[] = {
    { QT_TRANSLATE_NOOP("Menu_Category", "Annotations"), "measures_annotations", false },
};

// These paths are relative to the file, so none has a "%1" and the file id that menuAnnotation
// passes as the fill goes unused. The first three rows stand above the heading.
const char* const annotationEntries[] = {
    "action/entermeasurewiz/@",
    "config/inspection/encodedAxisReference/@",
    "action/addtEnterCalculateDiWizard/@",
    "misc/measures_annotations/@",
    ">config/inspection/annotationOptions/active/@",
    ">action/indicationconfigure/@",
    ">action/indicationadd/@",
    ">action/indicationsetnote/@",
    ">action/indicationremove/@",
    ">config/inspection/annotationOptions/tableSize/@",
};

// menuPreferences makes these in the default file, while the rows reach them as
// "files/#0/misc/...". The headings therefore show only as long as the default file is also the
// first in the file list.
const Category preferenceCategories[] = {
    { QT_TRANSLATE_NOOP("Menu_Category", "Display"), "preference_display", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "System"), "preference_system", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Network"), "preference_network", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "Support"), "preference_support", false },
};

// "vncEnabled" and "vncPassword" name preferences this program does not
// hold: they stay in the list and show nothing.
const char* const preferenceEntries[] = {
    "files/#0/action/mediabrowser/@",
    "files/#0/misc/preference_display/@",
    ">prefs/autoHideMenus/@",
    ">prefs/defaultPalette/@",
    ">prefs/defaultDepthPalette/@",
    ">prefs/keepMeasBar/@",
    ">files/#0/action/activatevgaport/@",
    ">prefs/uiPalette/@",
    ">prefs/brightness/@",
    "files/#0/misc/preference_system/@",
    ">prefs/language/@",
    ">prefs/unitSystem/@",
    ">prefs/nameGeneration/@",
    ">prefs/dateFormat/@",
    ">files/#0/action/datetimedialog/@",
    "files/#0/misc/preference_network/@",
    ">prefs/vncEnabled/@",
    ">prefs/vncPassword/@",
    "files/#0/misc/preference_support/@",
    ">files/#0/action/startdeviceupdate/@",
    ">files/#0/action/supportconsole/@",
    ">files/#0/action/aboutembedded/@",
};

// The three headings start expanded unless a stored state says otherwise.
const Category encoderCategories[] = {
    { QT_TRANSLATE_NOOP("Menu_Category", "Scan Axis"), "encoder_scanaxis", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Index Axis"), "encoder_indexaxis", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Statistics"), "encoder_stats", true },
};

// These rows come before the first heading. They are kept apart from encoderTail so that
// menuEncoder can put the scan reset between the two tables.
const char* const encoderHead[] = {
    "config/encoders/setup/@",
    "config/inspection/encoderTrigger/@",
    "config/encoders/name/@",
    "action/encposreset/@",
    "config/encoders/timedRecording/@",
    "config/encoders/recordingDuration/@",
};

// Only with the setup "Scan & Index Axes".
const char* const encoderScanReset = "action/encscanposreset/@";

// Starts with two top-level actions, then the three groups. The scan and index groups list the
// same nine leaves in the same order.
const char* const encoderTail[] = {
    "action/encNextIndex/@",
    "action/encPreviousIndex/@",
    "misc/encoder_scanaxis/@",
    ">config/encoders/scanAxis/axisName/@",
    ">config/encoders/scanAxis/type/@",
    ">config/encoders/scanAxis/resolution/@",
    ">config/encoders/scanAxis/start/@",
    ">config/encoders/scanAxis/resetPositionTo/@",
    ">config/encoders/scanAxis/distance/@",
    ">config/encoders/scanAxis/stop/@",
    ">config/encoders/scanAxis/step/@",
    ">config/encoders/scanAxis/invert/@",
    "misc/encoder_indexaxis/@",
    ">config/encoders/indexAxis/axisName/@",
    ">config/encoders/indexAxis/type/@",
    ">config/encoders/indexAxis/resolution/@",
    ">config/encoders/indexAxis/start/@",
    ">config/encoders/indexAxis/resetPositionTo/@",
    ">config/encoders/indexAxis/distance/@",
    ">config/encoders/indexAxis/stop/@",
    ">config/encoders/indexAxis/step/@",
    ">config/encoders/indexAxis/invert/@",
    "misc/encoder_stats/@",
    ">config/inspection/encodedFileSize/@",
    ">config/inspection/encodingSpeedPhysicMax/@",
};

const Category partCategories[] = {
    { QT_TRANSLATE_NOOP("Menu_Category", "Properties"), "part_properties", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Identifiers"), "part_id", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Weld Geometry"), "part_weld", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Calibration Block"), "part_calblock", false },
};

// Ends inside the weld geometry group. menuPart appends the bevel rows next, and they fall under
// that heading because no top-level entry comes between.
const char* const partHead[] = {
    "misc/part_properties/@",
    ">config/part/material/@",
    ">config/part/partGeometry/@",
    ">config/part/streamDirection/@",
    ">config/part/radius/@",
    ">config/part/thickness/@",
    ">config/part/longWaveVelocity/@",
    ">config/part/shearWaveVelocity/@",
    "misc/part_id/@",
    ">config/part/component/@",
    ">config/part/partSerialNumber/@",
    ">config/part/locationRef/@",
    "misc/part_weld/@",
    ">config/part/weld/#0/weldtype/@",
    ">config/part/weld/#0/direction/@",
    ">config/part/haz/@",
    ">config/part/weld/#0/rootGap/@",
    ">config/part/weld/#0/topWidth/@",
    ">config/part/weld/#0/bottomWidth/@",
    ">config/part/weld/#0/faceLeft/@",
    ">config/part/weld/#0/faceRight/@",
};

// Combined with partBevelLeaves in menuPart: 4 bevels with 6 leaves each give 24 rows, grouped by
// bevel.
const char* const partBevels[] = { "topLeftBevel", "bottomLeftBevel", "topRightBevel", "bottomRightBevel" };
const char* const partBevelLeaves[] = { "width", "angle", "height", "radius", "offset", "offsetX" };

// Has to follow the bevel rows, because its heading ends the weld geometry group.
const char* const partTail[] = {
    "misc/part_calblock/@",
    ">config/part/calBlockType/@",
    ">config/part/calBlockSerial/@",
};

// Number of probe/wedge groups that menuGeometry lists, however many probes the file holds. The
// groups use the indices 0 to 5 and show the numbers 1 to 6.
const int geometryGroups = 6;

// Listed after the probe/wedge groups, although menuGeometry makes its category first.
const char* const geometryEncodingArea[] = {
    "misc/geometry_encarea/@",
    ">config/encoders/encodingAreaCenterLinePosition/@",
    ">config/encoders/encodingAreaCenterLineOffset/@",
    ">config/encoders/encodingAreaRotation/@",
};

const Category probeCategories[] = {
    { QT_TRANSLATE_NOOP("Menu_Category", "Identifiers"), "probe_identifiers", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Settings"), "probe_settings", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Adv. Settings"), "probe_advanced", false },
};

// Top-level entries start with "!" in the leaf tables of the probe and
// wedge panels, categories with "misc/", actions with "action/".
const char* const probeEntries[] = {
    "action/addprobe/@", "action/deleteprobe/@", "action/loadprobe/@", "!userType",
    "misc/probe_identifiers/@", "manufacturer", "model", "serial",
    "misc/probe_settings/@", "frequency", "pulseType", "pulseWidth", "connector",
    "misc/probe_advanced/@", "firstElement", "nbElementsDim1", "elementPitchDim1", "elementSizeDim1",
    "elementOffsetDim1", "nbElementsDim2", "elementPitchDim2", "elementSizeDim2", "elementOffsetDim2",
    "elementLayout",
    "action/saveprobe/@",
};

const Category wedgeCategories[] = {
    { QT_TRANSLATE_NOOP("Menu_Category", "Identifiers"), "wedge_identifiers", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Settings"), "wedge_settings", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Adv. Settings"), "wedge_advsettings", false },
};

// A leaf name without a mark becomes a child row, so "manufacturer" falls under "Identifiers". The
// save action at the end is a top-level row and so stands outside the "Adv. Settings" group.
const char* const wedgeEntries[] = {
    "action/loadwedge/@", "!type",
    "misc/wedge_identifiers/@", "manufacturer", "model", "serial",
    "misc/wedge_settings/@", "xOffset", "contactSurface", "radius", "cutAngle", "refractedAngle",
    "misc/wedge_advsettings/@", "waveMode", "lwVelocity", "customizeWedge", "backHeight", "height", "width",
    "length", "roofAngle", "probeBackDistance", "probeSideDistance", "probeInset",
    "action/savewedge/@",
};

// Each of these 17 keys has one "misc/" row in scanEntries. A key without its row would make a
// leaf that the panel does not list, and a row without its key would name a heading that was not
// made.
const Category scanCategories[] = {
    { QT_TRANSLATE_NOOP("Menu_Category", "Gain"), "scan_gain", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Acquisition Area"), "scan_acqarea", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Focusing"), "scan_focusing", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "TX"), "scan_tx", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "RX"), "scan_rx", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Probe Connect"), "scan_probeconnect", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "Elements"), "scan_elements", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "Statistics"), "scan_stats", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "TOFD"), "scan_tofd", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Straightening"), "scan_straightening", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "LW Removal"), "scan_lwremoval", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "DGS Options"), "scan_dgsoptions", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "DAC Options"), "scan_dacoptions", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "Sizing Curves"), "scan_sizingcurves", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "Velocity Calibration"), "scan_velocitycal", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "Wedge Delay Calibration"), "scan_wedgedelaycal", false },
    { QT_TRANSLATE_NOOP("Menu_Category", "Sensitivity Calibration"), "scan_sensitivitycal", false },
};

// In display order, which is not the order of creation: the TOFD,
// straightening and lateral-wave groups follow the focusing group.
const char* const scanEntries[] = {
    "action/addscan/@", "action/deletescan/@", "!userType",
    "misc/scan_gain/@", "gain", "gainRef", ">action/setrefgain/@", "softwareGain", ">action/autogainadjust/@",
    "refAmplitude",
    "misc/scan_acqarea/@", "angularResolution", "startAngle", "stopAngleUser", "angle", "startPath",
    "rangePath", "stopPath", "delayOffset", "waveMode", "travelMode",
    "misc/scan_focusing/@", "focalisation", "activatedElements", "doubleResolution", "focalDistance",
    "tandemModeToggle", "tandemAutoFindAngle",
    "misc/scan_tofd/@", "lateralWavePosition", "theoreticalTimeLateralWave", "theoreticalTimeBackwall",
    "probeCenterSpacing", "beamIntersectionDepthPct",
    "misc/scan_straightening/@", "activateStraightening", "showStraighteningIndicators",
    "lateralWaveIFTTolerance", "lateralWaveIFTPeakPolarity",
    "misc/scan_lwremoval/@", "lwRemovalActive", "lWRemovalIndicators", "lwRemovalThreshold",
    "lwRemovalZoneStart", "lwRemovalZoneRange",
    "misc/scan_tx/@", "prf",
    "misc/scan_rx/@", "signalRectification", "filtersSelections/#0", "filtersSelections/#1",
    "filtersSelections/#2", "filtersSelections/#3", "filtersSelections/#4", "filtersSelections/#5",
    "subSamplingSelector", "rejectMode", "rejectThreshold", "smoothing", "contouringEnabled",
    "contouringDecayRate", "averaging", "iftActive", "iftGateStart", "iftGateRange", "iftGateThreshold",
    "acquisitionFreqSelect",
    "misc/scan_dgsoptions/@", "dgsRefType", "dgsRefSize", "dgsNFL", "dgsPED", "dgsTbVel", "dgsTbAtt", "dgsDVK",
    "transferLoss", "dgsRegLevel", "dgsUnits", "dgsNbrSubDGS", "dgsTolerance/#0/tol",
    "dgsTolerance/#1/tol", "dgsTolerance/#2/tol", "dgsSplit", "dgsRefCorrect",
    "misc/scan_dacoptions/@", "dacUnits", "dacNbrSubdac", "dacTolerance/#0/tol", "dacTolerance/#1/tol",
    "dacTolerance/#2/tol", "dacLinear", "dacSplit", "dacRefCorrect",
    "misc/scan_probeconnect/@", "probeNameTx", "probeNameRx",
    "misc/scan_elements/@", "firstActiveElementTx", "lastActiveElementTx", "firstActiveElementRx",
    "lastActiveElementRx",
    "misc/scan_stats/@", "beamQty", "bucketsPerBeam", "samplesPerMm",
    // The calibration groups come last: the rows above keep their places.
    "misc/scan_sizingcurves/@", "dacOrTcgSelection", "dacActive", "dgsActive", "dacInterpolate", "tcg/active",
    "tcg/wizardType", "tcg/reflectorType", "tcg/interpolate", "tcg/hidden", "tcg/refTolerance", "tcg/calStatus",
    "dacCalStatus", "dgsCalStatus",
    "misc/scan_velocitycal/@", "velocityWizard/type", "velocityWizard/firstReflector",
    "velocityWizard/secondReflector", "velocityWizard/firstGateStart", "velocityWizard/firstGateRange",
    "velocityWizard/firstGateAmplitude", "velocityWizard/secondGateStart", "velocityWizard/secondGateRange",
    "velocityWizard/secondGateAmplitude",
    "velocityWizard/velocityCalibrationStatus",
    "misc/scan_wedgedelaycal/@", "wedgeDelayReferenceType", "wedgeDelayReference", "wedgeDelayTolerance",
    "wedgeDelayZoneStart", "wedgeDelayZoneRange", "wedgeDelayCalStatus",
    "misc/scan_sensitivitycal/@", "sensitivityReferenceType", "sensitivityAmplitudeTolerance",
    "sensitivityZoneStart", "sensitivityZoneRange", "sensitivityCalStatus",
};

enum class LeafForm { UiPath, SlashAt };

// Turns a table of the probe, wedge or scan panel into entries: categories
// and actions under "files/<id>/", leaves under `base` (absolute).
QStringList leafTableEntries(const QString& fileId, const QString& base, const char* const* first,
                             const char* const* last, const std::function<QString(const QString&)>& leafPath)
{
    // `leafPath` receives the full path, base included, and gives it its final form. That is the
    // one step in which the panels differ: the probe panel looks the leaf up, while the wedge and
    // scan panels append "/@".
    QStringList list;
    const QString filePrefix = QStringLiteral("files/") + fileId + QLatin1Char('/');
    for (const char* const* e = first; e != last; ++e) {
        QString entry = QLatin1String(*e);
        // Rows are children unless a mark or prefix says otherwise. With the file id "a" and the
        // base "b/", "!type" gives leafPath("b/type"), "gain" gives ">" and leafPath("b/gain"),
        // "misc/scan_tx/@" gives "files/a/misc/scan_tx/@", and ">action/setrefgain/@" gives
        // ">files/a/action/setrefgain/@".
        bool child = true;
        if (entry.startsWith(QLatin1Char('!'))) {
            child = false;
            // The mark has to go before the path is built, or it would end up in the middle of it,
            // behind the base.
            entry.remove(0, 1);
        } else if (entry.startsWith(QLatin1Char('>'))) {
            // `child` stays true here, so the ">" comes back in front of the finished path. This
            // is how an action is placed inside a group, although a bare "action/" entry is a
            // top-level row.
            entry.remove(0, 1);
        } else if (entry.startsWith(QLatin1String("misc/")) || entry.startsWith(QLatin1String("action/"))) {
            child = false;
        }
        // Tested again on the stripped text, since an entry such as ">action/setrefgain/@" starts
        // with "action/" only now. A leaf name that began with "misc/" or "action/" would be taken
        // for a file entry.
        const bool inFile = entry.startsWith(QLatin1String("misc/")) || entry.startsWith(QLatin1String("action/"));
        // File entries already end in "/@" and skip `leafPath`.
        const QString path = inFile ? filePrefix + entry : leafPath(base + entry);
        list << (child ? QLatin1Char('>') + path : path);
    }
    return list;
}

} // namespace

// The key comes back whether the category was new, existed already or could not be made, so a
// caller cannot tell these cases apart. Exceptions other than zel::Exception go on to the caller.
QString MenuBuilder::addCategory(const QString& fileId, const QString& key, const QString& title,
                                 bool defaultExpanded, const QString& argument)
{
    try {
        // Taken here as well as in most panel functions, because menuReport and menuInspection
        // open no transaction of their own.
        Transaction guard;
        auto* file = static_cast<zel::config::File*>(openFile(fileId));
        zel::param::ParamList* misc = file->misc();
        // Lets panels share headings and be built again and again. An existing leaf keeps its
        // current state: neither the stored state nor `defaultExpanded` is applied a second time.
        // The return comes before beginChildrenChange, so no change is left open.
        if (misc->findChild(key, 0))
            return key;
        // Needs exactly one endChildrenChange on each way out: the handler below ends the change
        // when creation fails, the line after it when creation succeeds.
        misc->beginChildrenChange();
        try {
            auto* category = new zel::param::MenuCategory(misc, key, title, argument);
            // Runs before the change is ended, so the category already has its expanded state when
            // endChildrenChange is called.
            category->restoreState(defaultExpanded);
        } catch (...) {
            // Catching everything also covers failures such as std::bad_alloc, which would
            // otherwise leave the children change open. The rethrow leaves it to the outer handler
            // to decide which errors are absorbed.
            misc->endChildrenChange();
            throw;
        }
        misc->endChildrenChange();
    } catch (const zel::Exception&) {
        // A file id that names no open file: no category, nothing to report.
    }
    return key;
}

// menuInspection calls this too and puts the result in the middle of its own list, so a row added
// to the report table shows in both panels.
QStringList MenuBuilder::menuReport(const QString& fileId)
{
    addCategories(fileId, std::begin(reportCategories), std::end(reportCategories));
    QStringList list;
    appendFilled(list, std::begin(reportEntries), std::end(reportEntries), fileId);
    return list;
}

QStringList MenuBuilder::menuInspection(const QString& fileId)
{
    // With the report panel's categories, which it holds.
    zel::param::MenuCategory::WriteBatch batch;
    // addCategories opens a batch of its own inside the one above, both here and again within
    // menuReport. The outer batch lasts until the function returns and so spans both sets of
    // categories.
    addCategories(fileId, std::begin(inspectionCategories), std::end(inspectionCategories));
    QStringList list;
    appendFilled(list, std::begin(inspectionHead), std::end(inspectionHead), fileId);
    // Makes the two report categories as well as returning their rows. The order is fixed by these
    // three appends: 8 head rows, 24 report rows and 10 tail rows, 42 in all.
    list << menuReport(fileId);
    appendFilled(list, std::begin(inspectionTail), std::end(inspectionTail), fileId);
    return list;
}

QStringList MenuBuilder::menuAnnotation(const QString& fileId)
{
    // Held while the category is made and the list is built; addCategory opens a further
    // transaction inside it.
    Transaction guard;
    addCategories(fileId, std::begin(annotationCategories), std::end(annotationCategories));
    QStringList list;
    appendFilled(list, std::begin(annotationEntries), std::end(annotationEntries), fileId);
    return list;
}

QStringList MenuBuilder::menuPreferences()
{
    Transaction guard;
    // The panel takes no file id, so the categories go to the default file. With no file open the
    // exception leaves this function, unlike in menuEncoder, which catches it.
    zel::param::Param* file = zel::param::System::defaultFile();
    addCategories(file->objectName(), std::begin(preferenceCategories), std::end(preferenceCategories));
    QStringList list;
    // No entry of this table has a "%1", so the null fill is not put in anywhere.
    appendFilled(list, std::begin(preferenceEntries), std::end(preferenceEntries), QString());
    return list;
}

QStringList MenuBuilder::menuEncoder(const QString& fileId)
{
    Transaction guard;
    // Can stand outside the try block, because addCategory deals with an unknown file id itself.
    addCategories(fileId, std::begin(encoderCategories), std::end(encoderCategories));
    QStringList list;
    try {
        auto* file = static_cast<zel::config::File*>(openFile(fileId));
        // Fetched before the first append, so that an unknown file id gives an empty list and not
        // a head without its tail.
        zel::config::EncodersConfig* encoders = file->config()->encoders();
        appendFilled(list, std::begin(encoderHead), std::end(encoderHead), fileId);
        // The setup is read once, while the list is built, so a later change of setup shows only
        // in a newly built list. The list has 32 rows with the scan reset and 31 without it.
        if (encoders->setup()->value().toInt() == int(zel::enums::Encoder::Setup::ScanAndIndexAxes))
            list << QLatin1String(encoderScanReset);
        appendFilled(list, std::begin(encoderTail), std::end(encoderTail), fileId);
    } catch (const zel::Exception&) {
        // No such file: the (empty) list built so far.
    }
    return list;
}

QStringList MenuBuilder::menuPart(const QString& fileId)
{
    Transaction guard;
    addCategories(fileId, std::begin(partCategories), std::end(partCategories));
    QStringList list;
    appendFilled(list, std::begin(partHead), std::end(partHead), fileId);
    // The two-argument arg fills both markers in one pass. The first row is
    // ">config/part/weld/#0/topLeftBevel/width/@" and the last ends in
    // "bottomRightBevel/offsetX/@". With 21 head rows and 3 tail rows the panel has 48.
    for (const char* bevel : partBevels) {
        for (const char* leaf : partBevelLeaves)
            list << QStringLiteral(">config/part/weld/#0/%1/%2/@").arg(QLatin1String(bevel), QLatin1String(leaf));
    }
    appendFilled(list, std::begin(partTail), std::end(partTail), fileId);
    return list;
}

QStringList MenuBuilder::menuGeometry(const QString& fileId)
{
    // The group templates are made once and kept for the program's life.
    static const QStringList groupTemplates = {
        QStringLiteral("misc/geometry_wedge%1/@"),
        QStringLiteral(">config/probes/#%1/wedgePos/masterProbeName/@"),
        QStringLiteral(">config/probes/#%1/wedgePos/indexOffset/@"),
        QStringLiteral(">config/probes/#%1/wedgePos/scanOffset/@"),
        QStringLiteral(">config/probes/#%1/wedgePos/rotationZ/@"),
        QStringLiteral(">config/probes/#%1/wedgePos/slavePositionMode/@"),
        QStringLiteral(">config/probes/#%1/wedgePos/probeCenterSpacing/@"),
    };
    Transaction guard;
    zel::param::MenuCategory::WriteBatch batch;
    // addCategory is called directly in this function, without addCategories and its batch, so the
    // batch above is what joins the state writes of all seven categories.
    addCategory(fileId, QStringLiteral("geometry_encarea"),
                QLatin1String(QT_TRANSLATE_NOOP("Menu_Category", "Encoding Area")), true);
    QStringList list;
    // Indices count from 0 and titles from 1: for i = 0 the key is "geometry_wedge0", the probe is
    // "#0" and the title argument is "1". Six groups of seven rows and the four encoding area rows
    // give 46.
    for (int i = 0; i < geometryGroups; ++i) {
        addCategory(fileId, QStringLiteral("geometry_wedge%1").arg(i),
                    QLatin1String(QT_TRANSLATE_NOOP("Menu_Category", "Probe/Wedge %1")), true,
                    QString::number(i + 1));
        for (const QString& entry : groupTemplates)
            list << entry.arg(i);
    }
    appendFilled(list, std::begin(geometryEncodingArea), std::end(geometryEncodingArea), fileId);
    return list;
}

QStringList MenuBuilder::menuProbe(zel::config::Probe* probe)
{
    Transaction guard;
    // Taken from the probe itself, so the headings are made in the file that holds it and the
    // "files/<id>/" prefix of the headings and actions matches.
    const QString fileId = zel::config::File::fileOf(probe)->objectName();
    addCategories(fileId, std::begin(probeCategories), std::end(probeCategories));
    // The probe's own leaves by their companions' absolute paths; a leaf the
    // probe's class lacks keeps its plain path, which resolves to nothing.
    const QString base = probe->path() + QLatin1Char('/');
    // The lambda holds `base` by reference. That works because leafTableEntries calls it only
    // while it runs and does not keep it.
    return leafTableEntries(fileId, base, std::begin(probeEntries), std::end(probeEntries),
                            [probe, &base](const QString& path) {
                                // Cuts the base off again, since findChild is given the name
                                // relative to the probe: the base followed by "frequency" gives
                                // back "frequency".
                                const QString name = path.mid(base.size());
                                const zel::param::Param* leaf = probe->findChild(name, 0);
                                return leaf ? companionPath(leaf) : path;
                            });
}

QStringList MenuBuilder::menuWedge(zel::config::Probe* probe)
{
    Transaction guard;
    const QString fileId = zel::config::File::fileOf(probe)->objectName();
    addCategories(fileId, std::begin(wedgeCategories), std::end(wedgeCategories));
    // By position in the wedge holder: the entries stay valid when a loaded
    // wedge of another class replaces the wedge object.
    const QString base = QStringLiteral("files/%1/config/probes/%2/wedge/#0/").arg(fileId, probe->objectName());
    // Leaves are not looked up, unlike in menuProbe: "height" becomes ".../wedge/#0/height/@"
    // whether or not the current wedge has such a leaf. A lookup would tie the list to the wedge
    // object present at this moment.
    return leafTableEntries(fileId, base, std::begin(wedgeEntries), std::end(wedgeEntries),
                            [](const QString& path) { return path + QStringLiteral("/@"); });
}

QStringList MenuBuilder::menuScan(zel::config::Scan* scan)
{
    Transaction guard;
    const QString fileId = zel::config::File::fileOf(scan)->objectName();
    addCategories(fileId, std::begin(scanCategories), std::end(scanCategories));
    const QString base = scan->path() + QLatin1Char('/');
    // Nested names need no special care, as the base goes in front and "/@" behind: "tcg/active"
    // ends up as the scan's path followed by "/tcg/active/@", and "filtersSelections/#0" as the
    // item at position 0.
    return leafTableEntries(fileId, base, std::begin(scanEntries), std::end(scanEntries),
                            [](const QString& path) { return path + QStringLiteral("/@"); });
}
