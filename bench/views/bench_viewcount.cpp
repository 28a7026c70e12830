// One live frame of 128 beams x 4096 samples fed to 1, 2, 4, 8 and 16
// TestNcView views, each in its own shown 1000 x 800 widget: per iteration
// every view takes the frame in turn through a blocking queued
// executePipelineLive (transaction, steps, render, displayFrame) and
// repaints, so that the time is the work of all the views together. The
// floor, in the same run, is the least work that gives the same pixels:
// the plain fill of as many distinct images of the same size from the same
// frame through the views' colours per sample (one look-up a pixel, one row
// coloured per beam). Prints per count the time per frame and its ratio to
// the floor, the slope of both from 1 to 16 views on log scales (1 is
// linear in the views), and whether every view shows the floor's pixels.
// "Changing" feeds two consecutive live frames in turn, so that each frame
// changes what the views show and every view paints its window; the share
// of image rows the two frames' pictures differ in is printed. Its floor,
// "Painted", is the least Qt leaves a view: the same fill of the changing
// frames into a ready image that a bare widget of the same size paints
// into its window at once. Every case alternates with its floor over
// rounds (BENCH_ROUNDS, 5 by default); each ratio has its bound, past
// which the bench fails.
#include "bench/liveviews.h"
#include "bench/pathfloor.h"
#include "bench/tightfill.h"

#include "session/datafeedmutexlocker.h"
#include "views/draw/ydraw2d.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int kBeams = 128;
constexpr unsigned kSamples = 4096;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kCounts[] = { 1, 2, 4, 8, 16 };
constexpr int kMostViews = 16;
// Bounds: about half again the worst round seen (same frame 1.2 to 2.2,
// painted 1.3 to 1.6), so that a path three times slower fails.
constexpr double kBound = 3.2;
constexpr double kPaintedBound = 2.4;

LiveViews* gLive = nullptr;

void Views(benchmark::State& bench, int count)
{
    for (auto _ : bench) {
        for (int r = 0; r < plantedRepeats(); ++r)
            for (int i = 0; i < count; ++i)
                LiveViews::feed(gLive->views[size_t(i)].get(), gLive->frame);
    }
    bench.SetItemsProcessed(bench.iterations());
}

// Feeds the views the two live frames in turn.
void Changing(benchmark::State& bench, int count)
{
    bool second = false;
    for (auto _ : bench) {
        for (int r = 0; r < plantedRepeats(); ++r) {
            const zel::session::Frame& frame = second ? gLive->next : gLive->frame;
            for (int i = 0; i < count; ++i)
                LiveViews::feed(gLive->views[size_t(i)].get(), frame);
            second = !second;
        }
    }
    bench.SetItemsProcessed(bench.iterations());
}

std::vector<QRgb> viewColours()
{
    return TightFill::sampleColours(gLive->views.front()->renderData().colorTable().constData());
}

void Reference(benchmark::State& bench, int count)
{
    const std::vector<QRgb> colours = viewColours();
    std::vector<QImage> images(size_t(count), QImage(kWidth, kHeight, QImage::Format_RGB32));
    for (QImage& image : images)
        image.detach();
    const TightFill tight(kBeams, int(kSamples), kWidth, kHeight);
    const qint16* samples = LiveViews::samplesOf(gLive->frame);
    for (auto _ : bench) {
        for (QImage& image : images) {
            tight.fillFromSampleColours(image, colours.data(), samples);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    bench.SetItemsProcessed(bench.iterations());
}

QImage referenceOf(TestNcView* view, const zel::session::Frame& frame)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const std::vector<QRgb> colours = TightFill::sampleColours(view->renderData().colorTable().constData());
    TightFill(kBeams, int(kSamples), kWidth, kHeight)
        .fillFromSampleColours(image, colours.data(), LiveViews::samplesOf(frame));
    return image;
}

// The share of rows two pictures differ in.
double changedRows(const QImage& one, const QImage& other)
{
    int changed = 0;
    for (int r = 0; r < one.height(); ++r)
        changed += std::memcmp(one.constScanLine(r), other.constScanLine(r), size_t(one.bytesPerLine())) != 0 ? 1 : 0;
    return one.height() > 0 ? double(changed) / one.height() : 0.0;
}

// A shown widget that only paints its ready image, as a view paints its own.
class PlainImageWidget : public QWidget
{
public:
    PlainImageWidget()
        : image(kWidth, kHeight, QImage::Format_RGB32)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        image.detach();
        resize(kWidth, kHeight);
        show();
    }

    QImage image;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), image);
    }
};

