/*
 * Runs the calculator on the shared set-ups and checks result codes, foci, times, delays and
 * aperture masks. Each test takes a Configuration by value, changes a few fields and passes it to
 * calculate(), mostly through run() or runPair(), then inspects the Result and the laws filled in.
 * The expected values come from three places: a table of error codes, the independent reference
 * model, and relations that must hold for any correct law, such as Snell's law. Scan angles go in
 * as radians while law angles come out in degrees, and times are in nanoseconds.
 */
#include "flc/flc.h"

#include "referencemodel.h"
#include "setups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

using namespace zel::flc;
using flctest::Configuration;
using flctest::degree;
using zel::datatype::Point3d;

namespace {

// The one-probe form, where s.probe both transmits and receives. The geometry that calculate()
// also fills in is dropped, so a test that needs it has to call calculate() itself.
Result run(const Configuration& s, QVector<FocalLawTxRx>& laws, bool fullAperture = false)
{
    ProbeWedge3D geometry;
    return calculate(s.scan, s.probe, &laws, &geometry, fullAperture);
}

// s.probe is the receiver here and tx the transmitter, while s.scan serves both. The argument
// order of calculate() is transmitter first.
Result runPair(const Configuration& s, const ProbeWedgeInput& tx, QVector<FocalLawTxRx>& laws)
{
    ProbeWedge3D txGeometry, rxGeometry;
    return calculate(s.scan, tx, s.probe, &laws, &txGeometry, &rxGeometry, false);
}

bool finite(const Point3d& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

// Delays are integers and cannot hold NaN or infinity, so only the points, angles, times and near
// field are looked at.
bool allFinite(const QVector<FocalLawTxRx>& laws)
{
    for (const FocalLawTxRx& law : laws)
        for (int i = 0; i < 2; ++i) {
            // Index 0 and 1 reach the two halves of a law, the transmitting and the receiving one.
            const FocalLaw& h = law[i];
            if (!finite(h.focusPoint) || !finite(h.exitPoint) || !finite(h.origin)
                || !std::isfinite(h.incidentAngle) || !std::isfinite(h.refractedAngle)
                || !std::isfinite(h.beamAngle) || !std::isfinite(h.wedgeTime) || !std::isfinite(h.partTime)
                || !std::isfinite(h.nearField))
                return false;
            for (const FocalLawElement& e : h.elements)
                if (!finite(e.position) || !finite(e.exitPoint))
                    return false;
        }
    return true;
}

// A second probe on its own wedge beside the first.
ProbeWedgeInput secondProbe(const Configuration& s)
{
    ProbeWedgeInput tx = s.probe;
    // Only the position differs from the first probe, so a pair made this way agrees in contact
    // surface and radius until a test changes one of them.
    tx.wedge.translation = { -60, 0, 0 };
    return tx;
}

} // namespace

TEST(FlcCalculation, EveryErrorFromAMinimalSetup)
{
    // One row changes the minimal set-up just enough to bring out one code. A row that leaves tx
    // null runs the one-probe form; a row that sets it runs the pair. The probe field tells which
    // half the error is reported for: 0 for transmitting or general errors, 1 for receiving.
    struct Case
    {
        const char* what;
        int code;
        int probe;
        std::function<void(Configuration&, ProbeWedgeInput*&)> change;
    };
    // Static storage lets the pair lambda name this object without capturing it, and keeps tx
    // pointing at a live object when runPair() reads it after the row's change has returned.
    static ProbeWedgeInput other;
    auto pair = [](Configuration& s, ProbeWedgeInput*& tx) {
        // This copies s.probe as it stands, so the order matters: changes made to s before the
        // call reach both probes, changes made to other afterwards reach the transmitter alone.
        other = secondProbe(s);
        tx = &other;
    };
    const Case cases[] = {
        { "TOFD focus behind its exit point", 1, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                s.scan.scanType = 3;
                s.scan.focalisation = 0;
                s.scan.focalDistance = -50;
            } },
        { "circumferential wedge longer than the diameter", 2, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                // The diameter is 60 mm and the wedge 70 mm long.
                s.probe.wedge.contactSurface = 2;
                s.probe.wedge.radius = 30;
            } },
        { "axial wedge wider than the diameter", 3, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                // The diameter is 20 mm and the wedge 30 mm wide.
                s.probe.wedge.contactSurface = 1;
                s.probe.wedge.radius = 10;
            } },
        { "facing probes too far apart", 4, 0,
            [&](Configuration& s, ProbeWedgeInput*& tx) {
                // The curve is set before the copy so that both wedges share it; otherwise the
                // surfaces would differ, which is code 5. A diameter of 100 mm also clears the 70
                // mm wedge length, which keeps code 2 away.
                s.probe.wedge.contactSurface = 2;
                s.probe.wedge.radius = 50;
                pair(s, tx);
                other.probe.wedgeConfiguration = 1;
            } },
        { "different contact surfaces", 5, 0,
            [&](Configuration& s, ProbeWedgeInput*& tx) {
                pair(s, tx);
                other.wedge.contactSurface = 4;
                other.wedge.radius = 500;
            } },
        { "1D probe with two rows", 6, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                // The total follows the rows, 64 x 2 = 128, so that the second row is the only
                // thing wrong.
                s.probe.probe.nbElementsDim2 = 2;
                s.probe.probe.nbElements = 128;
            } },
        { "1D probe with skew", 7, 0, [](Configuration& s, ProbeWedgeInput*&) { s.scan.skewAngle = 0.01; } },
        { "offset from 0 degrees", 8, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                s.scan.focalisation = 3;
                s.scan.startAngle = 0;
                s.scan.stopAngle = 30 * degree;
            } },
        { "33 elements", 9, 0, [](Configuration& s, ProbeWedgeInput*&) { s.scan.lastActiveElementTx = 32; } },
        { "33 receiving elements", 9, 1,
            [](Configuration& s, ProbeWedgeInput*&) { s.scan.lastActiveElementRx = 32; } },
        { "3000 laws", 10, 0, [](Configuration& s, ProbeWedgeInput*&) { s.scan.beamQty = 3000; } },
        { "linear scan beyond its positions", 10, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                // S3 has 64 - 16 + 1 = 49 positions, so 50 laws is the smallest count that fails.
                s = flctest::s3();
                s.scan.beamQty = 50;
            } },
        { "element beside the wedge", 11, 0,
            [](Configuration& s, ProbeWedgeInput*&) { s.probe.wedge.probeSideDistance = 26; } },
        { "exit point beyond the front face", 12, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                // 64 elements span 38.3 mm and would not fit the slope of a 25 mm wedge; 32 span
                // 19.1 mm. The probe is halved so that the steep 80 degree beam is what goes
                // wrong.
                s.probe.probe.nbElements = s.probe.probe.nbElementsDim1 = 32;
                s.probe.wedge.length = 25;
                s.scan.startAngle = s.scan.stopAngle = 80 * degree;
            } },
        { "1D probe with rotation", 13, 0,
            [](Configuration& s, ProbeWedgeInput*&) { s.scan.rotationAngle = 0.002; } },
        { "2D probe in a linear scan", 14, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                s = flctest::s3();
                s.probe.probe.userType = 1;
            } },
        { "beyond the convex limit", 16, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                // The 80 mm diameter is still larger than the wedge length, so the 45 degree beam
                // angle is what this radius rules out. The limiting angle is checked after the
                // loop.
                s.probe.wedge.contactSurface = 4;
                s.probe.wedge.radius = 40;
            } },
        { "offset focus above the exit point", 17, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                s.scan.focalisation = 3;
                s.scan.focalDistance = 5;
            } },
        { "linear ranges of different sizes", 18, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                // Transmitting keeps elements 0-63 and receiving gets 0-62, 64 against 63.
                s = flctest::s3();
                s.scan.lastActiveElementRx = 62;
            } },
        { "aperture wider than the range", 19, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                s = flctest::s3();
                s.scan.activatedElements = 70;
            } },
        { "empty linear range", 20, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                // First 0 and last -1. An empty range has its own code in a linear scan; the
                // sectorial row further down expects 27 for the same mistake.
                s = flctest::s3();
                s.scan.lastActiveElementTx = s.scan.firstActiveElementTx - 1;
            } },
        { "cut angle with equal heights", 21, 0,
            [](Configuration& s, ProbeWedgeInput*&) { s.probe.wedge.height = 10.3; } },
        { "offset behind the wedge", 22, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                s.scan.focalisation = 3;
                s.scan.startAngle = -30 * degree;
                s.scan.stopAngle = -5 * degree;
            } },
        { "sectorial without focalisation", 23, 0,
            [](Configuration& s, ProbeWedgeInput*&) { s.scan.focalisation = 0; } },
        { "TOFD without wedge", 24, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                s.scan.scanType = 3;
                s.scan.focalisation = 0;
                s.probe.wedge.hasWedge = false;
            } },
        { "scan type 4", 25, 0, [](Configuration& s, ProbeWedgeInput*&) { s.scan.scanType = 4; } },
        { "focal depth not a number", 27, 0,
            [](Configuration& s, ProbeWedgeInput*&) { s.scan.focalDistance = std::nan(""); } },
        { "probe without elements", 27, 0,
            [](Configuration& s, ProbeWedgeInput*&) { s.probe.probe.nbElements = 0; } },
        { "range beyond the probe", 27, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                // The scan still asks for elements 0-31, but the probe ends at 19.
                s.probe.probe.nbElements = s.probe.probe.nbElementsDim1 = 20;
            } },
        { "range beyond the masks", 27, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                // A half has four 32-bit mask words, so element 127 is the last one a mask can
                // hold and 130 lies past it. The probe does have 200 elements, and the pitch
                // shrinks to 0.15 mm so that they span about 30 mm and still fit the wedge.
                s = flctest::s3();
                s.probe.probe.nbElements = s.probe.probe.nbElementsDim1 = 200;
                s.probe.probe.elementSizeDim1 = 0.1;
                s.probe.probe.elementGapDim1 = 0.05;
                s.scan.firstActiveElementTx = s.scan.firstActiveElementRx = 100;
                s.scan.lastActiveElementTx = s.scan.lastActiveElementRx = 130;
                s.scan.beamQty = 1;
            } },
        { "empty sectorial range", 27, 1,
            [](Configuration& s, ProbeWedgeInput*&) { s.scan.lastActiveElementRx = -1; } },
        { "linear aperture of nothing", 27, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                // beamQty stays well below the number of positions so that the count of laws
                // cannot be the reason for the failure.
                s = flctest::s3();
                s.scan.activatedElements = 0;
                s.scan.beamQty = 10;
            } },
        { "conventional beam reflected back", 28, 0,
            [](Configuration& s, ProbeWedgeInput*&) {
                // With the beam meeting the surface at the cut angle of 0.6 rad, Snell's law asks
                // for a refracted sine of 0.565 x 5.92 / 2.33 = 1.43. No angle has that sine, so
                // nothing enters the part.
                s.scan.scanType = 2;
                s.scan.focalisation = 0;
                s.probe.wedge.cutAngle = 0.6;
                s.scan.velocity = 5.92;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a fresh set-up, so no change leaks into the next one.
        Configuration s = flctest::basic();
        ProbeWedgeInput* tx = nullptr;
        c.change(s, tx);
        QVector<FocalLawTxRx> laws;
        const Result r = tx ? runPair(s, *tx, laws) : run(s, laws);
        EXPECT_EQ(r.code, c.code) << errorText(r.code).toStdString();
        EXPECT_EQ(r.probe, c.probe);
    }
    // The minimal set-up itself succeeds; the limiting angle comes in degrees.
    Configuration s = flctest::basic();
    QVector<FocalLawTxRx> laws;
    EXPECT_TRUE(run(s, laws).ok());
    s.probe.wedge.contactSurface = 4;
    s.probe.wedge.radius = 40;
    const Result convex = run(s, laws);
    // The bounds are loose on purpose of the check: the limit must lie below the 45 degrees that
    // was refused, and a value in radians would fall far under 20.
    EXPECT_GT(convex.detail, 20);
    EXPECT_LT(convex.detail, 45);
}

