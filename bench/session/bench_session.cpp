// Stores 256 MiB of frames through the recorder's store path, with the crash
// journal, its checkpoints and the final flush, at several frame sizes: 16 KiB,
// 64 KiB, 126,160 bytes (61 beams of 1,024 samples) and 1 MiB. In the same run
// a minimal recorder writes the same frames (bench/recorderfloor.h): the same
// file layout with one pwrite(2) per frame, the same reservation ahead, its
// syncs on a thread of its own in the recorder's rhythm (16 MiB or a second),
// and the index and header synced at the end: the floor. A plain write(2)
// without syncs is shown beside it. Each file is removed before its case's
// timer starts. The cases of each size alternate over rounds (BENCH_ROUNDS, 5
// by default); printed per frame size is the median of the rounds' ratios of
// the recording's throughput to the floor's, with its bound: the program
// exits 1 when a ratio falls below it.
#include "bench/median.h"
#include "bench/ratioreporter.h"
#include "bench/recorderfloor.h"

#include "session/recording/recordingwriter.h"

#include "dorvutils/storage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kBeams = 61;
constexpr int kSamples = 1024;
constexpr int kProductFrame = 256 + kBeams * 16 + 2 * kBeams * kSamples; // 126,160
constexpr int kFrameSizes[] = {16 * 1024, 64 * 1024, kProductFrame, 1024 * 1024};
constexpr int64_t kTotal = int64_t(256) * 1024 * 1024;

int frameCount(int frameSize)
{
    return int(kTotal / frameSize);
}

QTemporaryDir* gDir = nullptr;

// A ring of distinct frames, as a device buffer holds them.
const std::vector<QByteArray>& frames(int frameSize)
{
    static std::map<int, std::vector<QByteArray>> rings;
    std::vector<QByteArray>& v = rings[frameSize];
    if (v.empty()) {
        for (int i = 0; i < 64; ++i) {
            QByteArray f(frameSize, Qt::Uninitialized);
            for (int j = 0; j < frameSize; ++j)
                f[j] = char((i * 31 + j * 7) & 0xFF);
            v.push_back(f);
        }
    }
    return v;
}

// Seconds per pass of each case and size, in the order the rounds ran.
std::map<std::string, std::vector<double>> gSeconds;

void keep(const char* name, int size, const QElapsedTimer& clock, benchmark::State& state)
{
    gSeconds[std::string(name) + "/" + std::to_string(size)].push_back(
        double(clock.nsecsElapsed()) / 1e9 / double(state.iterations()));
}

// Whether the container at path holds every frame of the size, first and
// last checked byte for byte.
bool holdsFrames(const QString& path, int size)
{
    const int count = frameCount(size);
    try {
        zel::Storage storage(path, zel::Storage::ReadOnly);
        return storage.frameQty() == count && storage.frame(0) == frames(size)[0]
            && storage.frame(quint64(count - 1)) == frames(size)[size_t((count - 1) % 64)];
    } catch (const zel::Exception&) {
        return false;
    }
}

void RecorderStorePath(benchmark::State& state)
{
    const int size = int(state.range(0));
    const int count = frameCount(size);
    const std::vector<QByteArray>& ring = frames(size);
    const QString path = gDir->filePath(QStringLiteral("bench.utdata.tmp"));
    // The last round's file goes before the timer: removing it is no part
    // of a recording.
    QFile::remove(path);
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        zel::Storage storage(path, zel::Storage::ReadWriteTruncate);
        zel::session::RecordingWriter writer(&storage,
            {{QStringLiteral("device"), QByteArray(2000, 'd')}, {QStringLiteral("frameVersion"), 1u},
                {QStringLiteral("dateOfRecording"), QDateTime::currentDateTimeUtc()}});
        for (int i = 0; i < count; ++i) {
            const QByteArray& f = ring[size_t(i % 64)];
            writer.store(quint64(i), f.constData(), f.size());
        }
        writer.finish();
        state.counters["checkpoints"] = writer.checkpoints();
    }
    keep("RecorderStorePath", size, clock, state);
    state.SetBytesProcessed(state.iterations() * int64_t(count) * size);
    if (!holdsFrames(path, size))
        state.SkipWithError("the recording does not hold the frames");
}

