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
// radius r, with points given by their angle about the centre.
struct Surface
{
    bool curved = false;
    double cx = 0, cz = 0, r = 0;

    P2 at(double psi) const { return { cx + r * std::cos(psi), cz + r * std::sin(psi) }; }
    double angleOf(const P2& p) const { return std::atan2(p.z - cz, p.x - cx); }
};

// Least travel time from s (wedge) to t (part), by bisection of the sign of
// its derivative along the surface between the two.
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
    // Convex: the normal into the part points away from the centre.
    const double psiO = surface.angleOf(o);
    double lo = psiO - 1.5, hi = psiO;
    for (int i = 0; i < 200 && (hi - lo) * surface.r > 1e-13; ++i) {
        const double psi = 0.5 * (lo + hi);
        const P2 p = surface.at(psi);
        const double normal = std::atan2(std::cos(psi), std::sin(psi));
        const double ray = std::atan2(p.x - o.x, p.z - o.z);
        if (ray - normal > incidence)
            lo = psi;
        else
            hi = psi;
    }
    const double psi = 0.5 * (lo + hi);
    direction = std::atan2(std::cos(psi), std::sin(psi)) + theta;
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
    if (wedge.contactSurface == 4) {
        surface.curved = true;
        surface.r = wedge.radius;
        surface.cx = wedge.length / 2;
        surface.cz = -std::sqrt(wedge.radius * wedge.radius - wedge.length * wedge.length / 4);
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

        const double theta = linear ? scan.startAngle : scan.startAngle + k * scan.angularResolution;
        double direction = 0;
        const P2 exit = beamExit(surface, origin, theta, vW, vP, direction);
        law.exitX = exit.x;
        law.exitZ = exit.z;
        law.focusZ = scan.focalDistance;
        law.focusX = exit.x + (law.focusZ - exit.z) * std::tan(direction);
        const P2 focus { law.focusX, law.focusZ };

        law.times.assign(size_t(n), -1.0);
        for (int j = first; j <= last; ++j) {
            P2 e;
            law.times[size_t(j)] = fermatTime(surface, centres[size_t(j)], focus, vW, vP, e);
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
