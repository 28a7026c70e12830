// Every stage and map process on records that do not fit together: maps
// pointing past the samples, empty vectors, zero and negative counts. Nothing
// may read or write outside its buffers (the sanitizer build checks it).
#include "stagefixture.h"

#include "views/draw/ascanstages.h"
#include "views/draw/ascanviewproperties.h"
#include "views/draw/curvestages.h"
#include "views/draw/depthstages.h"
#include "views/draw/gridstages.h"
#include "views/draw/paintstages.h"
#include "views/draw/wedgedelaycurveproperties.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"

using zel::datasource::Slice;
using zel::datasource::SliceList;

namespace {

// Answers the same scan and the same two coordinates whatever it is asked, and reports success, so
// the depth stages go on to their work on the damaged records and don't stop for want of a depth
// scan.
bool anyScan(const ViewScanData&, ExitCoordinate, DepthScan& scan, std::vector<double>& coordinates)
{
    scan = {1, true, 3};
    coordinates = {0.0, 1.0};
    return true;
}

// These stages are run on an array of qint16 samples, those in kListStages on a SliceList. Both
// tables have the same element type, so the compiler will not notice a stage put in the wrong one,
// and it would read its data as the wrong type.
const RenderStage kSliceStages[] = {colorData16Bits, colorData16BitsForStripe, colorData16BitsForEncoded,
    colorDataAsFiltered, colorAndDrawData16Bits, accumulateEnvelope, accumulateBeamPeaks, clearDrawBuffer,
    colorData16BitsForDepthCScan, colorData16BitsForDepthEnd, colorData16BitsForDepthTop,
    drawEncodedColumnOnScanAxis, drawEncodedRowOnScanAxis, drawMergedEncodedColumnLines,
    drawMergedEncodedColumnBlock, drawMergedEncodedRowLines, drawMergedEncodedRowBlock,
    scrollEncodedHorizontalOnScanAxis, scrollEncodedVerticalOnScanAxis, scrollStackingHorizontal,
    scrollStackingVertical, scrollSmoothHorizontal, scrollSmoothVertical, drawAScan, drawReferenceAScan,
    drawEnvelopeCurves, setCurvePenForBackground, setWedgeDelayCurvePen, drawWedgeDelayLimitLines,
    drawToleranceLines, drawPeakPositionCurve, drawPositionCurve, drawAmplitudeCurve, drawThicknessSegments,
    drawViewGrid, drawOverlayPolygons};
const RenderStage kListStages[] = {colorAndDrawStripeList16Bits, colorAndDrawStripeListDepthCScan16Bits,
    colorAndDrawStripeListDepthEnd16Bits, colorAndDrawStripeListDepthTop16Bits, drawThicknessCurves};

using Process = void (*)(const ViewScanData&, ViewRenderData&);
// The ratio calculations stand before the map builders and run in this order on one state, so the
// builders work with whatever ratios the damaged layout produced.
const Process kProcesses[] = {CalculateRatioLinesSamples, CalculateRatioNCSScan, CalculateRatioCScan,
    CalculateRatioEndViewEnc, CalculateRatioEncoded, CalculateRatioScrolling, CalculateRatioCalibCurve,
    CalculateRatioWedgeDelayCurve, CalculateRatioAScan, BuildPixelMapForCScan, BuildPixelMapForBScan,
    BuildPixelMapForNCSScan, BuildPixelMapForScrolling, BuildPixelMapForScrollingStripe, BuildPixelMapForStripe,
    BuildPixelMapForCalibCurve, BuildPixelMapForWedgeDelayCurve, BuildPixelMapForAScan};

// Runs the two stage tables and then the processes on the same fixture without resetting it, so
// each step meets what the earlier ones left. The processes come last because they may write to
// the render state, and the stages should first see the damaged maps as the test set them.
void runEverything(StageFixture& f, const SliceInfo* info)
{
    // 0x7FF1 is 32753, close to the top of qint16 and about twice the 16376 that stands for 100 %.
    const qint16 samples[3] = {100, -100, 0x7FF1};
    for (RenderStage stage : kSliceStages) {
        f.run(stage, samples, 3, info);
        // A valid pointer with a count of zero: a stage must go by the count and not by the
        // pointer.
        f.run(stage, samples, 0, info);
    }
    SliceList list;
    // A default-constructed slice sits between two others, so a stage has to cope with it and
    // still carry on to the next.
    list.slices = {Slice(2, 0, 0), Slice(), Slice(5, 0, 0)};
    for (RenderStage stage : kListStages)
        f.run(stage, &list, 0, info);
    SliceList empty;
    for (RenderStage stage : kListStages)
        f.run(stage, &empty, 0, info);
    for (Process process : kProcesses)
        process(f.layout, f.state);
}

class DamagedRecords : public testing::Test
{
protected:
    // Installing a reader returns the one it replaces. TearDown puts that back, even after a
    // failed assertion, so that other tests in the same program don't get anyScan.
    void SetUp() override { mPrevious = setDepthScanReader(&anyScan); }
    void TearDown() override { setDepthScanReader(mPrevious); }
    DepthScanReader mPrevious = nullptr;
};

} // namespace