// The calculator against the bisection model: foci, exit points, travel
// times and every delay.
TEST(FlcCalculation, AgreesWithTheReferenceModel)
{
    const struct
    {
        const char* name;
        Configuration setup;
    } setups[] = {
        { "S1", flctest::s1() },
        { "S2", flctest::s2() },
        { "S3", flctest::s3() },
        { "S4 R100", flctest::s4(100) },
        { "S4 R1000", flctest::s4(1000) },
    };
    for (const auto& entry : setups) {
        SCOPED_TRACE(entry.name);
        const Configuration& s = entry.setup;
        QVector<FocalLawTxRx> laws;
        const Result r = run(s, laws);
        // A fatal assertion, as are the two on sizes and codes like it: the loops below index laws
        // and reference together.
        ASSERT_EQ(r.code, 0) << errorText(r.code).toStdString();
        const std::vector<flctest::ReferenceLaw> reference = flctest::referenceLaws(s);
        ASSERT_EQ(laws.size(), int(reference.size()));
        int failures = 0;
        // The limit is tested once per law, so output stops after five or six bad halves instead
        // of running through all 1023 laws of S2.
        for (int k = 0; k < laws.size() && failures < 5; ++k) {
            SCOPED_TRACE(k);
            const flctest::ReferenceLaw& ref = reference[size_t(k)];
            for (int i = 0; i < 2; ++i) {
                const FocalLaw& h = laws[k][i];
                // A passing EXPECT adds no part to the test result, so a count that has grown by
                // the end of the block means that some check on this half failed.
                const int before
                    = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
                EXPECT_NEAR(h.focusPoint.z(), flctest::focalDepth, 1e-9);
                EXPECT_NEAR(h.focusPoint.x(), ref.focusX, 1e-6);
                EXPECT_NEAR(h.origin.x(), ref.originX, 1e-9);
                EXPECT_NEAR(h.exitPoint.x(), ref.centralExitX, 1e-6);
                EXPECT_NEAR(h.exitPoint.z(), ref.centralExitZ, 1e-6);
                // The reference gives one time for the whole central ray, so the wedge and part
                // legs are compared as a sum.
                EXPECT_NEAR(h.wedgeTime + h.partTime, ref.centralTime, 1e-6);
                // Snell's law at the central ray's exit point.
                EXPECT_NEAR(std::sin(h.incidentAngle * degree) / flctest::wedgeVelocity,
                    std::sin(h.refractedAngle * degree) / flctest::partVelocity, 1e-9);
                // A sine is the same for an angle and its supplement, so Snell's law alone would
                // accept 150 degrees for 30. This bound rules that out.
                EXPECT_LT(h.incidentAngle, 90);
                // Compares a whole delay with an exact one. 12.3 must give floor(12.8) = 12. For
                // 12.5 the sum is 13.0 with no fraction, where a tiny numerical difference decides
                // the rounding, so both 12 and 13 pass.
                const auto within = [](int delay, double exact) {
                    // Exact rounding, except within 1e-6 ns of a half.
                    const double frac = exact + 0.5 - std::floor(exact + 0.5);
                    if (frac < 1e-6 || frac > 1 - 1e-6)
                        return std::abs(delay - exact) <= 1;
                    return delay == int(std::floor(exact + 0.5));
                };
                // A delay is the longest element time minus the ray's own time, so the slowest
                // element fires at 0 and faster ones wait. The central ray is treated the same
                // way.
                EXPECT_TRUE(within(h.centreDelay, ref.maxTime - ref.centralTime))
                    << h.centreDelay << " vs " << ref.maxTime - ref.centralTime;
                for (int j = 0; j < h.elements.size(); ++j) {
                    const double t = ref.times[size_t(j)];
                    // The model marks an element outside the aperture with a negative time, and
                    // the calculator marks it with a delay of -1.
                    if (t < 0)
                        EXPECT_EQ(h.elements[j].delay, -1) << j;
                    else
                        EXPECT_TRUE(within(h.elements[j].delay, ref.maxTime - t))
                            << j << ": " << h.elements[j].delay << " vs " << ref.maxTime - t;
                }
                if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count()
                    != before)
                    ++failures;
            }
        }
    }
}

