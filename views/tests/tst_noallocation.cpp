// After their first call on a view, the stages that colour samples or
// write pixels allocate nothing: they run once per slice on every live view.
// (Stages that draw lines go through a QPainter, which allocates.)
#include "stagefixture.h"

#include "views/draw/depthstages.h"
#include "views/draw/paintstages.h"
#include "views/draw/cursors/boxstatistics.h"
#include "views/class/yslscan/genericscanitembrusher.h"
#include "views/class/yslscan/scanitem.h"
#include "views/class/yslscan/sectorialscanview.h"
#include "views/class/yslscan/structuredgrid.h"
#include "views/class/yslscan/yslscan.h"

#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>

#include <atomic>
#include <functional>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {
// Only true around the one call being observed. Both counters are atomic because the replaced
// allocator serves every thread in the process, not just the one running the test.
std::atomic<bool> sCounting {false};
std::atomic<long> sAllocations {0};
}

// Replaces the global allocator for the whole test binary. The default array and nothrow forms of
// new forward to this one, so they are counted too.
void* operator new(std::size_t size)
{
    if (sCounting.load(std::memory_order_relaxed))
        sAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken for exhausted memory here, so a request
    // for zero bytes asks for one.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Memory comes from malloc above, so both forms of delete must hand it to free. Replace new and
// delete together or not at all.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

bool cscanScan(const ViewScanData&, ExitCoordinate, DepthScan& scan, std::vector<double>& coordinates)
{
    scan = {1, true, 64};
    // Sixteen values, written into the caller's vector. assign reuses existing capacity, so a
    // vector that is kept between calls grows only on the first one.
    coordinates.assign(2 * 8, 1.0);
    return true;
}

// Runs the stage twice unobserved, then counts a third call.
long allocationsOf(StageFixture& f, RenderStage stage, const void* samples, quint32 count, const SliceInfo* info)
{
    // The fixture is carried from call to call, so whatever buffers the stage keeps in it have
    // reached their size before the counted run.
    f.run(stage, samples, count, info);
    f.run(stage, samples, count, info);
    // The counter is cleared before the flag goes up and read after it goes down, so what the test
    // framework allocates between stages is left out.
    sAllocations = 0;
    sCounting = true;
    f.run(stage, samples, count, info);
    sCounting = false;
    return sAllocations.load();
}

} // namespace

