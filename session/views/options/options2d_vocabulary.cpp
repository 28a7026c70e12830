// The texts, help pages, interface flags and identities of the 2D option
// classes. Every text, the help page too, is translated in the context
// "Parameter::" followed by the class (the palette position uses that of
// the extraction mode).
#include "session/views/options/options2d.h"

#include <QCoreApplication>

namespace zel::session {

using param::Param;

// Each use defines the text members, the identity and widgetProperties() for one class, so the
// class must declare all of them in the header, through ZEL_VIEW_OPTION_COMMON or by hand as
// Rulers, Grids and FrameRange do. The context is a separate argument because it may differ from
// the class name: PalettePosition passes "DepthAmplitude", and switching it to its own name would
// make its texts miss the translations stored under the other context. props is a plain integer of
// combined bits, which QFlag carries into the flags type.
#define ZEL_VIEW_OPTION_DEFINE(Class, context, props, shortName, longName, page, help)                       \
    ZEL_PARAM_VOCABULARY_DEFINE(ViewOptions2dData::Class, Base, context, shortName, longName, page, help)     \
    ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions2dData::Class, Base)                                          \
    Param::WidgetProps ViewOptions2dData::Class::widgetProperties() const { return WidgetProps(QFlag(props)); }

// Serves the classes declared by ZEL_VIEW_OPTION_FLAG, whose defaultValue() it also defines. The
// class name doubles as translation context through #Class, so TopRuler looks its texts up under
// "TopRuler", and renaming a class also moves its translations. The interface flags are fixed at
// 87; an on/off option that needs other flags uses ZEL_VIEW_OPTION_DEFINE and writes its own
// defaultValue(), as DacShow does with 95.
#define ZEL_VIEW_FLAG_DEFINE(Class, initial, shortName, longName, page, help)                                \
    ZEL_VIEW_OPTION_DEFINE(Class, #Class, 87, shortName, longName, page, help)                               \
    options2d::Flag ViewOptions2dData::Class::defaultValue() const { return options2d::Flag(initial); }

// Rulers and grids.
ZEL_VIEW_FLAG_DEFINE(TopRuler, false, "Top Ruler", "", "help/en/view_top_bottom_left_right_rulers.html",
                     "Enable top ruler display.")
ZEL_VIEW_FLAG_DEFINE(BottomRuler, false, "Bottom Ruler", "", "help/en/view_top_bottom_left_right_rulers.html",
                     "Enable bottom ruler display.")
ZEL_VIEW_FLAG_DEFINE(LeftRuler, false, "Left Ruler", "", "help/en/view_top_bottom_left_right_rulers.html",
                     "Enable left ruler display.")
ZEL_VIEW_FLAG_DEFINE(RightRuler, false, "Right Ruler", "", "help/en/view_top_bottom_left_right_rulers.html",
                     "Enable right ruler display.")
ZEL_VIEW_OPTION_DEFINE(Rulers, "Rulers", 87, "Rulers", "", "help/en/view_horizontal_vertical_grid.html",
                       "Enable rulers display.")
ZEL_VIEW_FLAG_DEFINE(CircularRuler, false, "Circular Ruler", "", "help/en/view_circular_ruler.html",
                     "Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.")
ZEL_VIEW_FLAG_DEFINE(VerticalGrid, false, "Vertical Grid", "", "help/en/view_horizontal_vertical_grid.html",
                     "Enable vertical grid display.")
ZEL_VIEW_FLAG_DEFINE(HorizontalGrid, false, "Horizontal Grid", "", "help/en/view_horizontal_vertical_grid.html",
                     "Enable horizontal grid display.")
ZEL_VIEW_FLAG_DEFINE(DotsGrid, false, "Dots Grid", "", "", "Enable Dots grid display.")
ZEL_VIEW_OPTION_DEFINE(Grids, "Grids", 87, "Grids", "", "help/en/view_horizontal_vertical_grid.html",
                       "Enable grids display.")

// Overlays, curves and measures.
ZEL_VIEW_FLAG_DEFINE(Envelope, false, "Envelope", "", "help/en/view_envelope.html", "Enable envelope mode.")
ZEL_VIEW_OPTION_DEFINE(ReferenceAScan, "ReferenceAScan", 87, "Reference A-Scan", "",
                       "help/en/view_reference_a_scan.html",
                       "Selects the Reference A-Scan to display in the view background.")
ZEL_VIEW_FLAG_DEFINE(PartOverlay, false, "Part Overlay", "", "help/en/view_part_overlay.html",
                     "Enable part overlay display.")
ZEL_VIEW_OPTION_DEFINE(DacShow, "DacShow", 95, "Show DAC", "Display DAC Curve", "help/en/view_show_dac_dgs_tcg.html",
                       "Shows or hides the DAC Curve in the A-Scan view.")
options2d::Flag ViewOptions2dData::DacShow::defaultValue() const { return options2d::Flag(true); }
// The header declares DGSShow as an on/off option, but its flags are 95 instead of 87, so the
// general macro is used. That macro defines no default, hence the separate defaultValue() after
// it; without that definition the declared override would have no body and the program would not
// link.
ZEL_VIEW_OPTION_DEFINE(DGSShow, "DGSShow", 95, "Show DGS", "Display DGS Curve", "help/en/view_show_dac_dgs_tcg.html",
                       "Shows or hides the DGS Curve in the A-Scan.")
options2d::Flag ViewOptions2dData::DGSShow::defaultValue() const { return options2d::Flag(true); }
// Like the DAC and DGS curves, this one starts switched on, while the rulers and grids start off.
// The default is only the option's own state; whether a curve option applies to the view at all is
// a separate question, held by ViewInCalibration.
ZEL_VIEW_OPTION_DEFINE(TCGShow, "TCGShow", 95, "Show TCG", "Display TCG Curve", "help/en/view_show_dac_dgs_tcg.html",
                       "Shows or hides the TCG Curve in the A-Scan.")
options2d::Flag ViewOptions2dData::TCGShow::defaultValue() const { return options2d::Flag(true); }
// This class declares neither texts nor widgetProperties() in the header, so only its identity is
// defined here. ZEL_VIEW_OPTION_DEFINE would not compile for it, since it defines members the
// class does not declare.
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions2dData::ViewInCalibration, Base)
ZEL_VIEW_FLAG_DEFINE(ViewTag, true, "Show Measures", "Show Measures in View", "help/en/view_show_measures.html",
                     "Enable the display of cursor measurement overlays in the view area.")
