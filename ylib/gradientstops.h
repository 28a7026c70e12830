#pragma once

#include <QGradient>
#include <QtGlobal>

namespace zel {
namespace gui {

// Rescales a colour ramp to the range 0 to 1 so that its first and last stops
// land at start and end (which may lie outside 0 to 1); stops outside the
// range are cut, with the colour at the cut interpolated. mirrored reflects
// the ramp about 0.5 (a ramp whose end colours are equal is taken as already
// symmetric). The views call it whenever their palette limits change.
Q_DECL_EXPORT QGradientStops rescaleGradientStops(
    const QGradientStops& stops, double start, double end, bool mirrored);

} // namespace gui
} // namespace zel