TEST(FlcCalculation, LinearApertures)
{
    Configuration s = flctest::s3();
    s.scan.lastActiveElementTx = s.scan.lastActiveElementRx = 15;
    s.scan.activatedElements = 8;
    s.scan.doubleResolution = true;
    // Double resolution puts a step between neighbouring positions: 2 x (16 - 8 + 1) = 18 laws.
    // The last one uses elements 9-15, so 19 has to be refused.
    s.scan.beamQty = 18;
    QVector<FocalLawTxRx> laws;
    EXPECT_TRUE(run(s, laws).ok());
    s.scan.beamQty = 19;
    EXPECT_EQ(run(s, laws).code, 10);

    s.scan.activatedElements = 4;
    s.scan.beamQty = 4;
    ASSERT_TRUE(run(s, laws).ok());
    // Full apertures of four alternate with apertures of three that drop the first element. The
    // centre thus moves by half a pitch per law: 1.5, 2, 2.5, 3. Bit n of the mask stands for
    // element n.
    const quint32 expected[] = { 0x0fu, 0x0eu, 0x1eu, 0x1cu }; // 0-3, 1-3, 1-4, 2-4
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(laws[k].tx.elementMask[0], expected[k]) << k;
        EXPECT_EQ(laws[k].rx.elementMask[0], expected[k]) << k;
    }
}

