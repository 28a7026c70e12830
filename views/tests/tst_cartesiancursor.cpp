// The cartesian cursor and its thickness leaves, the cartesian extraction
// cursor and the frame extractor, on FakeView.
#include "views/tests/cursorkindsfixture.h"

#include "views/draw/cursors/ycartesiancursor.h"
#include "views/draw/cursors/ycartextractorcursor.h"
#include "views/draw/cursors/yframeextractor.h"
#include "views/class/frame/yviewtag.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstop.h"
#include "config/inspection/materiallossvalue.h"
#include "config/inspection/measvalue.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "datasource/slice/slice.h"

#include <cmath>
#include <functional>
#include <memory>

using namespace cursortest;

namespace {
const YViewCursor::HotZone* zoneAt(const QList<YViewCursor::HotZone>& zones, QPoint p)
{
    const YViewCursor::HotZone* best = nullptr;
    for (const YViewCursor::HotZone& z : zones) {
        if (z.polygon.containsPoint(p, Qt::OddEvenFill) && (!best || z.grabMode > best->grabMode))
            best = &z;
    }
    return best;
}

datasource::SliceList thicknessSlice(qint32 minimum, qint32 maximum, double mean, qint32 current, qint32 count,
    bool missing)
{
    datasource::Slice slice(4, 0, 0);
    datasource::DepthStats stats;
    stats.minDepth = minimum;
    stats.maxDepth = maximum;
    stats.meanDepth = mean;
    stats.windowLength = current;
    stats.beamSamples = count;
    stats.missing = missing;
    slice.setDepthStats(stats);
    datasource::SliceList list;
    list.slices.append(slice);
    return list;
}
} // namespace

class CartesianCursorTest : public CursorKindsFixture
{
protected:
    template <class C> C* cursorNamed(FakeView* view, const QString& name)
    {
        return dynamic_cast<C*>(view->cursorManager().cursorAt(view->cursorManager().indexOfCursor(name)));
    }
    double leafValue(const QString& name) const
    {
        Transaction guard(true);
        auto* leaf = dynamic_cast<param::Leaf*>(mFile->measurementsPool()->findChild(name, 0));
        return leaf ? leaf->variantValue().toDouble() : std::nan("");
    }
    // The view's scan digitised at `clock`, one sample kept of `ratio`, over
    // [start, start + range] mm, with no delay offset, at 5.9 mm/µs: a clock
    // period of T µs is 2.95 x T mm of path.
    void sample(enums::ClockFrequency::E clock, enums::Scan::SubSampling::E ratio, double start, double range)
    {
        Transaction guard;
        config::Scan* s = mFile->config()->scans()->at(0);
        config::Config::configOf(s)->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        s->sampling().acquisitionFreqSelect()->setValue(enums::ClockFrequency::Value(clock));
        s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Value(ratio));
        s->paths().startPath()->setValue(datatype::TravelLength(start));
        s->paths().rangePath()->setValue(datatype::TravelLength(range));
        s->paths().delayOffset()->setValue(datatype::Lapse(0.0));
        ASSERT_EQ(s->paths().velocity()->value().value(), 5.9);
    }
    unsigned buckets() const
    {
        Transaction guard(true);
        return mFile->config()->scans()->at(0)->sampling().bucketsPerBeam()->value().value();
    }
    bool noData(const QString& name) const
    {
        Transaction guard(true);
        param::Param* p = mFile->measurementsPool()->findChild(name, 0);
        if (auto* m = dynamic_cast<config::MeasValue*>(p))
            return m->noData();
        if (auto* m = dynamic_cast<config::MaterialLossValue*>(p))
            return m->noData();
        ADD_FAILURE() << "no leaf " << name.toStdString();
        return false;
    }
};

