// Per iteration the emulated device builds the next frame from the
// generated sample file (its scan thread's builder, no pacing) and a chain
// processes it as the live protocol does: extractor input, transformers,
// cumulator, a counting receiver. memcpy of the same frame bytes is the
// ceiling; the real time is the products' frame rate (PRF maximum / beams,
// capped by the product's maximum frame rate). The scan chain also runs on
// frames of 2, 4 and 8 times product A's, each against memcpy of its own
// bytes, and the report gives the slopes of the time per frame in the
// size. The replay runs the reader step over a recorded file against its
// floor, the same frames' bytes summed in place in the mapped file (the
// reader hands on the container's mapping), and Storage::frame()'s copy of
// them against a copy of each frame out of the mapping into one buffer;
// each side passes over the frames once before its clock (the pages mapped
// in); every side reads
// every byte of every frame (a sum of its words), and the sums must agree.
// The replays alternate with their floors over rounds (BENCH_ROUNDS, 7 by
// default) and fail past their bounds.
#include "datasource/cumulators/positionbasedcumulator.h"
#include "datasource/cumulators/singlecumulator.h"
#include "datasource/cumulators/staticcumulator.h"
#include "datasource/extractors/depththresholdbeamextractor.h"
#include "datasource/extractors/scanextractor.h"
#include "datasource/extractors/spaceenvelopezoneextractor.h"
#include "datasource/readers/utdatafilereader.h"
#include "datasource/slice/samplecodes.h"
#include "datasource/steps/steplist.h"
#include "datasource/transformers/softgaintransformer.h"
#include "dorvutils/storage.h"
#include "vorl/emu.h"
#include "vorl/framebuilder.h"
#include "vorl/rawdatafile.h"

#include "bench/pathfloor.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zel::datasource;

namespace {

struct FrameKind
{
    const char* name;
    int beams;
    quint32 samples;
    double realTime; // frames per second the product allows
};
// A and B are the products' own frames; the multiples of A (more beams at
// the same PRF) show how the chain scales once the frame outgrows the
// core's caches. Beams past the sample file's lines are zeros: every step
// does the same work per sample whatever its value.
const FrameKind kinds[] = {
    { "A", 71, 2048, 20000.0 / 71 }, // mirel
    { "B", 128, 4096, 25.0 }, // calden: min(5000 / 128, 25)
    { "A 2x", 142, 2048, 20000.0 / 142 },
    { "A 4x", 284, 2048, 20000.0 / 284 },
    { "A 8x", 568, 2048, 20000.0 / 568 },
};
constexpr int kKindQty = int(sizeof(kinds) / sizeof(kinds[0]));

quint64 bytesOf(const FrameKind& kind)
{
    return zel::vorl::ScanHeader::partSize(quint64(kind.beams), kind.samples, 0);
}

// Reads every byte: the sum of the bytes' 64-bit words (and of the bytes
// after the last whole word).
quint64 sumOf(const char* data, size_t size)
{
    quint64 sum = 0;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        sum += word;
    }
    for (; i < size; ++i)
        sum += quint8(data[i]);
    return sum;
}

class Counter : public QObject
{
    Q_OBJECT
public:
    long count = 0;
    quint64 sum = 0;
    zel::datasource::Slice last;
public slots:
    void renderSlice(const zel::datasource::Slice& slice)
    {
        ++count;
        last = slice;
    }
    void renderSliceList(const zel::datasource::SliceList&) { ++count; }
    void renderFrame(const zel::vorl::FrameData& frame)
    {
        ++count;
        if (!frame.isNull())
            sum += sumOf(frame.data(), frame.size());
    }
};

zel::vorl::RawDataFile& sampleFile()
{
    static zel::vorl::RawDataFile file;
    if (!file.isOpen() && !file.open(QStringLiteral(VORL_SAMPLE_DATA)))
        std::fprintf(stderr, "no sample file at %s\n", VORL_SAMPLE_DATA);
    return file;
}

