/*
 * Checks how focal laws receive their exit points, focus points and beam angles, and which
 * strategy class a scan set-up selects. Rig copies a configuration, builds geometry, interface
 * calculator and context from it, and lends the context to a strategy that writes into Rig's laws,
 * where the tests read the results. A strategy signals failure by throwing Error::E, which run()
 * turns into a return value, while FocusPointCalculator reports a result code. Expected
 * coordinates come from plain trigonometry, with the planar surface at z = 0 and z growing into
 * the part.
 */
#include "flc/focuspointcalculator.h"
#include "flc/monofocalisators.h"
#include "flc/pafocalisators.h"

#include "setups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace zel::flc;

namespace {

// A focus stage over one probe, with every law's origin set.
struct Rig
{
    // The context is given the addresses of members, so a Rig has to stay where it was built, and
    // a later change to rig.setup.scan reaches the context. The configuration itself is a copy, so
    // changing the caller's variable afterwards has no effect. The default origin lies 20 above
    // the surface at x = 10.
    explicit Rig(const flctest::Configuration& s, Point3d origin = Point3d(10, 0, -20))
        : setup(s)
    {
        geometry = std::make_unique<ProbeGeometry>(setup.probe, nullptr, out);
        // One geometry fills both slots, so the same probe transmits and receives.
        probes = { geometry.get(), geometry.get() };
        interface = QSharedPointer<InterfacePositionCalculator>::create(setup.scan, probes);
        context = QSharedPointer<FocalisationContext>::create(&setup.scan, &laws, &probes, interface);
        // The context already holds the address of the vector, not of its elements, so resizing it
        // now leaves that pointer valid. There is one law per beam, and both sides start from the
        // same origin; a test that needs two apertures overwrites them afterwards.
        laws.resize(int(setup.scan.beamQty));
        for (FocalLawTxRx& law : laws)
            law.tx.origin = law.rx.origin = origin;
    }

    // T is built directly rather than through createFocalisator, so the scan type and focalisation
    // in the setup need not match it. Whatever was written to the laws before a throw stays there
    // for the test to inspect.
    template <typename T> Error::E run()
    {
        T focalisator(*context);
        try {
            focalisator.compute();
        } catch (Error::E e) {
            return e;
        }
        return Error::Ok;
    }

    flctest::Configuration setup;
    ProbeWedge3D out;
    std::unique_ptr<ProbeGeometry> geometry;
    ProbePair probes {};
    QSharedPointer<InterfacePositionCalculator> interface;
    QSharedPointer<FocalisationContext> context;
    QVector<FocalLawTxRx> laws;
};

flctest::Configuration withoutWedge()
{
    flctest::Configuration s = flctest::basic();
    s.probe.wedge.hasWedge = false;
    return s;
}

void expectFocusPoint(const Point3d& p, double x, double y, double z, double tol = 1e-12)
{
    EXPECT_NEAR(p.x(), x, tol);
    EXPECT_NEAR(p.y(), y, tol);
    EXPECT_NEAR(p.z(), z, tol);
}

} // namespace

TEST(FlcFocalisation, TandemTest)
{
    flctest::Configuration s = flctest::s3();
    s.scan.tandemMode = true;
    s.scan.firstActiveElementRx = 20;
    // Accepted as tandem: the flag is set, both sides name the same probe, their first elements
    // differ and the scan type is not 0. The cases below each break one of these conditions and
    // put back the one broken before.
    Rig tandem(s);
    EXPECT_TRUE(isTandem(*tandem.context));
    s.scan.firstActiveElementRx = s.scan.firstActiveElementTx;
    EXPECT_FALSE(isTandem(*Rig(s).context));
    s.scan.firstActiveElementRx = 20;
    s.scan.probeNameRx = QStringLiteral("other");
    EXPECT_FALSE(isTandem(*Rig(s).context));
    s.scan.probeNameRx = s.scan.probeNameTx;
    s.scan.scanType = 0;
    EXPECT_FALSE(isTandem(*Rig(s).context));
}

