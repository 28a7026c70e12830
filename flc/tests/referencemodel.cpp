#include "referencemodel.h"

#include <cmath>

namespace flctest {

namespace {

struct P2
{
    double x, z;
};

double length(double x, double z)
{
    return std::sqrt(x * x + z * z);
}

// The surface of the wedge: planar (z = 0) or a circle about (cx, cz) of
// radius r, with points given by their angle about the centre. On a convex
// wedge the part lies outside the circle, on a concave one inside it.
struct Surface
{
    bool curved = false;
    bool concave = false;
    double cx = 0, cz = 0, r = 0;

    P2 at(double psi) const { return { cx + r * std::cos(psi), cz + r * std::sin(psi) }; }
    double angleOf(const P2& p) const { return std::atan2(p.z - cz, p.x - cx); }
    // The direction (angle from +z towards +x) of the normal into the part.
    double normalAt(double psi) const
    {
        return concave ? std::atan2(-std::cos(psi), -std::sin(psi)) : std::atan2(std::cos(psi), std::sin(psi));
    }
    // How far p lies inside the part (negative on the wedge side).
    double depthOf(const P2& p) const
    {
        if (!curved)
            return p.z;
        const double fromCentre = length(p.x - cx, p.z - cz);
        return concave ? r - fromCentre : fromCentre - r;
    }
};

// Least travel time from s (wedge) to t (part), by bisection of the sign of
// its derivative along the surface between the two. A target on the surface
// is reached along it where that is faster (beyond the critical angle).
double fermatTime(const Surface& surface, const P2& s, const P2& t, double vW, double vP, P2& exit)
{
    auto time = [&](const P2& p) {
        return (length(p.x - s.x, p.z - s.z) / vW + length(t.x - p.x, t.z - p.z) / vP) * 1000;
    };
    if (!surface.curved) {
        // The time is convex in x: its slope changes sign once between the two.
        double lo = std::min(s.x, t.x), hi = std::max(s.x, t.x);
        for (int i = 0; i < 200 && hi - lo > 1e-13; ++i) {
            const double x = 0.5 * (lo + hi);
            const double slope
                = (x - s.x) / (vW * length(x - s.x, s.z)) - (t.x - x) / (vP * length(t.x - x, t.z));
            if (slope < 0)
                lo = x;
            else
                hi = x;
        }
        exit = { 0.5 * (lo + hi), 0 };
        return time(exit);
    }
    double a = surface.angleOf(s), b = surface.angleOf(t);
    double lo = std::min(a, b), hi = std::max(a, b);
    for (int i = 0; i < 200 && (hi - lo) * surface.r > 1e-13; ++i) {
        const double psi = 0.5 * (lo + hi);
        const P2 p = surface.at(psi);
        const double dx = -surface.r * std::sin(psi), dz = surface.r * std::cos(psi);
        const double slope = ((p.x - s.x) * dx + (p.z - s.z) * dz) / (vW * length(p.x - s.x, p.z - s.z))
            + ((p.x - t.x) * dx + (p.z - t.z) * dz) / (vP * length(p.x - t.x, p.z - t.z));
        if (slope < 0)
            lo = psi;
        else
            hi = psi;
    }
    exit = surface.at(0.5 * (lo + hi));
    return time(exit);
}

// Where a beam from o must leave the wedge to be refracted at theta from the
// surface normal there, and the direction of the refracted beam (angle from
// +z towards +x).
P2 beamExit(const Surface& surface, const P2& o, double theta, double vW, double vP, double& direction)
{
    const double incidence = std::asin(vW / vP * std::sin(theta));
    if (!surface.curved) {
        direction = theta;
        return { o.x - o.z * std::tan(incidence), 0 };
    }
    // Moving the exit point towards +x turns the ray from the normal: on a
    // convex wedge the angle about the centre falls, on a concave one it rises.
    const double psiO = surface.angleOf(o);
    const double sense = surface.concave ? 1 : -1;
    double near = psiO, far = psiO + sense * 1.5;
    for (int i = 0; i < 200 && std::abs(far - near) * surface.r > 1e-13; ++i) {
        const double psi = 0.5 * (near + far);
        const P2 p = surface.at(psi);
        const double ray = std::atan2(p.x - o.x, p.z - o.z);
        if (ray - surface.normalAt(psi) > incidence)
            far = psi;
        else
            near = psi;
    }
    const double psi = 0.5 * (near + far);
    direction = surface.normalAt(psi) + theta;
    return surface.at(psi);
}

} // namespace

std::vector<ReferenceLaw> referenceLaws(const Configuration& setup)
{
    const zel::flc::ScanInput& scan = setup.scan;
    const zel::flc::ProbeInput& probe = setup.probe.probe;
    const zel::flc::WedgeInput& wedge = setup.probe.wedge;
    const double vW = wedge.velocity;
    const double vP = scan.velocity;

    // Element centres in the x-z plane: along the seat, which is tilted by the
    // cut angle and starts at the back height.
    const int n = probe.nbElementsDim1;
    const double pitch = probe.elementSizeDim1 + probe.elementGapDim1;
    std::vector<P2> centres(static_cast<size_t>(n));
    const double c = std::cos(wedge.cutAngle), s = std::sin(wedge.cutAngle);
    for (int j = 0; j < n; ++j) {
        const double along
            = wedge.probeBackDistance + probe.elementOffsetDim1 + j * pitch + probe.elementSizeDim1 / 2;
        const double down = wedge.probeInset;
        centres[size_t(j)] = { along * c + down * s, -along * s + down * c - wedge.backHeight };
    }

    Surface surface;
    if (wedge.contactSurface == 2 || wedge.contactSurface == 4) {
        surface.curved = true;
        surface.concave = wedge.contactSurface == 2;
        surface.r = wedge.radius;
        surface.cx = wedge.length / 2;
        const double cz = std::sqrt(wedge.radius * wedge.radius - wedge.length * wedge.length / 4);
        surface.cz = surface.concave ? cz : -cz;
    }

    const bool linear = scan.scanType == 1;
    std::vector<ReferenceLaw> laws(scan.beamQty);
    for (unsigned k = 0; k < scan.beamQty; ++k) {
        ReferenceLaw& law = laws[k];
        const int first = linear ? scan.firstActiveElementTx + int(k) : scan.firstActiveElementTx;
        const int last = linear ? first + scan.activatedElements - 1 : scan.lastActiveElementTx;
        P2 origin { 0, 0 };
        for (int j = first; j <= last; ++j) {
            origin.x += centres[size_t(j)].x;
            origin.z += centres[size_t(j)].z;
        }
        origin.x /= last - first + 1;
        origin.z /= last - first + 1;
        law.originX = origin.x;
        law.originZ = origin.z;

        const double step = scan.startAngle > scan.stopAngle ? -scan.angularResolution : scan.angularResolution;
        const double theta = linear ? scan.startAngle : scan.startAngle + k * step;
        double direction = 0;
        const P2 exit = beamExit(surface, origin, theta, vW, vP, direction);
        law.exitX = exit.x;
        law.exitZ = exit.z;
        const double D = scan.focalDistance;
        switch (scan.focalisation) {
        case 1: // sound path from the exit point
            law.focusX = exit.x + D * std::sin(direction);
            law.focusZ = exit.z + D * std::cos(direction);
            break;
        case 3: // offset
            law.focusX = D;
            law.focusZ = exit.z + (D - exit.x) / std::tan(direction);
            break;
        default: // depth
            law.focusZ = D;
            law.focusX = exit.x + (D - exit.z) * std::tan(direction);
            break;
        }
        const P2 focus { law.focusX, law.focusZ };
        law.focusDepth = surface.depthOf(focus);

        law.times.assign(size_t(n), -1.0);
        law.crossingX.assign(size_t(n), 0.0);
        for (int j = first; j <= last; ++j) {
            P2 e;
            law.times[size_t(j)] = fermatTime(surface, centres[size_t(j)], focus, vW, vP, e);
            law.crossingX[size_t(j)] = e.x;
            law.maxTime = std::max(law.maxTime, law.times[size_t(j)]);
        }
        P2 e;
        law.centralTime = fermatTime(surface, origin, focus, vW, vP, e);
        law.centralExitX = e.x;
        law.centralExitZ = e.z;
    }
    return laws;
}

} // namespace flctest