TEST(FlcCalculation, SwitchedOffElements)
{
    // A half whose elements are all switched off keeps the centre of its
    // whole aperture, gets -1 everywhere, and a centre delay of minus its
    // central time.
    Configuration s = flctest::basic();
    QVector<FocalLawTxRx> whole;
    ASSERT_TRUE(run(s, whole).ok());
    // Words 0-3 of the mask belong to transmitting and words 4-7 to receiving, so this silences
    // the receiver alone.
    s.scan.elementMask[4] = s.scan.elementMask[5] = s.scan.elementMask[6] = s.scan.elementMask[7] = 0;
    QVector<FocalLawTxRx> laws;
    ASSERT_TRUE(run(s, laws).ok());
    const FocalLaw& rx = laws[0].rx;
    EXPECT_EQ(rx.origin, whole[0].rx.origin);
    for (const FocalLawElement& e : rx.elements) {
        EXPECT_EQ(e.delay, -1);
        EXPECT_EQ(e.exitPoint, Point3d());
    }
    // The position is geometry and is filled in whether or not the element is switched on.
    EXPECT_EQ(rx.elements[3].position, whole[0].rx.elements[3].position);
    // With no active element the longest time counts as 0, which leaves minus the central time.
    // The cast drops the fraction towards zero: a time of 100.2 ns gives -99.7 and then -99, where
    // floor would give -100.
    EXPECT_EQ(rx.centreDelay, int(-(rx.wedgeTime + rx.partTime) + 0.5));
    // The transmitting half keeps its delays although the receiving half has none.
    EXPECT_GE(laws[0].tx.elements[3].delay, 0);

    // An element that takes part in neither half may leave the wedge
    // anywhere; the central ray may not.
    Configuration narrow = flctest::basic();
    narrow.probe.probe.nbElements = narrow.probe.probe.nbElementsDim1 = 32;
    narrow.probe.wedge.length = 25;
    narrow.scan.startAngle = narrow.scan.stopAngle = 60 * degree;
    narrow.scan.lastActiveElementTx = narrow.scan.lastActiveElementRx = 15;
    EXPECT_EQ(run(narrow, laws).code, 12);
    narrow.scan.firstActiveElementTx = narrow.scan.firstActiveElementRx = 0;
    narrow.scan.lastActiveElementTx = narrow.scan.lastActiveElementRx = 31;
    narrow.scan.elementMask.fill(0);
    // The range is now 0-31, but the low 16 bits of words 0 and 4 leave just elements 0-15 active
    // in each half. Elements 16-31 therefore take part in neither.
    narrow.scan.elementMask[0] = narrow.scan.elementMask[4] = 0x0000ffffu;
    const Result r = run(narrow, laws);
    EXPECT_TRUE(r.code == 0 || r.code == 12);
}

