// What a scan computes from its probe, wedge, part and device: the focal
// laws through the calculator, the elements and beams within the probe and
// the device's channels, the wave mode and velocity, the range and its
// times, the exit points and rebounds, the sample counts, the data size and
// the clock.
#include "filefixture.h"

#include "config/configproductmap.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/inspectiondevice.h"
#include "config/prefs.h"
#include "config/scans/conventional.h"
#include "config/scans/lscan.h"
#include "config/scans/scan_elements.h"
#include "config/scans/scan_ift.h"
#include "config/scans/scan_paths.h"
#include "config/scans/scan_sampling.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"

#include "device/utacqfreqs.h"
#include "device/utsubcircuit.h"
#include "flc/error.h"
#include "flc/probewedgeinput.h"
#include "flc/scaninput.h"
#include "paramsys/itemselectionregistry.h"
#include "paramsys/paramdoc.h"

#include <gmock/gmock.h>

#include <QDomDocument>

#include <cmath>

using namespace filetest;
using config::Scan;
using config::SScan;

namespace {

using ScanType = enums::Scan::Type;
using Clock = enums::ClockFrequency;

class ScanGeometry : public FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        mFile = newFile(QStringLiteral("geometry.utcfg"));
    }
    config::Config* config() const { return mFile->config(); }
    SScan* sectorial() const { return static_cast<SScan*>(config()->scans()->at(0)); }
    config::Probe* probe() const { return config()->probes()->at(0); }
    Scan* addScan(const QString& name, const char* className)
    {
        Transaction guard;
        return static_cast<Scan*>(config()->scans()->addNamedChild(name, QLatin1String(className)));
    }
    // A unit with the given phased-array channels and clocks, and a new file
    // that selects it, so that its scans are built with the unit present.
    device::UT* useUnit(unsigned channels, unsigned muxes, const QString& clocks = QString())
    {
        device::UT* unit = addUnit();
        setUnit(unit, channels, muxes, clocks);
        mFile = newFile(QStringLiteral("unit.utcfg"));
        Transaction guard;
        config()->inspection()->device()->setValue(unit->objectName());
        return unit;
    }
    void setUnit(device::UT* unit, unsigned channels, unsigned muxes, const QString& clocks)
    {
        Transaction guard;
        unit->pa()->activeChannelQty()->setValue(channels);
        unit->pa()->muxPosQty()->setValue(muxes);
        if (!clocks.isNull()) {
            unit->pa()->acqFreqsStr()->setValue(clocks);
            unit->ut()->acqFreqsStr()->setValue(clocks);
        }
    }
    void setElements(unsigned n)
    {
        Transaction guard;
        probe()->nbElementsDim1()->setValue(n);
    }
    QString reasonOf(const param::Param* p) const
    {
        Transaction guard(true);
        QString reason(QLatin1String(""));
        p->isValid(reason);
        return reason;
    }
    File* mFile = nullptr;
};

} // namespace

// --- focal laws ---

TEST_F(ScanGeometry, ASectorialScanComputesOneLawPerBeamOfItsFan)
{
    SScan* s = sectorial();
    {
        Transaction guard(true);
        EXPECT_EQ(s->beamQty()->value().value(), 71u);
        const QVector<flc::FocalLawTxRx>& laws = s->focalLawList()->value();
        ASSERT_EQ(laws.size(), 71);
        EXPECT_EQ(s->focalLawList()->result().code, 0);
        EXPECT_TRUE(s->focalLawList()->isValid());
        // The first and last beams are refracted at the fan's ends.
        EXPECT_NEAR(laws.first().tx.refractedAngle, 35.0, 1e-6);
        EXPECT_NEAR(laws.last().tx.refractedAngle, 70.0, 1e-6);
    }
    // A new start angle changes the beam count and the laws.
    {
        Transaction guard;
        s->startAngle()->setValue(36.0);
    }
    Transaction guard(true);
    EXPECT_EQ(s->beamQty()->value().value(), 69u);
    EXPECT_EQ(s->focalLawList()->value().size(), 69);
}

