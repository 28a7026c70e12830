/*
 * Feeds small slices to each cumulator and checks what it emits and what it still holds. Slices
 * carry their number as their sample, so an emitted list shows which inputs it kept and in what
 * order. The single-slice tests watch frame lifetimes through weak pointers, and the
 * position-based ones compare the cells of a small grid. Everything runs in one thread, so results
 * can be read right after input returns.
 */
#include "datasourcetest.h"

#include "datasource/cumulators/funnelcumulator.h"
#include "datasource/cumulators/positionbasedcumulator.h"
#include "datasource/cumulators/singlecumulator.h"
#include "datasource/cumulators/staticcumulator.h"
#include "datasource/cumulators/timebasedcumulator.h"
#include "datasource/slice/samplecodes.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

using namespace zel::datasource;

namespace {
// Connects both output overloads, so a test sees slices and lists alike. It has to be created
// before the first input, since earlier emissions are not recorded.
struct Listener
{
    explicit Listener(Cumulator& step)
    {
        QObject::connect(&step, SIGNAL(output(zel::datasource::Slice)), &r, SLOT(renderSlice(zel::datasource::Slice)));
        QObject::connect(&step, SIGNAL(output(zel::datasource::SliceList)), &r,
            SLOT(renderSliceList(zel::datasource::SliceList)));
    }
    dstest::Receiver r;
};

// Slice number i holds the one sample i.
Slice numbered(int i, qint32 scan = 0, qint32 index = 0)
{
    return dstest::sliceOf({ qint16(i) }, scan, index);
}

// One number per slice is enough to tell the inputs apart. It reads sample 0, so no slice in the
// list may be empty.
QVector<qint16> firstSamples(const SliceList& list)
{
    QVector<qint16> out;
    for (const Slice& s : list.slices)
        out.append(s[0]);
    return out;
}

// Sets just the counting fields; the grid fields keep their defaults, so this does not suit the
// position-based cumulator.
CumulatorSettings counts(int skip, int qty, int limitMode = 0)
{
    CumulatorSettings s;
    s.skipQty = skip;
    s.sliceQty = qty;
    s.limitMode = limitMode;
    return s;
}
} // namespace

TEST(Cumulators, StaticCollectsOncePerRun)
{
    StaticCumulator step(nullptr, counts(0, 3));
    Listener l(step);
    for (int i = 1; i <= 4; ++i)
        step.input(numbered(i));
    // The list comes with the third slice. The fourth neither emits again nor gets into the list.
    ASSERT_EQ(l.r.lists.size(), 1);
    EXPECT_EQ(firstSamples(l.r.lists[0]), QVector<qint16>({ 1, 2, 3 }));
    step.reset();
    EXPECT_TRUE(step.isEmpty());
    for (int i = 5; i <= 7; ++i)
        step.input(numbered(i));
    // After the reset a full set of three is needed again, and nothing of the first run shows up
    // in it.
    ASSERT_EQ(l.r.lists.size(), 2);
    EXPECT_EQ(firstSamples(l.r.lists[1]), QVector<qint16>({ 5, 6, 7 }));
}

TEST(Cumulators, FunnelSkipsThenCollects)
{
    FunnelCumulator step(nullptr, counts(2, 2));
    Listener l(step);
    for (int i = 1; i <= 5; ++i)
        step.input(numbered(i));
    // With skip 2 and quantity 2, slices 1 and 2 are passed over, 3 and 4 form the list, and 5
    // brings no second one.
    ASSERT_EQ(l.r.lists.size(), 1);
    EXPECT_EQ(firstSamples(l.r.lists[0]), QVector<qint16>({ 3, 4 }));
}