QVector<zel::vorl::ScanEntry> scansOf(const FrameKind& kind)
{
    zel::vorl::ScanEntry entry;
    entry.base.digitizingFrequency = 3;
    entry.base.samplesPerBeam = kind.samples;
    entry.base.startAngle = -35.0f;
    entry.base.beams.resize(kind.beams);
    return { entry };
}

void report(benchmark::State& state)
{
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void MemcpyFrame(benchmark::State& state)
{
    const FrameKind& kind = kinds[state.range(0)];
    QByteArray frame;
    zel::vorl::Emu::buildFrame(frame, sampleFile(), scansOf(kind), 0, 0, 0, 0);
    QByteArray copy(frame.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(copy.data(), frame.constData(), size_t(frame.size()));
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    report(state);
}

// The device's part of every chain iteration alone, so that the report can
// tell the chain's own cost from the builder's.
void BuildFrame(benchmark::State& state)
{
    const FrameKind& kind = kinds[state.range(0)];
    const QVector<zel::vorl::ScanEntry> scans = scansOf(kind);
    QByteArray frame;
    zel::vorl::FrameBuilder builder;
    quint32 id = 0;
    for (auto _ : state) {
        builder.build(frame, sampleFile(), scans, id, qint32(1000 * (id % 100)), 0, 0);
        benchmark::DoNotOptimize(frame.constData());
        benchmark::ClobberMemory();
        ++id;
    }
    report(state);
}

enum Chain { ScanChain = 1, EnvelopeChain = 2, DepthChain = 3 };

// Whether the scan chain's slice holds the frame's samples gained by the
// rule itself (in double, clamped to the limits, values outside them kept).
bool gainedByTheRule(const Slice& gained, const QByteArray& frame, const ExtractorSettings& e,
    const TransformerSettings& t)
{
    ScanExtractor extractor(nullptr, e);
    Counter raw;
    QObject::connect(&extractor, SIGNAL(output(zel::datasource::Slice)), &raw,
        SLOT(renderSlice(zel::datasource::Slice)));
    extractor.input(zel::vorl::FrameData(frame.constData(), quint32(frame.size())));
    if (raw.last.isNull() || gained.isNull() || raw.last.sampleQty() != gained.sampleQty())
        return false;
    const double f = std::pow(10.0, t.softGain / 20.0);
    for (quint32 i = 0; i < gained.sampleQty(); ++i) {
        const qint16 s = raw.last[i];
        const qint16 expected = s > t.maxAmplitude || s < t.minAmplitude
            ? s
            : qint16(std::min(std::max(std::floor(s * f + 0.5), double(t.minAmplitude)), double(t.maxAmplitude)));
        if (gained[i] != expected)
            return false;
    }
    return true;
}

void LiveChain(benchmark::State& state)
{
    const Chain chain = Chain(state.range(0));
    const FrameKind& kind = kinds[state.range(1)];
    const QVector<zel::vorl::ScanEntry> scans = scansOf(kind);
    const quint32 L = kind.samples;

    ExtractorSettings e;
    e.beamCount = quint32(kind.beams);
    e.sampleCount = quint32(kind.beams) * L;
    TransformerSettings t;
    t.softGain = 6.0;
    t.maxAmplitude = SAMPLE_MAX;
    t.minAmplitude = -SAMPLE_MAX;
    CumulatorSettings c;

    StepList list;
    if (chain == ScanChain) {
        list.append(new ScanExtractor(nullptr, e));
        list.append(new SoftGainTransformer(nullptr, t));
        list.append(new SingleCumulator(nullptr, c));
    } else if (chain == EnvelopeChain) {
        for (int b = 0; b < kind.beams; ++b) {
            BucketStripe stripe;
            stripe.indices.reserve(int(L));
            for (quint32 j = 0; j < L; ++j)
                stripe.indices.append(qint32(b * L + j));
            e.stripes.append(stripe);
        }
        c.sliceQty = 1 << 30;
        c.lastRow = 99;
        c.scanStep = 1.0;
        c.columnQty = kind.beams;
        c.indexStep = 1.0;
        c.indexLength = 1.0;
        c.emitPeriodically = true;
        list.append(new SpaceEnvelopeZoneExtractor(nullptr, e));
        list.append(new SoftGainTransformer(nullptr, t));
        list.append(new PositionBasedCumulator(nullptr, c));
    } else {
        e.beamIndex = quint32(kind.beams / 2);
        e.firstGate.enabled = true;
        e.firstGate.first = 0;
        e.firstGate.last = L / 4;
        e.firstGate.threshold = 2000;
        e.secondGate.first = L / 4;
        e.secondGate.last = L - 1;
        e.secondGate.threshold = 4000;
        c.sliceQty = 100;
        list.append(new DepthThresholdBeamExtractor(nullptr, e));
        list.append(new SoftGainTransformer(nullptr, t));
        list.append(new StaticCumulator(nullptr, c));
    }
    Counter counter;
    const bool lists = list.last()->outputType() == 2;
    list.setOutput(&counter, lists ? "1renderSliceList(const zel::datasource::SliceList&)"
                                   : "1renderSlice(const zel::datasource::Slice&)");
    list.connectSteps();
    auto* cumulator = static_cast<Cumulator*>(list.last());

    QByteArray frame;
    zel::vorl::FrameBuilder builder;
    quint32 id = 0;
    for (auto _ : state) {
        builder.build(frame, sampleFile(), scans, id, qint32(1000 * (id % 100)), 0, 0);
        list.first()->input(zel::vorl::FrameData(frame.constData(), quint32(frame.size())));
        // A thickness view collects once per run: start the next run.
        if (chain == DepthChain && int(cumulator->slices().slices.size()) >= c.sliceQty)
            cumulator->reset();
        ++id;
    }
    if (chain == ScanChain && !gainedByTheRule(counter.last, frame, e, t))
        state.SkipWithError("the gained samples differ from the rule");
    benchmark::DoNotOptimize(counter.count);
    report(state);
}

QTemporaryDir* gDir = nullptr;
constexpr int kReplayFrames = 2000;
// About half again the worst rounds seen (reader 1.06 to 1.12, copy 1.01
// to 1.03) and more, so that a path three times slower fails.
constexpr double kReaderBound = 2.0;
constexpr double kCopyBound = 2.0;

QString replayPath()
{
    return gDir->filePath(QStringLiteral("replay.utdata"));
}

void writeReplay()
{
    zel::Storage storage(replayPath(), zel::Storage::ReadWriteTruncate);
    QByteArray frame;
    const auto scans = scansOf(kinds[0]);
    for (int i = 0; i < kReplayFrames; ++i) {
        zel::vorl::Emu::buildFrame(frame, sampleFile(), scans, quint32(i), i, 0, 0);
        storage.setFrame(quint64(i), frame);
    }
    storage.close(true);
}

// The sum of every frame's bytes over one pass, as pread gives them.
quint64 gReplaySum = 0;

// The reader step over the recorded file: every frame handed on as the
// container lends it (its mapping) and summed by the receiver.
void ReplayReader(benchmark::State& state)
{
    zel::Storage storage(replayPath(), zel::Storage::ReadOnly);
    ReaderSettings s;
    s.storage = &storage;
    for (int i = 0; i < kReplayFrames; ++i)
        s.frameIds.append(quint32(i));
    UtDataFileReader reader(nullptr, s);
    Counter counter;
    QObject::connect(&reader, SIGNAL(output(zel::vorl::FrameData)), &counter, SLOT(renderFrame(zel::vorl::FrameData)));
    reader.run(); // warm the page cache
    if (counter.sum != gReplaySum)
        state.SkipWithError("the reader's bytes differ from pread's");
    for (auto _ : state)
        for (int r = 0; r < plantedRepeats(); ++r)
            reader.run();
    if (counter.count != long(state.iterations() * plantedRepeats() + 1) * kReplayFrames)
        state.SkipWithError("the reader did not hand on every frame");
    benchmark::DoNotOptimize(counter.sum);
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()) * kReplayFrames, benchmark::Counter::kIsRate);
}

