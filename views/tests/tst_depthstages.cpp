/*
 * Checks how the depth colouring stages turn gate positions and peak origins into colour table
 * entries, and when they refuse to colour. A fake reader stands in for the scan lookup and answers
 * from one file-scope record, which a test fills before it runs a stage. The fixture resets that
 * record and swaps the reader in and out around each of its tests. Results are read as pixels, as
 * the colour buffer or as captured log text.
 */
#include "stagefixture.h"

#include "views/draw/depthstages.h"

#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"
#include "dorvutils/exception.h"

using zel::datasource::Slice;
using zel::datasource::SliceList;

namespace {

// The scan the fake reader answers with.
struct FakeScan
{
    bool found = true;
    bool throws = false;
    DepthScan scan;
    std::vector<double> coordinates;
    int reads = 0;
};
// The reader is a free function with no object behind it, so its answers and call count live here.
// SetUp has to reset them, or one test's values would reach the next.
FakeScan sFake;

bool fakeReader(const ViewScanData&, ExitCoordinate, DepthScan& scan, std::vector<double>& coordinates)
{
    // Counted before the throw, so a failing read counts too.
    ++sFake.reads;
    if (sFake.throws)
        throw zel::Exception(QStringLiteral("exit points out of date"), zel::Exception::SeverityMinor);
    scan = sFake.scan;
    coordinates = sFake.coordinates;
    return sFake.found;
}

class DepthStages : public testing::Test
{
protected:
    void SetUp() override
    {
        sFake = FakeScan();
        sFake.scan = {1, true, 200};
        // The replaced reader is kept for TearDown to put back; otherwise the fake would go on
        // answering after the test.
        mPrevious = setDepthScanReader(&fakeReader);
    }
    void TearDown() override { setDepthScanReader(mPrevious); }

    DepthScanReader mPrevious = nullptr;
};

// Entry i of both gate lists belongs to sample i, so the three lists are given in step.
Slice gated(std::initializer_list<qint16> samples, QVector<qint32> references, QVector<qint32> echoes)
{
    Slice slice(quint32(samples.size()), 0, 0);
    quint32 i = 0;
    for (qint16 v : samples)
        slice.setSample(i++, v);
    slice.setFirstGateIndices(references);
    slice.setSecondGateIndices(echoes);
    return slice;
}

} // namespace

TEST_F(DepthStages, CScanListColoursTheDistanceOfTheTwoGates)
{
    StageFixture f(4, 1);
    f.properties.mSamplesPerLine = 4;
    f.state.setPixelSampleMap({0, 1, 2, 3});
    SliceList list;
    // Reference 100, echo 150 over L = 200: a quarter of the scale; the
    // other way round the same; equal positions 0; beyond L the last entry.
    list.slices = {gated({10, 10, 0x7FF3, 10}, {100, 150, 0, 0}, {150, 100, 0, 900})};
    f.run(colorAndDrawStripeListDepthCScan16Bits, &list, 0);
    // 50 / 200 = 0.25 of a scale that starts at entry 4095: 4095 + 1023 = 5118. The second pixel
    // has its gates swapped and must match, as the sign of the distance does not count.
    EXPECT_EQ(f.pixel(0, 0), entry(5118));
    EXPECT_EQ(f.pixel(1, 0), entry(5118));
    // This sample holds 0x7FF3 and has both gates at 0; it gets an entry of its own instead of a
    // place on the scale.
    EXPECT_EQ(f.pixel(2, 0), entry(kNoInterfaceColorIndex));
    EXPECT_EQ(f.pixel(3, 0), entry(8189));
}