TEST(Cumulators, TimeBasedLimitModes)
{
    struct Case
    {
        int mode;
        QVector<qint16> after5;
    };
    // The limit is 4 and five slices arrive: mode 2 has let go of 1 and 2, mode 1 of 1 alone, and
    // mode 0 of none.
    const Case cases[] = { { 2, { 3, 4, 5 } }, { 1, { 2, 3, 4, 5 } }, { 0, { 1, 2, 3, 4, 5 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TimeBasedCumulator step(nullptr, counts(0, 4, c.mode));
        Listener l(step);
        for (int i = 1; i <= 5; ++i)
            step.input(numbered(i));
        // Each input emits the current list, so the last entry is the state after slice 5.
        ASSERT_EQ(l.r.lists.size(), 5);
        EXPECT_EQ(firstSamples(l.r.lists.last()), c.after5);
    }
}

TEST(Cumulators, SingleReemitsAnOwnedCopyAfterTheFrameIsGone)
{
    SingleCumulator step;
    Listener l(step);
    for (int i = 1; i <= 2; ++i)
        step.input(numbered(i));
    {
        QByteArray bytes = dstest::frameOf(1, { 31, 32, 33 });
        QVector<zel::vorl::FrameScan> scans;
        ASSERT_TRUE(dstest::view(bytes).scans(&scans));
        step.input(Slice(scans[0], 0, 0, 0));
        // Overwriting the bytes makes a slice that still reads from the frame show wrong samples
        // instead of passing by chance.
        bytes.fill('\x55'); // the device reuses the frame's memory
    }
    ASSERT_EQ(l.r.slices.size(), 3);
    step.emitState();
    ASSERT_EQ(l.r.slices.size(), 4);
    // The check reads the re-emitted slice, number 3. Slice 2 was handed out while the frame was
    // alive and may still point into it.
    EXPECT_EQ(dstest::samplesOf(l.r.slices[3]), QVector<qint16>({ 31, 32, 33 }));
    EXPECT_TRUE(l.r.slices[3].ownsSamples());
    step.reset();
    EXPECT_TRUE(step.isEmpty());
    // An empty cumulator has no state to emit, so the count stays at 4.
    step.emitState();
    EXPECT_EQ(l.r.slices.size(), 4);
}

TEST(Cumulators, SingleKeepsTheLentFrameInsteadOfACopy)
{
    // The frame's bytes and the record that keeps them; the lender may
    // cover all of them, or too few for the slice.
    struct Case
    {
        const char* what;
        bool lentWhole;
        bool kept;
    };
    const Case cases[] = { { "inside the lent bytes", true, true }, { "past the lent bytes", false, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = std::make_shared<QByteArray>(dstest::frameOf(1, { 31, 32, 33 }));
        QVector<zel::vorl::FrameScan> scans;
        ASSERT_TRUE(dstest::view(*bytes).scans(&scans));
        const Slice borrowed(scans[0], 0, 0, 0);
        FrameLender lender;
        lender.keeper = bytes;
        lender.begin = bytes->constData();
        // Two bytes fewer leave the last sample, 33, outside the lent range, so the slice is not
        // covered as a whole and must be copied.
        lender.size = quint64(bytes->size()) - (c.lentWhole ? 0 : 2);
        // A weak pointer tells when the frame is gone without keeping it alive itself.
        const std::weak_ptr<const void> watch = bytes;

        SingleCumulator step;
        Listener l(step);
        step.lendFrame(lender);
        step.input(borrowed);
        // The loan ends and the test drops its own two references, so after this only slices can
        // still hold the frame.
        step.lendFrame(FrameLender());
        lender = FrameLender();
        bytes.reset();
        ASSERT_EQ(l.r.slices.size(), 1);
        // The same address means the frame's memory is still in use; a different one means a copy
        // was made. Just the pointers are compared, because in the second case the frame's bytes
        // are already freed.
        EXPECT_EQ(l.r.slices[0].samples() == borrowed.samples(), c.kept);
        EXPECT_EQ(watch.expired(), !c.kept);
        step.emitState();
        ASSERT_EQ(l.r.slices.size(), 2);
        EXPECT_EQ(dstest::samplesOf(l.r.slices[1]), QVector<qint16>({ 31, 32, 33 }));

        // Let go: the slices it keeps own their samples, and once the
        // handed-out ones go too, nothing holds the frame.
        step.releaseFramesBut(nullptr);
        // The handed-out slices hold the frame as well, so they must go before the watch can
        // expire.
        l.r.slices.clear();
        EXPECT_TRUE(watch.expired());
        step.emitState();
        ASSERT_EQ(l.r.slices.size(), 1);
        EXPECT_TRUE(l.r.slices[0].ownsSamples());
        EXPECT_EQ(dstest::samplesOf(l.r.slices[0]), QVector<qint16>({ 31, 32, 33 }));
    }
}

// Two cumulators lent one frame move onto one copy of it: the frame goes,
// both keep their samples, positions and peaks, from the same bytes.
TEST(Cumulators, CumulatorsLettingAFrameGoShareOneCopyOfIt)
{
    auto bytes = std::make_shared<QByteArray>(dstest::frameOf(1, { 7, 8, 9 }));
    QVector<zel::vorl::FrameScan> scans;
    ASSERT_TRUE(dstest::view(*bytes).scans(&scans));
    FrameLender lender = FrameLender::of(bytes);
    // The positions 12 and 34 and the peak index 5 differ from the defaults, so losing any of them
    // in the move would show.
    Slice borrowed(scans[0], 0, 12, 34);
    borrowed.setPeakIndex(1, 5);
    SingleCumulator steps[2];
    for (SingleCumulator& step : steps) {
        step.lendFrame(lender);
        step.input(borrowed);
        step.lendFrame(FrameLender());
        EXPECT_TRUE(step.holdsFrame(lender));
    }
    // Clears the test's own slice, which points into the old frame.
    borrowed = Slice();
    const auto copy = std::make_shared<const QByteArray>(*bytes);
    FrameLender to = FrameLender::of(copy);
    for (SingleCumulator& step : steps)
        step.moveFrame(lender, to);
    // The watch is set after both moves; from here the lender and bytes are the test's remaining
    // references. If either cumulator still held the old frame, the watch would not expire.
    const std::weak_ptr<const void> watch = bytes;
    lender = FrameLender();
    bytes.reset();
    EXPECT_TRUE(watch.expired());
    const Slice one = steps[0].slices().slices.value(0);
    const Slice other = steps[1].slices().slices.value(0);
    // Equal addresses show that both slices read the one copy, and not owning the samples shows
    // that neither made a private one.
    EXPECT_EQ(one.samples(), other.samples());
    EXPECT_FALSE(one.ownsSamples());
    EXPECT_EQ(dstest::samplesOf(one), QVector<qint16>({ 7, 8, 9 }));
    EXPECT_EQ(one.scanPosition(), 12);
    EXPECT_EQ(one.indexPosition(), 34);
    EXPECT_EQ(one.peakIndices().value(1), 5);
    EXPECT_EQ(one.lender(), static_cast<const void*>(copy.get()));
}

TEST(Cumulators, SingleKeepsTheCurrentFrameOnly)
{
    SingleCumulator step;
    Listener l(step);
    auto bytes = std::make_shared<QByteArray>(dstest::frameOf(1, { 7, 8 }));
    QVector<zel::vorl::FrameScan> scans;
    ASSERT_TRUE(dstest::view(*bytes).scans(&scans));
    FrameLender lender = FrameLender::of(bytes);
    step.lendFrame(lender);
    step.input(Slice(scans[0], 0, 0, 0));
    step.lendFrame(FrameLender());
    l.r.slices.clear();
    // The frame it holds is the current one: it stays; any other goes.
    step.releaseFramesBut(bytes.get());
    const std::weak_ptr<const void> watch = bytes;
    lender = FrameLender();
    bytes.reset();
    EXPECT_FALSE(watch.expired());
    // The frame to keep is matched by address. The step's own address cannot be the frame's, so
    // this call releases it.
    step.releaseFramesBut(&step);
    EXPECT_TRUE(watch.expired());
    step.emitState();
    ASSERT_EQ(l.r.slices.size(), 1);
    EXPECT_EQ(dstest::samplesOf(l.r.slices[0]), QVector<qint16>({ 7, 8 }));
}

namespace {
// A grid of lastRow + 1 rows, four by default, with a scan and index step of 1. The quantity of
// 100 stays out of reach and periodic emission is off, so tests read the grid through slices()
// unless they change these.
CumulatorSettings grid(int columns = 4, int lastRow = 3)
{
    CumulatorSettings s;
    s.sliceQty = 100;
    s.lastRow = lastRow;
    s.scanStart = 0;
    s.scanStep = 1;
    s.columnQty = columns;
    s.indexStart = 0;
    s.indexStep = 1;
    s.indexLength = 4;
    s.indexExtent = 0;
    s.emitPeriodically = false;
    return s;
}
} // namespace

TEST(PositionBased, RowsFollowTheScanPositionAndStayInsideTheGrid)
{
    struct Case
    {
        qint32 scanPosition;
        int row;
    };
    // Positions count in thousandths of the step's unit and a half goes down: 1500 gives row 1 and
    // 1501 row 2. Positions before or past the grid land in its first or last row, as -3000 does
    // in 0 and 99000 in 3.
    const Case cases[] = { { 1500, 1 }, { 1501, 2 }, { 500, 0 }, { -3000, 0 }, { 99000, 3 }, { 2400, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scanPosition);
        PositionBasedCumulator step(nullptr, grid());
        step.input(numbered(77, c.scanPosition, 0));
        const SliceList rows = step.slices();
        ASSERT_EQ(rows.slices.size(), 4);
        EXPECT_EQ(rows.expectedQty, 100);
        // Received counts slices, not rows: one slice came in, though four rows exist.
        EXPECT_EQ(rows.receivedQty, 1);
        for (int r = 0; r < 4; ++r) {
            // Every cell starts as SAMPLE_FILTERED, so a stray write to another row or column
            // would show.
            EXPECT_EQ(rows.slices[r][0], r == c.row ? 77 : SAMPLE_FILTERED) << r;
            EXPECT_EQ(rows.slices[r][1], SAMPLE_FILTERED);
        }
        EXPECT_EQ(rows.slices[c.row].auxIndices().value(0), 0);
    }
}

TEST(PositionBased, IndexStepsPlaceTheColumns)
{
    PositionBasedCumulator step(nullptr, grid());
    Slice s = dstest::sliceOf({ 10, 20, 30 }, 0, 2000); // index step 2 -> column 2
    s.setPeakIndex(0, 5);
    s.setPeakPosition(1, 7, 8);
    step.input(s);
    const Slice row = step.slices().slices[0];
    // Samples 10 and 20 land in columns 2 and 3. Sample 30 would need column 4, past the last one,
    // and is left out.
    EXPECT_EQ(dstest::samplesOf(row), QVector<qint16>({ SAMPLE_FILTERED, SAMPLE_FILTERED, 10, 20 }));
    // Each written cell records the index step, 2. The peak data moves along with its sample: that
    // of sample 0 goes to column 2 and that of sample 1 to column 3.
    EXPECT_EQ(row.auxIndices(), QVector<qint32>({ 0, 0, 2, 2 }));
    EXPECT_EQ(row.peakIndices(), QVector<qint32>({ 0, 0, 5, 0 }));
    EXPECT_EQ(row.peakPositions().at(3), qMakePair(7, 8));
}

TEST(PositionBased, AmplitudeMerge)
{
    struct Case
    {
        qint16 incoming;
        qint16 cell;
    };
    // The cell holds -500 and the larger magnitude wins, keeping its sign: 600 and -600 replace
    // it, -499 does not. At equal magnitude, 500, the cell stays. The value 32753 leaves it alone
    // too, although it is larger.
    const Case cases[] = { { 600, 600 }, { -600, -600 }, { 500, -500 }, { 32753, -500 }, { -499, -500 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.incoming);
        PositionBasedCumulator step(nullptr, grid());
        step.input(numbered(-500));
        step.input(numbered(c.incoming));
        EXPECT_EQ(step.slices().slices[0][0], c.cell);
    }
    PositionBasedCumulator empty(nullptr, grid());
    // A cell without data takes SAMPLE_MAX as its first value.
    empty.input(numbered(SAMPLE_MAX));
    EXPECT_EQ(empty.slices().slices[0][0], SAMPLE_MAX);
}

TEST(PositionBased, DepthMerge)
{
    auto depthSlice = [](qint16 v, qint32 second, bool withGates = true) {
        Slice s = numbered(v);
        if (withGates) {
            s.setFirstGateIndices({ 1 });
            s.setSecondGateIndices({ second });
        }
        return s;
    };
    struct Case
    {
        qint32 cellIndex;
        qint32 incomingIndex;
        bool taken;
    };
    // The second-gate index decides, not the sample: a smaller index replaces the cell, so 5 and
    // -1 win against 7, while 9 and an equal 7 lose. A cell index of 0 gives way even to 7.
    const Case cases[] = { { 0, 7, true }, { 7, 5, true }, { 7, -1, true }, { 7, 9, false }, { 7, 7, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.incomingIndex);
        CumulatorSettings s = grid();
        s.depthMode = true;
        PositionBasedCumulator step(nullptr, s);
        step.input(depthSlice(100, c.cellIndex));
        step.input(depthSlice(SAMPLE_NO_DATA, c.incomingIndex)); // codes may enter in depth mode
        const Slice row = step.slices().slices[0];
        EXPECT_EQ(row[0], c.taken ? SAMPLE_NO_DATA : 100);
        EXPECT_EQ(row.secondGateIndices().value(0), c.taken ? c.incomingIndex : c.cellIndex);
    }
    // Without a second-gate vector the slice's index counts as 0.
    CumulatorSettings s = grid();
    s.depthMode = true;
    PositionBasedCumulator step(nullptr, s);
    step.input(depthSlice(100, 7));
    step.input(depthSlice(200, 0, false));
    EXPECT_EQ(step.slices().slices[0][0], 200); // 0 < 7
    step.input(depthSlice(300, 0, false));
    EXPECT_EQ(step.slices().slices[0][0], 300); // the cell's index stayed 7
}

TEST(PositionBased, NotificationsAndEmissions)
{
    CumulatorSettings s = grid();
    s.sliceQty = 10;
    s.lastRow = 4;
    for (bool periodic : { true, false }) {
        SCOPED_TRACE(periodic);
        s.emitPeriodically = periodic;
        PositionBasedCumulator step(nullptr, s);
        Listener l(step);
        // The spy counts the progress signal apart from the emitted grids, since the two follow
        // different rules.
        QSignalSpy processed(&step, &AbstractStepQObject::sliceProcessed);
        QList<int> emittedAt;
        for (int i = 1; i <= 12; ++i) {
            // Comparing the list count before and after the call tells which input caused an
            // emission.
            const int before = l.r.lists.size();
            step.input(numbered(i));
            if (l.r.lists.size() > before)
                emittedAt.append(i);
        }
        // With a last row of 4, progress is reported at 4 and 8. Slice 12 would be next, but the
        // quantity of 10 has been reached by then.
        ASSERT_EQ(processed.size(), 2);
        EXPECT_EQ(processed[0][0].toInt(), 4);
        EXPECT_EQ(processed[1][0].toInt(), 8);
        // From the tenth slice on, each input emits the grid in both modes; the periodic mode adds
        // the emissions at 4 and 8.
        EXPECT_EQ(emittedAt, periodic ? QList<int>({ 4, 8, 10, 11, 12 }) : QList<int>({ 10, 11, 12 }));
    }
}

TEST(PositionBased, SettingsThatCannotPlaceACellWriteNone)
{
    struct Case
    {
        const char* what;
        std::function<void(CumulatorSettings&)> set;
        bool built;
    };
    // Fewer than one whole column leaves no grid at all. A bad step or span still builds the grid
    // but places nothing in it.
    const Case cases[] = {
        { "no columns", [](CumulatorSettings& s) { s.columnQty = 0; }, false },
        { "half a column", [](CumulatorSettings& s) { s.columnQty = 0.5; }, false },
        { "zero scan step", [](CumulatorSettings& s) { s.scanStep = 0; }, true },
        { "zero index step", [](CumulatorSettings& s) { s.indexStep = 0; }, true },
        { "negative index step", [](CumulatorSettings& s) { s.indexStep = -1; }, true },
        { "no index span", [](CumulatorSettings& s) { s.indexLength = 0; }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CumulatorSettings s = grid();
        // A quantity of 2 makes the second input the final one, so a grid that was built has to be
        // emitted once, with its cells untouched.
        s.sliceQty = 2;
        c.set(s);
        PositionBasedCumulator step(nullptr, s);
        Listener l(step);
        step.input(numbered(5, 0, 1000));
        step.input(numbered(6, 0, 1000));
        EXPECT_EQ(step.isEmpty(), !c.built);
        for (const Slice& row : step.slices().slices)
            EXPECT_EQ(dstest::samplesOf(row), QVector<qint16>(4, SAMPLE_FILTERED));
        EXPECT_EQ(l.r.lists.size(), c.built ? 1 : 0);
    }
    // A last row of 0: no notification period, the grid still comes at the end.
    CumulatorSettings s = grid(4, 0);
    s.sliceQty = 3;
    s.emitPeriodically = true;
    PositionBasedCumulator step(nullptr, s);
    Listener l(step);
    QSignalSpy processed(&step, &AbstractStepQObject::sliceProcessed);
    for (int i = 1; i <= 3; ++i)
        step.input(numbered(i));
    EXPECT_EQ(processed.size(), 0);
    EXPECT_EQ(l.r.lists.size(), 1);
    // A last row of 0 still means one row, number 0.
    EXPECT_EQ(step.slices().slices.size(), 1);
}

TEST(PositionBased, LaterSettingsDoNotResizeTheGrid)
{
    PositionBasedCumulator step(nullptr, grid(4, 1));
    step.input(numbered(1, 0, 0));
    CumulatorSettings wider = grid(8, 9);
    step.setSettings(wider);
    // The new settings would put position 9000 in row 9, but the grid was built with two rows of
    // four columns, so it lands in row 1.
    step.input(numbered(2, 9000, 0));
    const SliceList rows = step.slices();
    ASSERT_EQ(rows.slices.size(), 2);
    EXPECT_EQ(rows.slices[1].sampleQty(), 4u);
    EXPECT_EQ(rows.slices[1][0], 2); // the last row the grid has
}

TEST(PositionBased, EmittedGridsStayAsTheyWere)
{
    CumulatorSettings s = grid();
    // With a quantity of 1, both inputs emit the grid.
    s.sliceQty = 1;
    PositionBasedCumulator step(nullptr, s);
    Listener l(step);
    step.input(numbered(100));
    step.input(numbered(-900));
    ASSERT_EQ(l.r.lists.size(), 2);
    // The second input replaces 100 by -900 in the working grid. The first list must still show
    // 100, so emitted rows may not share later writes.
    EXPECT_EQ(l.r.lists[0].slices[0][0], 100);
    EXPECT_EQ(l.r.lists[1].slices[0][0], -900);
    step.reset();
    EXPECT_TRUE(step.isEmpty());
}
