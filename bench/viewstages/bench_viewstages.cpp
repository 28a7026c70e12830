// Times per image of the views' hot stages: (a) the sectorial scan's pixel
// map coloured straight into the image, (b) a C-scan of 1000 slices x 128
// stripes, (c) the same in depth mode, (d) a scrolling B-scan's colouring
// and smooth scroll of one slice, (e) an A-scan trace of 8192 samples on
// 1000 pixels. The reference, in the same run, is the tight plain fill of the
// same image from the same samples by nearest neighbour: one row coloured
// per beam through the same 8193-colour table (index tables made outside
// the loop), copied to the other pixel rows of its beam. Prints each
// stage's milliseconds per image, (a)'s ratio to the reference and whether
// (a) drew the reference's pixels.
#include "bench/ratioreporter.h"
#include "bench/tightfill.h"

#include "views/draw/ascanstages.h"
#include "views/draw/ascanviewproperties.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/draw/paintstages.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/ydraw2d.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"
#include "ylib/appsetupvalues.h"
#include "ylib/colorpalette.h"
#include "ylib/yxmlappsetup.h"
#include "ylib/yxmlcolorpalette.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

constexpr int kBeams = 128;
constexpr int kSamples = 4096;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kSlices = 1000;

// Lets QPainter paint the palette's gradient across one row of 8190 pixels and reads entry i from
// pixel i, so the blending between the stops is Qt's own. The three special colours are not part
// of the gradient and go in by their named indices afterwards.
QVector<QRgb> rainbowTable()
{
    YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
    const ColorPalette palette = zel::gui::colorPalettes.value(QStringLiteral("Rainbow"));
    QImage ramp(8190, 1, QImage::Format_RGB32);
    QPainter p(&ramp);
    QLinearGradient gradient(0, 0, 8190, 0);
    gradient.setStops(palette.stops);
    p.fillRect(ramp.rect(), gradient);
    p.end();
    QVector<QRgb> table(kColorTableSize);
    for (int i = 0; i < 8190; ++i)
        table[i] = ramp.pixel(i, 0);
    table[kNoDataColorIndex] = palette.noDataColor.rgb();
    table[kNoInterfaceColorIndex] = palette.noIftColor.rgb();
    table[kFilteredColorIndex] = palette.filteredColor.rgb();
    return table;
}

qint16 sampleAt(int i) { return qint16((i * 7919) % 32752 - 16376); }

// Shared by all the stages. The state is given the addresses of the drawer and the properties, so
// a Setup must stay where it was built while stages run. It holds a QWidget, so it can only be
// built once a QApplication exists.
struct Setup
{
    Setup()
        : drawer(&widget, kWidth, kHeight)
    {
        state.setDrawer(&drawer);
        state.setPictureSize(kWidth, kHeight);
        state.setKindProperties(&properties);
        state.setColorTable(rainbowTable());
        y2dSetBackgroundColor(&drawer, 0xFF000000u);
        y2dClearBuffer(&drawer);
        samples.resize(kBeams * kSamples);
        for (int i = 0; i < samples.size(); ++i)
            samples[i] = sampleAt(i);
    }

    // Must stay declared before the drawer: members are built in this order, and the drawer's
    // constructor takes the widget's address.
    QWidget widget;
    Y2dDrawer drawer;
    ViewScanData layout;
    ViewRenderData state;
    ViewProperties properties;
    QVector<qint16> samples;
};

// Benchmark functions receive only their State, so they reach the fixture through this pointer,
// which main sets before the run. What one stage leaves in it is seen by the next, so each stage
// sets the orientation and maps it needs.
Setup* gSetup = nullptr;

// Calls one stage on the shared layout and state. The stage's output pointer and count start as
// its input and are dropped on return, so nothing passes from one run to the next except through
// the shared objects. The list stages pass a SliceList as the samples, with a count of 0.
void run(RenderStage stage, const void* samples, quint32 count, const SliceInfo* info = nullptr)
{
    const void* out = samples;
    quint32 outCount = count;
    stage(gSetup->layout, gSetup->state, samples, count, &out, &outCount, info);
}

