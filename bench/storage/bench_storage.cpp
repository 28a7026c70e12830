// Writes 2,000 frames of 64 KiB into a container, flushes, reopens and reads
// them all; records the same frames as a live recording does, with the
// crash journal checkpointed every 64 frames and the final flush; the same
// bytes are copied with memcpy, written with a plain QFile (also once made
// durable with fdatasync, as a flush does) and with plain sequential
// write(2) calls, and the container's throughput is printed relative to
// those. Each write case writes a new file and reads it back once after its
// runs, comparing it with the frames.
//
// The recording's sync rhythm, per frame size (16 KiB, 64 KiB, 1 MiB; 256 MiB
// of frames each): the journalled store path checkpointed in the journal's
// own rhythm (Storage::journalCheckpointDue) and, for comparison, every 64
// frames as recorders once did, against the disk's own sync bandwidth in the
// same run: the same bytes written with one write(2) per frame and made
// durable with one fdatasync at the end, as `dd conv=fdatasync` does.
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

// 256 MiB of frames of one size: a ring of 64 distinct frames.
struct SizedFrames
{
    int size;
    int count;
    std::vector<QByteArray> ring;
};

const SizedFrames& sizedFrames(int size)
{
    static std::map<int, SizedFrames> all;
    SizedFrames& f = all[size];
    if (f.ring.empty()) {
        f.size = size;
        f.count = int((int64_t(256) << 20) / size);
        for (int i = 0; i < 64; ++i) {
            QByteArray b(size, Qt::Uninitialized);
            for (int j = 0; j < size; ++j)
                b[j] = char((i * 31 + j * 7) & 0xFF);
            f.ring.push_back(b);
        }
    }
    return f;
}

// range(0): the frame size; range(1): 0 in the journal's rhythm, 1 every 64
// frames.
void RecordingRhythm(benchmark::State& state)
{
    const SizedFrames& f = sizedFrames(int(state.range(0)));
    const bool every64 = state.range(1) == 1;
    const QString path = gDir->filePath(QStringLiteral("rhythm.utdata"));
    const QHash<QString, QVariant> header {{QStringLiteral("device"), QByteArray(2000, 'd')},
        {QStringLiteral("frameVersion"), 1u}};
    int checkpoints = 0;
    for (auto _ : state) {
        removeUntimed(state, path);
        zel::Storage storage(path, zel::Storage::ReadWriteTruncate);
        storage.beginJournal(header);
        checkpoints = 0;
        for (int i = 0; i < f.count; ++i) {
            const QByteArray& b = f.ring[size_t(i % 64)];
            storage.setFrame(quint64(i), QByteArray::fromRawData(b.constData(), b.size()));
            if (every64 ? storage.pendingJournalRecords() >= 64 : storage.journalCheckpointDue()) {
                storage.checkpoint();
                ++checkpoints;
            }
        }
        storage.checkpoint();
        storage.close(true);
        storage.endJournal(true);
    }
    state.counters["checkpoints"] = checkpoints + 1;
    state.SetBytesProcessed(state.iterations() * int64_t(f.count) * f.size);
    zel::Storage check(path, zel::Storage::ReadOnly);
    if (check.frameQty() != f.count || check.frame(quint64(f.count - 1)) != f.ring[size_t((f.count - 1) % 64)])
        state.SkipWithError("the recording does not hold the frames");
}

// The floor: one write(2) per frame, one fdatasync at the end.
void SyncedWrite(benchmark::State& state)
{
    const SizedFrames& f = sizedFrames(int(state.range(0)));
    const QByteArray path = QFile::encodeName(gDir->filePath(QStringLiteral("synced.bin")));
    for (auto _ : state) {
        removeUntimed(state, QFile::decodeName(path));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (int i = 0; i < f.count; ++i) {
            const QByteArray& b = f.ring[size_t(i % 64)];
            if (::write(fd, b.constData(), size_t(b.size())) != b.size())
                state.SkipWithError("short write");
        }
        ::fdatasync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(f.count) * f.size);
}

constexpr int kRhythmSizes[] = {16 * 1024, 64 * 1024, 1024 * 1024};

// Each size's three cases one after the other, so that a slower spell of the
// disk falls on a case and its reference alike.
void registerRhythm()
{
    for (int size : kRhythmSizes) {
        benchmark::RegisterBenchmark("SyncedWrite", SyncedWrite)->Arg(size)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark("RecordingRhythm", RecordingRhythm)
            ->Args({size, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark("RecordingRhythm", RecordingRhythm)
            ->Args({size, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
    }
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
    registerRhythm();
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
    for (int size : kRhythmSizes) {
        const std::string tag = "/" + std::to_string(size);
        const double floor = reporter.rates["SyncedWrite" + tag];
        const double rhythm = reporter.rates["RecordingRhythm" + tag + "/0"];
        const double every64 = reporter.rates["RecordingRhythm" + tag + "/1"];
        if (floor > 0 && rhythm > 0)
            std::printf("recording, frames of %7d bytes: %.0f MB/s; reference: write(2) + fdatasync %.0f MB/s; "
                        "ratio %.3f (goal: at least 0.8); every 64 frames instead: %.0f MB/s, ratio %.3f\n",
                size, rhythm / 1e6, floor / 1e6, rhythm / floor, every64 / 1e6, every64 / floor);
    }
    return 0;
}
