// The curve cursor base and the sizing curve cursor (through the DAC
// cursor): selection, drawing, the interface shift, the sub-curves, the
// search against the lowest curve and the gates' percentage of the curve.
#include "views/tests/curvecursorfixture.h"

#include <algorithm>
#include <ostream>
#include <string>

using namespace cursortest;

namespace {

// A curve cursor whose geometry the test sets.
class TestCurveCursor : public YCurveCursor
{
public:
    explicit TestCurveCursor(YView* view)
        : YCurveCursor(-1, view, view->cursorManager().axisPair(), CT::TCGCursor)
    {
    }
    bool isEditable() override { return false; }
    // Does nothing, so the markers that a test has set are not replaced by positions from the
    // configuration.
    void setPosFromData() override {}
    // Markers and vertices get the same points, so the selection and the drawing work on one
    // geometry.
    void setMarkers(const QVector<QPoint>& markers)
    {
        mPointMarkers = markers;
        mPointVertices = markers;
    }
    void setDashed(bool dashed) { mDashed.store(dashed); }
    void drawWith(QPainter* painter, const QVector<QPoint>& vertices, const QVector<QPoint>* polyline)
    {
        drawCurve(painter, vertices, false, qRgb(255, 255, 255), polyline);
    }
};

// Points 5 pixels apart on one row, from x = 10: point 3 lies at (25, 100). No two are equal, so
// indexOf() can tell a point's place in the line. With n = 0 the list is empty, which is the case
// without markers.
QVector<QPoint> line(int n)
{
    QVector<QPoint> points;
    for (int i = 0; i < n; ++i)
        points.append(QPoint(10 + 5 * i, 100));
    return points;
}

// Builds a one-line frame from spans of first sample, last sample and height in percent, both ends
// included. One percent is 32752 * 0.005 = 163.76 codes, so 20 % becomes 3275. Later spans
// overwrite earlier ones, which lets a case put a peak on top of a plateau.
datasource::SliceList runs(int count, const QList<std::tuple<int, int, double>>& spans)
{
    datasource::Slice slice(quint32(count), 0, 0);
    for (const auto& span : spans)
        for (int s = std::get<0>(span); s <= std::get<1>(span); ++s)
            slice.setSample(quint32(s), qint16(qRound(std::get<2>(span) * 32752 * 0.005)));
    datasource::SliceList list;
    list.slices.append(slice);
    return list;
}

} // namespace

class CurveCursorTest : public CurveCursorFixture
{
protected:
    // A shown DAC cursor on a flat 80 % curve from sample 100 to 1000 with
    // sub-curves at 50 % and 25 %.
    YCurveCursorDac* flatDac(FakeView* view)
    {
        // The curve is switched on and filled before the cursor is added. With the main curve at
        // 80 %, the sub-curves lie at 40 % and 20 % of the screen, the levels the search cases
        // count on.
        editScan(view, [](config::Scan* s) { s->dac().dacActive()->setValue(BaseType<bool>(true)); });
        setDacSubCurves(view, {50.0, 25.0});
        setDacCurve(view, 0, {{100, 80.0}, {1000, 80.0}});
        return addCurveCursor<YCurveCursorDac>(view);
    }
    // A shown DAC cursor on a split curve falling from 80 % at sample 100 to
    // 10 % at 1000, with sub-curves at 50 % and 25 %.
    YCurveCursorDac* fallingSplitDac(FakeView* view)
    {
        // At sample 100 the 25 % row starts at 20 % of the screen and falls with the main curve.
        // Splitting is switched on before the points are set.
        editScan(view, [](config::Scan* s) {
            s->dac().dacActive()->setValue(BaseType<bool>(true));
            s->dac().dacSplit()->setValue(BaseType<bool>(true));
        });
        setDacSubCurves(view, {50.0, 25.0});
        setDacCurve(view, 0, {{100, 80.0}, {1000, 10.0}});
        return addCurveCursor<YCurveCursorDac>(view);
    }
};

