// A fan of 128 beams x 4096 samples (-45° to 45°, 100 mm) shown in a
// 1000 x 800 sectorial scene view. Per frame: the palette colouring stage,
// the copy into the scan image (the image stage's own copy), then the scene
// painted by the view into a 1000 x 800 QImage through the painter the view
// keeps, as its paint event does. The reference, in the same run, is a plain scan
// converter: per output pixel a precomputed nearest (beam, sample) of the
// same grid, the same palette, a Format_RGB32 QImage. Prints both rates,
// their ratio, allocations per frame (all of them, the view's painting alone
// without the painter's start, and what Qt allocates to begin a kept painter), whether the brushes still share the
// image's rows and whether the view's picture is QGraphicsView::render's
// (BENCH_SHOTS=<folder> keeps both pictures where they differ).
#include "bench/ratioreporter.h"

#include "views/class/yslscan/genericscanitembrusher.h"
#include "views/class/yslscan/scanitem.h"
#include "views/class/yslscan/sectorialscangrid.h"
#include "views/class/yslscan/sectorialscanview.h"
#include "views/class/yslscan/yslscan.h"
#include "views/draw/colorstages.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> gAllocations {0};

constexpr int kBeams = 128;
constexpr int kSamples = 4096;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;

struct Fan
{
    Fan()
    {
        QVector<QVector3D> points;
        points.reserve(kBeams * kSamples);
        const double step = 90.0 / (kBeams - 1);
        for (int j = 0; j < kBeams; ++j) {
            const double a = (-45.0 + j * step) * M_PI / 180.0;
            for (int i = 0; i < kSamples; ++i) {
                const double r = 5.0 + 100.0 * i / (kSamples - 1);
                points.append(QVector3D(float(r * std::sin(a)), 0.0f, float(r * std::cos(a))));
            }
            // The beam's quadrilateral: half a step to each side.
            const double a0 = a - step * M_PI / 360.0, a1 = a + step * M_PI / 360.0;
            cells.append(QPolygonF() << QPointF(5 * std::sin(a0), 5 * std::cos(a0))
                                     << QPointF(105 * std::sin(a0), 105 * std::cos(a0))
                                     << QPointF(105 * std::sin(a1), 105 * std::cos(a1))
                                     << QPointF(5 * std::sin(a1), 5 * std::cos(a1)));
        }
        grid.setSize(QSize(kSamples, kBeams));
        grid.setPoints(points);
        samples.resize(kBeams * kSamples);
        for (int k = 0; k < samples.size(); ++k)
            samples[k] = qint16((k * 37) % 16000);
        QVector<QRgb> table(kColorTableSize);
        for (int k = 0; k < kColorTableSize; ++k)
            table[k] = qRgb(k % 256, (k / 32) % 256, 255 - k % 256);
        state.setColorTable(table);
        resizeColorBuffer(state, kBeams * kSamples, 0);
    }
    SectorialScanGrid grid;
    QVector<QPolygonF> cells;
    QVector<qint16> samples;
    ViewScanData layout;
    ViewRenderData state;
};

Fan& fan()
{
    static Fan f;
    return f;
}

void colourFrame(Fan& f)
{
    const void* out = nullptr;
    quint32 n = 0;
    colorData16Bits(f.layout, f.state, f.samples.constData(), quint32(f.samples.size()), &out, &n, nullptr);
}

bool gShared = false;
bool gSameAsRender = false;

