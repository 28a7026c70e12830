// Foci on, near or above the contact surface, beams at 90 degrees and
// non-finite records: each set-up either agrees with the reference model or
// is refused with the code that says why.
#include "flc/flc.h"

#include "referencemodel.h"
#include "setups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace zel::flc;
using flctest::Configuration;
using flctest::degree;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinite = std::numeric_limits<double>::infinity();
constexpr double rightAngle = 1.5707963267948966;
constexpr double pipeRadius = 150;

Result run(const Configuration& s, QVector<FocalLawTxRx>& laws)
{
    ProbeWedge3D geometry;
    return calculate(s.scan, s.probe, &laws, &geometry, false);
}

// One law at the given refracted angle, focused at the given sound path
// (1), depth (2) or offset (3), on a planar (0), concave (2) or convex (4)
// circumferential wedge.
Configuration single(int surface, int focalisation, double angle, double focus)
{
    Configuration s = flctest::basic();
    s.probe.wedge.contactSurface = surface;
    s.probe.wedge.radius = surface == 0 ? 0 : pipeRadius;
    s.scan.focalisation = focalisation;
    s.scan.startAngle = s.scan.stopAngle = angle;
    s.scan.focalDistance = s.scan.focalDistanceTx = focus;
    return s;
}

// A sectorial fan from exactly 90 degrees down to 89 at 0.01 degree.
Configuration fanToRightAngle(int surface, double path)
{
    Configuration s = single(surface, 1, rightAngle, path);
    s.scan.stopAngle = 89 * degree;
    s.scan.angularResolution = 0.01 * degree;
    s.scan.beamQty = 101;
    return s;
}

// Every half against the model: its central crossing and time, and each
// element's crossing (within crossing mm) and delay (within 1 ns).
void expectAgreement(const Configuration& s, const QVector<FocalLawTxRx>& laws, double crossing = 1e-6)
{
    const std::vector<flctest::ReferenceLaw> reference = flctest::referenceLaws(s);
    ASSERT_EQ(laws.size(), int(reference.size()));
    for (int k = 0; k < laws.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "law " << k);
        const flctest::ReferenceLaw& ref = reference[size_t(k)];
        for (int i = 0; i < 2; ++i) {
            const FocalLaw& h = laws[k][i];
            EXPECT_NEAR(h.focusPoint.x(), ref.focusX, 1e-6);
            EXPECT_NEAR(h.focusPoint.z(), ref.focusZ, 1e-6);
            EXPECT_NEAR(h.exitPoint.x(), ref.centralExitX, crossing);
            EXPECT_NEAR(h.exitPoint.z(), ref.centralExitZ, crossing);
            EXPECT_NEAR(h.wedgeTime + h.partTime, ref.centralTime, 1e-3);
            EXPECT_TRUE(std::isfinite(h.incidentAngle) && std::isfinite(h.refractedAngle));
            EXPECT_NEAR(h.centreDelay, ref.maxTime - ref.centralTime, 1);
            for (int j = 0; j < h.elements.size(); ++j) {
                const double t = ref.times[size_t(j)];
                if (t < 0) {
                    EXPECT_EQ(h.elements[j].delay, -1) << j;
                    continue;
                }
                EXPECT_NEAR(h.elements[j].delay, ref.maxTime - t, 1) << "element " << j;
                EXPECT_NEAR(h.elements[j].exitPoint.x(), ref.crossingX[size_t(j)], crossing) << "element " << j;
            }
        }
        // One failing law tells enough.
        if (testing::Test::HasFailure())
            return;
    }
}

// The delays of two neighbouring calculations differ by at most 1 ns.
void expectContinuous(const FocalLaw& a, const FocalLaw& b)
{
    ASSERT_EQ(a.elements.size(), b.elements.size());
    EXPECT_LE(std::abs(a.centreDelay - b.centreDelay), 1);
    for (int j = 0; j < a.elements.size(); ++j)
        EXPECT_LE(std::abs(a.elements[j].delay - b.elements[j].delay), 1) << "element " << j;
}

} // namespace

