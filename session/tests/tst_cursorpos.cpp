// Cursor positions: the conversions between focal law and sample and the
// scan-frame point, the coordinate leaves, the true depth, documents and
// transactions.
#include "cursorfixture.h"

#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probe1d.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/inspection/encodercoverage.h"
#include "config/inspection/encoderfirstframepos.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/inspectionannotation.h"
#include "config/inspection/inspectionframeqty.h"
#include "config/prefs.h"
#include "config/scans/lscan.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/tofd.h"
#include "device/list.h"
#include "device/utlist.h"
#include "paramsys/paramdoc.h"
#include "paramsys/prefs.h"
#include "paramsys/unit.h"

#include <QDomDocument>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryFile>

#include <cmath>
#include <functional>
#include <memory>
#include <cstdio>
#include <iostream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace sessiontest {
namespace {

class CursorPositions : public CursorFixture
{
protected:
    void SetUp() override
    {
        CursorFixture::SetUp();
        mView = addView(QStringLiteral("cscan"), VT::CScan, sectorial());
    }
    // A point of a free cursor (no confinement) on the C-scan.
    CursorPos* freePoint()
    {
        if (!mFree)
            mFree = addCursor(QStringLiteral("free"), CT::Cartesian, mView->objectName(), 1);
        return point(mFree, 0);
    }
    // The path of a sample where the digitiser took it.
    static double pathOf(const config::Scan* s, double sample)
    {
        Transaction guard(true);
        return config::SampleAxis::of(s).pathOf(sample);
    }
    // The share of the way from the start to the stop path at which a
    // sample lies.
    static double fractionOf(const config::Scan* s, double sample)
    {
        Transaction guard(true);
        return (pathOf(s, sample) - s->paths().startPath()->value().value()) / s->paths().rangePath()->value().value();
    }
    // The point `fraction` of the way from S to T on a law.
    static void beamPoint(const config::Scan* s, int law, double fraction, double& x, double& z)
    {
        const config::Scan::InterExitPoint& r = exitPoint(s, law);
        x = r.startPathPoint.x() + (r.stopPathPoint.x() - r.startPathPoint.x()) * fraction;
        z = r.startPathPoint.z() + (r.stopPathPoint.z() - r.startPathPoint.z()) * fraction;
    }
    // A linear scan on a probe of its own with 32 elements: an aperture of 8
    // stepped along them gives 25 beams at 45 degrees. With the probe's
    // elements numbered from the other end the beams run towards lower x.
    config::Scan* linear(const QString& name, bool reversed)
    {
        const QString probeName = QStringLiteral("probe ") + name;
        {
            Transaction guard;
            auto* probe = static_cast<config::Probe*>(
                config()->probes()->addNamedChild(probeName, QStringLiteral("config::Probe1d")));
            probe->nbElementsDim1()->setValue(32u);
            if (reversed)
                probe->elementLayout()->setValue(
                    enums::Probe::ElementLayout::Value(enums::Probe::ElementLayout::BottomRightRow));
        }
        auto* s = static_cast<config::LScan*>(addScan(name, "config::LScan"));
        Transaction guard;
        s->elements().probeNameTx()->setValue(BaseType<QString>(probeName));
        s->elements().probeNameRx()->setValue(BaseType<QString>(probeName));
        s->elements().lastActiveElementTx()->setValue(datatype::Index(31));
        s->elements().firstActiveElementTx()->setValue(datatype::Index(0));
        s->elements().activatedElements()->setValue(8u);
        s->angle()->setValue(datatype::Angle(45.0));
        s->paths().startPath()->setValue(datatype::TravelLength(10.0));
        s->paths().rangePath()->setValue(datatype::TravelLength(40.0));
        return s;
    }
    // The laws of a scan, with the reason when it has none.
    static int lawsOf(const config::Scan* s, std::string& why)
    {
        Transaction guard(true);
        QString reason = QStringLiteral("");
        s->focalLaws().focalLawList()->checkValue(reason);
        why = reason.toStdString();
        return s->focalLaws().interExitPointList()->value().size();
    }
    static bool isAscending(const config::Scan* s)
    {
        Transaction guard(true);
        const QVector<config::Scan::InterExitPoint>& points = s->focalLaws().interExitPointList()->value();
        return points.last().startPathPoint.x() >= points.first().startPathPoint.x();
    }
    // A TOFD scan on two single-element probes on 60 degree wedges, 60 mm
    // apart, refracted with the wave the wedges were cut for.
    config::TOFD* tofdOnWedges(double startPath, double rangePath)
    {
        for (const char* name : {"tx", "rx"}) {
            Transaction guard;
            auto* probe = static_cast<config::Probe*>(
                config()->probes()->addNamedChild(QLatin1String(name), QStringLiteral("config::ProbeMono")));
            probe->wedge()->wedgeType()->setValue(enums::Wedge::Type::Value(enums::Wedge::Type::Angular));
            probe->wedge()->refractedAngle()->setValue(datatype::Angle(60.0));
            if (name[0] == 'r')
                probe->wedgePos()->indexOffset()->setValue(datatype::Position(60.0));
        }
        auto* tofd = static_cast<config::TOFD*>(addScan(QStringLiteral("T"), "config::TOFD"));
        Transaction guard;
        tofd->elements().probeNameTx()->setValue(BaseType<QString>(QStringLiteral("tx")));
        tofd->elements().probeNameRx()->setValue(BaseType<QString>(QStringLiteral("rx")));
        tofd->paths().startPath()->setValue(datatype::TravelLength(startPath));
        tofd->paths().rangePath()->setValue(datatype::TravelLength(rangePath));
        tofd->paths().waveMode()->setValue(
            static_cast<config::Probe*>((*config()->probes())[QStringLiteral("rx")])->wedge()->waveMode()->value());
        return tofd;
    }
    session::View2dData* mView = nullptr;
    Cursor* mFree = nullptr;
};

TEST_F(CursorPositions, APointBetweenTwoSamplesOfALawFindsThatLawAndSampleOnEveryScanKind)
{
    struct Case
    {
        config::Scan* scan;
        const char* name;
        bool ascending;
    };
    const Case cases[] = {{sectorial(), "sectorial", true}, {linear(QStringLiteral("up"), false), "linear", true},
        {linear(QStringLiteral("down"), true), "linear, descending", false}};
    for (const Case& c : cases) {
        std::string why;
        ASSERT_GT(lawsOf(c.scan, why), 4) << c.name << ": " << why;
        EXPECT_EQ(isAscending(c.scan), c.ascending) << c.name;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session::View2dData* view = addView(QString::fromLatin1(c.name), VT::CScan, c.scan);
        Cursor* cursor = addCursor(QString::fromLatin1(c.name), CT::Cartesian, view->objectName(), 1);
        CursorPos* p = point(cursor, 0);
        std::string why;
        const int laws = lawsOf(c.scan, why);
        Transaction guard;
        const int n = buckets(c.scan);
        for (int law : {0, 3, laws / 2, laws - 1}) {
            for (int sample : {0, 7, n / 2, n - 1}) {
                SCOPED_TRACE(testing::Message() << law << " " << sample);
                double x = 0, z = 0;
                beamPoint(c.scan, law, fractionOf(c.scan, sample + 0.5), x, z);
                p->calculateFromPhysPos(x, 3.0, z);
                EXPECT_EQ(p->focalLaw()->value().value(), law);
                EXPECT_EQ(p->sample()->value().value(), sample);
                EXPECT_TRUE(p->isInScanArea()->value().value());
                EXPECT_TRUE(p->cachedInScanArea());
                // Back: the sample's own point, on the beam.
                p->calculateFromUTPos(sample, law);
                double bx = 0, bz = 0;
                beamPoint(c.scan, law, fractionOf(c.scan, sample), bx, bz);
                EXPECT_NEAR(p->xScan()->value().value(), bx, 1e-9);
                EXPECT_NEAR(p->zScan()->value().value(), bz, 1e-9);
                EXPECT_NEAR(p->metalPath()->value().value(), pathOf(c.scan, sample), 1e-9);
                EXPECT_EQ(p->cachedMetalPath(), p->metalPath()->value().value());
                EXPECT_NEAR(p->angle()->value().value(), exitPoint(c.scan, law).exitAngle * 180.0 / M_PI, 1e-9);
            }
        }
    }
}

TEST_F(CursorPositions, EverySampleOfEveryLawComesBackFromItsOwnPoint)
{
    struct Case
    {
        config::Scan* scan;
        const char* name;
        double startPath;
    };
    config::Scan* up = linear(QStringLiteral("up"), false);
    config::Scan* down = linear(QStringLiteral("down"), true);
    const Case cases[] = {{sectorial(), "sectorial", 10.0}, {sectorial(), "sectorial from 0", 0.0},
        {up, "linear", 10.0}, {up, "linear from 0", 0.0}, {down, "linear, descending, from 0", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Transaction guard;
            c.scan->paths().startPath()->setValue(datatype::TravelLength(c.startPath));
        }
        const QString name = QString::fromLatin1(c.name);
        CursorPos* p = point(addCursor(name, CT::Cartesian, addView(name, VT::CScan, c.scan)->objectName(), 1), 0);
        std::string why;
        const int laws = lawsOf(c.scan, why);
        ASSERT_GT(laws, 4) << why;
        Transaction guard;
        ASSERT_EQ(c.scan->paths().startPath()->value().value(), c.startPath);
        const int n = buckets(c.scan);
        int wrong = 0;
        for (int law = 0; law < laws; ++law) {
            for (int sample = 0; sample < n; ++sample) {
                p->calculateFromUTPos(sample, law);
                p->calculateFromPhysPos(p->cachedX(), p->cachedY(), p->cachedZ());
                if (p->cachedFocalLaw() == law && p->cachedSample() == sample)
                    continue;
                // A few cases say enough.
                if (++wrong <= 4)
                    ADD_FAILURE() << "law " << law << " sample " << sample << " came back as law "
                                  << p->cachedFocalLaw() << " sample " << p->cachedSample();
            }
        }
        EXPECT_EQ(wrong, 0) << "of " << laws * n;
    }
}

// A point in the range that lies exactly on a sector boundary ray (origin,
// direction (sin, cos)), found among points a few ulps apart.
bool pointOnRay(const datatype::Point3d& origin, double sine, double cosine, double& x, double& z)
{
    for (double d = 20.0; d < 40.0; d += 0.25) {
        z = origin.z() + d * cosine;
        double candidate = origin.x() + d * sine;
        for (int k = 0; k < 8; ++k) {
            if (cosine * (candidate - origin.x()) - sine * (z - origin.z()) == 0.0) {
                x = candidate;
                return true;
            }
            candidate = std::nextafter(candidate, k % 2 ? -1e9 : 1e9);
        }
    }
    return false;
}

TEST_F(CursorPositions, BoundariesAndEdgesDecideTheLawOfAPointOnThem)
{
    struct Kind
    {
        config::Scan* scan;
        const char* name;
    };
    for (const Kind& k : {Kind {sectorial(), "sectorial"}, Kind {linear(QStringLiteral("down"), true), "descending"}}) {
        SCOPED_TRACE(k.name);
        const QString name = QString::fromLatin1(k.name);
        CursorPos* p = point(addCursor(name, CT::Cartesian, addView(name, VT::CScan, k.scan)->objectName(), 1), 0);
        std::string why;
        const int laws = lawsOf(k.scan, why);
        ASSERT_GT(laws, 4) << why;
        const bool up = isAscending(k.scan);
        Transaction guard;
        struct Ray
        {
            datatype::Point3d origin;
            double sine, cosine;
        };
        const auto previous = [&](int law) {
            const config::Scan::InterExitPoint& r = exitPoint(k.scan, law);
            return Ray {r.zoneStart, r.zoneStartAngleSin, r.zoneStartAngleCos};
        };
        const auto next = [&](int law) {
            const config::Scan::InterExitPoint& r = exitPoint(k.scan, law);
            return Ray {r.zoneStop, r.zoneStopAngleSin, r.zoneStopAngleCos};
        };
        struct Case
        {
            const char* what;
            Ray ray;
            int law;
        };
        // A point between two laws belongs to the one on its higher-x side.
        const Case cases[] = {
            {"between laws 3 and 4", next(3), up ? 4 : 3},
            {"low edge", up ? previous(0) : next(laws - 1), up ? 0 : laws - 1},
            {"high edge", up ? next(laws - 1) : previous(0), -1},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            double x = 0, z = 0;
            ASSERT_TRUE(pointOnRay(c.ray.origin, c.ray.sine, c.ray.cosine, x, z));
            p->calculateFromPhysPos(x, 0.0, z);
            EXPECT_EQ(p->cachedFocalLaw(), c.law);
            EXPECT_EQ(p->isInScanArea()->value().value(), c.law != -1);
            if (c.law == -1) {
                EXPECT_EQ(p->cachedSample(), -1);
                EXPECT_EQ(p->metalPath()->value().value(), 0.0);
                EXPECT_EQ(p->angle()->value().value(), 0.0);
            }
        }
    }
}

TEST_F(CursorPositions, ConfinementProjectsOntoTheEdgesAndOnlyTheLockAlsoOntoTheRange)
{
    session::View2dData* ascan = addView(QStringLiteral("ascan"), VT::AScan, sectorial());
    Cursor* locked = addCursor(QStringLiteral("locked"), CT::Cartesian, mView->objectName(), 1, -1,
        cursor::AxisPair(cursor::Axis(0), cursor::Axis(2), true));
    Cursor* aScanCursor = addCursor(QStringLiteral("onAScan"), CT::Cartesian, ascan->objectName(), 1);
    const int laws = sectorial()->focalLaws().interExitPointList()->value().size();
    const int n = buckets(sectorial());
    // Beside the first law at mid range, and on the middle law's beam
    // beyond the stop point.
    double besideX = 0, besideZ = 0, deepX = 0, deepZ = 0;
    beamPoint(sectorial(), 0, 0.5, besideX, besideZ);
    besideX -= 5.0;
    beamPoint(sectorial(), laws / 2, 1.5, deepX, deepZ);
    struct Case
    {
        const char* what;
        Cursor* cursor;
        double x, z;
        int law, sample;
    };
    const Case cases[] = {
        {"locked, beside the scan", locked, besideX, besideZ, 0, -2},
        {"locked, deeper than the range", locked, deepX, deepZ, laws / 2, n},
        {"A-scan, beside the scan", aScanCursor, besideX, besideZ, 0, -2},
        {"A-scan, deeper than the range", aScanCursor, deepX, deepZ, laws / 2, -1},
        {"free, beside the scan", nullptr, besideX, besideZ, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CursorPos* p = c.cursor ? point(c.cursor, 0) : freePoint();
        Transaction guard;
        p->calculateFromPhysPos(c.x, 0.0, c.z);
        EXPECT_EQ(p->cachedFocalLaw(), c.law);
        if (c.sample == -2) // anywhere on the law's beam
            EXPECT_GE(p->cachedSample(), 0);
        else
            EXPECT_EQ(p->cachedSample(), c.sample);
    }
    {
        // Beams running towards lower x: the low edge is the last law's.
        config::Scan* down = linear(QStringLiteral("down"), true);
        Cursor* lockedDown = addCursor(QStringLiteral("lockedDown"), CT::Cartesian,
            addView(QStringLiteral("down"), VT::CScan, down)->objectName(), 1, -1,
            cursor::AxisPair(cursor::Axis(0), cursor::Axis(2), true));
        std::string why;
        const int downLaws = lawsOf(down, why);
        ASSERT_GT(downLaws, 4) << why;
        double x = 0, z = 0;
        beamPoint(down, downLaws - 1, 0.5, x, z);
        Transaction guard;
        point(lockedDown, 0)->calculateFromPhysPos(x - 5.0, 0.0, z);
        EXPECT_EQ(point(lockedDown, 0)->cachedFocalLaw(), downLaws - 1);
        EXPECT_GE(point(lockedDown, 0)->cachedSample(), 0);
    }
    // A locked cursor's new point starts on law 0, sample 0, unplaced.
    Transaction guard;
    point(locked, 0)->calculateFromUTPos(0, 0);
    locked->wasPositioned()->setValue(false);
    CursorPos* added = static_cast<CursorPos*>(locked->points()->addChild());
    EXPECT_EQ(added->cachedFocalLaw(), 0);
    EXPECT_EQ(added->cachedSample(), 0);
    EXPECT_FALSE(locked->wasPositioned()->value().value());
}

TEST_F(CursorPositions, TheEndOfTheLastSampleLiesPastTheSamplesAndEqualResultsTakeNoStamp)
{
    CursorPos* p = freePoint();
    Transaction guard;
    const int n = buckets(sectorial());
    p->calculateFromUTPos(n, 5);
    EXPECT_EQ(p->cachedSample(), n);
    double endX = 0, endZ = 0;
    beamPoint(sectorial(), 5, fractionOf(sectorial(), n), endX, endZ);
    EXPECT_NEAR(p->cachedX(), endX, 1e-9);
    EXPECT_NEAR(p->cachedZ(), endZ, 1e-9);
    // Unconfined, a point where the last sample ends has no sample.
    p->calculateFromPhysPos(p->cachedX(), p->cachedY(), p->cachedZ());
    EXPECT_EQ(p->cachedFocalLaw(), 5);
    EXPECT_EQ(p->cachedSample(), -1);
    double x = 0, z = 0;
    beamPoint(sectorial(), 5, 0.505, x, z);
    p->calculateFromPhysPos(x, 2.0, z);
    const quint64 stamp = p->changeStamp();
    p->calculateFromPhysPos(x, 2.0, z);
    p->calculateFromUTPos(-1, 5);
    EXPECT_EQ(p->changeStamp(), stamp);
    const double path = sectorial()->paths().startPath()->value().value() + 0.505 * sectorial()->paths().rangePath()->value().value();
    EXPECT_EQ(p->cachedSample(), int(config::SampleAxis::of(sectorial()).sampleAt(path)));
}

// The digitiser takes sample j at (D + j × k) clock periods from the pulse,
// D the start delay it rounds to a whole period and k the sub-sampling
// ratio: the path is half the velocity times that time, less the delay
// offset. The window's range over its sample count is not the spacing (the
// count holds one sample more and is rounded up to a multiple of 4), and
// the start path is not the first sample.
TEST_F(CursorPositions, EverySampleReadsThePathWhereTheDigitiserTookIt)
{
    using F = enums::ClockFrequency;
    using R = enums::Scan::SubSampling;
    struct Case
    {
        const char* what;
        F::E clock;
        double hertz;
        R::E ratio;
        unsigned k;
        double start, range, delay;
    };
    const Case cases[] = {
        {"100 MHz, every sample", F::Freq100MHz, 100e6, R::Ratio1_1, 1, 10.0, 40.0, 0.0},
        {"a short window", F::Freq50MHz, 50e6, R::Ratio1_1, 1, 10.0, 2.0, 0.0},
        {"sub-sampled 1:8", F::Freq100MHz, 100e6, R::Ratio1_8, 8, 10.0, 40.0, 0.0},
        {"a start between two periods", F::Freq50MHz, 50e6, R::Ratio1_2, 2, 10.013, 30.0, 1.237},
    };
    config::SScan* s = sectorial();
    CursorPos* p = freePoint();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Transaction guard;
            s->sampling().acquisitionFreqSelect()->setValue(F::Value(c.clock));
            s->sampling().subSamplingSelector()->setValue(R::Value(c.ratio));
            s->paths().startPath()->setValue(datatype::TravelLength(c.start));
            s->paths().rangePath()->setValue(datatype::TravelLength(c.range));
            s->paths().delayOffset()->setValue(datatype::Lapse(c.delay));
        }
        Transaction guard;
        ASSERT_EQ(s->sampling().acquisitionFreq()->value().value(), c.hertz);
        ASSERT_EQ(s->sampling().subSampling()->value().value(), c.k);
        const double v = s->paths().velocity()->value().value();
        const double periodUs = 1e6 / c.hertz;
        const double startDelay = std::round((2.0 * c.start / v + c.delay) / periodUs);
        EXPECT_EQ(config::SampleAxis::deviceStartDelay(c.start, v, c.delay, c.hertz), startDelay);
        const auto pathOf = [&](double j) { return v / 2.0 * ((startDelay + j * c.k) * periodUs - c.delay); };
        const int n = buckets(s);
        for (int j : {0, 1, n / 2, n - 1}) {
            SCOPED_TRACE(j);
            p->calculateFromUTPos(j, 5);
            EXPECT_NEAR(p->metalPath()->value().value(), pathOf(j), 1e-9);
            double x = 0, z = 0;
            beamPoint(s, 5, (pathOf(j) - c.start) / c.range, x, z);
            EXPECT_NEAR(p->cachedX(), x, 1e-9);
            EXPECT_NEAR(p->cachedZ(), z, 1e-9);
            // A point a third of a sample further on is still that sample,
            // and so is a path typed there.
            beamPoint(s, 5, (pathOf(j + 1.0 / 3.0) - c.start) / c.range, x, z);
            p->calculateFromPhysPos(x, p->cachedY(), z);
            EXPECT_EQ(p->cachedSample(), j);
            p->metalPath()->setValue(datatype::TravelLength(pathOf(j - 1.0 / 3.0)));
            EXPECT_EQ(p->cachedSample(), j);
        }
    }
}

