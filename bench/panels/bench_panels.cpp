// setParams and the first paint (a grab) of the 97-entry scan panel and of
// the 48-entry A-scan view panel, each in a new ParamTreeView. The reference
// builds a QTreeView over a QStandardItemModel holding the same headings and
// rows (texts of both columns) behind a QSortFilterProxyModel, expands the
// same headings and grabs it. Goal: under 16 ms per panel.
#include "../ratioreporter.h"

#include "commonUI/menus/menubuilder.h"
#include "commonUI/trees/paramtreeview.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/registerclasses.h"
#include "config/scans/scanlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace zel;

// Both trees take this size before they are grabbed, so the panel and its reference paint the same
// area and their times can be compared.
constexpr int kWidth = 400;
constexpr int kHeight = 900;

// Data shared by the four benchmarks, made once: a new file in a temporary folder, an A-scan view
// in it and the two entry lists. The constructor's order matters: the environment first, then the
// parameter system, then the view classes, which the view added by class name relies on.
struct Setup
{
    Setup()
    {
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        param::System::init();
        session::registerViewClasses();
        // Held to the end of the constructor, so the file, its view and both lists are made under
        // one transaction, which has ended before a panel is built.
        param::Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench")));
        file->startAsNewFile(dir.filePath(QStringLiteral("bench.utcfg")));
        auto* view = static_cast<session::View2dData*>(static_cast<session::Session*>(file->session())
                                                            ->views()
                                                            ->addNamedChild(QStringLiteral("ascan"),
                                                                            QStringLiteral("session::View2dData")));
        view->viewType2d()->setValue(enums::View2dType::AScan);
        // Takes the first scan of the new file, so that file must start with at least one.
        scanList = MenuBuilder::menuScan(static_cast<config::Scan*>(file->config()->scans()->children().first()));
        viewList = MenuBuilder::menuView(file->objectName(), QStringLiteral("ascan"));
    }
    QTemporaryDir dir;
    // Not owned here: the file list made it, and this struct never deletes it.
    config::File* file = nullptr;
    QStringList scanList;
    QStringList viewList;
};

// Built on the first call, from inside a benchmark, so the application object already exists. It
// is destroyed after main returns, so the temporary folder outlasts the parameter system's
// shutdown.
Setup& setup()
{
    static Setup s;
    return s;
}

// An iteration covers the whole life of a panel: construction, filling, painting and destruction.
// The set-up is fetched before the loop and stays out of the time.
void fillAndPaint(benchmark::State& state, const QStringList& list)
{
    Setup& s = setup();
    for (auto _ : state) {
        ParamTreeView view(nullptr, QStringLiteral("bench"));
        view.resize(kWidth, kHeight);
        view.setRootParam(param::System::instance(), false);
        view.setFileId(s.file->objectName());
        view.setParams(list);
        QImage image = view.grab().toImage();
        benchmark::DoNotOptimize(image);
    }
    // One panel an iteration, so items_per_second is panels per second, which main turns back into
    // milliseconds.
    state.SetItemsProcessed(state.iterations());
}

// The rows a panel shows, as texts: heading or row, two columns, expanded.
struct Shape
{
    struct Row
    {
        QString name;
        QString value;
        bool expanded = false;
        QList<Row> children;
    };
    QList<Row> rows;
};

// Fills a panel with the calls fillAndPaint uses, then copies what its model shows, so the
// reference gets the same rows without a second list to maintain. Two levels are read; anything
// deeper would be left out.
Shape shapeOf(const QStringList& list)
{
    ParamTreeView view(nullptr, QStringLiteral("shape"));
    view.setRootParam(param::System::instance(), false);
    view.setFileId(setup().file->objectName());
    view.setParams(list);
    // Lets queued events run before the model is read.
    QCoreApplication::processEvents();
    Shape shape;
    const QAbstractItemModel* m = view.model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex top = m->index(r, 0);
        Shape::Row row { top.data().toString(), m->index(r, 1).data().toString(), view.isExpanded(top), {} };
        for (int c = 0; c < m->rowCount(top); ++c)
            row.children << Shape::Row { m->index(c, 0, top).data().toString(), m->index(c, 1, top).data().toString(),
                                         false, {} };
        shape.rows << row;
    }
    return shape;
}

// The model, proxy and view are built anew inside the timed loop, as the panel is. They are
// declared in that order so that the view goes first and the source model last.
void referenceFillAndPaint(benchmark::State& state, const Shape& shape)
{
    for (auto _ : state) {
        QStandardItemModel model;
        for (const Shape::Row& row : shape.rows) {
            auto* heading = new QStandardItem(row.name);
            for (const Shape::Row& child : row.children)
                heading->appendRow({ new QStandardItem(child.name), new QStandardItem(child.value) });
            model.appendRow({ heading, new QStandardItem(row.value) });
        }
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        QTreeView view;
        QFont font = QApplication::font();
        font.setFamily(QStringLiteral("DejaVu Sans"));
        font.setPointSize(8);
        view.setFont(font);
        view.setAlternatingRowColors(true);
        view.setHeaderHidden(true);
        view.resize(kWidth, kHeight);
        view.setModel(&proxy);
        // The proxy neither sorts nor filters, so its row r is the shape's row r. Expanding has to
        // follow setModel, which drops the expanded state.
        for (int r = 0; r < shape.rows.size(); ++r) {
            if (shape.rows.at(r).expanded)
                view.expand(proxy.index(r, 0));
        }
        view.setCurrentIndex(proxy.index(0, 0));
        QImage image = view.grab().toImage();
        benchmark::DoNotOptimize(image);
    }
    state.SetItemsProcessed(state.iterations());
}

void scanPanel(benchmark::State& state)
{
    fillAndPaint(state, setup().scanList);
}

void scanPanelReference(benchmark::State& state)
{
    // Static because the library may call this function several times while it settles the
    // iteration count; the shape is read once, outside the timed loop.
    static const Shape shape = shapeOf(setup().scanList);
    referenceFillAndPaint(state, shape);
}

void aScanViewPanel(benchmark::State& state)
{
    fillAndPaint(state, setup().viewList);
}

void aScanViewPanelReference(benchmark::State& state)
{
    static const Shape shape = shapeOf(setup().viewList);
    referenceFillAndPaint(state, shape);
}

// Registered under the function's name. main finds a pair by that name and the same name with
// "Reference" added, so a renamed function loses its ratio line without an error.
BENCHMARK(scanPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(scanPanelReference)->Unit(benchmark::kMillisecond);
BENCHMARK(aScanViewPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(aScanViewPanelReference)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the application is constructed, so this comes first; a platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : { "scanPanel", "aScanViewPanel" }) {
        // A benchmark left out by a filter has no entry, so the lookup gives 0 and the check below
        // skips the pair instead of dividing by zero.
        const double own = reporter.rates[name];
        const double reference = reporter.rates[std::string(name) + "Reference"];
        // For example, 125 panels/s against 250 for the reference prints 8.00 ms, 4.00 ms and
        // ratio 2.00: above 1 the panel is the slower.
        if (own > 0 && reference > 0)
            std::printf("%s: %.2f ms, reference %.2f ms, ratio %.2f\n", name, 1000.0 / own, 1000.0 / reference,
                        reference / own);
    }
    param::System::deInit();
    benchmark::Shutdown();
    return 0;
}
