/*
 * Builds a four-cornered band around a segment from corner offsets turned with its slope.
 */
#include "views/draw/cursors/cursorzones.h"

#include <cmath>

namespace cursorzones {

QPolygon segmentBand(int x1, int y1, int x2, int y2)
{
    // Equal y values would make the slope below divide by zero.
    if (y2 == y1)
        return QPolygon({QPoint(x1 - 4, y1 + 4), QPoint(x1 - 4, y1 - 4), QPoint(x2 + 4, y2 - 4), QPoint(x2 + 4, y2 + 4)});
    const double pi = 3.14159265358979323846;
    // For (10,0) to (10,100) theta is 0 and 6*cos(45°) truncates to 4, giving corners (6,-4),
    // (14,-4), (14,104) and (6,104).
    const double theta = std::atan(double(x2 - x1) / double(y2 - y1));
    const auto corner = [theta, pi](int x, int y, double quarters) {
        const double phi = theta + quarters * pi / 4.0;
        return QPoint(x + int(6.0 * std::cos(phi)), y - int(6.0 * std::sin(phi)));
    };
    return QPolygon({corner(x1, y1, 3), corner(x1, y1, 1), corner(x2, y2, 7), corner(x2, y2, 5)});
}

} // namespace cursorzones
