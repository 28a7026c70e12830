// The phased-array scan: the sectorial fan and its zone angles, the focal
// distance and the two focal law lists, the calibration zones, the
// sensitivity and wedge-delay curves with their merges, checks and
// correction tables, their XML form, and how calibrations survive a save
// and a reload.
#include "filefixture.h"

#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/scans/lscan.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/scanpa.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/sscan.h"

#include "flc/flc.h"
#include "flc/probewedgeinput.h"
#include "flc/scaninput.h"
#include "paramsys/paramdoc.h"
#include "session/session.h"
#include "ylib/logger.h"

#include <gmock/gmock.h>

#include <QDomDocument>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <limits>

using namespace filetest;
using config::ScanPA;
using config::SScan;
using Point = ScanPA::Point;
using Points = QList<Point>;
using Status = enums::CalibrationStatus;
using RefType = enums::wizard::ReferenceType;

namespace {

// Offset of a beam that does not meet its reference. As the largest quint32 it is no usable sample
// number, but adding a correction to it would wrap to a small and plausible one (0xffffffff + 1
// gives 0), so the merges must leave it as it is.
constexpr quint32 NoCrossing = 0xffffffffu;

// Builds a curve point whose beam runs in the plane y = 0 from (x0, z0) to (x1, z1), z being the
// depth. The angle keeps its default, as the wedge-delay tests that use this work from the two end
// points and the offset.
Point beamPoint(double x0, double z0, double x1, double z1, quint32 offset = 0, qint16 amplitude = 0)
{
    Point p;
    p.startpath = datatype::Point3d(x0, 0.0, z0);
    p.stoppath = datatype::Point3d(x1, 0.0, z1);
    p.offset = offset;
    p.amplitude = amplitude;
    return p;
}

// Makes one point per value, with angles that rise from 35 by 0.5 degrees as in the fans set up
// below. Offset and paths get arbitrary non-zero values, so that a test can tell whether an
// operation keeps them or resets them. The values must fit a qint16.
Points amplitudes(std::initializer_list<int> values)
{
    Points points;
    double angle = 35.0;
    for (int v : values) {
        Point p;
        p.angle = angle;
        angle += 0.5;
        p.amplitude = qint16(v);
        p.offset = 7;
        p.startpath = datatype::Point3d(1, 2, 3);
        p.stoppath = datatype::Point3d(4, 5, 6);
        points << p;
    }
    return points;
}

// Serialises without any added whitespace (indent -1), so that the result can be compared with a
// literal string character for character.
QString textOf(const QDomElement& element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, -1);
    return text;
}

// Reads an XML file from the test resources and returns its root element. A file that cannot be
// opened or parsed fails the test but does not stop it, so the caller then goes on with a null
// element.
QDomElement fixture(const QString& name)
{
    // Keeps each parsed document for the rest of the run. The returned element is only a handle
    // into its document's tree, and the local document would otherwise go out of scope on return.
    static QList<QDomDocument> keep;
    QFile file(QStringLiteral(":/scanpa/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(&file)) << name.toStdString();
    keep << doc;
    return doc.documentElement();
}

// Gives each test a fresh file whose first scan is a sectorial one, with helpers to set the fan
// and the wedge-delay window. Setters and value reads are wrapped in a Transaction; in these tests
// guard(true) is used around blocks that only read.
class ScanPATest : public FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        // Needed before the tests that look for log messages on stderr through captured().
        logger::init();
        mFile = newFile(QStringLiteral("pa.utcfg"));
    }
    config::Config* config() const { return mFile->config(); }
    // The cast is unchecked, so it relies on a new file having a sectorial scan at index 0. A test
    // that adds scans or probes must leave that entry in place.
    SScan* s() const { return static_cast<SScan*>(config()->scans()->at(0)); }
    session::Session* session() const { return static_cast<session::Session*>(mFile->session()); }

    // Sets the three inputs of the fan in one transaction. The stop angle written is the user's
    // request; the adjusted stop angle and the beam count are derived from it. It is also called
    // while a test already holds a transaction open, so the guards nest.
    void setFan(double start, double stop, double resolution)
    {
        Transaction guard;
        s()->startAngle()->setValue(start);
        s()->stopAngleUser()->setValue(stop);
        s()->angularResolution()->setValue(resolution);
    }
    // The wedge-delay window: 1000 samples over 100 mm of sound path from 0,
    // at 5 mm/µs (20 µs).
    void setWedgeDelayWindow(RefType::E type, double reference, double startPath = 0.0)
    {
        Transaction guard;
        // Both velocities get the same value, so the time per sample does not depend on the wave
        // mode. One sample is then 100 mm / 1000 = 0.1 mm of path, or 20 µs / 1000 = 0.02 µs,
        // which the expected numbers of the wedge-delay tests build on.
        config()->part()->longWaveVelocity()->setValue(5.0);
        config()->part()->shearWaveVelocity()->setValue(5.0);
        s()->wedgeDelayReferenceType()->setValue(RefType::Value(type));
        s()->wedgeDelayReference()->setValue(reference);
        s()->wedgeDelayBucketsPerBeam()->setValue(1000u);
        s()->wedgeDelayStartPath()->setValue(startPath);
        s()->wedgeDelayRangePath()->setValue(100.0);
    }
    // Returns the text a failed validity check leaves, or an empty string if it leaves none. The
    // string passed in is empty but not null, because a check given a null string writes no text
    // into it.
    QString reasonOf(const param::Param* p) const
    {
        Transaction guard(true);
        QString reason(QLatin1String(""));
        p->isValid(reason);
        return reason;
    }
    // Runs the action and returns what it wrote to stderr. The test framework allows one stderr
    // capture at a time, so calls must not be nested. Some callers drop the result and use it only
    // to keep an expected message out of the test output.
    QString captured(const std::function<void()>& action)
    {
        testing::internal::CaptureStderr();
        action();
        return QString::fromStdString(testing::internal::GetCapturedStderr());
    }

    File* mFile = nullptr;
};

} // namespace

// --- the sectorial fan ---