TEST(FlcFocalisation, StrategySelection)
{
    struct Case
    {
        int scanType, focalisation;
        bool wedge, tandem;
        // Empty in the rows that expect an error, because it is consulted only once a strategy has
        // been returned.
        std::function<bool(Focalisator*)> is;
        Error::E error;
    };
    // The null pointer passed as tag only carries a type. The inner lambda uses it inside
    // decltype, which evaluates nothing, so it needs no capture.
    auto is
        = [](auto* tag) { return [](Focalisator* f) { return dynamic_cast<decltype(tag)>(f) != nullptr; }; };
    // In the phased-array rows, scan type 0 gives sectorial and 1 linear strategies, with
    // focalisation 1, 2 and 3 for constant path, depth and offset. Scan types 2 and 3 give the
    // conventional and TOFD strategies with focalisation 0. With tandem on, constant depth needs a
    // wedge, and constant path is refused even with one.
    const Case cases[] = {
        { 1, 2, true, true, is((TandemPaLinearConstantDepthFocalisator*)nullptr), Error::Ok },
        { 1, 1, true, true, nullptr, Error::InvalidFocalisation },
        { 1, 2, false, true, nullptr, Error::InvalidFocalisation },
        { 0, 1, true, false, is((PaSectorialConstantPathWithWedgeFocalisator*)nullptr), Error::Ok },
        { 0, 1, false, false, is((PaSectorialConstantPathFocalisator*)nullptr), Error::Ok },
        { 0, 2, true, false, is((PaSectorialConstantDepthWithWedgeFocalisator*)nullptr), Error::Ok },
        { 0, 3, false, false, is((PaSectorialConstantOffsetFocalisator*)nullptr), Error::Ok },
        { 0, 0, true, false, nullptr, Error::InvalidFocalisation },
        { 1, 1, true, false, is((PaLinearConstantPathWithWedgeFocalisator*)nullptr), Error::Ok },
        { 1, 2, false, false, is((PaLinearConstantDepthFocalisator*)nullptr), Error::Ok },
        { 1, 3, true, false, is((PaLinearConstantOffsetWithWedgeFocalisator*)nullptr), Error::Ok },
        { 1, 4, true, false, nullptr, Error::InvalidFocalisation },
        { 2, 0, true, false, is((MonoConventionalWithWedgeFocalisator*)nullptr), Error::Ok },
        { 2, 0, false, false, is((MonoConventionalFocalisator*)nullptr), Error::Ok },
        { 2, 2, true, false, nullptr, Error::InvalidFocalisation },
        { 3, 0, true, false, is((MonoTofdFocalisator*)nullptr), Error::Ok },
        { 3, 0, false, false, nullptr, Error::TofdProbesMustBeOnWedges },
        { 3, 1, true, false, nullptr, Error::InvalidFocalisation },
        { 4, 0, true, false, nullptr, Error::InvalidScanType },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.scanType << "/" << c.focalisation << "/" << c.wedge << "/" << c.tandem);
        flctest::Configuration s = flctest::basic();
        s.scan.scanType = c.scanType;
        s.scan.focalisation = c.focalisation;
        s.probe.wedge.hasWedge = c.wedge;
        s.scan.tandemMode = c.tandem;
        // The flag alone does not make a tandem; the receiving side must also start at another
        // element than the transmitting side.
        s.scan.firstActiveElementRx = c.tandem ? 5 : 0;
        Rig rig(s);
        try {
            const QSharedPointer<Focalisator> f = createFocalisator(*rig.context);
            // Reached only if nothing was thrown, so a row that expects an error fails here when a
            // strategy comes back. The handler covers the opposite case by comparing the thrown
            // code with Ok.
            EXPECT_EQ(c.error, Error::Ok);
            EXPECT_TRUE(c.is(f.data()));
        } catch (Error::E e) {
            EXPECT_EQ(e, c.error);
        }
    }
}

