#pragma once

#include "flc/probegeometry.h"
#include "flc/result.h"
#include "flc/scaninput.h"
#include "flc/vectoroperations.h"

namespace zel::flc {

// Ray tracing through the contact surface between a wedge and the part:
// where the sound path from an element to a focus crosses the surface
// (Fermat's principle), and where a beam must leave the wedge to travel in a
// wanted direction in the part. Planar surfaces, and cylinders whose axis
// runs along y (circumferential) or along x (axial). Keeps no state between
// calls; one calculator serves both probes of a calculation.
class InterfacePositionCalculator
{
public:
    InterfacePositionCalculator(const ScanInput& scan, const ProbePair& probes);
    virtual ~InterfacePositionCalculator();

    // The crossing point of the path from source (wedge side) to target (part
    // side) for probe 0 (transmitting) or 1 (receiving): the point of least
    // travel time, also for a target on the surface (within 1e-9 mm), where
    // the path may run at the critical angle and then along the surface, and
    // for a target beyond the far wall of a pipe seen from a concave wedge (a
    // virtual focus the path reaches through the part). On failure, a target
    // on the wedge side among them, the Result's code is
    // Error::NoSolutionFound and result is unchanged.
    Result interfacePoint(
        const Point3d& source, Point3d& result, const Point3d& target, const int& probe) const;
    // The same, started from the crossing of a neighbouring path: fraction is
    // where that one crossed between its source and target (in, or -1 for
    // none) and is set to where this one crosses.
    Result interfacePoint(const Point3d& source, Point3d& result, const Point3d& target, const int& probe,
        double& fraction) const;

    // Where a beam from origin must leave the wedge to travel along direction
    // in the part; normalTilt is the angle in the x-z plane between the
    // surface normal there and the z axis. Not a number when no incidence
    // gives that direction.
    static Point3d exitPoint(const Point3d& origin, const int& contactSurface, const double& vW,
        const double& vP, const Point3d& direction, double& normalTilt, const Point3d& centre,
        const double& radius);

    // The horizontal offset from the source of the planar crossing, for a
    // source a above and a target b below the surface at the signed
    // horizontal distance d. False for a geometry without a crossing. A start
    // in (0, 1), the offset as a fraction of d of a neighbouring path, only
    // speeds the solution up.
    static bool planarOffset(
        double a, double b, double d, double vW, double vP, double& u, double start = -1);

    // The first smallest cell of a 5 x 5 table, rows then columns in order.
    static void minimumCell(const double (&t)[5][5], int& row, int& column);

private:
    const ScanInput& mScan;
    const ProbePair& mProbes;
};

} // namespace zel::flc