TEST_F(CursorPositions, AScanWithoutExitPointsIsOneInformationLine)
{
    CursorPos* p = freePoint();
    CursorPos* other = point(addCursor(QStringLiteral("other"), CT::Cartesian, mView->objectName(), 1), 0);
    Transaction guard;
    logger::setLevel(logger::LevelInfo);
    // The standard output, where information lines go, into a file.
    QTemporaryFile out;
    ASSERT_TRUE(out.open());
    std::fflush(stdout);
    const int saved = dup(1);
    dup2(out.handle(), 1);
    const std::string errors = logOf([&] {
        // A scan being set up: its transmitter is not chosen yet.
        sectorial()->elements().probeNameTx()->setValue(QStringLiteral("none yet"));
        for (int i = 0; i < 5; ++i) {
            p->calculateFromPhysPos(1.0 + i, 2.0, 3.0);
            other->calculateFromPhysPos(1.0, 2.0, 3.0 + i);
        }
    });
    std::cout.flush();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    out.seek(0);
    const QString infos = QString::fromLocal8Bit(out.readAll());
    ASSERT_TRUE(sectorial()->focalLaws().interExitPointList()->value().isEmpty());
    EXPECT_EQ(errors.find("No exit points found"), std::string::npos) << errors;
    EXPECT_EQ(infos.count(QStringLiteral("No exit points found")), 1) << infos.toStdString();
}