ZEL_VIEW_OPTION_DEFINE(OverlayNbSkips, "OverlayNbSkips", 127, "Half Skip", "Half Skip Overlays",
                       "help/en/view_skip_qty.html", "Number of parts (half-skips) to display in 2D view.")
ZEL_VIEW_FLAG_DEFINE(IFTCulling, false, "IFT Culling", "", "help/en/view_ift_culling.html",
                     "Keep only the samples past the IFT gate.")
ZEL_VIEW_FLAG_DEFINE(ShowBScan, true, "Show B-Scan", "Show B-Scan data", "help/en/view_show_bscan.html",
                     "Display or not the data of the B-Scan.")

// Palette, extraction mode and line colours.
ZEL_VIEW_OPTION_DEFINE(Palette, "Palette", 95, "View Palette", "", "help/en/view_palette.html",
                       "Selects the color palette used to show the amplitude or depth in views.")
ZEL_VIEW_OPTION_DEFINE(DepthAmplitude, "DepthAmplitude", 95, "Depth/Amp Mode", "Depth/Amplitude Mode",
                       "help/en/view_depth_amp_mode.html", "Toggles the extraction mode for the view.")
ZEL_VIEW_OPTION_DEFINE(DepthPath, "DepthPath", 95, "Depth/Path Mode", "", "help/en/view_depth_path_mode.html",
                       "Toggles the display of depth or path based measures.")
ZEL_VIEW_OPTION_DEFINE(PalettePosition, "DepthAmplitude", 95, "Palette Pos.", "Palette Position",
                       "help/en/view_palette_position.html",
                       "Determine where the color palette will be displayed in view.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions2dData::ThresholdPalette, Base)
Param::WidgetProps ViewOptions2dData::ThresholdPalette::widgetProperties() const
{
    // Both ends of the palette share this value, whatever mIsLow says.
    return WidgetProps(QFlag(118));
}
// One class serves both ends of the palette, so the name depends on the instance and is put
// together on each call from mIsLow, which is const and set at construction. The macros above take
// one fixed text per class and could not do this.
QString ViewOptions2dData::ThresholdPalette::uiNameShort() const
{
    // These English words are also the lookup keys for the translation below, so changing one
    // means changing its entry in the translation files too.
    const char* end = mIsLow ? "Low" : "High";
    // The phrase and the word are translated separately, then joined at %1, which lets a language
    // place the word where its grammar wants it. With no translation found, translate() returns
    // the source text, so a low threshold reads "Threshold Low". The width of 0 means no padding,
    // so the fill character has no effect. The context is written in full here, with its
    // "Parameter::" prefix.
    return QCoreApplication::translate("Parameter::ThresholdPalette", "Threshold %1")
        .arg(QCoreApplication::translate("Parameter::ThresholdPalette", end), 0, QLatin1Char(' '));
}

// The common part of the four line colour options is defined once here: flags and help page.
// ColorCurLine and its siblings inherit these and add their own identity, name, help text and
// default.
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions2dData::ThicknessBScanLine, Base)
Param::WidgetProps ViewOptions2dData::ThicknessBScanLine::widgetProperties() const
{
    // None of the four colour classes overrides this, so a change here reaches all of them.
    // OverlayNbSkips has the same number but states it separately.
    return WidgetProps(QFlag(127));
}
// The page is looked up under the base class's context, so one translation entry covers all four
// colours, whereas their names and help texts each use the context of their own class.
ZEL_PARAM_TEXT(ViewOptions2dData::ThicknessBScanLine, helpFile, "ThicknessBScanLine", "help/en/view_line_colors.html")