void Reference(benchmark::State& bench)
{
    Setup& s = *gSetup;
    QImage& image = *s.drawer.image;
    // Made before the loop so that its preparation stays out of the measured time.
    const TightFill tight(kBeams, kSamples, kWidth, kHeight);
    const QRgb* table = s.state.colorTable().constData();
    const qint16* samples = s.samples.constData();
    for (auto _ : bench) {
        tight.fill(image, table, samples);
        benchmark::DoNotOptimize(image.constBits());
    }
    // One item is one image, so items_per_second means images per second; main relies on this to
    // get milliseconds.
    bench.SetItemsProcessed(bench.iterations());
}

// Whether stage (a) drew the reference's pixels.
bool gSectorialSame = false;

// The layout and properties must be filled in before the map is built from them. The library may
// call this function several times while it looks for an iteration count, and the flag keeps the
// result of the last call. If a filter leaves this benchmark out, the flag stays false and main
// returns 1.
void SectorialMap(benchmark::State& bench)
{
    Setup& s = *gSetup;
    s.layout.setBeamCount(kBeams);
    s.properties.mSamplesPerLine = kSamples;
    s.state.setOrientation(0);
    s.state.setPixelSampleMap(QVector<int>(kWidth * kHeight, 0));
    BuildPixelMapForNCSScan(s.layout, s.state);
    for (auto _ : bench)
        run(colorAndDrawData16Bits, s.samples.constData(), quint32(s.samples.size()));
    bench.SetItemsProcessed(bench.iterations());
    QImage expected(kWidth, kHeight, QImage::Format_RGB32);
    TightFill(kBeams, kSamples, kWidth, kHeight).fill(expected, s.state.colorTable().constData(), s.samples.constData());
    // Compares what the last iteration left in the drawer's image. The conversion is needed
    // because QImage treats images of different formats as unequal.
    gSectorialSame = expected == s.drawer.image->convertToFormat(QImage::Format_RGB32);
}

// Builds one slice per data line, with one sample per stripe. With gates, the distance between the
// two indices grows with the stripe: 0 for stripe 0, 20 for stripe 1, and 2540 for stripe 127,
// whose second index of 2640 is still below kSamples.
zel::datasource::SliceList stripeList(bool gates)
{
    zel::datasource::SliceList list;
    QVector<qint32> first(kBeams, 100);
    QVector<qint32> second(kBeams);
    for (int j = 0; j < kBeams; ++j)
        second[j] = 100 + 20 * j;
    for (int k = 0; k < kSlices; ++k) {
        zel::datasource::Slice slice(kBeams, 0, 0);
        // The sequence runs on from slice to slice: slice 1 starts at index 128. Index 0 gives
        // -16376 and index 1 gives 7919 - 16376 = -8457.
        for (int j = 0; j < kBeams; ++j)
            slice.setSample(quint32(j), sampleAt(k * kBeams + j));
        if (gates) {
            slice.setFirstGateIndices(first);
            slice.setSecondGateIndices(second);
        }
        list.slices.append(slice);
    }
    return list;
}

// Sets samples per line to the stripe count, where SectorialMap sets 4096 in the same properties,
// so both C-scan stages must call this before they run.
void prepareCScan()
{
    Setup& s = *gSetup;
    s.state.setOrientation(0);
    s.state.setStripeCount(kBeams);
    s.properties.mDataLineCount = kSlices;
    s.properties.mSamplesPerLine = kBeams;
    s.state.setPixelSampleMap(QVector<int>(kWidth * kHeight, 0));
    BuildPixelMapForCScan(s.layout, s.state);
}

void StripeList(benchmark::State& bench)
{
    prepareCScan();
    const zel::datasource::SliceList list = stripeList(false);
    for (auto _ : bench)
        run(colorAndDrawStripeList16Bits, &list, 0);
    bench.SetItemsProcessed(bench.iterations());
}

// Gives the same fixed scan on every call, whatever the layout. The vector belongs to the caller
// and may hold old values, hence the clear.
bool linearScan(const ViewScanData&, ExitCoordinate, DepthScan& scan, std::vector<double>& coordinates)
{
    scan = {1, true, kSamples};
    coordinates.clear();
    return true;
}