void BM_SectorialScene(benchmark::State& st)
{
    Fan& f = fan();
    QImage image(kSamples, kBeams, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QGraphicsScene scene;
    auto* item = new ScanItem(new GenericScanItemBrusher, nullptr);
    item->setGeometry(&f.grid, f.cells);
    item->setImage(&image);
    scene.addItem(item);
    SectorialScanView view(nullptr, &scene);
    view.setSceneRect(item->boundingRect());
    view.resize(kWidth, kHeight);
    // Shown, so that the viewport takes the view's size: a hidden view keeps
    // its first viewport, which render() would scale to the target.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QCoreApplication::processEvents();
    view.fitSceneInView();
    view.setSceneRoot(item);
    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // One pass first: the colour buffer and the painter's caches settle.
    colourFrame(f);
    YSLScan::copyColorsToImage(f.state, image);
    if (!view.paintFrame(&target))
        st.SkipWithError("the view does not paint its scene itself");
    long frames = 0;
    const long before = gAllocations.load();
    for (auto _ : st) {
        colourFrame(f);
        YSLScan::copyColorsToImage(f.state, image);
        view.paintFrame(&target);
        ++frames;
    }
    st.counters["allocs_per_frame"] = double(gAllocations.load() - before) / double(qMax(1L, frames));
    {
        // The scene alone, on a painter begun once.
        constexpr long kSceneFrames = 16;
        QPainter painter(&target);
        const long begun = gAllocations.load();
        for (long k = 0; k < kSceneFrames; ++k)
            view.paintScene(&painter);
        st.counters["view_allocs_per_frame"] = double(gAllocations.load() - begun) / double(kSceneFrames);
    }
    {
        // What Qt itself allocates to begin and end a painter it keeps, the
        // floor of a frame painted through a paint event.
        constexpr long kBegins = 16;
        QPainter painter;
        painter.begin(&target);
        painter.end();
        const long begun = gAllocations.load();
        for (long k = 0; k < kBegins; ++k) {
            painter.begin(&target);
            painter.end();
        }
        st.counters["begin_allocs"] = double(gAllocations.load() - begun) / double(kBegins);
    }
    st.SetItemsProcessed(st.iterations());
    gShared = item->brusher()->brushes().first().textureImage().constBits() == image.constScanLine(0);
    QImage rendered(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&rendered);
        view.render(&painter);
    }
    gSameAsRender = rendered == target;
    if (!gSameAsRender && qEnvironmentVariableIsSet("BENCH_SHOTS")) {
        rendered.save(qEnvironmentVariable("BENCH_SHOTS") + QStringLiteral("/render.png"));
        target.save(qEnvironmentVariable("BENCH_SHOTS") + QStringLiteral("/painted.png"));
    }
}

void BM_ScanConverter(benchmark::State& st)
{
    Fan& f = fan();
    // Per pixel the nearest sample of the same grid, through the same fit.
    const QRectF bounds = f.grid.boundingRect();
    const double scale = qMin(kWidth / bounds.width(), kHeight / bounds.height());
    QVector<int> nearest(kWidth * kHeight, -1);
    const double step = 90.0 / (kBeams - 1);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double sx = bounds.center().x() + (x - kWidth / 2.0) / scale;
            const double sz = bounds.center().y() + (y - kHeight / 2.0) / scale;
            const double r = std::hypot(sx, sz);
            const double a = std::atan2(sx, sz) * 180.0 / M_PI;
            const int j = int(std::lround((a + 45.0) / step));
            const int i = int(std::lround((r - 5.0) / 100.0 * (kSamples - 1)));
            if (j >= 0 && j < kBeams && i >= 0 && i < kSamples)
                nearest[y * kWidth + x] = j * kSamples + i;
        }
    }
    QImage target(kWidth, kHeight, QImage::Format_RGB32);
    const QRgb* table = f.state.colorTable().constData();
    for (auto _ : st) {
        QRgb* out = reinterpret_cast<QRgb*>(target.bits());
        const qint16* s = f.samples.constData();
        for (int p = 0; p < kWidth * kHeight; ++p) {
            const int k = nearest[p];
            out[p] = k < 0 ? 0xFF000000u : table[sampleToColorIndex(s[k])];
        }
        benchmark::DoNotOptimize(out);
    }
    st.SetItemsProcessed(st.iterations());
}

BENCHMARK(BM_SectorialScene)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ScanConverter)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

void* operator new(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double scene = reporter.rates["BM_SectorialScene"];
    const double reference = reporter.rates["BM_ScanConverter"];
    if (scene > 0 && reference > 0)
        std::printf("sectorial scene %.1f images/s, scan converter %.1f images/s, time ratio %.2f\n", scene,
            reference, reference / scene);
    std::printf("brush textures share the image rows: %s\n", gShared ? "yes" : "no");
    std::printf("the view paints QGraphicsView::render's picture: %s\n", gSameAsRender ? "yes" : "NO");
    return gSameAsRender ? 0 : 1;
}
