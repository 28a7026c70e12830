#include "flc/interfacepositioncalculator.h"

#include "flc/vectoroperations.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel::flc {

namespace {

constexpr double pi = 3.141592653589793;
constexpr double twoPi = 6.283185307179586;
constexpr double halfPi = 1.5707963267948966;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// A target this close to the contact surface (mm) lies on it; one farther on
// the wedge side is not in the part.
constexpr double surfaceTolerance = 1e-9;
// Below this share of the radius a target's distance from a curved surface
// calls for a search over the whole arc, in this many steps.
constexpr double nearSurface = 0.02;
constexpr int arcSamples = 32;

// Whether the straight segment from s to t, both outside the circle of
// centre c and radius R, runs through the circle's inside.
bool passesThroughCircle(double sp, double sq, double tp, double tq, double cp, double cq, double R)
{
    const double dp = tp - sp, dq = tq - sq;
    const double fp = sp - cp, fq = sq - cq;
    const double a = dp * dp + dq * dq;
    const double b = 2 * (fp * dp + fq * dq);
    const double c = fp * fp + fq * fq - R * R;
    const double discriminant = b * b - 4 * a * c;
    if (!(a > 0) || !(discriminant > 0))
        return false;
    // The entry: the segment leaves again before t, which lies outside.
    const double entry = (-b - std::sqrt(discriminant)) / (2 * a);
    return entry > 0 && entry < 1;
}

// A small step alone proves nothing: next to a target within a hair of the
// surface the slope is nearly vertical and the root may still be far. Only a
// change of sign of f just past the step (from x to next) shows the root;
// otherwise the bracket shrinks past the probe and x restarts in its middle.
// Answers true with the root (or not a number) in root.
template <typename F>
bool rootAfterSmallStep(F valueAt, double next, double tol, double f, double& lo, double& hi, double& x, double& root)
{
    const double probe = next + std::copysign(tol, next - x);
    root = next;
    if (!(probe > lo && probe < hi))
        return true;
    const double fp = valueAt(probe);
    if (std::isnan(fp)) {
        root = nan;
        return true;
    }
    if ((fp < 0) != (f < 0))
        return true;
    if (fp < 0)
        lo = probe;
    else
        hi = probe;
    x = 0.5 * (lo + hi);
    return false;
}

// The root of an increasing function with f(lo) <= 0 <= f(hi): Newton steps
// from x, replaced by bisection whenever they leave the bracket. fdf(x, f,
// df) gives the value and the slope. scale is the width, in units of x, over
// which the slope may change much (Newton's error after a step s is about s
// squared over it). Not a number when f is not finite.
template <typename F> double bracketedNewton(F fdf, double lo, double hi, double x, double tol, double scale)
{
    if (!(x > lo && x < hi))
        x = 0.5 * (lo + hi);
    // Newton converges quadratically: a step below the square root of the
    // tolerance times the scale is the last one needed.
    const double lastStep = std::sqrt(tol * std::min(1.0, scale)) * 1e-2;
    for (int i = 0; i < 200; ++i) {
        double f, df;
        fdf(x, f, df);
        if (std::isnan(f))
            return nan;
        if (f == 0)
            return x;
        if (f < 0)
            lo = x;
        else
            hi = x;
        double next = x - f / df;
        const bool newton = next > lo && next < hi;
        if (!newton)
            next = 0.5 * (lo + hi);
        const double step = std::abs(next - x);
        if (hi - lo <= tol || (newton && step <= lastStep))
            return next;
        if (step <= tol) {
            auto valueAt = [&](double p) {
                double fp, dfp;
                fdf(p, fp, dfp);
                return fp;
            };
            double root;
            if (rootAfterSmallStep(valueAt, next, tol, f, lo, hi, x, root))
                return root;
            continue;
        }
        x = next;
    }
    return x;
}

// Brent's method for a root of f on [a, b] where f(a) and f(b) differ in
// sign. Not a number when f stops being finite.
template <typename F> double brentRoot(F f, double a, double b, double fa, double fb, double tol)
{
    double c = b, fc = fb, d = b - a, e = d;
    for (int i = 0; i < 200; ++i) {
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a;
            fc = fa;
            e = d = b - a;
        }
        if (std::abs(fc) < std::abs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 = 2 * std::numeric_limits<double>::epsilon() * std::abs(b) + 0.5 * tol;
        const double xm = 0.5 * (c - b);
        if (std::abs(xm) <= tol1 || fb == 0)
            return b;
        if (std::abs(e) >= tol1 && std::abs(fa) > std::abs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * xm * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc;
                const double r = fb / fc;
                p = s * (2 * xm * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            p = std::abs(p);
            const double min1 = 3 * xm * q - std::abs(tol1 * q);
            const double min2 = std::abs(e * q);
            if (2 * p < std::min(min1, min2)) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::abs(d) > tol1 ? d : std::copysign(tol1, xm);
        fb = f(b);
        if (!std::isfinite(fb))
            return nan;
    }
    return b;
}

// Fermat's principle across a flat interface: the offset u in [0, d] (d >= 0)
// of the crossing from the foot of a source a above the surface towards a
// target b below it, ratio being wedge velocity / part velocity. The travel
// time is convex in u, so its derivative has exactly one root there.
double fermatOffset(double a, double b, double d, double ratio, double start = -1)
{
    if (d == 0)
        return 0;
    const double a2 = a * a;
    const double b2 = b * b;
    // Halley steps on the slope of the time (sine of incidence minus ratio
    // times sine of refraction), kept inside the bracket [0, d].
    double lo = 0, hi = d;
    // The small-angle solution is a close start; for equal velocities it is
    // the straight line.
    double u = start > 0 && start < 1 ? start * d : (a + b > 0 ? d * ratio * a / (b + ratio * a) : 0.5 * d);
    if (!(u > lo && u < hi))
        u = 0.5 * d;
    const double tol = 1e-10 * std::max(1.0, d);
    const double lastStep = 1e-5 * std::min({ a, b, d });
    auto slope = [&](double x) {
        const double w = d - x;
        return x / std::sqrt(x * x + a2) - ratio * w / std::sqrt(w * w + b2);
    };
    for (int i = 0; i < 200; ++i) {
        const double w = d - u;
        const double is = 1 / std::sqrt(u * u + a2);
        const double it = 1 / std::sqrt(w * w + b2);
        const double f = u * is - ratio * w * it;
        if (std::isnan(f))
            return nan;
        if (f == 0)
            return u;
        if (f < 0)
            lo = u;
        else
            hi = u;
        const double is3 = is * is * is;
        const double it3 = it * it * it;
        const double df = a2 * is3 + ratio * b2 * it3;
        double step = f / df;
        const double ddf = 3 * (ratio * b2 * w * it3 * it * it - a2 * u * is3 * is * is);
        const double damping = 1 - 0.5 * step * ddf / df;
        if (damping > 0.5 && damping < 2)
            step /= damping;
        double next = u - step;
        const bool halley = next > lo && next < hi;
        if (!halley)
            next = 0.5 * (lo + hi);
        // Halley's steps converge cubically: after a step below 1e-5 of the
        // smallest length of the problem the crossing is exact to rounding.
        const double moved = std::abs(next - u);
        if (hi - lo <= tol || (halley && moved <= lastStep))
            return next;
        if (moved <= tol) {
            double root;
            if (rootAfterSmallStep(slope, next, tol, f, lo, hi, u, root))
                return root;
            continue;
        }
        u = next;
    }
    return u;
}

// The crossing with a cylinder of radius R about C, in coordinates where p
// and q span the circle's plane and w runs along the axis. The time is
// minimised over the arc angle between source and target (outside that arc
// both distances grow); for each angle the best position along the axis is
// again a flat Fermat problem.
bool cylinderCrossing(double sp, double sq, double sw, double tp, double tq, double tw, double cp, double cq,
    double R, double vW, double vP, double& ep, double& eq, double& ew, double& fraction)
{
    double thetaS = std::atan2(sq - cq, sp - cp);
    double thetaT = std::atan2(tq - cq, tp - cp);
    if (std::abs(thetaT - thetaS) > pi) {
        if (thetaT > thetaS)
            thetaS += twoPi;
        else
            thetaT += twoPi;
    }
    const double d = tw - sw;
    const double dAbs = std::abs(d);
    const double ratio = vW / vP;

    double u = 0;
    // The slope of the least time over the axis at angle theta.
    auto slope = [&](double theta, double* curvature) {
        const double c = std::cos(theta), s = std::sin(theta);
        const double pp = cp + R * c, pq = cq + R * s;
        const double dp = -R * s, dq = R * c;
        const double rsp = pp - sp, rsq = pq - sq, rtp = pp - tp, rtq = pq - tq;
        const double rhoS2 = rsp * rsp + rsq * rsq, rhoT2 = rtp * rtp + rtq * rtq;
        const double rsDot = rsp * dp + rsq * dq, rtDot = rtp * dp + rtq * dq;
        if (dAbs == 0) {
            u = 0;
            const double rhoS = std::sqrt(rhoS2), rhoT = std::sqrt(rhoT2);
            const double h = (rhoS > 0 ? rsDot / rhoS : 0) / vW + (rhoT > 0 ? rtDot / rhoT : 0) / vP;
            if (curvature) {
                // d/dtheta of the slope: dP.dP = R^2, d2P = -(P - C).
                const double rsC = rsp * (pp - cp) + rsq * (pq - cq);
                const double rtC = rtp * (pp - cp) + rtq * (pq - cq);
                const double hs = rhoS > 0 ? (R * R - rsC) / rhoS - rsDot * rsDot / (rhoS2 * rhoS) : 0;
                const double ht = rhoT > 0 ? (R * R - rtC) / rhoT - rtDot * rtDot / (rhoT2 * rhoT) : 0;
                *curvature = hs / vW + ht / vP;
            }
            return h;
        }
        u = fermatOffset(std::sqrt(rhoS2), std::sqrt(rhoT2), dAbs, ratio);
        const double ls = std::sqrt(rhoS2 + u * u);
        const double lt = std::sqrt(rhoT2 + (dAbs - u) * (dAbs - u));
        return (ls > 0 ? rsDot / ls : 0) / vW + (lt > 0 ? rtDot / lt : 0) / vP;
    };

    double lo = std::min(thetaS, thetaT);
    double hi = std::max(thetaS, thetaT);
    // 1e-9 mm along the arc: far below anything a time or an angle shows.
    const double tol = 1e-9 / R;
    // Distances of source and target from the surface.
    const double a = std::abs(std::sqrt((sp - cp) * (sp - cp) + (sq - cq) * (sq - cq)) - R);
    const double b = std::abs(std::sqrt((tp - cp) * (tp - cp) + (tq - cq) * (tq - cq)) - R);
    if (hi - lo > tol && b < nearSurface * R) {
        // A target close to a curved surface can make the time rise and
        // fall again over the arc: the least-time path may run near the
        // critical angle while the target is a second, worse minimum. Sample
        // the arc and search only around its fastest point.
        auto time = [&](double theta) {
            const double pp = cp + R * std::cos(theta), pq = cq + R * std::sin(theta);
            const double rhoS = std::hypot(pp - sp, pq - sq), rhoT = std::hypot(pp - tp, pq - tq);
            const double v = dAbs == 0 ? 0 : fermatOffset(rhoS, rhoT, dAbs, ratio);
            return std::hypot(rhoS, v) / vW + std::hypot(rhoT, dAbs - v) / vP;
        };
        int best = 0;
        double bestTime = std::numeric_limits<double>::infinity();
        const double span = hi - lo;
        for (int k = 0; k <= arcSamples; ++k) {
            const double t = time(lo + span * k / arcSamples);
            if (t < bestTime) {
                bestTime = t;
                best = k;
            }
        }
        const double from = lo + span * std::max(best - 1, 0) / arcSamples;
        const double to = best + 1 >= arcSamples ? hi : lo + span * (best + 1) / arcSamples;
        lo = from;
        hi = to;
    }
    double theta;
    if (hi - lo <= tol) {
        theta = 0.5 * (lo + hi);
    } else if (dAbs == 0) {
        // In the circle's plane the slope rises from negative at the source's
        // angle to positive at the target's: Newton inside that bracket,
        // started where the straight line would cross (by radial distances).
        const double share = fraction > 0 && fraction < 1 ? fraction : (a + b > 0 ? a / (a + b) : 0.5);
        // The slope changes over about the angle, seen from the axis, of the
        // nearer one's distance from the surface; the factor leaves the step
        // limit of ordinary paths (that angle above 1e-4 rad) as it was.
        theta = bracketedNewton([&](double x, double& f, double& df) { f = slope(x, &df); }, lo, hi,
            thetaS + (thetaT - thetaS) * share, tol, 1e4 * std::min(a, b) / R);
    } else {
        const double hLo = slope(lo, nullptr);
        const double hHi = slope(hi, nullptr);
        if (!std::isfinite(hLo) || !std::isfinite(hHi))
            return false;
        if (hLo >= 0)
            theta = lo;
        else if (hHi <= 0)
            theta = hi;
        else
            theta = brentRoot([&](double x) { return slope(x, nullptr); }, lo, hi, hLo, hHi, tol);
    }
    if (!std::isfinite(theta))
        return false;
    if (dAbs != 0)
        slope(theta, nullptr);
    fraction = thetaT != thetaS ? (theta - thetaS) / (thetaT - thetaS) : -1;
    if (!std::isfinite(u))
        return false;
    ep = cp + R * std::cos(theta);
    eq = cq + R * std::sin(theta);
    ew = sw + (d < 0 ? -u : u);
    return true;
}

// A 5 x 5 grid over arc angle and axial position that shrinks around its best
// node: the fallback for geometries where the slope has no sign change to
// bracket. Stops on arc length, not on angle, so that large radii are
// searched too, and always runs at least one pass.
void cylinderGrid(double sp, double sq, double sw, double tp, double tq, double tw, double cp, double cq,
    double R, double vW, double vP, double& ep, double& eq, double& ew)
{
    double thetaS = std::atan2(sq - cq, sp - cp);
    double thetaT = std::atan2(tq - cq, tp - cp);
    if (std::abs(thetaT - thetaS) > pi) {
        if (thetaT > thetaS)
            thetaS += twoPi;
        else
            thetaT += twoPi;
    }
    double theta0 = thetaS, st = (thetaT - thetaS) / 4;
    double w0 = sw, sw4 = (tw - sw) / 4;
    int passes = 0;
    do {
        double t[5][5];
        for (int i = 0; i < 5; ++i) {
            const double w = w0 + i * sw4;
            for (int j = 0; j < 5; ++j) {
                const double theta = theta0 + j * st;
                const double pp = cp + R * std::cos(theta), pq = cq + R * std::sin(theta);
                t[i][j] = std::sqrt((sp - pp) * (sp - pp) + (sq - pq) * (sq - pq) + (sw - w) * (sw - w)) / vW
                    + std::sqrt((tp - pp) * (tp - pp) + (tq - pq) * (tq - pq) + (tw - w) * (tw - w)) / vP;
            }
        }
        int row, column;
        InterfacePositionCalculator::minimumCell(t, row, column);
        row = std::clamp(row, 1, 3);
        column = std::clamp(column, 1, 3);
        w0 += (row - 1) * sw4;
        theta0 += (column - 1) * st;
        sw4 = ((w0 + 2 * sw4) - w0) / 4;
        st = ((theta0 + 2 * st) - theta0) / 4;
    } while ((std::abs(st) * R > 1e-4 || std::abs(sw4) > 1e-4) && ++passes < 200);
    const double theta = theta0 + 2 * st;
    ep = cp + R * std::cos(theta);
    eq = cq + R * std::sin(theta);
    ew = w0 + 2 * sw4;
}

bool finite(const Point3d& p)
{
    return isFinite(p);
}

} // namespace

InterfacePositionCalculator::InterfacePositionCalculator(const ScanInput& scan, const ProbePair& probes)
    : mScan(scan)
    , mProbes(probes)
{
}

InterfacePositionCalculator::~InterfacePositionCalculator() = default;

bool InterfacePositionCalculator::planarOffset(
    double a, double b, double d, double vW, double vP, double& u, double start)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(d) || !(vW > 0) || !(vP > 0)
        || !std::isfinite(vW) || !std::isfinite(vP))
        return false;
    // A source below the surface or a target above it: the path does not cross it.
    if (a < 0 || b < -surfaceTolerance)
        return false;
    b = std::max(b, 0.0);
    if (std::abs(d) < 1e-8) {
        u = 0;
        return true;
    }
    if (std::abs(d) < 0.004) {
        u = d / 2;
        return true;
    }
    const double offset = fermatOffset(a, b, std::abs(d), vW / vP, start);
    if (!std::isfinite(offset))
        return false;
    u = d < 0 ? -offset : offset;
    return true;
}

