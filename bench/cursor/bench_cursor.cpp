// Gate peak measurement over a recorded data set: 1,000 frames of one
// sectorial scan, 64 laws of 1,024 samples, written as a .utdata through
// the storage and loaded into memory before timing. Per frame the measure
// finds the scan block with the bounds-checked frame walk, searches the gate
// window (samples 100 to 899) of every law with findPeak, takes the best and
// publishes it into a session gate's raw peak in one transaction. The
// reference, in the same run, is a plain loop computing the maximum of the
// same window samples of the same frames. Prints the ratio (goal: at most
// 3) and the publish step alone in microseconds per frame.
#include "bench/ratioreporter.h"

#include "session/cursors/cursorlist.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "device/list.h"
#include "device/utlist.h"
#include "vorl/vorl.h"
#include "config/geometry/part.h"
#include "config/registerclasses.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "datasource/extractors/extractor.h"
#include "datasource/slice/samplesearch.h"
#include "dorvutils/storage.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "vorl/emu.h"
#include "vorl/rawdatafile.h"
#include "ylib/logger.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace zel;

namespace {

constexpr int kFrames = 1000;
constexpr int kLaws = 64;
constexpr quint32 kSamples = 1024;
// Both ends of the window belong to it: 899 - 100 + 1 = 800 samples per law, or 51,200 per frame
// over 64 laws.
constexpr quint32 kFirst = 100;
constexpr quint32 kLast = 899;

// Filled by writeAndLoad before any timing and left unchanged afterwards; PlainWindowMaximum keeps
// raw pointers into these byte arrays while it runs.
QVector<QByteArray> gFrames;
// Set by makeGate. publish uses it without a null check, so makeGate has to run before the first
// benchmark.
session::Gate* gGate = nullptr;

// The defaults mean that nothing was found: publish tests only law, and a negative law makes it
// invalidate the peak. The amplitude keeps the sign of the sample.
struct Best
{
    int law = -1;
    qint32 sample = -1;
    qint16 amplitude = 0;
};

// Returns the default Best when the frame has no matching scan block. The search runs per law over
// that law's own samples, so the resulting index counts from the start of the law and not from the
// start of the window.
Best measure(const QByteArray& bytes)
{
    Best best;
    vorl::FrameScan block;
    if (!datasource::Extractor::findScanBlock(vorl::FrameData(bytes.constData(), quint32(bytes.size())), 0, &block))
        return best;
    const quint32 count = block.header.samplesOut();
    for (quint32 law = 0; law < block.header.beamQty; ++law) {
        const auto* samples = reinterpret_cast<const qint16*>(block.beamSamples(law));
        const qint32 at = datasource::findPeak(samples, count, true, kFirst, kLast, 0, 0);
        // Magnitudes are compared, so -9000 beats 8000. The comparison is strict: on a tie the
        // lower law stays, and a law whose peak is 0 never replaces the default. Widening to int
        // first lets even -32768 have a magnitude.
        if (at >= 0 && std::abs(int(samples[at])) > std::abs(int(best.amplitude))) {
            best.law = int(law);
            best.sample = at;
            best.amplitude = samples[at];
        }
    }
    return best;
}

// The peak and its found flag are written under one transaction, so that they change together.
// This is the step that PublishOnly times alone.
void publish(const Best& best)
{
    param::Transaction guard;
    session::Peak* peak = gGate->rawPeak();
    const bool found = best.law >= 0;
    if (found) {
        // The sample goes first and the law second, the reverse of the field order in Best.
        peak->calculateFromUTPos(best.sample, best.law);
        // The magnitude is scaled to percent with 32752 as 200 %: a sample of -8188 is published
        // as 50.
        peak->amplitude()->setValue(datatype::Amplitude(std::abs(best.amplitude) * 200.0 / 32752.0));
    } else {
        peak->invalidate();
    }
    // Written in both cases, since otherwise a frame without a peak would leave the flag of the
    // frame before it standing.
    gGate->rawPeakFound()->setValue(BaseType<bool>(found));
}

void report(benchmark::State& state)
{
    // One iteration covers all 1,000 frames, and kIsRate divides the total by the measured time:
    // 10 iterations in 2 seconds give 5,000 frames per second. The counter's name must match the
    // one main hands to RatioReporter.
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
}

void GatePeakMeasurement(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QByteArray& frame : gFrames)
            publish(measure(frame));
    }
    report(state);
}

