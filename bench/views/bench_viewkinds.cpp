// The projection, scrolling, encoded and merged view kinds, 128 beams x 4096
// samples, in a shown 1000 x 800 widget:
// - live path (the view's steps and render stages) of the scrolling B-scan, the
//   encoded C-scan and the encoded TOFD view, fed queued as the session
//   feeds it (BENCH_LIVE_BLOCKING=1: one blocking round trip per frame);
//   frames per second, absolute figures: the scrolled picture has no
//   plainer maker in this process;
// - frame to image of the analysed kinds (the cumulated list drawn again,
//   executeCumulatorPipelineState), against its floor, the least work that
//   gives the same pixels from the same list: per pixel row its runs of
//   one sample, read once from the view (its pixel map and the slices its
//   lines show), each run coloured with one look-up of the view's colours
//   per sample and filled, a row the same as the one above copied. The
//   floor's pixels are compared with the view's once; a kind whose picture
//   holds more than its map's pixels gets an absolute figure. The view and
//   its floor alternate over rounds (BENCH_ROUNDS, 5 by default); past its
//   bound the bench fails;
// - a 2 GB raster recording written into a temporary folder (skipped when
//   the disk lacks room): the time from the C-scan's creation to its first
//   image that shows data (not a blank first render of one colour), the
//   frames its reader read by then (at most one index line) and the
//   resident set it grew by, and the merged C-scan's first periodic
//   picture and full picture.
// The widget's repaint (the image copied to the screen) is measured apart;
// BENCH_WITH_PAINT=1 keeps it in the figures. BENCH_KINDS=YCScan,... runs
// only the kinds named; BENCH_SKIP_LARGE and BENCH_ONLY_LARGE as named.
// Beside the wall time, the CPU time of the view's thread and the bench's
// per image, the machine being shared.
#include "bench/pathfloor.h"
#include "bench/tightfill.h"
#include "bench/showsdata.h"
#include "bench/benchsystem.h"
#include "bench/waituntil.h"

#include "views/class/kinds/registerprojectionviewkinds.h"
#include "views/class/viewthread.h"
#include "views/class/yview.h"
#include "views/tests/boxmaster.h"
#include "views/tests/support/recordingrecipe.h"
#include "views/class/yviewcreators.h"
#include "views/class/yviewwidget.h"
#include "views/draw/colorstages.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/ydraw2d.h"
#include "enums/viewenums.h"

#include "config/config.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/part.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"
#include "datasource/readers/utdatafilereader.h"
#include "datasource/slice/slicelist.h"
#include "device/list.h"
#include "device/utlist.h"
#include "libs/dorvutils/storage.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/datafeedmutexlocker.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "vorl/framedata.h"
#include "vorl/vorl.h"
#include "ylib/logger.h"
#include "ylib/yxmlcolorpalette.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <pthread.h>
#include <unistd.h>
#include <vector>

using namespace zel;
using param::Transaction;