TEST(NoAllocation, PixelAndColourStages)
{
    // The stub replaces the reader for the length of this test; the previous one is kept so the
    // last line can put it back for the tests that follow.
    const DepthScanReader previous = setDepthScanReader(&cscanScan);
    StageFixture f(64, 32);
    f.layout.setSamplesPerBeam(64);
    f.layout.setScanAxis({0, 7, 1, 3, 8});
    f.properties.mSamplesPerLine = 64;
    f.properties.mCurrentLine = 3;
    f.properties.mCurrentOffset = 0;
    f.properties.mScrollBlock = 32;
    f.properties.mVisibleLines = 8;
    f.properties.mPixelsPerLine = 8;
    // 64 samples by 8 lines gives 512 colours, the same number as the samples passed to the
    // stages.
    resizeColorBuffer(f.state, 64 * 8, f.state.fillColor());
    f.state.setColorAxis(f.state.colorAxisStart(), 1);
    f.state.setStripeCount(8);
    f.state.setEnvelopeShown(true);
    f.state.setEnvelope(QVector<qint16>(64, 0), QVector<qint16>(64, 0));
    QVector<int> pixels(64 * 32);
    // The 2048 pixels cycle through the indices 0 to 255, which stay inside the 512-entry colour
    // buffer. For example, pixel 300 maps to sample 44.
    for (int i = 0; i < pixels.size(); ++i)
        pixels[i] = i % (64 * 4);
    f.state.setPixelSampleMap(pixels);
    f.state.setAxisPixelMap({0, 8, 16, 24, 32, 40, 48, 56});
    f.state.setMissingLines(QVector<quint8>(8, 0));
    QVector<quint32> lines(64);
    for (int i = 0; i < 64; ++i)
        lines[i] = quint32(i / 16);
    f.state.setLineSliceMap(lines);
    QVector<qint16> samples(64 * 8, 100);
    SliceInfo info;
    info.sampleQty = 64;
    info.peakIndices.fill(5, 64);
    info.firstGateIndices.fill(1, 64);
    info.secondGateIndices.fill(9, 64);
    zel::datasource::SliceList list;
    // Four slices, matching the indices 0 to 3 in the line map.
    for (int k = 0; k < 4; ++k) {
        zel::datasource::Slice slice(64, 0, 0);
        slice.setFirstGateIndices(info.firstGateIndices);
        slice.setSecondGateIndices(info.secondGateIndices);
        slice.setPeakIndices(info.peakIndices);
        list.slices.append(slice);
    }
    // The stages take their input as an untyped pointer, so the table has to say which of them
    // expect a slice list. A wrong flag would compile and make the stage read the wrong type.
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
    // All stages share one fixture, so each starts from the state the previous one left.
    for (const auto& s : stages) {
        SCOPED_TRACE(s.name);
        const void* input = s.sliceList ? static_cast<const void*>(&list) : samples.constData();
        // Slice-list stages get a count of 0; the others get the 512 raw samples.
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
            // The index reaches at most 1023, so the product peaks at 7161 and the modulo never
            // wraps: samples run from -4000 to 3161, covering both signs.
            s.setSample(quint32(j), qint16((i * 64 + j) * 7 % 16000 - 4000));
            frame[j] = j;
        }
        s.setPeakIndices(frame);
        columns.slices.append(s);
    }
    QVector<zel::config::Scan::InterExitPoint> beams(16);
    // Every beam leans 8 units in x over a depth of 64; beam 3 runs from (3, 0, 0) to (11, 0, 64).
    for (int b = 0; b < 16; ++b) {
        beams[b].startPathPoint = zel::datatype::Point3d(b, 0, 0);
        beams[b].stopPathPoint = zel::datatype::Point3d(b + 8, 0, 64);
    }
    zel::datasource::SliceList frame;
    // One slice holds all 16 beams of 64 samples end to end, whereas the columns above are 16
    // separate slices of 64.
    Slice whole(16 * 64, 0, 0);
    for (int g = 0; g < 16 * 64; ++g)
        whole.setSample(quint32(g), qint16(g * 13 % 16376));
    frame.slices.append(whole);

    BoxStatsInputs in;
    in.bucketsPerBeam = 64;
    in.beamQty = 16;
    // The inputs keep a pointer to the local vector, so it has to outlive every pass below.
    in.beams = &beams;
    in.axis = zel::config::SampleAxis(0.5, 1.0);
    in.rangePath = 64.0;
    in.extent = zel::math::Box2d(0, 0, 16, 64);
    in.rect1 = zel::math::Box2d(2, 5, 10, 40);
    in.rect2 = in.rect1;
    in.deltaIndex = in.deltaDepth = 1.0;
    in.maxDepth = 100.0;
    for (bool depth : {false, true}) {
        in.depthMode = depth;
        BoxStats stats;
        DefectStats defect;
        // Only the column pass is run beforehand. The beam pass is counted on its first use of
        // these results, so it must manage with what the column pass left in them.
        boxstatistics::columnStatistics(columns, in, stats, defect);
        sAllocations = 0;
        sCounting = true;
        boxstatistics::columnStatistics(columns, in, stats, defect);
        boxstatistics::beamStatistics(frame, in, stats, defect);
        sCounting = false;
        EXPECT_EQ(sAllocations.load(), 0) << (depth ? "depth mode" : "amplitude");
        // Guards against a hollow success: a pass that selected no samples could also allocate
        // nothing.
        EXPECT_GT(stats.sampleCount, 0);
    }
}

