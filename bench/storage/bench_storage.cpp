// Writes 2,000 frames of 64 KiB into a container, flushes, reopens and reads
// them all; records the same frames as a live recording does, with the
// crash journal checkpointed every 64 frames and the final flush; the same
// bytes are copied with memcpy, written with a plain QFile (also once made
// durable with fdatasync, as a flush does) and with plain sequential
// write(2) calls, and the container's throughput is printed relative to
// those. Each write case writes a new file and reads it back once after its
// runs, comparing it with the frames.
#include "bench/ratioreporter.h"

#include "dorvutils/storage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

// Each write case writes a new file, as a recording does: the last run's
// file goes with the timing paused. Truncating it in the run instead would
// time the file system giving back (and discarding) the blocks of a synced
// file, which the never-synced plain files do not have yet.
void removeUntimed(benchmark::State& state, const QString& path)
{
    state.PauseTiming();
    QFile::remove(path);
    state.ResumeTiming();
}

void writeContainer()
{
    zel::Storage storage(containerPath(), zel::Storage::ReadWriteTruncate);
    for (int i = 0; i < kFrames; ++i)
        storage.setFrame(quint64(i), frames()[size_t(i)]);
    storage.setValue(QStringLiteral("bench"), 1);
    storage.close(true);
}

// Whether the container at path holds every frame as written.
bool containerHoldsFrames(const QString& path)
{
    zel::Storage storage(path, zel::Storage::ReadOnly);
    if (storage.frameQty() != kFrames)
        return false;
    for (int i = 0; i < kFrames; ++i) {
        if (storage.frame(quint64(i)) != frames()[size_t(i)])
            return false;
    }
    return true;
}

// Whether the plain file at path holds the frames one after the other.
bool plainHoldsFrames(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != kBytes)
        return false;
    for (int i = 0; i < kFrames; ++i) {
        if (file.read(kFrameSize) != frames()[size_t(i)])
            return false;
    }
    return true;
}

void StorageWrite(benchmark::State& state)
{
    frames();
    for (auto _ : state) {
        removeUntimed(state, containerPath());
        writeContainer();
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
    if (!containerHoldsFrames(containerPath()))
        state.SkipWithError("the container does not hold the frames");
}

// A live recording's store path: the journal begun on the empty container,
// a checkpoint every 64 frames (as the recorder makes them), a last one and
// the final flush, then the journal removed.
void StorageRecordJournalled(benchmark::State& state)
{
    frames();
    const QString path = gDir->filePath(QStringLiteral("recording.utdata"));
    const QHash<QString, QVariant> header {{QStringLiteral("device"), QByteArray(2000, 'd')},
        {QStringLiteral("frameVersion"), 1u}, {QStringLiteral("dateOfRecording"), QDateTime::currentDateTimeUtc()}};
    for (auto _ : state) {
        removeUntimed(state, path);
        zel::Storage storage(path, zel::Storage::ReadWriteTruncate);
        storage.beginJournal(header);
        for (int i = 0; i < kFrames; ++i) {
            const QByteArray& f = frames()[size_t(i)];
            storage.setFrame(quint64(i), QByteArray::fromRawData(f.constData(), f.size()));
            if (storage.pendingJournalRecords() >= 64)
                storage.checkpoint();
        }
        storage.checkpoint();
        storage.close(true);
        storage.endJournal(true);
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
    if (!containerHoldsFrames(path) || QFile::exists(zel::Storage::journalPathOf(path)))
        state.SkipWithError("the recording does not hold the frames, or its journal stayed");
}

// The plain write of the same frames; with synced, made durable as a
// container flush makes it.
void writePlain(benchmark::State& state, bool synced)
{
    frames();
    const QString path = gDir->filePath(QStringLiteral("plain.bin"));
    for (auto _ : state) {
        removeUntimed(state, path);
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
    if (!plainHoldsFrames(path))
        state.SkipWithError("the plain file does not hold the frames");
}

void QFileWrite(benchmark::State& state)
{
    writePlain(state, false);
}

// One write(2) per frame into a new file, nothing else.
void SequentialWrite(benchmark::State& state)
{
    frames();
    const QByteArray path = QFile::encodeName(gDir->filePath(QStringLiteral("sequential.bin")));
    for (auto _ : state) {
        removeUntimed(state, QFile::decodeName(path));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (const QByteArray& f : frames()) {
            if (::write(fd, f.constData(), size_t(f.size())) != f.size())
                state.SkipWithError("short write");
        }
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
    if (!plainHoldsFrames(QFile::decodeName(path)))
        state.SkipWithError("the plain file does not hold the frames");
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
BENCHMARK(StorageRecordJournalled)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SequentialWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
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
    if (rate("SequentialWrite") > 0) {
        std::printf("write throughput / plain write(2):    %.3f\n", rate("StorageWrite") / rate("SequentialWrite"));
        std::printf("recording with the journal / plain write(2): %.3f (goal: at least 0.8)\n",
            rate("StorageRecordJournalled") / rate("SequentialWrite"));
    }
    return 0;
}
