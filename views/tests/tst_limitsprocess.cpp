/*
 * Checks the arithmetic that turns a scan layout and a view's pixel size into scale ratios,
 * pixel-to-data lookup maps and axis limits, with numbers small enough to work by hand. The
 * fixture's layout is the input, and its state and properties receive ratios, counts and maps. Map
 * builders read ratios and counts from those properties, so a test either runs the ratio step
 * first or writes the values itself. State carries over between calls within a test, which makes
 * the order of the setters matter. Limits come back through reference arguments, while the view's
 * own state is written only when a last argument of true is passed.
 */
#include "stagefixture.h"

#include "views/draw/ascanviewproperties.h"
#include "views/draw/calibcurveproperties.h"
#include "views/draw/wedgedelaycurveproperties.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "testsupport/capturedstderr.h"

#include <cmath>

TEST(ScaleRatios, LinesAndSamples)
{
    StageFixture f(600, 400);
    setScanPositions(f.layout, 100);
    f.layout.setSamplesPerBeam(500);
    CalculateRatioLinesSamples(f.layout, f.state);
    // Samples run along the 400-pixel height here, and the ratio counts the steps between samples:
    // (500 - 1) / 400 = 1.2475. Lines are counted whole, so 100 lines on 600 pixels give 6 pixels
    // each.
    EXPECT_FLOAT_EQ(f.properties.mSamplesPerPixel, 1.2475f);
    EXPECT_FLOAT_EQ(f.properties.mLinesPerPixel, 100.0f / 600);
    EXPECT_FLOAT_EQ(f.properties.mPixelsPerLine, 6.0f);
    EXPECT_FLOAT_EQ(f.properties.mPixelsPerSample, 400.0f / 499);
    EXPECT_EQ(f.properties.mSamplesPerLine, 500);
    EXPECT_EQ(f.properties.mDataLineCount, 100);
    // Orientation 2 swaps the axes: samples now share the 600-pixel width, and the 100 lines share
    // the height at 400 / 100 = 4 pixels each.
    f.state.setOrientation(2);
    CalculateRatioLinesSamples(f.layout, f.state);
    EXPECT_FLOAT_EQ(f.properties.mSamplesPerPixel, 499.0f / 600);
    EXPECT_FLOAT_EQ(f.properties.mPixelsPerLine, 4.0f);
    // A negative orientation sets the counts only.
    f.state.setOrientation(-1);
    // The count changes to 7 while the ratio must stay at the 4 of the previous call, which tells
    // a skipped ratio from a recomputed one.
    setScanPositions(f.layout, 7);
    CalculateRatioLinesSamples(f.layout, f.state);
    EXPECT_EQ(f.properties.mLineCount, 7);
    EXPECT_FLOAT_EQ(f.properties.mPixelsPerLine, 4.0f);
}

// The first calculation leaves known ratios behind, so that a division skipped later shows as an
// unchanged value and not as a default.
TEST(ScaleRatios, ZeroDivisorsKeepThePreviousRatios)
{
    StageFixture f(600, 400);
    setScanPositions(f.layout, 100);
    f.layout.setSamplesPerBeam(500);
    CalculateRatioLinesSamples(f.layout, f.state);
    setScanPositions(f.layout, 0);
    CalculateRatioLinesSamples(f.layout, f.state);
    EXPECT_FLOAT_EQ(f.properties.mPixelsPerLine, 6.0f);
    // This ratio has the pixel count as its divisor, so zero lines need not preserve it; it only
    // has to be a finite number.
    EXPECT_TRUE(std::isfinite(f.properties.mLinesPerPixel));

    // The encoded end view's one sample: infinite pixels per sample by design.
    f.layout.setScanAxis({0, 99.9, 1, 0, 100});
    CalculateRatioEndViewEnc(f.layout, f.state);
    EXPECT_TRUE(std::isinf(f.properties.mPixelsPerSample));
    EXPECT_FLOAT_EQ(f.properties.mSamplesPerPixel, 1.0f / 400);
    EXPECT_EQ(f.properties.mLineCount, 100);

    // A one-beam curve view.
    CalibCurveProperties curve;
    curve.mPixelsPerBeam = 2.5f;
    f.state.setKindProperties(&curve);
    // First and last beam are the same, so there are no steps between beams to divide the width
    // by. The pixels per beam set beforehand must survive, in the float and in the double
    // properties alike.
    f.state.setBeamRange(3, 3);
    CalculateRatioCalibCurve(f.layout, f.state);
    EXPECT_FLOAT_EQ(curve.mPixelsPerBeam, 2.5f);
    WedgeDelayCurveProperties wedge;
    wedge.mPixelsPerBeam = 1.5;
    f.state.setKindProperties(&wedge);
    CalculateRatioWedgeDelayCurve(f.layout, f.state);
    EXPECT_DOUBLE_EQ(wedge.mPixelsPerBeam, 1.5);
}

