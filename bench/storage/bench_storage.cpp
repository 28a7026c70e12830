// The container's throughput against its floors, the least work that gives
// the same file or the same bytes, in the same run:
// (a) 2,000 frames of 64 KiB written into a new container and flushed,
//     against the same file written plainly (bench/recorderfloor.h: one
//     pwrite(2) per frame at its place, then the index and the header, each
//     synced);
// (b) a live recording of 256 MiB at 16 KiB, 64 KiB and 1 MiB frames: the
//     journalled store path checkpointed in the journal's own rhythm
//     (Storage::journalCheckpointDue), and for comparison every 64 frames as
//     recorders once did, against the minimal recorder of the same frames
//     (the same layout and reservation ahead, fdatasync on a thread of its
//     own in the same rhythm, the index and header synced at the end);
// (c) the 2,000 frames read back as copies (Storage::frame), against pread(2)
//     of each frame into a byte array of its own; memcpy of the same bytes
//     from memory is shown beside it.
// Every file is removed before its case's timer starts. The cases alternate
// over rounds (BENCH_ROUNDS, 5 by default); printed is the median of the
// rounds' ratios of the program's throughput to its floor's, with its bound:
// the program exits 1 when a ratio falls below it. A plain write(2) without
// syncs is shown beside the writes, for comparison only.
#include "bench/median.h"
#include "bench/ratioreporter.h"
#include "bench/recorderfloor.h"