TEST(FlcCalculation, ContactProbe)
{
    Configuration s = flctest::basic();
    s.probe.wedge.hasWedge = false;
    s.scan.startAngle = s.scan.stopAngle = 0;
    QVector<FocalLawTxRx> laws;
    ASSERT_TRUE(run(s, laws).ok());
    const FocalLaw& rx = laws[0].rx;
    // Without a wedge there is no path before the part, so the central ray enters where it starts.
    EXPECT_EQ(rx.exitPoint, rx.origin);
    EXPECT_NEAR(rx.refractedAngle, 0, 1e-12);
    // Straight down 30 mm at 3.23 mm/us takes about 9288 ns.
    EXPECT_NEAR(rx.partTime, 30 / flctest::partVelocity * 1000, 1e-9);
    // Symmetric aperture below the focus: the outer elements fire first.
    EXPECT_EQ(rx.elements[0].delay, 0);
    EXPECT_EQ(rx.elements[31].delay, 0);
    // Element 15 sits next to the aperture centre, closer to the focus than element 1, so it has
    // to wait longer.
    EXPECT_GT(rx.elements[15].delay, rx.elements[1].delay);

    // The central ray then has no length and so no direction. The angle must come out as exactly 0
    // and not as NaN from a division by zero.
    s.scan.focalDistance = 0; // focus on the aperture centre
    ASSERT_TRUE(run(s, laws).ok());
    EXPECT_EQ(laws[0].rx.refractedAngle, 0);
}

