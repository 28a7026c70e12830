// 24 view frames (one full sheet) loaded from layout records, timed from
// loadViewInfo until every view has drawn its first image of a recorded
// file. The frames make the program's own non-corrected S-scan view, which
// reads the one frame it shows and builds its pixel map once. The reference,
// in the same run, is the same 24 views constructed, initialised and shown
// directly in plain widgets of the size the frames give their views, so
// that both draw the same pixels. A second
// reference gives those plain views the two cursors a frame gives its view
// on recorded data (the extractor and the crosshair, the view's own cursor
// manager's), so that what the frame itself adds shows apart from what the
// cursors cost. The three run in alternating rounds (BENCH_ROUNDS, 5 by
// default), so that a slower spell of the machine falls on all; the median
// sheet of each, the GUI thread's CPU time over it and the ratios are
// printed, with the part of that time spent in the kernel, the pages the
// thread faulted in, how often it slept or was preempted, and all threads'
// CPU time over the sheet. Under callgrind started with --collect-atstart=no
// only the sheets' timed windows are counted, teardown and set-up left out.
// Each frame and plain view is a window of its own, unless BENCH_SHEET is
// set: then all are children of one shown widget, as a sheet of the program
// holds them, and no window is made while a sheet is timed (with
// QT_QPA_PLATFORM=xcb under a display, as the program runs).
#include "bench/benchsystem.h"
#include "bench/median.h"
#include "bench/ratioreporter.h"
#include "bench/recordedfile.h"

#include "views/class/kinds/registerprojectionviewkinds.h"
#include "views/class/kinds/yncsscan.h"
#include "views/class/viewthread.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"
#include "views/class/yviewwidget.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/part.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "device/list.h"
#include "device/utlist.h"
#include "dorvutils/storage.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"
#include "vorl/framedata.h"
#include "vorl/vorl.h"
#include "ylib/logger.h"
#include "ylib/yxmlcolorpalette.h"

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define SHEET_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define SHEET_TOGGLE_COLLECT() ((void)0)
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

using namespace zel;
using param::Transaction;

namespace {

// Under perf record --control=fifo:CTL -D -1, with BENCH_PERF_CTL=CTL, only
// the sheets' timed windows are sampled, as under callgrind.
void perfControl(const char* command)
{
    static FILE* control = [] {
        const QByteArray path = qgetenv("BENCH_PERF_CTL");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "w");
    }();
    if (control) {
        std::fputs(command, control);
        std::fflush(control);
    }
}