#define ZEL_VIEW_LINE_DEFINE(Class, initial, shortName, help)                                                \
    ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions2dData::Class, Base)                                          \
    ZEL_PARAM_TEXT(ViewOptions2dData::Class, uiNameShort, #Class, shortName)                                 \
    ZEL_PARAM_TEXT(ViewOptions2dData::Class, helpString, #Class, help)                                       \
    options2d::Text ViewOptions2dData::Class::defaultValue() const { return options2d::Text(initial); }
ZEL_VIEW_LINE_DEFINE(ColorCurLine, QStringLiteral("None"), "Cur Line Color", "The color of the current depth line.")
ZEL_VIEW_LINE_DEFINE(ColorMinLine, enums::Color::strings.value(enums::Color::Red), "Min Line Color",
                     "The color of the minimum depth line.")
ZEL_VIEW_LINE_DEFINE(ColorMaxLine, QStringLiteral("None"), "Max Line Color", "The color of the maximum depth line.")
ZEL_VIEW_LINE_DEFINE(ColorAvgLine, enums::Color::strings.value(enums::Color::White), "Avg Line Color",
                     "The color of the Average depth Line.")

// Orientation, scrolling, zoom and frames.
ZEL_VIEW_FLAG_DEFINE(AspectRatioModeToggle, false, "Fixed aspect ratio", "", "help/en/view_aspectratiomode.html",
                     "Toggle between fixed aspect ratio and scaled aspect ratio.")
ZEL_VIEW_OPTION_DEFINE(Orientation, "Orientation", 87, "View Orientation", "", "help/en/view_orientation.html",
                       "Choose the orientation of the view.")
ZEL_VIEW_OPTION_DEFINE(ScrollingMode, "ScrollingMode", 87, "View Scrolling Mode", "",
                       "help/en/view_scrolling_mode.html", "Choose the scrolling mode of the view.")
ZEL_VIEW_OPTION_DEFINE(EncodedScrollingMode, "EncodedScrollingMode", 87, "View Scrolling Mode", "",
                       "help/en/view_scrolling_mode.html", "Choose the scrolling mode of the view.")
ZEL_VIEW_OPTION_DEFINE(ZoomView, "ZoomView", 118, "Zoom", "", "help/en/view_zoom.html", "Zoom factor.")
ZEL_VIEW_OPTION_DEFINE(FrameRange, "FrameRange", 118, "Frame Range", "", "help/en/view_frame_start_range.html",
                       "Length of the zoomed area, in frame quantity.")
ZEL_VIEW_OPTION_DEFINE(FrameStart, "FrameStart", 118, "Frame Start", "", "help/en/view_frame_start_range.html",
                       "First frame of the zoomed area.")
ZEL_VIEW_OPTION_DEFINE(ZoomView2, "ZoomView2", 118, "Zoom", "", "help/en/view_zoom.html", "Zoom factor.")
ZEL_VIEW_OPTION_DEFINE(ZoomSmallestAxisSize, "ZoomSmallestAxisSize", 118, "Zoom Axis", "", "help/en/view_zoom.html",
                       "Zoom Smallest Axis factor.")
ZEL_VIEW_OPTION_DEFINE(ScrollBar, "ScrollBar", 118, "ScrollBar", "", "help/en/view_zoom.html", "Scroll Bar.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions2dData::BoundingBoxSize, Base)
QString ViewOptions2dData::BoundingBoxSize::uiNameShort() const
{
    // Returned without a call to translate(), so an entry in a translation file would have no
    // effect on it.
    return QStringLiteral("BoundingBoxSize");
}
// The three texts are written by hand because the class declares them one by one in the header
// instead of through ZEL_PARAM_VOCABULARY. It declares no helpFile() or widgetProperties(), so
// those stay as the base class has them.
QString ViewOptions2dData::BoundingBoxSize::uiNameLong() const
{
    // Goes through the virtual short name, so the two cannot drift apart: both give
    // "BoundingBoxSize", and a class that overrides the short name changes the long one as well.
    return uiNameShort();
}
QString ViewOptions2dData::BoundingBoxSize::helpString() const
{
    return QStringLiteral("The size of a bounding box.");
}

} // namespace zel::session
