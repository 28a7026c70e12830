// Stores 2,000 frames of 126,160 bytes (61 beams of 1,024 samples) through
// the recorder's store path, with the crash journal, its checkpoints and the
// final flush; in the same run writes the same bytes to a new file with a
// plain sequential QFile (also once made durable with fdatasync), and prints
// the ratios of the throughputs.
#include "bench/ratioreporter.h"

#include "session/recording/recordingwriter.h"

#include "dorvutils/storage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFrames = 2000;
constexpr int kBeams = 61;
constexpr int kSamples = 1024;
constexpr int kFrameSize = 256 + kBeams * 16 + 2 * kBeams * kSamples; // 126,160
constexpr int64_t kBytes = int64_t(kFrames) * kFrameSize;

QTemporaryDir* gDir = nullptr;

// A ring of distinct frames, as a device buffer holds them.
const std::vector<QByteArray>& frames()
{
    static const std::vector<QByteArray> all = [] {
        std::vector<QByteArray> v;
        for (int i = 0; i < 64; ++i) {
            QByteArray f(kFrameSize, Qt::Uninitialized);
            for (int j = 0; j < kFrameSize; ++j)
                f[j] = char((i * 31 + j * 7) & 0xFF);
            v.push_back(f);
        }
        return v;
    }();
    return all;
}

void RecorderStorePath(benchmark::State& state)
{
    frames();
    const QString path = gDir->filePath(QStringLiteral("bench.utdata.tmp"));
    for (auto _ : state) {
        zel::Storage storage(path, zel::Storage::ReadWriteTruncate);
        zel::session::RecordingWriter writer(&storage,
            {{QStringLiteral("device"), QByteArray(2000, 'd')}, {QStringLiteral("frameVersion"), 1u},
                {QStringLiteral("dateOfRecording"), QDateTime::currentDateTimeUtc()}});
        for (int i = 0; i < kFrames; ++i) {
            const QByteArray& f = frames()[size_t(i % 64)];
            writer.store(quint64(i), f.constData(), f.size());
        }
        writer.finish();
        state.counters["checkpoints"] = writer.checkpoints();
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}

// The plain write of the same frames; with synced, also made durable once at
// the end, as the recording's final flush is: what the disk itself allows.
void writePlain(benchmark::State& state, bool synced)
{
    frames();
    const QString path = gDir->filePath(QStringLiteral("plain.bin"));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (int i = 0; i < kFrames; ++i)
            file.write(frames()[size_t(i % 64)]);
        if (synced) {
            file.flush();
            ::fdatasync(file.handle());
        }
        file.close();
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}

void QFileWrite(benchmark::State& state)
{
    writePlain(state, false);
}

void QFileWriteSynced(benchmark::State& state)
{
    writePlain(state, true);
}

BENCHMARK(RecorderStorePath)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QFileWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QFileWriteSynced)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    gDir = &dir;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("bytes_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double store = reporter.rates["RecorderStorePath"];
    const double plain = reporter.rates["QFileWrite"];
    const double synced = reporter.rates["QFileWriteSynced"];
    if (plain > 0)
        std::printf("\nrecording store path / plain QFile write: %.3f (goal: at least 0.8)\n", store / plain);
    if (synced > 0)
        std::printf("recording store path / QFile write + fdatasync: %.3f\n", store / synced);
    return 0;
}
