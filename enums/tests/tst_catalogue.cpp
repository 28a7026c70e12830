/*
 * Checks the enumeration tables against literal lists of texts, and the colour lookup against
 * literal colour values. The long table test hands each enumeration's type name, value count and
 * texts to a shared checker, and shorter tests cover enumerations without a value template and
 * texts that differ only in letter case. The colour tests then cover fixed colours, which depend
 * on the value alone, and foreground and background, which depend on a palette read through an
 * installed source function. That source outlives a single call, so the palette test clears it
 * again before it ends.
 */
#include "enums/catalogue.h"
#include "enums/configenums.h"
#include "enums/uipalettesource.h"
#include "enums/viewenums.h"

#include "enumerationcheck.h"

#include <gtest/gtest.h>

using namespace zel::enums;

// The # operator turns the argument into text exactly as spelled and the neighbouring literals
// join it, so Scan::SubSampling yields both the type zel::enums::Scan::SubSampling and the name
// "zel::enums::Scan::SubSampling::E". The texts travel as one braced list, which keeps their
// order. The count is passed separately from the list, so adding a value to an enumeration means
// changing both here.
#define CHECK_ENUMERATION(Name, count, ...)                                                                  \
    enumtest::checkEnumeration<zel::enums::Name>("zel::enums::" #Name "::E", count, { __VA_ARGS__ })

// Every table of the catalogue, the configuration side and the views, as the
// file formats have them.
TEST(Catalogue, tablesConvertBothWaysAndRegister)
{
    CHECK_ENUMERATION(ClockFrequency, 5, "50 MHz", "62.5 MHz", "65 MHz", "100 MHz", "200 MHz");
    // Positions 0 to 7 follow powers of two, so position 3 is 1:8 and position 7 is 1:128.
    // Position 8 breaks the pattern: it is "Auto", not 1:256, so a ratio can't be computed from
    // the position alone.
    CHECK_ENUMERATION(
        Scan::SubSampling, 9, "1:1", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:128", "Auto");
    // From position 1 on, the number in the text is two to the power of the position, such as
    // "over 16" at 4. Position 0 is "Disabled", not "over 1".
    CHECK_ENUMERATION(Scan::Averaging, 6, "Disabled", "over 2", "over 4", "over 8", "over 16", "over 32");
    CHECK_ENUMERATION(Scan::SignalReprocessing, 2, "Averaging", "Keep Max");
    CHECK_ENUMERATION(Scan::IftGateType, 3, "Absolute", "Positive", "Negative");
    CHECK_ENUMERATION(TravelMode, 4, "Full Path", "Half Path", "Full Time", "Half Time");
    CHECK_ENUMERATION(Part::Geometry, 3, "Plate", "Outside Pipe", "Inside Pipe");
    CHECK_ENUMERATION(Part::Stream, 2, "Up Stream", "Down Stream");
    CHECK_ENUMERATION(
        Probe::Connector, 5, "Phased Array", "Ch. A TX/RX", "Ch. A RX", "Ch. B TX/RX", "Ch. B RX");
    // "Top left Column" has a small l, unlike the seven other texts. A lookup is case-sensitive,
    // so tidying this spelling would stop texts already written this way from being read.
    CHECK_ENUMERATION(Probe::ElementLayout, 8, "Bottom Left Row", "Bottom Right Row", "Top Left Row",
        "Top Right Row", "Bottom Left Column", "Bottom Right Column", "Top left Column", "Top Right Column");
    CHECK_ENUMERATION(Probe::Class, 5, "Probe", "Probe1d", "Probe2d", "ProbeMono", "ProbeMonoCircular");
    CHECK_ENUMERATION(Probe::UserType, 5, "Phased-Array 1D", "Phased-Array 2D", "Mono Circular",
        "Mono Square", "Dual Crystal");
    CHECK_ENUMERATION(Probe::Shape, 3, "Rectangular", "Circular", "Wheel");
    CHECK_ENUMERATION(Probe::PulseType, 2, "Spike", "Square-Wave");
    CHECK_ENUMERATION(Probe::SlavePositionMode, 2, "Facing", "Sider");
    CHECK_ENUMERATION(Wedge::Type, 3, "None", "Angular", "Flat");
    // The order is the reverse of Probe::SlavePositionMode, which has "Facing" first and "Sider",
    // without the final s, second. Neither numbers nor texts can be carried from one enumeration
    // to the other without a mapping.
    CHECK_ENUMERATION(Wedge::Configuration, 2, "Siders", "Facing");
    CHECK_ENUMERATION(Wedge::ContactSurface, 5, "Planar", "Axial Concave", "Circumference Concave",
        "Axial Convex", "Circumference Convex");
    CHECK_ENUMERATION(Axis, 10, "X", "Y", "Z", "Focal Law", "Metal Path", "Amplitude", "Scan Encoder",
        "Index Encoder", "Frame", "Other");
    CHECK_ENUMERATION(Encoder::AxisId, 2, "Scan", "Index");
    CHECK_ENUMERATION(Encoder::Setup, 3, "Time Based", "Scan Axis Only", "Scan & Index Axes");
    CHECK_ENUMERATION(Encoder::Trigger, 2, "Grid Position", "PRF");
    CHECK_ENUMERATION(Encoder::Type, 3, "Quadrature", "Differential", "Manual");
    CHECK_ENUMERATION(Encoder::AxisName, 15, "X", "Y", "Z", "Upstream", "Downstream", "Axial",
        "Circumference", "Latitude", "Longitude", "u", "v", "North", "South", "West", "East");
    CHECK_ENUMERATION(Scan::Type, 4, "Sectorial", "Linear", "Conventional", "TOFD");
    // Sectorial, Linear and Mono each take two neighbouring positions, PE before P&C, and TOFD
    // takes one. The numbers therefore differ from Scan::Type: TOFD is at position 6 here but at 3
    // there.
    CHECK_ENUMERATION(Scan::UserType, 7, "Sectorial PE", "Sectorial P&C", "Linear PE", "Linear P&C",
        "Mono PE", "Mono P&C", "TOFD");
    // Some texts contain commas. Inside a string literal a comma doesn't separate macro arguments,
    // so "PA, Full Rectified" is still one of the 12 texts.
    CHECK_ENUMERATION(Scan::TypeFilter, 12, "All", "Phased-Array", "Sectorial", "Linear", "Mono",
        "Conventional", "TOFD", "No TOFD", "PA, Full Rectified", "Mono, Full Rectified",
        "No TOFD, Full Rectified", "PA, Full Rectified with Wedge");
    CHECK_ENUMERATION(CalibrationStatus, 4, "None", "Partial", "Failure", "Accepted");
    // "Disabled" comes last here, at position 3, whereas Scan::Averaging and ScanSmoothing have it
    // at 0. A zero value therefore means "TCG", not that the curve is off.
    CHECK_ENUMERATION(Scan::CurveType, 4, "TCG", "DAC", "DGS", "Disabled");
    CHECK_ENUMERATION(ScanDACUnits, 2, "dB", "Percent");
    CHECK_ENUMERATION(ScanDGSUnits, 3, "dB", "Percent", "ERS");
    CHECK_ENUMERATION(Scan::Focalisation, 4, "None", "Constant Path", "Constant Depth", "Constant Offset");
    CHECK_ENUMERATION(Scan::SignalRectification, 4, "None", "Full", "Unipolar+", "Unipolar-");
    // A different enumeration from Scan::Smoothing further down, which has four texts and starts
    // with "None". The two share no text, so a text written for one is not found in the other.
    CHECK_ENUMERATION(
        ScanSmoothing, 5, "Disabled", "PeakHold", "Linear Slow", "Linear Medium", "Linear Fast");
    CHECK_ENUMERATION(WaveMode, 2, "LW Velocity", "SW Velocity");
    CHECK_ENUMERATION(LWPeakPolarity, 2, "Negative", "Positive");
    CHECK_ENUMERATION(DataResolution, 2, "8 bits", "16 bits");
    CHECK_ENUMERATION(Prefs::Language, 10, "English", "Chinese", "French", "German", "Hungarian", "Italian",
        "Portuguese", "Slovak", "Spanish", "Russian");
    CHECK_ENUMERATION(Prefs::UIPalette, 2, "Normal", "High Contrast");
    CHECK_ENUMERATION(Prefs::UnitSystem, 2, "Metric", "Imperial");
    CHECK_ENUMERATION(Prefs::DateFormat, 3, "YY-MM-DD", "MM-DD-YY", "DD-MM-YY");
    CHECK_ENUMERATION(Prefs::NameGeneration, 3, "Incremental", "Date Stamped", "Encoder Stamped");
    CHECK_ENUMERATION(Prefs::ReportType, 2, "Long", "Short");
    CHECK_ENUMERATION(Prefs::CsvExportMode, 2, "Config", "Data");
    CHECK_ENUMERATION(Prefs::BrowserFilter, 12, "All files", "utcfg", "utdata", "Report", "All Probe",
        "UT Probe", "PA Probe", "Wedge", "Screenshot", "Image files", "Ref. A-Scan", "CSV File");
    CHECK_ENUMERATION(Prefs::BrowserOrder, 4, "File Type", "Date modified", "File name", "File path");
    CHECK_ENUMERATION(Prefs::BrowserActionType, 3, "Copy To", "Move To", "Save");
    CHECK_ENUMERATION(Prefs::AScanDisplayRange, 3, "100%", "150%", "200%");
    // Not to be confused with CursorType, which follows: "Gate" is at position 1 here but at 5
    // there, and "Box" is at 2 here but at 6 there.
    CHECK_ENUMERATION(Cursors::Type, 3, "Cursor", "Gate", "Box");
    // Positions count from zero and equal the enumeration's values, so "Box", the seventh text, is
    // value 6 and "Cross hair", the last of 17, is value 16. Inserting a text in the middle would
    // shift the later values, including those that the alias tests spell out as numbers.
    CHECK_ENUMERATION(CursorType, 17, "Master", "Cartesian", "Corrected", "Angular", "Freehand", "Gate",
        "Box", "Angular Box", "Corrected Box", "Hyperbolic", "Frame Extractor", "Cartesian Extractor",
        "TCG Cursor", "DAC Cursor", "DGS Cursor", "IFT Gate", "Cross hair");
    // "Off" is the last state, at position 4, and position 0 is "Alarm 1 On".
    // Inspection::AlarmDestination has "Off" first, so a zero means opposite things in the two.
    CHECK_ENUMERATION(
        GateAlarmState, 5, "Alarm 1 On", "Alarm 1 Inverted", "Alarm 2 On", "Alarm 2 Inverted", "Off");
    // The last two entries, at positions 12 and 13, have no colour of their own. Their colour
    // comes from the current palette, which the palette test below checks.
    CHECK_ENUMERATION(Color, 14, "Black", "Brown", "Red", "Orange", "Yellow", "Green", "Blue", "Light Blue",
        "Purple", "Gray", "White", "Pink", "Foreground", "Background");
    CHECK_ENUMERATION(Weld::Type, 7, "None", "Single V", "Double V", "Custom V/Bevel", "Single U", "Double U",
        "Custom U/J");
    CHECK_ENUMERATION(Weld::Direction, 3, "None", "Axial", "Circumference");
    CHECK_ENUMERATION(Weld::BevelLocation, 4, "Top Left", "Top Right", "Bottom Left", "Bottom Right");
    CHECK_ENUMERATION(wizard::ReferenceType, 3, "Thickness", "Radius", "Depth SDH");
    CHECK_ENUMERATION(wizard::TcgWizardType, 3, "Automated", "Manual", "Constant dB");
    CHECK_ENUMERATION(viewoptions::DataColors, 3, "No data", "No interface", "Filtered");
    CHECK_ENUMERATION(viewoptions::DepthAmplitude, 2, "Amplitude Mode", "Depth Mode");
    CHECK_ENUMERATION(viewoptions::DepthPath, 2, "Path Mode", "Depth Mode");
    CHECK_ENUMERATION(viewoptions::LayoutPosition, 5, "None", "Left", "Right", "Top", "Bottom");
    CHECK_ENUMERATION(viewoptions::Orientation, 4, "Horizontal Left", "Horizontal Right", "Vertical Top",
        "Vertical Bottom");
    CHECK_ENUMERATION(viewoptions::ScrollingMode, 2, "Stacking", "Smooth");
    CHECK_ENUMERATION(viewoptions::EncodedScrollingMode, 2, "Scroll", "Fit");
    CHECK_ENUMERATION(viewoptions::PaletteAdjust, 2, "Automatic", "Manual");
    // The combined entries are plain positions, not bit flags. "Top" is 1 and "Left" is 3, but 1 |
    // 3 gives 3, which is "Left" again, while "Top-Left" is 5.
    CHECK_ENUMERATION(viewoptions::Rulers, 12, "None", "Top", "Bottom", "Left", "Right", "Top-Left",
        "Top-Right", "Bottom-Left", "Bottom-Right", "Horizontal", "Vertical", "All");
    CHECK_ENUMERATION(viewoptions::Grids, 5, "None", "Horizontal", "Vertical", "All", "Dots");
    CHECK_ENUMERATION(
        Scan::DGSRefType, 4, "Back Wall", "Side Drilled Hole", "Flat Bottom Hole", "Spherical Shaped Hole");
    CHECK_ENUMERATION(Side, 2, "TX side", "RX side");
    CHECK_ENUMERATION(GateTriggerReferenceType, 2, "Peak", "Leading Flank");
    CHECK_ENUMERATION(Scan::Smoothing, 4, "None", "Low", "Medium", "High");
    CHECK_ENUMERATION(Scan::RejectMode, 3, "Disabled", "Linear", "Suppressive");
    CHECK_ENUMERATION(Encoder::Coverage, 2, "Spots", "Span");
    CHECK_ENUMERATION(PAUT, 3, "PA/UT", "PA", "UT");
    // The first text is empty, so an empty text is a proper entry of this table. Since an
    // EnumValue also gives an empty text for a value outside its table, only isValid() can tell
    // the two cases apart.
    CHECK_ENUMERATION(Inspection::OperatorQualification, 13, "", "Level I", "Level II", "Level III",
        "ACCP Level II", "ACCP Level III", "ASNT NDT Level III", "CGSB", "CNSC", "CSWIP", "EN-473", "JSNDI",
        "PCN");
    CHECK_ENUMERATION(Inspection::AlarmDestination, 4, "Off", "Visual", "Visual+remote", "Remote");
    CHECK_ENUMERATION(Inspection::EncodedAxisReference, 2, "Wedge Reference", "Part Reference");
    CHECK_ENUMERATION(Inspection::AnnotationTableSize, 4, "Large", "Medium", "Small", "Hidden");
    CHECK_ENUMERATION(Inspection::AnnotationMeasureType, 5, "Depth", "AWS", "DAC", "E-E", "F-F");
    CHECK_ENUMERATION(Inspection::AnnotationColumnIncrement, 3, "Numerical", "Alphabetical", "Custom");
    // The second text is "db" in small letters, while ScanDACUnits and ScanDGSUnits use "dB". The
    // spelling test below depends on this difference.
    CHECK_ENUMERATION(Inspection::AnnotationDefectDetectMode, 2, "Percent", "db");
    CHECK_ENUMERATION(Inspection::IOConfigPreset, 2, "Trundler 2", "Custom...");
    CHECK_ENUMERATION(UserSignal, 7, "None", "Gate Alarm 1", "Gate Alarm 2", "Reject State", "Record State",
        "Pulse Trig", "Scan Trig");
    CHECK_ENUMERATION(Model3D::DisplayMode, 7, "Wedge View", "Probe View", "Plan View", "Beam View",
        "Part View", "Geometry View", "Overall View");
    CHECK_ENUMERATION(Model3D::BeamDivergenceCoefficient, 5, "0 dB", "-1.5 dB", "-3 dB", "-6 dB", "-12 dB");
    CHECK_ENUMERATION(Model3D::ViewOrientation, 4, "Top", "Side", "End", "Custom");
    CHECK_ENUMERATION(ViewType, 3, "No Type", "View", "3D View");
    // "Thickness B-Scan" stands twice, at positions 4 and 5, so the text alone can't tell these
    // two values apart when it is read back. The mix of "B-scan" and "B-Scan" matters too, because
    // lookups are case-sensitive.
    CHECK_ENUMERATION(View2dType, 46, "S/L-scan", "A-scan", "B-scan", "B-scan Corrected", "Thickness B-Scan",
        "Thickness B-Scan", "Scrolling Thickness B-Scan", "C-scan", "D-scan", "L-scan", "Cumul Frame",
        "Corrected Cumul Frame", "Cumul FL", "Cumul Sample", "Top", "Side", "End", "Non-corrected S-scan",
        "Scrolling B-scan", "Scrolling C-scan", "Scrolling End", "Scrolling Top", "Scrolling D-scan",
        "Scrolling TOFD", "Encoded B-scan", "Encoded C-scan", "Encoded D-scan", "Encoded TOFD", "Encoded Top",
        "Encoded End", "Conventional", "TOFD", "Frame Object", "Inspection3D", "TX Delay Histogram",
        "RX Delay Histogram", "Merged C-Scan", "Merged Top", "Merged End", "Merged Side",
        "Merged C-Scan Encoded", "Merged Top Encoded", "Merged End Encoded", "Sensitivity Curve",
        "TCG Calibration Curve", "Wedge Delay Curve");
}

// The trait is a compile-time constant for each type. Giving one of these enumerations a value
// template would change its answer, and its line here would have to go.
TEST(Catalogue, enumerationsWithoutValueTemplate)
{
    // Enumerations without a value template still carry their texts and
    // registration; these are the ones leaves never hold.
    EXPECT_FALSE(enumtest::HasValue<Wedge::Configuration>::value);
    EXPECT_FALSE(enumtest::HasValue<Encoder::AxisName>::value);
    EXPECT_FALSE(enumtest::HasValue<Scan::TypeFilter>::value);
    EXPECT_FALSE(enumtest::HasValue<ScanSmoothing>::value);
    EXPECT_FALSE(enumtest::HasValue<Prefs::BrowserActionType>::value);
    EXPECT_FALSE(enumtest::HasValue<viewoptions::DataColors>::value);
    EXPECT_FALSE(enumtest::HasValue<Side>::value);
    EXPECT_FALSE(enumtest::HasValue<Inspection::OperatorQualification>::value);
    EXPECT_FALSE(enumtest::HasValue<Inspection::AnnotationTableSize>::value);
    EXPECT_FALSE(enumtest::HasValue<Inspection::AnnotationMeasureType>::value);
    EXPECT_FALSE(enumtest::HasValue<Inspection::AnnotationColumnIncrement>::value);
}

// Each failed lookup uses a text that differs from the real one only in the case of a letter. The
// variable starts at a value other than the expected one, so the checks show both that a miss
// leaves it alone and that a hit really writes it.
TEST(Catalogue, textsMatchOnlyTheirOwnSpelling)
{
    Probe::ElementLayout::E layout = Probe::ElementLayout::BottomLeftRow;
    EXPECT_FALSE(Probe::ElementLayout::Value::fromString(layout, QStringLiteral("Top Left Column")));
    EXPECT_EQ(layout, Probe::ElementLayout::BottomLeftRow);
    EXPECT_TRUE(Probe::ElementLayout::Value::fromString(layout, QStringLiteral("Top left Column")));
    EXPECT_EQ(layout, Probe::ElementLayout::TopLeftColumn);

    Inspection::AnnotationDefectDetectMode::E mode = Inspection::AnnotationDefectDetectMode::Percent;
    EXPECT_FALSE(Inspection::AnnotationDefectDetectMode::Value::fromString(mode, QStringLiteral("dB")));
    EXPECT_TRUE(Inspection::AnnotationDefectDetectMode::Value::fromString(mode, QStringLiteral("db")));
    EXPECT_EQ(mode, Inspection::AnnotationDefectDetectMode::Db);
}

namespace {

// The palette that paletteUnderTest reports. The function takes no arguments, so a test picks the
// palette by assigning this variable before it asks for a colour.
int sPalette = Prefs::UIPalette::Normal;
int paletteUnderTest()
{
    return sPalette;
}

// Clears the palette source when the test's scope ends. A failing ASSERT returns from the test at
// once, and without this destructor the source would stay installed for the tests that run
// afterwards.
struct PaletteSourceGuard
{
    ~PaletteSourceGuard() { setUiPaletteSource(nullptr); }
};

} // namespace

// These colours carry no alpha byte, so red is 0x00FF3333 rather than 0xFFFF3333. A number without
// a colour gives 0, which is the same as Black, so the result can't be used to detect a bad
// number. Value 15 has a colour although the table of texts ends at 13, while its neighbours 14
// and 16 give 0. Foreground and Background are left out because they depend on the palette.
TEST(Color, fixedColours)
{
    struct Case
    {
        int value;
        QRgb rgb;
    };
    const Case cases[] = { { Color::Black, 0x000000 }, { Color::Brown, 0x966208 }, { Color::Red, 0xFF3333 },
        { Color::Orange, 0xFF8400 }, { Color::Yellow, 0xFFF000 }, { Color::Green, 0x00FF00 },
        { Color::Blue, 0x0007D0 }, { Color::LightBlue, 0x0080FF }, { Color::Purple, 0x723CFF },
        { Color::Gray, 0x93919A }, { Color::White, 0xFFFFFF }, { Color::Pink, 0xFF28FF }, { 14, 0 },
        { 15, 0x00B6DE }, { 16, 0 }, { -1, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Color::rgb(c.value), c.rgb);
    }
}

TEST(Color, foregroundAndBackgroundFollowThePalettePreference)
{
    // Declared before the first ASSERT so that the source is cleared on every way out of the test.
    PaletteSourceGuard guard;
    // Without the preferences branch the palette is "Normal".
    ASSERT_EQ(uiPaletteSource(), nullptr);
    EXPECT_EQ(currentUiPalette(), Prefs::UIPalette::Normal);
    EXPECT_EQ(Color::rgb(Color::Foreground), 0xFFFFFFFFu);
    EXPECT_EQ(Color::rgb(Color::Background), 0xFF000000u);

    struct Case
    {
        int palette;
        QRgb foreground;
        QRgb background;
    };
    // High Contrast swaps the two colours of Normal. Both are opaque, with 0xFF as the top byte,
    // so the 0 given for the unknown palettes 2 and -1 differs from opaque black, 0xFF000000.
    const Case cases[] = { { Prefs::UIPalette::Normal, 0xFFFFFFFF, 0xFF000000 },
        { Prefs::UIPalette::HighContrast, 0xFF000000, 0xFFFFFFFF }, { 2, 0, 0 }, { -1, 0, 0 } };
    // Installed once, before the loop. The cases change only sPalette, so the checks pass only if
    // the source is asked again at each lookup and no earlier colour is kept.
    setUiPaletteSource(&paletteUnderTest);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.palette);
        sPalette = c.palette;
        EXPECT_EQ(Color::foregroundRgb(), c.foreground);
        EXPECT_EQ(Color::backgroundRgb(), c.background);
        EXPECT_EQ(Color::rgb(Color::Foreground), c.foreground);
        EXPECT_EQ(Color::rgb(Color::Background), c.background);
    }

    // The last case left sPalette at -1, which gives 0. Getting opaque white here therefore shows
    // that the lookup no longer calls the function and is back at Normal.
    setUiPaletteSource(nullptr);
    EXPECT_EQ(Color::rgb(Color::Foreground), 0xFFFFFFFFu);
}
