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
// pixels. "Changing" feeds two consecutive live frames in turn (the
// reference fills from them in turn), so that each frame changes what the
// views show; the share of image rows the two frames' pictures differ in
// is printed. "Painted" is the floor Qt leaves a view: the reference's
// fill of the changing frames into a ready image that a bare widget of the
// same size paints into its window at once.
#include "bench/liveviews.h"
#include "bench/ratioreporter.h"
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

// Feeds the views the two live frames in turn.
void Changing(benchmark::State& bench)
{
    const int count = int(bench.range(0));
    bool second = false;
    for (auto _ : bench) {
        const zel::session::Frame& frame = second ? gLive->next : gLive->frame;
        for (int i = 0; i < count; ++i)
            LiveViews::feed(gLive->views[size_t(i)].get(), frame);
        second = !second;
    }
    bench.SetItemsProcessed(bench.iterations());
}

void Reference(benchmark::State& bench)
{
    const int count = int(bench.range(0));
    const bool changing = bench.range(1) != 0;
    const QVector<QRgb> table = gLive->views.front()->renderData().colorTable();
    std::vector<QImage> images(size_t(count), QImage(kWidth, kHeight, QImage::Format_RGB32));
    for (QImage& image : images)
        image.detach();
    const TightFill tight(kBeams, int(kSamples), kWidth, kHeight);
    const qint16* samples[] = { LiveViews::samplesOf(gLive->frame),
        LiveViews::samplesOf(changing ? gLive->next : gLive->frame) };
    int which = 0;
    for (auto _ : bench) {
        for (QImage& image : images) {
            tight.fill(image, table.constData(), samples[which]);
            benchmark::DoNotOptimize(image.constBits());
        }
        which = 1 - which;
    }
    bench.SetItemsProcessed(bench.iterations());
}

QImage referenceOf(TestNcView* view, const zel::session::Frame& frame)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    TightFill(kBeams, int(kSamples), kWidth, kHeight)
        .fill(image, view->renderData().colorTable().constData(), LiveViews::samplesOf(frame));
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

void Painted(benchmark::State& bench)
{
    const int count = int(bench.range(0));
    const QVector<QRgb> table = gLive->views.front()->renderData().colorTable();
    std::vector<std::unique_ptr<PlainImageWidget>> widgets;
    for (int i = 0; i < count; ++i)
        widgets.push_back(std::make_unique<PlainImageWidget>());
    QCoreApplication::processEvents();
    const TightFill tight(kBeams, int(kSamples), kWidth, kHeight);
    const qint16* samples[] = { LiveViews::samplesOf(gLive->frame), LiveViews::samplesOf(gLive->next) };
    int which = 0;
    for (auto _ : bench) {
        for (auto& widget : widgets) {
            tight.fill(widget->image, table.constData(), samples[which]);
            widget->repaint();
        }
        which = 1 - which;
    }
    bench.SetItemsProcessed(bench.iterations());
}

// Whether the view's image holds the reference's pixels of the frame.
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
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    // The work runs on the view threads: wall time.
    for (int count : kCounts) {
        benchmark::RegisterBenchmark("Views", Views)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("Reference", Reference)
            ->Args({ count, 0 })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("Changing", Changing)
        ->Arg(kMostViews)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Reference", Reference)
        ->Args({ kMostViews, 1 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Painted", Painted)
        ->Arg(kMostViews)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The last frame fed may be the second one.
    for (const auto& view : live.views)
        LiveViews::feed(view.get(), live.frame);

    bool same = true;
    for (const auto& view : live.views)
        same = showsReference(view.get()) && same;
    // Keyed by the name and its arguments.
    const auto msOf = [&reporter](const std::string& key) {
        const double rate = reporter.rates[key];
        return rate > 0 ? 1000.0 / rate : 0.0;
    };
    bool measured = true;
    for (int count : kCounts) {
        const double views = msOf("Views/" + std::to_string(count));
        const double reference = msOf("Reference/" + std::to_string(count) + "/0");
        measured = measured && views > 0 && reference > 0;
        if (views > 0 && reference > 0)
            std::printf("%2d views: %.3f ms a frame (reference %.3f ms), ratio %.2f\n", count, views,
                reference, views / reference);
    }
    if (measured)
        std::printf("slope from 1 to %d views: %.2f (reference %.2f)\n", kMostViews,
            slope(msOf("Views/1"), msOf("Views/" + std::to_string(kMostViews))),
            slope(msOf("Reference/1/0"), msOf("Reference/" + std::to_string(kMostViews) + "/0")));
    const std::string most = std::to_string(kMostViews);
    const double changing = msOf("Changing/" + most);
    const double changingReference = msOf("Reference/" + most + "/1");
    if (changing > 0 && changingReference > 0)
        std::printf("%d views, changing frames: %.3f ms a frame (reference %.3f ms), ratio %.2f\n", kMostViews,
            changing, changingReference, changing / changingReference);
    const double painted = msOf("Painted/" + most);
    if (changing > 0 && painted > 0)
        std::printf("%d views, changing frames, against fill and paint: %.3f ms (floor %.3f ms), ratio %.2f\n",
            kMostViews, changing, painted, changing / painted);
    TestNcView* view = live.views.front().get();
    std::printf("rows the two frames' pictures differ in: %.1f %%\n",
        100.0 * changedRows(referenceOf(view, live.frame), referenceOf(view, live.next)));
    std::printf("every view shows the reference's pixels: %s\n", same ? "yes" : "NO");
    live.stop();
    return same ? 0 : 1;
}
