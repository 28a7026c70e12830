// The instrument panel builds seven layout filters over the built-in layouts
// (":/layouts", 212 files) each time it refreshes the views tree of a file;
// with six scans each filter selects from all of them. This measures one such
// refresh against parsing the same 212 files once with
// QDomDocument::setContent, and prints the ratio (goal: at most 2, and under
// 100 ms). The first refresh of a process parses the resource folder; it is
// timed apart, before the benchmarks, since later ones reuse it.
#include "bench/ratioreporter.h"

#include "layout/ylayoutfilter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

const QString folder = QStringLiteral(":/layouts");

QStringList layoutFiles()
{
    QStringList files;
    QDirIterator it(folder, { QStringLiteral("*.xml") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

YLayoutFilter::Filter sixScans()
{
    YLayoutFilter::Filter f;
    f.type = MultiScanLayout;
    f.scanCount = 6;
    f.scanTypes = { 0, 0, 0, 0, 2, 2 };
    f.encoderSetup = 2;
    f.dScanAllowed = true;
    return f;
}

int refresh()
{
    int offered = 0;
    for (int i = 0; i < 7; ++i) {
        YLayoutFilter filter(folder);
        filter.filter(sixScans());
        offered += filter.filteredLayouts().size();
    }
    return offered;
}

void ViewsTreeRefresh(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(refresh());
    state.SetItemsProcessed(state.iterations());
}

void DomParseOfTheLayouts(benchmark::State& state)
{
    const QStringList files = layoutFiles();
    for (auto _ : state) {
        for (const QString& path : files) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            QDomDocument doc;
            benchmark::DoNotOptimize(doc.setContent(&file));
        }
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(ViewsTreeRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(DomParseOfTheLayouts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    const int offered = refresh();
    std::printf("first refresh (parses the %d layouts): %.1f ms, %d offered\n", int(layoutFiles().size()),
                timer.nsecsElapsed() / 1e6, offered);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double refreshRate = reporter.rates["ViewsTreeRefresh"];
    const double reference = reporter.rates["DomParseOfTheLayouts"];
    if (refreshRate > 0 && reference > 0)
        std::printf("\nrefresh / reference time: %.2f (goal: at most 2); refresh %.2f ms (goal: under 100 ms)\n",
                    reference / refreshRate, 1000.0 / refreshRate);
    return 0;
}