TEST_F(DepthStages, ScanKindsTheCScanStagesColour)
{
    // The scan type, then whether the stripe-list stage and the single-slice stage accept it; they
    // differ for type 3.
    const struct {
        int type;
        bool list;
        bool single;
    } cases[] = {{0, false, false}, {1, true, true}, {2, true, true}, {3, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        sFake.scan.type = c.type;
        StageFixture f(1, 1);
        f.properties.mSamplesPerLine = 1;
        f.state.setPixelSampleMap({0});
        SliceList list;
        list.slices = {gated({10}, {0}, {50})};
        const std::string log =
            StageFixture::capturedErrors([&] { f.run(colorAndDrawStripeListDepthCScan16Bits, &list, 0); });
        // A pixel that still has 0xFF123456 was not drawn by the stage.
        EXPECT_EQ(f.pixel(0, 0) != 0xFF123456u, c.list);
        EXPECT_EQ(log.find("Not a Linear scan in colorAndDrawStripeListDepthCScan16Bits()") != std::string::npos,
            !c.list)
            << log;

        // The single-slice stage also colours TOFD, with the threshold and
        // filtered code giving the filtered colour.
        resizeColorBuffer(f.state, 3, f.state.fillColor());
        f.state.setThreshold(20);
        SliceInfo info;
        info.sampleQty = 3;
        info.firstGateIndices = {100, 100, 100};
        info.secondGateIndices = {150, 150, 150};
        const qint16 samples[] = {30, 10, 0x7FF3};
        const std::string singleLog =
            StageFixture::capturedErrors([&] { f.run(colorData16BitsForDepthCScan, samples, 3, &info); });
        EXPECT_EQ(singleLog.find("Not a Linear scan or Mono scan in colorData16BitsForDepthCScan()") != std::string::npos,
            !c.single)
            << singleLog;
        // A refused run can leave the buffer empty, so that is tested before element 0 is read.
        EXPECT_EQ(!f.state.colorBuffer().isEmpty() && f.state.colorBuffer()[0] == entry(5118), c.single);
        if (c.single) {
            // Sample 10 is under the threshold of 20. 0x7FF3 is 32755 as a number and would pass
            // it, so its colour comes from the code itself.
            EXPECT_EQ(f.state.colorBuffer()[1], entry(kFilteredColorIndex));
            EXPECT_EQ(f.state.colorBuffer()[2], entry(kFilteredColorIndex));
        }
    }
}

TEST_F(DepthStages, EndAndTopColourByTheBeamGeometry)
{
    // Two beams of L = 4 samples; their coordinate runs 10 -> 30 and
    // 20 -> 60 from start to stop path; the colour scale 10 .. 10 + 40.
    sFake.scan = {0, true, 4};
    sFake.coordinates = {10, 30, 20, 60};
    StageFixture f(4, 1);
    f.state.setColorAxis(10, 40);
    f.properties.mSamplesPerLine = 4;
    f.state.setPixelSampleMap({0, 1, 2, 3});
    Slice slice(4, 0, 0);
    // Origins are flat indices, beam x 4 + bucket: 6 is beam 1, bucket 2, while 8 would start a
    // beam 2 that has no coordinates.
    slice.setPeakIndices({0, 4 + 2, 8, -1});
    SliceList list;
    list.slices = {slice};
    for (RenderStage stage : {colorAndDrawStripeListDepthEnd16Bits, colorAndDrawStripeListDepthTop16Bits}) {
        // Wiped so that the second stage cannot pass on pixels the first one drew.
        f.clear(0xFF123456u);
        f.run(stage, &list, 0);
        // Bucket 0 of beam 0 is the start-path coordinate: fraction 0.
        EXPECT_EQ(f.pixel(0, 0), entry(4095));
        // Beam 1, bucket 2: 20 + 2 x 40 / 4 = 40, fraction 0.75.
        EXPECT_EQ(f.pixel(1, 0), entry(amplitudeFractionToColorIndex(0.75)));
        // A beam beyond the geometry, or a negative origin: no data.
        EXPECT_EQ(f.pixel(2, 0), entry(kNoDataColorIndex));
        EXPECT_EQ(f.pixel(3, 0), entry(kNoDataColorIndex));
    }

    // The single-slice stages: per stripe, short origins give the filtered colour.
    f.state.setStripeCount(3);
    resizeColorBuffer(f.state, 3, f.state.fillColor());
    SliceInfo info;
    info.peakIndices = {4, 8};
    const qint16 samples[] = {10, 10, 10};
    f.run(colorData16BitsForDepthEnd, samples, 3, &info);
    // Origin 4 is beam 1, bucket 0, at coordinate 20: (20 - 10) / 40 = 0.25. Origin 8 is past the
    // last beam, and the third stripe has no origin.
    EXPECT_EQ(f.state.colorBuffer()[0], entry(amplitudeFractionToColorIndex(0.25)));
    EXPECT_EQ(f.state.colorBuffer()[1], entry(kNoDataColorIndex));
    EXPECT_EQ(f.state.colorBuffer()[2], entry(kFilteredColorIndex));
}

TEST_F(DepthStages, RefusalsLogAndColourNothing)
{
    StageFixture f(1, 1);
    // The span must not be 0 here, as the stage would then return before it reaches the refusals
    // under test.
    f.state.setColorAxis(f.state.colorAxisStart(), 1);
    f.state.setStripeCount(1);
    resizeColorBuffer(f.state, 1, f.state.fillColor());
    f.properties.mSamplesPerLine = 1;
    f.state.setPixelSampleMap({0});
    SliceInfo info;
    info.peakIndices = {0};
    const qint16 samples[] = {10};
    SliceList list;
    list.slices = {Slice(1, 0, 0)};
    const struct {
        const char* what;
        bool phasedArray;
        bool throws;
        std::vector<double> coordinates;
        int samplesPerLine;
        std::string message;
    } cases[] = {
        {"mono-element", false, false, {0, 1}, 1, "Not a PA scan in colorData16BitsForDepthTop()"},
        {"no exit points", true, false, {}, 1, "No exit point found in colorData16BitsForDepthTop()"},
        {"recalculation fails", true, true, {0, 1}, 1,
            "Exception in colorData16BitsForDepthTop(): exit points out of date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sFake.scan.phasedArray = c.phasedArray;
        sFake.throws = c.throws;
        sFake.coordinates = c.coordinates;
        resizeColorBuffer(f.state, f.state.colorBufferSize(), f.state.fillColor());
        const std::string log = StageFixture::capturedErrors([&] { f.run(colorData16BitsForDepthTop, samples, 1, &info); });
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
        EXPECT_TRUE(f.state.colorBuffer().isEmpty());
    }
    // The last case left the fake throwing; a fresh record, with one beam of 4 samples, leaves the
    // empty line as the reason to refuse.
    sFake = FakeScan();
    sFake.scan = {1, true, 4};
    sFake.coordinates = {0, 1};
    f.properties.mSamplesPerLine = 0;
    const std::string log =
        StageFixture::capturedErrors([&] { f.run(colorAndDrawStripeListDepthEnd16Bits, &list, 0); });
    EXPECT_NE(log.find("no samples to draw"), std::string::npos) << log;
    EXPECT_EQ(f.pixel(0, 0), 0xFF123456u);

    // A colour span of 0 draws nothing and reads no scan.
    f.properties.mSamplesPerLine = 1;
    f.state.setColorAxis(f.state.colorAxisStart(), 0);
    // Earlier runs in this test have already read the scan, so the count is compared with its
    // value just before the run.
    const int reads = sFake.reads;
    f.run(colorAndDrawStripeListDepthEnd16Bits, &list, 0);
    EXPECT_EQ(sFake.reads, reads);
    EXPECT_EQ(f.pixel(0, 0), 0xFF123456u);
}

TEST(DepthScanReader, AViewWithoutItsFileFindsNoScan)
{
    ViewScanData layout;
    // Only the first part of the identity changes; the scan and view names stay as they were.
    layout.setIdentity(QStringLiteral("nothing"), layout.scanName(), layout.viewName());
    DepthScan scan;
    std::vector<double> coordinates;
    EXPECT_FALSE(readDepthScanFromTree(layout, ExitCoordinate::Depth, scan, coordinates));
}