// A start of -1 means no selection: next then gives the first marker and previous the last.
// Without markers the result is -1 whatever the start was.
TEST_F(CurveCursorTest, SelectionWrapsOverTheMarkers)
{
    struct Case
    {
        int markers;
        int start;
        bool next;
        int expected;
    };
    const Case cases[] = {
        {3, 2, true, 0},
        {3, -1, true, 0},
        {3, 0, true, 1},
        {0, 1, true, -1},
        {3, 0, false, 2},
        {3, -1, false, 2},
        {3, 2, false, 1},
        {0, 0, false, -1},
    };
    FakeView* view = makeAScan();
    TestCurveCursor cursor(view);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.markers << " markers from " << c.start << (c.next ? " next" : " previous"));
        cursor.setMarkers(line(c.markers));
        cursor.setSelectedPoint(c.start);
        if (c.next)
            cursor.selectNextPoint();
        else
            cursor.selectPreviousPoint();
        EXPECT_EQ(cursor.selectedPoint(), c.expected);
    }
    // The point-step operation steps forward; a new current cursor leaves it.
    cursor.setMarkers(line(3));
    cursor.setSelectedPoint(1);
    cursor.setLastPointActive(false);
    EXPECT_EQ(cursor.selectedPoint(), 1);
    cursor.setLastPointActive(true);
    EXPECT_EQ(cursor.selectedPoint(), 2);
}

TEST_F(CurveCursorTest, DrawsMarkersInsideTheDrawingAndDashesInPieces)
{
    FakeView* view = makeAScan();
    TestCurveCursor cursor(view);
    // The first four vertices lie exactly on the left, top, right and bottom border and the fifth
    // lies outside. None of them may get a square; only the last two are inside.
    const QVector<QPoint> vertices = {{0, 50}, {50, 0}, {FakeView::Width - 1, 50}, {50, FakeView::Height - 1},
        {-1, 20}, {60, 70}, {80, 90}};
    const QVector<QPoint> polyline = line(20);
    {
        // The cursor has not been shown yet, so this pass must leave the device empty. It has a
        // device of its own, so its record cannot mix with that of the second pass.
        RecordingDevice device;
        QPainter painter(&device);
        cursor.drawWith(&painter, vertices, &polyline);
        painter.end();
        EXPECT_TRUE(device.ops.isEmpty()) << "a hidden curve draws nothing";
    }
    cursor.setShown(true);
    cursor.setDashed(true);
    RecordingDevice device;
    QPainter painter(&device);
    session::DatafeedMutexLocker lock(view);
    cursor.drawWith(&painter, vertices, &polyline);
    painter.end();
    QList<QPoint> squares;
    // A marker's square starts one pixel up and left of its vertex, at (59, 69) for (60, 70).
    // Adding (1, 1) gives the vertex back.
    for (const RecordingDevice::Op& op : device.ofKind(RecordingDevice::Op::Rect))
        squares.append(op.rect.topLeft() + QPoint(1, 1));
    EXPECT_EQ(squares, (QList<QPoint> {{60, 70}, {80, 90}}));
    QList<int> starts;
    QList<int> sizes;
    // Dashes are separate solid polylines, not a dashed pen. Of the 20 points, 0 to 3, 8 to 11 and
    // 16 to 19 are drawn, and the four points between two pieces form the gap.
    for (const RecordingDevice::Op& op : device.ofKind(RecordingDevice::Op::Polyline)) {
        starts.append(polyline.indexOf(op.points.first()));
        sizes.append(op.points.size());
        EXPECT_EQ(op.pen.style(), Qt::SolidLine);
    }
    EXPECT_EQ(starts, (QList<int> {0, 8, 16}));
    EXPECT_EQ(sizes, (QList<int> {4, 4, 4}));
}

