// A live TestNcView of 128 beams x 4096 samples in a shown 1000 x 800 widget:
// each emulated frame goes in through a blocking queued executePipelineLive
// (transaction, steps, render, displayFrame). The reference, in the same run,
// is the tight plain fill of the same image from the same frame through the
// same colour table (one row coloured per beam, copied to the other rows of
// its beam), finding the samples in the frame included. Prints the time per
// image, its ratio to the reference, images per second, whether the view
// shows the reference's pixels, and the paint time in orientations 0 and 1.
#include "bench/liveviews.h"
#include "bench/ratioreporter.h"
#include "bench/tightfill.h"

#include "session/datafeedmutexlocker.h"
#include "views/draw/ydraw2d.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace zel;
using param::Transaction;

namespace {

constexpr int kBeams = 128;
constexpr unsigned kSamples = 4096;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;

LiveViews* gLive = nullptr;
TestNcView* gView = nullptr;

void View(benchmark::State& bench)
{
    for (auto _ : bench)
        LiveViews::feed(gView, gLive->frame);
    bench.SetItemsProcessed(bench.iterations());
}

void Reference(benchmark::State& bench)
{
    const QVector<QRgb> table = gView->renderData().colorTable();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const TightFill tight(kBeams, int(kSamples), kWidth, kHeight);
    for (auto _ : bench) {
        tight.fill(image, table.constData(), LiveViews::samplesOf(gLive->frame));
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.SetItemsProcessed(bench.iterations());
}

// Whether the view's image holds the reference's pixels of the frame.
bool showsReference()
{
    QImage expected(kWidth, kHeight, QImage::Format_RGB32);
    TightFill(kBeams, int(kSamples), kWidth, kHeight)
        .fill(expected, gView->renderData().colorTable().constData(), LiveViews::samplesOf(gLive->frame));
    ViewThread* thread = gView->viewThread();
    QImage shown;
    QMetaObject::invokeMethod(thread, [&shown] {
        session::DatafeedMutexLocker lock(gView);
        shown = gView->renderData().drawer()->image->copy();
    }, Qt::BlockingQueuedConnection);
    return shown.convertToFormat(QImage::Format_RGB32) == expected;
}

double paintMs(YViewWidget* widget)
{
    constexpr int kPaints = 50;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kPaints; ++i)
        widget->repaint();
    return timer.nsecsElapsed() / 1e6 / kPaints;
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
    gView = live.addView(QSize(kWidth, kHeight));
    if (!live.play()) {
        std::fprintf(stderr, "the emulated device gave no frame\n");
        return 1;
    }
    const int before = gView->viewThread()->renderCount();
    LiveViews::feed(gView, live.frame);
    if (gView->viewThread()->renderCount() != before + 1) {
        std::fprintf(stderr, "the view did not render the fed frame\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    // The work runs on the view thread: wall time.
    benchmark::RegisterBenchmark("View", View)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Reference", Reference)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double view = reporter.rates["View"];
    const double reference = reporter.rates["Reference"];
    const bool same = showsReference();
    const double paint0 = paintMs(live.widgets.front().get());
    {
        Transaction guard;
        auto* leaf = gView->viewEntry()->options()->orientation();
        leaf->setValue(enums::viewoptions::Orientation::Value(enums::viewoptions::Orientation::E(1)));
    }
    waitUntil([] { return false; }, 300);
    LiveViews::feed(gView, live.frame);
    const double paint1 = paintMs(live.widgets.front().get());
    if (view > 0 && reference > 0) {
        std::printf("time per image: %.3f ms (reference %.3f ms), ratio %.2f\n", 1000.0 / view, 1000.0 / reference,
            reference / view);
        std::printf("images per second: %.1f\n", view);
    }
    std::printf("the view shows the reference's pixels: %s\n", same ? "yes" : "NO");
    std::printf("paint: %.3f ms in orientation 0, %.3f ms in orientation 1\n", paint0, paint1);

    live.stop();
    return same ? 0 : 1;
}