TEST_F(ScanGeometry, TheFanRoundsItsStopAngleUpAndRefusesAResolutionOfZero)
{
    SScan* s = sectorial();
    struct Case
    {
        double start, stop, resolution;
        double adjusted;
        unsigned beams;
        bool ok;
    };
    const Case cases[] = {
        { 35, 70, 0.5, 70, 71, true },
        { 35, 71.2, 0.5, 71.5, 74, true },
        { 40, 40, 0.5, 40, 1, true },
        { 35, 70, 0.0, 70, 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop);
        {
            Transaction guard;
            s->startAngle()->setValue(c.start);
            s->stopAngleUser()->setValue(c.stop);
            s->angularResolution()->setValue(c.resolution);
        }
        Transaction guard(true);
        EXPECT_NEAR(s->stopAngleAdj()->value().value(), c.adjusted, 1e-9);
        bool ok = !c.ok;
        EXPECT_EQ(s->getBeamQty(ok), c.beams);
        EXPECT_EQ(ok, c.ok);
    }
}

TEST_F(ScanGeometry, ACalculatorRefusalIsTheListsReasonAndARollbackRestoresTheResult)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        s->focalisation()->setValue(enums::Scan::Focalisation::ConstantOffset);
        s->startAngle()->setValue(-30.0);
        s->stopAngleUser()->setValue(-5.0);
    }
    {
        Transaction guard(true);
        s->focalLawList()->value();
        EXPECT_EQ(s->focalLawList()->result().code, int(flc::Error::FocusBehindWedgeOffset));
    }
    EXPECT_THAT(reasonOf(s->focalLawList()).toStdString(),
        testing::HasSubstr("Focal Law calculation: Focus behind wedge offset."));

    // Back to a sound fan, committed; then a refused change is rolled back.
    {
        Transaction guard;
        s->focalisation()->setValue(enums::Scan::Focalisation::ConstantDepth);
        s->startAngle()->setValue(35.0);
        s->stopAngleUser()->setValue(70.0);
    }
    {
        Transaction guard(true);
        EXPECT_EQ(s->focalLawList()->value().size(), 71);
    }
    mFile->setValidationMode(1);
    {
        Transaction guard;
        s->focalisation()->setValue(enums::Scan::Focalisation::ConstantOffset);
        s->startAngle()->setValue(-30.0);
        s->stopAngleUser()->setValue(-5.0);
        s->focalLawList()->value();
    }
    Transaction guard(true);
    EXPECT_EQ(s->startAngle()->value().value(), 35.0);
    EXPECT_EQ(s->focalLawList()->result().code, 0);
    EXPECT_EQ(s->focalLawList()->value().size(), 71);
}

TEST_F(ScanGeometry, WithoutAProbeTheListSaysSo)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        config()->probes()->removeChild(probe());
    }
    Transaction guard(true);
    s->focalLawList()->value();
    EXPECT_FALSE(s->focalLawList()->isValid());
    EXPECT_THAT(s->focalLawList()->result().code,
        testing::AnyOf(int(flc::Error::NoProbesForScan), int(flc::Error::InvalidArguments)));
}

TEST_F(ScanGeometry, AVelocityThatIsNotAboveZeroIsNeverHandedToTheCalculator)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        config()->part()->longWaveVelocity()->setValue(0.0);
    }
    Transaction guard(true);
    flc::ScanInput record;
    flc::ProbeWedgeInput tx;
    flc::ProbeWedgeInput rx;
    EXPECT_FALSE(s->fillFlcStructs(record, tx, rx, true));
    EXPECT_EQ(record.velocity, 0.0);
}

// --- elements and beams ---

