// 24 view frames (one full sheet) loaded from layout records, timed from
// loadViewInfo until every view has drawn its first image of a recorded
// file. The reference, in the same run, is the same 24 TestNcView views
// constructed, initialised and shown directly in plain widgets. Prints both
// times per sheet and their ratio.
#include "bench/ratioreporter.h"
#include "bench/recordedfile.h"

#include "views/class/viewthread.h"
#include "views/class/yview.h"
#include "views/class/yviewcreators.h"
#include "views/class/yviewframe.h"
#include "views/class/yviewwidget.h"
#include "views/tests/testncview.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/part.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/scans/scan.h"
#include "config/scans/scan_paths.h"
#include "config/scans/scan_sampling.h"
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

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace zel;
using param::Transaction;

namespace {

constexpr int kViews = 24;
constexpr int kBeams = 32;
constexpr unsigned kSamples = 512;
constexpr int kFrames = 50;
constexpr const char* kDevice = "emu-mirel1664";

config::File* gFile = nullptr;
QString gScan;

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

QByteArray frameBytes()
{
    QByteArray bytes(int(vorl::ScanHeader::partSize(kBeams, kSamples, 0)), '\0');
    vorl::ScanHeader h;
    h.scanQty = 1;
    h.beamQty = kBeams;
    h.scanIndex = 0;
    h.samplesPerBeam = kSamples;
    h.headerMarker = 1;
    h.write(bytes.data());
    char* out = bytes.data() + vorl::ScanHeader::Size + vorl::ScanHeader::BeamHeaderSize * kBeams;
    for (quint32 beam = 0; beam < quint32(kBeams); ++beam)
        for (quint32 k = 0; k < kSamples; ++k)
            qToLittleEndian<qint16>(qint16(k * 64), out + 2 * (beam * kSamples + k));
    return bytes;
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
    void start() { mTimer.start(); }
    void built()
    {
        mBuiltAt = mTimer.nsecsElapsed();
        mBuild += mBuiltAt;
    }
    void drawn() { mWait += mTimer.nsecsElapsed() - mBuiltAt; }
    void report(benchmark::State& bench) const
    {
        const double sheets = double(std::max<benchmark::IterationCount>(1, bench.iterations()));
        bench.counters["build_ms"] = double(mBuild) / 1e6 / sheets;
        bench.counters["wait_ms"] = double(mWait) / 1e6 / sheets;
    }

private:
    QElapsedTimer mTimer;
    qint64 mBuiltAt = 0;
    qint64 mBuild = 0;
    qint64 mWait = 0;
};

void Frames(benchmark::State& bench)
{
    StLayoutContext context;
    context.live = false;
    SheetSplit split;
    for (auto _ : bench) {
        split.start();
        std::vector<std::unique_ptr<YViewFrame>> frames;
        std::vector<YView*> views;
        for (int i = 0; i < kViews; ++i) {
            StViewInfo info;
            info.className = QStringLiteral("YViewFrame");
            info.fileName = gFile->objectName();
            info.subType = 17;
            info.scanId = 0;
            auto frame = std::make_unique<YViewFrame>();
            frame->resize(320, 240);
            frame->loadViewInfo(&info, context);
            frame->show();
            views.push_back(frame->view());
            frames.push_back(std::move(frame));
        }
        split.built();
        if (!waitUntil([&] { return allRendered(views); }))
            bench.SkipWithError("a frame drew nothing");
        split.drawn();
        bench.PauseTiming();
        frames.clear();
        QCoreApplication::processEvents();
        bench.ResumeTiming();
    }
    bench.SetItemsProcessed(bench.iterations());
    split.report(bench);
}

void Reference(benchmark::State& bench)
{
    SheetSplit split;
    for (auto _ : bench) {
        split.start();
        std::vector<std::unique_ptr<TestNcView>> views;
        std::vector<std::unique_ptr<YViewWidget>> widgets;
        std::vector<YView*> raw;
        for (int i = 0; i < kViews; ++i) {
            auto view = std::make_unique<TestNcView>(gFile->objectName(), gScan);
            auto widget = std::make_unique<YViewWidget>();
            widget->setView(view.get());
            view->mInitialising = true;
            view->initialize();
            view->setWidget(widget.get());
            view->mInitialising = false;
            widget->resize(300, 220);
            widget->show();
            raw.push_back(view.get());
            views.push_back(std::move(view));
            widgets.push_back(std::move(widget));
        }
        split.built();
        if (!waitUntil([&] { return allRendered(raw); }))
            bench.SkipWithError("a view drew nothing");
        split.drawn();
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

bool setUp(const QString& folder)
{
    qputenv("DORV_DATADIR", BENCH_SAMPLE_DIR);
    qApp->setProperty("MyFilesPath", folder + QStringLiteral("/myfiles"));
    logger::init();
    YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
    vorl::init();
    param::System::init();
    session::registerViewClasses();
    if (!waitUntil([] {
            Transaction guard(true);
            return device::List::local()->ut()->hasChild(QLatin1String(kDevice));
        }))
        return false;
    gFile = recordedSectorialFile(folder, QStringLiteral("sheet"), kDevice, kBeams, kSamples, kFrames, frameBytes());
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
    if (!setUp(dir.path())) {
        std::fprintf(stderr, "the emulated device did not appear\n");
        return 1;
    }
    const YViewCreators::Registration registration(QStringLiteral("YNCSScan"),
        [](const QString& file, const QString& scan, const QString& cursor) {
            return static_cast<YView*>(new TestNcView(file, scan, cursor, 17));
        });
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RegisterBenchmark("Frames", Frames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
    benchmark::RegisterBenchmark("Reference", Reference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double frames = reporter.rates["Frames"];
    const double reference = reporter.rates["Reference"];
    if (frames > 0 && reference > 0)
        std::printf("one sheet of %d frames: %.1f ms (reference %.1f ms), ratio %.2f\n", kViews, 1000.0 / frames,
            1000.0 / reference, reference / frames);
    return 0;
}
