// The calibration-curve view base on the fixture's sectorial scan: the
// calibration zone cut into per-beam bucket stripes, the per-beam records
// and the ownership of the master cursor.
#include "views/tests/cursorviewfixture.h"

#include "views/class/ycalibrationcurveview.h"

#include "config/scans/sampleaxis.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/sscan.h"
#include "datasource/steps/extractorsettings.h"
#include "session/session.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cursortest {
namespace {

// A calibration view whose records carry the beam index as amplitude.
class FakeCalibrationView : public YCalibrationCurveView
{
public:
    FakeCalibrationView(const QString& fileId, const QString& scanName, const QString& master = QString())
        : YCalibrationCurveView(44, fileId, scanName, cursor::Axis(AK::FocalLaw), cursor::Axis(AK::Amplitude), master)
    {
        allocateExtendedProperties();
    }
    ~FakeCalibrationView() override
    {
        delete renderData().kindProperties();
        renderRecord().setKindProperties(nullptr);
    }

    void subscribeToParamSys() override { YView::subscribeToParamSys(); }
    void fillBeamRecord(CurveBeamRecord& record, int beam) override
    {
        record.amplitude = quint16(beam);
        record.sample = beam * 2;
    }
    void computeLimits() override {}
    void horizontalRange(float& first, float& second) override { first = 0.0f, second = 1.0f; }
    void verticalRange(float& first, float& second) override { first = 0.0f, second = 1.0f; }
    void cursorPosToPixel(session::CursorPos*, int& x, int& y) override { x = y = 0; }
    void dataPointToPixel(ViewDataPoint&) override {}
    void allocateExtendedProperties() override
    {
        delete renderData().kindProperties();
        renderRecord().setKindProperties(new AScanViewProperties);
    }
    void setColumns(int n) { scanRecord().setBeamCount(n); }
    // What an earlier pass left of the envelope and its peaks.
    void leaveEnvelope() { renderRecord().setBeamPeaks(QVector<qint16>(3, 7), QVector<quint32>(5, 9)); }
};

struct Beam
{
    double x0, z0, x1, z1;
    double length() const { return std::hypot(x1 - x0, z1 - z0); }
};

class CalibrationCurveViewTest : public CursorViewFixture
{
protected:
    std::unique_ptr<FakeCalibrationView> makeCalibrationView(int scan = 0, const QString& master = QString())
    {
        return std::make_unique<FakeCalibrationView>(mFile->objectName(), scanName(scan), master);
    }
    QVector<Beam> beams() const
    {
        Transaction guard(true);
        QVector<Beam> out;
        for (const auto& e : mFile->config()->scans()->at(0)->focalLaws().interExitPointList()->value())
            out.append({e.startPathPoint.x(), e.startPathPoint.z(), e.stopPathPoint.x(), e.stopPathPoint.z()});
        return out;
    }
    int buckets() const
    {
        Transaction guard(true);
        return int(mFile->config()->scans()->at(0)->sampling().bucketsPerBeam()->value().value());
    }
    void setStartPath(double mm)
    {
        Transaction guard;
        mFile->config()->scans()->at(0)->paths().startPath()->setValue(datatype::TravelLength(mm));
        Transaction::finish();
    }
    // The bucket nearest a fraction along a beam (its window from the start
    // path over the range), where the digitiser took the samples: at 100 MHz
    // over 40 mm the range over the count ends 4 samples short of them.
    int bucketOf(double fraction, int b) const
    {
        if (fraction >= 1.0)
            return b - 1;
        Transaction guard(true);
        const config::Scan* s = mFile->config()->scans()->at(0);
        const double path
            = s->paths().startPath()->value().value() + fraction * s->paths().rangePath()->value().value();
        const double sample = config::SampleAxis::of(s).sampleAt(path);
        return qBound(0, int(std::trunc(sample + 0.5)), b - 1);
    }
    // Expected stripe j for a depth zone that every beam crosses.
    QVector<qint32> depthStripe(const Beam& beam, int j, int b, double d0, double d1)
    {
        const int s = bucketOf((d0 - beam.z0) / (beam.z1 - beam.z0), b);
        const int e = bucketOf((d1 - beam.z0) / (beam.z1 - beam.z0), b);
        QVector<qint32> out;
        if (s != e)
            for (int k = s; k <= e; ++k)
                out.append(j * b + k);
        return out;
    }
    double minDeepest() const
    {
        double deepest = 1e9;
        for (const Beam& beam : beams())
            deepest = qMin(deepest, qMax(beam.z0, beam.z1));
        return deepest;
    }
    double maxShallowest() const
    {
        double shallow = -1e9;
        for (const Beam& beam : beams())
            shallow = qMax(shallow, qMin(beam.z0, beam.z1));
        return shallow;
    }
};

TEST_F(CalibrationCurveViewTest, DepthZoneGivesOneStripePerBeam)
{
    auto view = makeCalibrationView();
    const QVector<Beam> b = beams();
    const int k = buckets();
    ASSERT_EQ(b.size(), 61);
    // A band every beam crosses: between the deepest start and the shallowest end.
    const double d0 = maxShallowest() + 0.5;
    const double d1 = minDeepest() - 0.5;
    ASSERT_LT(d0, d1);
    struct Case { unsigned first, last; bool clamp; };
    const Case cases[] = {{0, 60, false}, {0, 60, true}, {0, 9, false}, {5, 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "-" << c.last << " clamp " << c.clamp);
        datasource::ExtractorSettings settings;
        view->setZoneStripes(settings, 0, d0, d1 - d0, c.first, c.last, c.clamp);
        ASSERT_EQ(settings.stripes.size(), 61);
        for (int j = 0; j < 61; ++j) {
            const bool inside = unsigned(j) >= c.first && unsigned(j) <= c.last;
            const QVector<qint32> expected = inside ? depthStripe(b[j], j, k, d0, d1) : QVector<qint32>();
            EXPECT_EQ(settings.stripes[j].indices, expected) << "beam " << j;
            if (inside) {
                EXPECT_FALSE(expected.isEmpty());
            }
        }
        // The calibration views' call: the zone-limit kind 1 clamps, 0 not.
        datasource::ExtractorSettings byKind;
        view->fillZoneStripes(byKind, 0, d0, d1 - d0, c.first, c.last, c.clamp ? 1 : 0);
        ASSERT_EQ(byKind.stripes.size(), settings.stripes.size());
        for (int j = 0; j < byKind.stripes.size(); ++j)
            EXPECT_EQ(byKind.stripes[j].indices, settings.stripes[j].indices) << "beam " << j;
    }
}

TEST_F(CalibrationCurveViewTest, ZoneBelowABeamClearsOrClampsAndThinZoneIsEmpty)
{
    auto view = makeCalibrationView();
    const QVector<Beam> b = beams();
    const int k = buckets();
    const double d0 = maxShallowest() + 0.5;
    // Deeper than the shortest beam reaches, shallower than the deepest.
    double deepest = -1e9;
    for (const Beam& beam : b)
        deepest = qMax(deepest, qMax(beam.z0, beam.z1));
    const double d1 = (minDeepest() + deepest) / 2;

    datasource::ExtractorSettings settings;
    settings.stripes.append(datasource::BucketStripe {1, 2});
    view->setZoneStripes(settings, 2, d0, d1 - d0, 0, 60, false);
    EXPECT_TRUE(settings.stripes.isEmpty());

    view->setZoneStripes(settings, 2, d0, d1 - d0, 0, 60, true);
    ASSERT_EQ(settings.stripes.size(), 61);
    for (int j = 0; j < 61; ++j) {
        SCOPED_TRACE(j);
        const Beam& beam = b[j];
        const int s = bucketOf((d0 - beam.z0) / (beam.z1 - beam.z0), k);
        // A beam that ends above the zone's bottom runs to its last bucket.
        const bool short_ = qMax(beam.z0, beam.z1) < d1;
        const int e = short_ ? k - 1 : bucketOf((d1 - beam.z0) / (beam.z1 - beam.z0), k);
        ASSERT_FALSE(settings.stripes[j].isEmpty());
        EXPECT_EQ(settings.stripes[j].indices.first(), j * k + s);
        EXPECT_EQ(settings.stripes[j].indices.last(), j * k + e);
    }

    // A zone inside one bucket of every beam.
    view->setZoneStripes(settings, 0, d0, 1e-6, 0, 60, false);
    ASSERT_EQ(settings.stripes.size(), 61);
    for (const datasource::BucketStripe& stripe : settings.stripes)
        EXPECT_TRUE(stripe.isEmpty());
}

TEST_F(CalibrationCurveViewTest, SoundPathZoneCountsFromTheStartPath)
{
    // Each beam's segment begins at the start path, 12.7 mm: a zone from
    // 20 mm begins 7.3 mm along it, bucket round(k · 7.3 / l0), not 8 mm
    // along as from a start path cut to 12 mm.
    setStartPath(12.7);
    auto view = makeCalibrationView();
    const QVector<Beam> b = beams();
    const int k = buckets();
    const double l0 = b[0].length();
    // Start 20 mm, end 5 mm before beam 0's end: l0 − 5 mm along it.
    const double start = 20.0;
    const double range = 12.7 + l0 - 5.0 - start;
    datasource::ExtractorSettings settings;
    view->setZoneStripes(settings, 1, start, range, 0, 60, false);
    ASSERT_EQ(settings.stripes.size(), 61);
    const int s = bucketOf(7.3 / l0, k);
    const int e = bucketOf((l0 - 5.0) / l0, k);
    ASSERT_NE(s, bucketOf(8.0 / l0, k)) << "the test needs a resolution that tells 7.3 from 8 mm";
    for (int j = 0; j < 61; ++j) {
        ASSERT_FALSE(settings.stripes[j].isEmpty());
        EXPECT_EQ(settings.stripes[j].indices.first(), j * k + s);
        EXPECT_EQ(settings.stripes[j].indices.last(), j * k + e);
    }

    // Wholly before the start path (also between 12 and 12.7 mm), or beyond
    // beam 0's end: no stripe holds anything.
    for (double zone : {2.0, 12.1, 12.7 + l0 + 1.0}) {
        SCOPED_TRACE(zone);
        view->setZoneStripes(settings, 1, zone, 0.5, 0, 60, false);
        ASSERT_EQ(settings.stripes.size(), 61);
        for (const datasource::BucketStripe& stripe : settings.stripes)
            EXPECT_TRUE(stripe.isEmpty());
    }

    // Begins before the start path and ends inside, at 25 mm, 12.3 mm
    // along: from each beam's first bucket.
    view->setZoneStripes(settings, 1, 5.0, 20.0, 0, 60, false);
    ASSERT_EQ(settings.stripes.size(), 61);
    for (int j = 0; j < 61; ++j) {
        ASSERT_FALSE(settings.stripes[j].isEmpty());
        EXPECT_EQ(settings.stripes[j].indices.first(), j * k);
        EXPECT_EQ(settings.stripes[j].indices.last(), j * k + bucketOf(12.3 / l0, k));
    }
}

TEST_F(CalibrationCurveViewTest, ConventionalScanGivesNoStripesAndAnErrorLine)
{
    auto view = makeCalibrationView(1);
    datasource::ExtractorSettings settings;
    settings.stripes.append(datasource::BucketStripe {1, 2});
    const std::string log = logOf([&] { view->setZoneStripes(settings, 0, 10.0, 5.0, 0, 10, false); });
    EXPECT_TRUE(settings.stripes.isEmpty());
    EXPECT_NE(log.find("not phased-array"), std::string::npos) << log;
}

TEST_F(CalibrationCurveViewTest, BeamRecordsFollowTheBeams)
{
    auto view = makeCalibrationView();
    const QVector<Beam> b = beams();
    const int k = buckets();
    const QList<CurveBeamRecord> records = view->beamRecords();
    ASSERT_EQ(records.size(), 61);
    for (int i = 0; i < 61; ++i) {
        SCOPED_TRACE(i);
        const CurveBeamRecord& r = records[i];
        EXPECT_DOUBLE_EQ(r.angle, 40.0 + 0.5 * i);
        EXPECT_EQ(r.amplitude, i);
        EXPECT_EQ(r.sample, 2 * i);
        EXPECT_NEAR(r.first.x, b[i].x0 + (b[i].x1 - b[i].x0) / (2 * k), 1e-9);
        EXPECT_NEAR(r.first.z, b[i].z0 + (b[i].z1 - b[i].z0) / (2 * k), 1e-9);
        EXPECT_NEAR(r.last.x, b[i].x1 - (b[i].x1 - b[i].x0) / (2 * k), 1e-9);
        EXPECT_NEAR(r.last.z, b[i].z1 - (b[i].z1 - b[i].z0) / (2 * k), 1e-9);
    }
    // The curve points are these records, each completed by the view.
    const QList<CurveBeamRecord> points = view->calibrationCurvePoints();
    ASSERT_EQ(points.size(), records.size());
    for (int i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].amplitude, records[i].amplitude) << i;
        EXPECT_EQ(points[i].sample, records[i].sample) << i;
        EXPECT_DOUBLE_EQ(points[i].angle, records[i].angle) << i;
    }
    CurveBeamRecord one {};
    view->fillCurvePoint(one, 7);
    EXPECT_EQ(one.amplitude, 7);
    EXPECT_EQ(one.sample, 14);
    // A conventional scan has no beam records.
    EXPECT_TRUE(makeCalibrationView(1)->beamRecords().isEmpty());
    EXPECT_TRUE(makeCalibrationView(1)->calibrationCurvePoints().isEmpty());
}

