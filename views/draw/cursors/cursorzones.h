#pragma once

#include <QPolygon>

// The polygons of the cursors' hot zones.
namespace cursorzones {

// The rectangle with these two corners, both included.
inline QPolygon rect(int x1, int y1, int x2, int y2)
{
    return QPolygon({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2)});
}

// The band around a segment: corners 6 pixels from the ends at 45 degrees
// to it, truncated to whole pixels; a horizontal segment gets 4 pixels
// beyond its ends and above and below.
Q_DECL_EXPORT QPolygon segmentBand(int x1, int y1, int x2, int y2);

} // namespace cursorzones