constexpr int kViews = 24;
constexpr int kBeams = 32;
constexpr unsigned kSamples = 512;
constexpr int kFrames = 50;
constexpr const char* kDevice = "emu-mirel1664";
const int kRounds = qEnvironmentVariableIsSet("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 5;
constexpr int kSheetsPerRound = 4;
const QSize kFrameSize(320, 240);

config::File* gFile = nullptr;
// The shown widget of BENCH_SHEET, the frames laid out on it in a grid.
QWidget* gSheet = nullptr;
constexpr int kSheetColumns = 6;
constexpr int kSheetRows = (kViews + kSheetColumns - 1) / kSheetColumns;
QPoint sheetSpot(int index)
{
    return QPoint(
        (index % kSheetColumns) * kFrameSize.width(), (index / kSheetColumns) * kFrameSize.height());
}
QString gScan;
QSize gViewSize;
// Per sheet: the time until every view drew and the CPU time the GUI
// thread spent meanwhile, of it the time in the kernel (milliseconds), the
// pages the thread faulted in, how often it slept and was preempted, and
// every thread's CPU time (milliseconds).
struct Sheets
{
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> kernel;
    std::vector<double> faults;
    std::vector<double> process;
    std::vector<double> waits;
    std::vector<double> preemptions;
    // The first sheet of a case warms the heap and the caches up for it: the
    // first of the run faulted in thousands of pages, which swamped the
    // means of the rest. It is timed but not kept.
    bool warmed = false;
};
Sheets gFrameSheets;
Sheets gReferenceSheets;
Sheets gCursorReferenceSheets;

// The calling thread's CPU time (CLOCK_THREAD_CPUTIME_ID) or every thread's
// (CLOCK_PROCESS_CPUTIME_ID): on few cores the view threads' renders compete
// with the GUI thread, and the sheet cannot be shorter than all of it shared
// out over the cores.
qint64 cpuNs(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The GUI thread's time in the kernel (milliseconds), its minor page
// faults and its context switches so far.
struct ThreadUsage
{
    double kernelMs = 0;
    long faults = 0;
    // The times the thread slept on something (a lock, the event loop) and
    // was preempted.
    long waits = 0;
    long preemptions = 0;
};

ThreadUsage threadUsage()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return { double(usage.ru_stime.tv_sec) * 1e3 + double(usage.ru_stime.tv_usec) / 1e3, usage.ru_minflt,
        usage.ru_nvcsw, usage.ru_nivcsw };
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

bool allRendered(const std::vector<YView*>& views)
{
    for (YView* view : views)
        if (!view || !view->viewThread() || view->viewThread()->renderCount() < 1)
            return false;
    return true;
}

// Where a sheet's time goes: building and showing the views, then waiting
// for their first images. Reported per sheet in milliseconds.
class SheetSplit
{
public:
    void start()
    {
        mUsageAtStart = threadUsage();
        mTimer.start();
        mCpuAtStart = cpuNs(CLOCK_THREAD_CPUTIME_ID);
        mProcessAtStart = cpuNs(CLOCK_PROCESS_CPUTIME_ID);
        SHEET_TOGGLE_COLLECT();
        perfControl("enable\n");
    }
    void built()
    {
        mBuiltAt = mTimer.nsecsElapsed();
        mBuild += mBuiltAt;
    }
    void drawn(Sheets& sheets)
    {
        SHEET_TOGGLE_COLLECT();
        perfControl("disable\n");
        const qint64 now = mTimer.nsecsElapsed();
        mWait += now - mBuiltAt;
        if (!sheets.warmed) {
            sheets.warmed = true;
            return;
        }
        sheets.wall.push_back(double(now) / 1e6);
        sheets.cpu.push_back(double(cpuNs(CLOCK_THREAD_CPUTIME_ID) - mCpuAtStart) / 1e6);
        sheets.process.push_back(double(cpuNs(CLOCK_PROCESS_CPUTIME_ID) - mProcessAtStart) / 1e6);
        const ThreadUsage usage = threadUsage();
        sheets.kernel.push_back(usage.kernelMs - mUsageAtStart.kernelMs);
        sheets.faults.push_back(double(usage.faults - mUsageAtStart.faults));
        sheets.waits.push_back(double(usage.waits - mUsageAtStart.waits));
        sheets.preemptions.push_back(double(usage.preemptions - mUsageAtStart.preemptions));
    }
    void report(benchmark::State& bench) const
    {
        const double sheets = double(std::max<benchmark::IterationCount>(1, bench.iterations()));
        bench.counters["build_ms"] = double(mBuild) / 1e6 / sheets;
        bench.counters["wait_ms"] = double(mWait) / 1e6 / sheets;
    }

private:
    QElapsedTimer mTimer;
    qint64 mCpuAtStart = 0;
    qint64 mProcessAtStart = 0;
    ThreadUsage mUsageAtStart;
    qint64 mBuiltAt = 0;
    qint64 mBuild = 0;
    qint64 mWait = 0;
};

std::unique_ptr<YViewFrame> loadFrame(int index = 0)
{
    StLayoutContext context;
    context.live = false;
    StViewInfo info;
    info.className = QStringLiteral("YViewFrame");
    info.fileName = gFile->objectName();
    info.subType = 17;
    info.scanId = 0;
    auto frame = std::make_unique<YViewFrame>(gSheet);
    if (gSheet)
        frame->move(sheetSpot(index));
    frame->resize(kFrameSize);
    frame->loadViewInfo(&info, context);
    frame->show();
    return frame;
}

void Frames(benchmark::State& bench)
{
    SheetSplit split;
    for (auto _ : bench) {
        split.start();
        std::vector<std::unique_ptr<YViewFrame>> frames;
        std::vector<YView*> views;
        for (int i = 0; i < kViews; ++i) {
            frames.push_back(loadFrame(i));
            views.push_back(frames.back()->view());
        }
        split.built();
        if (!waitUntil([&] { return allRendered(views); }))
            bench.SkipWithError("a frame drew nothing");
        split.drawn(gFrameSheets);
        bench.PauseTiming();
        frames.clear();
        QCoreApplication::processEvents();
        bench.ResumeTiming();
    }
    bench.SetItemsProcessed(bench.iterations());
    split.report(bench);
}

void plainViews(benchmark::State& bench, bool withCursors, Sheets& sheets)
{
    SheetSplit split;
    for (auto _ : bench) {
        split.start();
        std::vector<std::unique_ptr<YNCSScan>> views;
        std::vector<std::unique_ptr<YViewWidget>> widgets;
        std::vector<YView*> raw;
        for (int i = 0; i < kViews; ++i) {
            auto view = std::make_unique<YNCSScan>(gFile->objectName(), gScan, QString());
            auto widget = std::make_unique<YViewWidget>(gSheet);
            if (gSheet)
                widget->move(sheetSpot(i));
            widget->setView(view.get());
            view->setInitialising(true);
            view->initialize();
            view->setWidget(widget.get());
            view->setInitialising(false);
            if (withCursors) {
                // As the frame does, after the view has its widget.
                view->cursors().addCartExtractorCursor(-1);
                view->cursors().addCrosshair();
            }
            widget->resize(gViewSize);
            widget->show();
            raw.push_back(view.get());
            views.push_back(std::move(view));
            widgets.push_back(std::move(widget));
        }
        split.built();
        if (!waitUntil([&] { return allRendered(raw); }))
            bench.SkipWithError("a view drew nothing");
        split.drawn(sheets);
        bench.PauseTiming();
        for (auto& widget : widgets)
            widget->setView(nullptr);
        views.clear();
        widgets.clear();
        QCoreApplication::processEvents();
        bench.ResumeTiming();
    }
    bench.SetItemsProcessed(bench.iterations());
    split.report(bench);
}

void Reference(benchmark::State& bench)
{
    plainViews(bench, false, gReferenceSheets);
}

void ReferenceWithCursors(benchmark::State& bench)
{
    plainViews(bench, true, gCursorReferenceSheets);
}

// The kernel time is counted in scheduler ticks: only a mean over many
// sheets says how much there is.
double mean(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

bool setUp(const QString& folder)
{
    startBenchSystem(folder);
    if (!benchDeviceAppears(kDevice))
        return false;
    gFile = recordedSectorialFile(
        folder, QStringLiteral("sheet"), kDevice, kBeams, kSamples, kFrames, rampFrame(kBeams, kSamples));
    Transaction guard;
    gScan = gFile->config()->scans()->children().first()->objectName();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> sheet;
    if (qEnvironmentVariableIsSet("BENCH_SHEET")) {
        sheet = std::make_unique<QWidget>();
        sheet->resize(kFrameSize.width() * kSheetColumns, kFrameSize.height() * kSheetRows);
        sheet->show();
        gSheet = sheet.get();
    }
    if (!setUp(dir.path())) {
        std::fprintf(stderr, "the emulated device did not appear\n");
        return 1;
    }
    registerProjectionViewKinds();
    {
        // The size a frame of the sheet gives its view, for the reference.
        std::unique_ptr<YViewFrame> probe = loadFrame();
        if (!probe->view() || !probe->view()->widget()) {
            std::fprintf(stderr, "the frame built no view\n");
            return 1;
        }
        QCoreApplication::processEvents();
        gViewSize = probe->view()->widget()->size();
    }
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    for (int round = 0; round < kRounds; ++round) {
        benchmark::RegisterBenchmark("Frames", Frames)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(kSheetsPerRound);
        benchmark::RegisterBenchmark("Reference", Reference)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(kSheetsPerRound);
        benchmark::RegisterBenchmark("ReferenceWithCursors", ReferenceWithCursors)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(kSheetsPerRound);
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double frames = median(gFrameSheets.wall);
    const double reference = median(gReferenceSheets.wall);
    const double framesCpu = median(gFrameSheets.cpu);
    const double referenceCpu = median(gReferenceSheets.cpu);
    if (frames > 0 && reference > 0 && referenceCpu > 0)
        std::printf(
            "one sheet of %d frames (views %d x %d, %s): median %.1f ms (reference %.1f ms), ratio %.2f; "
            "GUI thread CPU %.1f ms (reference %.1f ms), ratio %.2f\n",
            kViews, gViewSize.width(), gViewSize.height(), gSheet ? "in one sheet" : "each a window", frames,
            reference, frames / reference, framesCpu, referenceCpu, framesCpu / referenceCpu);
    const double withCursors = median(gCursorReferenceSheets.wall);
    const double withCursorsCpu = median(gCursorReferenceSheets.cpu);
    if (frames > 0 && withCursors > 0 && withCursorsCpu > 0)
        std::printf("against plain views with the same two cursors: median %.1f ms, ratio %.2f; "
                    "GUI thread CPU %.1f ms, ratio %.2f\n",
            withCursors, frames / withCursors, withCursorsCpu, framesCpu / withCursorsCpu);
    // In milliseconds too: a change that makes the views themselves cheaper
    // raises the ratios while what the frame adds stays.
    if (frames > 0 && reference > 0 && withCursors > 0)
        std::printf("what the frames add to plain views: %.1f ms, of which the two cursors %.1f ms\n",
            frames - reference, withCursors - reference);
    // Where the time goes besides the instructions the GUI thread runs.
    if (gFrameSheets.wall.empty() || gReferenceSheets.wall.empty() || gCursorReferenceSheets.wall.empty())
        return 0;
    std::printf("GUI thread per sheet, mean: in the kernel, frames %.1f ms, plain views %.1f ms, with cursors "
                "%.1f ms; pages faulted in %.0f, %.0f, %.0f\n",
        mean(gFrameSheets.kernel), mean(gReferenceSheets.kernel), mean(gCursorReferenceSheets.kernel),
        mean(gFrameSheets.faults), mean(gReferenceSheets.faults), mean(gCursorReferenceSheets.faults));
    std::printf("GUI thread per sheet, mean: waits (slept) and preemptions, frames %.0f and %.0f, plain views "
                "%.0f and %.0f, with cursors %.0f and %.0f\n",
        mean(gFrameSheets.waits), mean(gFrameSheets.preemptions), mean(gReferenceSheets.waits),
        mean(gReferenceSheets.preemptions), mean(gCursorReferenceSheets.waits),
        mean(gCursorReferenceSheets.preemptions));
    std::printf("all threads' CPU per sheet, median: frames %.1f ms, plain views %.1f ms, with cursors %.1f ms\n",
        median(gFrameSheets.process), median(gReferenceSheets.process), median(gCursorReferenceSheets.process));
    return 0;
}
