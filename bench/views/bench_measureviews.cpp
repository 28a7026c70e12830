// Frame to image for the measurement views, through the stages and pixel
// maps the views install:
// - thickness B-scan: 1000 slices of 1024 samples (their curves unset, so
//   the picture is the samples'), against its floor, the least work that
//   gives the same pixels: the image filled nearest-neighbour through row
//   and column tables (the view's own placement of slices and samples, read
//   once from its pixel map) and the view's colours per sample, one look-up
//   a pixel. The two alternate over rounds (BENCH_ROUNDS, 9 by default); the
//   pixels are compared once, and past its bound the bench fails;
// - A-scan: 4096 samples into 1000 x 800, against its floor: the image
//   cleared, then per pixel column the span of its samples (the view's own
//   placement of samples and amplitudes, read once from its pixel maps)
//   written as a run of the pen's colour; compared once, alternated over
//   rounds and bounded as the thickness B-scan. A pen the floor cannot
//   draw pixel for pixel leaves an absolute figure;
// - calibration view of 128 beams: a polyline drawn with the drawer's pen,
//   whose same pixels only the drawer gives; an absolute figure, no floor.
#include "bench/pathfloor.h"
#include "bench/tightfill.h"

#include "views/draw/ascanstages.h"
#include "views/draw/ascanviewproperties.h"
#include "views/draw/calibcurveproperties.h"
#include "views/draw/colorstages.h"
#include "views/draw/curvestages.h"
#include "views/draw/renderstage.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/ydraw2d.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "datasource/slice/slicelist.h"
#include "ylib/appsetupvalues.h"
#include "ylib/yxmlappsetup.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
// About half again the worst round seen (2.3 to 2.4), so that a path three
// times slower fails.
constexpr double kThicknessBound = 3.6;
// About half again the worst round seen (1.03 to 1.12): the clearing of the
// image is most of both.
constexpr double kAScanBound = 1.8;

// A view's records around a drawer, with a grey ramp palette.
struct Canvas
{
    explicit Canvas(ViewKindProperties* properties)
        : drawer(new Y2dDrawer(&widget, kWidth, kHeight))
    {
        state.setDrawer(drawer.get());
        state.setPictureSize(kWidth, kHeight);
        state.setKindProperties(properties);
        QVector<QRgb> table(kColorTableSize);
        for (int i = 0; i < kColorTableSize; ++i) {
            const int g = qMin(255, i * 256 / 8190);
            table[i] = qRgb(g, g, g);
        }
        state.setColorTable(table);
        y2dSetBackgroundColor(drawer.get(), 0xFF000000u);
    }
    void run(const QList<RenderStage>& stages, const void* samples, quint32 count, bool list)
    {
        const void* s = samples;
        quint32 c = count;
        for (RenderStage stage : stages) {
            const void* out = nullptr;
            quint32 outCount = 0;
            stage(scan, state, s, c, &out, &outCount, nullptr);
            if (!list) {
                s = out;
                c = outCount;
            }
        }
    }
    // A copy of the drawn image, taken under the drawer's lock.
    QImage image() const
    {
        y2dLock(drawer.get());
        QImage copy = y2dImage(drawer.get())->copy();
        y2dUnlock(drawer.get());
        return copy;
    }

    QWidget widget;
    std::unique_ptr<Y2dDrawer> drawer;
    ViewScanData scan;
    ViewRenderData state;
};

bool lit(const QImage& image)
{
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0)
                return true;
    return false;
}

// --- A-scan ---

QVector<qint16> aScanSamples()
{
    QVector<qint16> samples(4096);
    for (int k = 0; k < samples.size(); ++k)
        samples[k] = qint16(std::abs(std::sin(k * 0.05)) * 16000 * std::exp(-k / 2000.0));
    return samples;
}

// The A-scan's canvas, set up once: the view and its floor read the same
// samples, and the floor its placement from the view's pixel maps.
struct AScan
{
    AScan()
        : canvas(&properties)
        , samples(aScanSamples())
    {
        canvas.scan.setSamplesPerBeam(samples.size());
        canvas.scan.setSignal(1, canvas.scan.dataResolution());
        canvas.state.setSampleRange(0, samples.size() - 1);
        canvas.state.setAmplitudeRange(0, 16376);
        CalculateRatioAScan(canvas.scan, canvas.state);
        canvas.state.setAxisPixelMap(QVector<int>(65536, 0));
        canvas.state.setPixelSampleMap(QVector<int>(samples.size(), 0));
        BuildPixelMapForAScan(canvas.scan, canvas.state);
    }
    void draw() { canvas.run(stages, samples.constData(), quint32(samples.size()), false); }

