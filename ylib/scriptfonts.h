#pragma once

#include <QString>
#include <QtGlobal>

// The fonts a language's script needs. The interface and report fonts
// (Arial in the reports, the application font) hold Latin glyphs only on
// most systems: for Chinese and Cyrillic a family that has the script is
// put behind them, so that no glyph shows as a box.
namespace zel {
namespace gui {

// The family used for the script of `localeCode` ("zh_CN", "ru", ...); empty
// for a Latin script, without a GUI application or when no installed font has
// the script (which is logged, naming the Debian package to install).
Q_DECL_EXPORT QString useScriptFonts(const QString& localeCode);

} // namespace gui
} // namespace zel