// The reference relies on the laws lying back to back, kSamples apart, and takes the shape from
// the constants instead of the block header. Law 2 starts at sample 2048, so its window covers
// samples 2148 to 2947 from the base.
void PlainWindowMaximum(benchmark::State& state)
{
    // Where each frame's samples start, found once before timing.
    QVector<const qint16*> bases;
    for (const QByteArray& frame : gFrames) {
        vorl::FrameScan block;
        datasource::Extractor::findScanBlock(vorl::FrameData(frame.constData(), quint32(frame.size())), 0, &block);
        bases.append(reinterpret_cast<const qint16*>(block.beamSamples(0)));
    }
    for (auto _ : state) {
        for (const qint16* samples : bases) {
            int best = 0;
            for (int law = 0; law < kLaws; ++law) {
                const qint16* beam = samples + quint64(law) * kSamples;
                for (quint32 i = kFirst; i <= kLast; ++i)
                    best = std::max(best, std::abs(int(beam[i])));
            }
            // The maximum is not used otherwise, so without this the compiler could drop the whole
            // search.
            benchmark::DoNotOptimize(best);
        }
    }
    report(state);
}

void PublishOnly(benchmark::State& state)
{
    // All frames are measured ahead of the timed loop, which leaves only the transactions and the
    // writes in the figure.
    QVector<Best> found;
    for (const QByteArray& frame : gFrames)
        found.append(measure(frame));
    for (auto _ : state) {
        for (const Best& best : found)
            publish(best);
    }
    report(state);
}

BENCHMARK(GatePeakMeasurement)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWindowMaximum)->Unit(benchmark::kMillisecond);
BENCHMARK(PublishOnly)->Unit(benchmark::kMillisecond);

// One scan entry with kLaws beams of kSamples samples, the layout that PlainWindowMaximum takes
// for granted.
QVector<vorl::ScanEntry> sectorialScan()
{
    vorl::ScanEntry entry;
    entry.base.digitizingFrequency = 3;
    entry.base.samplesPerBeam = kSamples;
    entry.base.startAngle = 40.0f;
    entry.base.beams.resize(kLaws);
    return { entry };
}

// Meant to be called once: it appends to gFrames, and the final check expects exactly kFrames
// entries. It also returns false when the sample file does not open or the first frame comes back
// empty.
bool writeAndLoad(const QString& path)
{
    vorl::RawDataFile source;
    if (!source.open(QStringLiteral(VORL_SAMPLE_DATA))) {
        std::fprintf(stderr, "no sample file at %s\n", VORL_SAMPLE_DATA);
        return false;
    }
    {
        Storage storage(path, Storage::ReadWriteTruncate);
        QByteArray frame;
        const QVector<vorl::ScanEntry> scans = sectorialScan();
        for (int i = 0; i < kFrames; ++i) {
            vorl::Emu::buildFrame(frame, source, scans, quint32(i), i * 1000, 0, 0);
            storage.setFrame(quint64(i), frame);
        }
        // The writing storage is closed and leaves its scope before the same path is opened again
        // for reading.
        storage.close(true);
    }
    Storage storage(path, Storage::ReadOnly);
    for (int i = 0; i < kFrames; ++i)
        gFrames.append(storage.frame(quint64(i)));
    return gFrames.size() == kFrames && !gFrames.first().isEmpty();
}