TEST_F(ScanGeometry, ElementsFollowTheProbeAndTheDevicesChannels)
{
    useUnit(64, 2);
    setElements(128);
    Scan* linear = addScan(QStringLiteral("L"), "config::LScan");
    SScan* s = sectorial();
    struct Case
    {
        Scan* scan;
        unsigned first;
        unsigned usedMax;
        unsigned lastMax;
    };
    const Case cases[] = {
        { s, 0, 64, 63 },
        { s, 70, 64, 127 },
        { linear, 0, 128, 127 },
        { linear, 10, 128, 127 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scan->objectName().toStdString() + " " + std::to_string(c.first));
        {
            Transaction guard;
            c.scan->firstActiveElementTx()->setValue(datatype::Index(c.first));
        }
        Transaction guard(true);
        EXPECT_EQ(c.scan->nbElementsUsedTx()->max().value(), c.usedMax);
        EXPECT_EQ(c.scan->lastActiveElementTx()->max().value(), c.lastMax);
    }
    // The sectorial aperture above the channels: the count names them.
    {
        Transaction guard;
        s->firstActiveElementTx()->setValue(datatype::Index(0u));
        s->lastActiveElementTx()->setValue(datatype::Index(99u));
    }
    {
        Transaction guard(true);
        EXPECT_EQ(s->nbElementsUsedTx()->value().value(), 100u);
        EXPECT_EQ(reasonOf(s->nbElementsUsedTx()),
            QStringLiteral("Number of elements used cannot be higher than 64 when sectorial scan is used."));
    }
    // A linear aperture of all 128 elements activates at most the channels.
    {
        Transaction guard;
        linear->firstActiveElementTx()->setValue(datatype::Index(0u));
        linear->lastActiveElementTx()->setValue(datatype::Index(127u));
    }
    Transaction guard(true);
    EXPECT_EQ(linear->nbElementsUsedTx()->value().value(), 128u);
    EXPECT_EQ(linear->activatedElements()->max().value(), 64u);
}

TEST_F(ScanGeometry, WithoutADeviceSixteenElementsAreAllowed)
{
    SScan* s = sectorial();
    Transaction guard(true);
    EXPECT_EQ(s->nbElementsUsedTx()->max().value(), 16u);
    EXPECT_EQ(s->lastActiveElementTx()->max().value(), 4294967295u);
}

TEST_F(ScanGeometry, ASmallerProbeLowersTheLastElementAndAFirstElementPastIt)
{
    useUnit(64, 1);
    SScan* s = sectorial();
    {
        Transaction guard(true);
        // Following its maximum: all 32 elements.
        EXPECT_EQ(s->lastActiveElementTx()->value().value(), 31u);
    }
    setElements(16);
    {
        Transaction guard(true);
        EXPECT_EQ(s->lastActiveElementTx()->value().value(), 15u);
        EXPECT_EQ(s->lastActiveElementRx()->value().value(), 15u);
    }
    // Set below its maximum by hand, with a first element past the new end.
    {
        Transaction guard;
        s->lastActiveElementTx()->setValue(datatype::Index(12u));
        s->firstActiveElementTx()->setValue(datatype::Index(11u));
    }
    setElements(8);
    Transaction guard(true);
    EXPECT_EQ(s->lastActiveElementTx()->value().value(), 7u);
    EXPECT_EQ(s->firstActiveElementTx()->value().value(), 7u);
}

TEST_F(ScanGeometry, OneChannelOnTwoMultiplexerPositionsIsAConflict)
{
    useUnit(16, 4);
    SScan* s = sectorial();
    struct Case
    {
        bool pitchCatch;
        unsigned firstRx, lastRx;
        bool conflict;
    };
    // 16 channels: elements k and k + 16 share one on two positions.
    const Case cases[] = { { false, 0, 15, false }, { true, 16, 31, true }, { true, 0, 15, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstRx);
        {
            Transaction guard;
            s->pitchCatch()->setValue(c.pitchCatch);
            s->firstActiveElementTx()->setValue(datatype::Index(0u));
            s->lastActiveElementTx()->setValue(datatype::Index(15u));
            s->lastActiveElementRx()->setValue(datatype::Index(c.lastRx));
            s->firstActiveElementRx()->setValue(datatype::Index(c.firstRx));
        }
        Transaction guard(true);
        ASSERT_FALSE(s->focalLawList()->value().isEmpty()) << reasonOf(s->focalLawList()).toStdString();
        EXPECT_EQ(s->hasTxRxMuxConflict(), c.conflict);
    }
}