// A sectorial frame: the samples coloured, copied into the scan image, and
// the scan item painting the image's rows along its beams. None of it
// allocates once the painter has begun, and painting neither copies nor
// detaches the image the brushes' textures share.
namespace {

// A fan of 32 beams x 512 samples over -45°..45°, radius 5 to 105, and its
// scan item on the fan's image.
struct SmallFan
{
    static constexpr int beams = 32, samplesPerBeam = 512;
    SmallFan()
        : image(samplesPerBeam, beams, QImage::Format_ARGB32_Premultiplied)
    {
        QVector<QVector3D> points;
        QVector<QPolygonF> cells;
        // Dividing by one less than the beam count puts the first beam at exactly -45° and the
        // last at 45°, about 2.9° apart.
        const double step = 90.0 / (beams - 1);
        for (int j = 0; j < beams; ++j) {
            const double a = (-45.0 + j * step) * M_PI / 180.0;
            for (int i = 0; i < samplesPerBeam; ++i) {
                const double r = 5.0 + 100.0 * i / (samplesPerBeam - 1);
                points.append(QVector3D(float(r * std::sin(a)), 0.0f, float(r * std::cos(a))));
            }
            // Dividing by 360 rather than 180 gives half a step in radians. Each cell therefore
            // reaches halfway to its neighbours and shares its edges with them, and the outer
            // cells end near ±46.45°.
            const double a0 = a - step * M_PI / 360.0, a1 = a + step * M_PI / 360.0;
            cells.append(QPolygonF() << QPointF(5 * std::sin(a0), 5 * std::cos(a0))
                                     << QPointF(105 * std::sin(a0), 105 * std::cos(a0))
                                     << QPointF(105 * std::sin(a1), 105 * std::cos(a1))
                                     << QPointF(5 * std::sin(a1), 5 * std::cos(a1)));
        }
        grid.setSize(QSize(samplesPerBeam, beams));
        grid.setPoints(points);
        image.fill(0);
        item = new ScanItem(new GenericScanItemBrusher, nullptr);
        item->setGeometry(&grid, cells);
        item->setImage(&image);
    }
    // The item holds pointers to the grid and the image. Members are destroyed in reverse order,
    // so the scene, which deletes the item once it has been added, goes first while both are still
    // alive. Keep the scene declared last.
    StructuredGrid grid;
    QImage image;
    // Owned by the scene.
    ScanItem* item;
    QGraphicsScene scene;
};

// The fan in its scene, shown by a 400 x 300 view fitted to it.
struct FanInView
{
    FanInView()
        : view(nullptr, &fan.scene)
    {
        fan.scene.addItem(fan.item);
    }
    void fit()
    {
        // Kept apart from the constructor so that a test can add child items first.
        view.setSceneRect(fan.item->boundingRect());
        view.resize(400, 300);
        view.fitSceneInView();
        view.setSceneRoot(fan.item);
    }
    // Must be declared before the view, which takes the address of this fan's scene when built and
    // is destroyed before it.
    SmallFan fan;
    SectorialScanView view;
};

} // namespace

