// Opening a recorded data file of 16,384 frames of 32 beams x 1024 samples
// (1 GiB) with the main window's openFile until the S-scan view of the
// sheet the file carries shows its first image with data. Absolute figures:
// no plainer work in this process opens the file and paints the same first
// image. Beside it, opening the same container with zel::Storage (its index
// parsed into the frame table), and the container's header and whole index
// section read with pread(2) into memory, nothing parsed: the bytes any
// opening reads, not an opening. The peak memory of the process grows by
// far less than the file.
// Runs inside the program, started through its entry function.
#include "bench/ratioreporter.h"
#include "bench/recordedfile.h"
#include "bench/showsdata.h"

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
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/datafeedmutexlocker.h"
#include "views/class/yviewframe.h"
#include "vorl/vorl.h"
#include "ylib/messagebox.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using zel::param::Transaction;

namespace {

// ECHOPLAN_OPEN_FRAMES asks for another length, to see what grows with it.
const int kFrames = qEnvironmentVariableIsSet("ECHOPLAN_OPEN_FRAMES") ? qEnvironmentVariableIntValue("ECHOPLAN_OPEN_FRAMES") : 16384;
constexpr int kBeams = 32;
constexpr unsigned kSamples = 1024;
const char* const kDevice = "emu-mirel1664";
// The sheet the file opens with: one S-scan of the first scan.
const char* const kSheet = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"First image\"><window>"
                           "<sheet name=\"Scan\"><row height=\"100\"><view type=\"sscan\" scanid=\"0\" "
                           "width=\"100\"/></row></sheet></window></ViewLayout>";

EchoplanMainWindow* gWindow = nullptr;
QString gPath;
bool gNeverShown = false;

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

// A data file as a recording leaves it, carrying the sheet it opens with.
QString writeDataFile(const QString& dir)
{
    for (int i = 0; i < 500; ++i) {
        Transaction guard(true);
        if (zel::device::List::local()->ut()->hasChild(QLatin1String(kDevice)))
            break;
        pump(20);
    }
    zel::config::File* file
        = recordedSectorialFile(dir, QStringLiteral("big"), kDevice, kBeams, kSamples, kFrames, rampFrame(kBeams, kSamples));
    const QString path = dir + QStringLiteral("/big.utdata");
    {
        Transaction guard;
        static_cast<zel::param::ParamList*>(zel::param::System::instance()->files())->removeChild(file);
    }
    zel::Storage storage(path, zel::Storage::ReadWriteNoCreate);
    storage.setValue(QStringLiteral("sessionLayout"), QByteArray(kSheet));
    storage.close(true);
    return path;
}

// The first view of the window's sheets that shows data.
bool firstImageShown()
{
    for (YViewFrame* frame : gWindow->findChildren<YViewFrame*>()) {
        YView* view = frame->view();
        if (!view)
            continue;
        zel::session::DatafeedMutexLocker lock(view);
        if (viewShowsData(*view))
            return true;
    }
    return false;
}

void BM_FirstImageInWindow(benchmark::State& state)
{
    const long before = peakKiB();
    double heldMs = 0.0;
    for (auto _ : state) {
        QElapsedTimer held;
        held.start();
        const bool opened = gWindow->openFile(gPath);
        heldMs += double(held.nsecsElapsed()) / 1e6;
        if (!opened) {
            state.SkipWithError("the data file did not open");
            break;
        }
        QElapsedTimer limit;
        limit.start();
        while (!firstImageShown()) {
            if (limit.elapsed() > 30000) {
                gNeverShown = true;
                break;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        if (gNeverShown) {
            state.SkipWithError("no view showed data");
            break;
        }
        state.PauseTiming();
        gWindow->closeCurrentFile();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["peak_growth_MB"] = double(peakKiB() - before) / 1024.0;
    // How long openFile keeps the window from painting.
    state.counters["openFile_ms"] = state.iterations() ? heldMs / double(state.iterations()) : 0.0;
    state.SetItemsProcessed(state.iterations());
}

void BM_StorageIndex(benchmark::State& state)
{
    for (auto _ : state) {
        zel::Storage storage(gPath, zel::Storage::ReadOnly);
        benchmark::DoNotOptimize(storage.frameIds().size());
    }
    state.SetItemsProcessed(state.iterations());
}

// The bytes any opening reads: the header's index offset, then every byte
// from there to the end of the file, with pread(2) on a new descriptor.
void BM_IndexPread(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(gPath);
    std::vector<char> buffer;
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        unsigned char head[32];
        if (fd < 0 || ::pread(fd, head, sizeof head, 0) != ssize_t(sizeof head)) {
            state.SkipWithError("the data file could not be read");
            if (fd >= 0)
                ::close(fd);
            break;
        }
        quint64 indexOffset = 0;
        for (int i = 24; i < 32; ++i)
            indexOffset = (indexOffset << 8) | head[i];
        const off_t end = ::lseek(fd, 0, SEEK_END);
        buffer.resize(size_t(end > off_t(indexOffset) ? end - off_t(indexOffset) : 0));
        size_t done = 0;
        while (done < buffer.size()) {
            const ssize_t n = ::pread(fd, buffer.data() + done, buffer.size() - done, off_t(indexOffset + done));
            if (n <= 0)
                break;
            done += size_t(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
        state.counters["index_KiB"] = double(done) / 1024.0;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_IndexPread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StorageIndex)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstImageInWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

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
    // From the start: the window may post a message while it is built.
    zel::gui::MessageBox::setMessageRecorder([](const zel::gui::MessageBox::Recorded& m) {
        std::fprintf(stderr, "[ box ] %s\n", qPrintable(m.text));
    });
    zel::gui::MessageBox::setQuestionHook(
        [](const QString&, const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            return QMessageBox::Ok;
        });
    return zel::shell::runEchoplan(count, args, [&dir](EchoplanMainWindow* window) {
        gWindow = window;
        gPath = writeDataFile(dir.path());
        RatioReporter reporter("items_per_second");
        benchmark::RunSpecifiedBenchmarks(&reporter);
        const double shown = reporter.rates["BM_FirstImageInWindow"];
        const double floor = reporter.rates["BM_IndexPread"];
        const double index = reporter.rates["BM_StorageIndex"];
        if (shown > 0)
            std::printf("first image with data %.1f ms (absolute: no floor)\n", 1000.0 / shown);
        if (index > 0 && floor > 0)
            std::printf("zel::Storage opened with its index parsed %.2f ms; the header and index read with pread, "
                        "nothing parsed, %.2f ms (absolute figures)\n",
                1000.0 / index, 1000.0 / floor);
        zel::gui::MessageBox::setMessageRecorder({});
        zel::gui::MessageBox::setQuestionHook({});
        window->close();
    });
}
