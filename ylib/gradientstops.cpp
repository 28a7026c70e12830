/*
 * Moves the stops of a colour ramp linearly to new limits and cuts the outcome to 0 to 1.
 * rescaleGradientStops works out the ramp's first position and extent once and passes them to one
 * of two helpers, which fill the result list it owns. The helpers look no further than the
 * neighbouring stop to find where a limit is crossed, so the stops must come in ascending order.
 * Kept stops retain their alpha, while cut colours are opaque.
 */
#include "ylib/gradientstops.h"

#include <QColor>

#include <cmath>

namespace zel {
namespace gui {

namespace {

// Component-wise (1 - t) c + t d, truncated toward zero, opaque.
QColor colorBetween(const QColor& c, const QColor& d, double t)
{
    // Always within 0 to 1 for finite limits; infinite limits must not turn
    // into an undefined conversion to int.
    if (!(t >= 0))
        t = 0;
    else if (t > 1)
        t = 1;
    const auto mix = [t](int a, int b) { return int((1.0 - t) * a + t * b); };
    return QColor(mix(c.red(), d.red()), mix(c.green(), d.green()), mix(c.blue(), d.blue()), 255);
}

// With stops at 0, 0.5 and 1, start -0.5 and end 1.5, the positions become -0.5, 0.5 and 1.5. The
// first yields a stop at 0 mixed half and half with its neighbour, the second stays, and the third
// yields a stop at 1 mixed the same way.
void rescalePlain(const QGradientStops& stops, double start, double range, double first, double span,
    QGradientStops& result)
{
    const int n = stops.size();
    const auto mapped = [&](int i) { return start + range * (stops[i].first - first) / span; };
    for (int i = 0; i < n; ++i) {
        const double v = mapped(i);
        const QColor& color = stops[i].second;
        if (v < 0) {
            if (i + 1 < n) {
                const double w = mapped(i + 1);
                if (w > 0 && v != w)
                    result.append({ 0.0, colorBetween(color, stops[i + 1].second, -v / std::fabs(v - w)) });
            }
        } else if (v <= 1) {
            result.append({ v, color });
        } else if (v > 1) {
            if (i > 0) {
                const double w = mapped(i - 1);
                if (w < 1 && v != w)
                    result.append({ 1.0,
                        colorBetween(color, stops[i - 1].second, std::fabs(v - 1) / std::fabs(v - w)) });
            }
        }
    }
}

void rescaleMirrored(const QGradientStops& stops, double start, double range, double first, double span,
    QGradientStops& result)
{
    QGradientStops work;
    if (stops.first().second == stops.last().second) {
        // Already symmetric: used as it is.
        work = stops;
    } else {
        // The ramp compressed into the right half, its mirror image in the left.
        for (const QGradientStop& stop : stops) {
            // A stop at 0.4 goes to 0.7 and 0.3; appending one and prepending the other keeps work
            // ascending.
            work.append({ 0.5 + 0.5 * stop.first, stop.second });
            work.prepend({ 0.5 - 0.5 * stop.first, stop.second });
        }
    }

    int from = 0;
    // Only the right half is mapped; the left half of the result comes from reflecting it.
    while (from < work.size() && work[from].first < 0.5)
        ++from;
    const auto mapped = [&](int j) { return 0.5 + start / 2 + range * (work[j].first - 0.5 - first) / span; };
    for (int j = from; j < work.size(); ++j) {
        const double f = mapped(j);
        const QColor& color = work[j].second;
        if (f < 0.5) {
            if (j + 1 < work.size()) {
                // The minimum gap of 0.0001 keeps the division away from stops that nearly
                // coincide.
                const double g = mapped(j + 1);
                if (g >= 0.5 && std::fabs(g - f) > 0.0001)
                    result.append({ 0.5,
                        colorBetween(color, work[j + 1].second, std::fabs(0.5 - f) / std::fabs(g - f)) });
            }
        } else if (f <= 1) {
            result.append({ f, color });
            result.prepend({ 1 - f, color });
        } else if (f > 1) {
            if (j > 0) {
                const double g = mapped(j - 1);
                if (g < 1) {
                    // One cut colour serves both ends: for a two-colour ramp from 0 to 1 with
                    // start 0 and end 2, the last stop lands at 1.5, so 0 and 1 both get the
                    // half-way mix.
                    const QColor cut
                        = colorBetween(color, work[j - 1].second, std::fabs(f - 1) / std::fabs(f - g));
                    result.append({ 1.0, cut });
                    result.prepend({ 0.0, cut });
                }
            }
        }
    }
}

} // namespace

QGradientStops rescaleGradientStops(const QGradientStops& stops, double start, double end, bool mirrored)
{
    QGradientStops result;
    if (stops.isEmpty())
        return result;
    const int n = stops.size();
    const double first = stops.first().first;
    const double span = stops.last().first - first;
    const double range = end - start;

    // A ramp without extent (one stop, or all at one position) cannot be
    // mapped; it falls through to the one-colour result below.
    if (span != 0) {
        if (mirrored)
            rescaleMirrored(stops, start, range, first, span, result);
        else
            rescalePlain(stops, start, range, first, span, result);
    }

    // A ramp moved wholly below 0, such as start -2 and end -1, leaves neither stop nor cut; its
    // last colour then fills the range.
    if (result.isEmpty()) {
        const QColor& color = (mirrored && start >= 1) ? stops[n / 2].second : stops[n - 1].second;
        result.append({ 0.0, color });
        result.append({ 1.0, color });
    }
    return result;
}

} // namespace gui
} // namespace zel
