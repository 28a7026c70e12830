#pragma once

// Where the colour resolution of zel::enums::Color reads the user interface
// palette preference (a zel::enums::Prefs::UIPalette value). The preferences
// branch lives far above this library, so it installs its reader here when it
// is created; until then, and after setUiPaletteSource(nullptr), the palette
// is "Normal".

namespace zel::enums {

// Returns the current preference value. Called from any thread; a reader
// that takes the parameter transaction must not be called with it held by
// another lock of the caller's.
using UiPaletteSource = int (*)();

void setUiPaletteSource(UiPaletteSource source);
UiPaletteSource uiPaletteSource();

// The value the installed source gives, or Normal without one.
int currentUiPalette();

} // namespace zel::enums