// Where the recorded frames lie in the file, in id order.
QList<qint64> replayOffsets()
{
    zel::Storage storage(replayPath(), zel::Storage::ReadOnly);
    QList<qint64> offsets;
    QHash<quint64, qint64>& index = storage.getFrameIdMap();
    for (int i = 0; i < kReplayFrames; ++i)
        offsets.append(index.value(quint64(i)));
    storage.putFrameIdMap(false);
    return offsets;
}

size_t replayFrameSize()
{
    return zel::vorl::ScanHeader::partSize(kinds[0].beams, kinds[0].samples, 0);
}

// The recorded file mapped read-only, as the container maps it at its
// opening, and its frames' offsets.
class MappedReplay
{
public:
    MappedReplay()
        : offsets(replayOffsets())
    {
        const int fd = ::open(QFile::encodeName(replayPath()).constData(), O_RDONLY);
        mLength = fd >= 0 ? ::lseek(fd, 0, SEEK_END) : 0;
        void* map = mLength > 0 ? ::mmap(nullptr, size_t(mLength), PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
        if (fd >= 0)
            ::close(fd);
        mMap = map == MAP_FAILED ? nullptr : static_cast<const char*>(map);
    }
    ~MappedReplay()
    {
        if (mMap)
            ::munmap(const_cast<char*>(mMap), size_t(mLength));
    }
    MappedReplay(const MappedReplay&) = delete;
    MappedReplay& operator=(const MappedReplay&) = delete;
    const char* bytes() const { return mMap; }
    const QList<qint64> offsets;

private:
    const char* mMap = nullptr;
    off_t mLength = 0;
};

// The sum of every frame summed in place in the mapping.
quint64 sumInPlace(const MappedReplay& replay)
{
    const size_t size = replayFrameSize();
    quint64 sum = 0;
    for (qint64 offset : replay.offsets)
        sum += sumOf(replay.bytes() + offset, size);
    return sum;
}

// The reader's floor: the least work that gives its result, every byte of
// every frame read in place where the file is mapped, at the offsets of the
// index. One pass before the clock, as the reader's, maps the pages in.
void ReplayMapped(benchmark::State& state)
{
    const MappedReplay replay;
    if (!replay.bytes() || sumInPlace(replay) != gReplaySum) {
        state.SkipWithError("the mapped bytes differ from pread's");
        return;
    }
    for (auto _ : state) {
        if (sumInPlace(replay) != gReplaySum)
            state.SkipWithError("the mapped bytes differ from pread's");
    }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()) * kReplayFrames, benchmark::Counter::kIsRate);
}

