// The view cursors' peak fan-out per frame, as the view thread runs it:
// under the view's data lock, YViewCursorManager::calculatePeaks over one
// A-scan line of 4096 samples (extractor 1, cumulator 2) with a DAC cursor
// on a 4-point curve and sub-curves at 50 % and 25 %, the configuration in
// acquisition. 64 frames are cycled so that the echo moves and the raw peak
// and flank are rewritten every frame. The reference, in the same run, is a
// plain loop finding the largest sample and its index over the same
// samples. Prints the ratio and the microseconds per frame, and the time
// outside the search (look-ups, transactions, positions).
//
// The gates and the measurement boxes (the C-scan square box and the S-scan
// angular box) are built by other cursor work; their cases join here.
#include "bench/ratioreporter.h"
#include "bench/waituntil.h"

#include "views/class/yview.h"
#include "views/draw/cursors/ycurvecursordac.h"
#include "views/draw/yviewcursormanager.h"
#include "views/tests/testncview.h"

#include "config/config.h"
#include "config/configuserstate.h"
#include "config/curves/daccurve.h"
#include "config/curves/daccurvelist.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/part.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/scans/scan.h"
#include "config/scans/scan_dac.h"
#include "config/scans/scan_paths.h"
#include "config/scans/scan_sampling.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "datasource/slice/slicelist.h"
#include "device/list.h"
#include "device/utlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/datafeedmutexlocker.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"
#include "vorl/vorl.h"
#include "ylib/logger.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>

using namespace zel;
using param::Transaction;

