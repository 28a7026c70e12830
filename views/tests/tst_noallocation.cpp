// After their first call on a view, the stages that colour samples or
// write pixels allocate nothing: they run once per slice on every live view.
// (Stages that draw lines go through a QPainter, which allocates.)
#include "stagefixture.h"

#include "views/draw/depthstages.h"
#include "views/draw/paintstages.h"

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
