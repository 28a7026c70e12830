/*
 * Builds the preferences branch of the parameter tree and gives its leaves their texts, limits,
 * defaults and reactions to one another. Macros expand one line per leaf class into its identity
 * and vocabulary, and written-out methods add what differs, such as ranges and palette lists. The
 * branch constructor creates the children with itself as parent, so a leaf can find its siblings
 * by casting its parent back to the branch. Two links exist between leaves: the calibration
 * distance follows the unit system, and the browser order follows the browser filter. A static
 * initializer registers the branch with the factory, which can then create it by name.
 */
#include "config/prefs.h"

#include "device/device.h"
#include "device/list.h"
#include "paramsys/factory.h"
#include "paramsys/transaction.h"
#include "paramsys/validchoices.h"
#include "ylib/colorpalette.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace zel::config {

namespace {

// Widget flag sets shared by the leaf classes. They build on one another: kFlags87 contains
// kFlags85, and kFlags119 contains kFlags87, so a flag added to kFlags85 reaches the leaves of all
// three sets.
constexpr int kFlags85 = param::Param::WP_UNLOCKED | param::Param::WP_PLAYMODE_ENABLED |
                         param::Param::WP_PAUSEMODE_ENABLED | param::Param::WP_ANALYSISMODE_ENABLED;
constexpr int kFlags87 = kFlags85 | param::Param::WP_SHORTMENU_VISIBLE;
constexpr int kFlags119 = kFlags87 | param::Param::WP_LIVE_UPDATED;
// Used by the two browser leaves and the menu switch, without the per-mode flags of the other
// sets.
constexpr int kFlags95 = param::Param::WP_ALWAYS_ENABLED;
constexpr int kFlags81 =
    param::Param::WP_UNLOCKED | param::Param::WP_PAUSEMODE_ENABLED | param::Param::WP_ANALYSISMODE_ENABLED;
constexpr int kFlags3 = param::Param::WP_UNLOCKED | param::Param::WP_SHORTMENU_VISIBLE;
// The one set with WP_RECMODE_ENABLED. It leaves out WP_UNLOCKED and WP_ANALYSISMODE_ENABLED, and
// here just the calibration distance uses it.
constexpr int kFlags30 = param::Param::WP_SHORTMENU_VISIBLE | param::Param::WP_PLAYMODE_ENABLED |
                         param::Param::WP_RECMODE_ENABLED | param::Param::WP_PAUSEMODE_ENABLED;

// Appends the class name in brackets to the base's tag, so a tag spells out the ancestry.
// tagOf("A", "B") gives "A[B]", and a class C derived from that one gives "A[B][C]".
QString tagOf(const QString& baseTag, const QString& name)
{
    return baseTag + QLatin1Char('[') + name + QLatin1Char(']');
}

// The registry key is passed twice and the shown name last, so a change of the shown name leaves
// the key part of a choice as it was.
param::Leaf::ChoiceList paletteChoices()
{
    param::Leaf::ChoiceList list;
    for (auto it = gui::colorPalettes.constBegin(); it != gui::colorPalettes.constEnd(); ++it)
        list << param::Leaf::Choice(it.key(), it.key(), gui::shownPaletteName(it.key()));
    return list;
}

// The vocabulary macro assigns its text arguments to a const char* and tests that pointer, so a
// literal and a missing text go through the same expression.
const char* const kNoText = nullptr;

} // namespace

