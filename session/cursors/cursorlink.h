#pragma once

#include <QtGlobal>

// One link between leaves of points of two cursors, as a layout document
// keeps it: the first point (its cursor's layout id and its index in the
// cursor's points), the second point, and the axis kind of the linked leaves.

namespace zel::session {

struct CursorLink
{
    qint32 cursorIdA = 0;
    qint32 pointA = 0;
    qint32 cursorIdB = 0;
    qint32 pointB = 0;
    // A zel::enums::Axis value.
    qint32 axis = 0;
};

} // namespace zel::session
