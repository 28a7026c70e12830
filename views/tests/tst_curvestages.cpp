#include "stagefixture.h"

#include "views/draw/calibcurveproperties.h"
#include "views/draw/curvestages.h"
#include "views/draw/gridstages.h"
#include "views/draw/wedgedelaycurveproperties.h"

#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"


using zel::datasource::Slice;
using zel::datasource::SliceList;

namespace {

Slice thickness(int value)
{
    Slice slice(1, 0, 0);
    zel::datasource::DepthStats stats;
    stats.windowLength = value;
    slice.setDepthStats(stats);
    return slice;
}

} // namespace

TEST(CurveStages, WedgeDelayLimitLines)
{
    StageFixture f(20, 11);
    f.clear(0xFF000000u);
    WedgeDelayCurveProperties curve;
    curve.mRangeStart1 = 0;
    curve.mRangeEnd1 = 10;
    curve.mLowerLimit = 5;
    curve.mUpperLimit = 10;
    curve.mTarget = 12;
    f.state.setKindProperties(&curve);
    f.state.setBeamRange(f.state.firstBeam(), 2);
    f.state.setPixelSampleMap({0, 9, 19});
    f.run(drawWedgeDelayLimitLines, nullptr, 0);
    // The lower limit in the middle, the upper one at the range end on the
    // bottom row; the target lies outside the range: no line.
    EXPECT_EQ(f.pixel(10, 6), 0xFF00FF00u);
    EXPECT_EQ(f.pixel(10, 10), 0xFF00FF00u);
    int green = 0;
    for (int y = 0; y < 11; ++y)
        green += f.pixel(3, y) == 0xFF00FF00u ? 1 : 0;
    EXPECT_EQ(green, 2);
    // A range of no length draws nothing.
    f.clear(0xFF000000u);
    curve.mRangeEnd1 = 0;
    f.run(drawWedgeDelayLimitLines, nullptr, 0);
    EXPECT_EQ(f.pixel(10, 6), 0xFF000000u);
}

TEST(CurveStages, ToleranceLinesAndAmplitudeCurve)
{
    StageFixture f(10, 40);
    f.clear(0xFF000000u);
    CalibCurveProperties curve;
    curve.mTargetIndex = 3;
    curve.mToleranceIndex = 5;
    f.state.setKindProperties(&curve);
    f.state.setBeamRange(f.state.firstBeam(), 1);
    f.state.setPixelSampleMap({0, 9});
    f.state.setAxisPixelMap({30, 29, 28, 27, 26, 25, 24, 23, 22, 21});
    f.run(drawToleranceLines, nullptr, 0);
    // Target 3 below a tolerance of 5: the lower line at map entry 0.
    EXPECT_EQ(f.pixel(5, 30), 0xFF00FF00u);
    EXPECT_EQ(f.pixel(5, 22), 0xFF00FF00u);

    // An amplitude just above 100 % goes to y = -1; a negative one is not drawn.
    StageFixture a(3, 20);
    a.clear(0xFF000000u);
    y2dSetPenSettings(a.drawer.get(), 0xFFFFFF, 1, false);
    a.state.setPixelSampleMap({0, 1, 2});
    a.state.setAxisPixelMap(QVector<int>(16377, 10));
    const qint16 amplitudes[] = {0, 16377, -5};
    a.run(drawAmplitudeCurve, amplitudes, 3);
    EXPECT_EQ(a.pixel(0, 10), 0xFFFFFFFFu);
    EXPECT_EQ(a.pixel(2, 10), 0xFF000000u);
}

TEST(CurveStages, ThicknessCurvesBridgeAGapAtZero)
{
    StageFixture f(40, 20);
    f.clear(0xFF000000u);
    f.properties.mSamplesPerLine = 20;
    f.state.setThicknessColors({0xFF0000, -1, -1, -1});
    SliceList list;
    list.slices = {thickness(5), thickness(0), thickness(15), thickness(15)};
    f.run(drawThicknessCurves, &list, 0);
    f.expectGolden(QStringLiteral("thickness-curves"));
    // Slice 1's value of 0 draws no segment: the curve goes from slice 1's
    // place back to slice 0's value, then on at 15.
    EXPECT_EQ(f.pixel(30, 15), 0xFFFF0000u);
    EXPECT_EQ(f.pixel(5, 15), 0xFF000000u);
    // A colour of -1 hides the curve in both passes.
    f.clear(0xFF000000u);
    f.state.setThicknessColors({-1, -1, -1, -1});
    f.run(drawThicknessCurves, &list, 0);
    EXPECT_EQ(f.image(), [] {
        QImage black(40, 20, QImage::Format_RGB32);
        black.fill(0xFF000000u);
        return black;
    }());
}

TEST(CurveStages, ThicknessSegmentsFollowThePreviousPosition)
{
    StageFixture f(10, 10);
    f.clear(0xFF000000u);
    f.layout.setScanAxis({0, 9, 1, 0, 10});
    f.properties.mSamplesPerLine = 10;
    f.state.setThicknessColors({0x00FFFF, -1, -1, -1});
    SliceInfo info;
    info.depthStats.windowLength = 5;
    f.run(drawThicknessSegments, nullptr, 0, &info);
    EXPECT_EQ(f.properties.mPreviousThicknessPixels[0], 5);
    f.layout.setEncoderPositions(f.layout.indexAxis().position, 3, f.layout.thirdPosition());
    info.depthStats.windowLength = 5;
    f.run(drawThicknessSegments, nullptr, 0, &info);
    EXPECT_EQ(f.properties.mPreviousLine, 3);
    EXPECT_EQ(f.pixel(2, 5), 0xFF00FFFFu);
}
