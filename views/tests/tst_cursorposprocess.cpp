#include "stagefixture.h"

#include "views/draw/ascanviewproperties.h"
#include "views/process/cursorposprocess.h"

TEST(PositionConversions, CursorPoints)
{
    using Process = void (*)(const CursorPosValues&, const ViewScanData&, ViewRenderData&, int&, int&);
    struct Case
    {
        const char* name;
        Process process;
        int orientation;
        CursorPosValues pos;
        int x;
        int y;
    };
    CursorPosValues frame10;
    frame10.scanFrame = 10;
    frame10.sample = 40;
    CursorPosValues outside = frame10;
    outside.inScanArea = false;
    CursorPosValues beam;
    beam.focalLaw = 3;
    beam.sample = 40;
    const Case cases[] = {
        // 100 frames on 600 pixels: frame 10's band is 60..65, its centre 63.
        {"D-scan", &FindXYForDScan, 0, frame10, 63, 20},
        {"D-scan turned", &FindXYForDScan, 2, frame10, 20, 63},
        {"outside the scan area is sample 0", &FindXYForDScan, 0, outside, 63, 0},
        {"non-corrected beams run along rows", &FindXYForNCSScan, 0, beam, 20, 21},
        {"scrolling B-scan", &FindXYForScrollingBScan, 0, frame10, 10, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageFixture f(600, 400);
        f.state.setOrientation(c.orientation);
        f.properties.mPixelsPerLine = 6.0f;
        f.properties.mLinesPerPixel = 1.0f / 6;
        f.properties.mSamplesPerPixel = 2.0f;
        int x = -5, y = -5;
        c.process(c.pos, f.layout, f.state, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

// A line's band centre at a ratio a float cannot hold (1/17 line a pixel):
// every cursor and data-point conversion that places a beam or a frame by
// its band puts line 13 on pixel 13 x 17 + 9, none a pixel short.
TEST(PositionConversions, BandCentresAtARatioAFloatRoundsAgree)
{
    CursorPosValues frame13;
    frame13.scanFrame = 13;
    frame13.sample = 40;
    CursorPosValues beam13;
    beam13.focalLaw = 13;
    beam13.sample = 40;
    CursorPosValues encoded13;
    encoded13.scanFrame = 13;
    encoded13.zScan = 0.0;
    using Process = void (*)(const CursorPosValues&, const ViewScanData&, ViewRenderData&, int&, int&);
    const struct
    {
        const char* name;
        Process process;
        CursorPosValues pos;
        bool lineAcross;
    } cursors[] = {
        {"D-scan", &FindXYForDScan, frame13, true},
        {"non-corrected S-scan", &FindXYForNCSScan, beam13, false},
        {"encoded scrolling strip", &FindXYForEncodedScrolling, encoded13, true},
    };
    const auto fixture = [](StageFixture& f) {
        f.properties.mPixelsPerLine = 17.0f;
        f.properties.mLinesPerPixel = 1.0f / 17;
        f.properties.mSamplesPerPixel = 1.0f;
    };
    constexpr int kCentre = 13 * 17 + 9;
    for (const auto& c : cursors) {
        SCOPED_TRACE(c.name);
        StageFixture f(600, 400);
        fixture(f);
        int x = -5, y = -5;
        c.process(c.pos, f.layout, f.state, x, y);
        EXPECT_EQ(c.lineAcross ? x : y, kCentre);
    }
    using PointProcess = void (*)(const ViewScanData&, ViewRenderData&, ViewDataPoint&);
    const struct
    {
        const char* name;
        PointProcess process;
        bool lineAcross;
    } points[] = {
        {"data point", &FindXYFromDataPoint, false},
        {"encoded data point", &FindXYFromDataPointForEncoded, true},
    };
    for (const auto& c : points) {
        SCOPED_TRACE(c.name);
        StageFixture f(600, 400);
        fixture(f);
        ViewDataPoint point;
        point.value = 13;
        point.sample = 30;
        c.process(f.layout, f.state, point);
        EXPECT_EQ(c.lineAcross ? point.x : point.y, kCentre);
    }
}

TEST(PositionConversions, IndexAxes)
{
    StageFixture f(600, 400);
    f.layout.setScanAxis({0.0, 99.0, 1.0, 0.0, 100});
    CursorPosValues pos;
    int x = 0, y = 0;
    // C-scan: the lower index limit is row 0, the upper one row height (one
    // past the last row, before mirroring).
    pos.xScan = 10.0;
    pos.scanEncoder = -0.5;
    cScanPixel(pos, 10.0, 42.0, false, f.layout, f.state, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    pos.xScan = 42.0;
    cScanPixel(pos, 10.0, 42.0, false, f.layout, f.state, x, y);
    EXPECT_EQ(y, 400);
    // Top view: box points 0 and 3 at 10 and 30, position 25 on 400 rows.
    boxAxisPixel(25.0, 10.0, 30.0, 7.0, f.state, x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 300);
    // A box of no size gives no pixel.
    x = y = -3;
    boxAxisPixel(25.0, 10.0, 10.0, 7.0, f.state, x, y);
    EXPECT_EQ(x, -3);
}

TEST(PositionConversions, DataPoints)
{
    StageFixture f(800, 400);
    f.properties.mPixelsPerLine = 4.0f;
    f.properties.mLinesPerPixel = 0.25f;
    f.properties.mSamplesPerPixel = 1.0f;
    f.layout.setFrames(5, f.layout.totalFrameCount(), f.layout.frameCount(), f.layout.lineCount());
    // The first frame is taken from the line, as the encoded form does: line
    // 7 is the third of a view that starts at frame 5.
    ViewDataPoint point;
    point.value = 7;
    point.sample = 30;
    FindXYFromDataPoint(f.layout, f.state, point);
    EXPECT_EQ(point.x, 30);
    EXPECT_EQ(point.y, 10);
    FindXYFromDataPointForEncoded(f.layout, f.state, point);
    EXPECT_EQ(point.x, 10);
    EXPECT_EQ(point.y, 30);

    // Top view: beams 0 to 63 and value 31 give c = 0.5, on the x axis only,
    // the same for the mirrored orientation (the view mirrors).
    f.state.setBeamRange(0, 63);
    for (int orientation : {0, 1}) {
        f.state.setOrientation(orientation);
        ViewDataPoint top;
        top.value = 31;
        FindXYFromDataPointForTopView(f.layout, f.state, top);
        EXPECT_EQ(top.x, 400);
        EXPECT_EQ(top.y, -1);
    }
}

TEST(PositionConversions, AScanAmplitudePattern)
{
    StageFixture f(100, 50);
    AScanViewProperties properties;
    f.state.setKindProperties(&properties);
    QVector<int> rows(65536, 0);
    rows[65436] = 17;
    f.state.setAxisPixelMap(rows);
    f.state.setPixelSampleMap({0, 10, 20});
    ViewDataPoint point;
    point.value = -100;
    point.sample = 1;
    FindXYFromDataPointForAScan(f.layout, f.state, point);
    EXPECT_EQ(point.value, 65436);
    EXPECT_EQ(point.x, 10);
    EXPECT_EQ(point.y, 17);
    // Past the map: the last pixel; before it: pixel 0.
    point.value = 0;
    point.sample = 9;
    FindXYFromDataPointForAScan(f.layout, f.state, point);
    EXPECT_EQ(point.x, 99);
    point.sample = -4;
    FindXYFromDataPointForAScan(f.layout, f.state, point);
    EXPECT_EQ(point.x, 0);
}