// Storage::frame()'s floor: a copy of each frame, copied out of the mapping
// into one buffer, then summed.
void ReplayMappedCopy(benchmark::State& state)
{
    const MappedReplay replay;
    const size_t size = replayFrameSize();
    std::unique_ptr<char[]> buffer(new char[size]);
    if (!replay.bytes() || sumInPlace(replay) != gReplaySum) {
        state.SkipWithError("the mapped bytes differ from pread's");
        return;
    }
    for (auto _ : state) {
        quint64 sum = 0;
        for (qint64 offset : replay.offsets) {
            std::memcpy(buffer.get(), replay.bytes() + offset, size);
            benchmark::ClobberMemory();
            sum += sumOf(buffer.get(), size);
        }
        if (sum != gReplaySum)
            state.SkipWithError("the copied bytes differ from pread's");
    }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()) * kReplayFrames, benchmark::Counter::kIsRate);
}

// Storage::frame()'s copy of each frame, as a caller that keeps it gets it.
void ReplayFrameCopy(benchmark::State& state)
{
    zel::Storage storage(replayPath(), zel::Storage::ReadOnly);
    for (int i = 0; i < kReplayFrames; ++i) // map the pages in, as the floor does
        benchmark::DoNotOptimize(storage.frame(quint64(i)).size());
    for (auto _ : state) {
        quint64 sum = 0;
        for (int r = 0; r < plantedRepeats(); ++r) {
            sum = 0;
            for (int i = 0; i < kReplayFrames; ++i) {
                const QByteArray frame = storage.frame(quint64(i));
                sum += sumOf(frame.constData(), size_t(frame.size()));
            }
        }
        if (sum != gReplaySum)
            state.SkipWithError("frame()'s bytes differ from pread's");
    }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()) * kReplayFrames, benchmark::Counter::kIsRate);
}