TEST_F(CursorPositions, AStaleFocalLawNeverReadsOutsideTheExitPoints)
{
    CursorPos* p = freePoint();
    Transaction guard;
    p->calculateFromUTPos(10, 30);
    // A law below the list fails the conversions with their expected-failure
    // lines instead of reading before the list.
    const std::string log = logOf([&] { p->calculateFromUTPos(10, -5); });
    EXPECT_NE(log.find("error in CursorPos::calculateFromUTPos: Focal law -5 is outside the 31 exit points"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("error in CursorPos::recalculateSecondaryMeasures: "), std::string::npos) << log;
    EXPECT_EQ(log.find("FATAL"), std::string::npos) << log;
}

TEST_F(CursorPositions, LeavesOfTheUltrasonicCoordinatesClampAndConvert)
{
    CursorPos* p = freePoint();
    Transaction guard;
    config::Scan* s = sectorial();
    const int n = buckets(s);
    p->calculateFromUTPos(n / 2, 5);
    // Sample -1 is refused; a focal law past the scan takes the last one.
    EXPECT_FALSE(p->sample()->setValue(datatype::IntegerIndex(-1)));
    EXPECT_EQ(p->sample()->value().value(), n / 2);
    EXPECT_TRUE(p->focalLaw()->setValue(datatype::IntegerIndex(500)));
    EXPECT_EQ(p->focalLaw()->value().value(), 30);
    // A metal path takes the nearest sample; before the start it is sample
    // 0, past the samples N.
    struct PathCase
    {
        double path;
        int sample;
    };
    const double start = s->paths().startPath()->value().value();
    const double stop = s->paths().stopPath()->value().value();
    const auto nearest = [&](double path) { return int(std::lround(config::SampleAxis::of(s).sampleAt(path))); };
    const double quarter = start + (stop - start) / 4.0;
    for (const PathCase& c : {PathCase {start - 3.0, 0}, PathCase {start, 0}, PathCase {stop, nearest(stop)},
             PathCase {pathOf(s, n) + 9.0, n}, PathCase {quarter, nearest(quarter)}}) {
        SCOPED_TRACE(c.path);
        p->metalPath()->setValue(datatype::TravelLength(c.path));
        EXPECT_EQ(p->sample()->value().value(), c.sample);
    }
    // The angle selects the nearest law and holds the clamped request.
    struct AngleCase
    {
        double angle, held;
        int law;
    };
    for (const AngleCase& c : {AngleCase {55.4, 55.4, 15}, AngleCase {80.0, 70.0, 30}, AngleCase {12.0, 40.0, 0}}) {
        SCOPED_TRACE(c.angle);
        EXPECT_TRUE(p->angle()->setValue(datatype::Angle(c.angle)));
        EXPECT_DOUBLE_EQ(p->angle()->value().value(), c.held);
        EXPECT_EQ(p->focalLaw()->value().value(), c.law);
    }
}

// A typed angle is held until the point next moves; the move that shows the
// law's angle again tells the angle's readers, as any change of it does.
TEST_F(CursorPositions, AMoveAfterATypedAngleShowsTheLawsAngleAndSaysSo)
{
    CursorPos* p = freePoint();
    config::Scan* s = sectorial();
    double law = 0.0;
    {
        Transaction guard;
        p->calculateFromUTPos(buckets(s) / 2, 15);
        law = p->angle()->value().value();
    }
    {
        Transaction guard;
        ASSERT_TRUE(p->angle()->setValue(datatype::Angle(law + 0.3)));
        ASSERT_EQ(p->focalLaw()->value().value(), 15);
    }
    Transaction guard;
    EXPECT_DOUBLE_EQ(p->angle()->value().value(), law + 0.3);
    EXPECT_FALSE(p->angle()->isChangedInTransaction());
    p->metalPath()->setValue(datatype::TravelLength(p->metalPath()->value().value() + 2.0));
    EXPECT_DOUBLE_EQ(p->angle()->value().value(), law);
    EXPECT_TRUE(p->angle()->isChangedInTransaction());
}

// A point whose depth follows another cursor keeps that depth when it
// changes law; at the fan's common exit point every law has it, and it
// takes the law it is given rather than staying on the one it leaves.
TEST_F(CursorPositions, ADepthReferencedPointTakesTheLawItIsGivenEvenAtTheApex)
{
    CursorPos* p = freePoint();
    CursorPos* depth = point(addCursor(QStringLiteral("depth"), CT::Cartesian, mView->objectName(), 1, 7), 0);
    config::Scan* s = sectorial();
    const config::Scan::InterExitPoint& first = exitPoint(s, 0);
    ASSERT_NEAR(first.zoneStart.x(), first.zoneStop.x(), 1e-9) << "the fan has no common exit point";
    ASSERT_NEAR(first.zoneStart.z(), first.zoneStop.z(), 1e-9) << "the fan has no common exit point";
    Transaction guard;
    p->zScan()->linkTo(depth->zScan());
    ASSERT_TRUE(p->myCursor()->isDepthReferenced());
    struct Case
    {
        const char* what;
        std::function<void()> place;
    };
    const Case cases[] = {
        {"at the apex", [&] { p->calculateFromPhysPos(first.zoneStart.x(), 0.0, first.zoneStart.z()); }},
        {"down the beam", [&] { p->calculateFromUTPos(buckets(s) / 2, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p->calculateFromUTPos(buckets(s) / 2, 3);
        c.place();
        ASSERT_EQ(p->cachedFocalLaw(), 3);
        const double z = p->cachedZ();
        EXPECT_TRUE(p->focalLaw()->setValue(datatype::IntegerIndex(12)));
        EXPECT_EQ(p->focalLaw()->value().value(), 12);
        EXPECT_NEAR(p->cachedZ(), z, 1e-6);
    }
}

TEST_F(CursorPositions, TheAmplitudeRangeFollowsTheRectificationAndTheDisplayRange)
{
    auto* prefs = dynamic_cast<config::Prefs*>(param::System::instance()->prefs());
    ASSERT_TRUE(prefs);
    CursorPos* p = freePoint();
    using Range = enums::Prefs::AScanDisplayRange;
    using Rect = enums::Scan::SignalRectification;
    struct Case
    {
        Range::E range;
        Rect::E rectification;
        double min, max;
    };
    const Case cases[] = {{Range::Range150, Rect::None, -150.0, 150.0}, {Range::Range150, Rect::Full, 0.0, 150.0},
        {Range::Range100, Rect::None, -100.0, 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min);
        Transaction guard;
        prefs->aScanDisplayRange.setValue(Range::Value(c.range));
        sectorial()->gain().signalRectification()->setValue(Rect::Value(c.rectification));
        EXPECT_EQ(p->amplitude()->min().value(), c.min);
        EXPECT_EQ(p->amplitude()->max().value(), c.max);
        EXPECT_TRUE(p->amplitude()->setValue(datatype::Amplitude(c.min - 40.0)));
        EXPECT_EQ(p->amplitude()->value().value(), c.min);
    }
    // A peak is outside the point list: the full range.
    Transaction guard;
    EXPECT_EQ(mFree->peak()->amplitude()->min().value(), -200.0);
    EXPECT_EQ(mFree->peak()->amplitude()->max().value(), 200.0);
}

TEST_F(CursorPositions, FramesFollowTheEncoderGridAndTheFrameCount)
{
    CursorPos* p = freePoint();
    config::EncodersConfig* encoders = config()->encoders();
    {
        Transaction guard;
        encoders->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::ScanAndIndexAxes));
        for (config::EncodersConfig::Encoder* axis : {encoders->scanAxis(), encoders->indexAxis()}) {
            axis->start()->setValue(datatype::Position(0.0));
            axis->stop()->setValue(datatype::Position(100.0));
            axis->step()->setValue(datatype::Length(2.0));
            axis->coverage()->setValue(enums::Encoder::Coverage::Value(enums::Encoder::Coverage::Span));
        }
        mFree->lockOnEncoder()->setValue(false);
    }
    {
        Transaction guard;
        EXPECT_TRUE(p->indexFrame()->setValue(datatype::IntegerIndex(3)));
        EXPECT_TRUE(p->scanFrame()->setValue(datatype::IntegerIndex(7)));
        EXPECT_EQ(p->indexFrame()->value().value(), 3);
        EXPECT_EQ(p->scanFrame()->value().value(), 7);
        EXPECT_DOUBLE_EQ(p->scanEncoder()->value().value(),
            7 * 2.0 + encoders->scanAxis()->firstFramePos()->value().value());
    }
    Transaction guard;
    encoders->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::TimeBased));
    config()->inspection()->frameQty()->setValue(100u);
    EXPECT_TRUE(p->scanFrame()->setValue(datatype::IntegerIndex(17)));
    EXPECT_EQ(p->scanEncoder()->value().value(), 17.0);
    EXPECT_TRUE(p->scanEncoder()->setValue(datatype::Position(17.9)));
    EXPECT_EQ(p->scanFrame()->value().value(), 17);
    // No frames: the limits stay sane.
    config()->inspection()->frameQty()->setValue(0u);
    EXPECT_EQ(p->scanFrame()->max().value(), 0);
    EXPECT_EQ(p->scanFrame()->min().value(), 0);
}

