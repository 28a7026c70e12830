/*
 * Checks how ProbeGeometry turns a probe and wedge description into positions. The constructor
 * does the work: it fills the ProbeWedge3D passed to it with elements, outline, normal and
 * centres, or throws a Result if the description is inconsistent. Elements are laid out in the
 * probe plane, seated on the wedge and, when a receiving geometry is given, placed in that probe's
 * frame. Depth is z, with the wedge above z = 0 at negative values.
 */
#include "flc/probegeometry.h"
#include "flc/result.h"

#include "setups.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zel::flc;
using zel::datatype::Point3d;

namespace {

// Size 0.5 plus gap 0.1 gives a pitch of 0.6 in both directions. The wedge is left at its
// defaults, and the element count agrees with the two dimensions until a test alters it.
ProbeWedgeInput linearProbe(int n1, int n2, int layout)
{
    ProbeWedgeInput in;
    in.probe.nbElements = n1 * n2;
    in.probe.nbElementsDim1 = n1;
    in.probe.nbElementsDim2 = n2;
    in.probe.elementSizeDim1 = 0.5;
    in.probe.elementGapDim1 = 0.1;
    in.probe.elementSizeDim2 = 0.5;
    in.probe.elementGapDim2 = 0.1;
    in.probe.elementLayout = layout;
    return in;
}

void expectPoint(const Point3d& p, double x, double y, double z, double tol = 1e-12)
{
    EXPECT_NEAR(p.x(), x, tol);
    EXPECT_NEAR(p.y(), y, tol);
    EXPECT_NEAR(p.z(), z, tol);
}

// Returns 0 when the geometry could be built, otherwise the code of the thrown Result.
int codeOf(const ProbeWedgeInput& in)
{
    ProbeWedge3D out;
    try {
        ProbeGeometry g(in, nullptr, out);
    } catch (const Result& r) {
        return r.code;
    }
    return 0;
}

} // namespace

TEST(FlcProbeGeometry, ElementArrayAndLayouts)
{
    ProbeWedge3D out;
    ProbeGeometry g(linearProbe(16, 1, 0), nullptr, out);
    ASSERT_EQ(out.elements.size(), 16);
    expectPoint(out.elements[0].center, 0.25, 0.25, 0);
    // The first centre is half an element in, at 0.25, and the sixteenth lies 15 pitches further:
    // 9 + 0.25. The body centre below is the middle of these two.
    expectPoint(out.elements[15].center, 9.25, 0.25, 0);
    expectPoint(out.elements[15].normalPoint, 9.25, 0.25, 1);
    // Corners 0 and 2 are diagonal opposites, and the array starts at the outer corner of its
    // first element.
    expectPoint(out.elements[0].corners[0], 0, 0.5, 0);
    expectPoint(out.elements[0].corners[2], 0.5, 0, 0);
    expectPoint(out.bodyCenter, 4.75, 0.25, 0);
    expectPoint(out.normal, 0, 0, 1);
    for (const Point3d& p : out.outline)
        expectPoint(p, 0, 0, 0);

    ProbeWedge3D reversed;
    ProbeGeometry r(linearProbe(16, 1, 1), nullptr, reversed);
    expectPoint(reversed.elements[0].center, 9.25, 0.25, 0);
    expectPoint(reversed.elements[15].center, 0.25, 0.25, 0);
    // Layout 1 reverses the positions but not the numbering: element 0 now sits at the far end.
    EXPECT_EQ(reversed.elements[0].index, 0);

    // Bottom Left Column: k counts rows within columns.
    ProbeWedge3D columns;
    ProbeGeometry c(linearProbe(3, 2, 4), nullptr, columns);
    // Pairs of row and column. For k = 3 both are 1, so the centre is at 0.6 + 0.25 = 0.85 in x
    // and y.
    const int expected[6][2] = { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 }, { 0, 2 }, { 1, 2 } };
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        expectPoint(columns.elements[k].center, expected[k][1] * 0.6 + 0.25, expected[k][0] * 0.6 + 0.25, 0);
        EXPECT_EQ(columns.elements[k].index, k);
    }
}

TEST(FlcProbeGeometry, RefusesInconsistentProbes)
{
    ProbeWedgeInput in = linearProbe(16, 1, 0);
    EXPECT_EQ(codeOf(in), 0);
    in.probe.nbElements = 0;
    EXPECT_EQ(codeOf(in), 27);
    in = linearProbe(16, 1, 0);
    in.probe.nbElements = 15;
    EXPECT_EQ(codeOf(in), 27);
    in = linearProbe(-4, -4, 0);
    // The product of -4 and -4 is 16 and matches the element count, so the dimensions must be
    // refused for their sign.
    EXPECT_EQ(codeOf(in), 27);
    in = linearProbe(16, 1, 0);
    in.probe.nbElementsDim1 = 65536;
    in.probe.nbElementsDim2 = 65536;
    // The true product is 2^32, whose low 32 bits are zero, so a wrapped product would agree with
    // this count.
    in.probe.nbElements = 0; // the product overflows an int
    EXPECT_EQ(codeOf(in), 27);
    in = linearProbe(16, 1, 0);
    in.wedge.hasWedge = true;
    in.wedge.height = 20;
    in.wedge.backHeight = 25;
    EXPECT_EQ(codeOf(in), 27);
}

