/*
 * Computes boxes, areas, hulls, projections, intersections and clipping for plane figures, and the
 * roots of polynomials up to degree four. The line functions work with slope and intercept, so
 * each treats a vertical line, whose slope would divide by zero, as a case of its own. Clipping
 * builds on the line intersection, and the quartic solver on one real root of a cubic. Results
 * come back by value or through reference and array arguments; no state is kept between calls.
 */
#include "ylib/ymath.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace zel {
namespace math {

void Box2d::extend(const double& px, const double& py)
{
    if (!isValid()) {
        x = px;
        y = py;
        // The difference is 0 for a finite coordinate but not a number for an infinite one, so
        // such a point leaves the box empty and the next call starts afresh.
        width = px - px;
        height = py - py;
        return;
    }
    if (px > x + width) {
        width = px - x;
    } else if (px < x) {
        // The width must grow before x moves, as it needs the old left edge: x 0, width 10 and px
        // -5 give width 15, then x -5.
        width += x - px;
        x = px;
    }
    if (py > y + height) {
        height = py - y;
    } else if (py < y) {
        height += y - py;
        y = py;
    }
}

bool pointLess(const QPointF& a, const QPointF& b)
{
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
}

Box2d boundingBox(const QPolygonF& polygon)
{
    if (polygon.isEmpty())
        return Box2d(0, 0, -1, -1);
    Box2d box(polygon.first().x(), polygon.first().y(), 0, 0);
    for (int i = 1; i < polygon.size(); ++i)
        box.extend(polygon[i].x(), polygon[i].y());
    return box;
}

double polygonArea(const QPolygonF& polygon)
{
    if (polygon.size() < 2)
        return 0;
    double sum = 0;
    for (int i = 1; i < polygon.size(); ++i)
        sum += polygon[i - 1].x() * polygon[i].y() - polygon[i - 1].y() * polygon[i].x();
    // The sign of the sum only tells the orientation, so it is dropped. The closed triangle (0,0),
    // (2,0), (2,2), (0,0) sums to 4 and has area 2.
    return std::fabs(sum / 2);
}

double cross(const QPointF& o, const QPointF& a, const QPointF& b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Builds the lower chain from left to right, then the upper chain back to the first point, which
// closes the hull. The points (0,0), (1,0), (2,0), (2,2) give (0,0), (2,0), (2,2), (0,0). A single
// point stays alone and an empty input gives an empty hull.
void convexHull(QVector<QPointF> points, QPolygonF& hull)
{
    // A merge sort: with a coordinate that is not a number the order is no
    // strict weak order, and std::sort could then run past the range.
    std::stable_sort(points.begin(), points.end(), pointLess);
    const int n = points.size();
    // Room for the worst case: the lower chain pushes at most n points and the upper chain n - 1.
    hull.resize(2 * n);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        hull[k++] = points[i];
        if (i == n - 1)
            break;
        // Looks ahead to the next point and drops the last one unless the chain turns left there;
        // a cross product of 0 means collinear or duplicate points.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i + 1]) <= 0)
            --k;
    }
    const int lowerCount = k;
    for (int i = n - 2; i >= 0; --i) {
        hull[k++] = points[i];
        if (i == 0)
            break;
        // The bound keeps the upper chain from removing points of the finished lower chain.
        while (k > lowerCount && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
    }
    hull.resize(k);
}

void projectOntoLine(double& x, double& y, double x1, double y1, double x2, double y2)
{
    // On a vertical line the foot has the line's x and keeps the point's y. Two coinciding points
    // also end up here and count as a vertical line.
    if (x1 == x2) {
        x = x1;
        return;
    }
    const double m = (y2 - y1) / (x2 - x1);
    const double c = y1 - m * x1;
    // Uses the old x and y, so both are overwritten only afterwards. For (0,2) and the line y = x
    // this gives 2 / 2 = 1, hence the foot (1,1).
    const double foot = ((y - c) * m + x) / (m * m + 1);
    x = foot;
    y = m * foot + c;
}

double distanceToLine(const double& px, const double& py, const double& x1, const double& y1,
    const double& x2, const double& y2)
{
    if (x1 == x2)
        return std::fabs(x1 - px);
    const double m = (y2 - y1) / (x2 - x1);
    return std::fabs(m * px - py + (y1 - m * x1)) / std::sqrt(m * m + 1);
}

bool isClockwise(const double& px, const double& py, const double& x1, const double& y1, const double& x2,
    const double& y2)
{
    // The same sign test as cross() with the line's first point as origin; a point exactly on the
    // line gives false.
    return (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1) < 0;
}

bool intersectLines(const QLineF& a, const QLineF& b, QPointF& out)
{
    const double x1 = a.x1(), y1 = a.y1(), x2 = a.x2(), y2 = a.y2();
    const double x3 = b.x1(), y3 = b.y1(), x4 = b.x2(), y4 = b.y2();
    if (x1 == x2) {
        if (x3 == x4)
            return false;
        const double m2 = (y4 - y3) / (x4 - x3);
        out = QPointF(x1, m2 * x1 + (y3 - m2 * x3));
        return true;
    }
    const double m1 = (y2 - y1) / (x2 - x1);
    if (x3 == x4) {
        out = QPointF(x3, m1 * x3 + (y1 - m1 * x1));
        return true;
    }
    const double m2 = (y4 - y3) / (x4 - x3);
    // Equal slopes cover coinciding lines too, which have no single intersection; out is left
    // untouched.
    if (m1 == m2)
        return false;
    const double c1 = y1 - m1 * x1;
    const double x = ((y3 - m2 * x3) - c1) / (m1 - m2);
    out = QPointF(x, m1 * x + c1);
    return true;
}

namespace {
// Accepts the limits in either order, since a segment may run in any direction.
bool between(double value, double a, double b)
{
    return a <= b ? (a <= value && value <= b) : (b <= value && value <= a);
}
} // namespace

// Collects up to two distinct points, first the ends inside the rectangle and then crossings with
// its edges, and makes them the new ends. With the rectangle from 0 to 10 both ways, (-5,5) to
// (15,5) becomes (0,5) to (10,5).
bool clipSegment(
    double& x1, double& y1, double& x2, double& y2, double top, double bottom, double left, double right)
{
    const QRectF rect(left, top, right - left, bottom - top);
    const QPointF start(x1, y1);
    const QPointF end(x2, y2);
    const QLineF segment(start, end);

    QPointF found[2];
    int count = 0;
    const auto add = [&](const QPointF& p) {
        // A segment through a corner meets two edges at the same point, and an end on an edge is
        // found again as a crossing; counted twice, it would hide the real second point.
        if (count == 1 && p.x() == found[0].x() && p.y() == found[0].y())
            return;
        found[count++] = p;
    };

    if (rect.contains(start))
        add(start);
    if (rect.contains(end))
        add(end);
    if (count == 2)
        return true; // both ends inside: the segment is unchanged

    // The edges as the whole lines y = top, y = bottom, x = left, x = right.
    struct Edge
    {
        QLineF line;
        bool horizontal;
    };
    const Edge edges[] = { { QLineF(0, top, 1, top), true }, { QLineF(0, bottom, 1, bottom), true },
        { QLineF(left, 0, left, 1), false }, { QLineF(right, 0, right, 1), false } };
    for (const Edge& edge : edges) {
        if (count == 2)
            break;
        QPointF p;
        if (!intersectLines(segment, edge.line, p))
            continue;
        const bool onEdge = edge.horizontal ? between(p.x(), left, right) : between(p.y(), top, bottom);
        // The intersection is that of infinite lines, so the point must lie within both the edge
        // and the segment.
        if (onEdge && between(p.x(), x1, x2) && between(p.y(), y1, y2))
            add(p);
    }

    if (count == 0)
        return false;
    // The segment only touches the rectangle, so it shrinks to that one point.
    if (count == 1) {
        x1 = x2 = found[0].x();
        y1 = y2 = found[0].y();
        return true;
    }
    const auto squaredDistance = [&](const QPointF& p) {
        const double dx = p.x() - start.x();
        const double dy = p.y() - start.y();
        return dx * dx + dy * dy;
    };
    // Crossings are found in edge order, not along the segment. From (15,5) to (-5,5) the left
    // edge yields (0,5) first, yet (10,5) is nearer the start and must become the first end.
    const bool firstNearer = squaredDistance(found[0]) < squaredDistance(found[1]);
    const QPointF& nearer = firstNearer ? found[0] : found[1];
    const QPointF& farther = firstNearer ? found[1] : found[0];
    x1 = nearer.x();
    y1 = nearer.y();
    x2 = farther.x();
    y2 = farther.y();
    return true;
}

double roundToMultiple(double value, double step)
{
    if (step == 0)
        return value;
    return step * std::round(value / step);
}

int solveQuadratic(double a, double b, double c, double roots[2][2])
{
    // The coefficient a must not be 0, as every root is divided by 2a. For 1, 2, 5 this is -16,
    // giving the roots -1 + 2i and -1 - 2i.
    const double disc = b * b - 4 * a * c;
    if (disc >= 0) {
        const double root = std::sqrt(disc);
        roots[0][0] = (root - b) / (2 * a);
        roots[0][1] = 0;
        roots[1][0] = (-b - root) / (2 * a);
        roots[1][1] = 0;
    } else {
        const double root = std::sqrt(-disc);
        roots[0][0] = b / (-2 * a);
        roots[0][1] = root / (2 * a);
        roots[1][0] = b / (-2 * a);
        roots[1][1] = root / (-2 * a);
    }
    return 0;
}

namespace {
double signedCubeRoot(double x)
{
    // pow() gives not a number for a negative base with a fractional exponent, so the sign is put
    // back afterwards: -8 gives -2.
    const double root = std::pow(std::fabs(x), 1.0 / 3.0);
    return x < 0 ? -root : root;
}

// A square root of a real number as (real part, imaginary part), with
// magnitudes up to the tolerance taken as zero.
void complexSqrt(double value, double out[2])
{
    if (value > rootTolerance) {
        out[0] = std::sqrt(value);
        out[1] = 0;
    } else if (value < -rootTolerance) {
        out[0] = 0;
        out[1] = std::sqrt(-value);
    } else {
        out[0] = 0;
        out[1] = 0;
    }
}
} // namespace

double solveCubicResolvent(double a, double b, double c)
{
    const double q = (3 * b - a * a) / 9;
    const double r = (9 * a * b - 27 * c - 2 * a * a * a) / 54;
    const double d = r * r + q * q * q;
    // Cardano's formula applies here. For x^3 - 1, r is 0.5 and d is 0.25, so the terms are 1 and
    // 0 and the root is 1.
    if (d >= 0) {
        const double s = std::fabs(d) > rootTolerance ? std::sqrt(d) : 0;
        const double sTerm = std::fabs(r + s) > rootTolerance ? signedCubeRoot(r + s) : 0;
        const double u = r - std::sqrt(d);
        const double tTerm = std::fabs(u) < rootTolerance ? 0 : signedCubeRoot(u);
        return -a / 3 + sTerm + tTerm;
    }
    if (std::fabs(q) > rootTolerance) {
        // A negative d implies a negative q and r^2 < -q^3, which keeps the acos argument between
        // -1 and 1. Of the three real roots this picks the largest.
        const double theta = std::acos(r / std::sqrt(-q * q * q));
        return -a / 3 + 2 * std::sqrt(-q) * std::cos(theta / 3);
    }
    return -a / 3;
}

int solveQuartic(double a, double b, double c, double d, double roots[4][2])
{
    // For x^4 - 5x^2 + 4 the resolvent root is 4, r is 3, and d2 and e2 are both 1, giving the
    // roots 2, 1, -1 and -2.
    const double y = solveCubicResolvent(-b, a * c - 4 * d, 4 * b * d - c * c - a * a * d);
    const double r2 = a * a / 4 - b + y;
    // Below -tolerance the square root is not a number, and so is every root.
    const double r = std::fabs(r2) > rootTolerance ? std::sqrt(r2) : 0;
    double d2 = 0;
    double e2 = 0;
    if (std::fabs(r) > rootTolerance) {
        const double t = (4 * a * b - 8 * c - a * a * a) / (4 * r);
        d2 = 3 * a * a / 4 - r * r - 2 * b + t;
        e2 = 3 * a * a / 4 - r * r - 2 * b - t;
    } else {
        // With r at 0 the term t would divide by zero, so this form takes its place.
        const double w = std::sqrt(y * y - 4 * d);
        d2 = 3 * a * a / 4 - 2 * b + 2 * w;
        e2 = 3 * a * a / 4 - 2 * b - 2 * w;
    }
    double dRoot[2];
    double eRoot[2];
    complexSqrt(d2, dRoot);
    complexSqrt(e2, eRoot);
    roots[0][0] = -a / 4 + r / 2 + dRoot[0] / 2;
    roots[0][1] = dRoot[1] / 2;
    roots[1][0] = -a / 4 + r / 2 - dRoot[0] / 2;
    roots[1][1] = -dRoot[1] / 2;
    roots[2][0] = -a / 4 - r / 2 + eRoot[0] / 2;
    roots[2][1] = eRoot[1] / 2;
    roots[3][0] = -a / 4 - r / 2 - eRoot[0] / 2;
    roots[3][1] = -eRoot[1] / 2;
    return 0;
}

} // namespace math
} // namespace zel
