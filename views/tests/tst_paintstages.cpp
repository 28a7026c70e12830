#include "stagefixture.h"

#include "views/draw/encodedstages.h"
#include "views/draw/gridstages.h"
#include "views/draw/paintstages.h"

#include <algorithm>
#include <vector>

namespace {

// An encoded view of `positions` scan positions on `width` columns of
// `height` rows, one sample per row: position k's colours are entries
// k x height .. of the colour buffer.
struct EncodedView : StageFixture
{
    EncodedView(int positions, int width, int height)
        : StageFixture(width, height)
    {
        layout.setSamplesPerBeam(height);
        layout.setScanAxis({0, double(positions - 1), 1, 0, positions});
        QVector<int> boundaries(positions);
        for (int k = 0; k < positions; ++k)
            boundaries[k] = k * width / positions;
        state.setAxisPixelMap(boundaries);
        state.setMissingLines(QVector<quint8>(positions, 1));
        QVector<int> pixels(height);
        for (int y = 0; y < height; ++y)
            pixels[y] = y;
        state.setPixelSampleMap(pixels);
        QVector<QRgb> colors(positions * height);
        for (int i = 0; i < colors.size(); ++i)
            colors[i] = 0xFF000000u | QRgb(0x100 + i);
        state.setColorBuffer(colors);
    }

    StageOutput arrive(RenderStage stage, int position)
    {
        layout.setEncoderPositions(layout.indexAxis().position, position, layout.thirdPosition());
        properties.mCurrentLine = position;
        properties.mCurrentOffset = position * layout.samplesPerBeam();
        const qint16 samples[1] = {0};
        return run(stage, samples, 1);
    }

    QRgb colorOf(int position, int row) const { return 0xFF000000u | QRgb(0x100 + position * layout.samplesPerBeam() + row); }
};

} // namespace

TEST(PaintStages, EncodedBandsPaintWhenEveryPositionOfTheirColumnHasArrived)
{
    // Four positions on two columns: positions 0 and 1 share column 0.
    EncodedView v(4, 2, 3);
    v.state.setAxisPixelMap({0, 0, 1, 1});
    v.arrive(drawEncodedColumnOnScanAxis, 0);
    EXPECT_EQ(v.pixel(0, 1), entry(kNoDataColorIndex));
    v.arrive(drawEncodedColumnOnScanAxis, 1);
    EXPECT_EQ(v.pixel(0, 1), v.colorOf(1, 1));
    EXPECT_EQ(v.pixel(1, 1), 0xFF123456u);

    // Rows: the same with positions along y.
    EncodedView r(2, 3, 4);
    r.state.setAxisPixelMap({0, 2});
    r.state.setPixelSampleMap({0, 1, 2});
    r.arrive(drawEncodedRowOnScanAxis, 1);
    EXPECT_EQ(r.pixel(2, 3), r.colorOf(1, 2));
    EXPECT_EQ(r.pixel(2, 1), 0xFF123456u);
}

TEST(PaintStages, OutsideTheAxisAndIndexLineChanges)
{
    EncodedView v(2, 2, 2);
    v.properties.mCurrentLine = -1;
    const qint16 samples[1] = {0};
    const StageOutput out = v.run(drawEncodedColumnOnScanAxis, samples, 1);
    EXPECT_EQ(out.samples, nullptr);
    EXPECT_EQ(out.count, 0u);
    EXPECT_EQ(v.pixel(0, 0), 0xFF123456u);

    // Another index line clears the image once, then paints the new band.
    v.arrive(drawEncodedColumnOnScanAxis, 0);
    v.arrive(drawEncodedColumnOnScanAxis, 1);
    v.clear(0xFF000000u);
    v.drawer->image->fill(0xFFABCDEFu);
    v.layout.setEncoderPositions(3, v.layout.scanAxis().position, v.layout.thirdPosition());
    v.arrive(drawEncodedColumnOnScanAxis, 0);
    EXPECT_EQ(v.properties.mIndexAxisLine, 3);
    EXPECT_EQ(v.pixel(1, 0), 0xFF000000u);
    EXPECT_EQ(v.pixel(0, 0), v.colorOf(0, 0));
    v.drawer->image->setPixel(1, 0, 0xFFABCDEFu);
    v.arrive(drawEncodedColumnOnScanAxis, 0);
    EXPECT_EQ(v.pixel(1, 0), 0xFFABCDEFu);

    // An empty colour buffer paints the fill colour.
    resizeColorBuffer(v.state, v.state.colorBufferSize(), 0xFF00AA00u);
    v.arrive(drawEncodedColumnOnScanAxis, 1);
    EXPECT_EQ(v.pixel(1, 1), 0xFF00AA00u);
}