TEST_F(ScanGeometry, PitchAndCatchNamesTheTransmitProbeAndLetsTheReceiveOneDiffer)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        config()->probes()->addNamedChild(QStringLiteral("second"), QStringLiteral("config::Probe1d"));
    }
    const QString second = config()->probes()->at(1)->objectName();
    struct Case
    {
        bool pitchCatch;
        const char* name;
        bool rxApplies;
    };
    const Case cases[] = { { false, "Probe TX/RX", false }, { true, "Probe TX", true } };
    for (const Case& c : cases) {
        {
            Transaction guard;
            s->pitchCatch()->setValue(c.pitchCatch);
            s->probeNameRx()->setValue(second);
        }
        Transaction guard(true);
        EXPECT_EQ(s->probeNameTx()->uiNameShort(), QLatin1String(c.name));
        EXPECT_EQ(s->probeNameRx()->isApplicable(), c.rxApplies);
        EXPECT_EQ(s->probeNameRx()->isShown(), c.rxApplies);
        const QString reason = reasonOf(s->probeNameRx());
        if (c.pitchCatch) {
            EXPECT_TRUE(s->probeNameRx()->isValid()) << reason.toStdString();
        } else {
            EXPECT_TRUE(reason.endsWith(
                QStringLiteral(" cannot be different than ../probeNameTx when pitch and catch is disabled")))
                << reason.toStdString();
        }
    }
}

// --- wave mode and velocity ---

TEST_F(ScanGeometry, AShearWaveNeedsACutAngleAndGivesTheShearVelocity)
{
    SScan* s = sectorial();
    {
        Transaction guard(true);
        // No wedge: no cut angle. Both waves are still offered.
        EXPECT_EQ(s->waveMode()->choices(true).size(), 2);
        EXPECT_FALSE(s->waveMode()->isValidValue(enums::WaveMode::SWVelocity));
        EXPECT_TRUE(s->waveMode()->isValidValue(enums::WaveMode::LWVelocity));
        EXPECT_EQ(s->velocity()->value().value(), config()->part()->longWaveVelocity()->value().value());
    }
    {
        Transaction guard;
        s->waveMode()->setValue(enums::WaveMode::SWVelocity);
    }
    Transaction guard(true);
    EXPECT_EQ(s->velocity()->value().value(), config()->part()->shearWaveVelocity()->value().value());
}

TEST_F(ScanGeometry, AReplacementDocumentKeepsTheWaveModeWithoutItsValue)
{
    Transaction guard(true);
    param::ParamDoc replacement(config(), param::ParamDoc::replacement);
    EXPECT_FALSE(sectorial()->waveMode()->saveXml(replacement).hasAttribute(QStringLiteral("leafValue")));
    param::ParamDoc normal(config(), param::ParamDoc::normal);
    EXPECT_TRUE(sectorial()->waveMode()->saveXml(normal).hasAttribute(QStringLiteral("leafValue")));
}

// --- range and timing ---