// A point that must stay on a law (locked in the scan area, or on an
// A-scan) placed between two beams: a scan that tells its dependents of a
// change and stays the same (another file's unit joining and leaving the
// device list) moves it not at all, a real change moves it with its law,
// and a place given while the scan has no laws is the place it takes once
// they exist, not the beam it stood on before.
TEST_F(CursorPositions, APointBetweenTwoBeamsStaysUntilItsLawChanges)
{
    struct Case
    {
        const char* what;
        bool sectorialScan;
        VT::E view;
        bool lockedInScanArea;
    };
    const Case cases[] = {
        {"sectorial, locked in the scan area", true, VT::CScan, true},
        {"linear, locked in the scan area", false, VT::CScan, true},
        {"linear, on an A-scan", false, VT::AScan, false},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("between%1").arg(++made);
        config::Scan* s = c.sectorialScan ? static_cast<config::Scan*>(sectorial()) : linear(name, false);
        Cursor* cursor = addCursor(name, CT::Cartesian, addView(name, c.view, s)->objectName(), 1);
        CursorPos* p = point(cursor, 0);
        std::string why;
        ASSERT_GT(lawsOf(s, why), 8) << why;
        Transaction guard;
        cursor->lockInScanArea()->setValue(BaseType<bool>(c.lockedInScanArea));
        double x5 = 0, z5 = 0, x6 = 0, z6 = 0;
        beamPoint(s, 5, 0.5, x5, z5);
        beamPoint(s, 6, 0.5, x6, z6);
        const double x = 0.7 * x5 + 0.3 * x6;
        const double z = 0.7 * z5 + 0.3 * z6;
        p->calculateFromPhysPos(x, 0.0, z);
        const int law = p->cachedFocalLaw();
        const int sample = p->cachedSample();
        ASSERT_GE(law, 0);
        ASSERT_EQ(p->cachedX(), x);
        ASSERT_EQ(p->cachedZ(), z);

        device::UtList* units = device::List::local()->ut();
        param::Param* other = units->addUniquelyNamedChild(QStringLiteral("file_other_"));
        EXPECT_EQ(p->cachedX(), x) << "another unit joined";
        EXPECT_EQ(p->cachedZ(), z);
        units->removeChild(other);
        EXPECT_EQ(p->cachedX(), x) << "another unit left";
        EXPECT_EQ(p->cachedZ(), z);
        EXPECT_EQ(p->cachedFocalLaw(), law);
        EXPECT_EQ(p->cachedSample(), sample);

        // A twin of the linear scan whose probes are still to be chosen: a
        // point given its place there, as a document gives it, takes that
        // place once the laws exist, not the beam it stood on meanwhile.
        if (!c.sectorialScan) {
            config::Scan* twin = linear(name + QStringLiteral(" twin"), false);
            const QString tx = twin->elements().probeNameTx()->value().value();
            twin->elements().probeNameTx()->setValue(QStringLiteral("none yet"));
            twin->elements().probeNameRx()->setValue(QStringLiteral("none yet"));
            ASSERT_TRUE(twin->focalLaws().interExitPointList()->value().isEmpty());
            const QString twinName = name + QStringLiteral("twin");
            Cursor* waiting = addCursor(twinName, CT::Cartesian, addView(twinName, c.view, twin)->objectName(), 1);
            waiting->lockInScanArea()->setValue(BaseType<bool>(c.lockedInScanArea));
            CursorPos* q = point(waiting, 0);
            q->calculateFromUTPos(0, 0);
            q->calculateFromPhysPos(x, 0.0, z);
            twin->elements().probeNameTx()->setValue(tx);
            twin->elements().probeNameRx()->setValue(tx);
            ASSERT_FALSE(twin->focalLaws().interExitPointList()->value().isEmpty());
            EXPECT_EQ(q->cachedX(), x) << "the laws came";
            EXPECT_EQ(q->cachedZ(), z);
            EXPECT_EQ(q->cachedFocalLaw(), law);
            EXPECT_EQ(q->cachedSample(), sample);
        }

        // A start path further on moves the beams: the point stays on its
        // law and sample and goes where they are now.
        s->paths().startPath()->setValue(datatype::TravelLength(12.0));
        EXPECT_EQ(p->cachedFocalLaw(), law);
        EXPECT_EQ(p->cachedSample(), sample);
        EXPECT_NE(p->cachedZ(), z);
    }
}

TEST_F(CursorPositions, ALockedCursorRefusesEverySetterOnItsPointsOnly)
{
    CursorPos* p = freePoint();
    Transaction guard;
    p->calculateFromUTPos(20, 4);
    mFree->locked()->setValue(true);
    EXPECT_FALSE(p->isMovable());
    EXPECT_FALSE(p->sample()->setValue(datatype::IntegerIndex(3)));
    EXPECT_FALSE(p->focalLaw()->setValue(datatype::IntegerIndex(3)));
    EXPECT_FALSE(p->metalPath()->setValue(datatype::TravelLength(20.0)));
    EXPECT_FALSE(p->amplitude()->setValue(datatype::Amplitude(20.0)));
    EXPECT_FALSE(p->scanEncoder()->setValue(datatype::Position(2.0)));
    EXPECT_FALSE(p->xScan()->setValue(datatype::Position(2.0)));
    EXPECT_FALSE(p->zScan()->setValue(datatype::Position(20.0)));
    EXPECT_FALSE(p->angle()->setValue(datatype::Angle(50.0)));
    EXPECT_EQ(p->cachedFocalLaw(), 4);
    EXPECT_EQ(p->cachedSample(), 20);
    // The peak is not one of the points.
    EXPECT_TRUE(mFree->peak()->isMovable());
    EXPECT_TRUE(mFree->peak()->sample()->setValue(datatype::IntegerIndex(3)));
}

TEST_F(CursorPositions, DocumentsKeepThePhysicalPointAndTheEncoderOnlyWhenUnlocked)
{
    CursorPos* p = freePoint();
    // The document outlives the elements read from it below.
    param::ParamDoc doc;
    QDomElement locked, unlocked;
    {
        Transaction guard;
        // Half a sample in.
        double x = 0, z = 0;
        beamPoint(sectorial(), 4, 20.5 / buckets(sectorial()), x, z);
        p->calculateFromPhysPos(x, 0.0, z);
        p->amplitude()->setValue(datatype::Amplitude(42.5));
        EXPECT_EQ(p->cachedAmplitude(), 42.5);
        locked = p->saveXml(doc);
        mFree->lockOnEncoder()->setValue(false);
        unlocked = p->saveXml(doc);
        EXPECT_TRUE(mFree->peak()->saveXml(doc).isNull());
        param::ParamDoc replacement(nullptr, param::ParamDoc::replacement);
        EXPECT_FALSE(p->saveXml(replacement).firstChildElement(QStringLiteral("zScan")).isNull());
    }
    QStringList names;
    for (int i = 0; i < locked.attributes().count(); ++i)
        names << locked.attributes().item(i).nodeName();
    names.sort();
    EXPECT_EQ(names, (QStringList {QStringLiteral("amplitude"), QStringLiteral("x"), QStringLiteral("y"),
                         QStringLiteral("z")}));
    EXPECT_EQ(locked.attribute(QStringLiteral("amplitude")), QStringLiteral("42.5"));
    // As many digits as give the same double back: a point on the edge of
    // a sample, where the views place points, stays on its sample.
    EXPECT_EQ(QLocale::c().toDouble(locked.attribute(QStringLiteral("z"))), p->cachedZ());
    EXPECT_TRUE(unlocked.hasAttribute(QStringLiteral("scanEncoder")));
    EXPECT_TRUE(unlocked.hasAttribute(QStringLiteral("indexEncoder")));

    // x and y without z move nothing; "scanEncoder" alone sets index 0.
    Transaction guard;
    QDomDocument dom;
    QDomElement partial = dom.createElement(QStringLiteral("p"));
    partial.setAttribute(QStringLiteral("x"), QStringLiteral("1"));
    partial.setAttribute(QStringLiteral("y"), QStringLiteral("1"));
    const double z = p->cachedZ();
    p->loadXml(partial);
    EXPECT_EQ(p->cachedZ(), z);
    EXPECT_EQ(p->cachedFocalLaw(), 4);
    QDomElement scanOnly = dom.createElement(QStringLiteral("p"));
    scanOnly.setAttribute(QStringLiteral("scanEncoder"), QStringLiteral("0"));
    p->setEncoderPosition(0.0, 0.0);
    p->loadXml(scanOnly);
    EXPECT_EQ(p->cachedIndexEncoder(), 0.0);
    EXPECT_EQ(p->cachedScanEncoder(), p->scanEncoder()->value().value());

    // A locked cursor takes its stored points and is locked again.
    mFree->locked()->setValue(true);
    p->loadXml(unlocked);
    EXPECT_TRUE(mFree->locked()->value().value());
    EXPECT_EQ(p->cachedFocalLaw(), 4);
    EXPECT_EQ(p->cachedSample(), 20);
    EXPECT_EQ(p->amplitude()->value().value(), 42.5);
}