TEST(PaintStages, MergedBandInsideTheIndexBand)
{
    // Two index positions on six rows: index position 1 owns rows 3 to 5.
    EncodedView v(2, 2, 6);
    v.layout.setIndexAxis({0, 1, 1, 1, 2});
    v.state.setMissingLines(QVector<quint8>(2, 0));
    v.arrive(drawMergedEncodedColumnBlock, 1);
    EXPECT_EQ(v.pixel(1, 2), 0xFF123456u);
    EXPECT_EQ(v.pixel(1, 3), v.colorOf(1, 0));
    EXPECT_EQ(v.pixel(1, 5), v.colorOf(1, 0));
    v.state.setIndexBandLines(2);
    v.arrive(drawMergedEncodedColumnLines, 0);
    EXPECT_EQ(v.pixel(0, 3), v.colorOf(0, 0));
    EXPECT_EQ(v.pixel(0, 4), v.colorOf(0, 3));
    EXPECT_EQ(v.pixel(0, 5), 0xFF123456u);
    // No index positions: nothing drawn.
    v.layout.setIndexAxis({0, -2, 1, 0, 0});
    v.clear(0xFF123456u);
    v.arrive(drawMergedEncodedColumnBlock, 0);
    EXPECT_EQ(v.pixel(0, 0), 0xFF123456u);
}

TEST(PaintStages, EncodedScrollingWindow)
{
    // 40 positions, 20 shown, 2 pixels each.
    EncodedView v(40, 40, 1);
    v.properties.mVisibleLines = 20;
    v.properties.mPixelsPerLine = 2;
    for (int p = 0; p <= 15; ++p)
        v.arrive(scrollEncodedHorizontalOnScanAxis, p);
    // Up to p = 15 the window starts at 0: position p in slot p.
    EXPECT_EQ(v.pixel(30, 0), v.colorOf(15, 0));
    v.arrive(scrollEncodedHorizontalOnScanAxis, 16);
    // From p = 16 on it scrolls: p stays in slot 15.
    EXPECT_EQ(v.pixel(30, 0), v.colorOf(16, 0));
    EXPECT_EQ(v.pixel(28, 0), v.colorOf(15, 0));
    // Forward by 2: the image moves 4 pixels and slots 18 and 19 show the
    // positions entering at the end.
    v.arrive(scrollEncodedHorizontalOnScanAxis, 18);
    EXPECT_EQ(v.pixel(30, 0), v.colorOf(18, 0));
    EXPECT_EQ(v.pixel(26, 0), v.colorOf(16, 0));
    EXPECT_EQ(v.pixel(36, 0), v.colorOf(21, 0));
    EXPECT_EQ(v.pixel(38, 0), v.colorOf(22, 0));
}

