#pragma once

#include "enums/datatype.h"

#include <QMetaType>
#include <QVector>

#include <array>

namespace zel::flc {

// One element of a probe in the wedge frame.
struct Element3D
{
    zel::datatype::Point3d center;
    // The centre moved 1 mm along the element's normal.
    zel::datatype::Point3d normalPoint;
    // (-s1/2, +s2/2), (+, +), (+, -), (-, -) about the centre before placement.
    std::array<zel::datatype::Point3d, 4> corners;
    double sizeDim1 = 0;
    double sizeDim2 = 0;
    int index = 0;
};

// The three-dimensional description of a probe on its wedge: what the
// calculator traces from and what the 3D scene draws. All fields zero by
// default; copies share the element vector until one side writes.
struct ProbeWedge3D
{
    int contactSurface = 0;
    // P0-P3 the contact face, P4/P5 the top of the front face, P6-P9 the seat.
    std::array<zel::datatype::Point3d, 10> outline;
    double radius = 0;
    zel::datatype::Point3d bodyCenter;
    zel::datatype::Point3d curvatureCenter;
    double arrayOffsetDim1 = 0;
    double arrayOffsetDim2 = 0;
    double probeInset = 0;
    // Unit normal of the element face, pointing into the part.
    zel::datatype::Point3d normal;
    // Index i * nbElementsDim1 + j for row i and column j.
    QVector<Element3D> elements;
};

} // namespace zel::flc

Q_DECLARE_METATYPE(zel::flc::ProbeWedge3D)
