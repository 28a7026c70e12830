// A 128-law sectorial scan on 32 active elements of a 25 mm plate, with
// "nbBounceMax" 30: the scan object rebuilds its focal-law records and
// traces every active element's ray after a bounce-point change. The
// reference casts the same rays on a bare copy of the part's caster, from
// points converted beforehand. The ratio is the rebuild's time over the
// reference's.
#include "bench/ratioreporter.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/prefs.h"
#include "config/registerclasses.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "device/list.h"
#include "device/ut.h"
#include "device/utlist.h"
#include "device/utsubcircuit.h"
#include "raycast/y3draycaster.h"
#include "i3d/scan/scanvtk.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace zel;
using param::Transaction;

namespace {

i3d::ScanVTK* gObject = nullptr;
std::unique_ptr<i3d::Y3DRayCaster> gCaster;
QVector<QPair<QVector3D, QVector3D>> gRays;
int gMaxPoints = 30;

void rebuild(benchmark::State& state)
{
    int rays = 0;
    for (auto _ : state) {
        gObject->slotRecalculateFocalLaws();
        rays = 0;
        for (int i = 0; i < gObject->recordCount(); ++i)
            for (const auto& e : gObject->record(i).elements)
                rays += e.active;
        benchmark::DoNotOptimize(rays);
    }
    state.counters["rays"] = rays;
    state.counters["rate"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void reference(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& ray : gRays) {
            gCaster->setRay(ray.first, ray.second, (ray.second - ray.first).length());
            int count = gMaxPoints;
            i3d::ReboundRay out;
            gCaster->cast(count, out);
            benchmark::DoNotOptimize(out.size());
        }
    }
    state.counters["rays"] = gRays.size();
    state.counters["rate"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(reference)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuild)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
        unit->pa()->maxDutyCycle()->setValue(datatype::Percent(100.0));
        unit->ut()->maxDutyCycle()->setValue(datatype::Percent(100.0));
    }
    config::File* file;
    {
        Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench.utcfg")));
        file->startAsNewFile(home.filePath(QStringLiteral("bench.utcfg")));
    }
    config::SScan* scan;
    {
        Transaction guard;
        config::Config* config = file->config();
        config->inspection()->device()->setValue(unit->objectName());
        config->part()->thickness()->setValue(25.0);
        config->probes()->at(0)->nbElementsDim1()->setValue(64u);
        auto* prefs = const_cast<config::Prefs*>(dynamic_cast<const config::Prefs*>(param::System::instance()->prefs()));
        prefs->nbBounceMax.setValue(BaseType<unsigned>(30u));
        scan = static_cast<config::SScan*>(config->scans()->at(0));
        scan->elements().firstActiveElementTx()->setValue(datatype::Index(0u));
        scan->elements().lastActiveElementTx()->setValue(datatype::Index(31u));
        scan->startAngle()->setValue(30.0);
        scan->stopAngleUser()->setValue(30.0 + 127 * 0.25);
        scan->angularResolution()->setValue(0.25);
    }
    auto object = std::make_unique<i3d::ScanVTK>(file->config()->probes()->at(0)->objectName(),
                                                 scan->objectName(), file->objectName(), false);
    gObject = object.get();
    if (gObject->recordCount() != 128) {
        QString reason;
        {
            Transaction read(true);
            scan->isValid(reason);
        }
        std::fprintf(stderr, "expected 128 laws, got %d (%s)\n", gObject->recordCount(), qPrintable(reason));
        return 1;
    }
    // The reference: the same rays, converted once, on a bare caster copy.
    {
        Transaction read(true);
        gCaster = std::make_unique<i3d::Y3DRayCaster>(*file->config()->part()->trueGeometry()->value());
    }
    const i3d::ScanVTK::Frames frames = gObject->cachedFrames();
    for (int i = 0; i < gObject->recordCount(); ++i) {
        const auto& r = gObject->record(i);
        const QVector3D target = frames.toReference(r.focalPoint);
        for (const auto& e : r.elements)
            if (e.active)
                gRays.append({frames.toReference(e.entryPoint), target});
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("rate");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ref = reporter.rates["reference"];
    const double rate = reporter.rates["rebuild"];
    if (ref > 0 && rate > 0)
        std::printf("rebuild: %.2f ms, reference casts %.2f ms (%d rays), ratio %.3f\n", 1e3 / rate, 1e3 / ref,
                    gRays.size(), ref / rate);
    object.reset();
    gObject = nullptr;
    gCaster.reset();
    config::deInit();
    param::System::deInit();
    return 0;
}
