// Stores 256 MiB of frames through the recorder's store path, with the crash
// journal, its checkpoints and the final flush, at several frame sizes: 16 KiB,
// 64 KiB, 126,160 bytes (61 beams of 1,024 samples) and 1 MiB. In the same run
// the same bytes go to a new file with write(2), made durable with fdatasync
// in the recorder's own rhythm (whenever 16 MiB are written since the last
// sync or a second has passed, and once at the end): the disk's own
// bandwidth for that durability, the reference. The cases of each size
// alternate over rounds (BENCH_ROUNDS, 3 by default); printed per frame size
// is the median of the rounds' ratios to that reference (goal: at least 0.9)
// and to a plain write without syncs.
#include "bench/median.h"
#include "bench/ratioreporter.h"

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

void RecorderStorePath(benchmark::State& state)
{
    const int size = int(state.range(0));
    const int count = frameCount(size);
    const std::vector<QByteArray>& ring = frames(size);
    const QString path = gDir->filePath(QStringLiteral("bench.utdata.tmp"));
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
}

// The same frames with write(2); with synced, made durable in the recorder's
// rhythm and at the end, as the journal's checkpoints and the final flush
// make the recording: what the disk itself allows for that.
void writePlain(benchmark::State& state, bool synced)
{
    const int size = int(state.range(0));
    const int count = frameCount(size);
    const std::vector<QByteArray>& ring = frames(size);
    const QByteArray path = gDir->filePath(QStringLiteral("plain.bin")).toLocal8Bit();
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            state.SkipWithError("cannot open the reference file");
            return;
        }
        qint64 unsynced = 0;
        QElapsedTimer sinceSync;
        sinceSync.start();
        for (int i = 0; i < count; ++i) {
            const QByteArray& f = ring[size_t(i % 64)];
            if (::write(fd, f.constData(), size_t(f.size())) != f.size()) {
                state.SkipWithError("the reference write failed");
                break;
            }
            unsynced += f.size();
            if (synced
                && (unsynced >= zel::Storage::CheckpointBytes || sinceSync.elapsed() >= zel::Storage::CheckpointMs)) {
                ::fdatasync(fd);
                unsynced = 0;
                sinceSync.restart();
            }
        }
        if (synced)
            ::fdatasync(fd);
        ::close(fd);
    }
    keep(synced ? "WriteSynced" : "Write", int(state.range(0)), clock, state);
    state.SetBytesProcessed(state.iterations() * int64_t(count) * size);
}

void WriteSynced(benchmark::State& state)
{
    writePlain(state, true);
}

void Write(benchmark::State& state)
{
    writePlain(state, false);
}

const int kRounds = qEnvironmentVariableIsSet("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 3;

// Each size's cases alternate over the rounds, so that a slower spell of
// the disk falls on the case and its reference alike.
void registerAll()
{
    for (int size : kFrameSizes) {
        const std::string tag = "/" + std::to_string(size);
        for (int round = 0; round < kRounds; ++round) {
            benchmark::RegisterBenchmark(("RecorderStorePath" + tag).c_str(), RecorderStorePath)
                ->Arg(size)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
            benchmark::RegisterBenchmark(("WriteSynced" + tag).c_str(), WriteSynced)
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
    for (int size : kFrameSizes) {
        const std::string tag = "/" + std::to_string(size);
        const std::vector<double>& store = gSeconds["RecorderStorePath" + tag];
        const std::vector<double>& synced = gSeconds["WriteSynced" + tag];
        const std::vector<double>& plain = gSeconds["Write" + tag];
        std::vector<double> toSynced;
        std::vector<double> toPlain;
        for (size_t i = 0; i < std::min({store.size(), synced.size(), plain.size()}); ++i) {
            toSynced.push_back(synced[i] / store[i]);
            toPlain.push_back(plain[i] / store[i]);
        }
        if (toSynced.empty())
            continue;
        const auto [low, high] = std::minmax_element(toSynced.begin(), toSynced.end());
        std::printf("frames of %7d bytes: recording %.0f MB/s, reference: write(2) + fdatasync in the recorder's "
                    "rhythm %.0f MB/s, ratio %.3f (rounds %.3f .. %.3f; goal: at least 0.9); to the plain write "
                    "%.3f\n",
            size, double(kTotal) / median(store) / 1e6, double(kTotal) / median(synced) / 1e6, median(toSynced),
            *low, *high, median(toPlain));
    }
    return 0;
}