TEST_F(ScanPATest, TheFanRaisesItsStopAngleToWholeStepsAndRefusesStepsItCannotCount)
{
    // The adjusted stop angle and the beam count follow from the steps: ceil((stop - start) /
    // resolution) steps give that many plus one beams. The field ok is the flag expected from
    // getBeamQty.
    struct Case
    {
        double start, stop, resolution;
        double adjusted;
        unsigned beams;
        bool ok;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // For 35 to 71.2 at 0.5 the quotient is 72.4, so 73 steps, a stop angle of 71.5 and 74 beams.
    // In the refused cases the stop angle stays as requested and the count is 1. The last one
    // would need 178 / 1e-10 = 1.78e12 steps, more than a 32-bit count can hold.
    const Case cases[] = {
        { 35, 70, 0.5, 70, 71, true },
        { 35, 71.2, 0.5, 71.5, 74, true },
        { 35, 70.2, 0.5, 70.5, 72, true },
        { 35, 35, 0.5, 35, 1, true },
        { 30, 81.1, 0.05, 81.1, 1023, true },
        // No tolerance before the ceiling: stored curves hold exactly this
        // many points.
        { 30, 81.15, 0.05, 81.2, 1025, true },
        { 35, 70, 0.0, 70, 1, false },
        { 35, 70, -0.5, 70, 1, false },
        { 35, 70, nan, 70, 1, false },
        { -89, 89, 1e-10, 89, 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "-" << c.stop << " at " << c.resolution);
        setFan(c.start, c.stop, c.resolution);
        Transaction guard(true);
        EXPECT_NEAR(s()->stopAngleAdj()->value().value(), c.adjusted, 1e-9);
        // Starts from the opposite of the expected flag, so the check fails if getBeamQty leaves
        // its argument unwritten.
        bool ok = !c.ok;
        EXPECT_EQ(s()->getBeamQty(ok), c.beams);
        EXPECT_EQ(ok, c.ok);
    }
}

// The zone angles hold no state of their own: writing one sets a beam number, and reading it back
// gives the angle of that beam. An angle between two beams therefore reads back changed.
TEST_F(ScanPATest, TheZoneAnglesAreViewsOfTheSensitivityBeamWindow)
{
    Transaction guard;
    SScan* scan = s();
    struct Case
    {
        bool start;
        double angle;
        unsigned beam;
        double readBack;
    };
    // On the fan from 35 by 0.5 degrees, a start of 40.2 is 10.4 steps, so beam 10 at 40.0, and
    // 34.75 lies before the fan and gives beam 0. A range counts beams at both ends: 10.0 degrees
    // is 20 steps and 21 beams, 4.9 rounds to 10 steps and 11 beams, which reads back as 5.0. The
    // cases share one scan and run in order.
    const Case cases[] = {
        { true, 40.2, 10, 40.0 },
        { true, 34.75, 0, 35.0 },
        { false, 10.0, 21, 10.0 },
        { false, 4.9, 11, 5.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        if (c.start) {
            // For beam 0 either return value is accepted; what counts there is the beam and the
            // angle read back below.
            EXPECT_TRUE(scan->sensitivityZoneAngleStart()->setValue(c.angle) || c.beam == 0);
            EXPECT_EQ(scan->sensitivityZone().beamStart->value().value(), c.beam);
            EXPECT_NEAR(scan->sensitivityZoneAngleStart()->value().value(), c.readBack, 1e-9);
        } else {
            EXPECT_TRUE(scan->sensitivityZoneAngleRange()->setValue(c.angle));
            EXPECT_EQ(scan->sensitivityZone().beamRange->value().value(), c.beam);
            EXPECT_NEAR(scan->sensitivityZoneAngleRange()->value().value(), c.readBack, 1e-9);
        }
    }
    EXPECT_FALSE(scan->sensitivityZoneAngleStart()->isUiEnabled());
    EXPECT_TRUE(scan->sensitivityZoneAngleRange()->isUiEnabled());
    EXPECT_EQ(scan->sensitivityZoneAngleStart()->uiNameShort(), QStringLiteral("Zone Angle Start"));
    // A resolution that makes no steps places no beam.
    scan->angularResolution()->setValue(0.0);
    EXPECT_FALSE(scan->sensitivityZoneAngleStart()->setValue(45.0));
    EXPECT_FALSE(scan->sensitivityZoneAngleRange()->setValue(5.0));
    // Still the beam 0 left by the last start case: the refused write of 45.0 has not reached the
    // beam window.
    EXPECT_EQ(scan->sensitivityZone().beamStart->value().value(), 0u);
}

// Covers both directions: with a matrix probe the leaf is shown and keeps its value, and on return
// to the linear probe the stored 12 no longer comes through. The transmit and the receive probe
// are switched together each time.
TEST_F(ScanPATest, TheSkewAngleBelongsToMatrixProbesOnly)
{
    {
        Transaction guard;
        config()->probes()->addNamedChild(QStringLiteral("matrix"), QStringLiteral("config::Probe2d"));
        s()->elements().probeNameTx()->setValue(QStringLiteral("matrix"));
        s()->elements().probeNameRx()->setValue(QStringLiteral("matrix"));
        s()->skewAngle()->setValue(12.0);
    }
    {
        Transaction guard(true);
        EXPECT_TRUE(s()->skewAngle()->isShown());
        EXPECT_EQ(s()->skewAngle()->value().value(), 12.0);
    }
    // Back to the linear probe: hidden and forced to 0.
    const QString linear = config()->probes()->at(0)->objectName();
    {
        // The probe change is made in a transaction of its own, so the checks after it see the
        // state once those writes have ended.
        Transaction guard;
        s()->elements().probeNameTx()->setValue(linear);
        s()->elements().probeNameRx()->setValue(linear);
    }
    Transaction guard(true);
    EXPECT_FALSE(s()->skewAngle()->isShown());
    EXPECT_EQ(s()->skewAngle()->value().value(), 0.0);
}

TEST_F(ScanPATest, TheFanLeavesReSynchroniseTheDeviceOnlyForARealChangeAndNoneIsNoFocusing)
{
    // The count is compared relative to this value, because setting up the file may already have
    // asked for synchronisations.
    const int before = session()->syncRequestCount();
    {
        Transaction guard;
        // These writes equal the current values. The third differs from 15.0 only by a relative
        // 1e-13, which counts as equal although the doubles differ, so rounding noise does not
        // restart the device's synchronisation.
        EXPECT_FALSE(s()->startAngle()->setValue(35.0));
        EXPECT_FALSE(s()->focalDistance()->setValue(30.0));
        EXPECT_FALSE(s()->wedgeDelayReference()->setValue(15.0 * (1 + 1e-13)));
    }
    EXPECT_EQ(session()->syncRequestCount(), before);
    {
        Transaction guard;
        EXPECT_TRUE(s()->startAngle()->setValue(36.0));
        EXPECT_TRUE(s()->focalDistance()->setValue(31.0));
        EXPECT_EQ(s()->startAngle()->value().value(), 36.0);
    }
    // One request for each changed leaf, not one per transaction: both writes above shared a
    // single guard and still add 2.
    EXPECT_EQ(session()->syncRequestCount(), before + 2);

    Transaction guard;
    // The value is refused by the validity check but not by setValue. The leaf stores it and
    // becomes invalid, and the fill then returns false instead of handing the calculator a fan
    // without focusing.
    EXPECT_FALSE(s()->focalisation()->isValidValue(enums::Scan::Focalisation::None));
    EXPECT_TRUE(s()->focalisation()->isValidValue(enums::Scan::Focalisation::ConstantPath));
    s()->focalisation()->setValue(enums::Scan::Focalisation::None);
    EXPECT_FALSE(s()->focalisation()->isValid());
    flc::ScanInput record;
    flc::ProbeWedgeInput tx, rx;
    EXPECT_FALSE(s()->fillFlcStructs(record, tx, rx, true));
}

// Checks the path from the scan's leaves to the focal laws: the leaves fill the calculator's input
// records, and each list must equal what the calculator gives for those records.
TEST_F(ScanPATest, TheFillWritesTheAdjustedFanInRadiansAndTheListsAreTheCalculatorsLaws)
{
    setFan(35, 71.2, 0.5);
    {
        Transaction guard;
        config()->probes()->at(0)->nbElementsDim1()->setValue(64u);
        // The returned value is dropped; the call evaluates the last active element while the
        // transaction that changed the element count is still open.
        s()->elements().lastActiveElementTx()->value();
    }
    Transaction guard(true);
    flc::ScanInput record;
    flc::ProbeWedgeInput tx, rx;
    ASSERT_TRUE(s()->fillFlcStructs(record, tx, rx, true));
    // The requested 71.2 appears as 71.5 because the fill takes the adjusted stop angle. Angles
    // are converted to radians, while the focal distance two lines on is passed with its number
    // unchanged.
    EXPECT_NEAR(record.stopAngle, 71.5 * M_PI / 180.0, 1e-12);
    EXPECT_NEAR(record.startAngle, 35 * M_PI / 180.0, 1e-12);
    EXPECT_NEAR(record.angularResolution, 0.5 * M_PI / 180.0, 1e-12);
    EXPECT_EQ(record.focalDistance, 30.0);
    EXPECT_TRUE(record.wedgeDelayCorrection.isEmpty());

    const QVector<flc::FocalLawTxRx>& laws = s()->focalLaws().focalLawList()->value();
    // (71.5 - 35) / 0.5 = 73 steps, so 74 laws. An assertion rather than an expectation, as the
    // loop below describes the laws by their index.
    ASSERT_EQ(laws.size(), 74);
    for (int k = 0; k < laws.size(); ++k)
        EXPECT_NEAR(laws[k].tx.refractedAngle, 35.0 + 0.5 * k, 1e-6) << k;
    // The last argument of the fill chooses between the input of the corrected list and that of
    // the uncorrected one. With no wedge-delay curve measured both inputs lack a correction; the
    // case in which they differ is in the test of the wedge-delay table.
    for (const bool corrected : { true, false }) {
        SCOPED_TRACE(corrected);
        flc::ScanInput r;
        flc::ProbeWedgeInput t, u;
        ASSERT_TRUE(s()->fillFlcStructs(r, t, u, corrected));
        QVector<flc::FocalLawTxRx> expected;
        flc::ProbeWedge3D geometry;
        ASSERT_TRUE(flc::calculate(r, t, &expected, &geometry, false).ok());
        const QVector<flc::FocalLawTxRx>& got
            = corrected ? s()->focalLaws().focalLawList()->value() : s()->ncFocalLawList()->value();
        ASSERT_EQ(got.size(), expected.size());
        for (int k = 0; k < got.size(); ++k) {
            // Compared for exact equality, not with a tolerance: the list and the expected laws
            // come from the same input through the same calculation.
            EXPECT_EQ(got[k].tx.centreDelay, expected[k].tx.centreDelay);
            EXPECT_EQ(got[k].tx.refractedAngle, expected[k].tx.refractedAngle);
        }
    }
    EXPECT_FALSE(s()->ncFocalLawList()->appliesCorrection());
}

// The statuses are set to Accepted without any curve, so what voids them here is the changed input
// itself and not a curve that no longer fits the number of beams.
TEST_F(ScanPATest, BothCalibrationsFallBackToNoneWhenACommonCalibrationInputChanges)
{
    using Status = enums::CalibrationStatus;
    // The changes add up, since each round keeps those of the rounds before. The last one is
    // written relative to the current element for that reason: it is a real change whatever the
    // earlier ones left.
    const std::pair<const char*, std::function<void(SScan*)>> changes[] = {
        { "wave mode", [](SScan* sc) { sc->paths().waveMode()->setValue(enums::WaveMode::SWVelocity); } },
        { "probe frequency", [](SScan* sc) { sc->probeTx()->frequency()->setValue(3000000.0); } },
        { "last element", [](SScan* sc) {
             sc->elements().lastActiveElementTx()->setValue(sc->elements().lastActiveElementTx()->value().value() - 1);
         } },
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        {
            // Both statuses are accepted again for each change, in a transaction that ends before
            // the change begins. Otherwise the second round would find them at None already and
            // prove nothing.
            Transaction guard;
            s()->sensitivityCalStatus()->setValue(Status::Accepted);
            s()->wedgeDelayCalStatus()->setValue(Status::Accepted);
        }
        {
            Transaction guard;
            change(s());
        }
        Transaction guard(true);
        EXPECT_EQ(s()->sensitivityCalStatus()->value(), Status::None);
        EXPECT_EQ(s()->wedgeDelayCalStatus()->value(), Status::None);
    }
}

TEST_F(ScanPATest, TheSectorialChildListEndsWithTheCalibrationChildren)
{
    // Only the end of the child list is compared, so children may be added before these names.
    // Adding one after them, or changing their order, fails the test.
    const QStringList expected = { QStringLiteral("velocityWizardParams"),
        QStringLiteral("sensitivityCurve"), QStringLiteral("wedgeDelayCurve"), QStringLiteral("dacCurveList"),
        QStringLiteral("tcgCurveList"), QStringLiteral("sensitivityCalStatus"),
        QStringLiteral("wedgeDelayCalStatus"), QStringLiteral("dacCalStatus"), QStringLiteral("tcg") };
    QStringList tail;
    const QList<param::Param*>& children = s()->children();
    for (int i = children.size() - expected.size(); i < children.size(); ++i)
        tail << children[i]->objectName();
    EXPECT_EQ(tail, expected);
}

// --- probes, focal distance, older documents ---

TEST_F(ScanPATest, APhasedArrayScanRefusesMonoElementAndMissingProbes)
{
    // A wrong probe on the receive side alone is enough for the refusal; the transmit probe is
    // still the phased-array one here. checkValue answers 0 for a scan that cannot be used.
    Transaction guard;
    config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
    s()->elements().probeNameRx()->setValue(QStringLiteral("mono"));
    QString reason(QLatin1String(""));
    EXPECT_EQ(s()->checkValue(reason), 0);
    EXPECT_EQ(reason,
        QStringLiteral("Incompatible Probe Selected. Phased-array scans require phased-array probes."));

    // The receive name goes back to the transmit probe first. Removing that probe then leaves both
    // names without a match, while the mono-element probe stays in the list, so the list is not
    // empty but holds nothing suitable.
    s()->elements().probeNameRx()->setValue(s()->elements().probeNameTx()->value());
    config()->probes()->removeChild(config()->probes()->at(0));
    reason = QLatin1String("");
    EXPECT_EQ(s()->checkValue(reason), 0);
    EXPECT_THAT(
        reason.toStdString(), testing::HasSubstr("No probe selected or no appropriate probe available."));
    // A null string tells the check that no text is wanted: the result is the same and the string
    // stays null. This is why the other checks start from an empty string that is not null.
    QString null;
    EXPECT_EQ(s()->checkValue(null), 0);
    EXPECT_TRUE(null.isNull());
}

// Loads an element in the older format and checks the curves against the beam count that was
// loaded with them. A curve is kept only if it has one point per beam.
TEST_F(ScanPATest, AVersionOneElementLoadsItsCurvesUnderTheirNamesOnACopy)
{
    const QDomElement element = fixture(QStringLiteral("scan-v1-curves.xml"));
    // Taken before the load and compared at the end, to show that the conversion of the old names
    // does not alter the caller's element.
    const QString original = textOf(element);
    {
        Transaction guard;
        s()->loadXml(element);
    }
    Transaction guard(true);
    EXPECT_EQ(s()->elements().beamQty()->value().value(), 3u);
    EXPECT_EQ(s()->sensitivityCurve()->value().size(), 3);
    EXPECT_EQ(s()->sensitivityCalStatus()->value(), Status::Accepted);
    // Two points for three beams: discarded.
    EXPECT_TRUE(s()->wedgeDelayCurve()->value().isEmpty());
    // The status goes with the discarded curve, since an accepted calibration without points would
    // have nothing to apply.
    EXPECT_EQ(s()->wedgeDelayCalStatus()->value(), Status::None);
    EXPECT_EQ(textOf(element), original);
}

// --- calibration zones ---

TEST_F(ScanPATest, TheZoneBeamWindowNeverWrapsAndTheLimitsFollowTheReferenceType)
{
    setFan(35, 66.5, 0.5); // 64 beams
    Transaction guard;
    // Holds references to the zone's leaves, so each expectation below reads the state after the
    // latest change of the fan; nothing has to be fetched again.
    const ScanPA::Zone& zone = s()->sensitivityZone();
    EXPECT_EQ(s()->elements().beamQty()->value().value(), 64u);
    EXPECT_EQ(zone.beamRange->value().value(), 64u);
    zone.beamStart->setValue(10u);
    // The beams left from the start on: 64 - 10 = 54.
    EXPECT_EQ(zone.beamRange->value().value(), 54u);
    // The largest start is the beam count less 2, so at least two beams remain in the window. With
    // a single beam that limit lies below 0, which is why no start is valid further down.
    EXPECT_EQ(zone.beamStart->max().value(), 62u);
    EXPECT_TRUE(zone.beamStart->isValid());
    EXPECT_FALSE(zone.beamStart->isUiEnabled());
    EXPECT_TRUE(zone.points->isValid());

    // Fewer beams than the stored start: no wrap, no read past the list.
    setFan(35, 37, 0.5); // 5 beams
    // The start is still 10 and only 5 beams exist. In unsigned arithmetic 5 - 10 would wrap to
    // 4294967291, so the range has to be stopped at 0.
    EXPECT_EQ(zone.beamRange->value().value(), 0u);
    EXPECT_FALSE(zone.beamStart->isValid());
    EXPECT_FALSE(zone.beamRange->isValid());
    EXPECT_TRUE(zone.points->zoneBeamLines().isEmpty());
    EXPECT_FALSE(zone.points->isValid());

    // One beam: no beam start is valid.
    zone.beamStart->setValue(0u);
    setFan(35, 35, 0.5);
    EXPECT_EQ(s()->elements().beamQty()->value().value(), 1u);
    EXPECT_FALSE(zone.beamStart->isValid());
    EXPECT_FALSE(zone.points->isValid());

    setFan(35, 70, 0.5);
    // Radius: the acquisition's paths.
    EXPECT_EQ(zone.min->value().value(), s()->paths().startPath()->value().value());
    EXPECT_EQ(zone.max->value().value(), s()->paths().stopPath()->value().value());
    EXPECT_EQ(zone.start->uiNameShort(), QStringLiteral("Box Start Path"));
    // The set of inputs a limit depends on decides when it is recalculated. It has to follow the
    // reference type: a missing input would leave a stale limit, a leftover one would recalculate
    // it for nothing.
    EXPECT_TRUE(zone.min->dependencySet().contains(s()->paths().startPath()));
    EXPECT_TRUE(zone.max->dependencySet().contains(s()->paths().stopPath()));
    EXPECT_FALSE(zone.min->dependencySet().contains(s()->paths().stopPath()));
    // Thickness: the band every beam covers; the wizard's zone, any beam.
    s()->sensitivityReferenceType()->setValue(RefType::Value(RefType::Thickness));
    EXPECT_FALSE(zone.min->dependencySet().contains(s()->paths().startPath())) << "the radius input goes";
    EXPECT_FALSE(zone.max->dependencySet().contains(s()->paths().stopPath()));
    EXPECT_TRUE(zone.min->dependencySet().contains(s()->focalLaws().interExitPointList()));
    EXPECT_EQ(zone.start->uiNameShort(), QStringLiteral("Box Start Depth"));
    // Seeds far outside the expected depths, so the first record replaces them. The four extremes
    // give two bands: for beams from 2 to 30 and from 5 to 20, the one covered by every beam is 5
    // to 20, and the one covered by at least one beam is 2 to 30.
    double deepestStart = -1e9, shallowestStop = 1e9, shallowestStart = 1e9, deepestStop = -1e9;
    for (const auto& record : s()->focalLaws().interExitPointList()->value()) {
        deepestStart = std::max(deepestStart, record.startPathPoint.z());
        shallowestStart = std::min(shallowestStart, record.startPathPoint.z());
        shallowestStop = std::min(shallowestStop, record.stopPathPoint.z());
        deepestStop = std::max(deepestStop, record.stopPathPoint.z());
    }
    EXPECT_EQ(zone.min->value().value(), deepestStart);
    EXPECT_EQ(zone.max->value().value(), shallowestStop);
    EXPECT_FALSE(zone.min->isWizardZone());
    const ScanPA::Zone& wizard = s()->tcgWizardZone();
    EXPECT_TRUE(wizard.min->isWizardZone());
    // The comparison is skipped when both wizard limits read 0; otherwise they must span the
    // depths that at least one beam reaches.
    if (wizard.min->value().value() != 0.0 || wizard.max->value().value() != 0.0) {
        EXPECT_EQ(wizard.min->value().value(), shallowestStart);
        EXPECT_EQ(wizard.max->value().value(), deepestStop);
    }
}

// The leaves store what was asked for and return a value fitted to the limits, so a request that
// does not fit now can take effect later, when the limits widen.
TEST_F(ScanPATest, TheZoneStartAndRangeKeepInsideTheLimits)
{
    Transaction guard;
    const ScanPA::Zone& zone = s()->sensitivityZone();
    const double min = zone.min->value().value();
    const double max = zone.max->value().value();
    // The cases need at least 1 mm between the limits, as the last one starts that far inside
    // them.
    ASSERT_LT(min + 1.0, max);
    struct Case
    {
        double start, range;
        double adjustedStart, adjustedRange;
    };
    // A start close to the upper limit moves back until the minimum range of 0.05 and a margin of
    // 1e-6 fit behind it, and the range shrinks to that 0.05. A range that is too long ends 1e-6
    // before the limit. The last case shows that a range of 0.01, below the minimum, is not
    // raised.
    const Case cases[] = {
        { min - 5.0, 5.0, min, 5.0 },
        { max - 0.01, 5.0, max - 0.05 - 1e-6, 0.05 },
        { min, max, min, max - 1e-6 - min },
        { min + 1.0, 0.01, min + 1.0, 0.01 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        zone.start->setValue(c.start);
        zone.range->setValue(c.range);
        EXPECT_NEAR(zone.start->value().value(), c.adjustedStart, 1e-9);
        EXPECT_NEAR(zone.range->value().value(), c.adjustedRange, 1e-9);
        // The request is kept.
        EXPECT_EQ(zone.start->requested().value(), c.start);
    }
    EXPECT_EQ(zone.range->min().value(), 0.05);
    EXPECT_EQ(zone.range->defaultValue().value(), 5.0);
}

TEST_F(ScanPATest, TheOutlineIsTheBandBetweenTheBeamsCrossings)
{
    using Q = QVector<QPointF>;
    // The first beam goes straight down for 100, the second from (10, 0) at 45 degrees to a depth
    // of 50. At depth 25 the second is therefore at x = 10 + 25 = 35, and at depth 80 only the
    // first is still present.
    const QVector<QLineF> beams = { QLineF(0, 0, 0, 100), QLineF(10, 0, 60, 50) };
    EXPECT_EQ(ScanPA::beamCrossingsAtDepth(beams, 25), (Q { QPointF(0, 25), QPointF(35, 25) }));
    EXPECT_EQ(ScanPA::beamCrossingsAtDepth(beams, 80), (Q { QPointF(0, 80) }));
    // The clamped form keeps one point per beam by using the beam's nearer end where the depth is
    // out of reach: the stop point (60, 50) for depth 80, the start points for depth -5.
    EXPECT_EQ(ScanPA::clampedBeamCrossingsAtDepth(beams, 80), (Q { QPointF(0, 80), QPointF(60, 50) }));
    EXPECT_EQ(ScanPA::clampedBeamCrossingsAtDepth(beams, -5), (Q { QPointF(0, 0), QPointF(10, 0) }));
    // The path is turned into a fraction of the first beam, here 50 / 100, and that fraction is
    // applied to each beam. The second one thus gives its midpoint (35, 25), although its length
    // is about 70.7. A path beyond the first beam's end gives (0, 0) for each beam.
    EXPECT_EQ(ScanPA::beamPointsAtPath(beams, 0, 50), (Q { QPointF(0, 50), QPointF(35, 25) }));
    EXPECT_EQ(ScanPA::beamPointsAtPath(beams, 0, 150), (Q { QPointF(0, 0), QPointF(0, 0) }));
    EXPECT_TRUE(ScanPA::beamPointsAtPath({}, 0, 50).isEmpty());
    // A first beam without length gives no crossing.
    EXPECT_EQ(ScanPA::beamPointsAtPath({ QLineF(5, 5, 5, 5) }, 0, 0), (Q { QPointF(0, 0) }));
    // The end of a beam would be sample 1000 of 1000 and is held at the last index, 999. The point
    // (0, 0) gives no index on the second beam, shown as -1, and neither does a beam without
    // length.
    EXPECT_EQ(ScanPA::sampleIndicesOfPoints(beams, { QPointF(0, 100), QPointF(0, 0) }, 1000),
        (QVector<int> { 999, -1 }));
    EXPECT_EQ(ScanPA::sampleIndicesOfPoints({ QLineF(3, 3, 3, 3) }, { QPointF(3, 3) }, 1000),
        (QVector<int> { -1 }));

    // On the scan: a Radius zone is a closed band; a path band outside the
    // beams has no outline.
    Transaction guard;
    const ScanPA::Zone& zone = s()->sensitivityZone();
    zone.start->setValue(10.0);
    zone.range->setValue(20.0);
    const QPolygonF outline = zone.points->value();
    EXPECT_TRUE(zone.points->isValid());
    // One point per beam on each edge of the band, for 71 beams, plus the first point again to
    // close the polygon.
    ASSERT_EQ(outline.size(), 2 * 71 + 1);
    EXPECT_EQ(outline.first(), outline.last());
    // A depth zone: the common band of the beams, closed as well.
    const ScanPA::Zone& delay = s()->wedgeDelayZone();
    s()->wedgeDelayReferenceType()->setValue(RefType::Value(RefType::DepthSDH));
    delay.start->setValue(delay.min->value().value() + 0.5);
    delay.range->setValue(1.0);
    const QPolygonF band = delay.points->value();
    EXPECT_TRUE(delay.points->isValid());
    ASSERT_EQ(band.size(), 2 * 71 + 1);
    // The first 71 points are the upper edge and the next 71 the lower one, so indices 0 and 71
    // show the two depths: 0.5 below the limit, and a range of 1.0 further down.
    EXPECT_NEAR(band[0].y(), delay.min->value().value() + 0.5, 1e-9);
    EXPECT_NEAR(band[71].y(), delay.min->value().value() + 1.5, 1e-9);
}

// --- curves, merges and tables ---

TEST_F(ScanPATest, ACurveTakesItsFirstMeasurementAndRefusesOneOfAnotherSize)
{
    setFan(35, 36.5, 0.5); // 4 beams
    Transaction guard;
    ScanPA::SensitivityCurve* curve = s()->sensitivityCurve();
    // An empty measurement is refused; a curve is emptied through clearPoints instead.
    EXPECT_FALSE(curve->setValue(Points()));
    const Points first = amplitudes({ 100, 200, 300, 400 });
    // The curve is empty, so the points are taken over as they are, with the offset and paths that
    // a merge would reset.
    EXPECT_TRUE(curve->setValue(first));
    EXPECT_EQ(curve->value(), first);
    EXPECT_TRUE(curve->isValid());
    s()->sensitivityCalStatus()->setValue(Status::Value(Status::Accepted));
    const quint64 stamp = curve->changeStamp();
    // With points present, a new measurement is merged point by point and so needs the same count.
    // The refusal names the curve and both sizes in the log and leaves the points, the change
    // stamp and the accepted status alone.
    QString log = captured([&] { EXPECT_FALSE(curve->setValue(amplitudes({ 1, 2, 3 }))); });
    EXPECT_THAT(log.toStdString(), testing::HasSubstr("sensitivityCurve"));
    EXPECT_THAT(log.toStdString(), testing::HasSubstr("3 points"));
    EXPECT_THAT(log.toStdString(), testing::HasSubstr("4 points"));
    EXPECT_EQ(curve->value(), first);
    EXPECT_EQ(curve->changeStamp(), stamp);
    EXPECT_EQ(s()->sensitivityCalStatus()->value(), Status::Accepted);
    captured([&] { EXPECT_FALSE(curve->setPointsInZone(amplitudes({ 1 }), 0, 4)); });
    EXPECT_EQ(curve->value(), first);
    // A second measurement of the right size is merged, even into the same.
    EXPECT_TRUE(curve->setValue(first));

    // One point more or less than the beams fails the check, without a text.
    for (const int size : { 3, 5 }) {
        // Emptied first, so that each list is stored as a first measurement. Storing does not
        // compare the size with the number of beams; isValid does.
        curve->clearPoints();
        Points points = amplitudes({ 1, 1, 1, 1, 1 }).mid(0, size);
        curve->setValue(points);
        QString reason(QLatin1String(""));
        EXPECT_FALSE(curve->isValid(reason)) << size;
        EXPECT_TRUE(reason.isEmpty());
    }
    // Window operations stay inside the list.
    curve->clearPoints();
    curve->setValue(amplitudes({ 5, 6, 7, 8 }));
    curve->clearAmplitudes(2, 100);
    EXPECT_EQ(curve->value()[1].amplitude, 6);
    EXPECT_EQ(curve->value()[3].amplitude, 0);
    // The window selects by the same index in both lists: points 2 and 3 receive 70 and 80, while
    // 50 and 60 are ignored. The count of 4000000000 is beyond the range of a signed 32-bit
    // integer, so the end of the window must be cut to the list without going through one.
    EXPECT_TRUE(curve->setPointsInZone(amplitudes({ 50, 60, 70, 80 }), 2, 4000000000u));
    EXPECT_EQ(curve->value()[2].amplitude, 70);
    EXPECT_EQ(curve->value()[3].amplitude, 80);
    // Only point 3 lies in the window. The reference of 80 % is 13101 raw, as 32752 raw stand for
    // 200 %, so the deviation is 13021 raw or about 79.5 %.
    EXPECT_EQ(
        curve->maxAmplitudeDeviation(curve->value(), 3, 4000000000u), std::abs(80 - 13101) * 200.0 / 32752);
    // A window that starts behind the last point holds nothing that could be out of tolerance, so
    // the answer is true.
    EXPECT_TRUE(curve->isAmplitudeWithinTolerance(curve->value(), 7, 1));
}

// Follows the raw values through the correction table and the merge. The table gives the gain that
// lifts each stored amplitude to the reference, and a merge scales the stored amplitude by
// measured / reference.
TEST_F(ScanPATest, TheSensitivityMergeAndTableWorkInRawAmplitudes)
{
    setFan(35, 36, 0.5); // 3 beams
    Transaction guard;
    // 100 % is 16376 raw. The first point is then at the reference and needs 0 dB, the second has
    // half of it and needs 20 log10(2), about 6.02 dB. The third has no echo and gets 0 dB, as its
    // ratio would be infinite.
    s()->gain().refAmplitude()->setValue(100.0);
    ScanPA::SensitivityCurve* curve = s()->sensitivityCurve();
    curve->setValue(amplitudes({ 16376, 8188, 0 }));
    const QList<datatype::Gain> table = s()->sensitivityCorrection()->value();
    ASSERT_EQ(table.size(), 3);
    EXPECT_NEAR(table[0].value(), 0.0, 1e-9);
    EXPECT_NEAR(table[1].value(), 20 * std::log10(2.0), 1e-9);
    EXPECT_EQ(table[2].value(), 0.0);
    EXPECT_EQ(s()->sensitivityCorrection()->uiNameShort(), QStringLiteral("Sensitivity Correction Table"));

    s()->gain().refAmplitude()->setValue(80.0); // 13101 raw
    const Points current = amplitudes({ 10000, 10000, 10000, 10000 });
    const Points measured = amplitudes({ 6550, 13100, 6550, -5 });
    // On a curve of four points: window [1, 3).
    setFan(35, 36.5, 0.5);
    // Without this the next setValue would meet a curve that was measured for three beams.
    curve->clearPoints();
    curve->setValue(current);
    const Points result = curve->merge(measured, 1, 2);
    ASSERT_EQ(result.size(), 4);
    EXPECT_EQ(result[0].amplitude, 10000); // outside
    EXPECT_EQ(result[1].amplitude, 10000); // within 0.1 dB
    // 10000 * 6550 / 13101 is about 5000. The point before it measured 13100 against 13101, which
    // is close enough to the reference to keep its stored value.
    EXPECT_NEAR(result[2].amplitude, 5000, 2);
    EXPECT_EQ(result[3].amplitude, 10000); // outside
    // Offset and paths are reset on all four points, also on those outside the window whose
    // amplitude is kept.
    for (const Point& p : result) {
        EXPECT_EQ(p.offset, 0u);
        EXPECT_EQ(p.startpath, datatype::Point3d());
        EXPECT_EQ(p.stoppath, datatype::Point3d());
    }
    EXPECT_EQ(result[2].angle, current[2].angle);
    // A negative or vanished echo merges to 0; two strong echoes do not wrap.
    EXPECT_EQ(curve->merge(measured, 3, 1)[3].amplitude, 0);
    curve->clearPoints();
    curve->setValue(amplitudes({ 30000, 30000, 30000, 30000 }));
    // 30000 * 30000 / 13101 is about 68700, beyond a qint16, so the result stops at 32767.
    EXPECT_EQ(curve->merge(amplitudes({ 30000, 30000, 30000, 30000 }), 0, 4)[0].amplitude, 32767);
}

// Records an echo at the very sample where the digitiser would place the reference and expects
// neither a correction nor a deviation. This holds only while the recorded window matches the
// scan's sampling, which each case therefore sets up first.
TEST_F(ScanPATest, EchoesAtTheReferenceNeedNoWedgeDelayCorrection)
{
    // The window recorded is the scan's own: its samples lie where the
    // digitiser takes them, and an echo there is the reference's sample. By
    // the range over the bucket count the reference read 1 to 4 samples
    // early and every law got a correction.
    struct Case
    {
        const char* name;
        enums::Scan::SubSampling::E ratio;
        double startPath;
        double rangePath;
        double reference;
    };
    const Case cases[] = { { "100 MHz over 40 mm", enums::Scan::SubSampling::Ratio1_1, 0.0, 40.0, 20.0 },
        { "1:8 over 40 mm", enums::Scan::SubSampling::Ratio1_8, 0.0, 40.0, 30.0 },
        { "a 1-2 mm window", enums::Scan::SubSampling::Ratio1_1, 1.0, 1.0, 1.46 } };
    setFan(35, 36.5, 0.5); // 4 beams
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setWedgeDelayWindow(RefType::Radius, c.reference, c.startPath);
        Transaction guard;
        // Replaces the 5 mm/µs of the helper in both velocities, so that a sample's path and time
        // are no longer round numbers.
        config()->part()->longWaveVelocity()->setValue(5.9);
        config()->part()->shearWaveVelocity()->setValue(5.9);
        // The qualified call runs LeafInput's own setValue, whatever the selector's class
        // overrides.
        s()->sampling().acquisitionFreqSelect()->LeafInput::setValue(enums::ClockFrequency::Freq100MHz);
        s()->sampling().subSamplingSelector()->setValue(c.ratio);
        s()->paths().delayOffset()->setValue(datatype::Lapse(0.0));
        s()->paths().startPath()->setValue(c.startPath);
        s()->paths().rangePath()->setValue(c.rangePath);
        // Bucket count and range are copied from the scan, so the recorded window is the scan's
        // own. After this the sample positions come from the sample axis and not from range /
        // count.
        s()->wedgeDelayBucketsPerBeam()->setValue(s()->sampling().bucketsPerBeam()->value().value());
        s()->wedgeDelayRangePath()->setValue(c.rangePath);
        const config::SampleAxis axis = config::SampleAxis::of(s());
        // The premise of the case: if both spacings were equal, the test could not tell which of
        // them the curve uses.
        ASSERT_NE(axis.spacing(), c.rangePath / s()->wedgeDelayBucketsPerBeam()->value().value());
        const quint32 at = quint32(std::lround(axis.sampleAt(c.reference)));
        Points points;
        for (int i = 0; i < 4; ++i)
            points << beamPoint(i, c.startPath, i, c.startPath + c.rangePath, at);
        ScanPA::WedgeDelayCurve* curve = s()->wedgeDelayCurve();
        curve->setValue(points);
        EXPECT_EQ(
            curve->referenceSampleIndices(c.reference), (QList<int> { int(at), int(at), int(at), int(at) }));
        const QList<datatype::Lapse> table = s()->wedgeDelayCorrection()->value();
        ASSERT_EQ(table.size(), 4);
        for (const datatype::Lapse& delay : table)
            EXPECT_NEAR(delay.value(), 0.0, 1e-15);
        EXPECT_EQ(curve->maxReferenceDeviation(points), 0.0);
        for (const Point& p : curve->merge(points, 0, 0))
            EXPECT_EQ(p.offset, at);
        // One echo a sample late is a sample's time d on the digitiser's
        // axis: the line through (0, d), (1, 0), (2, 0), (3, 0) starts at
        // 0.7 d and falls by 0.3 d a law.
        points[0].offset = at + 1;
        // The curve already has points, so this one is merged. The stored offsets equal the
        // reference, so the one late sample of law 0 is added to them unchanged.
        curve->setValue(points);
        const QList<datatype::Lapse> late = s()->wedgeDelayCorrection()->value();
        ASSERT_EQ(late.size(), 4);
        const double d = axis.spacing() / 5.9;
        EXPECT_NEAR(late[0].value(), 0.7 * d, 1e-12);
        EXPECT_NEAR(late[3].value(), -0.2 * d, 1e-12);
        // Another range: the window recorded is another set-up's now, read
        // as its range over its count, and the table follows.
        points[0].offset = at;
        curve->setValue(points);
        s()->paths().rangePath()->setValue(c.rangePath + 2.0);
        bool moved = false;
        for (const datatype::Lapse& delay : s()->wedgeDelayCorrection()->value())
            moved = moved || std::fabs(delay.value()) > 1e-6;
        EXPECT_TRUE(moved);
        // Leaves the curve empty for the next case, whose points would otherwise be merged into
        // these.
        curve->clearPoints();
    }
}

// The table is not the measured deviation of each law but a straight line fitted through all of
// them by least squares, which evens out the error of a single echo.
TEST_F(ScanPATest, TheWedgeDelayTableIsTheLineThroughTheMeasuredDeviations)
{
    setFan(35, 36.5, 0.5); // 4 beams
    setWedgeDelayWindow(RefType::Radius, 50.0);
    Transaction guard;
    ScanPA::WedgeDelayCurve* curve = s()->wedgeDelayCurve();
    const auto beams = [](std::initializer_list<quint32> offsets) {
        Points points;
        for (quint32 o : offsets)
            points << beamPoint(0, 0, 0, 100, o);
        return points;
    };
    curve->setValue(beams({ 502, 504, 504, 506 }));
    // The window is not the scan's: its samples are its range over its count.
    EXPECT_EQ(curve->referenceSampleIndices(50.0), (QList<int> { 500, 500, 500, 500 }));
    QList<datatype::Lapse> table = s()->wedgeDelayCorrection()->value();
    ASSERT_EQ(table.size(), 4);
    // The deviations from sample 500 are 2, 4, 4 and 6 samples of 0.02 µs, so 0.04, 0.08, 0.08 and
    // 0.12 µs. Their mean is 0.08 and the slope is 0.12 / 5 = 0.024 per law, so the line starts at
    // 0.08 - 1.5 * 0.024 = 0.044.
    const double expected[] = { 0.044, 0.068, 0.092, 0.116 };
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(table[i].value(), expected[i], 1e-12) << i;
    // The corrected laws get the table, the others not.
    flc::ScanInput record;
    flc::ProbeWedgeInput tx, rx;
    ASSERT_TRUE(s()->fillFlcStructs(record, tx, rx, true));
    EXPECT_EQ(record.wedgeDelayCorrection.size(), 4);
    // The same record is used again on purpose: the uncorrected fill has to empty the list that
    // the corrected one has just left in it.
    ASSERT_TRUE(s()->fillFlcStructs(record, tx, rx, false));
    EXPECT_TRUE(record.wedgeDelayCorrection.isEmpty());

    curve->clearPoints();
    curve->setValue(beams({ 500, 500, 500, 500 }));
    for (const datatype::Lapse& delay : s()->wedgeDelayCorrection()->value())
        EXPECT_NEAR(delay.value(), 0.0, 1e-15);

    // The merge adds the residual; no crossing stays no crossing.
    const Points merged = curve->merge(beams({ 503, NoCrossing, 499, 500 }), 0, 0);
    // The stored 500 plus the residual 503 - 500. The window arguments of 0 and 0 do not limit
    // this merge: each of the four laws is updated.
    EXPECT_EQ(merged[0].offset, 503u);
    EXPECT_EQ(merged[1].offset, NoCrossing);
    EXPECT_EQ(merged[2].offset, 499u);
    curve->clearPoints();
    curve->setValue(beams({ NoCrossing, 500, 500, 500 }));
    // The mirror case: here the stored law has no crossing, and a measured echo does not give it
    // one.
    EXPECT_EQ(curve->merge(beams({ 501, 501, 501, 501 }), 0, 0)[0].offset, NoCrossing);
    // A curve law without crossing fails the table with its number.
    EXPECT_TRUE(s()->wedgeDelayCorrection()->value().isEmpty());
    EXPECT_THAT(reasonOf(s()->wedgeDelayCorrection()).toStdString(),
        testing::HasSubstr("Wedge Delay Correction Table of S1"));
    // Laws are numbered from 1 in the message, so index 0 appears as FL 1.
    EXPECT_THAT(
        reasonOf(s()->wedgeDelayCorrection()).toStdString(), testing::HasSubstr(": FL 1 doesn't intersect"));
}

// One law does not determine a line, so its own deviation is the table.
TEST_F(ScanPATest, TheWedgeDelayTableOfOneLawAndItsDegenerateWindows)
{
    setFan(35, 35, 0.5); // 1 beam
    setWedgeDelayWindow(RefType::Radius, 50.0);
    Transaction guard;
    ScanPA::WedgeDelayCurve* curve = s()->wedgeDelayCurve();
    curve->setValue({ beamPoint(0, 0, 0, 100, 510) });
    QList<datatype::Lapse> table = s()->wedgeDelayCorrection()->value();
    ASSERT_EQ(table.size(), 1);
    // 510 - 500 = 10 samples out of 1000, over a window of 20 µs, gives 0.2 µs.
    EXPECT_NEAR(table[0].value(), 10.0 / 1000 * 20, 1e-12);
    EXPECT_TRUE(s()->wedgeDelayCorrection()->isValid());
    // A window of no samples is an empty, valid table; the deviation is 0.
    s()->wedgeDelayBucketsPerBeam()->setValue(0u);
    EXPECT_TRUE(s()->wedgeDelayCorrection()->value().isEmpty());
    EXPECT_TRUE(s()->wedgeDelayCorrection()->isValid());
    EXPECT_EQ(curve->maxReferenceDeviation(curve->value()), 0.0);
}

// Each echo must lie between the samples where its beam crosses the low and
// the high tolerance depths, bounds included; a bound some beam does not
// reach, or an echo of no crossing, is not within.
TEST_F(ScanPATest, AMeasurementIsWithinToleranceOnlyBetweenTheBoundsOfEveryBeam)
{
    setFan(35, 35.5, 0.5); // 2 beams
    setWedgeDelayWindow(RefType::Thickness, 25.0);
    Transaction guard;
    s()->wedgeDelayTolerance()->setValue(5.0); // depths 20 and 30
    ScanPA::WedgeDelayCurve* curve = s()->wedgeDelayCurve();
    // The second beam runs at 60 degrees: with this x and a depth of 50 it is 100 long like the
    // first, so both have samples of 0.1 mm. A depth z lies at path z on the first beam and at 2z
    // on the second.
    const double x60 = 100 * std::sin(M_PI / 3);
    auto measured = [&](quint32 first, quint32 second) {
        return Points { beamPoint(0, 0, 0, 100, first), beamPoint(0, 0, x60, 50, second) };
    };
    // Beam 0 crosses depth 20 at sample 200 and 30 at 300; beam 1 at 400 and 600.
    struct Case
    {
        quint32 first, second;
        bool within;
    };
    // The second case sits on a bound of each beam and is still within. The next two miss by one
    // sample, one too early and one too late.
    const Case cases[] = { { 260, 500, true }, { 200, 600, true }, { 199, 500, false }, { 260, 601, false },
        { NoCrossing, 500, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        EXPECT_EQ(curve->isWithinTolerance(measured(c.first, c.second)), c.within);
    }
    EXPECT_FALSE(curve->isWithinTolerance(Points())) << "no points, nothing within";
    // The low bound 25 - 26 would lie above the surface and is held at 0, so it is the high bound
    // that decides.
    s()->wedgeDelayTolerance()->setValue(26.0); // 51 mm: below the second beam's end
    EXPECT_FALSE(curve->isWithinTolerance(measured(260, 500)));
}

// Shows how a reference becomes one sample index per beam, for a depth and for a path, and what
// the table, the merge and the messages do when that is not possible.
TEST_F(ScanPATest, TheReferenceIndicesFollowTheReferenceTypeAndWindow)
{
    setFan(35, 35.5, 0.5); // 2 beams
    setWedgeDelayWindow(RefType::Thickness, 25.0);
    Transaction guard;
    ScanPA::WedgeDelayCurve* curve = s()->wedgeDelayCurve();
    const double x60 = 100 * std::sin(M_PI / 3);
    const Points points = { beamPoint(0, 0, 0, 100, 260), beamPoint(0, 0, x60, 50, 500) };
    EXPECT_EQ(curve->referenceSampleIndices(25.0, points), (QList<int> { 250, 500 }));
    // The second beam meets depth 50 at its very end, path 100. That would be sample 1000, so the
    // last index, 999, is used.
    EXPECT_EQ(curve->referenceSampleIndices(50.0, points), (QList<int> { 500, 999 }));
    // The first echo is 10 samples from its index of 250, each 0.1 mm, and the second is exactly
    // at 500. The largest deviation is 1.0 mm.
    EXPECT_NEAR(curve->maxReferenceDeviation(points), 1.0, 1e-9);
    // A depth one beam does not reach: no indices, an empty invalid table
    // without a text of its own.
    EXPECT_TRUE(curve->referenceSampleIndices(60.0, points).isEmpty());
    s()->wedgeDelayReference()->setValue(60.0);
    // Accepted although no reference index exists: a first measurement is stored without looking
    // at the reference. Only the merge further down needs the indices.
    curve->setValue(points);
    EXPECT_TRUE(s()->wedgeDelayCorrection()->value().isEmpty());
    EXPECT_FALSE(s()->wedgeDelayCorrection()->isValid());
    EXPECT_THAT(
        reasonOf(s()->wedgeDelayCorrection()).toStdString(), testing::Not(testing::HasSubstr("intersect")));
    // The wedge-delay merge without reference indices is refused.
    const quint64 stamp = curve->changeStamp();
    // The curve has points now, so this would be a merge. It is refused with a log entry, and the
    // unchanged stamp shows that the curve was not touched.
    const QString log = captured([&] { EXPECT_FALSE(curve->setValue(points)); });
    EXPECT_THAT(log.toStdString(), testing::HasSubstr("wedgeDelayCurve"));
    EXPECT_EQ(curve->changeStamp(), stamp);

    // A path reference before the window's start: law 1 has no crossing.
    curve->clearPoints();
    setWedgeDelayWindow(RefType::Radius, 10.0, 20.0);
    curve->setValue(points);
    // A path outside the window gives -1 for each beam, whereas a depth that one beam misses gives
    // an empty list. Only the -1 lets the message name a law.
    EXPECT_EQ(curve->referenceSampleIndices(10.0), (QList<int> { -1, -1 }));
    EXPECT_THAT(
        reasonOf(s()->wedgeDelayCorrection()).toStdString(), testing::HasSubstr("FL 1 doesn't intersect"));
    EXPECT_EQ(s()->wedgeDelayReference()->uiNameShort(), QStringLiteral("Reference Path"));
}

// The adjusted bounds are reference minus and plus tolerance, held inside what is possible: 0.5 -
// 1.0 becomes 0 rather than a negative depth, and 98 + 5 becomes 100 %.
TEST_F(ScanPATest, TheToleranceBoundsStayWithinTheirLimits)
{
    Transaction guard;
    s()->wedgeDelayReference()->setValue(0.5);
    s()->wedgeDelayTolerance()->setValue(1.0);
    EXPECT_EQ(s()->wedgeDelayToleranceAdjLow()->value().value(), 0.0);
    EXPECT_EQ(s()->wedgeDelayToleranceAdjHi()->value().value(), 1.5);
    s()->gain().refAmplitude()->setValue(98.0);
    s()->sensitivityAmplitudeTolerance()->setValue(5.0);
    EXPECT_EQ(s()->sensitivityAmpToleranceAdjHi()->value().value(), 100.0);
    EXPECT_EQ(s()->sensitivityAmpToleranceAdjLow()->value().value(), 93.0);
    // The documented limits of a new scan's calibration leaves.
    EXPECT_EQ(s()->focalDistance()->min().value(), 2.0);
    EXPECT_EQ(s()->focalDistance()->step().value(), 0.5);
    EXPECT_EQ(s()->wedgeDelayTolerance()->min().value(), 0.1);
    EXPECT_EQ(s()->wedgeDelayTolerance()->max().value(), 50.0);
    EXPECT_EQ(s()->sensitivityAmplitudeTolerance()->precision(), 2);
    EXPECT_EQ(s()->sensitivityAmplitudeTolerance()->uiNameLong(), QStringLiteral("Amplitude Tolerance"));
    EXPECT_EQ(s()->sensitivityReferenceType()->value(), RefType::Radius);
}

// --- curve XML ---

TEST_F(ScanPATest, ACurveWritesItsPointsExactlyAndReadsThemBack)
{
    setFan(35, 35.5, 0.5);
    Transaction guard;
    Point a;
    // Has more digits than the XML keeps. Numbers are written with six significant digits, so
    // 12.3457 comes back and the check below expects that, not the original.
    a.angle = 12.3456789;
    a.amplitude = -3;
    a.offset = NoCrossing;
    a.startpath = datatype::Point3d(1, 2, 3);
    // Covers the exponent form and the negative zero, whose sign has to survive both writing and
    // reading.
    a.stoppath = datatype::Point3d(1e6, -0.0, 0.5);
    Point b;
    b.angle = 40;
    b.amplitude = 16376;
    b.offset = 512;
    ScanPA::SensitivityCurve* curve = s()->sensitivityCurve();
    curve->setValue({ a, b });
    param::ParamDoc doc;
    const QDomElement element = curve->saveXml(doc);
    EXPECT_EQ(textOf(element),
        QStringLiteral("<sensitivityCurve originalScanType=\"Sectorial\">"
                       "<point><angle>12.3457</angle><amplitude>-3</amplitude><offset>4294967295</offset>"
                       "<startpath>1,2,3</startpath><stoppath>1e+06,-0,0.5</stoppath></point>"
                       "<point><angle>40</angle><amplitude>16376</amplitude><offset>512</offset>"
                       "<startpath>0,0,0</startpath><stoppath>0,0,0</stoppath></point>"
                       "</sensitivityCurve>"));
    curve->clearPoints();
    curve->loadXml(element);
    ASSERT_EQ(curve->value().size(), 2);
    EXPECT_EQ(curve->value()[0].angle, 12.3457);
    EXPECT_EQ(curve->value()[0].offset, NoCrossing);
    EXPECT_EQ(curve->value()[0].stoppath.x(), 1e6);
    EXPECT_TRUE(std::signbit(curve->value()[0].stoppath.y()));
    EXPECT_EQ(curve->value()[1], b);

    // An empty curve keeps its element and reads back empty.
    curve->clearPoints();
    const QDomElement empty = curve->saveXml(doc);
    EXPECT_EQ(textOf(empty), QStringLiteral("<sensitivityCurve originalScanType=\"Sectorial\"/>"));
    const quint64 stamp = curve->changeStamp();
    curve->loadXml(empty);
    // Nothing has changed by reading an empty curve into an empty one, so the stamp stays and no
    // dependant is recalculated.
    EXPECT_TRUE(curve->value().isEmpty());
    EXPECT_EQ(curve->changeStamp(), stamp);
}

// Each file but the first ends with an empty curve: one bad point discards the points read before
// it too, so a curve is never left half loaded.
TEST_F(ScanPATest, EveryFailedCurveReadEmptiesTheCurveWithItsTrace)
{
    struct Case
    {
        const char* file;
        const char* log; // empty: nothing logged
        // Whether the change stamp must move. Without a scan type the curve is emptied but its
        // stamp stays as it was.
        bool stamped;
        int points;
    };
    const Case cases[] = {
        { "curve-point-cases.xml", "", true, 2 },
        { "curve-no-scan-type.xml", "", false, 0 },
        { "curve-comment-among-points.xml", "Error parsing calibration curve XML element at line: 4", true,
            0 },
        { "curve-text-among-points.xml", "Error parsing calibration curve XML element at line: ", true, 0 },
        { "curve-point-without-offset.xml", "", true, 0 },
        { "curve-amplitude-40000.xml", "", true, 0 },
        { "curve-offset-minus-one.xml", "", true, 0 },
        { "curve-startpath-two-numbers.xml", "", true, 0 },
        { "curve-stoppath-letter.xml", "", true, 0 },
        { "curve-angle-nan.xml", "", true, 0 },
        { "curve-startpath-inf.xml", "", true, 0 },
        { "curve-lowercase-angle-only.xml", "", true, 0 },
    };
    setFan(35, 35.5, 0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QDomElement element = fixture(QLatin1String(c.file));
        Transaction guard;
        ScanPA::SensitivityCurve* curve = s()->sensitivityCurve();
        curve->clearPoints();
        // Two points are put in first, so an empty curve afterwards is the work of the failed
        // read.
        curve->setValue(amplitudes({ 1, 2 }));
        const quint64 stamp = curve->changeStamp();
        const QString log = captured([&] { curve->loadXml(element); });
        if (*c.log)
            EXPECT_THAT(log.toStdString(), testing::HasSubstr(c.log));
        else
            EXPECT_THAT(log.toStdString(), testing::Not(testing::HasSubstr("Error parsing")));
        EXPECT_EQ(curve->value().size(), c.points);
        EXPECT_EQ(curve->changeStamp() != stamp, c.stamped);
    }
    Transaction guard;
    // A null element is logged with a text of its own, different from the one for unexpected nodes
    // among the points.
    const QString log = captured([&] { s()->wedgeDelayCurve()->loadXml(QDomElement()); });
    EXPECT_THAT(log.toStdString(), testing::HasSubstr("Error parsing sensivity curve XML element at line"));
    // "Point" and "POINT" are points; amplitude "-3" reads as −3.
    s()->sensitivityCurve()->loadXml(fixture(QStringLiteral("curve-point-cases.xml")));
    EXPECT_EQ(s()->sensitivityCurve()->value()[0].amplitude, -3);
}

// The saved element carries the type of the scan it was measured on. A linear scan does not take
// over points from a sectorial one, as its beams are others.
TEST_F(ScanPATest, ASectorialCurveReadIntoALinearScanStaysEmpty)
{
    setFan(35, 35.5, 0.5);
    QDomElement element;
    // Declared outside the block because the element made in it belongs to this document and is
    // read after the block has ended.
    param::ParamDoc doc;
    {
        Transaction guard;
        s()->sensitivityCurve()->setValue(amplitudes({ 1, 2 }));
        element = s()->sensitivityCurve()->saveXml(doc);
    }
    Transaction guard;
    auto* linear = static_cast<config::LScan*>(
        config()->scans()->addNamedChild(QStringLiteral("linear"), QStringLiteral("config::LScan")));
    // Taken from the empty curve of the new scan: the refused read must not count as a change.
    const quint64 stamp = linear->sensitivityCurve()->changeStamp();
    linear->sensitivityCurve()->loadXml(element);
    EXPECT_TRUE(linear->sensitivityCurve()->value().isEmpty());
    EXPECT_EQ(linear->sensitivityCurve()->changeStamp(), stamp);
}

// --- save and reload ---

TEST_F(ScanPATest, AcceptedCalibrationsSurviveASaveAndReloadAndAFanChangeVoidsThem)
{
    setFan(35, 36, 0.5); // 3 beams
    const Points points = amplitudes({ 100, 200, 300 });
    {
        Transaction guard;
        // Curves before statuses, so that storing the points cannot touch a status that is already
        // accepted.
        s()->sensitivityCurve()->setValue(points);
        s()->wedgeDelayCurve()->setValue(points);
        s()->sensitivityCalStatus()->setValue(Status::Value(Status::Accepted));
        s()->wedgeDelayCalStatus()->setValue(Status::Value(Status::Accepted));
    }
    {
        Transaction guard;
        mFile->saveAs(path(QStringLiteral("saved.utcfg")), false);
    }
    // A second file takes the saved data, so the values checked come from the disk and not from
    // the objects that wrote them.
    File* reloaded = addFile(QStringLiteral("reloaded"));
    {
        Transaction guard;
        reloaded->load(path(QStringLiteral("saved.utcfg")));
    }
    auto* scan = static_cast<SScan*>(reloaded->config()->scans()->at(0));
    {
        Transaction guard(true);
        // Equality can be exact, as the angles 35, 35.5 and 36 and the small whole numbers fit the
        // six digits of the XML.
        EXPECT_EQ(scan->sensitivityCurve()->value(), points);
        EXPECT_EQ(scan->wedgeDelayCurve()->value(), points);
        EXPECT_EQ(scan->sensitivityCalStatus()->value(), Status::Accepted);
        EXPECT_EQ(scan->wedgeDelayCalStatus()->value(), Status::Accepted);
    }
    {
        Transaction guard;
        // From 35 to 36 this makes 5 beams instead of 3. The stored points no longer match the
        // beams, so both curves and their statuses are dropped together.
        scan->angularResolution()->setValue(0.25);
    }
    Transaction guard(true);
    EXPECT_TRUE(scan->sensitivityCurve()->value().isEmpty());
    EXPECT_TRUE(scan->wedgeDelayCurve()->value().isEmpty());
    EXPECT_EQ(scan->sensitivityCalStatus()->value(), Status::None);
    EXPECT_EQ(scan->wedgeDelayCalStatus()->value(), Status::None);
}

// Edits the stored value in a saved file, loads it, and then writes a skew through the leaf. Both
// ways must end at 0 with a message for a linear probe, and keep the value without one for a
// matrix probe.
TEST_F(ScanPATest, AStoredSkewOnlyAMatrixProbeCanTakeLoadsAsZeroAndTheLawsAreComputed)
{
    struct Case
    {
        const char* what;
        bool matrix;
        double loaded;
    };
    const Case cases[] = { { "linear probe", false, 0.0 }, { "matrix probe", true, 10.0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        File* original = newFile(QString::fromLatin1(c.what) + QStringLiteral(".utcfg"));
        auto* scan = static_cast<SScan*>(original->config()->scans()->at(0));
        if (c.matrix) {
            Transaction guard;
            original->config()->probes()->addNamedChild(QStringLiteral("matrix"), QStringLiteral("config::Probe2d"));
            scan->elements().probeNameTx()->setValue(QStringLiteral("matrix"));
            scan->elements().probeNameRx()->setValue(QStringLiteral("matrix"));
        }
        const QString file = path(QString::fromLatin1(c.what) + QStringLiteral(" saved.utcfg"));
        {
            Transaction guard;
            original->saveAs(file, false);
        }
        // A skew of 10 degrees, as an older or hand-edited file holds it.
        {
            // The storage lives in its own block and is closed before the load, so the edited
            // configuration is complete when the file is opened again.
            Storage storage(file, Storage::ReadWriteNoCreate);
            QDomDocument doc;
            ASSERT_TRUE(doc.setContent(storage.value(QStringLiteral("config")).toByteArray()));
            // The first such element in document order is taken, and the checks below look at the
            // scan at index 0.
            QDomElement skew = doc.elementsByTagName(QStringLiteral("skewAngle")).at(0).toElement();
            // Makes sure the value is really stored under this attribute. Otherwise the line below
            // would add a new one that nothing reads, and the case would pass without testing
            // anything.
            ASSERT_TRUE(skew.hasAttribute(param::Leaf::leafValueAttribute()));
            skew.setAttribute(param::Leaf::leafValueAttribute(), QStringLiteral("10"));
            storage.setValue(QStringLiteral("config"), doc.toByteArray(-1));
            storage.close(true);
        }
        File* reloaded = addFile(QString::fromLatin1(c.what) + QStringLiteral(" reloaded"));
        const QString log = captured([&] {
            Transaction guard;
            reloaded->load(file);
        });
        auto* loaded = static_cast<SScan*>(reloaded->config()->scans()->at(0));
        {
            Transaction guard(true);
            EXPECT_EQ(loaded->skewAngle()->value().value(), c.loaded);
            // Comparing with !c.matrix checks both sides: the message must appear for the linear
            // probe and must be absent for the matrix probe.
            EXPECT_EQ(log.contains(QStringLiteral("a skew angle of 10 needs a matrix probe; set to 0")), !c.matrix)
                << log.toStdString();
            if (!c.matrix) {
                // An empty reason and one law per beam show that the laws are computed with the
                // skew set to 0; a stored 10 left in place would leave a scan that the user cannot
                // repair through a hidden leaf.
                EXPECT_EQ(reasonOf(loaded->focalLaws().focalLawList()), QString());
                EXPECT_EQ(loaded->focalLaws().focalLawList()->value().size(), int(loaded->elements().beamQty()->value().value()));
            }
        }
        // A write is held to the same rule.
        const QString written = captured([&] {
            Transaction guard;
            // A value other than the stored 10, so that the matrix probe shows a real change and
            // the message can be told from the one logged by the load.
            loaded->skewAngle()->setValue(12.0);
        });
        Transaction guard(true);
        EXPECT_EQ(loaded->skewAngle()->value().value(), c.matrix ? 12.0 : 0.0);
        EXPECT_EQ(written.contains(QStringLiteral("a skew angle of 12 needs a matrix probe; set to 0")), !c.matrix)
            << written.toStdString();
    }
}