TEST_F(ScanGeometry, TheRangeGivesTheTimesThePeriodAndTheFrameDuration)
{
    SScan* s = sectorial();
    struct Case
    {
        double start, range, prf, velocity;
        double period;
    };
    const Case cases[] = {
        { 10, 50, 1000, 5.9, 1000.0 },
        { 0, 600, 5000, 5.9, 2.0 * 600 / 5.9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        {
            Transaction guard;
            config()->part()->longWaveVelocity()->setValue(c.velocity);
            s->startPath()->setValue(c.start);
            s->rangePath()->setValue(c.range);
            s->prf()->setValue(c.prf);
        }
        Transaction guard(true);
        EXPECT_DOUBLE_EQ(s->stopPath()->value().value(), c.start + c.range);
        EXPECT_DOUBLE_EQ(s->timeFlightOneBeamInMaterial()->value().value(), 2 * (c.start + c.range));
        EXPECT_DOUBLE_EQ(s->timeFlightOneBeamInAcquisition()->value().value(), 2 * c.range);
        EXPECT_DOUBLE_EQ(s->timeFlightOneBeamMax()->value().value(), 2 * (c.start + c.range));
        EXPECT_NEAR(s->actualPrfPeriod()->value().value(), c.period, 1e-9);
    }
    // 32 beams of 1000 µs, 4 shots each.
    {
        Transaction guard;
        s->stopAngleUser()->setValue(50.5);
        s->prf()->setValue(1000.0);
        s->rangePath()->setValue(50.0);
        s->signalReprocessingQty()->setValue(4u);
    }
    Transaction guard(true);
    EXPECT_EQ(s->beamQty()->value().value(), 32u);
    EXPECT_DOUBLE_EQ(s->duration()->value().value(), 128000.0);
}

TEST_F(ScanGeometry, SwitchingTheInterfaceTriggerOnZeroesAndHidesTheStartPath)
{
    Scan* linear = addScan(QStringLiteral("L"), "config::LScan");
    {
        Transaction guard;
        linear->startPath()->setValue(5.0);
    }
    {
        Transaction guard;
        linear->iftActive()->setValue(true);
    }
    Transaction guard(true);
    EXPECT_EQ(linear->startPath()->value().value(), 0.0);
    EXPECT_FALSE(linear->startPath()->isApplicable());
}

// --- exit points and bounce points ---

TEST_F(ScanGeometry, ExitPointStripsMeetHalfwayAndTheRangePointsLieOnTheBeams)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        s->startPath()->setValue(10.0);
        s->rangePath()->setValue(40.0);
    }
    Transaction guard(true);
    const QVector<flc::FocalLawTxRx>& laws = s->focalLawList()->value();
    const QVector<Scan::InterExitPoint>& points = s->interExitPointList()->value();
    ASSERT_EQ(points.size(), laws.size());
    ASSERT_GE(points.size(), 2);
    for (int k = 0; k < points.size(); ++k) {
        SCOPED_TRACE(k);
        const datatype::Point3d e = laws[k].rx.exitPoint;
        const datatype::Point3d f = laws[k].rx.focusPoint;
        const double a = std::atan2(f.x() - e.x(), f.z() - e.z());
        EXPECT_NEAR(points[k].exitAngle, a, 1e-12);
        EXPECT_NEAR(points[k].exitAngleSin, std::sin(a), 1e-12);
        EXPECT_NEAR(points[k].startPathPoint.x(), e.x() + 10 * std::sin(a), 1e-9);
        EXPECT_NEAR(points[k].stopPathPoint.z(), e.z() + 50 * std::cos(a), 1e-9);
        if (k + 1 < points.size()) {
            EXPECT_NEAR(points[k].zoneStop.x(), (e.x() + laws[k + 1].rx.exitPoint.x()) / 2, 1e-12);
            EXPECT_EQ(points[k].zoneStop.x(), points[k + 1].zoneStart.x());
            EXPECT_EQ(points[k].zoneStopAngle, points[k + 1].zoneStartAngle);
        }
    }
    EXPECT_LT(s->minimumDepthPosition()->value().value(), s->maximumDepthPosition()->value().value());

    // The samples of each beam run from its start point to its stop point.
    const int n = int(s->bucketsPerBeam()->value().value());
    const QList<QPointF>& samples = s->samplePoints()->value();
    ASSERT_GT(n, 1);
    ASSERT_EQ(samples.size(), n * points.size());
    for (int k : { 0, int(points.size()) - 1 }) {
        EXPECT_NEAR(samples[k * n].x(), points[k].startPathPoint.x(), 1e-9);
        EXPECT_NEAR(samples[k * n + n - 1].y(), points[k].stopPathPoint.z(), 1e-9);
    }
    // One quadrilateral per beam, widened beyond its strip.
    const QVector<QPolygonF>& polygons = s->focalLawPolygons()->value();
    ASSERT_EQ(polygons.size(), points.size());
    for (const QPolygonF& polygon : polygons) {
        ASSERT_EQ(polygon.size(), 4);
        for (const QPointF& corner : polygon)
            EXPECT_TRUE(std::isfinite(corner.x()) && std::isfinite(corner.y()));
    }
}