TEST(ScaleRatios, CScanCountsScanPositions)
{
    StageFixture f(600, 400);
    f.layout.setScanAxis({0, 99.9, 1, 0, 100});
    f.state.setStripeCount(41);
    CalculateRatioCScan(f.layout, f.state);
    EXPECT_EQ(f.properties.mLineCount, 100);
    EXPECT_EQ(f.properties.mScrollBlock, 300);
    // Stripes are counted whole, 41 over 400 pixels, unlike the samples of a line, where one is
    // subtracted first. The scroll block is half of the 600-pixel width.
    EXPECT_FLOAT_EQ(f.properties.mSamplesPerPixel, 41.0f / 400);
}

// A band is a whole number of pixels and the visible count is what fits in the width. 150
// positions get 600 / 150 = 4 pixels. 7 positions get 85.7, rounded to 86, and only 6 such bands
// fit in 600. 1000 positions would get 0.6 pixel, but the band is 3 pixels wide, so 200 are
// visible.
TEST(ScaleRatios, ScrollingBandsOfWholePixels)
{
    const struct {
        int positions;
        int visible;
        float pixels;
    } cases[] = {{1000, 200, 3.0f}, {150, 150, 4.0f}, {7, 6, 86.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.positions);
        StageFixture f(600, 400);
        setScanPositions(f.layout, c.positions);
        CalculateRatioScrolling(f.layout, f.state);
        EXPECT_EQ(f.properties.mVisibleLines, c.visible);
        EXPECT_FLOAT_EQ(f.properties.mPixelsPerLine, c.pixels);
        EXPECT_EQ(f.properties.mScrollBlock, 300);
    }
    // No positions: the previous band stays.
    StageFixture f(600, 400);
    setScanPositions(f.layout, 150);
    CalculateRatioScrolling(f.layout, f.state);
    setScanPositions(f.layout, 0);
    CalculateRatioScrolling(f.layout, f.state);
    EXPECT_FLOAT_EQ(f.properties.mPixelsPerLine, 4.0f);
}

TEST(PixelMaps, CScanAndBScan)
{
    StageFixture f(4, 2);
    f.properties.mDataLineCount = 2;
    f.state.setStripeCount(3);
    // The image map has one entry per pixel, row by row, 4 x 2 = 8, and is given its size before
    // the builder fills it.
    f.state.setPixelSampleMap(QVector<int>(8, 0));
    BuildPixelMapForCScan(f.layout, f.state);
    EXPECT_EQ(f.state.pixelSampleMap(), (QVector<int>{0, 0, 3, 3, 1, 1, 4, 4}));
    EXPECT_EQ(f.state.lineSliceMap(), (QVector<quint32>{0, 0, 1, 1}));

    f.properties.mSamplesPerLine = 4;
    BuildPixelMapForBScan(f.layout, f.state);
    EXPECT_EQ(f.state.pixelSampleMap(), (QVector<int>{0, 0, 4, 4, 2, 2, 6, 6}));

    // An image of no height in the vertical orientations: the line map
    // empties and the image map stays.
    StageFixture g(4, 0);
    g.state.setOrientation(2);
    g.properties.mDataLineCount = 2;
    // A stale entry, so that the empty map checked below can only come from the builder clearing
    // it.
    g.state.setLineSliceMap({9});
    BuildPixelMapForCScan(g.layout, g.state);
    EXPECT_TRUE(g.state.lineSliceMap().isEmpty());
}