namespace {

constexpr int kBeams = 128;
constexpr unsigned kSamples = 4096;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr const char* kDevice = "emu-mirel1664";

QString gFolder;
session::Frame gFrame;

struct Shown
{
    std::unique_ptr<YView> view;
    std::unique_ptr<YViewWidget> widget;
    // The reader's count when the bench chose the master gate, which
    // starts the pass over again.
    quint64 readBeforeGate = 0;
    std::atomic<quint64> readAtFirstImage {0};
    // When the first image, and the first that shows data, were drawn
    // (steady clock, ns).
    std::atomic<qint64> firstRenderNs {0};
    std::atomic<qint64> firstDataNs {0};
};

qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Shown* gShown = nullptr;

// The kinds to run: all, or those named in BENCH_KINDS (comma separated).
bool wanted(const char* className)
{
    const QByteArray only = qgetenv("BENCH_KINDS");
    return only.isEmpty() || only.split(',').contains(QByteArray(className));
}

// The CPU clock of the view's thread: the machine is shared, so the time the
// thread actually ran per image is given beside the wall time.
clockid_t gViewClock = CLOCK_THREAD_CPUTIME_ID;

double threadCpuMs(clockid_t clock)
{
    timespec t {};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

clockid_t viewThreadClock(YView* view)
{
    clockid_t clock = CLOCK_THREAD_CPUTIME_ID;
    QMetaObject::invokeMethod(view->viewThread(), [&clock] { pthread_getcpuclockid(pthread_self(), &clock); },
        Qt::BlockingQueuedConnection);
    return clock;
}

// Per iteration: the CPU time of the view thread plus that of the bench
// thread, and for a reference that of the bench thread.
void countCpu(benchmark::State& bench, double viewMs, double ownMs)
{
    bench.counters["cpu_ms"] = benchmark::Counter((viewMs + ownMs) / double(qMax<qint64>(1, bench.iterations())));
}

void shapeScan(config::Config* cfg)
{
    shapeBenchScan(cfg, kBeams, kSamples);
}

config::FileList* files()
{
    return static_cast<config::FileList*>(param::System::instance()->files());
}

QString scanOf(config::File* file)
{
    Transaction guard(true);
    return file->config()->scans()->children().first()->objectName();
}

bool setUserState(config::File* file, enums::UserState::E state)
{
    Transaction guard;
    file->config()->userState()->setValue(enums::UserState::Value(state));
    QString reason = QStringLiteral("");
    Transaction::Validate(reason);
    const bool done = Transaction::finish();
    if (!done || !reason.isEmpty())
        std::printf("%s: state %d %s: %s\n", qPrintable(file->objectName()), int(state), done ? "taken" : "refused",
            qPrintable(reason));
    return done;
}

// A gate over the middle of the samples at 1 %, the view's master.
void chooseGate(YView* view)
{
    Transaction guard;
    session::CursorList* list = view->session()->cursors();
    list->beginChildrenChange();
    auto* gate = new session::Gate(list, QStringLiteral("gate_") + view->viewName(), -1, enums::CursorType::Gate,
        view->cursorManager().axisPair(), view->viewName());
    list->endChildrenChange();
    for (int i = 0; i < 2; ++i)
        gate->points()->addChild();
    const int samples[] = {int(kSamples) / 4, int(kSamples) * 3 / 4};
    for (int i = 0; i < 2; ++i) {
        auto* point = static_cast<session::CursorPos*>(gate->points()->children().at(i));
        (*point)[QStringLiteral("sample")]->setVariantValue(samples[i]);
        (*point)[QStringLiteral("amplitude")]->setVariantValue(1.0);
    }
    view->viewEntry()->masterCursor()->setVariantValue(gate->objectName());
}

// A box over x 0 to 60 mm and z 5 to 40 mm, the view's master: the top and
// end views extract within it.
void chooseBox(YView* view)
{
    viewtest::useBoxAsMaster(view, 0.0, 60.0, 5.0, 40.0, QStringLiteral("box_") + view->viewName());
}

bool extractsInABox(const char* className)
{
    for (const char* kind : {"YTopView", "YEndView", "YMergedTopView"})
        if (QLatin1String(className) == QLatin1String(kind))
            return true;
    return false;
}

std::unique_ptr<Shown> show(const char* className, config::File* file, const QString& scan = QString())
{
    auto shown = std::make_unique<Shown>();
    shown->view.reset(YViewCreators::create(
        QLatin1String(className), file->objectName(), scan.isEmpty() ? scanOf(file) : scan, QString()));
    if (!shown->view)
        return nullptr;
    {
        Transaction guard;
        shown->view->viewEntry()->options()->palette()->setValue(BaseType<QString>(QStringLiteral("Rainbow")));
    }
    shown->widget = std::make_unique<YViewWidget>();
    shown->widget->setView(shown->view.get());
    shown->view->setInitialising(true);
    shown->view->initialize();
    shown->view->setWidget(shown->widget.get());
    shown->view->setInitialising(false);
    shown->widget->resize(kWidth, kHeight);
    shown->widget->show();
    shown->readBeforeGate = zel::datasource::UtDataFileReader::framesRead();
    // The count and time at the first image that shows data, taken on the
    // view thread, which alone writes the image, as it is shown.
    Shown* raw = shown.get();
    QObject::connect(shown->view->viewThread(), &ViewThread::displayFrame, shown->view->viewThread(),
        [raw] {
            // An empty pass shows no image.
            if (raw->view->viewThread()->renderCount() == 0 || raw->firstDataNs.load() != 0)
                return;
            const qint64 now = steadyNs();
            qint64 unsetTime = 0;
            raw->firstRenderNs.compare_exchange_strong(unsetTime, now);
            if (!viewShowsData(*raw->view))
                return;
            quint64 unset = 0;
            raw->readAtFirstImage.compare_exchange_strong(unset, zel::datasource::UtDataFileReader::framesRead());
            raw->firstDataNs.store(now);
        },
        Qt::DirectConnection);
    if (extractsInABox(className))
        chooseBox(shown->view.get());
    else
        chooseGate(shown->view.get());
    return shown;
}

void hide(std::unique_ptr<Shown>& shown)
{
    if (!shown)
        return;
    shown->widget->setView(nullptr);
    shown->view.reset();
    shown->widget.reset();
    shown.reset();
}

// One frame of the recording: a ramp over the samples, the frame's own
// height in the gate, its encoder positions in the header.
QByteArray frameOf(int id, double scanMm, double indexMm)
{
    QByteArray bytes(int(vorl::ScanHeader::partSize(kBeams, kSamples, 0)), '\0');
    vorl::ScanHeader h;
    h.scanQty = 1;
    h.beamQty = kBeams;
    h.samplesPerBeam = kSamples;
    h.headerMarker = 1;
    h.scanAxisPosition = qint32(std::lround(scanMm * 1000.0));
    h.indexAxisPosition = qint32(std::lround(indexMm * 1000.0));
    h.write(bytes.data());
    auto* out = reinterpret_cast<qint16*>(bytes.data() + vorl::ScanHeader::Size + vorl::ScanHeader::BeamHeaderSize * kBeams);
    for (int beam = 0; beam < kBeams; ++beam)
        for (unsigned k = 0; k < kSamples; ++k)
            out[beam * int(kSamples) + int(k)] = qToLittleEndian<qint16>(
                qint16(k == kSamples / 2 ? 2000 + (id * 37 + beam * 11) % 30000 : (k * 7) % 4000));
    return bytes;
}

// A raster of scan x index frames recorded on the live file's settings and
// opened for analysis.
config::File* recordRaster(const QString& name, int scanPositions, int indexPositions)
{
    config::File* live = nullptr;
    {
        Transaction guard;
        live = static_cast<config::File*>(files()->addNamedChild(QStringLiteral("live_") + name));
        live->startAsNewFile(gFolder + QLatin1Char('/') + name + QStringLiteral(".utcfg"));
        config::Config* cfg = live->config();
        cfg->inspection()->device()->setValue(BaseType<QString>(QString::fromLatin1(kDevice)));
        shapeScan(cfg);
        config::EncodersConfig* encoders = cfg->encoders();
        encoders->setup()->setValue(enums::Encoder::Setup::ScanAndIndexAxes);
        const std::pair<config::EncodersConfig::Encoder*, int> axes[] = {
            {encoders->scanAxis(), scanPositions}, {encoders->indexAxis(), indexPositions}};
        for (const auto& axis : axes) {
            (*axis.first)[QStringLiteral("start")]->setVariantValue(0.0);
            (*axis.first)[QStringLiteral("step")]->setVariantValue(1.0);
            (*axis.first)[QStringLiteral("distance")]->setVariantValue(double(axis.second - 1));
        }
    }
    const QString path = gFolder + QLatin1Char('/') + name + QStringLiteral(".utdata");
    {
        Transaction guard;
        Storage& recording = live->beginTempRecording();
        for (int j = 0; j < indexPositions; ++j)
            for (int i = 0; i < scanPositions; ++i) {
                const int id = i + j * scanPositions;
                recording.setFrame(quint64(id), frameOf(id, i, j));
            }
        live->concludeTmpRecording();
        recording.close(true);
    }
    {
        Transaction guard;
        static_cast<session::Session*>(live->session())->stopAcquisition(true);
        live->saveAs(path, false);
        files()->removeChild(live);
    }
    Transaction guard;
    auto* file = static_cast<config::File*>(files()->addNamedChild(name));
    file->load(path);
    return file;
}

// The view's queued calls to the GUI thread, delivered after every image
// so that none pile up. The widget's repaint copies the image to the screen,
// which is no part of making it: it is measured on its own (paintOnly),
// and BENCH_WITH_PAINT=1 keeps it in every figure.
void deliverPosted()
{
    static const bool withPaint = qEnvironmentVariableIntValue("BENCH_WITH_PAINT") != 0;
    if (withPaint)
        QCoreApplication::sendPostedEvents();
    else
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Live.

// Frames reach the view thread queued, as the session sends them, without
// waiting for each: the view thread works through them at its own pace.
// Every few frames the bench waits for it and delivers what it posted to
// the GUI thread. BENCH_LIVE_BLOCKING=1 waits for every frame instead (a
// round trip of two thread wakeups per frame).
void post(ViewThread* thread, const session::Frame& frame)
{
    QMetaObject::invokeMethod(thread, [thread, frame] { thread->executePipelineLive(frame); }, Qt::QueuedConnection);
}

void sync(ViewThread* thread)
{
    QMetaObject::invokeMethod(thread, [] {}, Qt::BlockingQueuedConnection);
    deliverPosted();
}

void LiveView(benchmark::State& bench)
{
    static const bool blocking = qEnvironmentVariableIntValue("BENCH_LIVE_BLOCKING") != 0;
    const int batch = blocking ? 1 : 8;
    ViewThread* thread = gShown->view->viewThread();
    const int before = thread->renderCount();
    const double view0 = threadCpuMs(gViewClock), own0 = threadCpuMs(CLOCK_THREAD_CPUTIME_ID);
    int queued = 0;
    for (auto _ : bench) {
        for (int r = 0; r < plantedRepeats(); ++r) {
            post(thread, gFrame);
            if (++queued == batch) {
                sync(thread);
                queued = 0;
            }
        }
    }
    sync(thread);
    countCpu(bench, threadCpuMs(gViewClock) - view0, threadCpuMs(CLOCK_THREAD_CPUTIME_ID) - own0);
    bench.SetItemsProcessed(bench.iterations());
    // Every frame fed must have been drawn, or the rate means nothing (the
    // view may draw more on its own, never fewer).
    const qint64 drawn = thread->renderCount() - before;
    if (drawn < qint64(bench.iterations()) * plantedRepeats())
        bench.SkipWithError(qPrintable(QStringLiteral("%1 of %2 frames drawn").arg(drawn).arg(bench.iterations())));
}

// Analysed.

int gRedrawn = 0;

void Redraw(benchmark::State& bench)
{
    ViewThread* thread = gShown->view->viewThread();
    const int before = thread->renderCount();
    const double view0 = threadCpuMs(gViewClock), own0 = threadCpuMs(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : bench) {
        for (int r = 0; r < plantedRepeats(); ++r) {
            // Through the request: a direct call of the execution finds no
            // pending request, does nothing and leaves the count below zero,
            // so that the view's own later requests are dropped too. The
            // empty call returns once the queued execution before it has run.
            QMetaObject::invokeMethod(thread, "requestCumulatedSlicesExec", Qt::BlockingQueuedConnection);
            QMetaObject::invokeMethod(thread, [] {}, Qt::BlockingQueuedConnection);
            deliverPosted();
        }
    }
    gRedrawn = thread->renderCount() - before;
    countCpu(bench, threadCpuMs(gViewClock) - view0, threadCpuMs(CLOCK_THREAD_CPUTIME_ID) - own0);
    bench.SetItemsProcessed(bench.iterations());
}

zel::datasource::SliceList gList;

// The floor of an analysed kind's picture: per pixel row its runs of
// pixels that show one sample (or no data), read once from the view (its
// pixel map, the slices its lines show, its colours per sample); a row the
// same as the one above is copied. Filling them is the least work that
// gives the view's pixels from the cumulated list.
struct PixelRuns
{
    struct Run
    {
        const qint16* sample;
        int from;
        int to;
    };
    std::vector<std::vector<Run>> rows;
    std::vector<quint8> repeats;
    std::vector<QRgb> colours;
    QRgb noData = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return rows.empty(); }

    void fill(QImage& image) const
    {
        const size_t bytes = size_t(width) * sizeof(QRgb);
        for (int r = 0; r < height; ++r) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
            if (repeats[size_t(r)]) {
                std::memcpy(line, image.constScanLine(r - 1), bytes);
                continue;
            }
            for (const Run& run : rows[size_t(r)]) {
                const QRgb c = run.sample ? colours[quint16(*run.sample)] : noData;
                std::fill(line + run.from, line + run.to, c);
            }
        }
    }
};

// Read on the view's thread, under its data lock, after a drawing: empty
// when the view's pixels do not all come from its map.
PixelRuns pixelRunsOf(YView* view)
{
    PixelRuns runs;
    QMetaObject::invokeMethod(view->viewThread(), [&runs, view] {
        session::DatafeedMutexLocker lock(view);
        const ViewRenderData& state = view->renderData();
        const auto* properties = state.properties<ViewProperties>();
        const Y2dDrawer* drawer = state.drawer();
        if (!properties || !drawer || !drawer->image || properties->mSamplesPerLine <= 0
            || state.colorTable().size() < kColorTableSize)
            return;
        const int width = drawer->image->width();
        const int height = drawer->image->height();
        const QVector<int>& map = state.pixelSampleMap();
        if (map.size() < width * height || width <= 0 || height <= 0)
            return;
        const quint32 stride = quint32(properties->mSamplesPerLine);
        const auto& spans = state.sliceListScratch().spans;
        const auto& gaps = state.sliceListScratch().lineGaps;
        const bool vertical = !zel::enums::viewoptions::isHorizontal(state.orientation());
        const int lines = vertical ? height : width;
        const bool gapCheck = !state.lineSliceMap().isEmpty() && state.lineSliceMap().last() >= quint32(lines)
            && gaps.size() >= size_t(lines);
        const auto sampleOf = [&](int row, int column) -> const qint16* {
            if (gapCheck && gaps[size_t(vertical ? row : column)])
                return nullptr;
            const quint32 entry = quint32(map[row * width + column]);
            const quint32 k = entry / stride;
            const quint32 j = entry - k * stride;
            if (k >= spans.size() || !spans[k].samples || j >= spans[k].count)
                return nullptr;
            return spans[k].samples + j;
        };
        runs.width = width;
        runs.height = height;
        runs.rows.resize(size_t(height));
        runs.repeats.assign(size_t(height), 0);
        std::vector<const qint16*> previous;
        std::vector<const qint16*> row(static_cast<size_t>(width));
        for (int r = 0; r < height; ++r) {
            for (int c = 0; c < width; ++c)
                row[size_t(c)] = sampleOf(r, c);
            if (r > 0 && row == previous) {
                runs.repeats[size_t(r)] = 1;
                continue;
            }
            for (int c = 0; c < width;) {
                int end = c + 1;
                while (end < width && row[size_t(end)] == row[size_t(c)])
                    ++end;
                runs.rows[size_t(r)].push_back({row[size_t(c)], c, end});
                c = end;
            }
            previous = row;
        }
        runs.noData = state.colorTable().at(kNoDataColorIndex);
        runs.colours = TightFill::thresholdColours(state.colorTable().constData(), state.threshold());
    }, Qt::BlockingQueuedConnection);
    return runs;
}

// The view's image, under its lock.
QImage shownImage(YView* view)
{
    QImage shown;
    QMetaObject::invokeMethod(view->viewThread(), [&shown, view] {
        session::DatafeedMutexLocker lock(view);
        if (const Y2dDrawer* drawer = view->renderData().drawer())
            shown = drawer->image->convertToFormat(QImage::Format_RGB32);
    }, Qt::BlockingQueuedConnection);
    return shown;
}

PixelRuns gRuns;

void FillReference(benchmark::State& bench)
{
    QImage image(gRuns.width, gRuns.height, QImage::Format_RGB32);
    const double own0 = threadCpuMs(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : bench) {
        gRuns.fill(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    countCpu(bench, 0.0, threadCpuMs(CLOCK_THREAD_CPUTIME_ID) - own0);
    bench.SetItemsProcessed(bench.iterations());
}

// The widget's repaint of the current image, per image, in ms.
double paintMs(Shown& shown)
{
    QCoreApplication::sendPostedEvents();
    QElapsedTimer timer;
    timer.start();
    int n = 0;
    while (timer.elapsed() < 300 || n < 10) {
        shown.widget->repaint();
        ++n;
    }
    return timer.nsecsElapsed() / 1e6 / n;
}

long residentKb()
{
    FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool setUp(const QString& folder)
{
    gFolder = folder;
    qputenv("DORV_DATADIR", BENCH_SAMPLE_DIR);
    qApp->setProperty("MyFilesPath", folder + QStringLiteral("/myfiles"));
    logger::init();
    YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
    vorl::init();
    param::System::init();
    session::registerViewClasses();
    registerProjectionViewKinds();
    return waitUntil([] {
        Transaction guard(true);
        return device::List::local()->ut()->hasChild(QLatin1String(kDevice));
    });
}

config::File* liveFile(enums::Encoder::Setup::E setup, const QString& suffix = QString())
{
    Transaction guard;
    const QString name = QStringLiteral("bench%1%2").arg(int(setup)).arg(suffix);
    auto* file = static_cast<config::File*>(files()->addNamedChild(name));
    file->startAsNewFile(gFolder + QLatin1Char('/') + name + QStringLiteral(".utcfg"));
    config::Config* cfg = file->config();
    cfg->inspection()->device()->setValue(BaseType<QString>(QString::fromLatin1(kDevice)));
    cfg->inspection()->maxFrameRate()->setValue(datatype::Frequency(100.0));
    shapeScan(cfg);
    cfg->encoders()->setup()->setValue(setup);
    return file;
}

// A TOFD scan beside the sectorial one, on two single-element probes on
// wedges, as the recorded-data tests make it: its frames carry the 128
// sectorial beams and the TOFD beam.
void addTofdScan(config::File* file)
{
    Transaction guard;
    config::Config* cfg = file->config();
    cfg->part()->thickness()->setValue(datatype::Length(20.0));
    viewtest::RecordingRecipe::addWedgedTofdScan(cfg);
}

struct Figure
{
    std::string name;
    double perSecond = 0.0;
    double cpuMs = 0.0;
    double referenceCpuMs = 0.0;
    double paintMs = 0.0;
    // Empty for an absolute figure.
    PathAndFloor rounds;
};

// Each analysed kind's bound: about half again the worst figure seen of its
// redraw against its floor (the redraw's two round trips to the view's
// thread included), and under three times the best, so that a path three
// times slower fails.
double analysedBound(const std::string& kind)
{
    static const std::map<std::string, double> bounds = {{"YCScan", 15.0}, {"YDScan", 3.9}, {"YTopView", 8.2},
        {"YEndView", 8.5}, {"YTOFDView", 3.6}, {"YMergedCScan", 5.6}, {"YMergedTopView", 5.2}};
    const auto it = bounds.find(kind);
    return it == bounds.end() ? 3.0 : it->second;
}

// Keeps the CPU counter beside the rate.
class CpuRatioReporter : public RatioReporter
{
public:
    CpuRatioReporter()
        : RatioReporter("items_per_second")
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        RatioReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto it = run.counters.find("cpu_ms");
            if (it != run.counters.end() && run.run_type == Run::RT_Iteration)
                cpuMs[run.run_name.function_name].push_back(it->second.value);
        }
    }
    std::map<std::string, std::vector<double>> cpuMs;
};

// A kind alone (absolute), or alternating with its floor over rounds.
void runKind(const char* name, void (*view)(benchmark::State&), void (*reference)(benchmark::State&),
    std::vector<Figure>& figures)
{
    CpuRatioReporter reporter;
    benchmark::ClearRegisteredBenchmarks();
    if (reference)
        registerRounds(benchRounds(5), name, view, "Reference", reference, benchmark::kMillisecond, 0.2, true);
    else
        benchmark::RegisterBenchmark(name, view)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Figure figure;
    figure.name = name;
    figure.perSecond = 1.0 / median([&] {
        std::vector<double> times;
        for (double rate : reporter.everyRate[name])
            if (rate > 0)
                times.push_back(1.0 / rate);
        return times;
    }());
    figure.cpuMs = median(reporter.cpuMs[name]);
    if (reference) {
        figure.referenceCpuMs = median(reporter.cpuMs["Reference"]);
        figure.rounds.addRates(reporter, name, "Reference");
    }
    figures.push_back(figure);
}

// The frame's scan blocks, as the device sent them.
void printBlocks(const char* className, const session::Frame& frame)
{
    QString blocks;
    const vorl::FrameData& data = frame.data();
    quint64 offset = 0;
    for (quint32 i = 0, n = 1; i < n && offset + vorl::ScanHeader::Size <= data.size(); ++i) {
        const vorl::ScanHeader h = vorl::ScanHeader::read(data.data() + offset);
        n = i == 0 ? qBound(1u, quint32(h.scanQty), 8u) : n;
        blocks += QStringLiteral(" %1 x %2").arg(h.beamQty).arg(h.samplesPerBeam);
        offset += h.partSize();
    }
    std::printf("%s: frames of %u bytes, scan blocks (beams x samples):%s\n", className, unsigned(data.size()),
        qPrintable(blocks));
}

void livePaths(std::vector<Figure>& figures)
{
    config::File* files[3] = {liveFile(enums::Encoder::Setup::TimeBased), liveFile(enums::Encoder::Setup::ScanAxisOnly),
        liveFile(enums::Encoder::Setup::ScanAxisOnly, QStringLiteral("tofd"))};
    addTofdScan(files[2]);
    // The scrolling B-scan in Stacking (the default) and in Smooth mode.
    const struct
    {
        const char* name;
        const char* className;
        config::File* file;
        QString scan;
        bool smooth;
    } kinds[] = {{"YScrollingBScan", "YScrollingBScan", files[0], QString(), false},
        {"YScrollingBScan-smooth", "YScrollingBScan", files[0], QString(), true},
        {"YCScanEnc", "YCScanEnc", files[1], QString(), false},
        {"YTOFDViewEnc", "YTOFDViewEnc", files[2], QStringLiteral("tofd"), false}};
    // One file plays at a time: the device serves one session only.
    config::File* playing = nullptr;
    for (const auto& kind : kinds) {
        if (!wanted(kind.name))
            continue;
        config::File* file = kind.file;
        if (file != playing) {
            // The file that holds the device lets it go (stopping keeps it):
            // the one playing, or a new file that took it.
            for (config::File* other : files) {
                if (other == file || !static_cast<session::Session*>(other->session())->device())
                    continue;
                setUserState(other, enums::UserState::Stop);
                Transaction guard;
                static_cast<session::Session*>(other->session())->stopAcquisition(true);
            }
            setUserState(file, enums::UserState::Play);
            playing = file;
        }
        std::unique_ptr<Shown> shown = show(kind.className, file, kind.scan);
        if (shown && kind.smooth) {
            Transaction guard;
            static_cast<param::Leaf*>((*shown->view->viewEntry()->options())[QStringLiteral("scrollingMode")])
                ->setVariantValue(QVariant::fromValue(enums::viewoptions::ScrollingMode::E(1)));
        }
        if (!shown || !waitUntil([&] { return shown->view->viewThread()->renderCount() > 3; })) {
            std::printf("%s: no live image, skipped\n", kind.name);
            printBlocks(kind.name, static_cast<session::Session*>(file->session())->currentFrame());
            hide(shown);
            continue;
        }
        auto* session = static_cast<session::Session*>(file->session());
        ViewThread* thread = shown->view->viewThread();
        QMetaObject::invokeMethod(
            thread,
            [session, thread] {
                Transaction guard;
                session->disconnectFrameReceiver(thread, SLOT(executePipelineLive(zel::session::Frame)));
            },
            Qt::BlockingQueuedConnection);
        gFrame = session->currentFrame();
        printBlocks(kind.name, gFrame);
        gShown = shown.get();
        gViewClock = viewThreadClock(shown->view.get());
        runKind(kind.name, &LiveView, nullptr, figures);
        figures.back().paintMs = paintMs(*shown);
        gShown = nullptr;
        gFrame = session::Frame();
        hide(shown);
    }
    for (config::File* f : files)
        setUserState(f, enums::UserState::Stop);
}

void analysedKinds(std::vector<Figure>& figures)
{
    config::File* file = recordRaster(QStringLiteral("raster"), 50, 4);
    for (const char* className : {"YCScan", "YDScan", "YTopView", "YEndView", "YNCSScan", "YTOFDView", "YMergedCScan",
             "YMergedTopView"}) {
        if (!wanted(className))
            continue;
        std::unique_ptr<Shown> shown = show(className, file);
        if (!shown || !waitUntil([&] { return shown->view->viewThread()->renderCount() > 0; }, 20000)) {
            std::printf("%s: no image, skipped\n", className);
            hide(shown);
            continue;
        }
        waitUntil([] { return false; }, 600);
        gList = shown->view->lastSliceList();
        gShown = shown.get();
        gViewClock = viewThreadClock(shown->view.get());
        gRedrawn = 0;
        // The floor, where the view's pixels are all its map's.
        gRuns = pixelRunsOf(shown->view.get());
        bool floored = !gRuns.empty();
        if (floored) {
            QImage plain(gRuns.width, gRuns.height, QImage::Format_RGB32);
            gRuns.fill(plain);
            floored = plain == shownImage(shown->view.get());
        }
        if (!floored)
            std::printf("%s: its picture holds more than its map's pixels: absolute figure, no floor\n", className);
        runKind(className, &Redraw, floored ? &FillReference : nullptr, figures);
        gRuns = PixelRuns();
        figures.back().paintMs = paintMs(*shown);
        // A redraw that rendered nothing measured nothing.
        if (gRedrawn <= 0) {
            std::printf("%s: the cumulated state was not drawn again, no figure\n", className);
            figures.pop_back();
        }
        gShown = nullptr;
        gList = {};
        hide(shown);
    }
}

void largeRaster()
{
    // 2 GB: 2000 frames of 1 MB, 200 scan by 10 index positions.
    constexpr int kScanPositions = 200;
    constexpr int kIndexPositions = 10;
    const qint64 bytes = qint64(vorl::ScanHeader::partSize(kBeams, kSamples, 0)) * kScanPositions * kIndexPositions;
    if (QStorageInfo(gFolder).bytesAvailable() < bytes * 5 / 2) {
        std::printf("2 GB raster: skipped, the disk lacks room\n");
        return;
    }
    QElapsedTimer write;
    write.start();
    config::File* file = recordRaster(QStringLiteral("large"), kScanPositions, kIndexPositions);
    std::printf("2 GB raster: %.1f s to write %.2f GB\n", write.elapsed() / 1000.0, bytes / 1e9);
    for (const char* className : {"YCScan", "YMergedCScan"}) {
        const long before = residentKb();
        const quint64 readBefore = zel::datasource::UtDataFileReader::framesRead();
        QElapsedTimer timer;
        timer.start();
        const qint64 startNs = steadyNs();
        std::unique_ptr<Shown> shown = show(className, file);
        const bool first = shown && waitUntil([&] { return shown->firstDataNs.load() != 0; }, 60000);
        const double firstMs = first ? (shown->firstDataNs.load() - startNs) / 1e6 : timer.nsecsElapsed() / 1e6;
        const quint64 read = shown && shown->readAtFirstImage.load() ? shown->readAtFirstImage.load() - readBefore
                                                                     : zel::datasource::UtDataFileReader::framesRead() - readBefore;
        const zel::datasource::SliceList list = shown ? shown->view->lastSliceList() : zel::datasource::SliceList();
        const qint64 renderNs = shown ? shown->firstRenderNs.load() : 0;
        std::printf("%s: first image with data %s after %.0f ms (first render after %.0f ms%s), %d frames taken, "
                    "resident set +%.1f MB (file %.0f MB)\n",
            className, first ? "shown" : "NOT shown", firstMs, renderNs ? (renderNs - startNs) / 1e6 : -1.0,
            renderNs && renderNs != shown->firstDataNs.load() ? ", blank" : "", list.receivedQty,
            (residentKb() - before) / 1024.0, bytes / 1048576.0);
        // The C-scan reads the index line under the cursor, the merged
        // C-scan the whole file.
        const bool oneLine = QLatin1String(className) == QLatin1String("YCScan");
        const quint64 afterGate = shown ? readBefore + read - shown->readBeforeGate : 0;
        std::printf("%s: %llu frames read by the first image (%s %d), %llu of them after the bench chose the "
                    "master gate, in %d passes%s\n",
            className, static_cast<unsigned long long>(read), oneLine ? "one index line:" : "whole file:",
            oneLine ? kScanPositions : kScanPositions * kIndexPositions, static_cast<unsigned long long>(afterGate),
            shown ? shown->view->viewThread()->passCount() : 0,
            oneLine && afterGate > quint64(kScanPositions) ? ", MORE THAN ONE INDEX LINE" : "");
        if (first && QLatin1String(className) == QLatin1String("YMergedCScan")) {
            const bool full = waitUntil([&] {
                const zel::datasource::SliceList now = shown->view->lastSliceList();
                return now.receivedQty >= now.expectedQty && now.expectedQty > 0;
            }, 300000);
            std::printf("YMergedCScan: full picture %s after %.0f ms\n", full ? "shown" : "NOT shown",
                timer.nsecsElapsed() / 1e6);
        }
        hide(shown);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/bench_viewkinds-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (!setUp(dir.path())) {
        std::fprintf(stderr, "the emulated device is missing\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    std::vector<Figure> figures;
    const bool large = !qEnvironmentVariableIsSet("BENCH_SKIP_LARGE");
    if (!qEnvironmentVariableIsSet("BENCH_ONLY_LARGE")) {
        livePaths(figures);
        analysedKinds(figures);
    }
    bool within = true;
    for (const Figure& f : figures) {
        if (!(f.perSecond > 0))
            continue;
        if (f.rounds.empty()) {
            std::printf("%-22s %8.3f ms per image (absolute: no floor), %7.1f images/s; CPU %7.3f ms; "
                        "widget paint %6.3f ms\n",
                f.name.c_str(), 1000.0 / f.perSecond, f.perSecond, f.cpuMs, f.paintMs);
            continue;
        }
        within = f.rounds.print((f.name + ", per image").c_str(), "the same pixels filled plainly",
                     analysedBound(f.name))
            && within;
        std::printf("    CPU %7.3f ms (floor %7.3f ms); widget paint %6.3f ms\n", f.cpuMs, f.referenceCpuMs,
            f.paintMs);
    }
    if (large)
        largeRaster();
    {
        Transaction guard;
        for (param::Param* f : files()->children())
            if (auto* s = static_cast<session::Session*>(static_cast<config::File*>(f)->session()))
                s->stopAcquisition(true);
    }
    param::System::deInit();
    vorl::deInit();
    return boundsVerdict(within);
}
