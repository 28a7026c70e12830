#pragma once

#include "enums/datatype.h"

#include <array>

namespace zel::flc {

// A probe as the calculator sees it; filled by the probe.
struct ProbeInput
{
    // zel::enums::Probe::UserType: 0 "Phased-Array 1D", 1 "Phased-Array 2D", ...
    int userType = 0;
    // zel::enums::Wedge::Configuration of a probe pair: 0 Siders, 1 Facing.
    int wedgeConfiguration = 0;
    int nbElements = 0;
    int nbElementsDim1 = 0;
    int nbElementsDim2 = 0;
    double elementGapDim1 = 0;
    double elementGapDim2 = 0;
    double elementSizeDim1 = 0;
    double elementSizeDim2 = 0;
    double elementOffsetDim1 = 0;
    double elementOffsetDim2 = 0;
    // MHz.
    double frequency = 0;
    // zel::enums::Probe::ElementLayout.
    int elementLayout = 0;
};

// A wedge as the calculator sees it; filled by the wedge, its placement by
// the scan. Angles in radians.
struct WedgeInput
{
    bool hasWedge = false;
    // zel::enums::Wedge::ContactSurface: 0 Planar, 1 Axial Concave,
    // 2 Circumference Concave, 3 Axial Convex, 4 Circumference Convex.
    int contactSurface = 0;
    // At the front face (x = length) and at the back face (x = 0).
    double height = 0;
    double backHeight = 0;
    double width = 0;
    double length = 0;
    double cutAngle = 0;
    double roofAngle = 0;
    double probeBackDistance = 0;
    double probeSideDistance = 0;
    double radius = 0;
    // Longitudinal velocity in the wedge.
    double velocity = 0;
    double spacing = 0;
    double probeInset = 0;
    // Pivot of the placement rotation.
    zel::datatype::Point3d center;
    // About x, y and z.
    std::array<double, 3> rotation {};
    std::array<double, 3> translation {};
};

// The pair a probe hands to the calculator.
struct ProbeWedgeInput
{
    ProbeInput probe;
    WedgeInput wedge;
};

} // namespace zel::flc