TEST(FlcPhasedArrayFocalisators, WithoutWedge)
{
    flctest::Configuration s = withoutWedge();
    s.scan.startAngle = 0.7;
    s.scan.stopAngle = 0.5;
    s.scan.angularResolution = 0.1;
    s.scan.beamQty = 3;
    Rig fan(s);
    ASSERT_EQ(fan.run<PaSectorialConstantPathFocalisator>(), Error::Ok);
    // The start angle exceeds the stop angle, so the positive resolution is applied downwards:
    // 0.7, 0.7 - 0.1, 0.7 - 0.2.
    EXPECT_NEAR(fan.laws[0].rx.beamAngle, 0.7, 1e-15);
    EXPECT_NEAR(fan.laws[1].rx.beamAngle, 0.6, 1e-15);
    EXPECT_NEAR(fan.laws[2].rx.beamAngle, 0.5, 1e-15);

    s = withoutWedge();
    s.scan.startAngle = s.scan.stopAngle = 0.5;
    s.scan.focalDistance = 50;
    Rig path(s, Point3d(10, 0, 0));
    ASSERT_EQ(path.run<PaLinearConstantPathFocalisator>(), Error::Ok);
    // Constant path measures the focal distance along the beam. With the origin already on the
    // surface there is nothing to cross, so the exit point equals the origin and the focus lies
    // near x = 33.97, z = 43.88.
    expectFocusPoint(path.laws[0].rx.focusPoint, 10 + 50 * std::sin(0.5), 0, 50 * std::cos(0.5));
    expectFocusPoint(path.laws[0].rx.exitPoint, 10, 0, 0);
    s.scan.indexOffset = 2;
    Rig shifted(s, Point3d(10, 0, 0));
    ASSERT_EQ(shifted.run<PaLinearConstantPathFocalisator>(), Error::Ok);
    // A positive index offset moves the focus towards negative y.
    EXPECT_NEAR(shifted.laws[0].rx.focusPoint.y(), -2, 1e-12);

    s = withoutWedge();
    s.scan.startAngle = s.scan.stopAngle = -0.3;
    s.scan.focalDistance = 30;
    Rig depth(s, Point3d(0, 0, 0));
    ASSERT_EQ(depth.run<PaSectorialConstantDepthFocalisator>(), Error::Ok);
    // Constant depth fixes z instead of the path: 30 down at -0.3 rad gives x of about -9.28. The
    // sign of the angle picks the side.
    expectFocusPoint(depth.laws[0].rx.focusPoint, 30 * std::tan(-0.3), 0, 30);
    EXPECT_NEAR(depth.laws[0].rx.beamAngle, -0.3, 1e-15);

    // A vertical offset beam never reaches its x: the documented mismatch.
    s.scan.startAngle = s.scan.stopAngle = 0;
    // The focal distance of 30 is now read as the wanted x, while the beam stays at x = 0.
    Rig vertical(s, Point3d(0, 0, 0));
    EXPECT_EQ(vertical.run<PaLinearConstantOffsetFocalisator>(), Error::FocusExitPointMismatch);
}

TEST(FlcPhasedArrayFocalisators, WithPlanarWedge)
{
    // Offset behind the exit point of the third law: the laws before it are
    // complete, the failing one holds what was written.
    flctest::Configuration s = flctest::basic();
    s.scan.focalisation = 3;
    s.scan.startAngle = 0.3;
    s.scan.stopAngle = 1.2;
    s.scan.angularResolution = 0.3;
    s.scan.beamQty = 4;
    s.scan.focalDistance = 20;
    Rig offset(s);
    // The angles are 0.3, 0.6, 0.9 and 1.2. Steeper beams leave the wedge further along x, and at
    // 0.9 the exit point has passed x = 20, so the line meets that x above the surface, at
    // negative z.
    EXPECT_EQ(offset.run<PaSectorialConstantOffsetWithWedgeFocalisator>(), Error::FocusExitPointMismatch);
    EXPECT_NEAR(offset.laws[0].rx.focusPoint.x(), 20, 1e-12);
    EXPECT_GT(offset.laws[1].rx.focusPoint.z(), 0);
    EXPECT_LT(offset.laws[2].rx.focusPoint.z(), 0);
    // The throw at the third law ends the loop, so the fourth still has its default focus.
    EXPECT_EQ(offset.laws[3].rx.focusPoint, Point3d());

    // Equal velocities: the straight line from the origin at the beam angle.
    s = flctest::basic();
    s.probe.wedge.velocity = s.scan.velocity;
    Rig straight(s);
    ASSERT_EQ(straight.run<PaSectorialConstantDepthWithWedgeFocalisator>(), Error::Ok);
    // With no refraction the beam is one line from (10, -20): it drops 20 to the surface and 50 to
    // the depth of 30, which gives the two factors of t.
    const double t = std::tan(s.scan.startAngle);
    expectFocusPoint(straight.laws[0].rx.exitPoint, 10 + 20 * t, 0, 0);
    expectFocusPoint(straight.laws[0].rx.focusPoint, 10 + 50 * t, 0, 30);

    // The focus turns about the vertical through the aperture centre; the
    // exit point does not turn.
    s = flctest::basic();
    s.scan.rotationAngle = 0.1;
    Rig turned(s);
    Rig plain(flctest::basic());
    ASSERT_EQ(turned.run<PaSectorialConstantDepthWithWedgeFocalisator>(), Error::Ok);
    ASSERT_EQ(plain.run<PaSectorialConstantDepthWithWedgeFocalisator>(), Error::Ok);
    EXPECT_EQ(turned.laws[0].rx.exitPoint, plain.laws[0].rx.exitPoint);
    // Both foci are taken relative to the vertical at x = 10, so a pure turn keeps their
    // horizontal distance and changes only their bearing.
    const Point3d a = minus(plain.laws[0].rx.focusPoint, Point3d(10, 0, 0));
    const Point3d b = minus(turned.laws[0].rx.focusPoint, Point3d(10, 0, 0));
    EXPECT_NEAR(std::hypot(a.x(), a.y()), std::hypot(b.x(), b.y()), 1e-12);
    // A positive rotation angle turns the focus from +x towards -y, hence the minus sign.
    EXPECT_NEAR(std::atan2(b.y(), b.x()) - std::atan2(a.y(), a.x()), -0.1, 1e-12);

    // Wedge faster than the part at a steep angle: no incidence refracts that far.
    s = flctest::basic();
    s.probe.wedge.velocity = 5.9;
    s.scan.startAngle = s.scan.stopAngle = 1.2;
    Rig fast(s);
    // The incidence would need a sine of 5.9 sin(1.2) / v, about 5.5 / v for a part velocity v,
    // which exceeds one whenever v is below that.
    EXPECT_EQ(fast.run<PaSectorialConstantPathWithWedgeFocalisator>(), Error::BeamReflectedBackIntoWedge);
}