TEST_F(CartesianCursorTest, ThicknessLeavesOnlyOnThicknessBScans)
{
    struct Case
    {
        int type;
        bool leaves;
    };
    const Case cases[] = {{4, true}, {5, true}, {6, false}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FakeView* view = makeView(c.type);
        const QString name = view->cursorManager().addCartesianCursor(-1);
        ASSERT_FALSE(name.isEmpty());
        const QString s = [&] {
            Transaction guard(true);
            return view->cursorManager().cursorAt(0)->sessionCursor()->shortName()->value().value();
        }();
        const QStringList names = namesStartingWith(s);
        for (const char* stem : {"Min", "Max", "Avg", "Cur", "ML"})
            EXPECT_EQ(names.contains(s + QLatin1String(stem)), c.leaves) << stem;
        if (c.leaves) {
            EXPECT_EQ(poolDisplay(s + QStringLiteral("Min")), s + QStringLiteral(" Min ") + QChar(0x21D3));
            EXPECT_EQ(poolDisplay(s + QStringLiteral("ML")), s + QStringLiteral(" Mat Loss"));
            // Nothing measured yet: the readings of the view's tags say so
            // rather than 0.
            for (const char* stem : {"Min", "Max", "Avg", "Cur", "ML"}) {
                SCOPED_TRACE(stem);
                const QString leaf = s + QLatin1String(stem);
                EXPECT_TRUE(noData(leaf));
                Transaction guard(true);
                param::Param* p = mFile->measurementsPool()->findChild(leaf, 0);
                std::unique_ptr<YViewTag> tag;
                if (auto* length = dynamic_cast<config::MeasValue*>(p))
                    tag = std::make_unique<YViewTag>(nullptr, leaf, length, nullptr);
                else if (auto* percent = dynamic_cast<config::MaterialLossValue*>(p))
                    tag = std::make_unique<YViewTag>(nullptr, leaf, percent, nullptr);
                ASSERT_TRUE(tag);
                const QString shown = tag->displayText();
                EXPECT_TRUE(shown.contains(QStringLiteral("--"))) << shown.toStdString();
                EXPECT_FALSE(shown.contains(QStringLiteral("0.0"))) << shown.toStdString();
            }
        }
        view->cursorManager().deleteAllCursors();
        EXPECT_TRUE(namesStartingWith(s).isEmpty());
    }
}

TEST_F(CartesianCursorTest, ThicknessValuesAndTheirFaults)
{
    // 100 MHz from 2.95 mm, which the device starts at exactly (1 µs, 100
    // periods): sample w lies at (100 + w) x 0.0295 mm.
    sample(enums::ClockFrequency::Freq100MHz, enums::Scan::SubSampling::Ratio1_1, 2.95, 40.0);
    FakeView* view = makeView(4);
    view->setStepTypes(datasource::DepthThresholdBeamExtractorType, datasource::SingleCumulatorType);
    const QString name = view->cursorManager().addCartesianCursor(-1);
    YViewCursor* c = view->cursorManager().cursorAt(view->cursorManager().indexOfCursor(name));
    ASSERT_TRUE(c);
    place(view, c, 20.0, 30.0);
    const QString s = [&] {
        Transaction guard(true);
        return c->sessionCursor()->shortName()->value().value();
    }();
    // A part as thick as sample 50's path: 150 x 0.0295 = 4.425 mm.
    view->setPartThickness(4.425);
    struct Case
    {
        const char* what;
        qint32 words[5]; // min, max, mean, current, count
        bool missing;
        double min, cur, loss; // NaN: kept from the case before
        bool minNoData, curNoData, lossNoData;
    };
    const double kept = std::nan("");
    // Sample 25 at 125 x 0.0295 = 3.6875 mm, a loss of 25 / 150 of the
    // part; sample 75 at 175 x 0.0295 = 5.1625 mm, 25 / 150 more than it;
    // sample 10 at 110 x 0.0295 = 3.245 mm.
    const Case cases[] = {
        {"plain", {25, 50, 40, 25, 1360}, false, 3.6875, 3.6875, 100.0 / 6.0, false, false, false},
        {"C = P", {25, 50, 40, 50, 1360}, false, 3.6875, 4.425, 0.0, false, false, false},
        {"C > P", {25, 50, 40, 75, 1360}, false, 3.6875, 5.1625, -100.0 / 6.0, false, false, false},
        {"no samples", {25, 50, 40, 75, 0}, false, kept, kept, kept, true, true, true},
        {"negative words", {-1, 50, 40, -5, 1360}, false, kept, kept, kept, true, true, true},
        {"no data", {0, 0, 0, 0, 0}, true, kept, kept, kept, true, true, true},
        {"minimum with no data", {10, 0, 0, 0, 1360}, true, 3.245, kept, kept, false, true, true},
    };
    double lastMin = 0.0;
    double lastCur = 0.0;
    double lastLoss = 0.0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        view->feed(thicknessSlice(k.words[0], k.words[1], k.words[2], k.words[3], k.words[4], k.missing));
        const double expectMin = std::isnan(k.min) ? lastMin : k.min;
        const double expectCur = std::isnan(k.cur) ? lastCur : k.cur;
        const double expectLoss = std::isnan(k.loss) ? lastLoss : k.loss;
        EXPECT_NEAR(leafValue(s + QStringLiteral("Min")), expectMin, 1e-9);
        EXPECT_NEAR(leafValue(s + QStringLiteral("Cur")), expectCur, 1e-9);
        EXPECT_NEAR(leafValue(s + QStringLiteral("ML")), expectLoss, 1e-9);
        EXPECT_EQ(noData(s + QStringLiteral("Min")), k.minNoData);
        EXPECT_EQ(noData(s + QStringLiteral("Cur")), k.curNoData);
        EXPECT_EQ(noData(s + QStringLiteral("ML")), k.lossNoData);
        lastMin = expectMin;
        lastCur = expectCur;
        lastLoss = expectLoss;
    }
    // A part of no thickness gives no loss; a gate reference neither, and
    // measures from the reference echo: 25 x 0.0295 = 0.7375 mm.
    view->setPartThickness(0.0);
    view->feed(thicknessSlice(25, 50, 40, 25, 1360, false));
    EXPECT_TRUE(noData(s + QStringLiteral("ML")));
    view->setPartThickness(4.425);
    view->setThicknessReferenced(true);
    view->feed(thicknessSlice(25, 50, 40, 25, 1360, false));
    EXPECT_TRUE(noData(s + QStringLiteral("ML")));
    EXPECT_NEAR(leafValue(s + QStringLiteral("Cur")), 0.7375, 1e-9);
}

