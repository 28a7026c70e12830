/*
 * Reshapes the generic beam polygon by sliding one start corner and the diagonally opposite end
 * corner, which levels both edges.
 */
#include "views/class/yslscan/linearscanitembrusher.h"

#include <QLineF>

#include <cmath>

QPolygonF LinearScanItemBrusher::cellPolygon(const QPolygonF& cell) const
{
    const QPolygonF q = GenericScanItemBrusher::cellPolygon(cell);
    const QPointF q0 = q[0], q1 = q[1], q2 = q[2], q3 = q[3];
    double dx = 0.0;
    QPointF x;
    // For q0 = (0,0), q3 = (4,1) and sides along (-1,4), x is (4.25,0), so dx = -0.25 and dy = 1:
    // q0 moves to (-0.25,1), level with q3.
    if (QLineF(q2, q3).intersects(QLineF(q0, q0 + QPointF(1.0, 0.0)), &x) != QLineF::NoIntersection) {
        const double s = q3.y() < q0.y() ? 1.0 : -1.0;
        dx = (QLineF(q0, x).length() - (q3.x() - q0.x())) * s;
    }
    const QPointF m03 = (q0 + q3) * 0.5;
    const QPointF m12 = (q1 + q2) * 0.5;
    const double rise = m12.y() - m03.y();
    // A horizontal beam has no sign to take: no vertical correction.
    const double dy = rise == 0.0 ? 0.0 : std::copysign(std::fabs(q2.y() - q1.y()), rise);
    const QPointF d(dx, dy);
    if (q0.y() <= q3.y())
        return QPolygonF() << q0 + d << q1 << q2 - d << q3;
    return QPolygonF() << q0 << q1 - d << q2 << q3 + d;
}