TEST(FlcMonoFocalisators, ConventionalAndTofd)
{
    flctest::Configuration s = withoutWedge();
    s.scan.scanType = 2;
    s.scan.focalisation = 0;
    s.scan.focalDistance = 100;
    Rig straight(s, Point3d(5, 0, 0));
    ASSERT_EQ(straight.run<MonoConventionalFocalisator>(), Error::Ok);
    expectFocusPoint(straight.laws[0].rx.focusPoint, 5, 0, 100);
    expectFocusPoint(straight.laws[0].rx.exitPoint, 5, 0, 0);
    EXPECT_EQ(straight.laws[0].rx.beamAngle, 0);

    s = flctest::basic();
    s.scan.scanType = 2;
    s.scan.focalisation = 0;
    s.scan.focalDistance = 40;
    s.probe.wedge.cutAngle = 0.6;
    s.scan.velocity = 5.92;
    // A mono beam takes its incidence from the cut angle, not from the scan angles. Here the
    // refracted sine would be 5.92 sin(0.6) / 2.33, about 1.43, so no beam enters the part.
    EXPECT_EQ(Rig(s).run<MonoConventionalWithWedgeFocalisator>(), Error::BeamReflectedBackIntoWedge);
    s.scan.scanType = 3;
    s.scan.focalDistance = 0;
    // The focal distance of 0 is unreachable too, as the last check of this test shows, but the
    // refraction failure is the one reported.
    EXPECT_EQ(Rig(s).run<MonoTofdFocalisator>(), Error::BeamReflectedBackIntoWedge);

    s.scan.scanType = 2;
    s.scan.focalDistance = 40;
    s.scan.velocity = 3.23;
    Rig wedge(s);
    ASSERT_EQ(wedge.run<MonoConventionalWithWedgeFocalisator>(), Error::Ok);
    const FocalLaw& law = wedge.laws[0].rx;
    // At 3.23 the sine is about 0.783, which gives a beam of roughly 0.899 rad.
    EXPECT_NEAR(law.beamAngle, std::asin(3.23 * std::sin(0.6) / 2.33), 1e-15);
    // For the conventional strategy the focal distance is the path from the exit point, whereas
    // TOFD below reads it as the x of the focus.
    EXPECT_NEAR(distance(law.focusPoint, law.exitPoint), 40, 1e-9);
    EXPECT_EQ(law.exitPoint.z(), 0);

    // TOFD focus at x = 60, ahead of the exit point, on the refracted beam.
    s.scan.scanType = 3;
    s.scan.focalDistance = 60;
    Rig tofd(s);
    ASSERT_EQ(tofd.run<MonoTofdFocalisator>(), Error::Ok);
    const FocalLaw& t = tofd.laws[0].rx;
    EXPECT_NEAR(t.focusPoint.x(), 60, 1e-12);
    EXPECT_NEAR(std::atan2(t.focusPoint.x() - t.exitPoint.x(), t.focusPoint.z() - t.exitPoint.z()),
        t.beamAngle, 1e-12);
    // Behind the exit point the beam never gets there.
    s.scan.focalDistance = 0;
    EXPECT_EQ(Rig(s).run<MonoTofdFocalisator>(), Error::NoSolutionFound);
}

