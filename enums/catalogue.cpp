/*
 * Supplies the display texts of the catalogue's enumerations and works out the two colours that
 * depend on the interface palette. Each registration lists its texts in the order of the
 * enumerators, so position ties them together: in Axis, "Focal Law" is text 3 and FocalLaw is
 * enumerator 3. A new enumerator needs its text in the same slot here and, where the struct has a
 * Value, a higher count there. Spelling and letter case belong to the stored form too, as in "Top
 * left Column". Color::rgb in the header passes Background and Foreground on to the two functions
 * at the end, which consult the palette preference.
 */
#include "enums/catalogue.h"

#include "enums/uipalettesource.h"

// Registered before main runs, in this order; the lists are read-only
// afterwards.
ZEL_REGISTER_ENUMERATION(zel::enums::ClockFrequency, "50 MHz", "62.5 MHz", "65 MHz", "100 MHz", "200 MHz")
ZEL_REGISTER_ENUMERATION(
    zel::enums::Scan::SubSampling, "1:1", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:128", "Auto")
ZEL_REGISTER_ENUMERATION(
    zel::enums::Scan::Averaging, "Disabled", "over 2", "over 4", "over 8", "over 16", "over 32")
ZEL_REGISTER_ENUMERATION(zel::enums::Scan::SignalReprocessing, "Averaging", "Keep Max")
ZEL_REGISTER_ENUMERATION(zel::enums::Scan::IftGateType, "Absolute", "Positive", "Negative")
ZEL_REGISTER_ENUMERATION(zel::enums::TravelMode, "Full Path", "Half Path", "Full Time", "Half Time")
ZEL_REGISTER_ENUMERATION(zel::enums::Part::Geometry, "Plate", "Outside Pipe", "Inside Pipe")
ZEL_REGISTER_ENUMERATION(zel::enums::Part::Stream, "Up Stream", "Down Stream")
ZEL_REGISTER_ENUMERATION(
    zel::enums::Probe::Connector, "Phased Array", "Ch. A TX/RX", "Ch. A RX", "Ch. B TX/RX", "Ch. B RX")
ZEL_REGISTER_ENUMERATION(zel::enums::Probe::ElementLayout, "Bottom Left Row", "Bottom Right Row",
    "Top Left Row", "Top Right Row", "Bottom Left Column", "Bottom Right Column", "Top left Column",
    "Top Right Column")
ZEL_REGISTER_ENUMERATION(
    zel::enums::Probe::Class, "Probe", "Probe1d", "Probe2d", "ProbeMono", "ProbeMonoCircular")
ZEL_REGISTER_ENUMERATION(zel::enums::Probe::UserType, "Phased-Array 1D", "Phased-Array 2D", "Mono Circular",
    "Mono Square", "Dual Crystal")
ZEL_REGISTER_ENUMERATION(zel::enums::Probe::Shape, "Rectangular", "Circular", "Wheel")
ZEL_REGISTER_ENUMERATION(zel::enums::Probe::PulseType, "Spike", "Square-Wave")
ZEL_REGISTER_ENUMERATION(zel::enums::Probe::SlavePositionMode, "Facing", "Sider")
ZEL_REGISTER_ENUMERATION(zel::enums::Wedge::Type, "None", "Angular", "Flat")
ZEL_REGISTER_ENUMERATION(zel::enums::Wedge::Configuration, "Siders", "Facing")
ZEL_REGISTER_ENUMERATION(zel::enums::Wedge::ContactSurface, "Planar", "Axial Concave",
    "Circumference Concave", "Axial Convex", "Circumference Convex")
ZEL_REGISTER_ENUMERATION(zel::enums::Axis, "X", "Y", "Z", "Focal Law", "Metal Path", "Amplitude",
    "Scan Encoder", "Index Encoder", "Frame", "Other")
ZEL_REGISTER_ENUMERATION(zel::enums::Encoder::AxisId, "Scan", "Index")
ZEL_REGISTER_ENUMERATION(zel::enums::Encoder::Setup, "Time Based", "Scan Axis Only", "Scan & Index Axes")
ZEL_REGISTER_ENUMERATION(zel::enums::Encoder::Trigger, "Grid Position", "PRF")
ZEL_REGISTER_ENUMERATION(zel::enums::Encoder::Type, "Quadrature", "Differential", "Manual")
ZEL_REGISTER_ENUMERATION(zel::enums::Encoder::AxisName, "X", "Y", "Z", "Upstream", "Downstream", "Axial",
    "Circumference", "Latitude", "Longitude", "u", "v", "North", "South", "West", "East")
ZEL_REGISTER_ENUMERATION(zel::enums::Scan::Type, "Sectorial", "Linear", "Conventional", "TOFD")
ZEL_REGISTER_ENUMERATION(zel::enums::Scan::UserType, "Sectorial PE", "Sectorial P&C", "Linear PE",
    "Linear P&C", "Mono PE", "Mono P&C", "TOFD")
ZEL_REGISTER_ENUMERATION(zel::enums::Scan::TypeFilter, "All", "Phased-Array", "Sectorial", "Linear", "Mono",
    "Conventional", "TOFD", "No TOFD", "PA, Full Rectified", "Mono, Full Rectified",
    "No TOFD, Full Rectified", "PA, Full Rectified with Wedge")
ZEL_REGISTER_ENUMERATION(zel::enums::CalibrationStatus, "None", "Partial", "Failure", "Accepted")
ZEL_REGISTER_ENUMERATION(zel::enums::Scan::CurveType, "TCG", "DAC", "DGS", "Disabled")
ZEL_REGISTER_ENUMERATION(zel::enums::ScanDACUnits, "dB", "Percent")
ZEL_REGISTER_ENUMERATION(zel::enums::ScanDGSUnits, "dB", "Percent", "ERS")
ZEL_REGISTER_ENUMERATION(
    zel::enums::Scan::Focalisation, "None", "Constant Path", "Constant Depth", "Constant Offset")
ZEL_REGISTER_ENUMERATION(zel::enums::Scan::SignalRectification, "None", "Full", "Unipolar+", "Unipolar-")
ZEL_REGISTER_ENUMERATION(
    zel::enums::ScanSmoothing, "Disabled", "PeakHold", "Linear Slow", "Linear Medium", "Linear Fast")
ZEL_REGISTER_ENUMERATION(zel::enums::WaveMode, "LW Velocity", "SW Velocity")
ZEL_REGISTER_ENUMERATION(zel::enums::LWPeakPolarity, "Negative", "Positive")
ZEL_REGISTER_ENUMERATION(zel::enums::DataResolution, "8 bits", "16 bits")
ZEL_REGISTER_ENUMERATION(zel::enums::Prefs::Language, "English", "Chinese", "French", "German", "Hungarian",
    "Italian", "Portuguese", "Slovak", "Spanish", "Russian")
ZEL_REGISTER_ENUMERATION(zel::enums::Prefs::UIPalette, "Normal", "High Contrast")
ZEL_REGISTER_ENUMERATION(zel::enums::Prefs::UnitSystem, "Metric", "Imperial")
ZEL_REGISTER_ENUMERATION(zel::enums::Prefs::DateFormat, "YY-MM-DD", "MM-DD-YY", "DD-MM-YY")
ZEL_REGISTER_ENUMERATION(zel::enums::Prefs::NameGeneration, "Incremental", "Date Stamped", "Encoder Stamped")
ZEL_REGISTER_ENUMERATION(zel::enums::Prefs::ReportType, "Long", "Short")
ZEL_REGISTER_ENUMERATION(zel::enums::Prefs::CsvExportMode, "Config", "Data")
ZEL_REGISTER_ENUMERATION(zel::enums::Prefs::BrowserFilter, "All files", "utcfg", "utdata", "Report",
    "All Probe", "UT Probe", "PA Probe", "Wedge", "Screenshot", "Image files", "Ref. A-Scan", "CSV File")
ZEL_REGISTER_ENUMERATION(
    zel::enums::Prefs::BrowserOrder, "File Type", "Date modified", "File name", "File path")
ZEL_REGISTER_ENUMERATION(zel::enums::Prefs::BrowserActionType, "Copy To", "Move To", "Save")
ZEL_REGISTER_ENUMERATION(zel::enums::Prefs::AScanDisplayRange, "100%", "150%", "200%")
ZEL_REGISTER_ENUMERATION(zel::enums::Cursors::Type, "Cursor", "Gate", "Box")
ZEL_REGISTER_ENUMERATION(zel::enums::CursorType, "Master", "Cartesian", "Corrected", "Angular", "Freehand",
    "Gate", "Box", "Angular Box", "Corrected Box", "Hyperbolic", "Frame Extractor", "Cartesian Extractor",
    "TCG Cursor", "DAC Cursor", "DGS Cursor", "IFT Gate", "Cross hair")
ZEL_REGISTER_ENUMERATION(
    zel::enums::GateAlarmState, "Alarm 1 On", "Alarm 1 Inverted", "Alarm 2 On", "Alarm 2 Inverted", "Off")
ZEL_REGISTER_ENUMERATION(zel::enums::Color, "Black", "Brown", "Red", "Orange", "Yellow", "Green", "Blue",
    "Light Blue", "Purple", "Gray", "White", "Pink", "Foreground", "Background")
ZEL_REGISTER_ENUMERATION(zel::enums::Weld::Type, "None", "Single V", "Double V", "Custom V/Bevel", "Single U",
    "Double U", "Custom U/J")
ZEL_REGISTER_ENUMERATION(zel::enums::Weld::Direction, "None", "Axial", "Circumference")
ZEL_REGISTER_ENUMERATION(
    zel::enums::Weld::BevelLocation, "Top Left", "Top Right", "Bottom Left", "Bottom Right")
ZEL_REGISTER_ENUMERATION(zel::enums::wizard::ReferenceType, "Thickness", "Radius", "Depth SDH")
ZEL_REGISTER_ENUMERATION(zel::enums::wizard::TcgWizardType, "Automated", "Manual", "Constant dB")
ZEL_REGISTER_ENUMERATION(zel::enums::viewoptions::DataColors, "No data", "No interface", "Filtered")
ZEL_REGISTER_ENUMERATION(zel::enums::viewoptions::DepthAmplitude, "Amplitude Mode", "Depth Mode")
ZEL_REGISTER_ENUMERATION(zel::enums::viewoptions::DepthPath, "Path Mode", "Depth Mode")
ZEL_REGISTER_ENUMERATION(zel::enums::viewoptions::LayoutPosition, "None", "Left", "Right", "Top", "Bottom")
ZEL_REGISTER_ENUMERATION(zel::enums::viewoptions::Orientation, "Horizontal Left", "Horizontal Right",
    "Vertical Top", "Vertical Bottom")
ZEL_REGISTER_ENUMERATION(zel::enums::viewoptions::ScrollingMode, "Stacking", "Smooth")
ZEL_REGISTER_ENUMERATION(zel::enums::viewoptions::EncodedScrollingMode, "Scroll", "Fit")
ZEL_REGISTER_ENUMERATION(zel::enums::viewoptions::PaletteAdjust, "Automatic", "Manual")
ZEL_REGISTER_ENUMERATION(zel::enums::viewoptions::Rulers, "None", "Top", "Bottom", "Left", "Right",
    "Top-Left", "Top-Right", "Bottom-Left", "Bottom-Right", "Horizontal", "Vertical", "All")
ZEL_REGISTER_ENUMERATION(zel::enums::viewoptions::Grids, "None", "Horizontal", "Vertical", "All", "Dots")
ZEL_REGISTER_ENUMERATION(zel::enums::Scan::DGSRefType, "Back Wall", "Side Drilled Hole", "Flat Bottom Hole",
    "Spherical Shaped Hole")
ZEL_REGISTER_ENUMERATION(zel::enums::Side, "TX side", "RX side")
ZEL_REGISTER_ENUMERATION(zel::enums::GateTriggerReferenceType, "Peak", "Leading Flank")

namespace zel::enums {

// Built on the preference value directly: these are pen and view colours,
// not the interface's own palette colours.
QRgb Color::backgroundRgb()
{
    // The preference is asked for on every call and nothing is cached here, so a changed palette
    // shows in the next result. Code that keeps the returned colour has to fetch it again after
    // such a change. The body stands in this source file, where the palette source is included, so
    // the header only needs the declaration.
    switch (currentUiPalette()) {
    case Prefs::UIPalette::Normal:
        // Read as 0xAARRGGBB this is alpha FF with red, green and blue at 0: opaque black. The
        // leading FF is the one thing that separates it from the plain 0 of the default branch.
        return 0xFF000000;
    case Prefs::UIPalette::HighContrast:
        // Opaque white, the reverse of the case above. It pairs with 0xFF000000 from foregroundRgb
        // under the same palette; change one and the other has to follow, or pen and view lose
        // their contrast.
        return 0xFFFFFFFF;
    default:
        // Alpha is 0 here as well, so the result is a fully transparent black and not a usable
        // view colour. UIPalette::E has a fixed qint32 base and can hold numbers without an
        // enumerator, such as 2. The branch also guarantees a return value: without it an
        // unmatched number would run off the end of the function.
        return 0;
    }
}

// The pen-side twin of backgroundRgb: same switch, same preference, opposite colours. The two are
// separate calls that each read the preference, so a caller that wants a matching pair should
// fetch both under the same palette. Color::rgb(Color::Foreground) ends up here.
QRgb Color::foregroundRgb()
{
    // A palette added to Prefs::UIPalette needs a case in both switches. With a case in one alone,
    // the other function would still answer 0 and half of the pair would be transparent.
    switch (currentUiPalette()) {
    case Prefs::UIPalette::Normal:
        // Opaque white for the dark view. It differs from what rgb(White) gives, 0x00FFFFFF, in
        // the alpha byte, so comparing the two as raw numbers fails although the visible colour is
        // the same.
        return 0xFFFFFFFF;
    case Prefs::UIPalette::HighContrast:
        // Opaque black, for the white view of this palette. As a raw number it likewise differs
        // from rgb(Black), which is 0.
        return 0xFF000000;
    default:
        // The same fallback as in backgroundRgb, so an unknown palette gives 0 for pen and view
        // alike.
        return 0;
    }
}

} // namespace zel::enums