TEST(FlcCalculation, WedgeDelayCorrectionMovesTheStartBackForBothDirections)
{
    // The start moves back along the central ray by correction x wedge
    // velocity, so every element time grows by about the correction, whether
    // the focus lies ahead of the elements or behind them.
    for (double angle : { 45.0, -45.0 }) {
        SCOPED_TRACE(angle);
        Configuration s = flctest::basic();
        // The probe sits further forward and uses its middle elements, which leaves room on the
        // wedge for the beam that runs backwards.
        s.probe.wedge.probeBackDistance = 25;
        s.scan.firstActiveElementTx = s.scan.firstActiveElementRx = 8;
        s.scan.lastActiveElementTx = s.scan.lastActiveElementRx = 23;
        s.scan.startAngle = s.scan.stopAngle = angle * degree;
        QVector<FocalLawTxRx> plain, corrected;
        ASSERT_TRUE(run(s, plain).ok());
        // Half a microsecond, or 0.5 x 2.33 = 1.165 mm of wedge path.
        s.scan.wedgeDelayCorrection = { 0.5 };
        ASSERT_TRUE(run(s, corrected).ok());
        // The centre delay is the longest element time minus the central time. It can grow by the
        // correction only if the element times include it and the central time does not.
        const int grown = corrected[0].rx.centreDelay - plain[0].rx.centreDelay;
        // Outer elements do not lie on the central ray, so moving back along it lengthens their
        // paths by slightly less than the full 500 ns. The upper bound leaves 1 ns because both
        // delays are rounded.
        EXPECT_GT(grown, 480);
        EXPECT_LE(grown, 501);
    }
}

TEST(FlcCalculation, TwoProbes)
{
    // A pitch-catch pair on planar wedges: the transmitting probe is placed in
    // the receiving wedge's frame and both halves aim at the receiving focus.
    Configuration s = flctest::basic();
    s.scan.probeNameTx = QStringLiteral("tx");
    ProbeWedgeInput tx = secondProbe(s);
    QVector<FocalLawTxRx> laws;
    ProbeWedge3D txGeometry, rxGeometry;
    const Result r = calculate(s.scan, tx, s.probe, &laws, &txGeometry, &rxGeometry, false);
    // The transmitting wedge lies 60 mm behind: its exit points fall outside
    // the receiving wedge's footprint.
    EXPECT_TRUE(r.code == 0 || r.code == 12);
    // Both geometries share one frame, so identical probes differ by just the -60 mm translation.
    EXPECT_NEAR(txGeometry.elements[0].center.x(), rxGeometry.elements[0].center.x() - 60, 1e-9);

    // The same record twice is the one-probe form.
    QVector<FocalLawTxRx> single, twice;
    ASSERT_TRUE(run(s, single).ok());
    ProbeWedge3D unused;
    // probeNameTx is still "tx" here, so the differing names do not make this a pair. Passing the
    // same record for both arguments does the deciding, and the second geometry stays empty.
    ASSERT_TRUE(calculate(s.scan, s.probe, s.probe, &twice, &txGeometry, &unused, false).ok());
    EXPECT_EQ(twice[0].rx.centreDelay, single[0].rx.centreDelay);
    EXPECT_EQ(unused.elements.size(), 0);

    // A null list of laws is reported as code 27.
    EXPECT_EQ(calculate(s.scan, s.probe, nullptr, &txGeometry, false).code, 27);
}