// At the start of its beam a point of a fan without wedge stands where every
// law meets: the document keeps its law there, and a point read from it is
// on that law again, where it was read before on whatever law it had. Down
// the beam the physical point alone names the law.
TEST_F(CursorPositions, APointAtTheFansCommonExitPointComesBackOnItsLaw)
{
    config::Scan* s = sectorial();
    const config::Scan::InterExitPoint& first = exitPoint(s, 0);
    ASSERT_NEAR(first.zoneStart.x(), first.zoneStop.x(), 1e-9) << "the fan has no common exit point";
    struct Case
    {
        const char* what;
        int sample;
        bool keepsLaw;
    };
    const Case cases[] = {{"at the beam's start", 0, true}, {"down the beam", 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        param::ParamDoc doc;
        QDomElement stored;
        CursorPos* p = freePoint();
        Transaction guard;
        p->calculateFromUTPos(c.sample, 9);
        ASSERT_EQ(p->cachedFocalLaw(), 9);
        stored = p->saveXml(doc);
        EXPECT_EQ(stored.hasAttribute(QStringLiteral("focalLaw")), c.keepsLaw);
        // Read into a point that stands on another law.
        p->calculateFromUTPos(c.sample, 2);
        p->loadXml(stored);
        EXPECT_EQ(p->cachedFocalLaw(), 9);
        EXPECT_EQ(p->cachedSample(), c.sample);
    }
}

TEST_F(CursorPositions, ARollbackRestoresThePointAndAnInvalidatedPointSaysWhy)
{
    CursorPos* p = freePoint();
    {
        Transaction guard;
        p->calculateFromUTPos(20, 4);
    }
    Transaction guard;
    const double x = p->xScan()->value().value();
    const double path = p->metalPath()->value().value();
    const double angle = p->angle()->value().value();
    // The transaction's rollback restores what the last commit held.
    p->commit();
    p->calculateFromPhysPos(-500.0, 0.0, 5.0);
    EXPECT_FALSE(p->isInScanArea()->value().value());
    p->rollback();
    EXPECT_EQ(p->focalLaw()->value().value(), 4);
    EXPECT_EQ(p->sample()->value().value(), 20);
    EXPECT_EQ(p->xScan()->value().value(), x);
    EXPECT_EQ(p->metalPath()->value().value(), path);
    EXPECT_EQ(p->angle()->value().value(), angle);
    EXPECT_TRUE(p->isInScanArea()->value().value());

    p->invalidate();
    QString reason = QStringLiteral("");
    EXPECT_EQ(p->checkValue(reason), 0);
    EXPECT_EQ(reason, QStringLiteral("The cursor position %1, in Cursor M, is at an invalid position.").arg(p->objectName()));
    QString none;
    EXPECT_EQ(p->checkValue(none), 0);
    EXPECT_TRUE(none.isNull());
    p->calculateFromUTPos(21, 4);
    EXPECT_EQ(p->checkValue(reason), 2);
}

TEST_F(CursorPositions, TheTrueDepthFoldsAtTheSurfacesAndMarksTheLeg)
{
    CursorPos* p = freePoint();
    struct Case
    {
        double z, depth;
        int leg;
    };
    const Case cases[] = {{4, 4, 1}, {13, 7, 2}, {27, 7, 3}, {10, 10, 2}, {20, 0, 3}, {-3, -3, 1}, {-13, -7, -2}};
    Transaction guard;
    config()->part()->thickness()->setValue(datatype::Length(10.0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        p->calculateFromPhysPos(-500.0, 0.0, c.z);
        ASSERT_EQ(p->zScan()->value().value(), c.z);
        EXPECT_NEAR(p->trueDepthValue()->value().value(), c.depth, 1e-12);
        const QString text = p->trueDepthString()->value().value();
        EXPECT_TRUE(text.endsWith(QString(QChar(0x22BB)) + QString::number(c.leg))) << text.toStdString();
        // The mark follows the unit symbol with no blank.
        EXPECT_FALSE(text.contains(QStringLiteral(" ") + QChar(0x22BB))) << text.toStdString();
    }
    // No thickness: the recalculation fails and the value stays.
    const double depth = p->trueDepthValue()->value().value();
    config()->part()->thickness()->setValue(datatype::Length(0.0));
    ASSERT_EQ(config()->part()->thickness()->value().value(), 0.0);
    EXPECT_EQ(p->trueDepthValue()->value().value(), depth);
    EXPECT_TRUE(p->trueDepthValue()->isDirty());
}

TEST_F(CursorPositions, UserCoordinatesFollowTheEncodedAxisReference)
{
    CursorPos* p = freePoint();
    using Reference = enums::Inspection::EncodedAxisReference;
    Transaction guard;
    config()->inspection()->encodedAxisReference()->setValue(Reference::Value(Reference::WedgeReference));
    EXPECT_EQ(p->xUser()->target(), p->xWedgeRef());
    EXPECT_EQ(p->zUser()->target(), p->zWedgeRef());
    config()->inspection()->encodedAxisReference()->setValue(Reference::Value(Reference::PartReference));
    EXPECT_EQ(p->xUser()->target(), p->xWorld());
    EXPECT_TRUE(p->xUser()->isAffected());
    // Setting a world coordinate to its own value keeps the point.
    p->calculateFromUTPos(30, 6);
    const double x = p->cachedX();
    const double z = p->cachedZ();
    EXPECT_TRUE(p->zWorld()->setValue(p->zWorld()->value()));
    EXPECT_NEAR(p->cachedX(), x, 1e-4);
    EXPECT_NEAR(p->cachedZ(), z, 1e-4);
    EXPECT_EQ(p->xWorld()->uiNameShort(), QStringLiteral("Surface Dist"));
    EXPECT_EQ(p->zWorld()->uiNameShort(), QStringLiteral("Depth"));
}

// The coordinates the interface shows have companions in the unit system's
// length unit;
// what a file keeps of a cursor stays in millimetres and loads the same
// point whichever system is chosen.
TEST_F(CursorPositions, LengthCoordinatesShowInTheUnitSystemAndFilesKeepMillimetres)
{
    CursorPos* p = freePoint();
    const auto setImperial = [](bool imperial) {
        Transaction guard;
        param::Prefs::systemPrefs()->unitSystem().setValue(
            imperial ? enums::Prefs::UnitSystem::Imperial : enums::Prefs::UnitSystem::Metric);
    };
    const auto cursorDocument = [this] {
        Transaction guard(true);
        param::ParamDoc doc;
        doc.appendChild(mFree->saveXml(doc));
        return doc.toString();
    };
    {
        Transaction guard;
        // Encoded: the scan encoder positions hold millimetres too.
        config()->encoders()->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::ScanAxisOnly));
        mFree->lockOnEncoder()->setValue(false);
        p->calculateFromUTPos(30, 6);
    }
    const QString metric = cursorDocument();
    EXPECT_FALSE(metric.contains(QStringLiteral("_ui"))) << metric.toStdString();
    const double x = p->cachedX();
    const double z = p->cachedZ();

    setImperial(true);
    const char* const lengths[] = {"scanEncoder", "xUser", "yUser", "zUser", "scanEncoderUser", "indexEncoderUser"};
    {
        Transaction guard(true);
        for (const char* name : lengths) {
            SCOPED_TRACE(name);
            auto* leaf = dynamic_cast<param::Leaf*>((*p)[QLatin1String(name)]);
            ASSERT_TRUE(leaf);
            param::Leaf* ui = leaf->uiLeaf();
            ASSERT_NE(ui, leaf);
            EXPECT_EQ(ui->objectName(), QLatin1String(name) + QStringLiteral("_ui"));
            EXPECT_NEAR(ui->variantValue().toDouble(), leaf->variantValue().toDouble() / 25.4, 1e-9);
            EXPECT_TRUE(ui->contentsString().endsWith(QStringLiteral(" in"))) << ui->contentsString().toStdString();
        }
        // The sound path in the unit of the scan's own paths.
        param::Leaf* path = p->metalPath()->uiLeaf();
        ASSERT_NE(path, p->metalPath());
        EXPECT_EQ(path->unit(), sectorial()->paths().stopPath()->uiLeaf()->unit());
    }
    EXPECT_EQ(cursorDocument(), metric);

    // An old document loads the same point with inches chosen.
    QDomDocument dom;
    ASSERT_TRUE(dom.setContent(metric));
    Transaction guard;
    p->calculateFromUTPos(2, 1);
    const QDomElement stored = dom.documentElement().firstChildElement(QStringLiteral("point")).firstChildElement();
    ASSERT_FALSE(stored.isNull());
    p->loadXml(stored);
    EXPECT_NEAR(p->cachedX(), x, 1e-4);
    EXPECT_NEAR(p->cachedZ(), z, 1e-4);
    setImperial(false);
}