TEST(NoAllocation, SectorialFrameAndScanItemPaint)
{
    constexpr int beams = SmallFan::beams, samplesPerBeam = SmallFan::samplesPerBeam;
    SmallFan fan;
    fan.scene.addItem(fan.item);
    QImage& image = fan.image;
    ScanItem& item = *fan.item;
    // The row checks at the end index the brusher's brushes by beam, so there is no point going on
    // without them.
    ASSERT_TRUE(item.brusher()->isReady());

    ViewScanData layout;
    ViewRenderData state;
    QVector<QRgb> table(kColorTableSize);
    for (int k = 0; k < kColorTableSize; ++k)
        table[k] = qRgb(k % 256, 40, 255 - k % 256);
    state.setColorTable(table);
    resizeColorBuffer(state, beams * samplesPerBeam, 0);
    QVector<qint16> samples(beams * samplesPerBeam);
    for (int k = 0; k < samples.size(); ++k)
        samples[k] = qint16(k * 37 % 16000);

    QImage target(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    // Fits the fan to the target: the radius of 105 scales to 262.5, which with the offset of 20
    // ends at 282.5 of 300 rows, and the sides stay within 400 columns.
    painter.translate(200, 20);
    painter.scale(2.5, 2.5);
    // One whole frame: colour the samples into the state, copy the colours into the image, paint
    // the item from it. The painter is begun outside, so starting it is not part of the count.
    const auto frame = [&] {
        const void* out = nullptr;
        quint32 n = 0;
        colorData16Bits(layout, state, samples.constData(), quint32(samples.size()), &out, &n, nullptr);
        EXPECT_TRUE(YSLScan::copyColorsToImage(state, image));
        item.paint(&painter, nullptr, nullptr);
    };
    frame();
    frame();
    // constBits does not detach, so reading the address leaves the sharing untouched. A detach
    // during the counted frame would move the image's data and change this address.
    const uchar* pixels = image.constBits();
    sAllocations = 0;
    sCounting = true;
    frame();
    sCounting = false;
    EXPECT_EQ(sAllocations.load(), 0);
    EXPECT_EQ(image.constBits(), pixels);
    const QVector<QBrush> brushes = item.brusher()->brushes();
    // Equal addresses show that brush r reads row r in place instead of holding a copy of it.
    for (int r = 0; r < beams; ++r)
        EXPECT_EQ(brushes[r].textureImage().constBits(), image.constScanLine(r)) << "row " << r;
    painter.end();
    // The painted fan carries the coloured samples: its centre beam shows.
    EXPECT_NE(target.pixel(200, 20 + int(2.5 * 60)), 0u);
}

// The scene view paints its scan item's tree itself on every frame, with no
// allocation once a painter is begun.
TEST(NoAllocation, SceneViewPaintsItsTree)
{
    FanInView shown;
    // A child of the scan item, so the painted tree has more than its root. The parent deletes it.
    new QGraphicsRectItem(-10, 40, 20, 20, shown.fan.item);
    shown.fit();
    SectorialScanView& view = shown.view;
    QImage target(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    ASSERT_TRUE(view.paintScene(&painter));
    view.paintScene(&painter);
    sAllocations = 0;
    sCounting = true;
    // The result is stored and checked later, so that no assertion runs while counting is on.
    const bool painted = view.paintScene(&painter);
    sCounting = false;
    EXPECT_TRUE(painted);
    EXPECT_EQ(sAllocations.load(), 0);
}

// A frame as the paint event draws it begins the view's own painter: it
// allocates what Qt allocates to begin and end a painter that is kept, and
// nothing of the painter's construction or of the scene.
TEST(NoAllocation, SceneViewFrameKeepsItsPainter)
{
    FanInView shown;
    shown.fit();
    SmallFan& fan = shown.fan;
    SectorialScanView& view = shown.view;
    QImage target(400, 300, QImage::Format_ARGB32_Premultiplied);
    target.fill(0);
    // The std::function is built by the caller before counting starts, so an allocation for its
    // captures does not show in the result.
    const auto counted = [](const std::function<void()>& frame) {
        frame();
        frame();
        sAllocations = 0;
        sCounting = true;
        frame();
        sCounting = false;
        return sAllocations.load();
    };
    QPainter kept;
    // The baseline is measured rather than written as a number, since it depends on Qt. It uses
    // the same target as the view's frame.
    const long floor = counted([&] {
        kept.begin(&target);
        kept.end();
    });
    bool painted = false;
    const long frame = counted([&] { painted = view.paintFrame(&target); });
    EXPECT_TRUE(painted);
    EXPECT_EQ(frame, floor);
    // The same picture as the scene painted through a painter of its own
    // with the view's hints, and the painter is free for the next frame.
    fan.image.fill(0xFFC82828u);
    ASSERT_TRUE(view.paintFrame(&target));
    QImage expected(target.size(), target.format());
    expected.fill(0);
    {
        // The inner scope ends this painter before the two images are compared.
        QPainter own(&expected);
        // A new painter starts with hints of its own. Clearing them before setting the view's
        // makes the two sets identical, which an exact pixel comparison needs.
        own.setRenderHints(own.renderHints(), false);
        own.setRenderHints(view.renderHints(), true);
        ASSERT_TRUE(view.paintScene(&own));
    }
    EXPECT_TRUE(target == expected);
    int fanPixels = 0;
    // Two blank images would also compare equal, so this checks that the fan's colour was really
    // drawn. The colour is opaque, so premultiplying leaves it unchanged and an exact match works.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            fanPixels += expected.pixel(x, y) == 0xFFC82828u ? 1 : 0;
    EXPECT_GT(fanPixels, 0);
}
