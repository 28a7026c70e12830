// Frame to image for the measurement views, through the stages and pixel
// maps the views install, against a plain drawing of the same samples into
// an image of the same size, measured in the same run:
// - A-scan: 4096 samples into 1000 x 800; the reference writes, per pixel
//   column, the minimum and maximum of its samples as a vertical run into a
//   cleared Format_RGB32 QImage;
// - thickness B-scan: 1000 slices of 1024 samples with two curves; the
//   reference fills the image nearest-neighbour through precomputed row and
//   column tables and the palette;
// - calibration view of 128 beams; the reference is QPainter::drawPolyline
//   of the points on a cleared image.
// Prints the time per image of each and its ratio to its reference.
#include "bench/ratioreporter.h"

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
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;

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

void AScanView(benchmark::State& bench)
{
    AScanViewProperties properties;
    Canvas canvas(&properties);
    const QVector<qint16> samples = aScanSamples();
    canvas.scan.setSamplesPerBeam(samples.size());
    canvas.scan.setSignal(1, canvas.scan.dataResolution());
    canvas.state.setSampleRange(0, samples.size() - 1);
    canvas.state.setAmplitudeRange(0, 16376);
    CalculateRatioAScan(canvas.scan, canvas.state);
    canvas.state.setAxisPixelMap(QVector<int>(65536, 0));
    canvas.state.setPixelSampleMap(QVector<int>(samples.size(), 0));
    BuildPixelMapForAScan(canvas.scan, canvas.state);
    const QList<RenderStage> stages {&clearDrawBuffer, &setCurvePenForBackground, &drawAScan};
    for (auto _ : bench) {
        canvas.run(stages, samples.constData(), quint32(samples.size()), false);
        benchmark::ClobberMemory();
    }
    if (!lit(canvas.image()))
        bench.SkipWithError("the A-scan drew nothing");
    bench.SetItemsProcessed(bench.iterations());
}

void AScanReference(benchmark::State& bench)
{
    const QVector<qint16> samples = aScanSamples();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const double perColumn = double(samples.size()) / kWidth;
    for (auto _ : bench) {
        image.fill(Qt::black);
        auto* bits = reinterpret_cast<QRgb*>(image.bits());
        const int stride = image.bytesPerLine() / 4;
        for (int x = 0; x < kWidth; ++x) {
            const int first = int(x * perColumn);
            const int last = qMax(first + 1, int((x + 1) * perColumn));
            qint16 lo = samples[first], hi = samples[first];
            for (int k = first + 1; k < last; ++k) {
                lo = qMin(lo, samples[k]);
                hi = qMax(hi, samples[k]);
            }
            const int top = kHeight - 1 - hi * (kHeight - 1) / 16376;
            const int bottom = kHeight - 1 - lo * (kHeight - 1) / 16376;
            for (int y = top; y <= bottom; ++y)
                bits[y * stride + x] = 0xFF00FF00u;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.SetItemsProcessed(bench.iterations());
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

void ThicknessView(benchmark::State& bench)
{
    ViewProperties properties;
    Canvas canvas(&properties);
    const zel::datasource::SliceList list = thicknessSlices();
    canvas.scan.setSamplesPerBeam(kSliceSamples);
    canvas.scan.setFrames(0, 1, kSlices);
    EncoderAxisRange positions = canvas.scan.scanAxis();
    positions.count = kSlices;
    canvas.scan.setScanAxis(positions);
    canvas.state.setThicknessColors({0xFF3333, 0xFFFFFF, -1, -1});
    CalculateRatioLinesSamples(canvas.scan, canvas.state);
    canvas.state.setPixelSampleMap(QVector<int>(kWidth * kHeight, 0));
    BuildPixelMapForBScan(canvas.scan, canvas.state);
    const QList<RenderStage> stages {&colorAndDrawStripeList16Bits, &drawThicknessCurves};
    for (auto _ : bench) {
        canvas.run(stages, &list, 0, true);
        benchmark::ClobberMemory();
    }
    if (!lit(canvas.image()))
        bench.SkipWithError("the thickness B-scan drew nothing");
    bench.SetItemsProcessed(bench.iterations());
}

void ThicknessReference(benchmark::State& bench)
{
    const zel::datasource::SliceList list = thicknessSlices();
    QVector<QRgb> palette(kColorTableSize);
    for (int i = 0; i < kColorTableSize; ++i) {
        const int g = qMin(255, i * 256 / 8190);
        palette[i] = qRgb(g, g, g);
    }
    QVector<int> columns(kWidth), rows(kHeight);
    for (int x = 0; x < kWidth; ++x)
        columns[x] = x * kSlices / kWidth;
    for (int y = 0; y < kHeight; ++y)
        rows[y] = y * kSliceSamples / kHeight;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : bench) {
        auto* bits = reinterpret_cast<QRgb*>(image.bits());
        const int stride = image.bytesPerLine() / 4;
        for (int y = 0; y < kHeight; ++y) {
            QRgb* line = bits + y * stride;
            const int k = rows[y];
            for (int x = 0; x < kWidth; ++x) {
                const qint16 s = list.slices.at(columns[x]).samples()[k];
                line[x] = palette[s >= 0x7FF1 ? 8190 + (s - 0x7FF1) : qBound(0, int(s) / 4, 8189)];
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.SetItemsProcessed(bench.iterations());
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

void CalibrationReference(benchmark::State& bench)
{
    const QVector<qint16> values = beamAmplitudes();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPolygon points(kBeams);
    for (int b = 0; b < kBeams; ++b)
        points[b] = QPoint(b * (kWidth - 1) / (kBeams - 1), kHeight - 1 - values[b] * (kHeight - 1) / 16376);
    for (auto _ : bench) {
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(QPen(QColor(0, 255, 0), 1));
        painter.drawPolyline(points);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.SetItemsProcessed(bench.iterations());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    YXmlAppSetup().load(AppSetupValues::instance(), QStringLiteral(":appsetup.xml"));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    const char* pairs[][2] = {{"AScanView", "AScanReference"}, {"ThicknessView", "ThicknessReference"},
        {"CalibrationView", "CalibrationReference"}};
    benchmark::RegisterBenchmark(pairs[0][0], AScanView)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(pairs[0][1], AScanReference)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(pairs[1][0], ThicknessView)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(pairs[1][1], ThicknessReference)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(pairs[2][0], CalibrationView)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(pairs[2][1], CalibrationReference)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& pair : pairs) {
        const double view = reporter.rates[pair[0]];
        const double reference = reporter.rates[pair[1]];
        if (view > 0 && reference > 0)
            std::printf("%s: %.1f us per image (reference %.1f us), ratio %.2f\n", pair[0], 1e6 / view,
                1e6 / reference, reference / view);
    }
    return 0;
}