TEST(FlcTandemFocalisator, DepthsAndAngleSearch)
{
    flctest::Configuration s = flctest::s3();
    s.scan.tandemMode = true;
    s.scan.firstActiveElementRx = 30;
    s.scan.startAngle = s.scan.stopAngle = 45 * flctest::degree;
    s.scan.focalDistanceTx = 40;
    s.scan.focalDistance = 20;
    s.scan.beamQty = 3;

    Rig fixed(s);
    // Only the first law gets separate apertures; the other two keep the shared default origin.
    fixed.laws[0].tx.origin = Point3d(6, 0, -12);
    fixed.laws[0].rx.origin = Point3d(20, 0, -23);
    ASSERT_EQ(fixed.run<TandemPaLinearConstantDepthFocalisator>(), Error::Ok);
    // Each side has its own depth, focalDistanceTx for transmitting and focalDistance for
    // receiving. Without the search the beam angle stays at the start angle.
    EXPECT_EQ(fixed.laws[0].tx.focusPoint.z(), 40);
    EXPECT_EQ(fixed.laws[0].rx.focusPoint.z(), 20);
    EXPECT_EQ(fixed.laws[0].rx.beamAngle, s.scan.startAngle);

    s.scan.tandemAutoFindAngle = true;
    // Built after the flag is set, because Rig copies the configuration.
    Rig search(s);
    search.laws[0].tx.origin = Point3d(6, 0, -12);
    search.laws[0].rx.origin = Point3d(20, 0, -23);
    // Created here instead of through run(), since the same object is needed below to drive the
    // search by hand.
    TandemPaLinearConstantDepthFocalisator f(*search.context);
    ASSERT_NO_THROW(f.compute());
    // Both foci end on (nearly) one vertical, the angle found within 5 passes.
    EXPECT_NE(search.laws[0].rx.beamAngle, s.scan.startAngle);
    EXPECT_EQ(search.laws[0].tx.beamAngle, search.laws[0].rx.beamAngle);
    EXPECT_NEAR(search.laws[0].tx.focusPoint.x(), search.laws[0].rx.focusPoint.x(), 1.0);

    // The search in compute() has used this object's pass counter, so it is reset before the calls
    // are counted.
    f.resetSearch();
    EXPECT_TRUE(f.angleChanged(0.5));
    // A change of 1e-5 counts as settled, yet the call still uses up a pass: 0.8 below is the
    // fifth call only if this one is included.
    EXPECT_FALSE(f.angleChanged(0.50001));
    EXPECT_TRUE(f.angleChanged(0.6));
    EXPECT_TRUE(f.angleChanged(0.7));
    EXPECT_FALSE(f.angleChanged(0.8)); // the fifth pass ends the search
    // Not a number would never settle, so it is thrown as an error, even after the last pass.
    EXPECT_THROW(f.angleChanged(std::nan("")), Error::E);
}

TEST(FlcFocusPointCalculator, CopiesTheReceivingFocusAndKeepsStrategies)
{
    Rig rig(flctest::s1());
    FocusPointCalculator calculator(rig.context, &rig.laws);
    ASSERT_TRUE(calculator.compute().ok());
    for (const FocalLawTxRx& law : rig.laws)
        EXPECT_EQ(law.tx.focusPoint, law.rx.focusPoint);
    // Holding the shared pointer keeps the first strategy alive, so a later one cannot reuse its
    // address and make the comparisons below meaningless.
    const QSharedPointer<Focalisator> first = calculator.focalisator();

    // The calculator sees this edit through the context's pointer to the scan.
    rig.setup.scan.focalisation = 0;
    EXPECT_EQ(calculator.compute().code, Error::InvalidFocalisation);
    // When no strategy can be selected, the previous one stays in place. A failure during the
    // computation is different: the new strategy has already replaced the old one.
    EXPECT_EQ(calculator.focalisator(), first);

    rig.setup.scan.focalisation = 3;
    rig.setup.scan.focalDistance = 1;
    EXPECT_EQ(calculator.compute().code, Error::FocusExitPointMismatch);
    EXPECT_NE(calculator.focalisator(), first);
}