// A sectorial fan over a flat wall: each beam's word is a longer path the
// steeper the law, so the minimum, maximum and mean in samples mix paths of
// different angles. The extractor gives them per beam in millimetres, each
// beam down its own law, and the cursor shows those: 20 mm for a wall 20 mm
// deep. Only the current thickness is the cursor's own beam.
TEST_F(CartesianCursorTest, ASectorialThicknessTakesEachBeamsOwnAngle)
{
    sample(enums::ClockFrequency::Freq100MHz, enums::Scan::SubSampling::Ratio1_1, 2.95, 40.0);
    FakeView* view = makeView(4);
    view->setStepTypes(datasource::DepthThresholdBeamExtractorType, datasource::SingleCumulatorType);
    const QString name = view->cursorManager().addCartesianCursor(-1);
    YViewCursor* c = view->cursorManager().cursorAt(view->cursorManager().indexOfCursor(name));
    ASSERT_TRUE(c);
    place(view, c, 20.0, 30.0);
    const QString s = [&] {
        Transaction guard(true);
        return c->sessionCursor()->shortName()->value().value();
    }();
    view->setThicknessReferenced(true);
    // Between two gates: the cursor's beam's window of 678 samples is
    // 678 x 0.0295 = 20.001 mm down its law (angle 0 here).
    datasource::SliceList list = thicknessSlice(520, 1980, 800.5, 678, 2048, false);
    datasource::DepthStats stats = list.slices[0].depthStats();
    stats.hasThickness = true;
    stats.minThickness = 19.99;
    stats.maxThickness = 20.01;
    stats.meanThickness = 20.0;
    list.slices[0].setDepthStats(stats);
    view->feed(list);
    EXPECT_NEAR(leafValue(s + QStringLiteral("Min")), 19.99, 1e-9);
    EXPECT_NEAR(leafValue(s + QStringLiteral("Max")), 20.01, 1e-9);
    EXPECT_NEAR(leafValue(s + QStringLiteral("Avg")), 20.0, 1e-9);
    EXPECT_NEAR(leafValue(s + QStringLiteral("Cur")), 678 * 0.0295, 1e-9);
}