TEST(FlcSurfaceFoci, AgreeWithTheModelOrAreRefused)
{
    struct Case
    {
        const char* what;
        // 0: computed and equal to the model.
        int code;
        std::function<Configuration()> setup;
    };
    const Case cases[] = {
        { "fan ending at exactly 90 degrees, sound path 30", 0, [] { return fanToRightAngle(0, 30); } },
        { "focal depth 0", 0, [] { return single(0, 2, 45 * degree, 0); } },
        { "focal depth 1e-12", 0, [] { return single(0, 2, 45 * degree, 1e-12); } },
        { "focal depth 1e-9", 0, [] { return single(0, 2, 45 * degree, 1e-9); } },
        { "sound path 1e-9", 0, [] { return single(0, 1, 45 * degree, 1e-9); } },
        { "sound path 0", 0, [] { return single(0, 1, 60 * degree, 0); } },
        { "wedge faster than the part, focal depth 1e-9", 0,
            [] {
                Configuration s = single(0, 2, 20 * degree, 1e-9);
                s.probe.wedge.velocity = 2.7;
                s.scan.velocity = 2.33;
                return s;
            } },
        { "outside a pipe, 1e-9 beyond the exit point", 0, [] { return single(2, 1, 45 * degree, 1e-9); } },
        { "outside a pipe, 1e-6 beyond the exit point", 0, [] { return single(2, 1, 45 * degree, 1e-6); } },
        { "inside a pipe, 1e-9 beyond the exit point", 0, [] { return single(4, 1, 45 * degree, 1e-9); } },
        { "inside a pipe, 1e-6 beyond the exit point", 0, [] { return single(4, 1, 45 * degree, 1e-6); } },
        { "outside a pipe, fan at depth 30", 0,
            [] {
                Configuration s = flctest::s1();
                s.probe.wedge.contactSurface = 2;
                s.probe.wedge.radius = pipeRadius;
                s.scan.stopAngle = 65 * degree;
                s.scan.beamQty = 61;
                return s;
            } },
        // Beyond the far wall: a virtual focus, reached through the part.
        { "outside a pipe, depth 30 beyond the far wall at 70 degrees", 0,
            [] { return single(2, 2, 70 * degree, 30); } },
        { "outside a pipe, depth 3 above the surface", 1, [] { return single(2, 2, 45 * degree, -6.5); } },
        { "offset at 90 degrees, on the surface ahead", 0, [] { return single(0, 3, rightAngle, 60); } },
        { "depth at 90 degrees", 1, [] { return single(0, 2, rightAngle, 30); } },
        { "depth at 90 degrees inside a pipe", 1, [] { return single(4, 2, rightAngle, 30); } },
        { "linear scan at 90 degrees", 1,
            [] {
                Configuration s = flctest::s3();
                s.scan.startAngle = s.scan.stopAngle = rightAngle;
                return s;
            } },
        { "inside a pipe, depth 0 above the surface", 1, [] { return single(4, 2, 45 * degree, 0); } },
        { "inside a pipe, depth 3 above the surface", 1, [] { return single(4, 2, 45 * degree, 3); } },
        { "outside a pipe, path beyond the far wall at 89 degrees", 1,
            [] { return single(2, 1, 89 * degree, 30); } },
        { "planar, focus above the surface", 1, [] { return single(0, 2, 45 * degree, -1e-6); } },
        { "wedge length not a number", 27,
            [] {
                Configuration s = flctest::basic();
                s.probe.wedge.length = notANumber;
                return s;
            } },
        { "wedge height not a number", 27,
            [] {
                Configuration s = flctest::basic();
                s.probe.wedge.height = notANumber;
                return s;
            } },
        { "wedge delay correction not a number", 27,
            [] {
                Configuration s = flctest::basic();
                s.scan.wedgeDelayCorrection = { notANumber };
                return s;
            } },
        { "wedge velocity not a number", 27,
            [] {
                Configuration s = flctest::basic();
                s.probe.wedge.velocity = notANumber;
                return s;
            } },
        { "part velocity infinite", 27,
            [] {
                Configuration s = flctest::basic();
                s.scan.velocity = infinite;
                return s;
            } },
        { "part velocity zero", 27,
            [] {
                Configuration s = flctest::basic();
                s.scan.velocity = 0;
                return s;
            } },
        { "start angle not a number", 27,
            [] {
                Configuration s = flctest::basic();
                s.scan.startAngle = notANumber;
                return s;
            } },
        { "cut angle not a number", 27,
            [] {
                Configuration s = flctest::basic();
                s.probe.wedge.cutAngle = notANumber;
                return s;
            } },
        { "pipe radius not a number", 27,
            [] {
                Configuration s = flctest::s4(100);
                s.probe.wedge.radius = notANumber;
                return s;
            } },
        { "element gap infinite", 27,
            [] {
                Configuration s = flctest::basic();
                s.probe.probe.elementGapDim1 = infinite;
                return s;
            } },
        { "contact surface 7", 27,
            [] {
                Configuration s = flctest::basic();
                s.probe.wedge.contactSurface = 7;
                return s;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Configuration s = c.setup();
        QVector<FocalLawTxRx> laws;
        const Result r = run(s, laws);
        ASSERT_EQ(r.code, c.code) << errorText(r.code).toStdString();
        if (c.code == 0)
            expectAgreement(s, laws);
    }
}

TEST(FlcSurfaceFoci, ElementPathsEnterAtTheCriticalAngle)
{
    // At 90 degrees the focus lies on the surface 30 mm ahead of the exit
    // point: every element's least-time path runs at the critical angle in
    // the wedge and then along the surface.
    QVector<FocalLawTxRx> laws;
    const Configuration s = single(0, 1, rightAngle, 30);
    ASSERT_TRUE(run(s, laws).ok());
    const double critical = std::asin(flctest::wedgeVelocity / flctest::partVelocity);
    for (const FocalLawElement& e : laws[0].rx.elements) {
        if (e.delay < 0)
            continue;
        const double incidence = std::atan2(e.exitPoint.x() - e.position.x(), -e.position.z());
        EXPECT_NEAR(incidence, critical, 1e-9);
    }
    expectAgreement(s, laws);
}

// Focal depths and sound paths from 1e-15 to 1e-3 mm (and on to 10 mm, where
// a curved surface's search changes), and refracted angles from 89 to 90
// degrees, on the planar wedge and on both sides of a pipe.
TEST(FlcSurfaceFoci, SweepsAreContinuousAndEqualToTheModel)
{
    // On a pipe the surface under the beam is not at depth 0: there the
    // depths count from the exit point's.
    struct Sweep
    {
        const char* what;
        int surface;
        int focalisation;
    };
    const Sweep sweeps[] = {
        { "planar, depth", 0, 2 },
        { "planar, sound path", 0, 1 },
        { "outside a pipe, depth", 2, 2 },
        { "outside a pipe, sound path", 2, 1 },
        { "inside a pipe, depth", 4, 2 },
        { "inside a pipe, sound path", 4, 1 },
    };
    for (const Sweep& sweep : sweeps) {
        for (double angle : { 40.0, 60.0 }) {
            SCOPED_TRACE(testing::Message() << sweep.what << " at " << angle);
            double exitDepth = 0;
            if (sweep.surface != 0) {
                QVector<FocalLawTxRx> deep;
                ASSERT_TRUE(run(single(sweep.surface, 2, angle * degree, 30), deep).ok());
                exitDepth = sweep.focalisation == 2 ? deep[0].rx.exitPoint.z() : 0;
            }
            QVector<FocalLawTxRx> previous;
            for (int k = 0; k <= 64; ++k) {
                const double focus = std::pow(10.0, -15 + k / 4.0);
                SCOPED_TRACE(focus);
                const Configuration s
                    = single(sweep.surface, sweep.focalisation, angle * degree, exitDepth + focus);
                QVector<FocalLawTxRx> laws;
                const Result r = run(s, laws);
                ASSERT_EQ(r.code, 0) << errorText(r.code).toStdString();
                expectAgreement(s, laws);
                // Beyond 1e-3 mm the steps of the sweep move the delays by
                // more than a nanosecond of their own.
                if (!previous.isEmpty() && focus <= 1.001e-3)
                    expectContinuous(previous[0].rx, laws[0].rx);
                previous = laws;
            }
        }
    }

    // Fans to exactly 90 degrees. Inside a pipe the focus then lies on the
    // surface; outside one only a short path stays in the part (a 90 degree
    // beam leaves it at once).
    const struct
    {
        const char* what;
        int surface;
        double path;
    } fans[] = {
        { "planar", 0, 30 },
        { "planar, short path", 0, 1e-4 },
        { "inside a pipe", 4, 30 },
        { "outside a pipe, short path", 2, 1e-4 },
    };
    for (const auto& fan : fans) {
        SCOPED_TRACE(fan.what);
        const Configuration s = fanToRightAngle(fan.surface, fan.path);
        QVector<FocalLawTxRx> laws;
        const Result r = run(s, laws);
        ASSERT_EQ(r.code, 0) << errorText(r.code).toStdString();
        // A central ray at exactly the critical angle to a focus 1e-4 mm
        // ahead is as fast through any point of that stretch (to 1e-12 ns):
        // there only the times are sharp.
        expectAgreement(s, laws, fan.path < 1 ? 1e-3 : 1e-6);
        for (int k = 1; k < laws.size(); ++k) {
            SCOPED_TRACE(k);
            expectContinuous(laws[k - 1].rx, laws[k].rx);
        }
    }
}

// The fan of 35 to 70 degrees at 0.5 degree on elements 0-31, shear waves
// focused at a depth of 30 mm, through a concave wedge on the outside of a
// pipe: from 68 degrees on the depth lies beyond the far wall, where the
// focus is virtual and the laws still steer and focus.
TEST(FlcSurfaceFoci, AFanOutsideAPipeWhoseSteepFociLieBeyondTheWallIsSolved)
{
    Configuration s = flctest::s1();
    s.probe.wedge.contactSurface = 2;
    s.probe.wedge.radius = pipeRadius;
    ASSERT_EQ(s.scan.beamQty, 71);
    ASSERT_EQ(s.scan.velocity, flctest::partVelocity);
    ASSERT_EQ(s.scan.focalisation, 2);
    ASSERT_EQ(s.scan.focalDistance, flctest::focalDepth);
    QVector<FocalLawTxRx> laws;
    const Result r = run(s, laws);
    ASSERT_EQ(r.code, 0) << errorText(r.code).toStdString();
    expectAgreement(s, laws);
    // Every delay is the model's, rounded to the nanosecond as the calculator
    // rounds it, and the central times agree to rounding.
    const std::vector<flctest::ReferenceLaw> reference = flctest::referenceLaws(s);
    int delays = 0;
    double worstTime = 0;
    for (int k = 0; k < laws.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "law " << k);
        const flctest::ReferenceLaw& ref = reference[size_t(k)];
        const FocalLaw& h = laws[k].rx;
        worstTime = std::max(worstTime, std::abs(h.wedgeTime + h.partTime - ref.centralTime));
        for (int j = 0; j < h.elements.size(); ++j) {
            if (ref.times[size_t(j)] < 0)
                continue;
            const double exact = ref.maxTime - ref.times[size_t(j)];
            // A delay within a hair of half a nanosecond may round either way.
            if (std::abs(exact - std::floor(exact) - 0.5) > 1e-6) {
                EXPECT_EQ(h.elements[j].delay, int(std::floor(exact + 0.5))) << "element " << j;
            }
            ++delays;
        }
    }
    EXPECT_EQ(delays, 71 * 32);
    EXPECT_LT(worstTime, 1e-9);
}
