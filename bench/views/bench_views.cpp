// A live TestNcView of 128 beams x 4096 samples in a shown 1000 x 800 widget:
// each emulated frame goes in through a blocking queued executePipelineLive
// (transaction, steps, render, displayFrame). The reference, in the same run,
// is the tight plain fill of the same image from the same frame through the
// same colour table (one row coloured per beam, copied to the other rows of
// its beam), finding the samples in the frame included. Prints the time per
// image, its ratio to the reference, images per second, whether the view
// shows the reference's pixels, and the paint time in orientations 0 and 1.
#include "bench/ratioreporter.h"
#include "bench/tightfill.h"
#include "bench/waituntil.h"

#include "views/class/viewthread.h"
#include "views/class/yview.h"
#include "views/class/yviewwidget.h"
#include "views/draw/colorstages.h"
#include "views/draw/ydraw2d.h"
#include "views/tests/testncview.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/geometry/part.h"
#include "config/scans/scan.h"
#include "config/configuserstate.h"
#include "config/scans/scan_paths.h"
#include "config/scans/scan_sampling.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "device/list.h"
#include "device/utlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/datafeedmutexlocker.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"
#include "session/views/options/options2d.h"
#include "session/views/viewoptions2ddata.h"
#include "vorl/framedata.h"
#include "vorl/vorl.h"
#include "ylib/colorpalette.h"
#include "ylib/logger.h"
#include "ylib/yxmlcolorpalette.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>

using namespace zel;
using param::Transaction;