    AScanViewProperties properties;
    Canvas canvas;
    const QVector<qint16> samples;
    const QList<RenderStage> stages {&clearDrawBuffer, &setCurvePenForBackground, &drawAScan};
};

AScan* gAScan = nullptr;

void AScanView(benchmark::State& bench)
{
    for (auto _ : bench) {
        for (int r = 0; r < plantedRepeats(); ++r)
            gAScan->draw();
        benchmark::ClobberMemory();
    }
    bench.SetItemsProcessed(bench.iterations());
}

// The A-scan's floor, the least work that gives its pixels: the image
// cleared to the background, then per pixel column of its samples the span
// from their least to their largest (reaching back to the column before,
// so that the trace stays connected) written as a run of the pen's colour.
// Placement read once from the view: each sample's column and each
// amplitude's row.
struct AScanFloor
{
    explicit AScanFloor(AScan& a)
    {
        a.draw();
        const ViewRenderData& state = a.canvas.state;
        const QPen pen = y2dPen(a.canvas.drawer.get());
        // Only a one-pixel solid pen draws spans pixel for pixel; the
        // floor knows no other.
        usable = zel::enums::viewoptions::isHorizontal(state.orientation()) && pen.style() == Qt::SolidLine
            && pen.widthF() <= 1.0 && pen.capStyle() != Qt::FlatCap && state.lastSample() - state.firstSample() > kWidth;
        columns = state.pixelSampleMap();
        rows = state.axisPixelMap();
        first = qMax(state.firstSample(), 0);
        last = qMin(qMin(state.lastSample(), a.samples.size() - 1), columns.size() - 1);
        colour = pen.color().rgba() | 0xFF000000u;
        background = y2dBackgroundColor(a.canvas.drawer.get());
    }

    void span(QImage& image, qint16 low, qint16 high, int x) const
    {
        if (x < 0 || x >= image.width())
            return;
        const int a = rows[quint16(high)];
        const int b = rows[quint16(low)];
        const int top = qMax(0, qMin(a, b));
        const int bottom = qMin(image.height() - 1, qMax(a, b));
        const int stride = image.bytesPerLine() / 4;
        QRgb* pixel = reinterpret_cast<QRgb*>(image.bits()) + top * stride + x;
        for (int y = top; y <= bottom; ++y, pixel += stride)
            *pixel = colour;
    }

    void draw(QImage& image, const qint16* samples) const
    {
        image.fill(background);
        bool started = false;
        int pixel = 0;
        qint16 low = 0;
        qint16 high = 0;
        for (int i = first; i <= last; ++i) {
            const qint16 s = samples[i];
            if (s > 0x7FF0 || s < -0x7FF0)
                continue;
            const int p = columns[i];
            if (!started) {
                started = true;
                pixel = p;
                low = high = s;
            } else if (p != pixel) {
                span(image, low, high, pixel);
                const qint16 previousLow = low;
                low = qMin(s, high);
                high = qMax(s, previousLow);
                pixel = p;
            } else {
                low = qMin(low, s);
                high = qMax(high, s);
            }
        }
        if (started)
            span(image, low, high, pixel);
    }

    bool usable = false;
    QVector<int> columns;
    QVector<int> rows;
    int first = 0;
    int last = -1;
    QRgb colour = 0;
    QRgb background = 0;
};

void AScanReference(benchmark::State& bench)
{
    const AScanFloor floor(*gAScan);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : bench) {
        floor.draw(image, gAScan->samples.constData());
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.SetItemsProcessed(bench.iterations());
}

// Whether the floor gives the A-scan's pixels.
bool aScanFloorIsTheView()
{
    const AScanFloor floor(*gAScan);
    const QImage shown = gAScan->canvas.image().convertToFormat(QImage::Format_RGB32);
    if (!floor.usable || !lit(shown))
        return false;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    floor.draw(image, gAScan->samples.constData());
    return image == shown;
}

// --- thickness B-scan ---