TEST_F(CurveCursorTest, InterfaceOffsetIsTheEchoOrTheGateEnd)
{
    FakeView* view = makeAScan();
    TestCurveCursor cursor(view);
    editScan(view, [](config::Scan* s) {
        s->ift().iftGateStart()->setValue(datatype::Lapse(1.0));
        s->ift().iftGateRange()->setValue(datatype::Lapse(2.0));
        s->ift().iftGateThreshold()->setValue(datatype::Amplitude(40.0));
    });
    int start = 0;
    int end = 0;
    {
        // The expected samples come from the configured rate, rounded to the nearest. At 100 MHz
        // without subsampling, for example, the start is 100 and the end 100 + 200 = 300. Start
        // and range are rounded separately and then added, so the end can differ by one from
        // rounding their sum.
        Transaction guard(true);
        config::Scan* s = view->scan();
        const double rate = s->sampling().acquisitionFreq()->value().value() / s->sampling().subSampling()->value().value();
        start = int(1.0 / 1e6 * rate + 0.5);
        end = start + int(2.0 / 1e6 * rate + 0.5);
    }
    // The echo at start + 3 must fall inside the gate, and the whole gate inside the slice;
    // otherwise the cases below would test something else.
    ASSERT_GT(end, start + 3);
    ASSERT_LT(end, SampleQty);
    struct Case
    {
        const char* name;
        bool active;
        int echo; // sample of a 50 % echo, -1 for none
        int expected;
    };
    const Case cases[] = {
        {"off", false, start + 3, 0},
        {"no echo", true, -1, end},
        {"echo below the level", true, -2, end},
        {"echo", true, start + 3, start + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editScan(view, [&](config::Scan* s) { s->ift().iftActive()->setValue(BaseType<bool>(c.active)); });
        // An echo of -2 stands for a 30 % echo at start + 1: inside the gate but under its 40 %
        // level, so the offset must fall back to the gate end. The "off" case does carry a 50 %
        // echo, to show that an inactive interface gives 0 regardless of the signal.
        datasource::SliceList list = sliceWith(SampleQty, c.echo == -2 ? start + 1 : c.echo,
            c.echo == -2 ? percent(30.0) : percent(50.0));
        cursor.calculatePeaks(list, datasource::BeamExtractorType, datasource::SingleCumulatorType);
        EXPECT_EQ(cursor.iftOffset(), c.expected);
    }
}

TEST_F(CurveCursorTest, SubCurveColoursFollowTheirValues)
{
    const QRgb red = qRgb(255, 0, 0);
    const QRgb orange = qRgb(255, 160, 0);
    const QRgb yellow = qRgb(255, 255, 0);
    struct Case
    {
        QList<double> values;
        QList<QRgb> colours;
    };
    // The colour follows the rank of the value, not the index: the highest is red, the lowest
    // yellow and the middle one of three orange. Between equal values the earlier sub-curve counts
    // as the higher, so 40 and 40 give red and yellow.
    const Case cases[] = {
        {{50.0}, {red}},
        {{50.0, 25.0}, {red, yellow}},
        {{25.0, 50.0}, {yellow, red}},
        {{40.0, 40.0}, {red, yellow}},
        {{25.0, 50.0, 75.0}, {yellow, orange, red}},
        {{50.0, 25.0, 75.0}, {orange, yellow, red}},
        {{75.0, 50.0, 25.0}, {red, orange, yellow}},
        {{25.0, 75.0, 50.0}, {yellow, red, orange}},
    };
    FakeView* view = makeAScan();
    YCurveCursorDac* dac = flatDac(view);
    ASSERT_TRUE(dac);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values.size() << " sub-curves from " << c.values.first());
        setDacSubCurves(view, c.values);
        {
            // One cursor serves all cases, so it has to take over the new values from the
            // configuration before its colours are read.
            session::DatafeedMutexLocker lock(view);
            dac->setPosFromData();
        }
        // Stops here if the quantity is wrong, since the loop below asks for a colour at each
        // index.
        ASSERT_EQ(dac->subCurveQuantity(), c.values.size());
        for (int i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(dac->subCurveColor(i), c.colours.at(i)) << "sub-curve " << i;
    }
}