TEST(PaintStages, StackingMovesBackByTheScrollBlock)
{
    EncodedView v(1, 400, 2);
    v.state.setColorBuffer({0xFF000001u, 0xFF000002u});
    v.properties.mScrollBlock = 200;
    v.properties.mCurrentOffset = 0;
    const qint16 samples[1] = {0};
    for (int i = 0; i < 400; ++i)
        v.run(scrollStackingHorizontal, samples, 1);
    EXPECT_EQ(v.properties.mWritePosition, 400);
    EXPECT_EQ(v.pixel(399, 1), 0xFF000002u);
    v.drawer->frameLayer->setPixel(250, 0, 0xFFEEEEEEu);
    v.state.setColorBuffer({0xFF000003u, 0xFF000004u});
    v.run(scrollStackingHorizontal, samples, 1);
    EXPECT_EQ(v.properties.mWritePosition, 201);
    EXPECT_EQ(v.pixel(200, 0), 0xFF000003u);
    EXPECT_EQ(v.pixel(50, 0), 0xFFEEEEEEu);
    EXPECT_EQ(v.pixel(201, 0), 0xFF123456u);
    // Paused: the slice replaces the line written last.
    v.state.setPaused(true);
    v.state.setColorBuffer({0xFF000005u, 0xFF000006u});
    v.run(scrollStackingHorizontal, samples, 1);
    EXPECT_EQ(v.properties.mWritePosition, 201);
    EXPECT_EQ(v.pixel(200, 0), 0xFF000005u);
}

TEST(PaintStages, SmoothShowsTheImageBeforeTheSlice)
{
    EncodedView v(1, 3, 4);
    v.state.setPixelSampleMap({0, 0, 0, 0});
    const qint16 samples[1] = {0};
    v.state.setColorBuffer({0xFF000001u});
    v.run(scrollSmoothVertical, samples, 1);
    v.state.setColorBuffer({0xFF000002u});
    v.run(scrollSmoothVertical, samples, 1);
    // Shown: the layer before the second slice's line.
    EXPECT_EQ(v.pixel(0, 0), 0xFF000001u);
    EXPECT_EQ(v.drawer->frameLayer->pixel(0, 0), 0xFF000002u);
    EXPECT_EQ(v.drawer->frameLayer->pixel(0, 1), 0xFF000001u);
    // Paused: line 0 is overwritten without a shift.
    v.state.setPaused(true);
    v.state.setColorBuffer({0xFF000003u});
    v.run(scrollSmoothVertical, samples, 1);
    EXPECT_EQ(v.drawer->frameLayer->pixel(0, 0), 0xFF000003u);
    EXPECT_EQ(v.drawer->frameLayer->pixel(0, 1), 0xFF000001u);
}

