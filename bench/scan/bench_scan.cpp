// "Change one leaf, scan ready": in one transaction the focal depth
// (30 <-> 31 mm) or the start angle (35 <-> 36 deg, the beam count changes)
// of a sectorial scan changes and is committed; then everything the views,
// the cursors and the 3D scene read is read back. A 128-element probe,
// 35-70 deg at 0.5 deg (71 laws) at constant depth, elements 0-31 on a
// 32-channel unit. These are absolute figures: beside them the calculator
// alone on the records the scan fills is printed, a part of the work, not a
// floor of it (the rest is the lists derived from the laws).
// The phased-array scan's two focal law lists on a 1023-law fan, after an
// edit of its start angle, are timed against their floor: the two
// calculations the lists make (with and without the correction) on the
// same records, with the same inputs, which must give the same laws. The two
// alternate over rounds (BENCH_ROUNDS, 9 by default); past its bound the
// bench fails.
#include "bench/pathfloor.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/configcontext.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/registerclasses.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/scanpa.h"
#include "config/scans/sscan.h"
#include "device/list.h"
#include "device/ut.h"
#include "device/utlist.h"
#include "device/utsubcircuit.h"
#include "flc/flc.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace zel;
using param::Transaction;

namespace {

config::SScan* gScan = nullptr;
// The widest fan: 30-81.1 deg at 0.05 deg (1023 laws), for the phased-array
// scan's two lists.
config::SScan* gWide = nullptr;

// BENCH_SCAN_SKIP (a number) leaves reads out, to see what each costs:
// 1 the bounce points, 2 the validity.
int skipMask()
{
    static const int mask = qEnvironmentVariableIntValue("BENCH_SCAN_SKIP");
    return mask;
}

void readEverything(const config::SScan* scan)
{
    Transaction read(true);
    benchmark::DoNotOptimize(scan->focalLaws().focalLawList()->value().constData());
    benchmark::DoNotOptimize(scan->focalLaws().interExitPointList()->value().constData());
    if (!(skipMask() & 1))
        benchmark::DoNotOptimize(scan->focalLaws().bouncePointList()->value().size());
    benchmark::DoNotOptimize(scan->focalLaws().samplePoints()->value().size());
    benchmark::DoNotOptimize(scan->focalLaws().focalLawPolygons()->value().size());
    benchmark::DoNotOptimize(scan->paths().minimumDepthPosition()->value().value());
    benchmark::DoNotOptimize(scan->paths().maximumDepthPosition()->value().value());
    benchmark::DoNotOptimize(scan->sampling().duration()->value().value());
    benchmark::DoNotOptimize(scan->sampling().dataSize()->value().value());
    if (!(skipMask() & 2))
        benchmark::DoNotOptimize(scan->isValid());
}

void depthChange(benchmark::State& state)
{
    bool deeper = false;
    for (auto _ : state) {
        deeper = !deeper;
        {
            Transaction change;
            gScan->focalDistance()->setValue(deeper ? 31.0 : 30.0);
        }
        readEverything(gScan);
    }
    state.counters["rate"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void angleChange(benchmark::State& state)
{
    bool later = false;
    for (auto _ : state) {
        later = !later;
        {
            Transaction change;
            gScan->startAngle()->setValue(later ? 36.0 : 35.0);
        }
        readEverything(gScan);
    }
    state.counters["rate"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void reference(benchmark::State& state)
{
    flc::ScanInput record;
    flc::ProbeWedgeInput probe;
    flc::ProbeWedgeInput receiving;
    {
        Transaction read(true);
        if (!gScan->fillFlcStructs(record, probe, receiving, true))
            std::abort();
    }
    QVector<flc::FocalLawTxRx> laws;
    laws.reserve(1024);
    flc::ProbeWedge3D geometry;
    for (auto _ : state) {
        const flc::Result r = flc::calculate(record, probe, &laws, &geometry, false);
        if (!r.ok())
            std::abort();
        benchmark::DoNotOptimize(laws.constData());
    }
    state.counters["laws"] = laws.size();
    state.counters["rate"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// One edit of the wide fan's start angle (30 <-> 30.05 deg, 1023 <-> 1022
// laws), committed, then both focal law lists read.
void wideAngleChange(benchmark::State& state)
{
    bool later = false;
    for (auto _ : state) {
        for (int r = 0; r < plantedRepeats(); ++r) {
            later = !later;
            {
                Transaction change;
                gWide->startAngle()->setValue(later ? 30.05 : 30.0);
            }
            Transaction read(true);
            benchmark::DoNotOptimize(gWide->focalLaws().focalLawList()->value().constData());
            benchmark::DoNotOptimize(gWide->ncFocalLawList()->value().constData());
        }
    }
    state.counters["rate"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The records of the wide fan as its lists hand them to the calculator:
// one probe on both sides, so the wedge stays where the probe's frame puts
// it, and the file's full-aperture choice.
struct WideRecords
{
    flc::ScanInput corrected;
    flc::ScanInput uncorrected;
    flc::ProbeWedgeInput probe;
    bool fullAperture = false;
};

WideRecords wideRecords()
{
    WideRecords w;
    flc::ProbeWedgeInput receiving;
    Transaction read(true);
    if (!gWide->fillFlcStructs(w.corrected, w.probe, receiving, true)
        || !gWide->fillFlcStructs(w.uncorrected, w.probe, receiving, false))
        std::abort();
    w.probe.wedge.rotation = {};
    w.probe.wedge.translation = {};
    w.fullAperture = config::ConfigContext::in(gWide).fullAperturePrLeaf()->value().value();
    return w;
}

bool calculateBoth(const WideRecords& w, QVector<flc::FocalLawTxRx>& laws, QVector<flc::FocalLawTxRx>& ncLaws)
{
    flc::ProbeWedge3D geometry;
    return flc::calculate(w.corrected, w.probe, &laws, &geometry, w.fullAperture).ok()
        && flc::calculate(w.uncorrected, w.probe, &ncLaws, &geometry, w.fullAperture).ok();
}

// The floor: the calculator, twice (with and without the correction), on
// the records the wide fan fills.
void wideReference(benchmark::State& state)
{
    const WideRecords records = wideRecords();
    QVector<flc::FocalLawTxRx> laws;
    QVector<flc::FocalLawTxRx> ncLaws;
    laws.reserve(1024);
    ncLaws.reserve(1024);
    for (auto _ : state) {
        if (!calculateBoth(records, laws, ncLaws))
            std::abort();
        benchmark::DoNotOptimize(laws.constData());
        benchmark::DoNotOptimize(ncLaws.constData());
    }
    state.counters["laws"] = laws.size();
    state.counters["rate"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

bool sameHalf(const flc::FocalLaw& a, const flc::FocalLaw& b)
{
    return a.centreDelay == b.centreDelay && a.beamAngle == b.beamAngle && a.wedgeTime == b.wedgeTime
        && a.partTime == b.partTime && a.exitPoint.x() == b.exitPoint.x() && a.exitPoint.z() == b.exitPoint.z()
        && a.focusPoint.x() == b.focusPoint.x() && a.focusPoint.z() == b.focusPoint.z()
        && a.elements.size() == b.elements.size() && a.elementMask == b.elementMask;
}

bool sameLaws(const QVector<flc::FocalLawTxRx>& a, const QVector<flc::FocalLawTxRx>& b)
{
    if (a.size() != b.size() || a.isEmpty())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!sameHalf(a[i].tx, b[i].tx) || !sameHalf(a[i].rx, b[i].rx))
            return false;
    return true;
}

// Whether the floor's two calculations give the wide fan's two lists.
bool floorGivesTheLists()
{
    QVector<flc::FocalLawTxRx> laws;
    QVector<flc::FocalLawTxRx> ncLaws;
    if (!calculateBoth(wideRecords(), laws, ncLaws))
        return false;
    Transaction read(true);
    return sameLaws(laws, gWide->focalLaws().focalLawList()->value())
        && sameLaws(ncLaws, gWide->ncFocalLawList()->value());
}

} // namespace

// About half again the worst round seen (1.6 to 1.7), so that a path three
// times slower fails.
constexpr double kWideBound = 2.6;

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    QCoreApplication app(argc, argv);
    qApp->setProperty("MyFilesPath", home.filePath(QStringLiteral("myfiles")));
    QSettings().clear();
    param::System::init();
    device::UT* unit;
    {
        Transaction guard;
        unit = static_cast<device::UT*>(device::List::local()->ut()->addNamedChild(QStringLiteral("ut0")));
        unit->hwId()->setValue(QStringLiteral("bench"));
        unit->pa()->activeChannelQty()->setValue(32u);
        unit->pa()->muxPosQty()->setValue(4u);
    }
    config::File* file;
    {
        Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench.utcfg")));
        file->startAsNewFile(home.filePath(QStringLiteral("bench.utcfg")));
    }
    {
        Transaction guard;
        config::Config* config = file->config();
        config->inspection()->device()->setValue(unit->objectName());
        config->probes()->at(0)->nbElementsDim1()->setValue(128u);
        gScan = static_cast<config::SScan*>(config->scans()->at(0));
        gScan->focalisation()->setValue(enums::Scan::Focalisation::ConstantDepth);
        gScan->elements().firstActiveElementTx()->setValue(datatype::Index(0u));
        gScan->elements().lastActiveElementTx()->setValue(datatype::Index(31u));
        gWide = static_cast<config::SScan*>(
            config->scans()->addNamedChild(QStringLiteral("wide"), QStringLiteral("config::SScan")));
        gWide->startAngle()->setValue(30.0);
        gWide->stopAngleUser()->setValue(81.1);
        gWide->angularResolution()->setValue(0.05);
        gWide->elements().firstActiveElementTx()->setValue(datatype::Index(0u));
        gWide->elements().lastActiveElementTx()->setValue(datatype::Index(31u));
    }
    readEverything(gScan);
    {
        Transaction read(true);
        if (gScan->focalLaws().focalLawList()->value().size() != 71) {
            std::fprintf(stderr, "expected 71 laws, got %d\n", gScan->focalLaws().focalLawList()->value().size());
            return 1;
        }
        if (gWide->focalLaws().focalLawList()->value().size() != 1023 || gWide->ncFocalLawList()->value().size() != 1023) {
            std::fprintf(stderr, "expected 1023 laws on the wide fan, got %d\n", gWide->focalLaws().focalLawList()->value().size());
            return 1;
        }
    }

    if (!floorGivesTheLists()) {
        std::fprintf(stderr, "the two calculations do not give the wide fan's lists\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    registerRounds(benchRounds(9), "wideAngleChange", wideAngleChange, "wideReference", wideReference,
        benchmark::kMillisecond, 0.2);
    benchmark::RegisterBenchmark("reference", reference)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("depthChange", depthChange)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("angleChange", angleChange)->Unit(benchmark::kMicrosecond);
    RatioReporter reporter("rate");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double calculator = reporter.rates["reference"];
    for (const char* name : { "depthChange", "angleChange" }) {
        const double rate = reporter.rates[name];
        if (calculator > 0 && rate > 0)
            std::printf("%s: %.1f us per change (absolute; the calculator alone, a part of it: %.1f us)\n", name,
                1e6 / rate, 1e6 / calculator);
    }
    // Still the same laws after the rounds' edits.
    if (!floorGivesTheLists()) {
        std::fprintf(stderr, "the two calculations no longer give the wide fan's lists\n");
        return 1;
    }
    PathAndFloor wide;
    wide.addRates(reporter, "wideAngleChange", "wideReference");
    const bool within = wide.print("wideAngleChange, both lists after an edit", "the two calculations", kWideBound);
    gScan = nullptr;
    gWide = nullptr;
    config::deInit();
    param::System::deInit();
    return boundsVerdict(within);
}