constexpr int kSlices = 1000;
constexpr int kSliceSamples = 1024;

zel::datasource::SliceList thicknessSlices()
{
    zel::datasource::SliceList list;
    for (int j = 0; j < kSlices; ++j) {
        zel::datasource::Slice slice(kSliceSamples, j, 0);
        qint16* s = slice.data();
        const int wall = 300 + (j % 200);
        for (int k = 0; k < kSliceSamples; ++k)
            s[k] = k < wall ? qint16((k * 37 + j) % 16000) : qint16(0x7FF3);
        list.slices.append(slice);
    }
    return list;
}

// The thickness B-scan's canvas, set up once: the view and its floor read
// the same list, and the floor its tables from the view's pixel map.
struct Thickness
{
    Thickness()
        : canvas(&properties)
        , list(thicknessSlices())
    {
        canvas.scan.setSamplesPerBeam(kSliceSamples);
        canvas.scan.setFrames(0, 1, kSlices);
        EncoderAxisRange positions = canvas.scan.scanAxis();
        positions.count = kSlices;
        canvas.scan.setScanAxis(positions);
        canvas.state.setThicknessColors({0xFF3333, 0xFFFFFF, -1, -1});
        CalculateRatioLinesSamples(canvas.scan, canvas.state);
        canvas.state.setPixelSampleMap(QVector<int>(kWidth * kHeight, 0));
        BuildPixelMapForBScan(canvas.scan, canvas.state);
    }
    void draw()
    {
        canvas.run(stages, &list, 0, true);
    }

    ViewProperties properties;
    Canvas canvas;
    const zel::datasource::SliceList list;
    const QList<RenderStage> stages {&colorAndDrawStripeList16Bits, &drawThicknessCurves};
};

Thickness* gThickness = nullptr;

void ThicknessView(benchmark::State& bench)
{
    for (auto _ : bench) {
        for (int r = 0; r < plantedRepeats(); ++r)
            gThickness->draw();
        benchmark::ClobberMemory();
    }
    bench.SetItemsProcessed(bench.iterations());
}

// The floor's tables: per pixel column its slice, per pixel row its sample,
// read from the view's pixel map (slice times the samples a line, plus the
// sample); empty when the map does not place slices by column and samples
// by row alike on every row and column.
struct Placement
{
    std::vector<int> columns;
    std::vector<int> rows;
};

Placement placementOf(const Thickness& t)
{
    Placement p;
    const QVector<int>& map = t.canvas.state.pixelSampleMap();
    const int stride = t.properties.mSamplesPerLine;
    if (map.size() < kWidth * kHeight || stride <= 0)
        return p;
    p.columns.resize(kWidth);
    p.rows.resize(kHeight);
    for (int x = 0; x < kWidth; ++x)
        p.columns[size_t(x)] = map[x] / stride;
    for (int y = 0; y < kHeight; ++y)
        p.rows[size_t(y)] = map[y * kWidth] % stride;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (map[y * kWidth + x] != p.columns[size_t(x)] * stride + p.rows[size_t(y)])
                return {};
    for (int column : p.columns)
        if (column < 0 || column >= t.list.slices.size())
            return {};
    for (int row : p.rows)
        if (row < 0 || row >= kSliceSamples)
            return {};
    return p;
}

// Per 16-bit sample its colour, as the view colours a slice list.
std::vector<QRgb> thicknessColours()
{
    const ViewRenderData& state = gThickness->canvas.state;
    return TightFill::thresholdColours(state.colorTable().constData(), state.threshold());
}

void fillThickness(QImage& image, const Placement& p, const std::vector<const qint16*>& slices,
    const QRgb* colours)
{
    std::vector<const qint16*> columnSlices(p.columns.size());
    for (size_t x = 0; x < p.columns.size(); ++x)
        columnSlices[x] = slices[size_t(p.columns[x])];
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int k = p.rows[size_t(y)];
        for (int x = 0; x < kWidth; ++x)
            line[x] = colours[quint16(columnSlices[size_t(x)][k])];
    }
}

std::vector<const qint16*> slicesOf(const zel::datasource::SliceList& list)
{
    std::vector<const qint16*> slices;
    for (const zel::datasource::Slice& slice : list.slices)
        slices.push_back(slice.samples());
    return slices;
}