// One pass of pread over the recorded frames: the sum the replays must give.
quint64 replaySum()
{
    const int fd = ::open(QFile::encodeName(replayPath()).constData(), O_RDONLY);
    const size_t size = replayFrameSize();
    std::unique_ptr<char[]> buffer(new char[size]);
    quint64 sum = 0;
    for (qint64 offset : replayOffsets()) {
        if (::pread(fd, buffer.get(), size, offset) != ssize_t(size)) {
            sum = 0;
            break;
        }
        sum += sumOf(buffer.get(), size);
    }
    ::close(fd);
    return sum;
}

// Prints the chains' table once every run has reported.
class ChainReporter : public RatioReporter
{
public:
    ChainReporter()
        : RatioReporter("fps")
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        RatioReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto it = run.counters.find("fps");
            if (it != run.counters.end())
                mFps[run.benchmark_name()] = it->second.value;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // "steps only": the chain's own frames per second once the builder's
        // time per frame is taken out (for reading, not a goal).
        std::printf("\n%-34s %12s %10s %12s %12s\n", "chain (builder included)", "frames/s", "x memcpy",
            "x real time", "steps only");
        for (int k = 0; k < 2; ++k) {
            const std::string kindArg = std::to_string(k);
            const double ceiling = find("MemcpyFrame/" + kindArg + "/");
            const double builder = find("BuildFrame/" + kindArg + "/");
            for (int chain = 1; chain <= 3; ++chain) {
                const double fps = find("LiveChain/" + std::to_string(chain) + "/" + kindArg + "/");
                std::printf("chain %d, frame %-24s %12.0f %10.3f %12.1f %12.0f\n", chain, kinds[k].name, fps,
                    ceiling > 0 ? fps / ceiling : 0.0, fps / kinds[k].realTime, stepsOnly(fps, builder));
            }
            std::printf("memcpy, frame %-20s %12.0f\n", kinds[k].name, ceiling);
            std::printf("builder, frame %-19s %12.0f\n", kinds[k].name, builder);
        }
        printScaling();
    }