// The thickness values read the samples where the digitiser took them, as
// every other reading does, not the range over the sample count (which
// holds one sample more, rounded up to a multiple of 4, and so is short of
// the spacing). At 5.9 mm/µs a 100 MHz period is 0.0295 mm of path, 1:8
// keeps every eighth: 0.236 mm. The device starts at whole periods: 10 mm
// is 2 x 10 / 5.9 = 3.3898 µs, 339 periods, 339 x 0.0295 = 10.0005 mm; 1 mm
// is 33.898, 34 periods, 1.003 mm.
TEST_F(CartesianCursorTest, ThicknessReadsThePathsOfTheSamples)
{
    using F = enums::ClockFrequency;
    using R = enums::Scan::SubSampling;
    struct Case
    {
        const char* what;
        F::E clock;
        R::E ratio;
        double start, range;
        unsigned buckets; // the scan's count, so that the old quotient differs
        qint32 words[4]; // min, max, mean, current
        double part;
        double fromStart[4]; // the sample's path
        double loss;
        double betweenGates[4]; // the samples' length
        double spacing;
    };
    const Case cases[] = {
        // 40 mm: 1356 samples, one more, to 1360; 40 / 1360 = 0.02941.
        // Loss (40 - 39.5005) / 40 = 1.24875 %.
        {"100 MHz over 40 mm", F::Freq100MHz, R::Ratio1_1, 10.0, 40.0, 1360, {400, 1200, 800, 1000}, 40.0,
            {10.0005 + 11.8, 10.0005 + 35.4, 10.0005 + 23.6, 10.0005 + 29.5}, 1.24875, {11.8, 35.4, 23.6, 29.5},
            0.0295},
        // 1356 / 8 + 1 = 170, to 172; 40 / 172 = 0.2326.
        {"1:8 over 40 mm", F::Freq100MHz, R::Ratio1_8, 10.0, 40.0, 172, {40, 160, 100, 125}, 40.0,
            {10.0005 + 9.44, 10.0005 + 37.76, 10.0005 + 23.6, 10.0005 + 29.5}, 1.24875, {9.44, 37.76, 23.6, 29.5},
            0.236},
        // 1 to 2 mm: 34 samples, one more, to 36; 1 / 36 = 0.02778.
        // Loss (2 - 1.7405) / 2 = 12.975 %.
        {"1 to 2 mm", F::Freq100MHz, R::Ratio1_1, 1.0, 1.0, 36, {10, 30, 20, 25}, 2.0,
            {1.003 + 0.295, 1.003 + 0.885, 1.003 + 0.59, 1.003 + 0.7375}, 12.975, {0.295, 0.885, 0.59, 0.7375},
            0.0295},
    };
    const char* stems[] = {"Min", "Max", "Avg", "Cur"};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        sample(k.clock, k.ratio, k.start, k.range);
        ASSERT_EQ(buckets(), k.buckets);
        FakeView* view = makeView(4);
        view->setStepTypes(datasource::DepthThresholdBeamExtractorType, datasource::SingleCumulatorType);
        const QString name = view->cursorManager().addCartesianCursor(-1);
        YViewCursor* c = view->cursorManager().cursorAt(view->cursorManager().indexOfCursor(name));
        ASSERT_TRUE(c);
        // Inside the window, so that the view's peak search reads a sample.
        place(view, c, k.start + k.range / 2, 30.0);
        TestCursor* probe = add(view, new TestCursor(view));
        ASSERT_TRUE(probe);
        const QString s = [&] {
            Transaction guard(true);
            return c->sessionCursor()->shortName()->value().value();
        }();
        view->setPartThickness(k.part);
        for (bool referenced : {false, true}) {
            SCOPED_TRACE(referenced ? "between two gates" : "from the start");
            view->setThicknessReferenced(referenced);
            view->feed(thicknessSlice(k.words[0], k.words[1], k.words[2], k.words[3], qint32(k.buckets), false));
            for (int i = 0; i < 4; ++i) {
                const QString leaf = s + QLatin1String(stems[i]);
                EXPECT_NEAR(leafValue(leaf), referenced ? k.betweenGates[i] : k.fromStart[i], 1e-9) << stems[i];
                EXPECT_FALSE(noData(leaf)) << stems[i];
            }
            // The view's peak stands at the thickness the cursor reads: the
            // raw peak's place is that of the cursor's point at that depth
            // (in the 40 mm windows: the short one's place conversion takes
            // a depth near its end back inside it, a place of its own).
            if (k.range > 1.0) {
                datasource::Slice wide(k.buckets, 0, 0);
                wide.setDepthStats(
                    thicknessSlice(k.words[0], k.words[1], k.words[2], k.words[3], qint32(k.buckets), false)
                        .slices.first()
                        .depthStats());
                datasource::SliceList list;
                list.slices.append(wide);
                view->feed(list);
                Transaction guard;
                session::CursorPos* at = pointOf(probe);
                session::CursorPos* p = pointOf(c);
                at->calculateFromPhysPos(p->xScan()->value().value(), p->yScan()->value().value(),
                    referenced ? k.betweenGates[3] : k.fromStart[3]);
                EXPECT_NEAR(c->sessionCursor()->rawPeak()->zScan()->value().value(), at->zScan()->value().value(),
                    1e-9);
            }
            // A mean between two samples keeps its fraction.
            view->feed(
                thicknessSlice(k.words[0], k.words[1], k.words[2] + 0.5, k.words[3], qint32(k.buckets), false));
            EXPECT_NEAR(leafValue(s + QStringLiteral("Avg")),
                (referenced ? k.betweenGates[2] : k.fromStart[2]) + 0.5 * k.spacing, 1e-9);
            EXPECT_EQ(noData(s + QStringLiteral("ML")), referenced);
            if (!referenced)
                EXPECT_NEAR(leafValue(s + QStringLiteral("ML")), k.loss, 1e-9);
        }
        mViews.clear();
    }
}