void Painted(benchmark::State& bench, int count)
{
    const std::vector<QRgb> colours = viewColours();
    std::vector<std::unique_ptr<PlainImageWidget>> widgets;
    for (int i = 0; i < count; ++i)
        widgets.push_back(std::make_unique<PlainImageWidget>());
    QCoreApplication::processEvents();
    const TightFill tight(kBeams, int(kSamples), kWidth, kHeight);
    const qint16* samples[] = { LiveViews::samplesOf(gLive->frame), LiveViews::samplesOf(gLive->next) };
    int which = 0;
    for (auto _ : bench) {
        for (auto& widget : widgets) {
            tight.fillFromSampleColours(widget->image, colours.data(), samples[which]);
            widget->repaint();
        }
        which = 1 - which;
    }
    bench.SetItemsProcessed(bench.iterations());
}

// Whether the view's image holds the floor's pixels of the frame.
bool showsReference(TestNcView* view)
{
    const QImage expected = referenceOf(view, gLive->frame);
    QImage shown;
    QMetaObject::invokeMethod(
        view->viewThread(),
        [&shown, view] {
            zel::session::DatafeedMutexLocker lock(view);
            shown = view->renderData().drawer()->image->copy();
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
    // The session goes on acquiring: its next frame is the second one.
    const zel::session::Frame first = live.frame;
    const bool advanced = waitUntil([&live, &first] {
        const zel::session::Frame now = live.session->currentFrame();
        return !now.isEmpty() && &now.data() != &first.data();
    });
    live.next = live.session->currentFrame();
    if (!advanced) {
        std::fprintf(stderr, "the session gave no second frame\n");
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
    bool same = true;
    for (const auto& view : live.views)
        same = showsReference(view.get()) && same;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    const std::string most = std::to_string(kMostViews);
    // The work runs on the view threads: wall time.
    const int rounds = benchRounds(5);
    for (int round = 0; round < rounds; ++round) {
        for (int count : kCounts) {
            const std::string n = std::to_string(count);
            benchmark::RegisterBenchmark(("Views" + n).c_str(), Views, count)
                ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.1);
            benchmark::RegisterBenchmark(("Reference" + n).c_str(), Reference, count)
                ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.1);
        }
        benchmark::RegisterBenchmark(("Changing" + most).c_str(), Changing, kMostViews)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.1);
        benchmark::RegisterBenchmark(("Painted" + most).c_str(), Painted, kMostViews)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.1);
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The last frame fed may be the second one.
    for (const auto& view : live.views)
        LiveViews::feed(view.get(), live.frame);
    for (const auto& view : live.views)
        same = showsReference(view.get()) && same;
    std::printf("\n");
    bool within = true;
    std::vector<PathAndFloor> figures;
    for (int count : kCounts) {
        const std::string n = std::to_string(count);
        figures.emplace_back();
        figures.back().addRates(reporter, "Views" + n, "Reference" + n);
        const std::string label = n + (count == 1 ? " view, a frame" : " views, a frame");
        within = figures.back().print(label.c_str(), "the same pixels filled plainly", kBound) && within;
    }
    if (!figures.front().empty() && !figures.back().empty())
        std::printf("slope from 1 to %d views: %.2f (floor %.2f)\n", kMostViews,
            slope(figures.front().pathTime(), figures.back().pathTime()),
            slope(figures.front().floorTime(), figures.back().floorTime()));
    PathAndFloor painted;
    painted.addRates(reporter, "Changing" + most, "Painted" + most);
    within = painted.print((most + " views, changing frames, painted").c_str(),
                 "the same fill painted by a bare widget", kPaintedBound)
        && within;
    TestNcView* view = live.views.front().get();
    std::printf("rows the two frames' pictures differ in: %.1f %%\n",
        100.0 * changedRows(referenceOf(view, live.frame), referenceOf(view, live.next)));
    std::printf("every view shows the floor's pixels: %s\n", same ? "yes" : "NO");
    live.stop();
    return same ? boundsVerdict(within) : 1;
}