// A view's peak search asks every frame for the point's sample over all the
// laws: it reads what "scanSampleIndex" shows, inside and outside the scan
// area, without making the frame coordinates.
TEST_F(CursorPositions, TheAbsoluteSampleIndexIsTheLeafsValueWithoutMakingIt)
{
    Cursor* other = addCursor(QStringLiteral("other"), CT::Cartesian, mView->objectName(), 1);
    CursorPos* asked = point(other, 0);
    CursorPos* made = freePoint();
    const auto placeBoth = [&](const std::function<void(CursorPos*)>& place) {
        Transaction guard;
        place(asked);
        place(made);
    };
    struct Case
    {
        const char* where;
        std::function<void(CursorPos*)> place;
        bool inArea;
    };
    const Case cases[] = {
        { "on a law", [](CursorPos* p) { p->calculateFromUTPos(30, 6); }, true },
        { "on the first sample", [](CursorPos* p) { p->calculateFromUTPos(0, 0); }, true },
        { "outside the scan area", [](CursorPos* p) { p->calculateFromPhysPos(-500.0, 0.0, 5.0); }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        placeBoth(c.place);
        Transaction guard(true);
        ASSERT_EQ(made->isInScanArea()->value().value(), c.inArea);
        const int leaf = made->scanSampleIndex()->value().value();
        EXPECT_EQ(leaf,
            c.inArea
                ? made->focalLaw()->value().value() * buckets(sectorial()) + made->sample()->value().value()
                : -1);
        EXPECT_EQ(asked->absoluteSampleIndex(), leaf);
        EXPECT_TRUE(asked->hasDeferredChildren());
    }
}

// A point builds its display-unit companions when one is first read, not
// with the point: a sheet of views builds hundreds of points that nobody
// reads in display units. Once made, a companion is the one the leaf was
// built with before: its place, name, sources and changes.
TEST_F(CursorPositions, TheFrameCoordinatesAreMadeWhenFirstAskedForAndReadAsIfBuiltWithThePoint)
{
    using Follower = param::Param* (*)(CursorPos*);
    const std::pair<const char*, Follower> followers[] = {
        { "xWorld", [](CursorPos* p) -> param::Param* { return p->xWorld(); } },
        { "yWorld", [](CursorPos* p) -> param::Param* { return p->yWorld(); } },
        { "zWorld", [](CursorPos* p) -> param::Param* { return p->zWorld(); } },
        { "xWedgeRef", [](CursorPos* p) -> param::Param* { return p->xWedgeRef(); } },
        { "yWedgeRef", [](CursorPos* p) -> param::Param* { return p->yWedgeRef(); } },
        { "zWedgeRef", [](CursorPos* p) -> param::Param* { return p->zWedgeRef(); } },
        { "indexEncoderUser", [](CursorPos* p) -> param::Param* { return p->indexEncoderUser(); } },
        { "scanEncoderUser", [](CursorPos* p) -> param::Param* { return p->scanEncoderUser(); } },
        { "trueDepthValue", [](CursorPos* p) -> param::Param* { return p->trueDepthValue(); } },
        { "trueDepthString", [](CursorPos* p) -> param::Param* { return p->trueDepthString(); } },
        { "scanSampleIndex", [](CursorPos* p) -> param::Param* { return p->scanSampleIndex(); } },
        { "xUser", [](CursorPos* p) -> param::Param* { return p->xUser(); } },
        { "yUser", [](CursorPos* p) -> param::Param* { return p->yUser(); } },
        { "zUser", [](CursorPos* p) -> param::Param* { return p->zUser(); } },
    };
    const auto readings = [&](CursorPos* p) {
        Transaction guard(true);
        QStringList texts;
        for (const auto& f : followers)
            texts << QString::fromLatin1(f.first) + QLatin1Char('=')
                    + static_cast<param::Leaf*>(f.second(p))->contentsString();
        return texts;
    };
    CursorPos* early = freePoint();
    Cursor* other = addCursor(QStringLiteral("other"), CT::Cartesian, mView->objectName(), 1);
    CursorPos* late = point(other, 0);
    QStringList names;
    {
        Transaction guard(true);
        for (const param::Param* child : early->children())
            names << child->objectName();
    }
    {
        Transaction guard;
        EXPECT_TRUE(late->hasDeferredChildren());
        early->calculateFromUTPos(30, 6);
        late->calculateFromUTPos(30, 6);
    }
    // Placing, committing and saving the point make none of them.
    {
        Transaction guard(true);
        EXPECT_TRUE(late->hasDeferredChildren());
        param::ParamDoc doc(other, param::ParamDoc::normal);
        EXPECT_TRUE(late->hasDeferredChildren());
    }
    // Made by a reading, they change nothing but themselves: no other
    // parameter is told, nothing stored takes a new stamp. What else waits
    // to be made is made first, as the walk below would make it.
    std::function<void(param::Param*)> makeAllBut = [&](param::Param* q) {
        if (q == late)
            return;
        for (param::Param* c : q->children())
            makeAllBut(c);
    };
    {
        Transaction guard;
        makeAllBut(param::System::instance());
    }
    const quint64 storedStamp = [&] {
        Transaction guard(true);
        return other->lastChangeStamp(true, true);
    }();
    {
        Transaction guard;
        late->xUser();
        EXPECT_FALSE(late->hasDeferredChildren());
        QStringList told;
        std::function<void(param::Param*)> walk = [&](param::Param* q) {
            if (Transaction::isAffected(q) && q->parentParam() != late)
                told << q->path();
            for (param::Param* c : q->children())
                walk(c);
        };
        walk(param::System::instance());
        EXPECT_EQ(told, QStringList());
    }
    {
        Transaction guard(true);
        EXPECT_EQ(other->lastChangeStamp(true, true), storedStamp);
    }
    EXPECT_EQ(readings(late), readings(early));
    {
        Transaction guard(true);
        QStringList lateNames;
        for (const param::Param* child : late->children())
            lateNames << child->objectName();
        EXPECT_EQ(lateNames, names);
    }
    // Made now, they follow the point's next move as the others do.
    QSignalSpy told(late->xWorld(), &param::Param::affected);
    {
        Transaction guard;
        early->calculateFromUTPos(200, 20);
        late->calculateFromUTPos(200, 20);
    }
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(readings(late), readings(early));
}

TEST_F(CursorPositions, ACompanionIsMadeWhenFirstReadAndActsAsOneBuiltWithItsLeaf)
{
    const auto countBelow = [](const param::Param* top) {
        Transaction guard(true);
        int count = 0;
        std::function<void(const param::Param*)> walk = [&](const param::Param* p) {
            for (const param::Param* child : p->children()) {
                ++count;
                walk(child);
            }
        };
        walk(top);
        return count;
    };
    const auto companionsBelow = [](const param::Param* top) {
        Transaction guard(true);
        QStringList names;
        std::function<void(const param::Param*)> walk = [&](const param::Param* p) {
            for (const param::Param* child : p->children()) {
                const auto* leaf = dynamic_cast<const param::Leaf*>(child);
                if (leaf && leaf->leafType() == param::Leaf::TypeUI)
                    names << child->path();
                walk(child);
            }
        };
        walk(top);
        return names;
    };
    CursorPos* p = freePoint();
    {
        Transaction guard;
        config()->encoders()->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::ScanAxisOnly));
        mFree->lockOnEncoder()->setValue(false);
        p->calculateFromUTPos(30, 6);
    }
    // Neither the point nor the cursor's peaks hold one yet.
    EXPECT_EQ(companionsBelow(p), QStringList());
    EXPECT_EQ(companionsBelow(mFree->peak()), QStringList());

    // Leaves shown as they stand are their own companions: reading makes
    // nothing.
    const int bare = countBelow(p);
    {
        Transaction guard(true);
        const param::Leaf* const own[] = {p->focalLaw(), p->sample(), p->amplitude(), p->scanFrame(), p->xScan(),
            p->zScan(), p->xWorld(), p->angle()};
        for (const param::Leaf* leaf : own) {
            SCOPED_TRACE(leaf->objectName().toStdString());
            EXPECT_EQ(leaf->uiLeaf(), leaf);
        }
    }
    EXPECT_EQ(countBelow(p), bare);

    param::Param* unitSystem = &param::Prefs::systemPrefs()->unitSystem();
    param::Param* setup = config()->encoders()->setup();
    const struct
    {
        const char* name;
        // Sources the companion follows besides its leaf.
        std::vector<const param::Param*> sources;
    } cases[] = {
        {"scanEncoder", {unitSystem, setup}},
        {"metalPath", {unitSystem, mFree->velocity(), mFree->travelMode()}},
        {"indexEncoderUser", {unitSystem}},
        {"scanEncoderUser", {unitSystem, setup}},
        {"trueDepthValue", {unitSystem}},
        {"xUser", {unitSystem}},
        {"yUser", {unitSystem}},
        {"zUser", {unitSystem}},
    };
    int expected = bare;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transaction guard(true);
        auto* leaf = dynamic_cast<param::Leaf*>((*p)[QLatin1String(c.name)]);
        ASSERT_TRUE(leaf);
        param::Leaf* ui = leaf->uiLeaf();
        // The companion and its input watcher, once.
        expected += 2;
        EXPECT_EQ(countBelow(p), expected);
        ASSERT_NE(ui, leaf);
        EXPECT_EQ(leaf->uiLeaf(), ui);
        EXPECT_EQ(static_cast<const param::Leaf*>(leaf)->uiLeaf(), ui);
        EXPECT_EQ(countBelow(p), expected);
        EXPECT_EQ(ui->objectName(), QLatin1String(c.name) + QStringLiteral("_ui"));
        EXPECT_EQ(ui->parentParam(), leaf);
        EXPECT_EQ(leaf->children().first(), ui);
        EXPECT_EQ((*leaf)[ui->objectName()], ui);
        const QList<param::Param*> sources = ui->dependencySet();
        EXPECT_TRUE(sources.contains(leaf));
        for (const param::Param* source : c.sources)
            EXPECT_TRUE(sources.contains(const_cast<param::Param*>(source))) << source->path().toStdString();
    }

    // Each hears of a move of the point and of a change of its unit system.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    std::vector<param::Leaf*> shown;
    {
        Transaction guard(true);
        for (const auto& c : cases) {
            shown.push_back(dynamic_cast<param::Leaf*>((*p)[QLatin1String(c.name)])->uiLeaf());
            spies.push_back(std::make_unique<QSignalSpy>(shown.back(), &param::Param::affected));
        }
    }
    const auto values = [&] {
        Transaction guard(true);
        std::vector<double> all;
        for (const param::Leaf* ui : shown)
            all.push_back(ui->variantValue().toDouble());
        return all;
    };
    // Every companion whose value changed was told.
    const auto heard = [&](const char* what, const std::vector<double>& before) {
        const std::vector<double> after = values();
        int changed = 0;
        for (size_t i = 0; i < spies.size(); ++i) {
            SCOPED_TRACE(testing::Message() << cases[i].name << ", " << what);
            if (after[i] != before[i]) {
                ++changed;
                EXPECT_GE(spies[i]->count(), 1);
            }
            spies[i]->clear();
        }
        EXPECT_GE(changed, 6);
    };
    std::vector<double> before = values();
    {
        Transaction guard;
        p->scanEncoder()->setValue(datatype::Position(12.0));
        p->indexEncoder()->setValue(datatype::Position(3.0));
        p->calculateFromUTPos(40, 9);
    }
    heard("moved", before);
    before = values();
    {
        Transaction guard;
        param::Prefs::systemPrefs()->unitSystem().setValue(enums::Prefs::UnitSystem::Imperial);
    }
    heard("imperial", before);
    {
        Transaction guard(true);
        for (size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(cases[i].name);
            EXPECT_TRUE(shown[i]->contentsString().endsWith(QStringLiteral(" in")))
                << shown[i]->contentsString().toStdString();
        }
    }
    Transaction guard;
    param::Prefs::systemPrefs()->unitSystem().setValue(enums::Prefs::UnitSystem::Metric);
}