Result InterfacePositionCalculator::interfacePoint(
    const Point3d& source, Point3d& result, const Point3d& target, const int& probe) const
{
    double fraction = -1;
    return interfacePoint(source, result, target, probe, fraction);
}

Result InterfacePositionCalculator::interfacePoint(
    const Point3d& source, Point3d& result, const Point3d& target, const int& probe, double& fraction) const
{
    if (probe < 0 || probe > 1 || !mProbes[probe])
        return Result(Error::InvalidArguments);
    const WedgeInput& wedge = mProbes[probe]->input().wedge;
    const double vW = wedge.velocity;
    const double vP = mScan.velocity;
    if (!finite(source) || !finite(target))
        return Result(Error::NoSolutionFound);

    switch (wedge.contactSurface) {
    case 0: {
        double u;
        const double d = target.x() - source.x();
        if (!planarOffset(-source.z(), target.z(), d, vW, vP, u, fraction))
            return Result(Error::NoSolutionFound);
        fraction = d != 0 ? u / d : -1;
        result = Point3d(source.x() + u, source.y(), 0);
        return Result();
    }
    case 1:
    case 2:
    case 3:
    case 4: {
        const double R = wedge.radius;
        const Point3d& C = mProbes[probe]->output().curvatureCenter;
        if (!(R > 0) || !std::isfinite(R) || !finite(C) || !(vW > 0) || !(vP > 0) || !std::isfinite(vW)
            || !std::isfinite(vP))
            return Result(Error::NoSolutionFound);
        const bool circumferential = wedge.contactSurface == 2 || wedge.contactSurface == 4;
        // Circumferential: the circle lies in x-z and the axis along y; axial:
        // the circle in y-z and the axis along x.
        const double sp = circumferential ? source.x() : source.y();
        const double tp = circumferential ? target.x() : target.y();
        const double sw = circumferential ? source.y() : source.x();
        const double tw = circumferential ? target.y() : target.x();
        const double cp = circumferential ? C.x() : C.y();
        // The part lies inside the circle of a concave wedge, outside that of
        // a convex one: a target on the wedge side has no crossing. Outside
        // the circle of a concave wedge also lies a focus beyond the far wall
        // (a steep beam at a depth the wall does not reach): the path to it
        // runs through the part, and its law steers and focuses as any other.
        const double fromAxis = std::hypot(tp - cp, target.z() - C.z());
        const bool concave = wedge.contactSurface == 1 || wedge.contactSurface == 2;
        const bool wedgeSide = concave
            ? fromAxis > R + surfaceTolerance && !passesThroughCircle(sp, source.z(), tp, target.z(), cp, C.z(), R)
            : fromAxis < R - surfaceTolerance;
        if (wedgeSide)
            return Result(Error::NoSolutionFound);
        double ep, eq, ew;
        if (!cylinderCrossing(
                sp, source.z(), sw, tp, target.z(), tw, cp, C.z(), R, vW, vP, ep, eq, ew, fraction))
            cylinderGrid(sp, source.z(), sw, tp, target.z(), tw, cp, C.z(), R, vW, vP, ep, eq, ew);
        const Point3d e = circumferential ? Point3d(ep, ew, eq) : Point3d(ew, ep, eq);
        if (!finite(e))
            return Result(Error::NoSolutionFound);
        result = e;
        return Result();
    }
    default:
        return Result(Error::NoSolutionFound);
    }
}

