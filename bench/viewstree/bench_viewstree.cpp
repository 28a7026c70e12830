// The views tree of a recorded file with six scans: building it (every node,
// the layout lists of the file and of each scan with their 16 x 16 previews)
// and one refreshLayoutList. Absolute figures (goal: a refresh under 100 ms):
// no plainer work in this process gives the same tree. The layout lists'
// own selection is measured against its floor by bench_layout.
#include "bench/ratioreporter.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/configproductid.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/scans/scanlist.h"
#include "echoplanR7/instrumentpanel/configtreeitem.h"
#include "echoplanR7/instrumentpanel/viewsandextractionstreeview.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/views/registerviewclasses.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace zel;

const QString folder = QStringLiteral(":/layouts");

// Makes the file with six scans that both benchmarks show. The paths are pointed into the
// temporary folder before the parameter system starts, so that what is looked up through them
// lands there.
struct Setup
{
    Setup()
    {
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        qApp->setProperty("MyFilesPath", dir.filePath(QStringLiteral("myfiles")));
        param::System::init();
        session::registerViewClasses();
        {
            // This guard has a block of its own so that the file is created in one transaction and
            // its configuration changed in a second one.
            param::Transaction guard;
            auto* files = static_cast<config::FileList*>(param::System::instance()->files());
            file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench")));
            file->startAsNewFile(dir.filePath(QStringLiteral("bench.utcfg")));
        }
        param::Transaction guard;
        // A product that takes six phased-array scans.
        file->config()->productId()->setValue(BaseType<QString>(QStringLiteral("mirel16128")));
        // Adds five scans, not six: the check below expects a count of 6, so the new file must
        // already hold one.
        for (int i = 1; i < 6; ++i)
            file->config()->scans()->addChild(QStringLiteral("config::SScan"));
        file->config()->analysis()->setValue(BaseType<bool>(true));
        // The order matters: the transaction is finished first, and the scan count and validity
        // are then read from the result. A refused transaction makes ok false without reading
        // either.
        ok = param::Transaction::finish() && file->config()->scans()->count() == 6 && file->config()->isValid();
    }
    QTemporaryDir dir;
    config::File* file = nullptr;
    bool ok = false;
};

// Built on the first call, which must come after the QApplication because the constructor uses
// qApp. Later calls return the same file.
Setup& setup()
{
    static Setup s;
    return s;
}

QStringList layoutFiles()
{
    QStringList files;
    QDirIterator it(folder, { QStringLiteral("*.xml") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Visits nodes at every depth, not just the top level, and adds 1 for each whose type matches. The
// iterator takes only a non-const tree, hence the cast; nothing is changed through it.
int layoutNodes(const ViewsAndExtractionsTreeView& tree)
{
    int n = 0;
    for (QTreeWidgetItemIterator it(const_cast<ViewsAndExtractionsTreeView*>(&tree)); *it; ++it)
        n += (*it)->type() == 1565;
    return n;
}

void ViewsTreeBuild(benchmark::State& state)
{
    const QString id = setup().file->objectName();
    for (auto _ : state) {
        // The tree is also destroyed within each iteration, so the figure covers building and
        // tearing down.
        ViewsAndExtractionsTreeView tree(id, nullptr, QString());
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
    state.SetItemsProcessed(state.iterations());
}

// One tree serves all the iterations, so its construction is not timed. The nodes are counted
// after the last refresh and reported as a counter beside the time.
void ViewsTreeRefresh(benchmark::State& state)
{
    ViewsAndExtractionsTreeView tree(setup().file->objectName(), nullptr, QString());
    for (auto _ : state)
        emit tree.refreshLayoutList();
    state.counters["layouts"] = layoutNodes(tree);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(ViewsTreeBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(ViewsTreeRefresh)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Only a default: a platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // This first call builds the fixture, before any timer starts, so its cost is in none of the
    // figures.
    if (!setup().ok) {
        std::fprintf(stderr, "the six-scan file was refused\n");
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    {
        // The first tree of a process parses the resource folder once.
        ViewsAndExtractionsTreeView tree(setup().file->objectName(), nullptr, QString());
        std::printf("first build (parses the %d layouts): %.1f ms, %d layout nodes\n", int(layoutFiles().size()),
                    timer.nsecsElapsed() / 1e6, layoutNodes(tree));
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double build = reporter.rates["ViewsTreeBuild"];
    const double refresh = reporter.rates["ViewsTreeRefresh"];
    // Printed only when both rates are present, which also keeps the divisions below from a zero
    // rate. A rate of 50 per second gives 20.00 ms.
    if (build > 0 && refresh > 0)
        std::printf("\nbuild %.2f ms, refresh %.2f ms (goal: under 100 ms); absolute figures, no floor\n",
                    1000.0 / build, 1000.0 / refresh);
    // Every tree was local to a block or a benchmark function, so none is left when the parameter
    // system goes down.
    param::System::deInit();
    return 0;
}