// The cursor's own velocity and lengths make their companions when first
// read too: the name, place and sources one built with the cursor had, told
// of a change of the unit system, and nothing a file keeps moves.
TEST_F(CursorPositions, ACursorsOwnCompanionsAreMadeWhenFirstReadAsIfBuiltWithIt)
{
    freePoint();
    const auto cursorDocument = [this] {
        Transaction guard(true);
        param::ParamDoc doc;
        doc.appendChild(mFree->saveXml(doc));
        return doc.toString();
    };
    const QString stored = cursorDocument();
    param::Param* unitSystem = &param::Prefs::systemPrefs()->unitSystem();
    const struct
    {
        param::Leaf* leaf;
        std::vector<const param::Param*> sources;
    } cases[] = {
        { mFree->velocity(), { unitSystem } },
        { mFree->cursorWidth(), { unitSystem, mFree->velocity(), mFree->travelMode() } },
        { mFree->abs3dLength(), { unitSystem } },
    };
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leaf->objectName().toStdString());
        Transaction guard(true);
        const QString name = c.leaf->objectName() + QStringLiteral("_ui");
        EXPECT_EQ(c.leaf->findChild(name, 0), nullptr);
        param::Leaf* ui = c.leaf->uiLeaf();
        ASSERT_NE(ui, c.leaf);
        EXPECT_EQ(c.leaf->uiLeaf(), ui);
        EXPECT_EQ(ui->objectName(), name);
        EXPECT_EQ(ui->parentParam(), c.leaf);
        EXPECT_EQ(c.leaf->children().first(), ui);
        const QList<param::Param*> sources = ui->dependencySet();
        EXPECT_TRUE(sources.contains(c.leaf));
        for (const param::Param* source : c.sources)
            EXPECT_TRUE(sources.contains(const_cast<param::Param*>(source))) << source->path().toStdString();
        spies.push_back(std::make_unique<QSignalSpy>(ui, &param::Param::affected));
    }
    EXPECT_EQ(cursorDocument(), stored);
    {
        Transaction guard;
        param::Prefs::systemPrefs()->unitSystem().setValue(enums::Prefs::UnitSystem::Imperial);
    }
    for (size_t i = 0; i < spies.size(); ++i)
        EXPECT_GE(spies[i]->count(), 1) << cases[i].leaf->objectName().toStdString();
    Transaction guard;
    param::Prefs::systemPrefs()->unitSystem().setValue(enums::Prefs::UnitSystem::Metric);
}

// A point and the peaks of its cursor make a computed leaf's input watcher
// when something first watches through it, not with the leaf: most of their
// leaves have no input of their own, and a sheet of views builds hundreds of
// them. The leaves that have inputs have their watchers from the start; one
// made later is the watcher the leaf was built with: its name and place, its
// dependency and the changes it passes on, and nothing stored or kept by the
// views moves when it is made.
TEST_F(CursorPositions, AnInputWatcherIsMadeWhenFirstUsedAndActsAsOneBuiltWithItsLeaf)
{
    // The computed leaves below a branch that have a watcher; each one
    // watches inputs.
    const auto watchingLeaves = [](const param::Param* top) {
        Transaction guard(true);
        QStringList names;
        std::function<void(const param::Param*)> walk = [&](const param::Param* at) {
            for (param::Param* child : at->children()) {
                if (dynamic_cast<param::Watcher*>(child) && dynamic_cast<const param::Leaf*>(at)) {
                    names << at->objectName();
                    EXPECT_FALSE(child->dependencySet().isEmpty()) << child->path().toStdString();
                }
                walk(child);
            }
        };
        walk(top);
        names.sort();
        return names;
    };
    const auto cursorDocument = [this] {
        Transaction guard(true);
        param::ParamDoc doc;
        doc.appendChild(mFree->saveXml(doc));
        return doc.toString();
    };
    CursorPos* p = freePoint();
    session::Peak* peak = mFree->peak();
    EXPECT_EQ(watchingLeaves(p),
        (QStringList {"indexEncoderUser", "scanEncoderUser", "scanFrame", "scanSampleIndex", "trueDepthString",
            "trueDepthValue"}));
    EXPECT_EQ(watchingLeaves(peak),
        (QStringList {"a", "b", "c", "d", "ers", "indexEncoderUser", "refDb", "scanEncoderUser", "scanFrame",
            "scanSampleIndex", "trueDepthString", "trueDepthValue"}));
    const QString document = cursorDocument();
    quint64 stored = 0;
    quint64 peakKept = 0;
    {
        Transaction guard(true);
        stored = mFree->lastChangeStamp(true, true);
        peakKept = peak->subtreeChangeStamp();
    }

    // Made in the place the leaf's constructor gave it: first, or after a
    // companion made before or after it.
    param::Watcher* xWorld = nullptr;
    {
        Transaction guard;
        xWorld = &p->xWorld()->inputWatcher();
        EXPECT_EQ(p->xWorld()->children().first(), xWorld);
        p->metalPath()->uiLeaf();
        param::Watcher* path = &p->metalPath()->inputWatcher();
        EXPECT_EQ(p->metalPath()->children().indexOf(path), 1);
        param::Watcher* z = &p->zUser()->inputWatcher();
        p->zUser()->uiLeaf();
        EXPECT_EQ(p->zUser()->children().indexOf(z), 1);
        EXPECT_EQ(p->zUser()->children().first(), p->zUser()->uiLeaf());
        peak->xWorld()->inputWatcher();
        peak->d()->inputWatcher();
    }
    {
        Transaction guard(true);
        EXPECT_EQ(xWorld->objectName(), QStringLiteral("inputWatcher_xWorld"));
        EXPECT_EQ(xWorld->parentParam(), p->xWorld());
        EXPECT_TRUE(p->xWorld()->dependencySet().contains(xWorld));
        EXPECT_EQ(mFree->lastChangeStamp(true, true), stored);
        EXPECT_EQ(peak->subtreeChangeStamp(), peakKept);
    }
    EXPECT_EQ(cursorDocument(), document);

    // It tells its leaf of every change of what it watches, and only then.
    QSignalSpy told(p->xWorld(), &param::Param::affected);
    const auto setAmplitude = [p](double amplitude) {
        Transaction guard;
        p->amplitude()->setValue(datatype::Amplitude(amplitude));
    };
    setAmplitude(40.0);
    EXPECT_EQ(told.count(), 0);
    {
        Transaction guard;
        xWorld->addDependency(p->amplitude());
    }
    p->xWorld()->value();
    setAmplitude(50.0);
    EXPECT_EQ(told.count(), 1);
    {
        Transaction guard(true);
        EXPECT_TRUE(p->xWorld()->isDirty());
        EXPECT_TRUE(xWorld->isModified());
    }
}

// Views read companions from their drawing threads: two threads asking at
// once for the companions of a fresh point get one each, the same ones.
TEST_F(CursorPositions, ThreadsAskingAtOnceForACompanionShareTheOneMade)
{
    CursorPos* p = freePoint();
    const auto companions = [p] {
        Transaction guard(true);
        return std::vector<const param::Leaf*> {p->metalPath()->uiLeaf(), p->xUser()->uiLeaf(),
            p->scanEncoder()->uiLeaf(), p->trueDepthValue()->uiLeaf()};
    };
    std::vector<const param::Leaf*> theirs;
    std::thread other([&] { theirs = companions(); });
    const std::vector<const param::Leaf*> mine = companions();
    other.join();
    EXPECT_EQ(theirs, mine);
    // Made on whichever thread asked first, each lives on its leaf's thread.
    for (const param::Leaf* companion : mine)
        EXPECT_EQ(companion->thread(), p->thread()) << companion->objectName().toStdString();
    Transaction guard(true);
    int made = 0;
    for (const param::Param* leaf : {static_cast<const param::Param*>(p->metalPath()),
             static_cast<const param::Param*>(p->xUser()), static_cast<const param::Param*>(p->scanEncoder()),
             static_cast<const param::Param*>(p->trueDepthValue())}) {
        for (const param::Param* child : leaf->children())
            made += child->objectName().endsWith(QStringLiteral("_ui")) ? 1 : 0;
    }
    EXPECT_EQ(made, 4);
}