// Random and degenerate inputs never give a non-finite value with code 0.
TEST(FlcCalculation, RandomInputsNeverSucceedWithNonFiniteValues)
{
    // The fixed seed repeats the same inputs on every run with a given standard library, so an
    // iteration number from a failure can be run again.
    std::mt19937 random(20261216);
    // Zeros of both signs, extremes, non-finite values and a right angle, where the tangent blows
    // up. value() picks by index 0-8, so an added entry needs a wider range there.
    const double specials[] = { 0.0, -0.0, -1.0, 1e-300, 1e300, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
        1.5707963267948966 };
    auto value = [&](double typical) {
        std::uniform_int_distribution<int> pick(0, 9);
        const int p = pick(random);
        // Three draws in ten give a special value. The others scale the typical one by -2 to 3, so
        // 30 becomes anything from -60 to 90 and the wrong sign is common.
        if (p < 3)
            return specials[std::uniform_int_distribution<int>(0, 8)(random)];
        return typical * std::uniform_real_distribution<double>(-2, 3)(random);
    };
    auto integer = [&](int typical) {
        const int p = std::uniform_int_distribution<int>(0, 9)(random);
        // One draw in ten may land far outside the valid range. The others stay within 2 of the
        // typical value, close to the limits where off-by-one errors would show.
        if (p == 0)
            return std::uniform_int_distribution<int>(-5, 300)(random);
        return typical + std::uniform_int_distribution<int>(-2, 2)(random);
    };
    // Counts the runs with code 0. Without a minimum at the end, the test could pass with every
    // input refused and no law ever examined.
    int succeeded = 0;
    for (int iteration = 0; iteration < 400; ++iteration) {
        SCOPED_TRACE(iteration);
        Configuration s;
        // Four starting points: sectorial, linear, convex and without wedge. Since the number of
        // changes cycles through three values, each start meets each number of changes.
        switch (iteration % 4) {
        case 0:
            s = flctest::basic();
            break;
        case 1:
            s = flctest::s3();
            break;
        case 2:
            s = flctest::s4(100);
            break;
        default:
            s = flctest::basic();
            s.probe.wedge.hasWedge = false;
            break;
        }
        // Keeps the 400 runs short: linear scans get 4 laws and sectorial ones 3.
        s.scan.beamQty = std::min(s.scan.beamQty, 4u);
        if (s.scan.scanType == 0)
            s.scan.beamQty = 3;
        // Change a few fields at random.
        const int changes = 1 + iteration % 3;
        // The same field may be drawn twice, in which case the later value stands.
        for (int c = 0; c < changes; ++c) {
            // 21 has no case of its own and falls to default. A new case needs a larger upper
            // bound or it is never drawn.
            switch (std::uniform_int_distribution<int>(0, 21)(random)) {
            case 0:
                s.scan.startAngle = value(0.6);
                break;
            case 1:
                s.scan.stopAngle = value(0.9);
                break;
            case 2:
                s.scan.angularResolution = value(0.01);
                break;
            case 3:
                s.scan.focalDistance = value(30);
                break;
            case 4:
                s.scan.velocity = value(3.23);
                break;
            case 5:
                s.probe.wedge.velocity = value(2.33);
                break;
            case 6:
                s.probe.wedge.cutAngle = value(0.6);
                break;
            case 7:
                s.probe.wedge.height = value(55);
                break;
            case 8:
                s.probe.wedge.backHeight = value(10);
                break;
            case 9:
                s.probe.wedge.length = value(70);
                break;
            case 10:
                s.probe.wedge.radius = value(100);
                break;
            case 11:
                s.probe.wedge.contactSurface = integer(2);
                break;
            case 12:
                s.scan.scanType = integer(1);
                break;
            case 13:
                s.scan.focalisation = integer(2);
                break;
            case 14:
                s.scan.firstActiveElementTx = integer(0);
                break;
            case 15:
                s.scan.lastActiveElementRx = integer(31);
                break;
            case 16:
                s.probe.probe.elementSizeDim1 = value(0.5);
                break;
            case 17:
                s.probe.probe.frequency = value(5);
                break;
            case 18:
                // A braced list is evaluated from left to right, so the four draws keep a fixed
                // order and the sequence stays repeatable.
                s.scan.wedgeDelayCorrection = { value(0.5), value(0.5), value(0.5), value(0.5) };
                break;
            case 19:
                s.probe.wedge.probeBackDistance = value(5);
                break;
            case 20:
                s.scan.activatedElements = integer(16);
                break;
            default:
                s.probe.wedge.probeInset = value(1);
                break;
            }
        }
        QVector<FocalLawTxRx> laws;
        const Result r = run(s, laws, true);
        if (r.code == 0) {
            ++succeeded;
            EXPECT_TRUE(allFinite(laws));
            // Success also promises one law for each one asked for.
            EXPECT_EQ(laws.size(), int(s.scan.beamQty));
        } else {
            // A refusal must carry a known code; 28 is the highest in the table of errors above.
            EXPECT_GE(r.code, 1);
            EXPECT_LE(r.code, 28);
        }
    }
    // The loop must exercise the success path too.
    EXPECT_GT(succeeded, 40);
}