TEST_F(DamagedRecords, MapsPointingPastTheSamples)
{
    // 0 to 3 are the real orientations; 7 and -2 check that one outside them is not used as an
    // index or left without a branch. Each pass builds a new fixture, so changes made by one
    // orientation don't reach the next.
    for (int orientation : {0, 1, 2, 3, 7, -2}) {
        SCOPED_TRACE(orientation);
        StageFixture f(6, 5);
        f.state.setOrientation(orientation);
        // Valid entries are mixed with ones far past the end, negative ones and the no-sample
        // mark, so checking just one bound or just the first entry is not enough.
        f.state.setPixelSampleMap({0, 5, 1 << 30, -7, kNoSample, 2});
        f.state.setAxisPixelMap({0, 40, -3, 1000});
        // 1u << 31 is 2147483648, which does not fit a 32-bit int and turns negative if converted
        // to one, slipping past a check of the upper bound alone.
        f.state.setLineSliceMap({0, 7, 1u << 31});
        f.state.setMissingLines({1});
        resizeColorBuffer(f.state, 2, f.state.fillColor());
        // Nine stripes are claimed although the colour buffer was just resized to two entries.
        f.state.setStripeCount(9);
        f.state.setBeamRange(f.state.firstBeam(), 40);
        f.state.setSampleRange(2, 500);
        // The two envelope vectors differ in length, one entry against five, so the size of one
        // says nothing about the other. The next line passes the one-entry vector on with four
        // peak positions.
        f.state.setEnvelope({ 1 }, { 1, 2, 3, 4, 5 });
        f.state.setBeamPeaks(f.state.envelopeMax(), { 1, 2, 3, 4 });
        f.state.setColorAxis(f.state.colorAxisStart(), 1);
        f.state.setIndexBandLines(50);
        f.state.setTicks(true, {-5, 3, 900});
        f.state.setTicks(false, {-5, 3, 900});
        f.grid.vertical = f.grid.horizontal = f.grid.dots = true;
        f.state.setGrid(&f.grid);
        f.state.setThicknessColors({0xFF, 0xFF00, -1, 0});
        f.state.addOverlay(
            QPolygonF({QPointF(-10, -10), QPointF(100, 3), QPointF(2, 200)}), QColor(0, 0, 255, 64));
        f.state.setCurveStage(drawAScan);
        f.state.setReferenceStage(drawAScan);
        f.state.setReference({ 1, 2 });
        // 30 beams of 7 samples make 210, while the stages are given at most 3.
        f.layout.setSamplesPerBeam(7);
        f.layout.setBeamCount(30);
        f.layout.setScanAxis({0, 3, 1, 2, 4});
        f.layout.setIndexAxis({0, 5, 0.5, 9, 11});
        // The properties keep a plain pointer to this array, so it must live until both runs below
        // are done. Two samples by three visible lines would need six values where there are two.
        qint16 encoded[2] = {1, 2};
        f.properties.mEncodedBuffer = encoded;
        f.properties.mEncodedBufferSize = 2;
        f.properties.mCurrentOffset = 1;
        f.properties.mCurrentLine = 2;
        f.properties.mDirtyFirstLine = f.properties.mDirtyLastLine = 3;
        f.properties.mDirtyFirstSample = 0;
        f.properties.mDirtyLastSample = 40;
        f.properties.mSamplesPerLine = 2;
        f.properties.mVisibleLines = 3;
        // Too large for an int: converting it unchecked is undefined behaviour, so it has to be
        // limited while still a float.
        f.properties.mPixelsPerLine = 1e12f;
        f.properties.mWritePosition = 100;
        f.properties.mScrollBlock = 1000;
        f.properties.mSamplesPerPixel = 2;
        SliceInfo info;
        // The slice claims 50 samples, its index vectors have lengths of 10, 1 and 3, and some
        // entries are negative or huge.
        info.sampleQty = 50;
        info.peakIndices = {-4, 1 << 30, 3, 2, 1, 0, 9, 9, 9, 9};
        info.firstGateIndices = {1};
        info.secondGateIndices = {1, 2, 3};
        info.depthStats.windowLength = 1 << 30;
        runEverything(f, &info);
        runEverything(f, nullptr);
    }
}

