// A live TestNcView of 128 beams x 4096 samples in a shown 1000 x 800 widget:
// each emulated frame goes in through a blocking queued executePipelineLive
// (transaction, steps, render, displayFrame). The floor, in the same run, is
// the least work that gives the same pixels from the same frame: the plain
// fill of the image through the view's colours per sample (one look-up a
// pixel, one row coloured per beam, copied to the other rows of its beam),
// finding the samples in the frame included. The two alternate over rounds
// (BENCH_ROUNDS, 9 by default). Prints the time per image, its ratio to the
// floor with its bound (past it the bench fails), images per second,
// whether the view shows the floor's pixels, and the paint time in
// orientations 0 and 1.
#include "bench/liveviews.h"
#include "bench/pathfloor.h"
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
// About half again the worst round seen (1.8 to 2.1), so that a path three
// times slower fails.
constexpr double kBound = 3.2;

LiveViews* gLive = nullptr;
TestNcView* gView = nullptr;

void View(benchmark::State& bench)
{
    for (auto _ : bench)
        for (int r = 0; r < plantedRepeats(); ++r)
            LiveViews::feed(gView, gLive->frame);
    bench.SetItemsProcessed(bench.iterations());
}

void Reference(benchmark::State& bench)
{
    const std::vector<QRgb> colours = TightFill::sampleColours(gView->renderData().colorTable().constData());
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const TightFill tight(kBeams, int(kSamples), kWidth, kHeight);
    for (auto _ : bench) {
        tight.fillFromSampleColours(image, colours.data(), LiveViews::samplesOf(gLive->frame));
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.SetItemsProcessed(bench.iterations());
}

// Whether the view's image holds the floor's pixels of the frame.
bool showsReference()
{
    QImage expected(kWidth, kHeight, QImage::Format_RGB32);
    const std::vector<QRgb> colours = TightFill::sampleColours(gView->renderData().colorTable().constData());
    TightFill(kBeams, int(kSamples), kWidth, kHeight)
        .fillFromSampleColours(expected, colours.data(), LiveViews::samplesOf(gLive->frame));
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
    const bool same = showsReference();
    RatioReporter reporter("items_per_second");
    // The work runs on the view thread: wall time.
    registerRounds(benchRounds(9), "View", View, "Reference", Reference, benchmark::kMillisecond, 0.2, true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PathAndFloor figure;
    figure.addRates(reporter, "View", "Reference");
    const double paint0 = paintMs(live.widgets.front().get());
    {
        Transaction guard;
        auto* leaf = gView->viewEntry()->options()->orientation();
        leaf->setValue(enums::viewoptions::Orientation::Value(enums::viewoptions::Orientation::E(1)));
    }
    waitUntil([] { return false; }, 300);
    LiveViews::feed(gView, live.frame);
    const double paint1 = paintMs(live.widgets.front().get());
    const bool within = figure.print("time per image", "the same pixels filled plainly", kBound);
    if (!figure.empty())
        std::printf("images per second: %.1f\n", 1.0 / figure.pathTime());
    std::printf("the view shows the floor's pixels: %s\n", same ? "yes" : "NO");
    std::printf("paint: %.3f ms in orientation 0, %.3f ms in orientation 1\n", paint0, paint1);

    live.stop();
    return same ? boundsVerdict(within) : 1;
}