TEST(FlcCalculation, CurvedWedgesObeySnell)
{
    for (int surface = 1; surface <= 4; ++surface) {
        SCOPED_TRACE(surface);
        Configuration s = flctest::s1();
        s.probe.wedge.contactSurface = surface;
        // A 400 mm diameter is far beyond the wedge's 70 mm length and 30 mm width, so no curved
        // surface is refused for its size.
        s.probe.wedge.radius = 200;
        QVector<FocalLawTxRx> laws;
        const Result r = run(s, laws);
        ASSERT_EQ(r.code, 0) << errorText(r.code).toStdString();
        EXPECT_TRUE(allFinite(laws));
        for (const FocalLawTxRx& law : laws) {
            // The focal depth is a z coordinate and stays the same whatever the shape of the
            // contact surface.
            EXPECT_NEAR(law.rx.focusPoint.z(), flctest::focalDepth, 1e-9);
            // Angles to the normal that points into the part.
            EXPECT_LT(law.rx.incidentAngle, 90);
            // These bounds catch a normal taken the wrong way round. It would turn 30 degrees into
            // 150, which has the same sine and would pass the check below.
            EXPECT_LT(law.rx.refractedAngle, 90);
            EXPECT_NEAR(std::sin(law.rx.incidentAngle * degree) / flctest::wedgeVelocity,
                std::sin(law.rx.refractedAngle * degree) / flctest::partVelocity, 1e-8);
        }
    }
}

TEST(FlcCalculation, TandemKeepsBothFoci)
{
    Configuration s = flctest::s3();
    s.scan.tandemMode = true;
    // Transmitting uses elements 0-43 and receiving 20-63. Both ranges hold 44 elements, as a
    // linear scan requires, and give 29 positions for an aperture of 16.
    s.scan.lastActiveElementTx = 43;
    s.scan.firstActiveElementRx = 20;
    s.scan.beamQty = 44 - 16 + 1;
    s.scan.focalDistanceTx = 45;
    QVector<FocalLawTxRx> laws;
    const Result r = run(s, laws);
    ASSERT_EQ(r.code, 0) << errorText(r.code).toStdString();
    for (const FocalLawTxRx& law : laws) {
        // Each half keeps its own depth: 45 mm comes from focalDistanceTx and 30 mm from
        // focalDistance.
        EXPECT_EQ(law.tx.focusPoint.z(), 45);
        EXPECT_EQ(law.rx.focusPoint.z(), flctest::focalDepth);
        // The receiving aperture runs 20 elements ahead of the transmitting one. The first law has
        // 0-15 and 20-35: the shift leaves bits 20-31, and the receiving word holds the same bits,
        // with 32-35 in the next word. From the thirteenth law on both sides are 0.
        EXPECT_EQ(law.tx.elementMask[0] << 20, law.rx.elementMask[0] & 0xfff00000u);
    }
    // A 1D probe tolerates a rotation up to 0.001 rad.
    Configuration turned = flctest::basic();
    // Half the tolerance; the error table uses 0.002 rad and expects code 13.
    turned.scan.rotationAngle = 0.0005;
    EXPECT_TRUE(run(turned, laws).ok());
}