TEST_F(CurveCursorTest, SearchFindsTheFlankOfTheBestRunAboveTheLowestCurve)
{
    const auto beam = datasource::BeamExtractorType;
    const auto single = datasource::SingleCumulatorType;
    const auto positions = datasource::PositionBasedCumulatorType;
    struct Case
    {
        const char* name;
        QList<std::tuple<int, int, double>> spans;
        datasource::ExtractorType extractor;
        datasource::CumulatorType cumulator;
        bool found;
        int peak;
        int flank;
    };
    // The peak is the sample highest over the main curve, and the flank is the first sample of its
    // run. In "two runs", 60 % over 80 % at sample 510 beats 30 % over 80 %, and its run began at
    // 500. Among equal samples the first wins, hence peak 200 in "first run best". The 19.99 %
    // case becomes code 3274, one below the level of 3275.
    const Case cases[] = {
        // The lowest curve is the 25 % row: 20 % of the screen.
        {"two runs", {{200, 210, 30.0}, {500, 520, 30.0}, {510, 510, 60.0}}, beam, single, true, 510, 500},
        {"first run best", {{200, 210, 70.0}, {500, 520, 30.0}}, beam, single, true, 200, 200},
        {"above the 25 % row only", {{300, 305, 22.0}}, beam, single, true, 300, 300},
        {"never reaches the lowest curve", {{300, 305, 15.0}}, beam, single, false, 0, 0},
        // 20 % is code 3275 on the screen, the level the search rounds to.
        {"on the lowest curve", {{302, 306, 20.0}}, beam, single, true, 302, 302},
        {"one code below it", {{302, 306, 19.99}}, beam, single, false, 0, 0},
        {"one sample on it", {{999, 999, 20.0}}, beam, single, true, 999, 999},
        {"outside the curve", {{50, 90, 90.0}, {1100, 1200, 90.0}}, beam, single, false, 0, 0},
        {"several lines", {{300, 305, 90.0}}, beam, positions, false, 0, 0},
    };
    FakeView* view = makeAScan();
    YCurveCursorDac* dac = flatDac(view);
    ASSERT_TRUE(dac);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            session::DatafeedMutexLocker lock(view);
            Transaction guard;
            // Clears the result of the case before, so a case that expects nothing cannot be
            // answered by an old peak.
            dac->setPeakIndexed(false, false, nullptr, 0, 0, 0, 0, 0.0, 0.0);
        }
        view->setStepTypes(c.extractor, c.cumulator);
        view->feed(runs(SampleQty, c.spans));
        EXPECT_EQ(rawFound(dac), c.found);
        // Peak and flank are compared only after a hit; the zeros in the other cases are never
        // read.
        if (c.found) {
            EXPECT_EQ(rawSample(dac), c.peak);
            EXPECT_EQ(rawSample(dac, true), c.flank);
        }
    }
}

TEST_F(CurveCursorTest, SearchPastASplitComparesWithTheRaisedCurve)
{
    FakeView* view = makeAScan();
    // 80 % falling to 10 %: raised by one section from where it drops below 20 %.
    auto* dac = fallingSplitDac(view);
    ASSERT_TRUE(dac);
    int split = 0;
    double lowest = 0.0;
    {
        Transaction guard(true);
        const config::DacCurve* curve = view->scan()->dac().dacCurveList()->curveForFocalLaw(0);
        ASSERT_FALSE(curve->offsetCurvePositions().isEmpty());
        // The first sample of the raised section. The table of the 25 % row is read one sample
        // earlier, where the curve is not raised yet.
        split = curve->offsetCurvePositions().first();
        lowest = curve->subCurveTable(1)[split - 1];
    }
    // With a level of zero, every height below, being a multiple of it, would be zero too and the
    // cases would say nothing.
    ASSERT_GT(lowest, 0.0);
    struct Case
    {
        const char* name;
        QList<std::tuple<int, int, double>> spans;
        int firstPeak;
        int lastPeak;
        int flank;
    };
    // Twice the lowest curve reaches it before the split and not after it,
    // where the curve stands four times higher: the run ends at the split,
    // a higher sample on the split's first sample included.
    const Case cases[] = {
        {"a run across the split", {{split - 3, split + 3, 2 * lowest}, {split, split, 3 * lowest}}, split - 3,
            split - 1, split - 3},
        {"a run past the split above the raised curve", {{split + 50, split + 60, 8 * lowest}}, split + 50,
            split + 60, split + 50},
    };
    view->setStepTypes(datasource::BeamExtractorType, datasource::SingleCumulatorType);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            session::DatafeedMutexLocker lock(view);
            Transaction guard;
            dac->setPeakIndexed(false, false, nullptr, 0, 0, 0, 0, 0.0, 0.0);
        }
        view->feed(runs(SampleQty, c.spans));
        ASSERT_TRUE(rawFound(dac));
        // Which sample of an even run stands highest depends on how the falling curve differs
        // between neighbours, so the peak is checked as a range. The flank does not depend on that
        // and must match exactly.
        EXPECT_GE(rawSample(dac), c.firstPeak);
        EXPECT_LE(rawSample(dac), c.lastPeak);
        EXPECT_EQ(rawSample(dac, true), c.flank);
    }
}

