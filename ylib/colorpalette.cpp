#include "ylib/colorpalette.h"

namespace zel {
namespace gui {

QMap<QString, ColorPalette> colorPalettes;

} // namespace gui
} // namespace zel