namespace {

constexpr int kBeams = 128;
constexpr unsigned kSamples = 4096;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr const char* kDevice = "emu-mirel1664";

struct Live
{
    config::File* file = nullptr;
    session::Session* session = nullptr;
    std::unique_ptr<TestNcView> view;
    std::unique_ptr<YViewWidget> widget;
    session::Frame frame;
};

Live* gLive = nullptr;

void feed(const session::Frame& frame)
{
    ViewThread* thread = gLive->view->viewThread();
    QMetaObject::invokeMethod(thread, [thread, frame] { thread->executePipelineLive(frame); },
        Qt::BlockingQueuedConnection);
    // The repaint it asked for.
    QCoreApplication::sendPostedEvents();
}

// The frame's samples: the first block's header gives its beams.
const qint16* frameSamples(const session::Frame& frame)
{
    const vorl::FrameData& data = frame.data();
    const vorl::ScanHeader header = vorl::ScanHeader::read(data.data());
    return reinterpret_cast<const qint16*>(
        data.data() + vorl::ScanHeader::Size + vorl::ScanHeader::BeamHeaderSize * header.beamQty);
}

void View(benchmark::State& bench)
{
    for (auto _ : bench)
        feed(gLive->frame);
    bench.SetItemsProcessed(bench.iterations());
}

void Reference(benchmark::State& bench)
{
    const QVector<QRgb> table = gLive->view->renderData().mColorTable;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const TightFill tight(kBeams, int(kSamples), kWidth, kHeight);
    for (auto _ : bench) {
        tight.fill(image, table.constData(), frameSamples(gLive->frame));
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.SetItemsProcessed(bench.iterations());
}

// Whether the view's image holds the reference's pixels of the frame.
bool showsReference()
{
    QImage expected(kWidth, kHeight, QImage::Format_RGB32);
    TightFill(kBeams, int(kSamples), kWidth, kHeight)
        .fill(expected, gLive->view->renderData().mColorTable.constData(), frameSamples(gLive->frame));
    ViewThread* thread = gLive->view->viewThread();
    QImage shown;
    QMetaObject::invokeMethod(thread, [&shown] {
        session::DatafeedMutexLocker lock(gLive->view.get());
        shown = gLive->view->renderData().mDrawer->image->copy();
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

bool setUp(Live& live, const QString& folder)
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
    {
        Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        live.file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench")));
        live.file->startAsNewFile(folder + QStringLiteral("/bench.utcfg"));
        config::Config* cfg = live.file->config();
        cfg->inspection()->device()->setValue(BaseType<QString>(QString::fromLatin1(kDevice)));
        cfg->inspection()->maxFrameRate()->setValue(datatype::Frequency(100.0));
        auto* scan = static_cast<config::SScan*>(cfg->scans()->children().first());
        scan->angularResolution()->setValue(datatype::Angle(0.25));
        scan->startAngle()->setValue(datatype::Angle(35.0));
        scan->stopAngleUser()->setValue(datatype::Angle(35.0 + (kBeams - 1) * 0.25));
        cfg->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        scan->subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
        const double clock = scan->acquisitionFreq()->value().value();
        scan->rangePath()->setValue(datatype::TravelLength((kSamples - 4) * 5.9 * 1000000.0 / (2.0 * clock)));
        live.session = static_cast<session::Session*>(live.file->session());
    }
    const QString scanName = [&] {
        Transaction guard(true);
        return live.file->config()->scans()->children().first()->objectName();
    }();
    live.view = std::make_unique<TestNcView>(live.file->objectName(), scanName);
    {
        Transaction guard;
        live.view->viewEntry()->options()->palette()->setValue(BaseType<QString>(QStringLiteral("Rainbow")));
    }
    live.widget = std::make_unique<YViewWidget>();
    live.widget->setView(live.view.get());
    live.view->setInitialising(true);
    live.view->initialize();
    live.view->setWidget(live.widget.get());
    live.view->setInitialising(false);
    live.widget->resize(kWidth, kHeight);
    live.widget->show();
    {
        Transaction guard;
        live.file->config()->userState()->setValue(enums::UserState::Value(enums::UserState::Play));
        QString reason = QStringLiteral("");
        if (!Transaction::Validate(reason))
            std::printf("refused: %s\n", qPrintable(reason));
        Transaction::finish();
    }
    if (!waitUntil([&] { return live.view->viewThread()->renderCount() > 3; }))
        return false;
    // From here on only the benchmark feeds the view.
    ViewThread* thread = live.view->viewThread();
    QMetaObject::invokeMethod(
        thread,
        [&live, thread] {
            Transaction guard;
            live.session->disconnectFrameReceiver(thread, SLOT(executePipelineLive(zel::session::Frame)));
        },
        Qt::BlockingQueuedConnection);
    live.frame = live.session->currentFrame();
    return !live.frame.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    QApplication app(argc, argv);
    Live live;
    gLive = &live;
    if (!setUp(live, dir.path())) {
        std::fprintf(stderr, "the emulated device gave no frame\n");
        return 1;
    }
    const int before = live.view->viewThread()->renderCount();
    feed(live.frame);
    if (live.view->viewThread()->renderCount() != before + 1) {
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
    const double paint0 = paintMs(live.widget.get());
    {
        Transaction guard;
        auto* leaf = live.view->viewEntry()->options()->orientation();
        leaf->setValue(enums::viewoptions::Orientation::Value(enums::viewoptions::Orientation::E(1)));
    }
    waitUntil([] { return false; }, 300);
    feed(live.frame);
    const double paint1 = paintMs(live.widget.get());
    if (view > 0 && reference > 0) {
        std::printf("time per image: %.3f ms (reference %.3f ms), ratio %.2f\n", 1000.0 / view, 1000.0 / reference,
            reference / view);
        std::printf("images per second: %.1f\n", view);
    }
    std::printf("the view shows the reference's pixels: %s\n", same ? "yes" : "NO");
    std::printf("paint: %.3f ms in orientation 0, %.3f ms in orientation 1\n", paint0, paint1);

    live.frame = session::Frame();
    {
        Transaction guard;
        live.session->stopAcquisition(true);
    }
    live.widget->setView(nullptr);
    live.view.reset();
    live.widget.reset();
    param::System::deInit();
    vorl::deInit();
    return same ? 0 : 1;
}