private:
    static double stepsOnly(double fps, double builder)
    {
        return fps > 0 && builder > fps ? 1.0 / (1.0 / fps - 1.0 / builder) : 0.0;
    }

    // Chain 1 at every frame size, in the order of the sizes, each against
    // memcpy of its own bytes, and the slopes of the time per frame in the
    // frame size (log-log least squares: 1 is linear).
    void printScaling() const
    {
        int order[kKindQty];
        for (int k = 0; k < kKindQty; ++k)
            order[k] = k;
        std::sort(order, order + kKindQty, [](int a, int b) { return bytesOf(kinds[a]) < bytesOf(kinds[b]); });
        // "builder x memcpy": the device's part alone against memcpy, the
        // most the chain's ratio can reach at that size.
        std::printf("\n%-12s %10s %12s %12s %10s %12s %16s\n", "chain 1", "x A bytes", "frames/s", "memcpy/s",
            "x memcpy", "steps only", "builder x memcpy");
        std::vector<double> x, chainTime, copyTime, stepsTime;
        for (const int k : order) {
            const std::string kindArg = std::to_string(k);
            const double ceiling = find("MemcpyFrame/" + kindArg + "/");
            const double fps = find("LiveChain/1/" + kindArg + "/");
            const double builder = find("BuildFrame/" + kindArg + "/");
            const double own = stepsOnly(fps, builder);
            const double scale = double(bytesOf(kinds[k])) / double(bytesOf(kinds[0]));
            std::printf("%-12s %10.2f %12.0f %12.0f %10.3f %12.0f %16.3f\n", kinds[k].name, scale, fps, ceiling,
                ceiling > 0 ? fps / ceiling : 0.0, own, ceiling > 0 ? builder / ceiling : 0.0);
            if (fps > 0 && ceiling > 0 && own > 0) {
                x.push_back(std::log(scale));
                chainTime.push_back(-std::log(fps));
                copyTime.push_back(-std::log(ceiling));
                stepsTime.push_back(-std::log(own));
            }
        }
        std::printf("slope in the frame size: chain %.3f, memcpy %.3f, steps only %.3f\n", slope(x, chainTime),
            slope(x, copyTime), slope(x, stepsTime));
    }

    static double slope(const std::vector<double>& x, const std::vector<double>& y)
    {
        const double n = double(x.size());
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            sx += x[i];
            sy += y[i];
            sxx += x[i] * x[i];
            sxy += x[i] * y[i];
        }
        const double d = n * sxx - sx * sx;
        return d > 0 ? (n * sxy - sx * sy) / d : 0.0;
    }

    double find(const std::string& prefix) const
    {
        for (const auto& entry : mFps) {
            if (entry.first.rfind(prefix, 0) == 0)
                return entry.second;
        }
        return 0.0;
    }
    std::map<std::string, double> mFps;
};

} // namespace

BENCHMARK(MemcpyFrame)->DenseRange(0, kKindQty - 1)->UseRealTime();
BENCHMARK(BuildFrame)->DenseRange(0, kKindQty - 1)->UseRealTime();
BENCHMARK(LiveChain)->ArgsProduct({ { 1 }, benchmark::CreateDenseRange(0, kKindQty - 1, 1) })->UseRealTime();
BENCHMARK(LiveChain)->ArgsProduct({ { 2, 3 }, { 0, 1 } })->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    gDir = &dir;
    writeReplay();
    gReplaySum = replaySum();
    if (gReplaySum == 0) {
        std::fprintf(stderr, "the recorded file holds no frames of the expected size\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    // The replays and their floors alternate over rounds, after the chains.
    registerRounds(benchRounds(7), "ReplayReader", ReplayReader, "ReplayMapped", ReplayMapped,
        benchmark::kMillisecond, 0.2, true);
    registerRounds(benchRounds(7), "ReplayFrameCopy", ReplayFrameCopy, "ReplayMappedCopy", ReplayMappedCopy,
        benchmark::kMillisecond, 0.2, true);
    ChainReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Per pass of the 2000 frames, every byte read.
    PathAndFloor reader;
    reader.addRates(reporter, "ReplayReader", "ReplayMapped");
    PathAndFloor copy;
    copy.addRates(reporter, "ReplayFrameCopy", "ReplayMappedCopy");
    std::printf("\n");
    bool within = reader.print("replay, reader step (2000 frames)", "the mapped file's bytes summed in place",
        kReaderBound, 1e6, "us a frame");
    within = copy.print("replay, Storage::frame()'s copy", "each frame copied out of the mapping into a buffer",
                 kCopyBound, 1e6, "us a frame")
        && within;
    return boundsVerdict(within);
}

#include "bench_datasource.moc"