// The identity and vocabulary of one leaf class; a null text keeps the base's
// answer, a null long name repeats the short one. Every text, the help page
// too, is translated in the class's own context.
#define ZEL_CONFIG_PREFS_VOCABULARY(Class, shortName, longName, help, page, props)                             \
    const QString& Prefs::Class::staticClassName()                                                              \
    {                                                                                                           \
        static const QString n = QStringLiteral("config::Prefs::" #Class);                                     \
        return n;                                                                                               \
    }                                                                                                           \
    const QString& Prefs::Class::staticClassTag()                                                               \
    {                                                                                                           \
        static const QString t = tagOf(Base::staticClassTag(), staticClassName());                             \
        return t;                                                                                               \
    }                                                                                                           \
    QString Prefs::Class::uiNameShort() const                                                                   \
    {                                                                                                           \
        return QCoreApplication::translate("Parameter::" #Class, shortName);                                   \
    }                                                                                                           \
    QString Prefs::Class::uiNameLong() const                                                                    \
    {                                                                                                           \
        const char* text = longName;                                                                            \
        return text ? QCoreApplication::translate("Parameter::" #Class, text) : uiNameShort();                  \
    }                                                                                                           \
    QString Prefs::Class::helpString() const                                                                    \
    {                                                                                                           \
        const char* text = help;                                                                                \
        return text ? QCoreApplication::translate("Parameter::" #Class, text) : Base::helpString();            \
    }                                                                                                           \
    QString Prefs::Class::helpFile() const                                                                      \
    {                                                                                                           \
        const char* text = page;                                                                                \
        return text ? QCoreApplication::translate("Parameter::" #Class, text) : Base::helpFile();              \
    }                                                                                                           \
    param::Param::WidgetProps Prefs::Class::widgetProperties() const { return WidgetProps(props); }

// The arguments are short name, long name, help text, help page and flags. The class name is also
// pasted into the identity string and the translation context, so renaming a class changes both.
// Here the identity is "config::Prefs::EncoderCalibDistance", the texts are looked up under
// "Parameter::EncoderCalibDistance", and the null long name yields "Calib Distance" a second time.
ZEL_CONFIG_PREFS_VOCABULARY(EncoderCalibDistance, "Calib Distance", kNoText,
                            "How long the calibration distance should be", kNoText, kFlags30)
ZEL_CONFIG_PREFS_VOCABULARY(DefaultPalette, "Default Amp. Palette", "Default Amplitude Palette",
                            "The default palette used when initializing new amplitude views.",
                            "help/en/pref_default_palette.html", kFlags85)
ZEL_CONFIG_PREFS_VOCABULARY(DefaultDepthPalette, "Default Depth Palette", kNoText,
                            "The default palette used when initializing new depth views.",
                            "help/en/pref_default_palette.html", kFlags85)
ZEL_CONFIG_PREFS_VOCABULARY(KeepMeasurementBar, "Keep Meas. Bar", kNoText,
                            "During live acquisition or analysis mode, always shows the measurement bar. Otherwise, "
                            "it is shown only when focusing the views.",
                            "help/en/pref_keep_measures.html", kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(BrowserFilter, "Filter", kNoText, "Only display files of the specified type.", kNoText,
                            kFlags95)
ZEL_CONFIG_PREFS_VOCABULARY(BrowserOrder, "Sort By", kNoText, "File sorting order", kNoText, kFlags95)
ZEL_CONFIG_PREFS_VOCABULARY(AutoHideMenus, "Auto-Hide Menus", kNoText,
                            "Hide the menu panel when ultrasonic views are shown.",
                            "help/en/pref_auto_hide_menus.html", kFlags95)
ZEL_CONFIG_PREFS_VOCABULARY(NameGeneration, "Name Generation", kNoText,
                            "Identifier appended to file name when saving new data files.",
                            "help/en/pref_name_generation.html", kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(ReportType, "Report Type", kNoText, "Either Short or Long (detailed).",
                            "help/en/pref_report_type.html", kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(CursorsInfo, "Cursors Info", kNoText, "Insert the position of cursors into the report.",
                            "help/en/pref_cursors_info.html", kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(AnnotationsInfo, "Annotations Info", kNoText,
                            "Insert the position of annotations into the report.", "help/en/pref_cursors_info.html",
                            kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(InspectionInfo, "Inspection Info", kNoText,
                            "Insert the inspection details into the report.", "help/en/pref_inspection_info.html",
                            kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(ProbeInfo, "Probe Info", kNoText,
                            "Insert the probe configuration details into the report.", "help/en/pref_probe_info.html",
                            kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(WedgeInfo, "Wedge Info", kNoText,
                            "Insert the wedge configuration details into the report.", "help/en/pref_wedge_info.html",
                            kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(ScanInfo, "Scan Info", kNoText, "Insert the scan configuration details into the report.",
                            "help/en/pref_scan_info.html", kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(EncoderInfo, "Encoder Info", kNoText,
                            "Insert the encoder configuration details into the report.",
                            "help/en/pref_encoder_info.html", kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(DACInfo, "DAC Info", kNoText,
                            "Insert the DAC (Distance Amplitude Curve) details into the report (if any).",
                            "help/en/pref_dac_info.html", kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(DGSInfo, "DGS Info", kNoText, "Insert the DGS details into the report (if any).",
                            "help/en/pref_dgs_info.html", kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(View3DInfo, "3D Views Info", kNoText, "Insert 3D view images in report.",
                            "help/en/pref_3d_views_info.html", kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(ReportLogoFile, "Logo", "Logo File Path", "Logo file path to include in report.",
                            "help/en/pref_logo_change_clear.html", kFlags3)
ZEL_CONFIG_PREFS_VOCABULARY(WarningInfo, "Warnings Info", kNoText, "Insert the warnings details into the report.",
                            "help/en/pref_warnings_info.html", kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(CsvExportMode, "CSV Export Mode", kNoText,
                            "Generate a CSV file of the Config or the Data.", kNoText, kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(OverlayNbSkips, "Half Skip", "Half Skip Overlays",
                            "Number of parts (half-skips) to display in 3D view.", kNoText, kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(BounceNbSkips, "Nb Bounce Max", "Maximum Number of Bounce",
                            "Maximum Number of Beam Reflexion in the part displayed in 3D view.", kNoText, kFlags87)
ZEL_CONFIG_PREFS_VOCABULARY(AnalysisReplayFrameRate, "Replay Frame Rate", kNoText,
                            "Frame rate used when replaying a UTDATA file.", kNoText, kFlags119)
ZEL_CONFIG_PREFS_VOCABULARY(AScanDisplayRange, "Ampl. Range", "Amplitude Display Range",
                            "Maximum Amplitude value displayed.", "help/en/pref_ascan_range.html", kFlags119)

#undef ZEL_CONFIG_PREFS_VOCABULARY

// Its name is not translated: the leaf is kept only so that old documents load.
const QString& Prefs::LastCalibration::staticClassName()
{
    // A local static is built at the first call, once even if several threads arrive together, and
    // lives until the program ends. That makes it valid to return a reference, here and in the
    // other identity methods.
    static const QString n = QStringLiteral("config::Prefs::LastCalibration");
    return n;
}
const QString& Prefs::LastCalibration::staticClassTag()
{
    static const QString t = tagOf(Base::staticClassTag(), staticClassName());
    return t;
}
QString Prefs::LastCalibration::uiNameShort() const
{
    return QStringLiteral("Last Calibration (obsolete)");
}
QString Prefs::LastCalibration::uiNameLong() const
{
    return uiNameShort();
}
QString Prefs::LastCalibration::helpString() const
{
    return Base::helpString();
}
QString Prefs::LastCalibration::helpFile() const
{
    return Base::helpFile();
}
param::Param::WidgetProps Prefs::LastCalibration::widgetProperties() const
{
    // No other leaf uses kFlags81, which carries neither the play mode flag nor the short menu
    // flag.
    return WidgetProps(kFlags81);
}

// --- the calibration distance ---

namespace {
// A null branch counts as not imperial, so callers can pass the result of a failed dynamic_cast
// directly. The guard covers the whole read, because it is destroyed only after the return value
// has been computed.
bool branchIsImperial(const param::Prefs* prefs)
{
    param::Transaction guard(true);
    return prefs && prefs->unitSystem().value().toInt() == enums::Prefs::UnitSystem::Imperial;
}
} // namespace

// The starting value follows the unit system found at construction: 12 * 25.4 = 304.8 mm, exactly
// 12 inches, for imperial, otherwise 300 mm. When the branch constructor runs this, the branch is
// still unfinished, but its param::Prefs base is complete, so the cast to that base and the read
// of the unit system work.
Prefs::EncoderCalibDistance::EncoderCalibDistance(param::Param* parent, const QString& name)
    : Base(parent, name, Length(branchIsImperial(dynamic_cast<param::Prefs*>(parent)) ? 12 * 25.4 : 300.0), true)
{
    // This link lets a change of the unit system reach notifyDependencyAffected below. Under a
    // parent that is no param::Prefs there is nothing to follow, and the leaf simply starts at 300
    // mm.
    if (auto* prefs = dynamic_cast<param::Prefs*>(parent))
        addDependency(&prefs->unitSystem());
}

// The limit agrees with the rounding below. 150 mm is 5.91 inches and rounds up to 6 inches, or
// 152.4 mm; on the way back 152.4 rounds to 150, which is still allowed.
Prefs::Length Prefs::EncoderCalibDistance::min() const
{
    return Length(150.0);
}

// Brings the distance to a round figure after the unit system has changed. The work is done on the
// interface leaf, whose value is in the displayed unit, so the steps below are plain inches or
// millimetres and need no conversion. The base is notified first, before that leaf is fetched and
// read.
void Prefs::EncoderCalibDistance::notifyDependencyAffected(const param::Param* dependency)
{
    Base::notifyDependencyAffected(dependency);
    param::Leaf* shown = uiLeaf();
    // Without a separate interface leaf there is no value in the displayed unit. Applying an inch
    // step to the leaf's own millimetres would mix units, so the value is left alone.
    if (!shown || shown == this)
        return;
    const bool imperial = branchIsImperial(dynamic_cast<const param::Prefs*>(parentParam()));
    // The second constant must stay half of the first; otherwise the formula below no longer
    // rounds to the nearest step.
    const double step = imperial ? 1.0 : 10.0;
    const double half = imperial ? 0.5 : 5.0;
    // The value in the new interface unit, to the nearest step, halves away
    // from zero.
    const double v = shown->variantValue().toDouble();
    // Rounds the magnitude and then puts the sign back, since flooring a negative value directly
    // would send its halves towards zero. Imperial: 300 mm shows as 11.81, (11.81 + 0.5) / 1 =
    // 12.31, floor 12, so 12 inches. Metric: 12 inches shows as 304.8, (304.8 + 5) / 10 = 30.98,
    // floor 30, so 300 mm.
    const double rounded = std::copysign(step * std::floor((std::fabs(v) + half) / step), v);
    // The rounded figure replaces the old one, so switching units there and back can change the
    // distance: 340 mm becomes 13 inches, which is 330.2 mm, and then 330 mm.
    shown->setVariantValue(rounded);
}

// --- palettes ---

Prefs::DefaultPalette::DefaultPalette(param::Param* parent, const QString& name)
    : Base(parent, name, Text(QStringLiteral("Rainbow")))
{
}
// The full list is rebuilt from the registry at each call, not cached, and the shared helper
// receives it with this leaf and the validOnly request. Both palette leaves go through the same
// two functions and so offer the same entries.
param::Leaf::ChoiceList Prefs::DefaultPalette::choices(bool validOnly) const
{
    return param::validChoices(this, paletteChoices(), validOnly);
}
// Repeats the literal given to the constructor. The two are independent, so change them together,
// and to a name that is a registry key, because the choices are made from keys.
Prefs::Text Prefs::DefaultPalette::defaultValue() const
{
    return Text(QStringLiteral("Rainbow"));
}

// Depth and amplitude palettes share one list; the leaves differ in their starting value, their
// default and their texts.
Prefs::DefaultDepthPalette::DefaultDepthPalette(param::Param* parent, const QString& name)
    : Base(parent, name, Text(QStringLiteral("Grayscale")))
{
}
param::Leaf::ChoiceList Prefs::DefaultDepthPalette::choices(bool validOnly) const
{
    return param::validChoices(this, paletteChoices(), validOnly);
}
Prefs::Text Prefs::DefaultDepthPalette::defaultValue() const
{
    return Text(QStringLiteral("Grayscale"));
}

Prefs::LastCalibration::LastCalibration(param::Param* parent, const QString& name) : Base(parent, name, Text())
{
}

// --- switches ---

#define ZEL_CONFIG_PREFS_FLAG(Class, initial)                                                                   \
    Prefs::Class::Class(param::Param* parent, const QString& name) : Base(parent, name, Flag(initial)) {}      \
    Prefs::Flag Prefs::Class::defaultValue() const { return Flag(initial); }
// The one argument serves as both starting value and default, so the two cannot drift apart. The
// switches for report contents start on, while the measurement bar and the menu hiding start off.
// AnnotationsInfo gets its constructor here too, although its class is written out in the header.
ZEL_CONFIG_PREFS_FLAG(KeepMeasurementBar, false)
ZEL_CONFIG_PREFS_FLAG(AutoHideMenus, false)
ZEL_CONFIG_PREFS_FLAG(CursorsInfo, true)
ZEL_CONFIG_PREFS_FLAG(AnnotationsInfo, true)
ZEL_CONFIG_PREFS_FLAG(InspectionInfo, true)
ZEL_CONFIG_PREFS_FLAG(ProbeInfo, true)
ZEL_CONFIG_PREFS_FLAG(WedgeInfo, true)
ZEL_CONFIG_PREFS_FLAG(ScanInfo, true)
ZEL_CONFIG_PREFS_FLAG(EncoderInfo, true)
ZEL_CONFIG_PREFS_FLAG(DACInfo, true)
ZEL_CONFIG_PREFS_FLAG(DGSInfo, true)
ZEL_CONFIG_PREFS_FLAG(View3DInfo, true)
ZEL_CONFIG_PREFS_FLAG(WarningInfo, true)
#undef ZEL_CONFIG_PREFS_FLAG

// --- file browser and names ---

Prefs::BrowserFilter::BrowserFilter(param::Param* parent, const QString& name)
    : Base(parent, name, enums::Prefs::BrowserFilter::AllFiles)
{
}
// With this default a browser order by file type is permitted from the start, since BrowserOrder
// accepts it only under AllFiles.
enums::Prefs::BrowserFilter::Value Prefs::BrowserFilter::defaultValue() const
{
    return enums::Prefs::BrowserFilter::AllFiles;
}

// DateModified is not tied to a filter, which is why it can serve as the fallback in
// notifyDependencyAffected as well as the default.
Prefs::BrowserOrder::BrowserOrder(param::Param* parent, const QString& name)
    : Base(parent, name, enums::Prefs::BrowserOrder::DateModified)
{
}
enums::Prefs::BrowserOrder::Value Prefs::BrowserOrder::defaultValue() const
{
    return enums::Prefs::BrowserOrder::DateModified;
}
// FileType is the one value whose validity depends on a sibling. With the filter at AllFiles it is
// accepted, with another filter refused; DateModified returns true without the filter being looked
// at. The base's own check comes first and can refuse any value.
bool Prefs::BrowserOrder::isValidValue(const enums::Prefs::BrowserOrder::Value& value) const
{
    if (!Base::isValidValue(value))
        return false;
    if (value.toInt() != enums::Prefs::BrowserOrder::FileType)
        return true;
    const auto* prefs = dynamic_cast<const Prefs*>(parentParam());
    // A leaf whose parent is not this branch has no filter to compare with, so FileType is
    // accepted there.
    return !prefs || prefs->browserFilter.value().toInt() == enums::Prefs::BrowserFilter::AllFiles;
}
// Restores the rule of isValidValue when the filter changes after the order was chosen. If the
// order is FileType and the filter leaves AllFiles, the order becomes DateModified. Setting the
// filter back to AllFiles does not bring FileType back, because the earlier choice is not
// remembered.
void Prefs::BrowserOrder::notifyDependencyAffected(const param::Param*)
{
    const auto* prefs = dynamic_cast<const Prefs*>(parentParam());
    if (prefs && value().toInt() == enums::Prefs::BrowserOrder::FileType &&
        prefs->browserFilter.value().toInt() != enums::Prefs::BrowserFilter::AllFiles)
        setValue(enums::Prefs::BrowserOrder::DateModified);
}

Prefs::NameGeneration::NameGeneration(param::Param* parent, const QString& name)
    : Base(parent, name, enums::Prefs::NameGeneration::DateStamped)
{
}
enums::Prefs::NameGeneration::Value Prefs::NameGeneration::defaultValue() const
{
    // Must match the value passed by the constructor above; the two are written separately.
    return enums::Prefs::NameGeneration::DateStamped;
}

// This leaf and the next pass no starting value and declare no defaultValue, so both answers come
// from their LeafInput base.
Prefs::ReportType::ReportType(param::Param* parent, const QString& name) : Base(parent, name) {}
Prefs::CsvExportMode::CsvExportMode(param::Param* parent, const QString& name) : Base(parent, name) {}

// --- report logo ---

Prefs::ReportLogoFile::ReportLogoFile(param::Param* parent, const QString& name)
    : Base(parent, name, Text(QString(QLatin1String(""))))
{
}
Prefs::Text Prefs::ReportLogoFile::defaultValue() const
{
    return Text(QString(QLatin1String("")));
}
// Reads the leaf's file name and leaves all checks to the static overload. The guard lives until
// that call has returned, so the file system checks also run inside it.
QString Prefs::ReportLogoFile::filePathIn(const QString& folder) const
{
    param::Transaction guard(true);
    return filePathIn(folder, value().value());
}
// Judges the name as text first, then accepts a name that has no entry yet, and finally judges the
// entry on disk. With the folder /data/logos, "logo.png" gives /data/logos/logo.png, while "../x"
// and "sub/x.png" stop at the separator test. A null string means refusal. A returned path may
// name a file that does not exist yet, so the caller must still handle a failed open.
QString Prefs::ReportLogoFile::filePathIn(const QString& folder, const QString& fileName)
{
    // Backslashes are refused on every platform, even where they are ordinary characters in a file
    // name, so a stored name is judged alike on all systems. "." and ".." contain no separator and
    // need tests of their own.
    const bool bare = !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) &&
                      !fileName.contains(QLatin1Char('\\')) && fileName != QLatin1String(".") &&
                      fileName != QLatin1String("..") && QFileInfo(fileName).fileName() == fileName;
    // An empty folder has to stop here, because QDir would take an empty path as the current
    // directory of the program.
    if (!bare || folder.isEmpty())
        return QString();
    const QString path = QDir(folder).filePath(fileName);
    // QFileInfo::exists follows links and so reports false for a dangling one. The extra isSymLink
    // test keeps such a link from passing as a new name; its canonical path is then empty, and it
    // is refused below.
    const QFileInfo entry(path);
    // A name that is not there yet (the copy of a new logo) stays as formed.
    if (!entry.exists() && !entry.isSymLink())
        return path;
    // A link may lead anywhere, and a pipe or a device would hang the reader:
    // only a regular file that really lies in the folder is a logo.
    const QString resolved = entry.canonicalFilePath();
    // Both paths are canonical when compared, so a link in the folder's own path does not make a
    // file inside look foreign. The added slash matters: without it /data/logos would also match
    // /data/logos2/x.png. A folder that does not exist has an empty canonical path and leads to
    // refusal.
    const QString base = QFileInfo(folder).canonicalFilePath();
    if (resolved.isEmpty() || base.isEmpty() || !entry.isFile() ||
        !resolved.startsWith(base + QLatin1Char('/')))
        return QString();
    // Returns the resolved path and not the one formed from the name, so the caller opens the very
    // file that was checked. For a link to another file in the folder this is the target's path.
    return resolved;
}

// --- 3D overlays and replay ---

Prefs::OverlayNbSkips::OverlayNbSkips(param::Param* parent, const QString& name) : Base(parent, name, Count(1u)) {}
// Default and limits must keep min <= default <= max, here 1, 1 and 50, and the default repeats
// the constructor's value.
Prefs::Count Prefs::OverlayNbSkips::defaultValue() const
{
    return Count(1u);
}
Prefs::Count Prefs::OverlayNbSkips::max() const
{
    return Count(50u);
}
Prefs::Count Prefs::OverlayNbSkips::min() const
{
    return Count(1u);
}

Prefs::BounceNbSkips::BounceNbSkips(param::Param* parent, const QString& name) : Base(parent, name, Count(30u)) {}
// The same rule as for the half skips, with 1 <= 30 <= 100.
Prefs::Count Prefs::BounceNbSkips::defaultValue() const
{
    return Count(30u);
}
Prefs::Count Prefs::BounceNbSkips::max() const
{
    return Count(100u);
}
Prefs::Count Prefs::BounceNbSkips::min() const
{
    return Count(1u);
}

Prefs::AnalysisReplayFrameRate::AnalysisReplayFrameRate(param::Param* parent, const QString& name)
    : Base(parent, name, datatype::Frequency(8.0), true)
{
    // A replay rate reads in hertz, not in the megahertz of pulse frequencies.
    forceUiUnit(param::UnitHertz);
}
// Start and default are both 8, inside the limits of 1 and 30 below.
datatype::Frequency Prefs::AnalysisReplayFrameRate::defaultValue() const
{
    return datatype::Frequency(8.0);
}
datatype::Frequency Prefs::AnalysisReplayFrameRate::max() const
{
    return datatype::Frequency(30.0);
}
datatype::Frequency Prefs::AnalysisReplayFrameRate::min() const
{
    return datatype::Frequency(1.0);
}

// Range100 is both start and default, for which percentFsh returns 100.
Prefs::AScanDisplayRange::AScanDisplayRange(param::Param* parent, const QString& name)
    : Base(parent, name, enums::Prefs::AScanDisplayRange::Range100)
{
}
enums::Prefs::AScanDisplayRange::Value Prefs::AScanDisplayRange::defaultValue() const
{
    return enums::Prefs::AScanDisplayRange::Range100;
}
// Turns the chosen range into a number. The result is 100, 150 or 200, never zero, so a caller can
// divide by it. Range100 has no case of its own and shares the default branch with any unlisted
// value, so a new range needs a case here or it will read as 100.
double Prefs::AScanDisplayRange::percentFsh() const
{
    switch (value().toInt()) {
    case enums::Prefs::AScanDisplayRange::Range150:
        return 150.0;
    case enums::Prefs::AScanDisplayRange::Range200:
        return 200.0;
    default:
        return 100.0;
    }
}

// --- annotation preferences ---

Prefs::AnnotationPrefsItem::AnnotationPrefsItem(param::Param* parent, const QString& name, bool initial)
    : param::LeafInput<Flag>(parent, name, Flag(initial))
{
    // The parameter name doubles as the translation index, so whoever creates an item must pass a
    // dictionary key as its name.
    setTrIndex(name);
}
Prefs::Flag Prefs::AnnotationPrefsItem::defaultValue() const
{
    return Flag(true);
}
param::Param::WidgetProps Prefs::AnnotationPrefsItem::widgetProperties() const
{
    return WidgetProps(kFlags87);
}
// Items share this one class name and hence one tag; it is the parameter name that tells them
// apart.
const QString& Prefs::AnnotationPrefsItem::staticClassName()
{
    static const QString n = QStringLiteral("config::Prefs::AnnotationPrefsItem");
    return n;
}
const QString& Prefs::AnnotationPrefsItem::staticClassTag()
{
    static const QString t = tagOf(param::LeafInput<Flag>::staticClassTag(), staticClassName());
    return t;
}

// Generates the long name, identity and destructor of a group. The long name is looked up in the
// context of param::Param, not in a context per class as with the leaves. AnnotationGeneralPrefs
// is written out below, as its destructor has items to delete.
#define ZEL_CONFIG_PREFS_GROUP(Class, longName)                                                                 \
    QString Prefs::Class::uiNameLong() const { return QCoreApplication::translate("zel::param::Param", longName); } \
    const QString& Prefs::Class::staticClassName()                                                              \
    {                                                                                                           \
        static const QString n = QStringLiteral("config::Prefs::" #Class);                                     \
        return n;                                                                                               \
    }                                                                                                           \
    const QString& Prefs::Class::staticClassTag()                                                               \
    {                                                                                                           \
        static const QString t = tagOf(param::Param::staticClassTag(), staticClassName());                     \
        return t;                                                                                               \
    }                                                                                                           \
    Prefs::Class::~Class() = default;
ZEL_CONFIG_PREFS_GROUP(AnnotationCursorPosPrefs, "Cursor Position")
ZEL_CONFIG_PREFS_GROUP(AnnotationDefectPrefs, "Cursor Measurements")
ZEL_CONFIG_PREFS_GROUP(AnnotationdefectZonePrefs, "Defect Measurements")
#undef ZEL_CONFIG_PREFS_GROUP

#define ZEL_ITEM(n) n(this, QStringLiteral(#n))

QString Prefs::AnnotationGeneralPrefs::uiNameLong() const
{
    return QCoreApplication::translate("zel::param::Param", "General");
}
const QString& Prefs::AnnotationGeneralPrefs::staticClassName()
{
    static const QString n = QStringLiteral("config::Prefs::AnnotationGeneralPrefs");
    return n;
}
const QString& Prefs::AnnotationGeneralPrefs::staticClassTag()
{
    static const QString t = tagOf(param::Param::staticClassTag(), staticClassName());
    return t;
}
// ZEL_ITEM passes the member's own identifier as the parameter name, so renaming a member also
// renames the parameter in the tree.
Prefs::AnnotationGeneralPrefs::AnnotationGeneralPrefs(param::Param* parent, const QString& name)
    : param::Param(parent, name), ZEL_ITEM(generalViewPref), ZEL_ITEM(generalTypePref)
{
    // Creates generalCommentPref1 to generalCommentPref4.
    addComments(4);
}
// The comment switches come from new in addComments and are deleted here. A destructor body runs
// before the members and the base are destroyed, so the items go while their parent is still
// intact.
Prefs::AnnotationGeneralPrefs::~AnnotationGeneralPrefs()
{
    qDeleteAll(mComments);
}
// Appends n switches and numbers them on from the present size, which keeps the names distinct
// over repeated calls: after the constructor's four, addComments(2) makes generalCommentPref5 and
// generalCommentPref6. Zero or a negative count adds nothing.
void Prefs::AnnotationGeneralPrefs::addComments(int n)
{
    for (int i = 0; i < n; ++i)
        mComments << new AnnotationPrefsItem(this, QStringLiteral("generalCommentPref%1").arg(mComments.size() + 1));
}
// The index starts at 0 while the names start at 1, so comment(0) is generalCommentPref1. With
// four comments, comment(4) and comment(-1) both fall back to that first one. The empty list is
// tested beforehand because QList::first must not be called on it.
Prefs::AnnotationPrefsItem* Prefs::AnnotationGeneralPrefs::comment(int index) const
{
    if (mComments.isEmpty())
        return nullptr;
    return index >= 0 && index < mComments.size() ? mComments.at(index) : mComments.first();
}

// C++ constructs members in the order of their declaration, whatever order is written here, so the
// list repeats the order of the header.
Prefs::AnnotationCursorPosPrefs::AnnotationCursorPosPrefs(param::Param* parent, const QString& name)
    : param::Param(parent, name), ZEL_ITEM(cursorPosDeltaScanPref), ZEL_ITEM(cursorPosDeltaIndexPref),
      ZEL_ITEM(cursorPosDeltaDepthPref), ZEL_ITEM(cursorPosAreaPref), ZEL_ITEM(cursorPosCenterScanPref),
      ZEL_ITEM(cursorPosCenterIndexPref), ZEL_ITEM(cursorPosCenterDepthPref), ZEL_ITEM(cursorPosCenterTrueDepthPref)
{
}

Prefs::AnnotationDefectPrefs::AnnotationDefectPrefs(param::Param* parent, const QString& name)
    : param::Param(parent, name), ZEL_ITEM(defectMaxPref), ZEL_ITEM(defectMaxRefDbPref), ZEL_ITEM(defectMinPref),
      ZEL_ITEM(defectMeanPref), ZEL_ITEM(defectDepthPref), ZEL_ITEM(defectTrueDepthPref), ZEL_ITEM(defectMaxDPref),
      ZEL_ITEM(defectMinDPref), ZEL_ITEM(defectStandardDevPref), ZEL_ITEM(defectBondingPref)
{
}

Prefs::AnnotationdefectZonePrefs::AnnotationdefectZonePrefs(param::Param* parent, const QString& name)
    : param::Param(parent, name), ZEL_ITEM(defectZoneScan1Pref), ZEL_ITEM(defectZoneScan2Pref),
      ZEL_ITEM(defectZoneDeltaScanPref), ZEL_ITEM(defectZoneIndex1Pref), ZEL_ITEM(defectZoneIndex2Pref),
      ZEL_ITEM(defectZoneDeltaIndexPref), ZEL_ITEM(defectZoneDepth1Pref), ZEL_ITEM(defectZoneDepth2Pref),
      ZEL_ITEM(defectZoneDeltaDepthPref), ZEL_ITEM(defectZoneAreaPref)
{
}

// The four groups are members, so their switches exist as soon as this constructor ends and live
// exactly as long as this object.
Prefs::AnnotationPrefs::AnnotationPrefs(param::Param* parent, const QString& name)
    : param::Param(parent, name), ZEL_ITEM(generalPrefs), ZEL_ITEM(cursorPosPrefs), ZEL_ITEM(cursorMeasPrefs),
      ZEL_ITEM(defectZonePrefs)
{
}
Prefs::AnnotationPrefs::~AnnotationPrefs() = default;
const QString& Prefs::AnnotationPrefs::staticClassName()
{
    static const QString n = QStringLiteral("config::Prefs::AnnotationPrefs");
    return n;
}
const QString& Prefs::AnnotationPrefs::staticClassTag()
{
    static const QString t = tagOf(param::Param::staticClassTag(), staticClassName());
    return t;
}

// --- the branch ---

Prefs::Prefs(param::Param* parent, const QString& name)
    : param::Prefs(parent, name),
      mEncoderCalibDistance(new EncoderCalibDistance(this, QStringLiteral("encoderCalibDistance"))),
      ZEL_ITEM(defaultPalette), ZEL_ITEM(defaultDepthPalette), ZEL_ITEM(lastCalibration), ZEL_ITEM(keepMeasBar),
      ZEL_ITEM(browserFilter), ZEL_ITEM(browserOrder), ZEL_ITEM(autoHideMenus), ZEL_ITEM(nameGeneration),
      ZEL_ITEM(reportType), ZEL_ITEM(cursorsInfo), ZEL_ITEM(annotationsInfo), ZEL_ITEM(inspectionInfo),
      ZEL_ITEM(probeInfo), ZEL_ITEM(wedgeInfo), ZEL_ITEM(scanInfo), ZEL_ITEM(encoderInfo), ZEL_ITEM(dacInfo),
      ZEL_ITEM(dgsInfo), ZEL_ITEM(view3DInfo), ZEL_ITEM(logo), ZEL_ITEM(warningInfo), ZEL_ITEM(csvMode),
      ZEL_ITEM(halfSkip), ZEL_ITEM(nbBounceMax), ZEL_ITEM(analysisReplayFrameRate), ZEL_ITEM(aScanDisplayRange),
      ZEL_ITEM(annotationPrefs)
{
    // Both leaves are complete at this point. The link makes a filter change call
    // browserOrder.notifyDependencyAffected, which takes the order off FileType when needed.
    browserOrder.addDependency(&browserFilter);
    // The brightness only where the local unit has a backlight; without one
    // (or without a local unit) the branch has no such child.
    try {
        // The guard sits inside the try block, so it has already been released when the handler
        // runs. An exception of a type other than Exception is not caught and makes the
        // construction of the branch fail. The new child is attached through its parent argument,
        // and no pointer to it is kept here.
        param::Transaction guard(false);
        new Brightness(this, device::List::local()->backlight()->at(0));
    } catch (const Exception&) {
        // No local unit or no backlight: no brightness preference.
    }
}

#undef ZEL_ITEM

// Members are destroyed in reverse order of declaration, so browserOrder goes before the
// browserFilter it depends on. The calibration distance is held by a plain pointer and is not
// deleted here.
Prefs::~Prefs() = default;

// The pointer leads into this object: it is never null, stays valid while the branch lives and
// must not be deleted by the caller. Handing out the leaf, not its number, lets a caller depend on
// it as well as read it.
param::LeafT<Prefs::Count>* Prefs::halfSkipLeaf()
{
    return &halfSkip;
}

param::LeafT<Prefs::Count>* Prefs::bounceMaxLeaf()
{
    return &nbBounceMax;
}

// A plain Param is enough to depend on; the number itself comes from aScanPercentFsh.
param::Param* Prefs::aScanDisplayRangeLeaf()
{
    return &aScanDisplayRange;
}

double Prefs::aScanPercentFsh() const
{
    return aScanDisplayRange.percentFsh();
}

// The virtual form answers for an object at hand, the static one works without an object, as the
// registration below needs.
QString Prefs::className() const
{
    return staticClassName();
}

QString Prefs::classTag() const
{
    return staticClassTag();
}

// This string is the factory key, so it must stay equal to the name by which the branch is
// requested.
const QString& Prefs::staticClassName()
{
    static const QString name = QStringLiteral("config::Prefs");
    return name;
}

// Continues the tag of param::Prefs, giving the base's tag followed by "[config::Prefs]".
const QString& Prefs::staticClassTag()
{
    static const QString tag = tagOf(param::Prefs::staticClassTag(), staticClassName());
    return tag;
}

namespace {
// The root creates its "prefs" branch by this name.
const bool gRegistered = [] {
    // Runs while static objects are initialised. The class name sits in a local static that is
    // built on demand, so the call works in whatever order those objects are set up. The returned
    // true merely gives the variable a value, so that the lambda is run.
    param::FactoryT<param::Param>::instance()->Register(Prefs::staticClassName(), &param::createParam<Prefs>);
    return true;
}();
} // namespace

} // namespace zel::config