namespace {

constexpr unsigned kSamples = 4096;
constexpr int kFrames = 64;
constexpr const char* kDevice = "emu-mirel1664";

struct Setup
{
    config::File* file = nullptr;
    std::unique_ptr<TestNcView> view;
    QVector<datasource::SliceList> frames;
};

Setup* gSetup = nullptr;

// An echo that walks along the curve and grows and shrinks, over a little noise.
datasource::SliceList frameAt(int i)
{
    datasource::Slice slice(kSamples, 0, 0);
    qint16* samples = slice.data();
    quint32 noise = 12345u + quint32(i);
    for (unsigned s = 0; s < kSamples; ++s) {
        noise = noise * 1103515245u + 12345u;
        samples[s] = qint16((noise >> 16) % 400);
    }
    const int centre = 400 + i * 50;
    const double height = 0.3 + 0.6 * ((i * 7) % 10) / 10.0;
    for (int s = centre - 20; s <= centre + 20; ++s)
        samples[s] = qint16(16376 * height * (1.0 - std::abs(s - centre) / 25.0));
    datasource::SliceList list;
    list.slices.append(slice);
    return list;
}

void Cursors(benchmark::State& bench)
{
    YViewCursorManager& manager = gSetup->view->cursorManager();
    int i = 0;
    for (auto _ : bench) {
        session::DatafeedMutexLocker lock(gSetup->view.get());
        manager.calculatePeaks(gSetup->frames.at(i), 1, 2);
        i = (i + 1) % kFrames;
    }
    bench.SetItemsProcessed(bench.iterations());
}

void Reference(benchmark::State& bench)
{
    int i = 0;
    for (auto _ : bench) {
        const datasource::Slice& slice = gSetup->frames.at(i).slices.first();
        const qint16* samples = slice.samples();
        qint16 best = samples[0];
        quint32 at = 0;
        for (quint32 s = 1; s < slice.sampleQty(); ++s) {
            if (samples[s] > best) {
                best = samples[s];
                at = s;
            }
        }
        benchmark::DoNotOptimize(best);
        benchmark::DoNotOptimize(at);
        i = (i + 1) % kFrames;
    }
    bench.SetItemsProcessed(bench.iterations());
}

bool setUp(Setup& setup, const QString& folder)
{
    qputenv("DORV_DATADIR", BENCH_SAMPLE_DIR);
    qApp->setProperty("MyFilesPath", folder + QStringLiteral("/myfiles"));
    logger::init();
    logger::setLevel(logger::LevelWarn);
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
        setup.file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench")));
        setup.file->startAsNewFile(folder + QStringLiteral("/bench.utcfg"));
        config::Config* cfg = setup.file->config();
        cfg->inspection()->device()->setValue(BaseType<QString>(QString::fromLatin1(kDevice)));
        auto* scan = static_cast<config::SScan*>(cfg->scans()->children().first());
        scan->angularResolution()->setValue(datatype::Angle(1.0));
        scan->startAngle()->setValue(datatype::Angle(45.0));
        scan->stopAngleUser()->setValue(datatype::Angle(45.0));
        cfg->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        scan->subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
        const double clock = scan->acquisitionFreq()->value().value();
        scan->rangePath()->setValue(datatype::TravelLength((kSamples - 4) * 5.9 * 1000000.0 / (2.0 * clock)));
        scan->dacActive()->setValue(BaseType<bool>(true));
        scan->dacNbrSubdac()->setValue(BaseType<unsigned int>(2u));
        const QList<param::Param*>& items = scan->dacTolerance()->children();
        static_cast<config::Scan::DACToleranceItem*>(items.at(0))->tol()->setValue(datatype::RelativePercent(50.0));
        static_cast<config::Scan::DACToleranceItem*>(items.at(1))->tol()->setValue(datatype::RelativePercent(25.0));
        Transaction::finish();
    }
    {
        Transaction guard;
        config::Scan* scan = setup.file->config()->scans()->at(0);
        config::DACCurveList* list = scan->dacCurveList();
        list->realizeCurve(0);
        config::DacCurve* curve = list->curveForFocalLaw(0);
        for (const auto& p : {qMakePair(200, 80.0), qMakePair(1200, 60.0), qMakePair(2400, 40.0), qMakePair(3800, 25.0)})
            curve->addPoint(list->pathOfSample(p.first), p.first, p.second);
        Transaction::finish();
    }
    const QString scanName = [&] {
        Transaction guard(true);
        return setup.file->config()->scans()->children().first()->objectName();
    }();
    setup.view = std::make_unique<TestNcView>(setup.file->objectName(), scanName);
    if (setup.view->cursorManager().addDacCursor().isEmpty())
        return false;
    for (int i = 0; i < kFrames; ++i)
        setup.frames.append(frameAt(i));
    QCoreApplication::processEvents();
    // The search must find the echo, or the figures measure nothing.
    YViewCursor* dac = setup.view->cursorManager().cursorOfType(enums::CursorType::DACCursor);
    {
        session::DatafeedMutexLocker lock(setup.view.get());
        setup.view->cursorManager().calculatePeaks(setup.frames.at(3), 1, 2);
    }
    Transaction guard(true);
    zel::session::Cursor* gate = dac->sessionCursor();
    if (!gate->rawPeakFound()->value().value()) {
        config::DACCurveList* list = setup.file->config()->scans()->at(0)->dacCurveList();
        config::DacCurve* c = list->curveForFocalLaw(static_cast<YCurveCursorDac*>(dac)->masterFocalLaw());
        std::fprintf(stderr, "the DAC cursor found no echo (curve samples %u, fl %d, curve %d, points %d, row %g %g)\n",
            list->sampleQty(), static_cast<YCurveCursorDac*>(dac)->masterFocalLaw(), c != nullptr,
            c ? c->pointCount() : -1, c ? c->amplitudeTable()[550] : -2.0, c ? c->subCurveTable(1)[550] : -2.0);
        return false;
    }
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
    Setup setup;
    gSetup = &setup;
    if (!setUp(setup, dir.path())) {
        std::fprintf(stderr, "the bench view or its DAC cursor could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RegisterBenchmark("AScanDac", Cursors)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Reference", Reference)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double cursors = reporter.rates["AScanDac"];
    const double reference = reporter.rates["Reference"];
    if (cursors > 0 && reference > 0) {
        const double us = 1e6 / cursors;
        const double refUs = 1e6 / reference;
        std::printf("(a) A-scan, DAC cursor: %.2f us per frame, reference %.2f us, ratio %.2f\n", us, refUs,
            reference / cursors);
        std::printf("    outside a plain search of the frame: %.2f us per frame\n", us - refUs);
    }
    setup.view.reset();
    {
        Transaction guard;
        static_cast<session::Session*>(setup.file->session())->stopAcquisition(true);
    }
    param::System::deInit();
    vorl::deInit();
    return 0;
}
