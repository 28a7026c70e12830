#pragma once

#include <QPalette>
#include <QtGlobal>

// The interface palettes of the two interface themes, "Normal" (light on
// black) and "High Contrast" (black on white), with their focus variants, and
// the cyan and green palettes of layout thumbnails. Filled once by
// initUiPalettes() in main; used on the GUI thread.
namespace zel {
namespace gui {

extern Q_DECL_EXPORT QPalette uiPaletteNormal;
extern Q_DECL_EXPORT QPalette uiPaletteNormalFocus;
extern Q_DECL_EXPORT QPalette uiPaletteHighContrast;
extern Q_DECL_EXPORT QPalette uiPaletteHighContrastFocus;
extern Q_DECL_EXPORT QPalette uiPaletteCyan;
extern Q_DECL_EXPORT QPalette uiPaletteGreen;

Q_DECL_EXPORT void initUiPalettes();

} // namespace gui
} // namespace zel