// A file whose sectorial scan has the data set's 64 laws of 1,024 samples,
// a C-scan entry on it and a gate of two points owned by that entry.
void makeGate(const QString& path)
{
    param::Transaction guard;
    auto* files = static_cast<config::FileList*>(param::System::instance()->files());
    auto* file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench")));
    file->startAsNewFile(path);
    // The emulated unit gives the scan its elements and exit points.
    file->config()->inspection()->device()->setValue(BaseType<QString>(QStringLiteral("emu-mirel1664")));
    auto* scan = static_cast<config::SScan*>(file->config()->scans()->at(0));
    // 40 to 71.5 degrees: every law refracts into the part.
    scan->angularResolution()->setValue(datatype::Angle(0.5));
    scan->startAngle()->setValue(datatype::Angle(40.0));
    // Both end angles count, so 64 laws need 63 steps of 0.5 degrees.
    scan->stopAngleUser()->setValue(datatype::Angle(40.0 + 0.5 * (kLaws - 1)));
    file->config()->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
    scan->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
    const double clock = scan->sampling().acquisitionFreq()->value().value();
    // The path is halved because sound travels out and back. With a clock value of 100,000,000
    // this gives 1020 x 5.9 x 1,000,000 / 200,000,000 = 30.09.
    scan->paths().rangePath()->setValue(datatype::TravelLength((kSamples - 4) * 5.9 * 1000000.0 / (2.0 * clock)));
    auto* session = static_cast<session::Session*>(file->session());
    auto* view = static_cast<session::View2dData*>(
        session->views()->addNamedChild(QStringLiteral("cscan"), QStringLiteral("session::View2dData")));
    view->viewType2d()->setValue(enums::View2dType::Value(enums::View2dType::CScan));
    view->scanRefId()->setValue(BaseType<QString>(scan->objectName()));
    session::CursorList* list = session->cursors();
    list->beginChildrenChange();
    gGate = new session::Gate(list, QStringLiteral("gate"), -1, enums::CursorType::Gate, cursor::AxisPair(),
        view->objectName());
    list->endChildrenChange();
    // The two points have to exist before they are indexed below. They are placed on law 0 at the
    // first and last sample of the window that measure searches.
    gGate->points()->addChild();
    gGate->points()->addChild();
    (*gGate->points())[0]->calculateFromUTPos(int(kFirst), 0);
    (*gGate->points())[1]->calculateFromUTPos(int(kLast), 0);
    std::printf("scan: %u laws of %u samples\n", unsigned(scan->elements().beamQty()->value().value()),
        unsigned(scan->sampling().bucketsPerBeam()->value().value()));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    app.setProperty("MyFilesPath", dir.filePath(QStringLiteral("myfiles")));
    // Runs before the systems are initialised, so a failure can return at once with nothing to
    // shut down.
    if (!writeAndLoad(dir.filePath(QStringLiteral("gate.utdata"))))
        return 1;
    logger::init();
    qputenv("DORV_DATADIR", DORV_DATADIR);
    vorl::init();
    config::registerClasses();
    session::registerViewClasses();
    param::System::init();
    // Polls for the emulated device, whose name makeGate then sets in the file. The guard's scope
    // ends before events are processed, so no transaction of this loop is open while handlers run.
    // The sleeps alone allow at least five seconds.
    for (int i = 0; i < 5000; ++i) {
        {
            param::Transaction guard(true);
            if (device::List::local()->ut()->hasChild(QStringLiteral("emu-mirel1664")))
                break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    makeGate(dir.filePath(QStringLiteral("bench.utcfg")));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("frames_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double measured = reporter.rates["GatePeakMeasurement"];
    const double plain = reporter.rates["PlainWindowMaximum"];
    const double publishing = reporter.rates["PublishOnly"];
    // Dividing the rates this way round gives a ratio of times: 30,000 plain against 10,000
    // measured frames per second prints 3.00.
    if (measured > 0 && plain > 0)
        std::printf("\ngate peak measurement / plain window maximum: %.2f (goal: at most 3)\n", plain / measured);
    // Turns a rate into a time: 50,000 frames per second are 20.0 us per frame.
    if (publishing > 0)
        std::printf("publish step alone: %.1f us per frame\n", 1e6 / publishing);
    {
        const Best last = measure(gFrames.last());
        {
            // This outer transaction is still open after publish returns, so Validate can be asked
            // about the values just written and give the reason if they are refused.
            param::Transaction probe;
            publish(last);
            QString reason = QStringLiteral("");
            if (!param::Transaction::Validate(reason))
                std::printf("refused: %s\n", qPrintable(reason));
        }
        // Opened only after the probe's scope has closed, so the values printed are those the tree
        // holds once the publication has ended.
        param::Transaction guard(true);
        std::printf("last frame's best: law %d, sample %d; ", last.law, last.sample);
        std::printf("published raw peak: law %d, amplitude %.1f %%\n",
            gGate->rawPeak()->focalLaw()->value().value(), gGate->rawPeak()->amplitude()->value().value());
    }
    param::System::deInit();
    config::deInit();
    vorl::deInit();
    return 0;
}