TEST(PixelMaps, ScrollingStripeAndSectorial)
{
    StageFixture f(10, 400);
    f.layout.setSamplesPerBeam(1000);
    f.state.setPixelSampleMap(QVector<int>(400, 0));
    BuildPixelMapForScrolling(f.layout, f.state);
    // 1000 samples on 400 rows is a step of 2.5, cut down to whole samples: row 1 reads 2 and row
    // 399 reads 997 (from 997.5).
    EXPECT_EQ(f.state.pixelSampleMap()[1], 2);
    EXPECT_EQ(f.state.pixelSampleMap()[399], 997);

    f.state.setAxisPixelMap(QVector<int>(4, 0));
    BuildPixelMapForStripe(f.layout, f.state);
    // The step is again 2.5, taken from the 400-pixel view and not from the length of the map:
    // four entries cover only the first four pixels, 0, 2.5, 5 and 7.5 cut down.
    EXPECT_EQ(f.state.axisPixelMap(), (QVector<int>{0, 2, 5, 7}));

    StageFixture s(4, 2);
    s.layout.setBeamCount(2);
    s.properties.mSamplesPerLine = 8;
    s.state.setPixelSampleMap(QVector<int>(8, 0));
    BuildPixelMapForNCSScan(s.layout, s.state);
    // Beams go down the rows and samples across the columns here. With 8 samples on 4 columns each
    // column advances 2, and the second row starts at beam 1, index 8.
    EXPECT_EQ(s.state.pixelSampleMap(), (QVector<int>{0, 2, 4, 6, 8, 10, 12, 14}));
}

TEST(PixelMaps, AScanAmplitudesAndSamples)
{
    StageFixture f(50, 201);
    AScanViewProperties ascan;
    f.state.setKindProperties(&ascan);
    f.layout.setSignal(1, f.layout.dataResolution());
    f.layout.setSamplesPerBeam(10);
    // One entry for each 16-bit pattern, so a signed amplitude can index the map once it is read
    // as unsigned.
    f.state.setAxisPixelMap(QVector<int>(65536, 0));
    f.state.setPixelSampleMap(QVector<int>(10, 0));
    ascan.mPixelsPerSample = 2.5f;
    // Only the start of the range moves; the last sample is passed back as it was.
    f.state.setSampleRange(2, f.state.lastSample());
    BuildPixelMapForAScan(f.layout, f.state);
    // Amplitude 0 is on the bottom row, 200, and 16376 on the top row. Index 65436 is -100 in 16
    // bits: it lies 1.2 rows below zero, at 201, one past the last row. The map does not clamp, so
    // whoever draws from it must expect rows outside the image.
    EXPECT_EQ(f.state.axisPixelMap()[0], 200);
    EXPECT_EQ(f.state.axisPixelMap()[16376], 0);
    EXPECT_EQ(f.state.axisPixelMap()[8188], 100);
    EXPECT_EQ(f.state.axisPixelMap()[65436], 201);
    EXPECT_EQ(f.state.pixelSampleMap()[2], 0);
    // Pixels count from the first sample of the range: (9 - 2) x 2.5 = 17.5, cut down to 17.
    EXPECT_EQ(f.state.pixelSampleMap()[9], 17);
}