void DepthCScan(benchmark::State& bench)
{
    prepareCScan();
    // The reader is set outside the fixture and would outlive this function, so the previous one
    // is kept and put back after the loop.
    const DepthScanReader previous = setDepthScanReader(&linearScan);
    const zel::datasource::SliceList list = stripeList(true);
    for (auto _ : bench)
        run(colorAndDrawStripeListDepthCScan16Bits, &list, 0);
    setDepthScanReader(previous);
    bench.SetItemsProcessed(bench.iterations());
}

void ScrollingSmooth(benchmark::State& bench)
{
    Setup& s = *gSetup;
    s.state.setOrientation(0);
    s.layout.setSamplesPerBeam(kSamples);
    // One entry per pixel of height, not per pixel of the image as in the scan maps above.
    s.state.setPixelSampleMap(QVector<int>(kHeight, 0));
    BuildPixelMapForScrolling(s.layout, s.state);
    resizeColorBuffer(s.state, kSamples, 0xFF000000u);
    s.properties.mCurrentOffset = 0;
    for (auto _ : bench) {
        run(colorData16Bits, s.samples.constData(), kSamples);
        // Receives the raw samples again, because run dropped the colouring's output; the colours
        // can reach it only through the shared state, so the colouring must come first.
        run(scrollSmoothHorizontal, s.samples.constData(), kSamples);
    }
    bench.SetItemsProcessed(bench.iterations());
}

void AScanTrace(benchmark::State& bench)
{
    Setup& s = *gSetup;
    AScanViewProperties ascan;
    s.state.setKindProperties(&ascan);
    s.state.setOrientation(0);
    s.layout.setSamplesPerBeam(8192);
    s.layout.setSignal(0, s.layout.dataResolution());
    s.state.setSampleRange(0, 8191);
    s.state.setAmplitudeRange(-16376, 16376);
    s.state.setAxisPixelMap(QVector<int>(65536, 0));
    s.state.setPixelSampleMap(QVector<int>(8192, 0));
    CalculateRatioAScan(s.layout, s.state);
    BuildPixelMapForAScan(s.layout, s.state);
    YXmlAppSetup().load(AppSetupValues::instance(), QStringLiteral(":appsetup.xml"));
    run(setCurvePenForBackground, nullptr, 0);
    for (auto _ : bench) {
        // Inside the loop, so the time per image includes wiping the previous trace.
        y2dClearBuffer(&s.drawer);
        run(drawAScan, s.samples.constData(), 8192);
    }
    // The properties set above are local to this function; without this the shared state would
    // keep the address of a dead object.
    s.state.setKindProperties(&s.properties);
    bench.SetItemsProcessed(bench.iterations());
}

BENCHMARK(Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(SectorialMap)->Unit(benchmark::kMillisecond);
BENCHMARK(StripeList)->Unit(benchmark::kMillisecond);
BENCHMARK(DepthCScan)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollingSmooth)->Unit(benchmark::kMillisecond);
BENCHMARK(AScanTrace)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before the QApplication, which picks its platform plugin when it is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Setup setup;
    gSetup = &setup;
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double reference = reporter.rates["Reference"];
    std::printf("\nms per image (goal: every stage under 16.7 ms; (a) at most 1.5 x the reference):\n");
    for (const char* name : {"Reference", "SectorialMap", "StripeList", "DepthCScan", "ScrollingSmooth", "AScanTrace"}) {
        const double rate = reporter.rates[name];
        std::printf("  %-16s %8.3f ms\n", name, rate > 0 ? 1000.0 / rate : 0.0);
    }
    const double sectorial = reporter.rates["SectorialMap"];
    // These are rates, so dividing the reference by the stage gives the ratio of their times: 400
    // against 320 images per second prints 1.25.
    if (sectorial > 0)
        std::printf("  (a) / reference: %.2f\n", reference / sectorial);
    std::printf("  (a) drew the reference's pixels: %s\n", gSectorialSame ? "yes" : "NO");
    // The exit status depends on the pixels alone; the times and the ratio are only printed.
    return gSectorialSame ? 0 : 1;
}