// A scrolling view draws its grid over the picture after every slice; the
// grid moves between slices. In both modes and both directions the image
// is always the picture the stage shows (the frame layer in Stacking, the
// layer before the slice in Smooth) with the grid of that pass only.
TEST(PaintStages, ScrollingPicturesCarryOnlyTheLatestGrid)
{
    const struct
    {
        const char* name;
        RenderStage stage;
        bool smooth;
    } cases[] = {
        {"stacking, columns", scrollStackingHorizontal, false},
        {"stacking, rows", scrollStackingVertical, false},
        {"smooth, columns", scrollSmoothHorizontal, true},
        {"smooth, rows", scrollSmoothVertical, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EncodedView v(1, 12, 9);
        QVector<int> pixels(12);
        for (int p = 0; p < 12; ++p)
            pixels[p] = p % 9;
        v.state.setPixelSampleMap(pixels);
        v.properties.mScrollBlock = 5;
        v.properties.mCurrentOffset = 0;
        GridFlags grid;
        grid.vertical = true;
        grid.horizontal = true;
        v.state.setGrid(&grid);
        const qint16 samples[1] = {0};
        for (int pass = 0; pass < 30; ++pass) {
            SCOPED_TRACE(pass);
            QVector<QRgb> colors = v.state.colorBuffer();
            for (int i = 0; i < colors.size(); ++i)
                colors[i] = 0xFF000000u | QRgb(pass * 256 + i);
            v.state.setColorBuffer(colors);
            v.state.setPaused(pass % 7 == 6);
            v.state.setTicks(true, {pass % 12, (pass * 5) % 12});
            v.state.setTicks(false, {pass % 9});
            // Smooth shows the layer as it was before this slice.
            const QImage before = v.drawer->frameLayer->copy();
            v.run(c.stage, samples, 1);
            v.run(drawViewGrid, samples, 1);
            StageFixture expected(12, 9);
            y2dLock(expected.drawer.get());
            y2dSetImage(expected.drawer.get(), c.smooth ? before : *v.drawer->frameLayer);
            y2dUnlock(expected.drawer.get());
            drawGridLines(&grid, expected.drawer.get(), &v.state, nullptr);
            ASSERT_EQ(v.image(), expected.image());
        }
    }
}

TEST(EncodedPlacement, SlicesLandInTheCellOfTheirScanPosition)
{
    struct Case
    {
        const char* name;
        double position;
        double step;
        int cell; // -1: dropped
    };
    // Positions 0 to 9 in steps of 1: cells 0 to 9, from -0.5 to 9.5.
    const Case cases[] = {
        {"start - step/2 is cell 0", -0.5, 1.0, 0},
        {"inside the last cell", 9.49, 1.0, 9},
        {"end + step/2 is outside", 9.5, 1.0, -1},
        {"before the area", -0.6, 1.0, -1},
        {"a step of 0", 3.0, 0.0, -1},
        {"a negative step", 3.0, -1.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageFixture f(10, 4);
        std::vector<qint16> table(10 * 4, 7);
        f.properties.mEncodedBuffer = table.data();
        f.properties.mEncodedBufferSize = int(table.size());
        f.layout.setScanAxis({0.0, 9.0, c.step, c.position, 10});
        f.layout.setSamplesPerBeam(4);
        const qint16 slice[] = {1, 2, 3, 4, 5, 6};
        const void* out = nullptr;
        quint32 outCount = 99;
        // Longer slices copy only one row.
        placeSamplesAtScanPosition(f.layout, f.state, slice, 6, &out, &outCount, nullptr);
        if (c.cell < 0) {
            EXPECT_EQ(outCount, 0u);
            EXPECT_EQ(f.properties.mCurrentLine, -1);
            EXPECT_EQ(f.properties.mCurrentOffset, -1);
            EXPECT_EQ(std::count(table.begin(), table.end(), qint16(7)), 40);
            continue;
        }
        EXPECT_EQ(out, table.data());
        EXPECT_EQ(outCount, 40u);
        EXPECT_EQ(f.properties.mCurrentLine, c.cell);
        EXPECT_EQ(f.properties.mDirtyLastSample, 3);
        EXPECT_EQ(table[size_t(c.cell * 4)], 1);
        EXPECT_EQ(table[size_t(c.cell * 4 + 3)], 4);
        EXPECT_EQ(std::count(table.begin(), table.end(), qint16(7)), 36);
    }
}

TEST(EncodedPlacement, ATableSmallerThanTheAxisAndAnIndexMoveAreSafe)
{
    StageFixture f(10, 4);
    // The axis says 10 cells, the table holds 2 rows of 3 stripes.
    std::vector<qint16> table(6, 5);
    f.properties.mEncodedBuffer = table.data();
    f.properties.mEncodedBufferSize = int(table.size());
    f.state.setStripeCount(3);
    f.layout.setScanAxis({0.0, 9.0, 1.0, 8.0, 10});
    const qint16 slice[] = {1, 2, 3};
    const void* out = nullptr;
    quint32 outCount = 0;
    placeStripesAtScanPosition(f.layout, f.state, slice, 3, &out, &outCount, nullptr);
    EXPECT_EQ(outCount, 0u);
    // A new index cell clears the table before the slice is stored.
    f.layout.setEncoderPositions(f.layout.indexAxis().position, 1.0, f.layout.thirdPosition());
    f.layout.setIndexAxis({0.0, 5.0, 1.0, 2.0, 6});
    f.properties.mIndexAxisLine = 0;
    placeStripesAtScanPosition(f.layout, f.state, slice, 3, &out, &outCount, nullptr);
    EXPECT_EQ(outCount, 6u);
    EXPECT_EQ(table, (std::vector<qint16> {0, 0, 0, 1, 2, 3}));
}