// A thickness is a depth, as its label says and as the part's thickness it
// is compared with is: on a 45° beam the echo at sample 1840 from 10 mm
// lies at 10.0005 + 1840 x 0.0295 = 64.2805 mm of path, 64.2805 x cos 45° =
// 45.4532 mm deep; 1000 samples between two gates span 29.5 mm of path,
// 20.8597 mm of depth. The view's peak stands at the same depth.
TEST_F(CartesianCursorTest, AnAngledBeamsThicknessIsItsDepth)
{
    sample(enums::ClockFrequency::Freq100MHz, enums::Scan::SubSampling::Ratio1_1, 10.0, 60.0);
    FakeView* view = makeView(4);
    view->setStepTypes(datasource::DepthThresholdBeamExtractorType, datasource::SingleCumulatorType);
    view->setBeamAngle(45.0f);
    const QString name = view->cursorManager().addCartesianCursor(-1);
    YViewCursor* c = view->cursorManager().cursorAt(view->cursorManager().indexOfCursor(name));
    ASSERT_TRUE(c);
    place(view, c, 40.0, 30.0);
    TestCursor* probe = add(view, new TestCursor(view));
    ASSERT_TRUE(probe);
    const QString s = [&] {
        Transaction guard(true);
        return c->sessionCursor()->shortName()->value().value();
    }();
    view->setPartThickness(50.0);
    const qint32 count = qint32(buckets());
    const auto feedWide = [&] {
        datasource::Slice wide(quint32(count), 0, 0);
        wide.setDepthStats(thicknessSlice(1000, 1840, 1400.5, 1840, count, false).slices.first().depthStats());
        datasource::SliceList list;
        list.slices.append(wide);
        view->feed(list);
    };
    const struct
    {
        bool referenced;
        double min, max, avg, cur;
    } cases[] = {
        {false, 27.9310714, 45.4531774, 36.2853613, 45.4531774},
        {true, 20.8596500, 38.3817561, 29.2139399, 38.3817561},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.referenced ? "between two gates" : "from the start");
        view->setThicknessReferenced(k.referenced);
        feedWide();
        EXPECT_NEAR(leafValue(s + QStringLiteral("Min")), k.min, 1e-5);
        EXPECT_NEAR(leafValue(s + QStringLiteral("Max")), k.max, 1e-5);
        EXPECT_NEAR(leafValue(s + QStringLiteral("Avg")), k.avg, 1e-5);
        EXPECT_NEAR(leafValue(s + QStringLiteral("Cur")), k.cur, 1e-5);
        if (!k.referenced)
            EXPECT_NEAR(leafValue(s + QStringLiteral("ML")), (50.0 - k.cur) / 50.0 * 100.0, 1e-4);
        // The raw peak's place is that of a point at that depth.
        Transaction guard;
        session::CursorPos* at = pointOf(probe);
        session::CursorPos* p = pointOf(c);
        at->calculateFromPhysPos(p->xScan()->value().value(), p->yScan()->value().value(), k.cur);
        EXPECT_NEAR(c->sessionCursor()->rawPeak()->zScan()->value().value(), at->zScan()->value().value(), 1e-5);
    }
}

