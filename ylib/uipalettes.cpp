#include "ylib/uipalettes.h"

#include <QColor>

namespace zel {
namespace gui {

// Default-constructed during static initialisation: the roles that
// initUiPalettes() does not set keep those values.
QPalette uiPaletteNormal;
QPalette uiPaletteNormalFocus;
QPalette uiPaletteHighContrast;
QPalette uiPaletteHighContrastFocus;
QPalette uiPaletteCyan;
QPalette uiPaletteGreen;

namespace {

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor yellow(255, 240, 0);
const QColor grey120(120, 120, 120);
const QColor grey90(90, 90, 90);
const QColor grey60(60, 60, 60);
const QColor grey40(40, 40, 40);
const QColor grey235(235, 235, 235);
const QColor cyan(0, 182, 222);
const QColor green(36, 168, 52);

// Set for every group first; the disabled group is adjusted afterwards.
void setAll(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    palette.setBrush(role, QBrush(color));
}

void fillTheme(QPalette& palette, const QColor& text, const QColor& background, const QColor& alternate,
    const QColor& light, const QColor& dark, const QColor& mid)
{
    setAll(palette, QPalette::WindowText, text);
    setAll(palette, QPalette::Button, background);
    setAll(palette, QPalette::Light, light);
    setAll(palette, QPalette::Dark, dark);
    setAll(palette, QPalette::Mid, mid);
    setAll(palette, QPalette::Text, text);
    setAll(palette, QPalette::ButtonText, text);
    setAll(palette, QPalette::Base, background);
    setAll(palette, QPalette::Window, background);
    // Set here, not inherited from the style: every other row of a table
    // must stay a shade of the theme's background under its text.
    setAll(palette, QPalette::AlternateBase, alternate);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setBrush(QPalette::Disabled, role, QBrush(grey120));
}

void fillThumbnail(QPalette& palette, const QColor& color)
{
    setAll(palette, QPalette::WindowText, black);
    setAll(palette, QPalette::Button, color);
    setAll(palette, QPalette::Light, color);
    setAll(palette, QPalette::Midlight, white);
    setAll(palette, QPalette::Dark, color);
    setAll(palette, QPalette::Mid, color);
    setAll(palette, QPalette::Text, black);
    setAll(palette, QPalette::BrightText, black);
    setAll(palette, QPalette::ButtonText, black);
    setAll(palette, QPalette::Base, color);
    setAll(palette, QPalette::Window, color);
    setAll(palette, QPalette::Shadow, color);
    setAll(palette, QPalette::ToolTipBase, color);
    setAll(palette, QPalette::ToolTipText, black);
    for (QPalette::ColorRole role :
        { QPalette::WindowText, QPalette::Text, QPalette::BrightText, QPalette::ButtonText })
        palette.setBrush(QPalette::Disabled, role, QBrush(grey90));
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, QBrush(black));
    palette.setBrush(QPalette::Active, QPalette::Highlight, QBrush(color));
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, QBrush(yellow));
}

// A copy of the complete unfocused palette with the active window text cyan.
QPalette focusVariant(const QPalette& unfocused)
{
    QPalette focus = unfocused;
    focus.setBrush(QPalette::Active, QPalette::WindowText, QBrush(cyan));
    return focus;
}

} // namespace

void initUiPalettes()
{
    fillTheme(uiPaletteNormal, white, black, grey40, white, grey120, black);
    uiPaletteNormalFocus = focusVariant(uiPaletteNormal);
    fillTheme(uiPaletteHighContrast, black, white, grey235, grey60, white, white);
    uiPaletteHighContrastFocus = focusVariant(uiPaletteHighContrast);
    fillThumbnail(uiPaletteCyan, cyan);
    fillThumbnail(uiPaletteGreen, green);
}

} // namespace gui
} // namespace zel
