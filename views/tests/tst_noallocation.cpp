// After their first call on a view, the stages that colour samples or
// write pixels allocate nothing: they run once per slice on every live view.
// (Stages that draw lines go through a QPainter, which allocates.)
#include "stagefixture.h"

#include "views/draw/depthstages.h"
#include "views/draw/paintstages.h"
#include "views/draw/cursors/boxstatistics.h"

#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> sCounting {false};
std::atomic<long> sAllocations {0};
}

void* operator new(std::size_t size)
{
    if (sCounting.load(std::memory_order_relaxed))
        sAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

bool cscanScan(const ViewScanData&, ExitCoordinate, DepthScan& scan, std::vector<double>& coordinates)
{
    scan = {1, true, 64};
    coordinates.assign(2 * 8, 1.0);
    return true;
}

// Runs the stage twice unobserved, then counts a third call.
long allocationsOf(StageFixture& f, RenderStage stage, const void* samples, quint32 count, const SliceInfo* info)
{
    f.run(stage, samples, count, info);
    f.run(stage, samples, count, info);
    sAllocations = 0;
    sCounting = true;
    f.run(stage, samples, count, info);
    sCounting = false;
    return sAllocations.load();
}

} // namespace

TEST(NoAllocation, PixelAndColourStages)
{
    const DepthScanReader previous = setDepthScanReader(&cscanScan);
    StageFixture f(64, 32);
    f.layout.mSamplesPerBeam = 64;
    f.layout.mScanAxis = {0, 7, 1, 3, 8};
    f.properties.mSamplesPerLine = 64;
    f.properties.mCurrentLine = 3;
    f.properties.mCurrentOffset = 0;
    f.properties.mScrollBlock = 32;
    f.properties.mVisibleLines = 8;
    f.properties.mPixelsPerLine = 8;
    f.state.mColorBufferSize = 64 * 8;
    f.state.mColorAxisSpan = 1;
    f.state.mStripeCount = 8;
    f.state.mEnvelopeShown = true;
    f.state.mEnvelopeMax.fill(0, 64);
    f.state.mEnvelopeMin.fill(0, 64);
    f.state.mPixelSampleMap.resize(64 * 32);
    for (int i = 0; i < f.state.mPixelSampleMap.size(); ++i)
        f.state.mPixelSampleMap[i] = i % (64 * 4);
    f.state.mAxisPixelMap = {0, 8, 16, 24, 32, 40, 48, 56};
    f.state.mMissingLines.fill(0, 8);
    f.state.mLineSliceMap.resize(64);
    for (int i = 0; i < 64; ++i)
        f.state.mLineSliceMap[i] = quint32(i / 16);
    QVector<qint16> samples(64 * 8, 100);
    SliceInfo info;
    info.sampleQty = 64;
    info.peakIndices.fill(5, 64);
    info.firstGateIndices.fill(1, 64);
    info.secondGateIndices.fill(9, 64);
    zel::datasource::SliceList list;
    for (int k = 0; k < 4; ++k) {
        zel::datasource::Slice slice(64, 0, 0);
        slice.setFirstGateIndices(info.firstGateIndices);
        slice.setSecondGateIndices(info.secondGateIndices);
        slice.setPeakIndices(info.peakIndices);
        list.slices.append(slice);
    }
    const struct {
        const char* name;
        RenderStage stage;
        bool sliceList;
    } stages[] = {{"colorData16Bits", colorData16Bits, false},
        {"colorData16BitsForStripe", colorData16BitsForStripe, false},
        {"colorData16BitsForEncoded", colorData16BitsForEncoded, false},
        {"colorDataAsFiltered", colorDataAsFiltered, false},
        {"colorAndDrawData16Bits", colorAndDrawData16Bits, false},
        {"colorAndDrawStripeList16Bits", colorAndDrawStripeList16Bits, true},
        {"accumulateEnvelope", accumulateEnvelope, false},
        {"colorAndDrawStripeListDepthCScan16Bits", colorAndDrawStripeListDepthCScan16Bits, true},
        {"colorData16BitsForDepthCScan", colorData16BitsForDepthCScan, false},
        {"colorAndDrawStripeListDepthEnd16Bits", colorAndDrawStripeListDepthEnd16Bits, true},
        {"colorData16BitsForDepthTop", colorData16BitsForDepthTop, false},
        {"drawEncodedColumnOnScanAxis", drawEncodedColumnOnScanAxis, false},
        {"scrollEncodedHorizontalOnScanAxis", scrollEncodedHorizontalOnScanAxis, false},
        {"scrollStackingHorizontal", scrollStackingHorizontal, false},
        {"scrollStackingVertical", scrollStackingVertical, false},
        {"scrollSmoothHorizontal", scrollSmoothHorizontal, false},
        {"scrollSmoothVertical", scrollSmoothVertical, false}};
    for (const auto& s : stages) {
        SCOPED_TRACE(s.name);
        const void* input = s.sliceList ? static_cast<const void*>(&list) : samples.constData();
        EXPECT_EQ(allocationsOf(f, s.stage, input, s.sliceList ? 0 : quint32(samples.size()), &info), 0);
    }
    setDepthScanReader(previous);
}

// The box statistics run on the view thread over every slice list.
TEST(NoAllocation, BoxStatisticsPasses)
{
    using zel::datasource::Slice;
    zel::datasource::SliceList columns;
    for (int i = 0; i < 16; ++i) {
        Slice s(64, 0, 0);
        QVector<qint32> frame(64);
        for (int j = 0; j < 64; ++j) {
            s.setSample(quint32(j), qint16((i * 64 + j) * 7 % 16000 - 4000));
            frame[j] = j;
        }
        s.setPeakIndices(frame);
        columns.slices.append(s);
    }
    QVector<zel::config::Scan::InterExitPoint> beams(16);
    for (int b = 0; b < 16; ++b) {
        beams[b].startPathPoint = zel::datatype::Point3d(b, 0, 0);
        beams[b].stopPathPoint = zel::datatype::Point3d(b + 8, 0, 64);
    }
    zel::datasource::SliceList frame;
    Slice whole(16 * 64, 0, 0);
    for (int g = 0; g < 16 * 64; ++g)
        whole.setSample(quint32(g), qint16(g * 13 % 16376));
    frame.slices.append(whole);

    BoxStatsInputs in;
    in.bucketsPerBeam = 64;
    in.beamQty = 16;
    in.beams = &beams;
    in.extent = zel::math::Box2d(0, 0, 16, 64);
    in.rect1 = zel::math::Box2d(2, 5, 10, 40);
    in.rect2 = in.rect1;
    in.deltaIndex = in.deltaDepth = 1.0;
    in.maxDepth = 100.0;
    for (bool depth : {false, true}) {
        in.depthMode = depth;
        BoxStats stats;
        DefectStats defect;
        boxstatistics::columnStatistics(columns, in, stats, defect);
        sAllocations = 0;
        sCounting = true;
        boxstatistics::columnStatistics(columns, in, stats, defect);
        boxstatistics::beamStatistics(frame, in, stats, defect);
        sCounting = false;
        EXPECT_EQ(sAllocations.load(), 0) << (depth ? "depth mode" : "amplitude");
        EXPECT_GT(stats.sampleCount, 0);
    }
}