TEST_F(CartesianCursorTest, ZonesAndPlacement)
{
    FakeView* view = makeView();
    YCartesianCursor* c = cursorNamed<YCartesianCursor>(view, view->cursorManager().addCartesianCursor(-1));
    ASSERT_TRUE(c);
    view->cursorManager().refreshCursors();
    // The sound path lands on the nearest sample.
    EXPECT_NEAR(value(view, c, true), 30.0, 0.05);
    EXPECT_DOUBLE_EQ(value(view, c, false), 30.0);
    EXPECT_EQ(c->pixelPos(), QPoint(200, 150));
    const QList<YViewCursor::HotZone> zones = c->hotZones();
    ASSERT_EQ(zones.size(), 3);
    // The square beats both bands, the vertical band the horizontal one.
    EXPECT_EQ(zoneAt(zones, QPoint(202, 152))->grabMode, YViewCursor::GrabPointUnderPointer);
    EXPECT_EQ(zoneAt(zones, QPoint(202, 10))->grabMode, YViewCursor::GrabLastHorizontally);
    EXPECT_EQ(zoneAt(zones, QPoint(10, 152))->grabMode, YViewCursor::GrabFirstVertically);
    EXPECT_EQ(zones[1].polygon.boundingRect(), QRect(QPoint(197, 0), QPoint(203, 299)));
}

TEST_F(CartesianCursorTest, ExtractorOnAnalysedDataOnlyPlacesAndDraws)
{
    ASSERT_TRUE(setConfigState(0, true));
    // The master cursor's view holds two extraction cursors.
    FakeView* master = makeView(VT::NonCorrectedSScan, AK::MetalPath, AK::FocalLaw);
    const QString a = master->cursorManager().addCartExtractorCursor(-1);
    ASSERT_FALSE(a.isEmpty());
    // At most one per view.
    EXPECT_TRUE(master->cursorManager().addCartExtractorCursor(-1).isEmpty());
    // Only on analysed data.
    ASSERT_TRUE(setConfigState(0, false));
    FakeView* live = makeView();
    EXPECT_TRUE(live->cursorManager().addCartExtractorCursor(-1).isEmpty());
    ASSERT_TRUE(setConfigState(0, true));
    FakeView* view = makeView();
    auto* mine = cursorNamed<YCartExtractorCursor>(view, view->cursorManager().addCartExtractorCursor(-1));
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->isOneLine());

    // Not current: grey side lines in Difference mode, dark centre lines.
    place(view, mine, 30.0, 30.0);
    mine->setPosFromData();
    {
        Transaction guard;
        mine->sessionCursor()->isCurrent()->setValue(BaseType<bool>(false));
    }
    const QImage image = view->drawnCursors(Qt::white);
    // White minus #AAAAAA and minus #222222.
    EXPECT_EQ(rgbAt(image, 199, 20), 0x555555u);
    EXPECT_EQ(rgbAt(image, 200, 20), 0xDDDDDDu);
    EXPECT_EQ(rgbAt(image, 190, 20), 0xFFFFFFu);

    // Encoder axes are never placed.
    FakeView* encoded = makeView(VT::NonCorrectedSScan, AK::ScanEncoder, AK::IndexEncoder);
    YCartExtractorCursor* e = cursorNamed<YCartExtractorCursor>(encoded, encoded->cursorManager().addCartExtractorCursor(-1));
    ASSERT_TRUE(e);
    const double before = value(encoded, e, true);
    e->updateGeometry();
    EXPECT_DOUBLE_EQ(value(encoded, e, true), before);
    {
        Transaction guard(true);
        EXPECT_FALSE(e->sessionCursor()->wasPositioned()->value().value());
    }
}