// A time-based set-up counts frames along the scan: the scan encoder
// positions are frame numbers, shown as they stand in frames whichever unit
// system is chosen; an encoded set-up shows them in its length unit. The
// companions follow a change of the set-up alone.
TEST_F(CursorPositions, TheScanEncoderPositionsShowFramesWhenTimeBasedAndLengthsWhenEncoded)
{
    using Setup = enums::Encoder::Setup;
    CursorPos* p = freePoint();
    {
        Transaction guard;
        mFree->lockOnEncoder()->setValue(false);
        config()->inspection()->frameQty()->setValue(100u);
        EXPECT_TRUE(p->scanEncoder()->setValue(datatype::Position(17.0)));
    }
    const struct
    {
        Setup::E setup;
        bool imperial;
        param::Unit unit;
        double perUnit;
    } cases[] = {
        {Setup::TimeBased, false, param::UnitFrame, 1.0},
        {Setup::TimeBased, true, param::UnitFrame, 1.0},
        {Setup::ScanAxisOnly, true, param::UnitInch, 25.4},
        {Setup::ScanAxisOnly, false, param::UnitMillimetre, 1.0},
        {Setup::ScanAndIndexAxes, true, param::UnitInch, 25.4},
        {Setup::TimeBased, true, param::UnitFrame, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setup " << c.setup << (c.imperial ? ", imperial" : ", metric"));
        {
            Transaction guard;
            config()->encoders()->setup()->setValue(Setup::Value(c.setup));
            param::Prefs::systemPrefs()->unitSystem().setValue(
                c.imperial ? enums::Prefs::UnitSystem::Imperial : enums::Prefs::UnitSystem::Metric);
        }
        Transaction guard(true);
        EXPECT_DOUBLE_EQ(p->scanEncoder()->value().value(), 17.0);
        const param::Leaf* const leaves[] = {p->scanEncoder(), p->scanEncoderUser()};
        for (const param::Leaf* leaf : leaves) {
            SCOPED_TRACE(leaf->objectName().toStdString());
            const param::Leaf* ui = leaf->uiLeaf();
            ASSERT_NE(ui, leaf);
            EXPECT_EQ(ui->unit(), c.unit);
            EXPECT_NEAR(ui->variantValue().toDouble(), leaf->variantValue().toDouble() / c.perUnit, 1e-9);
            EXPECT_TRUE(ui->contentsString().endsWith(param::unitToString(c.unit, true)))
                << ui->contentsString().toStdString();
        }
    }
    Transaction guard;
    param::Prefs::systemPrefs()->unitSystem().setValue(enums::Prefs::UnitSystem::Metric);
}

TEST_F(CursorPositions, TheBeamOfAConventionalScanConvertsBothWays)
{
    {
        Transaction guard;
        config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
    }
    config::Scan* conventional = addScan(QStringLiteral("C"), "config::Conventional");
    {
        Transaction guard;
        conventional->elements().probeNameTx()->setValue(BaseType<QString>(QStringLiteral("mono")));
        conventional->elements().probeNameRx()->setValue(BaseType<QString>(QStringLiteral("mono")));
    }
    Cursor* onConventional = addCursor(QStringLiteral("onC"), CT::Cartesian,
        addView(QStringLiteral("conventional"), VT::Conventional, conventional)->objectName(), 1);
    Transaction guard;
    QString why = QStringLiteral("");
    conventional->focalLaws().focalLawList()->checkValue(why);
    ASSERT_EQ(conventional->focalLaws().interExitPointList()->value().size(), 1) << why.toStdString();
    CursorPos* c = point(onConventional, 0);
    const int n = buckets(conventional);
    double x = 0, z = 0;
    beamPoint(conventional, 0, fractionOf(conventional, 40.5), x, z);
    c->calculateFromPhysPos(x, 0.0, z);
    EXPECT_EQ(c->cachedFocalLaw(), 0);
    EXPECT_EQ(c->cachedSample(), 40);
    // The view requires a valid law: a focal law past the one beam takes it.
    EXPECT_TRUE(c->focalLaw()->setValue(datatype::IntegerIndex(3)) || c->cachedFocalLaw() == 0);
    EXPECT_EQ(c->cachedFocalLaw(), 0);
    c->calculateFromUTPos(n, 0);
    beamPoint(conventional, 0, fractionOf(conventional, n), x, z);
    EXPECT_NEAR(c->cachedZ(), z, 1e-9);
}

TEST_F(CursorPositions, AroundAPipeTheDepthIsTheTrueDepthAndTheSurfaceXIsFixed)
{
    {
        Transaction guard;
        config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
    }
    config::Scan* conventional = addScan(QStringLiteral("C"), "config::Conventional");
    {
        Transaction guard;
        conventional->elements().probeNameTx()->setValue(BaseType<QString>(QStringLiteral("mono")));
        conventional->elements().probeNameRx()->setValue(BaseType<QString>(QStringLiteral("mono")));
    }
    Cursor* cursor = addCursor(QStringLiteral("onC"), CT::Cartesian,
        addView(QStringLiteral("conventional"), VT::Conventional, conventional)->objectName(), 1);
    CursorPos* p = point(cursor, 0);
    Transaction guard;
    EXPECT_FALSE(p->isCircumferentialPipe());
    EXPECT_TRUE(p->xWorld()->isUiEnabled());
    config()->part()->geometry()->setValue(enums::Part::Geometry::Value(enums::Part::Geometry::OutsidePipe));
    conventional->probeRx()->wedge()->contactSurface()->setValue(
        enums::Wedge::ContactSurface::Value(enums::Wedge::ContactSurface::CircumferenceConvex));
    ASSERT_TRUE(p->isCircumferentialPipe());
    EXPECT_EQ(p->zUser()->target(), p->trueDepthValue());
    EXPECT_FALSE(p->xWorld()->isUiEnabled());
    EXPECT_FALSE(p->xWedgeRef()->isUiEnabled());
    EXPECT_FALSE(p->xWorld()->setValue(datatype::Position(1.0)));
    EXPECT_FALSE(p->xWedgeRef()->setValue(datatype::Position(1.0)));
}

TEST_F(CursorPositions, OnATofdScanEveryPointLiesUnderTheProbeCentre)
{
    // The whole window after the lateral wave (30 mm each way).
    auto* tofd = tofdOnWedges(35.0, 40.0);
    const QString owner = addView(QStringLiteral("tofd"), VT::CScan, tofd)->objectName();
    CursorPos* free = point(addCursor(QStringLiteral("free"), CT::Cartesian, owner, 1), 0);
    CursorPos* locked = point(addCursor(QStringLiteral("locked"), CT::Cartesian, owner, 1, -1,
                                  cursor::AxisPair(cursor::Axis(0), cursor::Axis(2), true)),
        0);
    std::string why;
    ASSERT_EQ(lawsOf(tofd, why), 1) << why;
    Transaction guard;
    const int n = buckets(tofd);
    free->calculateFromUTPos(0, 0);
    const double centreX = free->cachedX();
    const double centreY = free->cachedY();
    EXPECT_DOUBLE_EQ(centreX, tofd->probeCenter3d()->value().x());
    EXPECT_DOUBLE_EQ(centreY, tofd->probeCenter3d()->value().y());
    // Between the depths of two samples the point finds the first of them.
    for (int sample : {3, n / 3, n - 2}) {
        SCOPED_TRACE(sample);
        free->calculateFromUTPos(sample + 1, 0);
        const double deeper = free->cachedZ();
        free->calculateFromUTPos(sample, 0);
        EXPECT_EQ(free->cachedX(), centreX);
        EXPECT_EQ(free->cachedY(), centreY);
        ASSERT_LT(free->cachedZ(), deeper);
        free->calculateFromPhysPos(centreX + 25.0, centreY - 4.0, (free->cachedZ() + deeper) / 2.0);
        EXPECT_EQ(free->cachedX(), centreX);
        EXPECT_EQ(free->cachedY(), centreY);
        EXPECT_EQ(free->cachedFocalLaw(), 0);
        EXPECT_EQ(free->cachedSample(), sample);
        EXPECT_TRUE(free->isInScanArea()->value().value());
    }
    // Above the surface the point goes onto it.
    free->calculateFromPhysPos(centreX - 8.0, centreY, -5.0);
    EXPECT_EQ(free->cachedZ(), 0.0);
    EXPECT_EQ(free->cachedX(), centreX);
    EXPECT_EQ(free->cachedFocalLaw(), 0);
    EXPECT_GE(free->cachedSample(), 0);
    // Locked in the scan area, a depth beyond the range takes the last sample.
    free->calculateFromUTPos(n, 0);
    locked->calculateFromPhysPos(centreX, centreY, free->cachedZ() + 50.0);
    EXPECT_EQ(locked->cachedSample(), n);
    EXPECT_EQ(locked->cachedFocalLaw(), 0);
}

// The depth leaves of a TOFD point and the views' depth label follow one
// rule: a sample whose time lies more than a sample period before the
// lateral wave or after the back wall's echo has no depth in the part. The
// times are the digitiser's, (D + j x k) clock periods from the pulse with
// D the start delay rounded to a period; the faces' times come from the
// probe spacing and the thickness.
TEST_F(CursorPositions, ATofdPointOutsideThePartHasNoDepthOnAnyDepthLeaf)
{
    auto* tofd = tofdOnWedges(20.0, 50.0);
    const QString owner = addView(QStringLiteral("tofd"), VT::CScan, tofd)->objectName();
    CursorPos* p = point(addCursor(QStringLiteral("free"), CT::Cartesian, owner, 1), 0);
    std::string why;
    ASSERT_EQ(lawsOf(tofd, why), 1) << why;
    for (const double thickness : {10.0, 25.0}) {
        SCOPED_TRACE(thickness);
        {
            Transaction guard;
            config()->part()->thickness()->setValue(datatype::Length(thickness));
        }
        Transaction guard;
        const double v = tofd->paths().velocity()->value().value();
        const double f = tofd->sampling().acquisitionFreq()->value().value() / 1e6;
        const double k = tofd->sampling().subSampling()->value().value();
        const double delay = tofd->paths().delayOffset()->value().value();
        const double s = tofd->probeCenterSpacing()->value().value() / 2.0;
        ASSERT_NEAR(s, 30.0, 1e-9);
        const double startDelay = std::round((2.0 * 20.0 / v + delay) * f);
        const double period = k / f;
        const double lateral = 2.0 * s / v;
        const double backWall = 2.0 * std::sqrt(s * s + thickness * thickness) / v;
        int inside = 0;
        int outside = 0;
        const int n = buckets(tofd);
        for (int j = 0; j < n; ++j) {
            SCOPED_TRACE(j);
            const double time = (startDelay + j * k) / f - delay;
            const bool expected = time >= lateral - period && time <= backWall + period;
            (expected ? inside : outside)++;
            p->calculateFromUTPos(j, 0);
            QString reason(QLatin1String(""));
            EXPECT_EQ(p->isDepthInPart(reason), expected) << time << " us";
            for (const param::Param* leaf : {static_cast<const param::Param*>(p->zScan()),
                     static_cast<const param::Param*>(p->zUser()), static_cast<const param::Param*>(p->zWorld())}) {
                reason = QLatin1String("");
                EXPECT_EQ(leaf->isValid(reason), expected) << leaf->objectName().toStdString();
                if (!expected) {
                    EXPECT_EQ(reason, QStringLiteral("Outside the part"));
                }
            }
        }
        // Before the lateral wave, inside and below the back wall.
        EXPECT_GT(inside, 10);
        EXPECT_GT(outside, 10);
        p->calculateFromUTPos(0, 0);
        QString reason(QLatin1String(""));
        EXPECT_FALSE(p->isDepthInPart(reason)) << "before the lateral wave";
    }
}

} // namespace
} // namespace sessiontest