TEST(ScaleRatios, AScanLastSampleOnTheLastPixel)
{
    StageFixture f(101, 50);
    AScanViewProperties ascan;
    f.state.setKindProperties(&ascan);
    f.layout.setSamplesPerBeam(201);
    f.state.setSampleRange(0, 200);
    f.state.setAmplitudeRange(0, 16376);
    CalculateRatioAScan(f.layout, f.state);
    // Steps are divided by steps: (101 - 1) pixels over (201 - 1) samples. The map built below
    // then puts sample 200 at 200 x 0.5 = 100, the last column.
    EXPECT_FLOAT_EQ(ascan.mPixelsPerSample, 0.5f);
    // Without preferences the range is 100 %.
    EXPECT_FLOAT_EQ(ascan.mPixelsPerAmplitude, 49.0f / 16376);
    f.state.setPixelSampleMap(QVector<int>(201, 0));
    f.state.setAxisPixelMap(QVector<int>(65536, 0));
    BuildPixelMapForAScan(f.layout, f.state);
    EXPECT_EQ(f.state.pixelSampleMap().last(), 100);
}

TEST(PixelMaps, CurveViews)
{
    StageFixture f(100, 50);
    WedgeDelayCurveProperties wedge;
    wedge.mPixelsPerBeam = 10.0;
    f.state.setKindProperties(&wedge);
    f.layout.setBeamCount(10);
    f.state.setBeamRange(2, f.state.lastBeam());
    f.state.setPixelSampleMap(QVector<int>(10, 0));
    // Every orientation: the blit mirrors the view.
    for (int orientation : {0, 1, 2, 3}) {
        f.state.setOrientation(orientation);
        BuildPixelMapForWedgeDelayCurve(f.layout, f.state);
        EXPECT_EQ(f.state.pixelSampleMap()[2], 0);
        // Relative to the first beam of the range: (9 - 2) x 10 = 70, in each orientation.
        EXPECT_EQ(f.state.pixelSampleMap()[9], 70);
    }

    CalibCurveProperties curve;
    curve.mPixelsPerBeam = 4.5f;
    curve.mPixelsPerAmplitude = 0.5f;
    f.state.setKindProperties(&curve);
    f.state.setAmplitudeRange(0, 100);
    f.state.setAxisPixelMap(QVector<int>(101, 0));
    f.state.setPixelSampleMap(QVector<int>(3, 0));
    BuildPixelMapForCalibCurve(f.layout, f.state);
    // The bottom row is 50 - 1 = 49, and amplitude 99 lies 49.5 pixels above it, which ends on row
    // 0.
    EXPECT_EQ(f.state.axisPixelMap()[0], 49);
    EXPECT_EQ(f.state.axisPixelMap()[99], 0);
    // The beam range still starts at 2 from the part above, yet beam 2 lands on 2 x 4.5 = 9: this
    // map counts from beam 0, unlike the wedge delay one.
    EXPECT_EQ(f.state.pixelSampleMap()[2], 9);
}