TEST_F(DamagedRecords, EmptyAndNegativeRecords)
{
    StageFixture f(3, 3);
    // A negative count must not reach an allocation, where it would become an enormous unsigned
    // size.
    resizeColorBuffer(f.state, -5, f.state.fillColor());
    f.state.setStripeCount(-2);
    f.state.setBeamRange(f.state.firstBeam(), -1);
    f.state.setSampleRange(f.state.firstSample(), -3);
    f.properties.mSamplesPerLine = -4;
    f.properties.mCurrentOffset = -100;
    f.properties.mDirtyFirstLine = f.properties.mDirtyLastLine = -7;
    f.properties.mDirtyFirstSample = -3;
    f.properties.mDirtyLastSample = -2;
    f.properties.mVisibleLines = -4;
    f.properties.mPixelsPerLine = -3;
    f.properties.mWritePosition = -9;
    f.properties.mScrollBlock = -1;
    // NaN compares false with everything, so a guard written as "value <= 0" lets it through.
    f.properties.mSamplesPerPixel = std::nanf("");
    f.properties.mEncodedBufferSize = -1;
    f.layout.setSamplesPerBeam(-1);
    f.layout.setBeamCount(-1);
    f.layout.setScanAxis({0, 0, 0, 0, -1});
    // With every field zero, dividing by any of them is a division by zero.
    f.layout.setIndexAxis({0, 0, 0, 0, 0});
    // None of the colours is -1, which would hide the curves, so the thickness stages get to the
    // damaged records.
    f.state.setThicknessColors({0xFF, 0xFF, 0xFF, 0xFF});
    runEverything(f, nullptr);

    // No colour table, no record of the view kind, and then no drawer.
    f.state.setColorTable({});
    runEverything(f, nullptr);
    // The removals add up from run to run. The drawer goes last, so the runs before it still have
    // something to draw on.
    f.state.setKindProperties(nullptr);
    runEverything(f, nullptr);
    f.state.setDrawer(nullptr);
    runEverything(f, nullptr);

    // A drawer of no size.
    StageFixture z(0, 0);
    runEverything(z, nullptr);
    // No result is compared: the test passes by getting here without a crash or a sanitizer
    // report.
    SUCCEED();
}
