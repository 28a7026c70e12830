// Stores 256 MiB of frames through the recorder's store path, with the crash
// journal, its checkpoints and the final flush, at several frame sizes: 16 KiB,
// 64 KiB, 126,160 bytes (61 beams of 1,024 samples) and 1 MiB. In the same run
// the same bytes go to a new file with a plain sequential QFile, also made
// durable once at the end with fdatasync as `dd conv=fdatasync` does: the
// disk's own sync bandwidth, the reference. Prints per frame size the ratio
// to that reference (goal: at least 0.8) and to the plain write.
#include "bench/ratioreporter.h"

#include "session/recording/recordingwriter.h"

#include "dorvutils/storage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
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

void RecorderStorePath(benchmark::State& state)
{
    const int size = int(state.range(0));
    const int count = frameCount(size);
    const std::vector<QByteArray>& ring = frames(size);
    const QString path = gDir->filePath(QStringLiteral("bench.utdata.tmp"));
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
    state.SetBytesProcessed(state.iterations() * int64_t(count) * size);
}

// The plain write of the same frames; with synced, also made durable once at
// the end, as the recording's final flush is: what the disk itself allows.
void writePlain(benchmark::State& state, bool synced)
{
    const int size = int(state.range(0));
    const int count = frameCount(size);
    const std::vector<QByteArray>& ring = frames(size);
    const QString path = gDir->filePath(QStringLiteral("plain.bin"));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (int i = 0; i < count; ++i)
            file.write(ring[size_t(i % 64)]);
        if (synced) {
            file.flush();
            ::fdatasync(file.handle());
        }
        file.close();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(count) * size);
}

void QFileWrite(benchmark::State& state)
{
    writePlain(state, false);
}

void QFileWriteSynced(benchmark::State& state)
{
    writePlain(state, true);
}

// Each size's three cases run one after the other, so that a slower spell of
// the disk falls on the case and its reference alike.
void registerAll()
{
    for (int size : kFrameSizes) {
        const std::string tag = "/" + std::to_string(size);
        benchmark::RegisterBenchmark(("RecorderStorePath" + tag).c_str(), RecorderStorePath)
            ->Arg(size)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("QFileWriteSynced" + tag).c_str(), QFileWriteSynced)
            ->Arg(size)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("QFileWrite" + tag).c_str(), QFileWrite)
            ->Arg(size)->Unit(benchmark::kMillisecond)->UseRealTime();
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
        const double store = reporter.rates["RecorderStorePath" + tag];
        const double synced = reporter.rates["QFileWriteSynced" + tag];
        const double plain = reporter.rates["QFileWrite" + tag];
        if (store > 0 && synced > 0 && plain > 0)
            std::printf("frames of %7d bytes: recording %.0f MB/s, reference: QFile write + fdatasync %.0f MB/s, "
                        "ratio %.3f (goal: at least 0.8); to the plain QFile write %.3f\n",
                size, store / 1e6, synced / 1e6, store / synced, store / plain);
    }
    return 0;
}
