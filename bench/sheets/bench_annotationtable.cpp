// AnnotationModel::setColumnsList and the header's resize to contents of an
// Annotations dock listing 200 annotation boxes with every column on (36).
// The reference fills a QStandardItemModel with the same 7,200 texts, shows
// it in a QTableView of the same size and resizes its columns the same way.
// Goal: under 300 ms.
#include "../ratioreporter.h"

#include "echoplanR7/annotations/annotationmodel.h"
#include "echoplanR7/annotations/annotationtableview.h"
#include "echoplanR7/annotations/annotationwidget.h"

#include "config/file.h"
#include "config/filelist.h"
#include "paramsys/modelsortfilter.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/annotationbox.h"
#include "session/cursors/axis.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace zel;

constexpr int kAnnotations = 200;
constexpr int kWidth = 1200;
constexpr int kHeight = 400;

// Both benchmarks use this one fixture, so they measure the same dock. The constructor's order
// matters: the parameter system and view classes come first, then a new file with its boxes, then
// the dock, which is given the boxes' paths.
struct Setup
{
    Setup()
    {
        // Set before the system starts, so that a configuration folder looked up through this
        // variable lies in the temporary directory.
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        param::System::init();
        session::registerViewClasses();
        QStringList paths;
        {
            param::Transaction guard;
            auto* files = static_cast<config::FileList*>(param::System::instance()->files());
            file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench")));
            file->startAsNewFile(dir.filePath(QStringLiteral("bench.utcfg")));
            session::CursorList* list = static_cast<session::Session*>(file->session())->annotations();
            const cursor::AxisPair axes { cursor::Axis(enums::Axis::X), cursor::Axis(enums::Axis::Z) };
            // All 200 insertions lie between this call and endChildrenChange; the two must stay
            // paired.
            list->beginChildrenChange();
            for (int i = 0; i < kAnnotations; ++i) {
                auto* box = new session::AnnotationBox(list, QStringLiteral("Box%1").arg(i), -1,
                                                       enums::CursorType::Box, axes, QString());
                paths << box->path();
            }
            list->endChildrenChange();
        }
        dock = std::make_unique<AnnotationWidget>(nullptr);
        dock->tableView()->resize(kWidth, kHeight);
        dock->setAnnotationIds(paths);
        // Work the dock has posted to the event loop runs here and not in the first timed pass.
        QCoreApplication::processEvents();
        // The view shows a sorting proxy, and the timed model is its source. Neither cast is
        // checked, so both must follow the classes the dock installs.
        auto* proxy = static_cast<param::ModelSortFilter*>(dock->tableView()->model());
        model = static_cast<AnnotationModel*>(proxy->sourceModel());
    }
    ~Setup() { dock.reset(); }

    QTemporaryDir dir;
    config::File* file = nullptr;
    std::unique_ptr<AnnotationWidget> dock;
    AnnotationModel* model = nullptr;
};

Setup& setup()
{
    // Built on the first call, which must come after the QApplication exists because the
    // constructor makes widgets.
    static Setup s;
    return s;
}

void annotationTable(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        s.model->setColumnsList();
        s.dock->tableView()->resizeColumnsToContents();
        benchmark::DoNotOptimize(s.dock->tableView()->horizontalHeader()->length());
    }
    state.SetItemsProcessed(state.iterations());
}

void annotationTableReference(benchmark::State& state)
{
    Setup& s = setup();
    // The texts are read through the proxy before the loop, so the reference's time holds no cost
    // of the annotation model.
    QAbstractItemModel* source = s.dock->tableView()->model();
    const int rows = source->rowCount();
    const int columns = source->columnCount();
    QVector<QStringList> texts(rows);
    QStringList headers;
    for (int c = 0; c < columns; ++c)
        headers << source->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            texts[r] << source->index(r, c).data().toString();
    QTableView view;
    view.setFont(s.dock->tableView()->font());
    view.resize(kWidth, kHeight);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (auto _ : state) {
        // Filling a new model is timed as the counterpart of setColumnsList. The model owns its
        // items and deletes them at the end of the pass.
        QStandardItemModel model(rows, columns);
        model.setHorizontalHeaderLabels(headers);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                model.setItem(r, c, new QStandardItem(texts[r][c]));
        view.setModel(&model);
        view.resizeColumnsToContents();
        benchmark::DoNotOptimize(view.horizontalHeader()->length());
        // The model dies with the loop body, so the view lets go of it first.
        view.setModel(nullptr);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(annotationTable)->Unit(benchmark::kMillisecond);
BENCHMARK(annotationTableReference)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double own = reporter.rates["annotationTable"];
    const double reference = reporter.rates["annotationTableReference"];
    // One item is counted per pass, so a rate is passes per second: 5 against a reference of 10
    // gives 200 ms, 100 ms and ratio 2.00. Above 1, the annotation table is the slower one.
    if (own > 0 && reference > 0)
        std::printf("annotationTable: %.2f ms, reference %.2f ms, ratio %.2f\n", 1000.0 / own, 1000.0 / reference,
                    reference / own);
    // The fixture is a static that outlives the application object, so its widgets are deleted
    // here, before the parameter system ends; the destructor's later reset then finds nothing.
    setup().dock.reset();
    param::System::deInit();
    benchmark::Shutdown();
    return 0;
}
