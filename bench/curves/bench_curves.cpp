// A point edit of an edited DAC curve re-blends and re-interpolates every
// interpolated neighbour and, at commit, writes the list's snapshot. This
// measures one committed edit at focal law 0 of a 128-beam list (about 2000
// samples, edited curves at 0 and 127) against 126 blends and
// interpolations of the same curves, and prints both and their ratio, then
// the memory a 1024-beam list with interpolation on takes.
#include "bench/ratioreporter.h"

#include "config/config.h"
#include "config/curves/daccurve.h"
#include "config/curves/daccurvelist.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/registerclasses.h"
#include "config/scans/scanlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace zel;

namespace {

// Set once in main to a list reached through the file's config; both benchmarks and the memory
// measurement work on this same list, so what one leaves in it the next one sees.
config::DACCurveList* gList = nullptr;
// The edited curves sit at 0 and beams - 1, which leaves laws 1 to 126 to blend; the printed text
// has that 126 written out, so change both together.
constexpr int beams = 128;
constexpr unsigned samples = 2000;

// The geometry the curves are made for, as a stored document gives it.
void setGeometry(config::DACCurveList* list, unsigned focalLaws)
{
    QDomDocument doc;
    QDomElement e = doc.createElement(list->objectName());
    QDomElement s = doc.createElement(QStringLiteral("settings"));
    s.setAttribute(QStringLiteral("startangle"), 20);
    s.setAttribute(QStringLiteral("stopangle"), 83.5);
    s.setAttribute(QStringLiteral("nbfl"), focalLaws);
    s.setAttribute(QStringLiteral("startpath"), 0);
    s.setAttribute(QStringLiteral("stoppath"), 100);
    s.setAttribute(QStringLiteral("nbsample"), samples);
    e.appendChild(s);
    doc.appendChild(e);
    list->readXml(e);
}

// Interpolation is off while the two curves get their points and comes on once both have them.
// Samples are 200, 700, 1200 and 1700, all below the 2000 of the geometry. Amplitudes fall as 90,
// 45, 30, 22.5 at law 0 and 72, 36, 24, 18 at the last, so the two ends of a blend differ.
void editCurves(config::DACCurveList* list, int last)
{
    list->setInterpolation(false);
    for (int f : { 0, last }) {
        list->realizeCurve(f);
        const double k = f == 0 ? 1.0 : 0.8;
        config::Curve::Points points;
        for (int i = 0; i < 4; ++i) {
            const int sample = 200 + i * 500;
            points.append({ list->pathOfSample(sample), sample, k * 90.0 / (1 + i) });
        }
        list->curveForFocalLaw(f)->setPoints(points);
    }
    list->setInterpolation(true);
}

void CommittedEdit(benchmark::State& state)
{
    // Opened outside the timed loop, so only the edit and its commit are measured.
    param::Transaction guard;
    config::DacCurve* curve = gList->curveForFocalLaw(0);
    double amplitude = 80.0;
    for (auto _ : state) {
        // Runs 80.0, 80.5 and so on to 85.5, then back to 80.0, so each edit carries a different
        // amplitude from the one before.
        amplitude = amplitude > 85.0 ? 80.0 : amplitude + 0.5;
        curve->addPoint(curve->points().at(1).path, curve->points().at(1).sample, amplitude);
        gList->commit();
    }
    state.SetItemsProcessed(state.iterations());
}

void BlendAndInterpolate(benchmark::State& state)
{
    param::Transaction guard;
    config::Curve scratch(0);
    for (auto _ : state) {
        for (int f = 1; f < beams - 1; ++f) {
            auto* entry = gList->curveObj(f);
            scratch.setFocalLaw(f);
            // The blend goes into scratch, so the entry's own points are not overwritten;
            // interpolate() then runs on the entry's curve.
            scratch.blend(entry->lower, entry->upper, entry->ratio);
            entry->curve.interpolate();
        }
        benchmark::DoNotOptimize(scratch.pointCount());
    }
    // One item is a whole pass over the 126 laws, which makes the rate comparable with one
    // committed edit.
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(CommittedEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(BlendAndInterpolate)->Unit(benchmark::kMillisecond);

// Resident memory of this process in KiB, or -1 if the status file can't be opened or has no VmRSS
// line.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    app.setProperty("MyFilesPath", dir.filePath(QStringLiteral("myfiles")));
    config::registerClasses();
    param::System::init();
    config::File* file = nullptr;
    {
        // This transaction ends with the block, before the benchmarks open their own.
        param::Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench.utcfg")));
        gList = file->config()->scans()->at(0)->dac().dacCurveList();
        setGeometry(gList, beams);
        editCurves(gList, beams - 1);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double edit = reporter.rates["CommittedEdit"];
    const double plain = reporter.rates["BlendAndInterpolate"];
    if (edit > 0 && plain > 0) {
        std::printf("\none committed edit at focal law 0:   %.2f ms\n", 1e3 / edit);
        std::printf("126 x (blend + interpolate):         %.2f ms\n", 1e3 / plain);
        // Rates are inverse times, so plain / edit is the edit's time over the floor's: 250
        // against 200 per second gives 1.25, printed as 25 %. The goal is only printed; the exit
        // code stays 0.
        std::printf(
            "overhead of the edit:                %.0f %% (goal: below 30 %%)\n", (plain / edit - 1) * 100);
    }
    {
        param::Transaction guard;
        // The 128-beam list is already resident here, so the difference shows growth beyond it.
        const long before = residentKiB();
        setGeometry(gList, 1024);
        editCurves(gList, 1023);
        const long after = residentKiB();
        std::printf("1024-beam list with interpolation on: %d entries, about %.0f MiB more resident\n",
            gList->entryCount(), (after - before) / 1024.0);
        gList->clearCurves();
    }
    config::deInit();
    param::System::deInit();
    return 0;
}
