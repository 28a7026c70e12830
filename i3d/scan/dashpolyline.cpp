/*
 * Walks the polyline segment by segment and carries the position in the dash pattern over from one
 * to the next.
 */
#include "i3d/scan/dashpolyline.h"

#include <cmath>

namespace zel::i3d {

QVector<QVector3D> dashPolyline(const QVector<QVector3D>& points, double dash, double gap)
{
    QVector<QVector3D> out;
    // Written as negated comparisons so that NaN also counts as solid.
    const bool solid = !(dash > 0) || !(gap > 0);
    // Where in the pattern the walk stands: [0, dash) on, [dash, dash + gap) off.
    double phase = 0;
    const double period = dash + gap;
    for (int i = 1; i < points.size(); ++i) {
        const QVector3D a = points.at(i - 1);
        const QVector3D b = points.at(i);
        const double length = double((b - a).length());
        // Skips repeated points, which have no direction to divide by; the phase stays as it was.
        if (!(length > 0) || !std::isfinite(length))
            continue;
        if (solid) {
            out << a << b;
            continue;
        }
        const QVector3D direction = (b - a) / float(length);
        double s = 0;
        while (s < length) {
            const bool on = phase < dash;
            const double left = on ? dash - phase : period - phase;
            // Stops at the pattern change or the corner, whichever is nearer. With dash 2, gap 1
            // and a segment of 2.5, the steps are 2 and 0.5, and the next segment begins with the
            // remaining 0.5 of gap.
            const double step = std::min(left, length - s);
            if (on)
                out << a + direction * float(s) << a + direction * float(s + step);
            s += step;
            phase += step;
            if (phase >= period)
                phase -= period;
        }
    }
    return out;
}

} // namespace zel::i3d
