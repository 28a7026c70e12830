// The summary page is rebuilt at the paint after every change of its file's
// configuration. This measures one rebuild (a paint of a stale page) for a
// file with six probes and six scans (goal: under 10 ms), against painting
// the same page when it is not stale, the part of a paint it cannot avoid.
#include "bench/ratioreporter.h"

#include "layout/summary/layoutitemsummary.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/probe1d.h"
#include "config/geometry/probelist.h"
#include "config/registerclasses.h"
#include "config/scans/scanlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/uipalettes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Points at the item on main's stack, since the benchmark functions receive only their State. It
// is valid only from the set-up in main until the teardown there resets it to null.
LayoutItemSummary* gItem = nullptr;

void BM_RebuildSixProbesSixScans(benchmark::State& state)
{
    for (auto _ : state) {
        // Needed before every grab: without it this loop would be the same as the one in
        // BM_PaintUpToDate.
        gItem->callUpdate();
        benchmark::DoNotOptimize(gItem->grab());
    }
    // One item per iteration makes items_per_second the number of pages per second, the rate
    // main's ratio is built from.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RebuildSixProbesSixScans)->Unit(benchmark::kMillisecond);

void BM_PaintUpToDate(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(gItem->grab());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaintUpToDate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the QApplication is constructed, so this must come first;
    // a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    QApplication app(argc, argv);
    app.setProperty("MyFilesPath", home.filePath("myfiles"));
    zel::gui::initUiPalettes();
    zel::param::System::init();
    zel::config::File* file = nullptr;
    {
        zel::param::Transaction guard;
        auto* files = static_cast<zel::config::FileList*>(zel::param::System::instance()->files());
        file = static_cast<zel::config::File*>(files->addNamedChild(QStringLiteral("bench")));
        file->startAsNewFile(home.filePath("bench.utcfg"));
        zel::config::Config* config = file->config();
        // Runs for i = 1 to 5, adding probe1 to probe5 and scan1 to scan5; the totals printed
        // below include whatever the new file already held.
        for (int i = 1; i < 6; ++i) {
            config->probes()->addNamedChild(QStringLiteral("probe%1").arg(i), zel::config::Probe1d::staticClassName());
            config->scans()->addNamedChild(QStringLiteral("scan%1").arg(i), QStringLiteral("config::SScan"));
        }
    }
    {
        zel::param::Transaction guard(true);
        std::printf("probes %d, scans %d\n", file->config()->probes()->count(), file->config()->scans()->count());
    }
    LayoutItemSummary item;
    item.resize(600, 900);
    item.setFile(file);
    QCoreApplication::processEvents();
    // An untimed first paint, so that neither benchmark's timing includes it.
    item.grab();
    gItem = &item;

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Rates are inverse to times, so the paint's rate goes on top: 1000 paints and 100 rebuilds
    // per second print 10.00, a rebuild taking ten times as long.
    std::printf("rebuild / up-to-date paint: %.2f\n",
        reporter.rates["BM_PaintUpToDate"] / reporter.rates["BM_RebuildSixProbesSixScans"]);
    gItem = nullptr;
    // The item outlives the file, being destroyed only when main returns, so it lets go of the
    // file before the list removes it.
    item.setFile(nullptr);
    {
        zel::param::Transaction guard;
        static_cast<zel::config::FileList*>(zel::param::System::instance()->files())->removeChild(file);
    }
    zel::config::deInit();
    zel::param::System::deInit();
    return 0;
}
