#pragma once

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QVector>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

// Plane geometry on doubles and Qt's point, line and polygon types, and the
// polynomial root finders of the focal law calculator. All pure functions.
namespace zel {
namespace math {

// Tolerance of the root finders.
constexpr double rootTolerance = 1e-8;

// An axis-aligned box; empty (x and y meaningless) while width or height is
// negative or not a number.
struct Q_DECL_EXPORT Box2d
{
    Box2d() = default;
    Box2d(double x, double y, double width, double height)
        : x(x)
        , y(y)
        , width(width)
        , height(height)
    {
    }

    bool isValid() const { return width >= 0 && height >= 0; }
    // Grows the box just enough to hold the point; an empty box becomes (x, y, 0, 0).
    void extend(const double& px, const double& py);

    double x = 0;
    double y = 0;
    double width = -1;
    double height = -1;
};

// a.x < b.x, or a.x == b.x and a.y < b.y.
Q_DECL_EXPORT bool pointLess(const QPointF& a, const QPointF& b);

// The smallest box holding the points; (0, 0, -1, -1) for an empty polygon.
Q_DECL_EXPORT Box2d boundingBox(const QPolygonF& polygon);
// Shoelace area without a closing term: pass the polygon closed.
Q_DECL_EXPORT double polygonArea(const QPolygonF& polygon);
// Monotone chain: counter-clockwise (y up), closed, collinear points dropped.
Q_DECL_EXPORT void convexHull(QVector<QPointF> points, QPolygonF& hull);
// Positive when o, a, b turn left.
Q_DECL_EXPORT double cross(const QPointF& o, const QPointF& a, const QPointF& b);

// Moves (x, y) to its foot on the infinite line through the two points.
Q_DECL_EXPORT void projectOntoLine(double& x, double& y, double x1, double y1, double x2, double y2);
Q_DECL_EXPORT double distanceToLine(const double& px, const double& py, const double& x1, const double& y1,
    const double& x2, const double& y2);
// (x2 - x1)(py - y1) - (y2 - y1)(px - x1) < 0.
Q_DECL_EXPORT bool isClockwise(const double& px, const double& py, const double& x1, const double& y1,
    const double& x2, const double& y2);
// Intersection of the two infinite lines; false when parallel (exact test).
Q_DECL_EXPORT bool intersectLines(const QLineF& a, const QLineF& b, QPointF& out);
// Clips the segment to the rectangle; false (ends unchanged) when nothing of
// it lies inside. The end nearer the given start comes first.
Q_DECL_EXPORT bool clipSegment(
    double& x1, double& y1, double& x2, double& y2, double top, double bottom, double left, double right);

inline bool isNear(double a, double b, double eps)
{
    return qAbs(a - b) < eps;
}
inline bool isNearZero(double a, double eps)
{
    return qAbs(a) < eps;
}
// The system's equality of stored doubles: |a - b| at most 1e-12 times the
// smaller magnitude (1 when that is 0). Not-a-number and infinities equal
// nothing: the difference of two infinities is no measure of closeness.
inline bool storedValuesEqual(double a, double b)
{
    if (std::isinf(a) || std::isinf(b))
        return false;
    double scale = std::min(std::fabs(a), std::fabs(b));
    if (scale == 0.0)
        scale = 1.0;
    return std::fabs(a - b) <= 1e-12 * scale;
}
// step * round(value / step), halves away from zero; value when step is 0.
Q_DECL_EXPORT double roundToMultiple(double value, double step);

// Roots are (real part, imaginary part) pairs.
Q_DECL_EXPORT int solveQuadratic(double a, double b, double c, double roots[2][2]);
// One real root of x^3 + a x^2 + b x + c.
Q_DECL_EXPORT double solveCubicResolvent(double a, double b, double c);
// The four roots of x^4 + a x^3 + b x^2 + c x + d (Ferrari).
Q_DECL_EXPORT int solveQuartic(double a, double b, double c, double d, double roots[4][2]);

} // namespace math
} // namespace zel