namespace {

// The default value means nothing found. Equality compares peak and flank even then, so two empty
// results are equal only if both are left at zero.
struct Found
{
    bool found = false;
    int peak = 0;
    int flank = 0;
    bool operator==(const Found& o) const { return found == o.found && peak == o.peak && flank == o.flank; }
    bool operator!=(const Found& o) const { return !(*this == o); }
};

// Lets a failed comparison print peak and flank instead of raw bytes. It stands in the namespace
// of Found, where the test framework's lookup finds it.
std::ostream& operator<<(std::ostream& out, const Found& f)
{
    return out << (f.found ? "peak " + std::to_string(f.peak) + " flank " + std::to_string(f.flank) : "none");
}

// The search written as plainly as it can be, from the curve as it is now:
// every sample against the lowest curve and the split factor at it.
Found plainSearch(const config::DacCurve& curve, int subCurves, int sampleQty, const datasource::Slice& slice)
{
    // 0 stands for the main curve and i + 1 for sub-curve i. With 50 % and 25 % the result is 2,
    // which reads subCurveTable(1). Starting at 100 and comparing with <=, a sub-curve above 100 %
    // is never taken, and of equal values the last one is.
    int lowest = 0;
    double lowestValue = 100.0;
    for (int i = 0; i < subCurves; ++i) {
        if (curve.subCurveValue(quint8(i)) <= lowestValue) {
            lowestValue = curve.subCurveValue(quint8(i));
            lowest = i + 1;
        }
    }
    const double* row0 = curve.amplitudeTable();
    const double* low = lowest == 0 ? row0 : curve.subCurveTable(quint8(lowest - 1));
    int first = 0;
    int last = 0;
    Found f;
    if (!curve.visibleEnds(sampleQty, first, last))
        return f;
    // The end is exclusive and the smallest of four limits, so neither the curve tables nor the
    // slice is read past its end.
    const int to = std::min({last, sampleQty, 8192, int(slice.sampleQty())});
    double best = 0.0;
    bool inRun = false;
    int runStart = 0;
    for (int k = std::max(0, first); k < to; ++k) {
        const double factor = curve.offsetCurveFactor(k);
        const int a = slice.at(quint32(k));
        // A sample without a curve value or under the level ends the run. The tables hold the
        // curve before raising, so the factor is applied here: a row at 5 % with factor 4 asks for
        // round(5 * 4 * 163.76) = 3275 codes. A split ends a run only through this raised level.
        if (!(row0[k] > 0.0) || low[k] < 0.0 || a < qRound(low[k] * factor * 32752 * 0.005)) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            inRun = true;
            runStart = k;
        }
        // The level comes from the lowest curve, but the ranking uses the main curve, raised by
        // the same factor. 3000 codes over a 20 % curve count 150 before a split and 37.5 where
        // the factor is 4. The strict comparison keeps the first of equal samples.
        if (a / (factor * row0[k]) > best) {
            best = a / (factor * row0[k]);
            f = Found {true, k, runStart};
        }
    }
    return f;
}

} // namespace