TEST_F(ScanGeometry, OneLawHasAStripOfHalfTheIndexStepOrHalfAMillimetre)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        s->stopAngleUser()->setValue(35.0);
    }
    struct Case
    {
        enums::Encoder::Setup::E setup;
        double half;
    };
    const Case cases[] = { { enums::Encoder::Setup::TimeBased, 0.5 },
        { enums::Encoder::Setup::ScanAndIndexAxes, 1.0 } };
    for (const Case& c : cases) {
        {
            Transaction guard;
            config()->encoders()->setup()->setValue(c.setup);
            config()->encoders()->indexAxis()->step()->setValue(2.0);
        }
        Transaction guard(true);
        const QVector<Scan::InterExitPoint>& points = s->interExitPointList()->value();
        ASSERT_EQ(points.size(), 1);
        const double x = s->focalLawList()->value().first().rx.exitPoint.x();
        EXPECT_NEAR(points[0].zoneStart.x(), x - c.half, 1e-12);
        EXPECT_NEAR(points[0].zoneStop.x(), x + c.half, 1e-12);
        EXPECT_EQ(points[0].zoneStartAngle, points[0].exitAngle);
    }
}

TEST_F(ScanGeometry, TheReboundPreferenceBoundsThePointsOfEachRay)
{
    SScan* s = sectorial();
    auto* prefs = static_cast<config::Prefs*>(param::System::instance()->prefs());
    {
        Transaction guard(true);
        const QList<i3d::ReboundRay>& rays = s->bouncePointList()->value();
        ASSERT_EQ(rays.size(), 71);
        EXPECT_GT(rays.first().size(), 2);
    }
    // The preference's least value, one rebound: the origin and one point.
    {
        Transaction guard;
        prefs->nbBounceMax.setValue(1u);
    }
    Transaction guard(true);
    const QList<i3d::ReboundRay>& rays = s->bouncePointList()->value();
    ASSERT_EQ(rays.size(), 71);
    for (const i3d::ReboundRay& ray : rays)
        EXPECT_LE(ray.size(), 2);
}

TEST_F(ScanGeometry, TranslateIsShownOnlyWherePlacingTheProbeMatters)
{
    SScan* s = sectorial();
    {
        Transaction guard(true);
        // A linear probe in pulse-echo.
        EXPECT_FALSE(s->translate()->isShown());
    }
    {
        Transaction guard;
        s->pitchCatch()->setValue(true);
    }
    Transaction guard(true);
    EXPECT_TRUE(s->translate()->isShown());
}

// --- sampling and data size ---

TEST_F(ScanGeometry, TheClockTheRangeAndTheVelocityGiveTheSampleCounts)
{
    SScan* s = sectorial();
    struct Case
    {
        Clock::E clock;
        double velocity;
        enums::Scan::SubSampling::E selector;
        unsigned theoretical, factor, buckets;
    };
    using Sub = enums::Scan::SubSampling;
    const Case cases[] = {
        { Clock::Freq100MHz, 5.9, Sub::Ratio1_4, 2036, 4, 512 },
        { Clock::Freq100MHz, 5.9, Sub::Auto, 2036, 2, 1020 },
        { Clock::Freq200MHz, 0.6, Sub::Auto, 40004, 64, 628 },
        { Clock::Freq200MHz, 0.15, Sub::Auto, 160004, 256, 628 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theoretical);
        {
            Transaction guard;
            config()->part()->longWaveVelocity()->setValue(c.velocity);
            s->acquisitionFreqSelect()->LeafInput::setValue(c.clock);
            s->subSamplingSelector()->setValue(c.selector);
            s->rangePath()->setValue(60.0);
        }
        Transaction guard(true);
        EXPECT_EQ(s->acquisitionFreq()->value().value(), c.clock == Clock::Freq100MHz ? 100e6 : 200e6);
        EXPECT_EQ(s->theoBucketsPerBeam()->value().value(), c.theoretical);
        EXPECT_EQ(s->subSampling()->value().value(), c.factor);
        EXPECT_EQ(s->bucketsPerBeam()->value().value(), c.buckets);
        EXPECT_EQ(s->samplesPerBeam()->value().value(), c.buckets * c.factor);
        if (c.selector == Sub::Auto) {
            EXPECT_EQ(s->subSamplingSelector()->contentsString(), QStringLiteral("Auto: 1:%1").arg(c.factor));
        }
    }
}