// The floor: the minimal recorder of the same frames.
void Floor(benchmark::State& state)
{
    const int size = int(state.range(0));
    const int count = frameCount(size);
    const std::vector<QByteArray>& ring = frames(size);
    const QString path = gDir->filePath(QStringLiteral("floor.utdata"));
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        RecorderFloor floor(name.constData(), RecorderFloor::Recording);
        for (int i = 0; i < count; ++i) {
            const QByteArray& f = ring[size_t(i % 64)];
            floor.write(f.constData(), f.size());
        }
        if (!floor.finish())
            state.SkipWithError("the floor's write failed");
    }
    keep("Floor", size, clock, state);
    state.SetBytesProcessed(state.iterations() * int64_t(count) * size);
    if (!holdsFrames(path, size))
        state.SkipWithError("the floor's file does not hold the frames");
}

// The same frames with write(2) into a new file and nothing else: what the
// page cache takes without durability, for comparison.
void Write(benchmark::State& state)
{
    const int size = int(state.range(0));
    const int count = frameCount(size);
    const std::vector<QByteArray>& ring = frames(size);
    const QByteArray path = QFile::encodeName(gDir->filePath(QStringLiteral("plain.bin")));
    ::unlink(path.constData());
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            state.SkipWithError("cannot open the plain file");
            return;
        }
        for (int i = 0; i < count; ++i) {
            const QByteArray& f = ring[size_t(i % 64)];
            if (::write(fd, f.constData(), size_t(f.size())) != f.size()) {
                state.SkipWithError("the plain write failed");
                break;
            }
        }
        ::close(fd);
    }
    keep("Write", size, clock, state);
    state.SetBytesProcessed(state.iterations() * int64_t(count) * size);
}

const int kRounds = qEnvironmentVariableIsSet("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 5;

// Each size's cases alternate over the rounds, so that a slower spell of
// the disk falls on the case and its reference alike.
void registerAll()
{
    for (int size : kFrameSizes) {
        const std::string tag = "/" + std::to_string(size);
        for (int round = 0; round < kRounds; ++round) {
            benchmark::RegisterBenchmark(("RecorderStorePath" + tag).c_str(), RecorderStorePath)
                ->Arg(size)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
            benchmark::RegisterBenchmark(("Floor" + tag).c_str(), Floor)
                ->Arg(size)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
            benchmark::RegisterBenchmark(("Write" + tag).c_str(), Write)
                ->Arg(size)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    gDir = &dir;
    benchmark::Initialize(&argc, argv);
    registerAll();
    RatioReporter reporter("bytes_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\n");
    // At this program's version the recording runs at 0.80 to 0.95 of its
    // floor (the medians of three runs); a bound of a little over half the
    // worst seen fails a store path grown three times slower (0.29 to 0.33
    // when planted), and no spell of the disk's load.
    constexpr double kBound = 0.45;
    bool withinBounds = true;
    for (int size : kFrameSizes) {
        const std::string tag = "/" + std::to_string(size);
        const std::vector<double>& store = gSeconds["RecorderStorePath" + tag];
        const std::vector<double>& floor = gSeconds["Floor" + tag];
        const std::vector<double>& plain = gSeconds["Write" + tag];
        std::vector<double> toFloor;
        std::vector<double> toPlain;
        for (size_t i = 0; i < std::min({store.size(), floor.size(), plain.size()}); ++i) {
            toFloor.push_back(floor[i] / store[i]);
            toPlain.push_back(plain[i] / store[i]);
        }
        if (toFloor.empty())
            continue;
        const auto [low, high] = std::minmax_element(toFloor.begin(), toFloor.end());
        const double ratio = median(toFloor);
        std::printf("frames of %7d bytes: recording %.0f MB/s, floor (the minimal recorder) %.0f MB/s, ratio %.3f "
                    "(rounds %.3f .. %.3f; bound: at least %.2f); to a plain write(2) without syncs %.3f\n",
            size, double(kTotal) / median(store) / 1e6, double(kTotal) / median(floor) / 1e6, ratio, *low, *high,
            kBound, median(toPlain));
        withinBounds = withinBounds && ratio >= kBound;
    }
    if (!withinBounds) {
        std::printf("FAIL: the recording is below its bound against its floor\n");
        return 1;
    }
    return 0;
}