TEST_F(CurveCursorTest, SearchFollowsThePointsTheGainAndTheSampling)
{
    FakeView* view = makeAScan();
    auto* dac = fallingSplitDac(view);
    ASSERT_TRUE(dac);
    // Echoes of every height from 0 to 60 % over the whole line: which
    // stands highest over the curve changes with any change of it.
    datasource::Slice slice(SampleQty, 0, 0);
    // A fixed start value gives the same noise on every run; the unsigned product wraps around by
    // definition. The upper 16 bits are used because the low bits of such a generator repeat
    // quickly. Heights go from 0 to 60 * 0.999 = 59.94 %.
    quint32 noise = 4711u;
    for (int k = 0; k < SampleQty; ++k) {
        noise = noise * 1103515245u + 12345u;
        slice.setSample(quint32(k), percent(60.0 * ((noise >> 16) % 1000) / 1000.0));
    }
    // The same frame is fed after every step, so a different result can only come from the changed
    // curve.
    datasource::SliceList frame;
    frame.slices.append(slice);
    enum Changes { Curve, Sections, Sampling };
    struct Step
    {
        const char* name;
        std::function<void()> change;
        Changes changes;
    };
    const auto gainNearTop = [](config::Scan* s) { s->gain().gain()->setValue(datatype::Gain(s->gain().gain()->max().value() - 1.0)); };
    const auto shorterRange = [](config::Scan* s) {
        s->paths().rangePath()->setValue(datatype::TravelLength(s->paths().rangePath()->value().value() * 0.7));
    };
    // The steps build on each other, so their order matters: the point added at sample 500 is the
    // one moved next, and the later steps keep it and the new sub-curve values.
    const Step steps[] = {
        {"as measured", [] {}, Curve},
        {"a point added", [&] { setDacCurve(view, 0, {{500, 60.0}}); }, Curve},
        {"a point moved", [&] { setDacCurve(view, 0, {{500, 15.0}}); }, Curve},
        {"the sub-curves' values", [&] { setDacSubCurves(view, {50.0, 10.0}); }, Curve},
        {"the gain near its top, without split sections", [&] { editScan(view, gainNearTop); }, Sections},
        {"the sampling", [&] { editScan(view, shorterRange); }, Sampling},
    };
    view->setStepTypes(datasource::BeamExtractorType, datasource::SingleCumulatorType);
    Found previous;
    QList<int> sections;
    int sampleQty = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Nothing but the feed follows the change: the cursor is not refreshed by the test, so the
        // search itself must work with the curve as it is now.
        view->feed(frame);
        Found expected;
        {
            // The expected result is computed from the configuration after the change, within one
            // transaction, so curve, sample quantity and split sections belong together.
            Transaction guard(true);
            config::DACCurveList* list = view->scan()->dac().dacCurveList();
            const config::DacCurve* curve = list->curveForFocalLaw(0);
            ASSERT_TRUE(curve);
            expected = plainSearch(*curve, dac->subCurveQuantity(), int(list->sampleQty()), slice);
            // Each step changes what it names.
            if (step.changes == Sections)
                EXPECT_NE(curve->offsetCurvePositions(), sections);
            if (step.changes == Sampling)
                EXPECT_NE(int(list->sampleQty()), sampleQty);
            sections = curve->offsetCurvePositions();
            sampleQty = int(list->sampleQty());
        }
        ASSERT_TRUE(expected.found);
        // If the plain search gave the same result as before the step, a search still using the
        // old curve would pass unnoticed. The first step is compared with an empty result.
        EXPECT_NE(expected, previous) << "the frame does not tell this change";
        const Found searched {rawFound(dac), rawSample(dac), rawSample(dac, true)};
        EXPECT_EQ(searched, expected);
        previous = expected;
    }
}

TEST_F(CurveCursorTest, AmplitudeInCurvePercentReadsOnlyInsideCurveAndSlice)
{
    FakeView* view = makeAScan();
    YCurveCursorDac* dac = flatDac(view);
    ASSERT_TRUE(dac);
    datasource::SliceList list = sliceWith(SampleQty, 300, percent(40.0));
    const datasource::Slice& slice = list.slices.first();
    double gainOffset = 0.0;
    {
        // The gain offset takes part in the expected value as 10^(-offset / 20): 0 dB leaves it
        // unchanged and 6 dB about halves it.
        Transaction guard(true);
        gainOffset = view->scan()->gain().gainOffset()->value().value();
    }
    // 6550 codes over a curve at 80 %: 81.875 codes per percent of it, the
    // quotient itself (49.997 % of the curve, not the 49.46 % of a whole 81).
    const double at300 = std::pow(10.0, -gainOffset / 20.0) * 6550.0 / 80.0 * 200.0 / 32752.0 * 100.0;
    struct Case
    {
        const char* name;
        int index;
        int offset;
        double expected;
    };
    // The index picks the curve value, and index plus offset picks the sample. 290 + 10 and 50 +
    // 250 both hit the echo at 300, but the curve has no value at 50, so the second gives 0.
    // Likewise -1 + 301 hits the echo with an invalid index, and 300 - 400 = -100 lies before the
    // slice.
    const Case cases[] = {
        {"on the curve", 300, 0, at300},
        {"shifted onto the echo", 290, 10, at300},
        {"before the curve (no value)", 50, 250, 0.0},
        {"negative index", -1, 301, 0.0},
        {"beyond the table", 8192, 0, 0.0},
        {"beyond the slice", 300, SampleQty, 0.0},
        {"negative sample", 300, -400, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is far smaller than the effect of rounding the codes per percent to a
        // whole number, so such a rounding would fail here.
        EXPECT_NEAR(dac->amplitudeInCurvePercent(slice, c.index, c.offset), c.expected, 1e-9);
    }
    // A sizing cursor is what a gate asks.
    CurveAmplitudeReference* reference = dac;
    EXPECT_NEAR(reference->amplitudeInCurvePercent(slice, 300, 0), at300, 1e-9);
}
