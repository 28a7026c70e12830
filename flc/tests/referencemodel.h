#pragma once

#include "setups.h"

#include <vector>

// An independent model of what the calculator computes for the test set-ups
// (sectorial or linear scans focused at a sound path, depth or offset, of a
// 1D probe on a planar, concave or convex circumferential wedge without roof
// angle): element positions from the probe and wedge dimensions, each law's
// focus from its refracted angle, and per element a bisection of Fermat's
// condition through the wedge into the part.
namespace flctest {

struct ReferenceLaw
{
    double originX = 0, originZ = 0;
    double exitX = 0, exitZ = 0;
    double focusX = 0, focusZ = 0;
    // How far the focus lies below the contact surface (negative above it).
    double focusDepth = 0;
    // The central ray's crossing and time (ns).
    double centralExitX = 0, centralExitZ = 0;
    double centralTime = 0;
    // Per element; -1 for elements outside the aperture.
    std::vector<double> times;
    // Per element, where its path crosses the surface (0 outside the aperture).
    std::vector<double> crossingX;
    double maxTime = 0;
};

std::vector<ReferenceLaw> referenceLaws(const Configuration& setup);

} // namespace flctest