TEST_F(ScanGeometry, TheFrameHoldsAHeaderAHeaderPerBeamAndTheSamples)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        config()->part()->longWaveVelocity()->setValue(5.9);
        s->acquisitionFreqSelect()->LeafInput::setValue(Clock::Freq100MHz);
        s->subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_4);
        s->stopAngleUser()->setValue(50.5);
        config()->inspection()->dataRes()->setValue(enums::DataResolution::Bits16);
    }
    Transaction guard(true);
    EXPECT_EQ(s->beamQty()->value().value(), 32u);
    EXPECT_EQ(s->bucketsPerBeam()->value().value(), 512u);
    EXPECT_EQ(s->dataSize()->value().value(), 33536.0);
}

TEST_F(ScanGeometry, AnOldLowerCaseAutoLoadsAsAuto)
{
    SScan* s = sectorial();
    {
        Transaction guard;
        s->subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_2);
    }
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("subSamplingSelector"));
    element.setAttribute(QStringLiteral("ver"), QStringLiteral("1"));
    element.setAttribute(QStringLiteral("leafValue"), QStringLiteral("auto"));
    doc.appendChild(element);
    {
        Transaction guard;
        s->subSamplingSelector()->loadXml(element);
    }
    Transaction guard(true);
    EXPECT_EQ(s->subSamplingSelector()->value(), enums::Scan::SubSampling::Auto);
    // The caller's element is left as it was.
    EXPECT_EQ(element.attribute(QStringLiteral("leafValue")), QStringLiteral("auto"));
}

// --- the clock ---

TEST_F(ScanGeometry, TheClockStartsFromTheDevicesClocksAndTheProbesFrequency)
{
    struct Case
    {
        const char* clocks; // null: no device
        double probeMHz;
        Clock::E expected;
    };
    const Case cases[] = {
        { nullptr, 5, Clock::Freq100MHz },
        { nullptr, 10, Clock::Freq200MHz },
        { "50 MHz,100 MHz,200 MHz", 2.25, Clock::Freq50MHz },
        { "50 MHz,100 MHz,200 MHz", 3.5, Clock::Freq50MHz },
        { "50 MHz,100 MHz,200 MHz", 5, Clock::Freq100MHz },
        { "50 MHz,100 MHz,200 MHz", 7, Clock::Freq100MHz },
        { "50 MHz,100 MHz,200 MHz", 10, Clock::Freq200MHz },
        { "50 MHz,62.5 MHz", 10, Clock::Freq50MHz },
        { "62.5 MHz,65 MHz,200 MHz", 5, Clock::Freq200MHz },
        { "65 MHz", 10, Clock::Freq65MHz },
    };
    device::UT* unit = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clocks ? c.clocks : "no device") + " " + std::to_string(c.probeMHz));
        if (c.clocks && !unit)
            unit = useUnit(64, 1, QLatin1String(c.clocks));
        else if (c.clocks)
            setUnit(unit, 64, 1, QLatin1String(c.clocks));
        {
            Transaction guard;
            probe()->frequency()->setValue(c.probeMHz * 1e6);
        }
        Scan* added = addScan(QStringLiteral("added"), "config::SScan");
        {
            Transaction guard(true);
            EXPECT_EQ(added->acquisitionFreqSelect()->value(), c.expected);
            EXPECT_EQ(added->acquisitionFreqSelect()->defaultValue(), c.expected);
        }
        Transaction guard;
        config()->scans()->removeChild(added);
    }
}

TEST_F(ScanGeometry, AProbeChangeKeepsTheClockAndRemovingTheScanLeavesNoWatcher)
{
    useUnit(64, 1, QStringLiteral("50 MHz,100 MHz,200 MHz"));
    Scan* added = addScan(QStringLiteral("added"), "config::SScan");
    {
        Transaction guard(true);
        EXPECT_EQ(added->acquisitionFreqSelect()->value(), Clock::Freq100MHz);
    }
    {
        Transaction guard;
        probe()->frequency()->setValue(10e6);
    }
    {
        Transaction guard(true);
        EXPECT_EQ(added->acquisitionFreqSelect()->value(), Clock::Freq100MHz);
    }
    Transaction guard;
    config()->scans()->removeChild(added);
    config()->probes()->at(0)->frequency()->setValue(2e6);
}
