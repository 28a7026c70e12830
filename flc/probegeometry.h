#pragma once

#include "flc/probewedge3d.h"
#include "flc/probewedgeinput.h"

#include <array>

namespace zel::flc {

// Turns a probe on its wedge into its three-dimensional description: element
// centres, normals and corners, the wedge outline and the centre of
// curvature. Given the receiving probe's geometry as reference, it places the
// probe in that probe's wedge frame. Used by the calculation (one per probe)
// and by the probe's published geometry.
class ProbeGeometry
{
public:
    // Builds output at once; raises a Result with Error::InvalidArguments for
    // an inconsistent probe. Neither input nor output is owned.
    ProbeGeometry(const ProbeWedgeInput& input, const ProbeGeometry* reference, ProbeWedge3D& output);

    const ProbeWedgeInput& input() const { return mInput; }
    ProbeWedge3D& output() const { return mOutput; }

    // The centre of curvature of this probe's wedge alone.
    zel::datatype::Point3d curvatureCenter() const;
    // The centre of curvature of this probe's wedge paired with other's.
    zel::datatype::Point3d pairCurvatureCenter(const ProbeGeometry& other) const;

private:
    void buildElements();
    void applySeat();
    void buildOutline();
    void place(const ProbeGeometry& reference);
    void translate(const zel::datatype::Point3d& t);
    void rotate(double ax, double ay, double az);
    zel::datatype::Point3d curvatureCenter(double xMid, double yMid) const;

    const ProbeWedgeInput& mInput;
    ProbeWedge3D& mOutput;
};

// The probes of one calculation: index 0 transmits, 1 receives; both entries
// are the same object when one probe does both.
using ProbePair = std::array<ProbeGeometry*, 2>;

} // namespace zel::flc
