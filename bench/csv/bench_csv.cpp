// A view exports the amplitudes it shows: one line per slice, one cell per
// sample in percent of full screen height. This measures the export of
// 2,000 slices of 1,024 samples to a file through the view-data document
// (common header, writer, progress dialog, a row per step) against the same
// cells formatted with QString::number(v, 'g', 6), joined by "," and written
// to a QFile, and prints the ratio (goal: within 1.5).
#include "bench/ratioreporter.h"

#include "config/config.h"
#include "config/csv/viewdatacsvdoc.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/registerclasses.h"
#include "datasource/slice/slicelist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <memory>

using namespace zel;

namespace {

// Both cases handle 2000 x 1024 = 2,048,000 cells per iteration, so their items_per_second rates
// compare directly.
constexpr int kSlices = 2000;
constexpr int kSamples = 1024;

// gDir and gWindow borrow objects that main owns and sets before the benchmarks run; no benchmark
// may run after main resets the window.
QTemporaryDir* gDir = nullptr;
QWidget* gWindow = nullptr;

const datasource::SliceList& slices()
{
    // The list is built once, on the first call, and shared by both cases. main makes that call
    // ahead of the runs so that no timing includes the fill.
    static const datasource::SliceList list = [] {
        datasource::SliceList l;
        for (int s = 0; s < kSlices; ++s) {
            datasource::Slice slice(kSamples, s * 1000, 0);
            qint16* samples = slice.data();
            for (int i = 0; i < kSamples; ++i)
                samples[i] = qint16((s * 37 + i * 101) % 32800); // a few above full scale
            l.slices.append(slice);
        }
        return l;
    }();
    return list;
}

void ViewDataExport(benchmark::State& state)
{
    const QString path = gDir->filePath(QStringLiteral("export.csv"));
    for (auto _ : state) {
        // The document is constructed anew in each iteration, so its set-up and teardown count as
        // export time along with the writing.
        config::ViewDataCSVDoc doc(gWindow, slices(), false);
        if (!doc.writeFile(path))
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kSlices) * kSamples);
}

void NumbersJoinedIntoAFile(benchmark::State& state)
{
    const QString path = gDir->filePath(QStringLiteral("reference.csv"));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot open");
        for (int s = 0; s < kSlices; ++s) {
            const datasource::Slice& slice = slices().slices.at(s);
            QStringList cells;
            // The extra cell is the slice number that starts each line.
            cells.reserve(kSamples + 1);
            cells.append(QString::number(s));
            for (quint32 i = 0; i < slice.sampleQty(); ++i) {
                const qint16 v = slice.at(i);
                // Scales codes to percent with 32752 as 200 %: 16376 gives "100" and 8188 gives
                // "50". A code over 32752 becomes an empty cell, so the line keeps its number of
                // columns.
                cells.append(v <= 32752 ? QString::number(200.0 * v / 32752.0, 'g', 6) : QString());
            }
            file.write((cells.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8());
        }
        file.close();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kSlices) * kSamples);
}

BENCHMARK(ViewDataExport)->Unit(benchmark::kMillisecond);
BENCHMARK(NumbersJoinedIntoAFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the QApplication is constructed, so the default has to be set
    // before that. A platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gDir = &dir;
    app.setProperty("MyFilesPath", dir.filePath(QStringLiteral("myfiles")));
    config::registerClasses();
    param::System::init();
    QString fileId = QStringLiteral("bench.utcfg");
    {
        param::Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        files->addNamedChild(fileId);
    }
    auto window = std::make_unique<QWidget>();
    window->setProperty("fileId", fileId);
    gWindow = window.get();
    slices();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double exportRate = reporter.rates["ViewDataExport"];
    const double reference = reporter.rates["NumbersJoinedIntoAFile"];
    // Rates are the inverse of times, so reference rate over export rate is export time over
    // reference time: 40 million against 20 million cells a second prints 2.00. The ratio is
    // printed only when both rates are positive, which also keeps the division valid.
    if (exportRate > 0 && reference > 0)
        std::printf("\nexport / reference time: %.2f (goal: at most 1.5)\n", reference / exportRate);
    window.reset();
    config::deInit();
    param::System::deInit();
    return 0;
}