// The default placement runs once: a never-placed cursor whose view then
// zoomed does not go to the new middle at the next resize (the views
// extracting from it would change what they show).
TEST_F(CartesianCursorTest, ANeverPlacedCursorGoesToTheMiddleOnce)
{
    ASSERT_TRUE(setConfigState(0, true));
    FakeView* view = makeView();
    struct Case
    {
        const char* kind;
        std::function<QString(FakeView*)> add;
    };
    const Case cases[] = {
        {"cartesian", [](FakeView* v) { return v->cursorManager().addCartesianCursor(-1); }},
        {"extractor", [](FakeView* v) { return v->cursorManager().addCartExtractorCursor(-1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        view->setRanges(0.0f, 100.0f, 0.0f, 60.0f);
        auto* cursor = cursorNamed<YCartesianCursor>(view, c.add(view));
        ASSERT_TRUE(cursor);
        cursor->updateGeometry();
        // The sound path lands on the sample nearest to the middle.
        const double middle = value(view, cursor, true);
        EXPECT_NEAR(middle, 50.0, 0.05);
        EXPECT_DOUBLE_EQ(value(view, cursor, false), 30.0);
        // Zoomed in, then resized: it stays on the value it was given.
        view->setRanges(10.0f, 30.0f, 0.0f, 20.0f);
        cursor->updateGeometry();
        EXPECT_DOUBLE_EQ(value(view, cursor, true), middle);
        EXPECT_DOUBLE_EQ(value(view, cursor, false), 30.0);
    }
}

TEST_F(CartesianCursorTest, FrameExtractorFollowsTheScanEncoderAxis)
{
    {
        Transaction guard;
        config::EncodersConfig::Encoder* axis = mFile->config()->encoders()->scanAxis();
        axis->start()->setValue(datatype::Position(0.0));
    }
    struct Case
    {
        int horizontal;
        int vertical;
        int zone; // 0 none
    };
    const Case cases[] = {
        {AK::ScanEncoder, AK::FocalLaw, 6}, {AK::MetalPath, AK::ScanEncoder, 5}, {AK::ScanEncoder, AK::ScanEncoder, 6},
        {AK::MetalPath, AK::FocalLaw, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        FakeView* view = makeView(VT::NonCorrectedSScan, c.horizontal, c.vertical);
        view->setRanges(0.0f, 100.0f, 0.0f, 60.0f);
        const QString name = view->cursorManager().addFrameExtractor(-1);
        auto* f = dynamic_cast<YFrameExtractor*>(view->cursorManager().cursorAt(view->cursorManager().indexOfCursor(name)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->measurementCount(), 0);
        f->rebuildMeasurementList();
        f->rebuildMeasurementList();
        EXPECT_EQ(f->measurementCount(), 0);
        view->cursorManager().refreshCursors();
        {
            // The middle of the scan axis's encoder range.
            Transaction guard(true);
            config::EncodersConfig::Encoder* axis = mFile->config()->encoders()->scanAxis();
            const double middle = 0.5 * (axis->start()->value().value() + axis->stop()->value().value());
            EXPECT_NEAR((*f->sessionCursor()->points())[0]->scanEncoder()->value().value(), middle, 1e-6);
        }
        const QList<YViewCursor::HotZone> zones = f->hotZones();
        if (c.zone == 0) {
            EXPECT_TRUE(zones.isEmpty());
        } else {
            ASSERT_EQ(zones.size(), 1);
            EXPECT_EQ(zones[0].grabMode, c.zone);
        }
        view->cursorManager().deleteAllCursors();
    }
}
