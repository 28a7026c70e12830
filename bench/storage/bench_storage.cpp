// Writes 2,000 frames of 64 KiB into a container, flushes, reopens and reads
// them all; the same bytes are copied with memcpy and written with a plain
// QFile (also once made durable with fdatasync, as a flush does), and the
// container's throughput is printed relative to those.
#include "bench/ratioreporter.h"

#include "dorvutils/storage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFrames = 2000;
constexpr int kFrameSize = 64 * 1024;
constexpr int64_t kBytes = int64_t(kFrames) * kFrameSize;

QTemporaryDir* gDir = nullptr;

// The frames as the recorder hands them over: distinct bytes per frame.
const std::vector<QByteArray>& frames()
{
    static const std::vector<QByteArray> all = [] {
        std::vector<QByteArray> v;
        v.reserve(kFrames);
        for (int i = 0; i < kFrames; ++i) {
            QByteArray f(kFrameSize, Qt::Uninitialized);
            for (int j = 0; j < kFrameSize; ++j)
                f[j] = char((i * 31 + j * 7) & 0xFF);
            v.push_back(f);
        }
        return v;
    }();
    return all;
}

QString containerPath()
{
    return gDir->filePath(QStringLiteral("bench.utdata"));
}

void writeContainer()
{
    zel::Storage storage(containerPath(), zel::Storage::ReadWriteTruncate);
    for (int i = 0; i < kFrames; ++i)
        storage.setFrame(quint64(i), frames()[size_t(i)]);
    storage.setValue(QStringLiteral("bench"), 1);
    storage.close(true);
}

void StorageWrite(benchmark::State& state)
{
    frames();
    for (auto _ : state)
        writeContainer();
    state.SetBytesProcessed(state.iterations() * kBytes);
}

// The plain write of the same frames; with synced, made durable as a
// container flush makes it.
void writePlain(benchmark::State& state, bool synced)
{
    frames();
    const QString path = gDir->filePath(QStringLiteral("plain.bin"));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QByteArray& f : frames())
            file.write(f);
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

void StorageRead(benchmark::State& state)
{
    writeContainer();
    for (auto _ : state) {
        zel::Storage storage(containerPath(), zel::Storage::ReadOnly);
        for (int i = 0; i < kFrames; ++i) {
            const QByteArray f = storage.frame(quint64(i));
            benchmark::DoNotOptimize(f.constData());
        }
        storage.close(false);
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}

void Memcpy(benchmark::State& state)
{
    std::vector<char> source(static_cast<size_t>(kBytes));
    for (int i = 0; i < kFrames; ++i)
        std::memcpy(source.data() + size_t(i) * kFrameSize, frames()[size_t(i)].constData(), kFrameSize);
    std::vector<char> target(kFrameSize);
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            std::memcpy(target.data(), source.data() + size_t(i) * kFrameSize, kFrameSize);
            benchmark::DoNotOptimize(target.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}

BENCHMARK(StorageWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QFileWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QFileWriteSynced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StorageRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();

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

    auto rate = [&](const char* name) {
        const auto it = reporter.rates.find(name);
        return it == reporter.rates.end() ? 0.0 : it->second;
    };
    if (rate("Memcpy") > 0 && rate("QFileWrite") > 0) {
        std::printf("\nread throughput / memcpy:            %.3f\n", rate("StorageRead") / rate("Memcpy"));
        std::printf(
            "write throughput / plain QFile write: %.3f\n", rate("StorageWrite") / rate("QFileWrite"));
        if (rate("QFileWriteSynced") > 0)
            std::printf("write throughput / QFile write + fdatasync: %.3f\n",
                rate("StorageWrite") / rate("QFileWriteSynced"));
    }
    return 0;
}
