#pragma once

#include <QtGlobal>

// One link between leaves of points of two cursors, as a layout document
// keeps it: the first point (its cursor's layout id and its index in the
// cursor's points), the second point, and the axis kind of the linked leaves.

namespace zel::session {

struct CursorLink
{
    qint32 cursoridA = -1;
    qint32 pointA = -1;
    qint32 cursoridB = -1;
    qint32 pointB = -1;
    qint32 axis = -1;
};

} // namespace zel::session