TEST(DisplayLimits, AxesByProcess)
{
    using Process = void (*)(const ViewScanData&, ViewRenderData&, float&, float&);
    struct Case
    {
        const char* name;
        Process process;
        float start;
        float end;
    };
    StageFixture f(500, 300);
    f.layout.setScanAxis({0.0, 100.0, 1.0, 0.0, 101});
    f.layout.setPathWindow(10.0f, 60.0f);
    f.layout.setSamplesPerBeam(100);
    f.state.setSampleRange(20, 60);
    f.properties.mSampleOrigin = 10;
    f.state.setAmplitudeRange(0, 16376);
    f.layout.setScanType(1);
    f.layout.setBeamCount(64);
    // Expected limits for orientation 0. The scan axis reaches half a step past both end
    // positions. The path window maps samples 20 to 60, less the origin 10, at 50 / 100 path per
    // sample from 10: 15 to 35. Amplitude is in percent, and beams are numbered from 1.
    const Case cases[] = {
        {"scan axis", &FindLimitsForScanAxis, -0.5f, 100.5f},
        {"scrolling", &FindLimitsForScrollingView, 0.0f, 500.0f},
        {"sound path", &FindLimitsForSoundPath, 10.0f, 60.0f},
        {"sound path window", &FindLimitsForSoundPathWindow, 15.0f, 35.0f},
        {"calibration curve amplitude", &FindVLimitsForCalibCurve, 0.0f, 100.0f},
        {"calibration curve beams", &FindHLimitsForCalibCurve, 1.0f, 64.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float start = -7.0f, end = -7.0f;
        c.process(f.layout, f.state, start, end);
        EXPECT_FLOAT_EQ(start, c.start);
        EXPECT_FLOAT_EQ(end, c.end);
        // The mirrored orientations give the limits of their unmirrored ones.
        for (int orientation : {0, 2}) {
            // The two pairs start from different values, so a function that writes nothing fails
            // the comparison instead of passing by chance.
            float s0 = 0, e0 = 0, s1 = 1, e1 = 1;
            f.state.setOrientation(orientation);
            c.process(f.layout, f.state, s0, e0);
            f.state.setOrientation(orientation + 1);
            c.process(f.layout, f.state, s1, e1);
            EXPECT_EQ(s0, s1);
            EXPECT_EQ(e0, e1);
        }
        f.state.setOrientation(0);
    }
    // An orientation outside 0 to 3 must leave the outputs alone, even when writing to the view is
    // allowed.
    f.state.setOrientation(7);
    float start = -7.0f, end = -7.0f;
    FindLimitsForScrollingView(f.layout, f.state, start, end);
    FindLimitsForEncodedScrolling(f.layout, f.state, start, end, true);
    EXPECT_EQ(start, -7.0f);
    EXPECT_EQ(end, -7.0f);
}

TEST(DisplayLimits, EncodedScrollingWindow)
{
    struct Case
    {
        double position;
        float start;
        int firstLine;
    };
    // 1000 positions on 500 pixels, one pixel each: the window is 500.5 long.
    const Case cases[] = {{100.0, -0.5f, 0}, {700.0, float(700.0 - 375.375) - 0.5f, 324}, {900.0, 499.0f, 499}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        StageFixture f(500, 200);
        f.layout.setScanAxis({0.0, 1000.0, 1.0, c.position, 1000});
        f.properties.mPixelsPerLine = 1.0f;
        float start = 0, end = 0;
        FindLimitsForEncodedScrolling(f.layout, f.state, start, end);
        EXPECT_FLOAT_EQ(start, c.start);
        EXPECT_FLOAT_EQ(end, c.start + 500.5f);
        EXPECT_EQ(f.properties.mFirstLine, 0) << "written only under the view's lock";
        FindLimitsForEncodedScrolling(f.layout, f.state, start, end, true);
        EXPECT_EQ(f.properties.mFirstLine, c.firstLine);
    }
}

TEST(DisplayLimits, ZeroDivisorsChangeNothing)
{
    StageFixture f(500, 200);
    f.layout.setSamplesPerBeam(0);
    float start = 3.0f, end = 4.0f;
    FindLimitsForSoundPath(f.layout, f.state, start, end);
    FindLimitsForSoundPathWindow(f.layout, f.state, start, end);
    // First a zero step with positions present, then a valid step with no positions.
    f.layout.setScanAxis({0.0, 10.0, 0.0, 5.0, 10});
    FindLimitsForEncodedScrolling(f.layout, f.state, start, end, true);
    f.layout.setScanAxis({0.0, 10.0, 1.0, 5.0, 0});
    FindLimitsForEncodedScrolling(f.layout, f.state, start, end, true);
    EXPECT_EQ(start, 3.0f);
    EXPECT_EQ(end, 4.0f);
}

TEST(DisplayLimits, CScanIndexExtent)
{
    struct Case
    {
        float startAngle;
        float stopAngle;
        float start;
        float end;
    };
    // At an angle the extent shifts by the path times its sine: the start is 10 + 5 x sin 30° =
    // 12.5, from the path's start of 5. The start uses the first beam's zone start, the end the
    // last beam's zone stop.
    const Case cases[] = {{0.0f, 0.0f, 10.0f, 42.0f},
        {float(M_PI / 6), float(M_PI / 3), 12.5f, 42.0f + float(std::sin(M_PI / 3)) * 5.0f}};
    QVector<zel::config::Scan::InterExitPoint> points(64);
    points.first().zoneStart.setX(10.0);
    points.first().zoneStop.setX(12.0);
    points.last().zoneStart.setX(40.0);
    points.last().zoneStop.setX(42.0);
    for (const Case& c : cases) {
        StageFixture f(500, 200);
        f.layout.setBeamCount(64);
        f.layout.setPathWindow(5.0f, f.layout.stopPath());
        f.layout.setAnglesRad(c.startAngle, c.stopAngle);
        // Deliberately outside the 64 beams. The limits still come from beams 0 and 63, and the
        // state is clamped to them only by the call that may write.
        f.state.setBeamRange(-3, 200);
        float start = 0, end = 0;
        ASSERT_TRUE(cScanIndexLimits(points, f.layout, f.state, start, end, false));
        EXPECT_NEAR(start, c.start, 1e-4);
        EXPECT_NEAR(end, c.end, 1e-4);
        EXPECT_EQ(f.state.lastBeam(), 200) << "no write outside the view's lock";
        cScanIndexLimits(points, f.layout, f.state, start, end, true);
        EXPECT_EQ(f.state.firstBeam(), 0);
        EXPECT_EQ(f.state.lastBeam(), 63);
    }
    StageFixture f(500, 200);
    // One beam more than there are exit points: the mismatch is refused just as an empty list is,
    // and the limits keep their values.
    f.layout.setBeamCount(65);
    f.layout.setIdentity(f.layout.fileName(), f.layout.scanName(), QStringLiteral("settingUp"));
    float start = 1.0f, end = 2.0f;
    // Asked at every repaint while the scan is set up: one line per state,
    // and not an error.
    testing::internal::CaptureStdout();
    const std::string errors = StageFixture::capturedErrors([&] {
        for (int repaint = 0; repaint < 3; ++repaint) {
            EXPECT_FALSE(cScanIndexLimits(points, f.layout, f.state, start, end, true));
            EXPECT_FALSE(cScanIndexLimits({}, f.layout, f.state, start, end, true));
        }
    });
    // Both streams are joined before counting, so the counts hold whichever stream a line goes to.
    // Six refused calls must leave two messages, one a warning and one an information line.
    const std::string log = testing::internal::GetCapturedStdout() + errors;
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;
    EXPECT_EQ(testsupport::occurrences(log, "WARN"), 1) << log;
    EXPECT_EQ(testsupport::occurrences(log, "INFO"), 1) << log;
    EXPECT_EQ(testsupport::occurrences(log, "No exit point found in FindVLimitsForCScan()"), 2) << log;
    EXPECT_EQ(start, 1.0f);
    EXPECT_EQ(end, 2.0f);
}

// The ends given are the outer edges of the path, and the segment runs between the centres of its
// first and last samples. With 10 samples over a length of 10, x and z move inwards by half a
// sample, 0.5, at both ends; y keeps the values given.
TEST(DisplayLimits, BeamPathSegmentCentres)
{
    BeamPathSegment segment;
    initBeamPathSegment(segment, 45.0, {0.0, 2.0, 10.0}, {10.0, 3.0, 20.0}, 10);
    EXPECT_DOUBLE_EQ(segment.angle, 45.0);
    EXPECT_DOUBLE_EQ(segment.first.x, 0.5);
    EXPECT_DOUBLE_EQ(segment.first.y, 2.0);
    EXPECT_DOUBLE_EQ(segment.first.z, 10.5);
    EXPECT_DOUBLE_EQ(segment.last.x, 9.5);
    EXPECT_DOUBLE_EQ(segment.last.y, 3.0);
    EXPECT_DOUBLE_EQ(segment.last.z, 19.5);
}