TEST(FlcProbeGeometry, WedgeOutlineSeatAndCurvature)
{
    ProbeWedgeInput in = linearProbe(16, 1, 0);
    in.wedge.hasWedge = true;
    in.wedge.height = in.wedge.backHeight = 20;
    in.wedge.length = 40;
    in.wedge.width = 20;
    in.wedge.probeBackDistance = 5;
    in.wedge.probeSideDistance = 3;
    in.wedge.probeInset = 1;
    ProbeWedge3D flat;
    ProbeGeometry f(in, nullptr, flat);
    for (int i = 4; i <= 8; ++i)
        EXPECT_EQ(flat.outline[i].z(), -20) << i;
    expectPoint(flat.outline[9], 0, 0, -20);
    expectPoint(flat.curvatureCenter, 20, 10, 0);
    expectPoint(flat.bodyCenter, 20, 10, -10);
    // Back distance 5 and side distance 3 each add to the half element of 0.25, and the inset of 1
    // sinks the probe from the top at -20 to -19.
    expectPoint(flat.elements[0].center, 5.25, 3.25, -19);
    EXPECT_EQ(flat.probeInset, 1);
    EXPECT_EQ(flat.arrayOffsetDim1, 5);

    in.wedge.contactSurface = 2;
    in.wedge.radius = 100;
    ProbeWedge3D concave;
    ProbeGeometry c(in, nullptr, concave);
    // The arc spans the wedge length, so the centre lies sqrt(100^2 - 20^2), about 97.98, from the
    // base, above the middle of the length in x.
    expectPoint(concave.curvatureCenter, 20, 0, std::sqrt(9600.0));

    // The seat is tilted by the cut angle about y and passes through the back
    // edge at the back height.
    flctest::Configuration s = flctest::basic();
    ProbeWedge3D wedge;
    ProbeGeometry w(s.probe, nullptr, wedge);
    const double cut = s.probe.wedge.cutAngle;
    const Point3d& e = wedge.elements[10].center;
    // Moving along +x the seat climbs away from the part, since z becomes more negative by
    // tan(cut) per unit.
    EXPECT_NEAR(e.z(), -s.probe.wedge.backHeight - e.x() * std::tan(cut), 1e-12);
    expectPoint(wedge.normal, std::sin(cut), 0, std::cos(cut));
    const Point3d n = zel::datatype::Point3d(wedge.elements[3].normalPoint.x() - wedge.elements[3].center.x(),
        wedge.elements[3].normalPoint.y() - wedge.elements[3].center.y(),
        wedge.elements[3].normalPoint.z() - wedge.elements[3].center.z());
    // The normal point is one unit from the element's centre, so the difference is the seat's
    // normal itself.
    expectPoint(n, wedge.normal.x(), wedge.normal.y(), wedge.normal.z());
}

TEST(FlcProbeGeometry, PlacementRelativeToTheReceivingProbe)
{
    flctest::Configuration s = flctest::basic();
    ProbeWedgeInput rxIn = s.probe;
    ProbeWedgeInput txIn = s.probe;
    rxIn.wedge.center = Point3d(35, 15, -20);
    txIn.wedge.center = Point3d(35, 15, -20);
    rxIn.wedge.translation = { 100, 0, 0 };
    txIn.wedge.translation = { 40, 0, 0 };
    // Facing: the transmitting wedge is turned by half a turn about z.
    txIn.wedge.rotation = { 0, 0, 3.141592653589793 };

    ProbeWedge3D alone, rxOut, txOut;
    ProbeGeometry a(rxIn, nullptr, alone);
    // The receiving geometry has to exist first, because the transmitting one is built relative to
    // it. Passing no reference leaves a probe in its own frame, so its translation of 100 does not
    // show in the result.
    ProbeGeometry rx(rxIn, nullptr, rxOut);
    ProbeGeometry tx(txIn, &rx, txOut);
    // The receiving probe stays in its own frame.
    EXPECT_EQ(rxOut.elements[7].center, alone.elements[7].center);
    // p ends at R(p - K) + T - T' + K (the reference has no rotation).
    const Point3d p = alone.elements[7].center;
    // The half turn about (35, 15) mirrors x and y, then the translations add 40 - 100 = -60 in x.
    // A point at x = 30 would end at 5 + 35 - 60 = -20.
    expectPoint(txOut.elements[7].center, -(p.x() - 35) + 35 - 60, -(p.y() - 15) + 15, p.z(), 1e-9);
    // Directions are turned but not shifted, so the normal only changes sign in x and y.
    expectPoint(txOut.normal, -alone.normal.x(), -alone.normal.y(), alone.normal.z(), 1e-12);
}