TEST_F(CalibrationCurveViewTest, BuffersAreSizedByColumnsAndEnvelopeIsOn)
{
    auto view = makeCalibrationView();
    view->setColumns(61);
    view->leaveEnvelope();
    view->clearBuffers();
    view->resetData();
    EXPECT_TRUE(view->renderData().envelopeShown());
    EXPECT_EQ(view->renderData().axisPixelMap(), QVector<int>(32753, 0));
    EXPECT_EQ(view->renderData().pixelSampleMap(), QVector<int>(61, 0));
    EXPECT_EQ(view->renderData().envelopeMax(), QVector<qint16>(61, 0));
    EXPECT_TRUE(view->renderData().peakPositions().isEmpty());
}

TEST_F(CalibrationCurveViewTest, ClosingLeavesALayoutsDataCursor)
{
    FakeView* other = makeView();
    const QString cursorName = other->masterCursorName();
    ASSERT_FALSE(cursorName.isEmpty());
    makeCalibrationView(0, cursorName).reset();
    {
        Transaction guard(true);
        EXPECT_TRUE(session()->cursors()->hasChild(cursorName));
    }
    // One that it made itself goes with it.
    auto own = makeCalibrationView();
    const QString ownName = own->masterCursorName();
    own.reset();
    Transaction guard(true);
    EXPECT_FALSE(ownName.isEmpty() || session()->cursors()->hasChild(ownName));
}

} // namespace
} // namespace cursortest