#include "dorvutils/storage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFrames = 2000;
constexpr int kFrameSize = 64 * 1024;
constexpr int64_t kBytes = int64_t(kFrames) * kFrameSize;
constexpr int kRhythmSizes[] = {16 * 1024, 64 * 1024, 1024 * 1024};
const int kRounds = qEnvironmentVariableIsSet("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 5;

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

QString filePath(const char* name)
{
    return gDir->filePath(QLatin1String(name));
}

// Whether the container at path holds `count` frames, frame(i) == frameAt(i).
template <class F> bool holdsFrames(const QString& path, int count, F&& frameAt)
{
    try {
        zel::Storage storage(path, zel::Storage::ReadOnly);
        if (storage.frameQty() != count)
            return false;
        for (int i = 0; i < count; ++i) {
            if (storage.frame(quint64(i)) != frameAt(i))
                return false;
        }
        return true;
    } catch (const zel::Exception&) {
        return false;
    }
}

bool holdsTheFrames(const QString& path)
{
    return holdsFrames(path, kFrames, [](int i) { return frames()[size_t(i)]; });
}

// (a) The container written and flushed.
void StorageWrite(benchmark::State& state)
{
    frames();
    const QString path = filePath("bench.utdata");
    QFile::remove(path);
    for (auto _ : state) {
        zel::Storage storage(path, zel::Storage::ReadWriteTruncate);
        for (int i = 0; i < kFrames; ++i)
            storage.setFrame(quint64(i), frames()[size_t(i)]);
        storage.close(true);
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
    if (!holdsTheFrames(path))
        state.SkipWithError("the container does not hold the frames");
}

void ContainerFloor(benchmark::State& state)
{
    frames();
    const QString path = filePath("floor.utdata");
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    for (auto _ : state) {
        RecorderFloor floor(name.constData(), RecorderFloor::Container);
        for (const QByteArray& f : frames())
            floor.write(f.constData(), f.size());
        if (!floor.finish())
            state.SkipWithError("the floor's write failed");
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
    if (!holdsTheFrames(path))
        state.SkipWithError("the floor's file does not hold the frames");
}

// One write(2) per frame into a new file, nothing else.
void SequentialWrite(benchmark::State& state)
{
    frames();
    const QByteArray path = QFile::encodeName(filePath("sequential.bin"));
    ::unlink(path.constData());
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (const QByteArray& f : frames()) {
            if (::write(fd, f.constData(), size_t(f.size())) != f.size())
                state.SkipWithError("short write");
        }
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}

// (c) Every frame read as a copy.
void StorageRead(benchmark::State& state)
{
    for (auto _ : state) {
        zel::Storage storage(filePath("bench.utdata"), zel::Storage::ReadOnly);
        for (int i = 0; i < kFrames; ++i) {
            const QByteArray f = storage.frame(quint64(i));
            benchmark::DoNotOptimize(f.constData());
        }
        storage.close(false);
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}

// The same copies with pread(2) from the same file, its offsets known.
void PreadFloor(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(filePath("bench.utdata"));
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        for (int i = 0; i < kFrames; ++i) {
            // A buffer of its own per frame, as each copy is.
            const std::unique_ptr<char[]> f(new char[kFrameSize]);
            if (::pread(fd, f.get(), kFrameSize, off_t(32 + qint64(i) * kFrameSize)) != kFrameSize)
                state.SkipWithError("short read");
            benchmark::DoNotOptimize(f.get());
        }
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}

void Memcpy(benchmark::State& state)
{
    static std::vector<char> source;
    if (source.empty()) {
        source.resize(size_t(kBytes));
        for (int i = 0; i < kFrames; ++i)
            std::memcpy(source.data() + size_t(i) * kFrameSize, frames()[size_t(i)].constData(), kFrameSize);
    }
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

bool holdsSizedFrames(const QString& path, const SizedFrames& f)
{
    return holdsFrames(path, f.count, [&f](int i) { return f.ring[size_t(i % 64)]; });
}

// (b) range(0): the frame size; range(1): 0 in the journal's rhythm, 1 every
// 64 frames.
void RecordingRhythm(benchmark::State& state)
{
    const SizedFrames& f = sizedFrames(int(state.range(0)));
    const bool every64 = state.range(1) == 1;
    const QString path = filePath("rhythm.utdata");
    QFile::remove(path);
    const QHash<QString, QVariant> header {{QStringLiteral("device"), QByteArray(2000, 'd')},
        {QStringLiteral("frameVersion"), 1u}, {QStringLiteral("dateOfRecording"), QDateTime::currentDateTimeUtc()}};
    int checkpoints = 0;
    for (auto _ : state) {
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
    if (!holdsSizedFrames(path, f) || QFile::exists(zel::Storage::journalPathOf(path)))
        state.SkipWithError("the recording does not hold the frames, or its journal stayed");
}

void RecordingFloor(benchmark::State& state)
{
    const SizedFrames& f = sizedFrames(int(state.range(0)));
    const QString path = filePath("floor-rhythm.utdata");
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    for (auto _ : state) {
        RecorderFloor floor(name.constData(), RecorderFloor::Recording);
        for (int i = 0; i < f.count; ++i) {
            const QByteArray& b = f.ring[size_t(i % 64)];
            floor.write(b.constData(), b.size());
        }
        if (!floor.finish())
            state.SkipWithError("the floor's write failed");
    }
    state.SetBytesProcessed(state.iterations() * int64_t(f.count) * f.size);
    if (!holdsSizedFrames(path, f))
        state.SkipWithError("the floor's file does not hold the frames");
}

std::string tagged(const char* name, int size)
{
    return std::string(name) + "/" + std::to_string(size);
}

// A case and its floor one after the other in each round, so that a slower
// spell of the disk falls on both alike. One pass each: a pass is a whole
// file, as a recording is.
void registerRounds()
{
    const auto once = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
    };
    for (int round = 0; round < kRounds; ++round) {
        once(benchmark::RegisterBenchmark("StorageWrite", StorageWrite));
        once(benchmark::RegisterBenchmark("ContainerFloor", ContainerFloor));
        once(benchmark::RegisterBenchmark("SequentialWrite", SequentialWrite));
        benchmark::RegisterBenchmark("StorageRead", StorageRead)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.2);
        benchmark::RegisterBenchmark("PreadFloor", PreadFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.2);
        benchmark::RegisterBenchmark("Memcpy", Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.2);
        for (int size : kRhythmSizes) {
            once(benchmark::RegisterBenchmark(tagged("RecordingRhythm", size).c_str(), RecordingRhythm)
                     ->Args({size, 0}));
            once(benchmark::RegisterBenchmark(tagged("RecordingFloor", size).c_str(), RecordingFloor)->Arg(size));
            once(benchmark::RegisterBenchmark(tagged("RecordingEvery64", size).c_str(), RecordingRhythm)
                     ->Args({size, 1}));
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
    registerRounds();
    RatioReporter reporter("bytes_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The median over the rounds of a case's throughput to another's.
    const auto roundsRatio = [&](const std::string& path, const std::string& floor) {
        const std::vector<double>& a = reporter.everyRate[path];
        const std::vector<double>& b = reporter.everyRate[floor];
        std::vector<double> ratios;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            if (a[i] > 0 && b[i] > 0)
                ratios.push_back(a[i] / b[i]);
        }
        return median(ratios);
    };
    const auto rate = [&](const std::string& name) { return median(reporter.everyRate[name]) / 1e6; };
    // At this program's version, the medians of three runs: the write at
    // 0.95 to 1.03 of its floor, the recordings at 0.88 to 1.38, the read at
    // 0.84 to 0.89. A bound of about half the worst seen fails a path grown
    // three times slower (0.26 to 0.33 when planted), and no spell of the
    // disk's load.
    constexpr double kWriteBound = 0.45;
    constexpr double kReadBound = 0.45;
    constexpr double kRecordingBound = 0.45;
    bool withinBounds = true;
    const auto bounded = [&](const char* label, const std::string& path, const std::string& floor, double bound,
                             const char* floorName) {
        const double ratio = roundsRatio(path, floor);
        if (ratio <= 0)
            return;
        std::printf("%s: %.0f MB/s; floor (%s) %.0f MB/s; ratio %.3f (median of %d rounds; bound: at least %.2f)\n",
            label, rate(path), floorName, rate(floor), ratio, kRounds, bound);
        withinBounds = withinBounds && ratio >= bound;
    };
    std::printf("\n");
    bounded("(a) container write and flush", "StorageWrite", "ContainerFloor", kWriteBound,
        "pwrite(2) of the same layout, index and header synced");
    std::printf("    to a plain write(2) without syncs: %.3f\n", roundsRatio("StorageWrite", "SequentialWrite"));
    for (int size : kRhythmSizes) {
        const std::string label = "(b) recording, frames of " + std::to_string(size) + " bytes";
        bounded(label.c_str(), tagged("RecordingRhythm", size), tagged("RecordingFloor", size), kRecordingBound,
            "the minimal recorder");
        std::printf("    checkpointed every 64 frames instead: %.0f MB/s, ratio %.3f\n",
            rate(tagged("RecordingEvery64", size)),
            roundsRatio(tagged("RecordingEvery64", size), tagged("RecordingFloor", size)));
    }
    bounded("(c) frames read as copies", "StorageRead", "PreadFloor", kReadBound, "pread(2) of each frame");
    std::printf("    to memcpy from memory: %.3f\n", roundsRatio("StorageRead", "Memcpy"));
    if (!withinBounds) {
        std::printf("FAIL: a container path is below its bound against its floor\n");
        return 1;
    }
    return 0;
}