Point3d InterfacePositionCalculator::exitPoint(const Point3d& origin, const int& contactSurface,
    const double& vW, const double& vP, const Point3d& direction, double& normalTilt, const Point3d& centre,
    const double& radius)
{
    auto planar = [&](const Point3d& o) {
        const double phi = std::atan2(direction.y(), direction.x());
        const double theta2 = angleBetween(direction, Point3d(0, 0, 1));
        const double theta1 = std::asin(vW / vP * std::sin(theta2));
        Point3d rotated = o;
        rotateAboutZ(rotated, -phi);
        Point3d e(rotated.x() - std::tan(theta1) * rotated.z(), rotated.y(), 0);
        rotateAboutZ(e, phi);
        return e;
    };

    normalTilt = 0;
    switch (contactSurface) {
    case 1:
    case 3: {
        const double k = contactSurface == 3 ? -radius - centre.z() : radius - centre.z();
        Point3d e = planar(Point3d(origin.x(), origin.y(), origin.z() + k));
        e.setZ(e.z() - k);
        return e;
    }
    case 2:
    case 4: {
        const Point3d c(centre.x(), origin.y(), centre.z());
        const double f = distance(origin, c);
        const double theta2 = std::atan2(direction.x(), direction.z());
        const double s1 = std::sin(theta2) * vW / vP;
        const double theta1 = std::asin(s1);
        const double alpha = std::asin(s1 * radius / f);
        const double phi = std::atan2(origin.z() - c.z(), origin.x() - c.x()) + (theta1 - alpha);
        normalTilt = contactSurface == 4 ? halfPi - phi : -halfPi - phi;
        return Point3d(c.x() + radius * std::cos(phi), origin.y(), c.z() + radius * std::sin(phi));
    }
    default:
        return planar(origin);
    }
}

void InterfacePositionCalculator::minimumCell(const double (&t)[5][5], int& row, int& column)
{
    row = 0;
    column = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (t[i][j] < t[row][column]) {
                row = i;
                column = j;
            }
}

} // namespace zel::flc
