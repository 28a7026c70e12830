// One live frame of 128 beams x 4096 samples fed to 1, 2, 4, 8 and 16
// TestNcView views, each in its own shown 1000 x 800 widget: per iteration
// every view takes the frame in turn through a blocking queued
// executePipelineLive (transaction, steps, render, displayFrame) and
// repaints, so that the time is the work of all the views together. The
// reference, in the same run, is the tight plain fill of as many distinct
// images of the same size from the same frame through the same colour
// table. Prints per count the time per frame and its ratio to the
// reference, the slope of both from 1 to 16 views on log scales (1 is
// linear in the views), and whether every view shows the reference's
// pixels.
#include "bench/liveviews.h"
#include "bench/ratioreporter.h"
#include "bench/tightfill.h"

#include "session/datafeedmutexlocker.h"
#include "views/draw/ydraw2d.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kBeams = 128;
constexpr unsigned kSamples = 4096;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kCounts[] = { 1, 2, 4, 8, 16 };
constexpr int kMostViews = 16;

LiveViews* gLive = nullptr;

void Views(benchmark::State& bench)
{
    const int count = int(bench.range(0));
    for (auto _ : bench) {
        for (int i = 0; i < count; ++i)
            LiveViews::feed(gLive->views[size_t(i)].get(), gLive->frame);
    }
    bench.SetItemsProcessed(bench.iterations());
}

void Reference(benchmark::State& bench)
{
    const int count = int(bench.range(0));
    const QVector<QRgb> table = gLive->views.front()->renderData().mColorTable;
    std::vector<QImage> images(size_t(count), QImage(kWidth, kHeight, QImage::Format_RGB32));
    for (QImage& image : images)
        image.detach();
    const TightFill tight(kBeams, int(kSamples), kWidth, kHeight);
    const qint16* samples = LiveViews::samplesOf(gLive->frame);
    for (auto _ : bench) {
        for (QImage& image : images) {
            tight.fill(image, table.constData(), samples);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    bench.SetItemsProcessed(bench.iterations());
}

// Whether the view's image holds the reference's pixels of the frame.
bool showsReference(TestNcView* view)
{
    QImage expected(kWidth, kHeight, QImage::Format_RGB32);
    TightFill(kBeams, int(kSamples), kWidth, kHeight)
        .fill(expected, view->renderData().mColorTable.constData(), LiveViews::samplesOf(gLive->frame));
    QImage shown;
    QMetaObject::invokeMethod(
        view->viewThread(),
        [&shown, view] {
            zel::session::DatafeedMutexLocker lock(view);
            shown = view->renderData().mDrawer->image->copy();
        },
        Qt::BlockingQueuedConnection);
    return shown.convertToFormat(QImage::Format_RGB32) == expected;
}

double slope(double first, double last)
{
    return std::log(last / first) / std::log(double(kMostViews));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    QApplication app(argc, argv);
    LiveViews live;
    gLive = &live;
    if (!live.start(dir.path(), kBeams, kSamples)) {
        std::fprintf(stderr, "the emulated device did not appear\n");
        return 1;
    }
    for (int i = 0; i < kMostViews; ++i)
        live.addView(QSize(kWidth, kHeight));
    if (!live.play()) {
        std::fprintf(stderr, "a view drew nothing, or the session gave no frame\n");
        return 1;
    }
    for (const auto& view : live.views) {
        const int before = view->viewThread()->renderCount();
        LiveViews::feed(view.get(), live.frame);
        if (view->viewThread()->renderCount() != before + 1) {
            std::fprintf(stderr, "a view did not render the fed frame\n");
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    // The work runs on the view threads: wall time.
    for (int count : kCounts) {
        benchmark::RegisterBenchmark("Views", Views)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("Reference", Reference)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);

    bool same = true;
    for (const auto& view : live.views)
        same = showsReference(view.get()) && same;
    const auto msOf = [&reporter](const char* name, int count) {
        const double rate = reporter.rates[std::string(name) + "/" + std::to_string(count)];
        return rate > 0 ? 1000.0 / rate : 0.0;
    };
    bool measured = true;
    for (int count : kCounts) {
        const double views = msOf("Views", count);
        const double reference = msOf("Reference", count);
        measured = measured && views > 0 && reference > 0;
        if (views > 0 && reference > 0)
            std::printf("%2d views: %.3f ms a frame (reference %.3f ms), ratio %.2f\n", count, views,
                reference, views / reference);
    }
    if (measured)
        std::printf("slope from 1 to %d views: %.2f (reference %.2f)\n", kMostViews,
            slope(msOf("Views", 1), msOf("Views", kMostViews)),
            slope(msOf("Reference", 1), msOf("Reference", kMostViews)));
    std::printf("every view shows the reference's pixels: %s\n", same ? "yes" : "NO");
    live.stop();
    return same ? 0 : 1;
}