void ThicknessReference(benchmark::State& bench)
{
    const Placement placement = placementOf(*gThickness);
    const std::vector<QRgb> colours = thicknessColours();
    const std::vector<const qint16*> slices = slicesOf(gThickness->list);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : bench) {
        fillThickness(image, placement, slices, colours.data());
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.SetItemsProcessed(bench.iterations());
}

// Whether the floor gives the view's pixels: false when the view draws
// nothing, or its placement is not one of rows and columns.
bool thicknessFloorIsTheView()
{
    gThickness->draw();
    const QImage shown = gThickness->canvas.image().convertToFormat(QImage::Format_RGB32);
    const Placement placement = placementOf(*gThickness);
    if (placement.columns.empty() || !lit(shown))
        return false;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    fillThickness(image, placement, slicesOf(gThickness->list), thicknessColours().data());
    return image == shown;
}

// --- calibration view ---

constexpr int kBeams = 128;

QVector<qint16> beamAmplitudes()
{
    QVector<qint16> values(kBeams);
    for (int b = 0; b < kBeams; ++b)
        values[b] = qint16(8000 + 4000 * std::sin(b * 0.1));
    return values;
}

void CalibrationView(benchmark::State& bench)
{
    CalibCurveProperties properties;
    properties.mTargetIndex = 13101;
    properties.mToleranceIndex = 819;
    Canvas canvas(&properties);
    const QVector<qint16> values = beamAmplitudes();
    canvas.scan.setBeamCount(kBeams);
    canvas.state.setBeamRange(canvas.state.firstBeam(), kBeams - 1);
    canvas.state.setAmplitudeRange(0, 16376);
    CalculateRatioCalibCurve(canvas.scan, canvas.state);
    canvas.state.setAxisPixelMap(QVector<int>(32753, 0));
    canvas.state.setPixelSampleMap(QVector<int>(kBeams, 0));
    BuildPixelMapForCalibCurve(canvas.scan, canvas.state);
    const QList<RenderStage> stages {&clearDrawBuffer, &setCalibrationCurvePen, &drawAmplitudeCurve, &drawToleranceLines};
    for (auto _ : bench) {
        canvas.run(stages, values.constData(), quint32(values.size()), false);
        benchmark::ClobberMemory();
    }
    if (!lit(canvas.image()))
        bench.SkipWithError("the calibration view drew nothing");
    bench.SetItemsProcessed(bench.iterations());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    YXmlAppSetup().load(AppSetupValues::instance(), QStringLiteral(":appsetup.xml"));
    AScan aScan;
    gAScan = &aScan;
    const bool aScanFloored = aScanFloorIsTheView();
    if (!aScanFloored)
        std::printf("the A-scan's pen draws more than spans of pixels: absolute figure, no floor\n");
    Thickness thickness;
    gThickness = &thickness;
    if (!thicknessFloorIsTheView()) {
        std::fprintf(stderr, "the thickness floor does not give the view's pixels\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    registerRounds(benchRounds(9), "ThicknessView", ThicknessView, "ThicknessReference", ThicknessReference,
        benchmark::kMicrosecond, 0.1);
    if (aScanFloored)
        registerRounds(benchRounds(9), "AScanView", AScanView, "AScanReference", AScanReference,
            benchmark::kMicrosecond, 0.1);
    else
        benchmark::RegisterBenchmark("AScanView", AScanView)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CalibrationView", CalibrationView)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const char* name : {"AScanView", "CalibrationView"}) {
        const double view = reporter.rates[name];
        if (view > 0 && (!aScanFloored || std::string(name) != "AScanView"))
            std::printf("%s: %.1f us per image (absolute: no floor)\n", name, 1e6 / view);
    }
    bool within = true;
    if (aScanFloored) {
        PathAndFloor aScanFigure;
        aScanFigure.addRates(reporter, "AScanView", "AScanReference");
        within = aScanFigure.print("AScanView, per image", "the same spans written plainly", kAScanBound, 1e6, "us");
    }
    PathAndFloor figure;
    figure.addRates(reporter, "ThicknessView", "ThicknessReference");
    within = figure.print("ThicknessView, per image", "the same pixels filled plainly", kThicknessBound, 1e6, "us")
        && within;
    gThickness = nullptr;
    gAScan = nullptr;
    return boundsVerdict(within);
}
