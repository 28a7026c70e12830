// Opening a recorded data file of 16,384 frames of 64 KiB (1 GiB) with the
// main window's openFile until the window shows its sheets, against opening
// the same container with zel::Storage and reading its index. The frames are
// never read: the peak memory of the process grows by far less than the
// file. Runs inside the program, started through its entry function.
#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/shell/startup.h"
#include "config/config.h"
#include "config/file.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "device/list.h"
#include "device/ut.h"
#include "device/utlist.h"
#include "dorvutils/storage.h"
#include "paramsys/paramdoc.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "vorl/vorl.h"
#include "ylib/messagebox.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

using zel::param::Transaction;

namespace {

constexpr int kFrames = 16384;
constexpr int kFrameBytes = 64 * 1024;
const char* const kDevice = "emu-mirel1664";

EchoplanMainWindow* gWindow = nullptr;
QString gPath;

long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

void pump(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// A data file as a recording leaves it: the header of a configuration on
// the emulated device, the recording unit's description, the frames.
QString writeDataFile(const QString& dir)
{
    const QString path = dir + QStringLiteral("/big.utdata");
    for (int i = 0; i < 500; ++i) {
        Transaction guard(true);
        if (zel::device::List::local()->ut()->hasChild(QLatin1String(kDevice)))
            break;
        pump(20);
    }
    QByteArray deviceDoc;
    {
        Transaction guard;
        auto* files = static_cast<zel::param::ParamList*>(zel::param::System::instance()->files());
        auto* file = static_cast<zel::config::File*>(files->addNamedChild(QStringLiteral("writer")));
        file->startAsNewFile(dir + QStringLiteral("/big.utcfg"));
        file->config()->inspection()->device()->setValue(zel::BaseType<QString>(QString::fromLatin1(kDevice)));
        file->writeHeaderToPath(path);
        if (zel::param::Param* unit = zel::device::List::local()->ut()->findChild(QLatin1String(kDevice), 0))
            deviceDoc = zel::param::ParamDoc(unit, zel::param::ParamDoc::extended).toByteArray(-1);
        files->removeChild(file);
    }
    zel::Storage storage(path, zel::Storage::ReadWriteNoCreate);
    storage.setValue(QStringLiteral("frameVersion"), QVariant::fromValue<uint>(zel::vorl::frameVersion()));
    storage.setValue(QStringLiteral("device"), deviceDoc);
    storage.setValue(QStringLiteral("dateOfRecording"), QDateTime::currentDateTimeUtc());
    QByteArray frame(kFrameBytes, '\x11');
    for (int id = 1; id <= kFrames; ++id)
        storage.setFrame(quint64(id), frame);
    storage.close(true);
    return path;
}

void BM_OpenFileInWindow(benchmark::State& state)
{
    const long before = peakKiB();
    for (auto _ : state) {
        if (!gWindow->openFile(gPath)) {
            state.SkipWithError("the data file did not open");
            break;
        }
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(gWindow->tabWidget()->count());
        state.PauseTiming();
        gWindow->closeCurrentFile();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["peak_growth_MB"] = double(peakKiB() - before) / 1024.0;
}

void BM_StorageIndex(benchmark::State& state)
{
    for (auto _ : state) {
        zel::Storage storage(gPath, zel::Storage::ReadOnly);
        benchmark::DoNotOptimize(storage.frameIds().size());
    }
}

BENCHMARK(BM_StorageIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFileInWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    char program[] = "echoplan";
    char force[] = "--force";
    char* args[] = {program, force, nullptr};
    int count = 2;
    qputenv("DORV_DATADIR", BENCH_SAMPLE_DIR);
    benchmark::Initialize(&argc, argv);
    return zel::shell::runEchoplan(count, args, [&dir](EchoplanMainWindow* window) {
        zel::gui::MessageBox::setMessageRecorder([](const zel::gui::MessageBox::Recorded& m) {
            std::fprintf(stderr, "[ box ] %s\n", qPrintable(m.text));
        });
        zel::gui::MessageBox::setQuestionHook(
            [](const QString&, const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
                return QMessageBox::Ok;
            });
        gWindow = window;
        gPath = writeDataFile(dir.path());
        benchmark::RunSpecifiedBenchmarks();
        zel::gui::MessageBox::setMessageRecorder({});
        zel::gui::MessageBox::setQuestionHook({});
        window->close();
    });
}
