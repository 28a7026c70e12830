// The view cursors' peak fan-out per frame, as the view thread runs it:
// (a) one frame of a DAC cursor alone (DacCursor), and of the DAC cursor
// with four gates (AScanDac), each against a plain search of the same curve
// and gates over the same frame (DacReference, Reference): the largest
// ratio of sample to curve and the first sample reaching the lowest
// sub-curve over the curve's span, then each gate window's largest sample
// and first sample over its level. The details:
// under the view's data lock, YViewCursorManager::calculatePeaks over one
// A-scan line of 4096 samples (extractor 1, cumulator 2) with a DAC cursor
// on a 4-point curve and sub-curves at 50 % and 25 %, and four gates of
// 1024 samples each (the first follows the peak) at a level under the
// noise, so that every gate finds its raw peak and flank every frame: the
// configuration in acquisition (the file plays, on an emulator held to no
// frame of its own). 64 frames are cycled so that the echo
// moves and the raw peaks and flanks are rewritten every frame. The
// reference, in the same run, is a plain loop finding the largest sample
// and its index over the same samples (the whole line for the DAC cursor,
// then each gate's window; see above). Prints the ratio and the microseconds per
// frame (goal: at most 50), and the time outside the search (look-ups,
// transactions, positions). FrameAndTick adds to each frame the publication
// of the view's cursors (the GUI thread's, four times a second), which
// writes the frame's results into the tree as one change.
//
// The measurement boxes, in the same run against the same plain loop over
// their own samples: (b) a square box over the whole of a 1000 x 1000 C-scan
// (1000 slices of 1000 samples), (c) an angular box over every beam of a
// 128-beam x 1024-sample S-scan (one slice); 64 frames each, borrowed from one
// buffer at moving offsets so that the peaks move.
#include "bench/median.h"
#include "bench/pathfloor.h"
#include "bench/ratioreporter.h"
#include "bench/waituntil.h"

#include "views/class/yview.h"
#include "views/draw/ascanviewproperties.h"
#include "views/draw/cursors/yangularbox.h"
#include "views/draw/cursors/ysquarebox.h"
#include "views/draw/cursors/ycurvecursordac.h"
#include "views/draw/cursors/ygatecursor.h"
#include "views/draw/yviewcursormanager.h"
#include "views/tests/testncview.h"

#include "config/config.h"
#include "config/configuserstate.h"
#include "config/curves/daccurve.h"
#include "config/curves/daccurvelist.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/part.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "datasource/slice/slicelist.h"
#include "device/list.h"
#include "device/utlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/box.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/datafeedmutexlocker.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"
#include "vorl/device.h"
#include "vorl/emu.h"
#include "vorl/vorl.h"
#include "ylib/logger.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <emmintrin.h>
#include <cstdio>
#include <vector>
#include <functional>
#include <memory>

using namespace zel;
using param::Transaction;

namespace {

constexpr unsigned kSamples = 4096;
constexpr int kFrames = 64;
constexpr const char* kDevice = "emu-mirel1664";
constexpr int kGates = 4;
constexpr unsigned kGateWindow = 1024;
// Under the noise (0..400 of 16376), so that every window holds a peak.
constexpr double kGateLevel = 0.5;
const int kRounds = qEnvironmentVariableIsSet("BENCH_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 7;

// A view of a given kind with linear axes, for the boxes: they read only
// its kind, its ranges and its scan.
class BoxView : public YView
{
public:
    BoxView(int type, const QString& fileId, const QString& scanName, int horizontal, int vertical)
        : YView(type, fileId, scanName, false, true, cursor::Axis(horizontal), cursor::Axis(vertical), QString(),
            TestNcView::steps())
    {
        allocateExtendedProperties();
    }
    ~BoxView() override { disconnectDataFeed(); }
    void setRanges(double h0, double h1, double v0, double v1)
    {
        mRanges[0] = float(h0);
        mRanges[1] = float(h1);
        mRanges[2] = float(v0);
        mRanges[3] = float(v1);
    }
    void computeLimits() override {}
    void horizontalRange(float& first, float& second) override
    {
        first = mRanges[0];
        second = mRanges[1];
    }
    void verticalRange(float& first, float& second) override
    {
        first = mRanges[2];
        second = mRanges[3];
    }
    void cursorPosToPixel(session::CursorPos*, int& x, int& y) override { x = y = 0; }
    void dataPointToPixel(ViewDataPoint& point) override { point.x = point.y = 0; }
    void clearBuffers() override {}
    void allocateExtendedProperties() override
    {
        delete renderData().kindProperties();
        renderRecord().setKindProperties(new AScanViewProperties);
    }

private:
    float mRanges[4] = {0.0f, 1.0f, 0.0f, 1.0f};
};

// Frames borrowed from one buffer of noise and a moving indication, `count`
// slices of `samples` each; frame i starts i columns further in.
struct BoxFrames
{
    std::vector<qint16> buffer;
    QVector<datasource::SliceList> frames;
    quint64 samplesPerFrame = 0;

    void build(int count, unsigned samples)
    {
        const int columns = count + kFrames;
        buffer.resize(size_t(columns) * samples);
        quint32 noise = 777u;
        for (int c = 0; c < columns; ++c) {
            for (unsigned s = 0; s < samples; ++s) {
                noise = noise * 1103515245u + 12345u;
                double v = (noise >> 16) % 2000;
                // A blob that the moving window carries across the box.
                const double d = std::hypot(double(c % 300) - 150.0, double(s % 400) - 200.0);
                if (d < 40.0)
                    v += 14000.0 * (1.0 - d / 40.0);
                buffer[size_t(c) * samples + s] = qint16(v);
            }
        }
        samplesPerFrame = quint64(count) * samples;
        for (int i = 0; i < kFrames; ++i) {
            datasource::SliceList list;
            for (int c = 0; c < count; ++c)
                list.slices.append(datasource::Slice::borrowed(&buffer[size_t(i + c) * samples], samples, c, 0));
            list.receivedQty = list.expectedQty = count;
            frames.append(list);
        }
    }
    // Frame i as one slice of all its samples.
    void buildSingle(unsigned samples)
    {
        buffer.resize(size_t(samples) + size_t(kFrames) * 997u);
        quint32 noise = 999u;
        for (size_t s = 0; s < buffer.size(); ++s) {
            noise = noise * 1103515245u + 12345u;
            double v = (noise >> 16) % 2000;
            if (s % 1024 > 300 && s % 1024 < 340 && (s / 1024) % 16 < 4)
                v += 12000.0;
            buffer[s] = qint16(v);
        }
        samplesPerFrame = samples;
        for (int i = 0; i < kFrames; ++i) {
            datasource::SliceList list;
            list.slices.append(datasource::Slice::borrowed(&buffer[size_t(i) * 997u], samples, 0, 0));
            frames.append(list);
        }
    }
};

// The DAC curve as the plain search reads it: the lowest sub-curve's row
// and the curve's own, over the curve's visible span.
// The DAC curve as the plain search reads it: the reciprocal of the curve's
// row and the lowest sub-curve as the largest sample code that stays below
// it, both made once.
struct PlainCurve
{
    std::vector<float> inverse;
    std::vector<qint16> below;
    int first = 0;
    int last = 0;
};

struct Setup
{
    config::File* file = nullptr;
    std::unique_ptr<TestNcView> view;
    // A view of the same scan with the DAC cursor alone.
    std::unique_ptr<TestNcView> dacView;
    PlainCurve curve;
    QVector<datasource::SliceList> frames;
    QList<YViewCursor*> gates;
    // The boxes' file, views and frames.
    config::File* sectorFile = nullptr;
    std::unique_ptr<BoxView> cscan;
    std::unique_ptr<BoxView> sscan;
    BoxFrames cscanFrames;
    BoxFrames sscanFrames;
};

Setup* gSetup = nullptr;

// An echo that walks along the curve and grows and shrinks, over a little noise.
datasource::SliceList frameAt(int i)
{
    datasource::Slice slice(kSamples, datasource::ScanExtractorType, datasource::TimeBasedCumulatorType);
    qint16* samples = slice.data();
    quint32 noise = 12345u + quint32(i);
    for (unsigned s = 0; s < kSamples; ++s) {
        noise = noise * 1103515245u + 12345u;
        samples[s] = qint16((noise >> 16) % 400);
    }
    const int centre = 400 + i * 50;
    const double height = 0.3 + 0.6 * ((i * 7) % 10) / 10.0;
    for (int s = centre - 20; s <= centre + 20; ++s)
        samples[s] = qint16(16376 * height * (1.0 - std::abs(s - centre) / 25.0));
    datasource::SliceList list;
    list.slices.append(slice);
    return list;
}

void Cursors(benchmark::State& bench)
{
    YViewCursorManager& manager = gSetup->view->cursorManager();
    const int repeats = plantedRepeats();
    int i = 0;
    for (auto _ : bench) {
        for (int r = 0; r < repeats; ++r) {
            session::DatafeedMutexLocker lock(gSetup->view.get());
            manager.calculatePeaks(
                gSetup->frames.at(i), datasource::BeamExtractorType, datasource::SingleCumulatorType);
        }
        i = (i + 1) % kFrames;
    }
    bench.SetItemsProcessed(bench.iterations());
}

void DacCursor(benchmark::State& bench)
{
    YViewCursorManager& manager = gSetup->dacView->cursorManager();
    const int repeats = plantedRepeats();
    int i = 0;
    for (auto _ : bench) {
        for (int r = 0; r < repeats; ++r) {
            session::DatafeedMutexLocker lock(gSetup->dacView.get());
            manager.calculatePeaks(
                gSetup->frames.at(i), datasource::BeamExtractorType, datasource::SingleCumulatorType);
        }
        i = (i + 1) % kFrames;
    }
    bench.SetItemsProcessed(bench.iterations());
}

// A frame followed by the view's publication, which the GUI thread runs
// four times a second: what a publication adds to a frame.
void FrameAndTick(benchmark::State& bench)
{
    YViewCursorManager& manager = gSetup->view->cursorManager();
    int i = 0;
    for (auto _ : bench) {
        {
            session::DatafeedMutexLocker lock(gSetup->view.get());
            manager.calculatePeaks(
                gSetup->frames.at(i), datasource::BeamExtractorType, datasource::SingleCumulatorType);
        }
        manager.publishResults();
        i = (i + 1) % kFrames;
    }
    bench.SetItemsProcessed(bench.iterations());
}

// Eight samples at a time, as a plain SSE2 loop reads them.
__m128i eightAt(const qint16* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// The floor of the curve search: one pass over the samples against the
// precomputed row of the lowest sub-curve, eight samples a compare, and the
// ratio to the curve (a multiplication by the precomputed reciprocal) only
// in the eights where a sample reaches it: the sample standing highest
// against the curve and the first reaching the lowest sub-curve.
void plainCurveSearch(const qint16* samples, const PlainCurve& curve)
{
    const qint16* below = curve.below.data();
    const float* inverse = curve.inverse.data();
    float best = 0.0f;
    int peak = -1;
    int flank = -1;
    const auto visit = [&](int i) {
        if (samples[i] <= below[i])
            return;
        if (flank < 0)
            flank = i;
        const float ratio = float(samples[i]) * inverse[i];
        if (ratio > best) {
            best = ratio;
            peak = i;
        }
    };
    int s = curve.first;
    for (; s + 8 <= curve.last; s += 8) {
        if (_mm_movemask_epi8(_mm_cmpgt_epi16(eightAt(samples + s), eightAt(below + s))) == 0)
            continue;
        for (int i = s; i < s + 8; ++i)
            visit(i);
    }
    for (; s < curve.last; ++s)
        visit(s);
    benchmark::DoNotOptimize(best);
    benchmark::DoNotOptimize(peak);
    benchmark::DoNotOptimize(flank);
}

// The first sample of samples[first..last] at or over the level, or -1; a
// window of whole eights (the gates' are).
qint32 firstOver(const qint16* samples, quint32 first, quint32 last, qint16 level)
{
    const __m128i under = _mm_set1_epi16(qint16(level - 1));
    for (quint32 s = first; s + 8 <= last + 1; s += 8) {
        const int mask = _mm_movemask_epi8(_mm_cmpgt_epi16(eightAt(samples + s), under));
        if (mask != 0)
            return qint32(s + quint32(__builtin_ctz(unsigned(mask))) / 2);
    }
    return -1;
}

void DacReference(benchmark::State& bench)
{
    int i = 0;
    for (auto _ : bench) {
        plainCurveSearch(gSetup->frames.at(i).slices.first().samples(), gSetup->curve);
        i = (i + 1) % kFrames;
    }
    bench.SetItemsProcessed(bench.iterations());
}

// The largest sample of samples[first..last] and its first index: the
// largest eight at a time, then the first eight that holds it; a window of
// whole eights.
quint32 largestIn(const qint16* samples, quint32 first, quint32 last)
{
    __m128i top = eightAt(samples + first);
    for (quint32 s = first + 8; s + 8 <= last + 1; s += 8)
        top = _mm_max_epi16(top, eightAt(samples + s));
    top = _mm_max_epi16(top, _mm_shuffle_epi32(top, _MM_SHUFFLE(1, 0, 3, 2)));
    top = _mm_max_epi16(top, _mm_shuffle_epi32(top, _MM_SHUFFLE(2, 3, 0, 1)));
    top = _mm_max_epi16(top, _mm_shufflelo_epi16(_mm_shufflehi_epi16(top, _MM_SHUFFLE(2, 3, 0, 1)),
                                 _MM_SHUFFLE(2, 3, 0, 1)));
    const qint16 best = qint16(_mm_extract_epi16(top, 0));
    benchmark::DoNotOptimize(best);
    for (quint32 s = first; s + 8 <= last + 1; s += 8) {
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(eightAt(samples + s), top));
        if (mask != 0)
            return s + quint32(__builtin_ctz(unsigned(mask))) / 2;
    }
    return first;
}

void Reference(benchmark::State& bench)
{
    const qint16 level = qint16(qRound(kGateLevel * 32752 * 0.005));
    int i = 0;
    for (auto _ : bench) {
        const qint16* samples = gSetup->frames.at(i).slices.first().samples();
        plainCurveSearch(samples, gSetup->curve);
        for (int g = 0; g < kGates; ++g) {
            const quint32 first = quint32(g) * kGateWindow;
            const quint32 last = first + kGateWindow - 1;
            benchmark::DoNotOptimize(largestIn(samples, first, last));
            benchmark::DoNotOptimize(firstOver(samples, first, last, level));
        }
        i = (i + 1) % kFrames;
    }
    bench.SetItemsProcessed(bench.iterations());
}

// The largest sample and its index over every sample of the frame's slices.
void largestOf(const datasource::SliceList& list)
{
    qint16 best = -32768;
    int slice = 0;
    quint32 at = 0;
    for (int c = 0; c < list.slices.size(); ++c) {
        const datasource::Slice& s = list.slices.at(c);
        const qint16* samples = s.samples();
        const quint32 n = s.sampleQty();
        for (quint32 j = 0; j < n; ++j) {
            if (samples[j] > best) {
                best = samples[j];
                slice = c;
                at = j;
            }
        }
    }
    benchmark::DoNotOptimize(best);
    benchmark::DoNotOptimize(slice);
    benchmark::DoNotOptimize(at);
}

void runBox(
    benchmark::State& bench, YView* view, const BoxFrames& frames, datasource::ExtractorType extractorType)
{
    YViewCursorManager& manager = view->cursorManager();
    int i = 0;
    for (auto _ : bench) {
        session::DatafeedMutexLocker lock(view);
        manager.calculatePeaks(frames.frames.at(i), extractorType, datasource::TimeBasedCumulatorType);
        i = (i + 1) % kFrames;
    }
    bench.SetItemsProcessed(bench.iterations());
}

void runReference(benchmark::State& bench, const BoxFrames& frames)
{
    int i = 0;
    for (auto _ : bench) {
        largestOf(frames.frames.at(i));
        i = (i + 1) % kFrames;
    }
    bench.SetItemsProcessed(bench.iterations());
}

void CScanBox(benchmark::State& bench)
{
    runBox(bench, gSetup->cscan.get(), gSetup->cscanFrames, datasource::ScanExtractorType);
}
void CScanReference(benchmark::State& bench) { runReference(bench, gSetup->cscanFrames); }
void SScanBox(benchmark::State& bench)
{
    runBox(bench, gSetup->sscan.get(), gSetup->sscanFrames, datasource::ScanExtractorType);
}
void SScanReference(benchmark::State& bench) { runReference(bench, gSetup->sscanFrames); }

// The box's maximum, to check that the case measures something.
double boxMaximum(YView* view)
{
    Transaction guard(true);
    YViewCursor* cursor = view->cursorManager().cursorAt(0);
    auto* box = cursor ? dynamic_cast<session::Box*>(cursor->sessionCursor()) : nullptr;
    return box && !box->maxValue()->isNotAvailable() ? box->maxValue()->value().value() : -1.0;
}

// (b): a plain box on a C-scan of the first file's scan, its corners at the
// view's limits, so that every slice and sample lies inside.
bool setUpCScan(Setup& setup, const QString& scanName)
{
    setup.cscan = std::make_unique<BoxView>(
        enums::View2dType::CScan, setup.file->objectName(), scanName, enums::Axis::Frame, enums::Axis::X);
    YViewCursorManager& m = setup.cscan->cursorManager();
    if (m.addSquareBox(-1, false).isEmpty())
        return false;
    auto* box = static_cast<YBox*>(m.cursorAt(0));
    {
        Transaction guard;
        session::Cursor* c = box->sessionCursor();
        const cursor::AxisPair& axes = c->axes();
        axes.horizontal.setValue(*(*c->points())[0], 0.0);
        axes.vertical.setValue(*(*c->points())[0], -50.0);
        axes.horizontal.setValue(*(*c->points())[3], 999.0);
        axes.vertical.setValue(*(*c->points())[3], 50.0);
        c->wasPositioned()->setValue(BaseType<bool>(true));
        Transaction::finish();
    }
    math::Box2d view;
    math::Box2d user;
    {
        Transaction guard(true);
        box->boxRectangles(view, user);
    }
    setup.cscan->setRanges(view.x, view.x + view.width, view.y, view.y + view.height);
    setup.cscanFrames.build(1000, 1000);
    {
        session::DatafeedMutexLocker lock(setup.cscan.get());
        m.calculatePeaks(setup.cscanFrames.frames.at(0), datasource::ScanExtractorType,
            datasource::TimeBasedCumulatorType);
    }
    return boxMaximum(setup.cscan.get()) > 50.0;
}

// (c): an angular box over every law and the whole sound path of a 128-law
// sectorial scan of 1024 buckets.
bool setUpSScan(Setup& setup, const QString& folder)
{
    {
        Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        setup.sectorFile = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench-sector")));
        setup.sectorFile->startAsNewFile(folder + QStringLiteral("/sector.utcfg"));
        config::Config* cfg = setup.sectorFile->config();
        cfg->inspection()->device()->setValue(BaseType<QString>(QString::fromLatin1(kDevice)));
        auto* scan = static_cast<config::SScan*>(cfg->scans()->children().first());
        scan->angularResolution()->setValue(datatype::Angle(0.25));
        scan->startAngle()->setValue(datatype::Angle(40.0));
        scan->stopAngleUser()->setValue(datatype::Angle(40.0 + 127 * 0.25));
        cfg->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        scan->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
        const double clock = scan->sampling().acquisitionFreq()->value().value();
        scan->paths().rangePath()->setValue(datatype::TravelLength((1024 - 4) * 5.9 * 1000000.0 / (2.0 * clock)));
        Transaction::finish();
    }
    QString scanName;
    unsigned samples = 0;
    {
        Transaction guard(true);
        config::Scan* scan = setup.sectorFile->config()->scans()->at(0);
        scanName = scan->objectName();
        samples = unsigned(scan->elements().beamQty()->value().value() * scan->sampling().bucketsPerBeam()->value().value());
        std::printf("(c) scan: %u beams x %u buckets\n", unsigned(scan->elements().beamQty()->value().value()),
            unsigned(scan->sampling().bucketsPerBeam()->value().value()));
    }
    setup.sscan = std::make_unique<BoxView>(
        enums::View2dType::SLScan, setup.sectorFile->objectName(), scanName, enums::Axis::X, enums::Axis::Z);
    YViewCursorManager& m = setup.sscan->cursorManager();
    if (m.addAngularBox(-1).isEmpty())
        return false;
    m.refreshCursors();
    {
        Transaction guard;
        YViewCursor* box = m.cursorAt(0);
        config::Scan* scan = setup.sectorFile->config()->scans()->at(0);
        session::Cursor* c = box->sessionCursor();
        const double start = scan->paths().startPath()->value().value();
        const double range = scan->paths().rangePath()->value().value();
        (*c->points())[0]->metalPath()->setValue(datatype::TravelLength(start));
        (*c->points())[3]->metalPath()->setValue(datatype::TravelLength(start + range));
        Transaction::finish();
    }
    setup.sscanFrames.buildSingle(samples);
    {
        session::DatafeedMutexLocker lock(setup.sscan.get());
        m.calculatePeaks(setup.sscanFrames.frames.at(0), datasource::ScanExtractorType,
            datasource::TimeBasedCumulatorType);
    }
    return boxMaximum(setup.sscan.get()) > 50.0;
}

// Four gates side by side over the line, the first following the peak.
bool addGates(Setup& setup)
{
    YViewCursorManager& m = setup.view->cursorManager();
    for (int g = 0; g < kGates; ++g) {
        const QString name = m.addGateCursor(-1);
        if (name.isEmpty())
            return false;
        YViewCursor* gate = m.cursorAt(m.indexOfCursor(name));
        Transaction guard;
        auto* s = static_cast<session::Gate*>(gate->sessionCursor());
        (*s->points())[0]->sample()->setValue(datatype::IntegerIndex(int(g * kGateWindow)));
        (*s->points())[1]->sample()->setValue(datatype::IntegerIndex(int((g + 1) * kGateWindow - 1)));
        (*s->points())[0]->amplitude()->setValue(datatype::Amplitude(kGateLevel));
        s->followPeak()->setValue(BaseType<bool>(g == 0));
        s->wasPositioned()->setValue(BaseType<bool>(true));
        QString reason;
        if (!Transaction::Validate(reason)) {
            std::fprintf(stderr, "gate %d: %s\n", g, qPrintable(reason));
            return false;
        }
        Transaction::finish();
        setup.gates.append(gate);
    }
    return true;
}

// Each gate found its raw peak, and those that stay in place found the
// plain maximum of their window in the frame.
bool gatesFoundTheirPeaks(const Setup& setup, const datasource::SliceList& frame)
{
    // The raw results of a live frame reach the tree when a reader asks.
    setup.view->cursorManager().writeRawResults();
    Transaction guard(true);
    const datasource::Slice& slice = frame.slices.first();
    for (int g = 0; g < setup.gates.size(); ++g) {
        auto* s = static_cast<session::Gate*>(setup.gates.at(g)->sessionCursor());
        if (!s->rawPeakFound()->value().value()) {
            std::fprintf(stderr, "gate %d found no peak\n", g);
            return false;
        }
        const int first = (*s->points())[0]->sample()->value().value();
        const int last = (*s->points())[1]->sample()->value().value();
        if (last - first != int(kGateWindow) - 1) {
            std::fprintf(stderr, "gate %d spans %d..%d\n", g, first, last);
            return false;
        }
        if (g == 0)
            continue;
        const int expected = int(largestIn(slice.samples(), quint32(first), quint32(last)));
        const int found = s->rawPeak()->sample()->value().value();
        if (found != expected) {
            std::fprintf(stderr, "gate %d found its peak at %d, the plain maximum is at %d\n", g, found, expected);
            return false;
        }
    }
    return true;
}

// The bench file playing, as in acquisition, on an emulator that makes no
// frame: the frames are the bench's own.
bool goLive(Setup& setup)
{
    if (auto* emu = qobject_cast<vorl::Emu*>(vorl::Device::list().value(QLatin1String(kDevice))))
        emu->limitFrames(0);
    {
        Transaction guard;
        // The mono-element scans need probes of their own to acquire.
        config::ScanList* scans = setup.file->config()->scans();
        for (param::Param* scan : scans->children().mid(1))
            scans->removeChild(scan);
        setup.file->config()->userState()->setValue(enums::UserState::Value(enums::UserState::Play));
        QString reason;
        if (!Transaction::finish(reason)) {
            std::fprintf(stderr, "the bench file does not play: %s\n", qPrintable(reason));
            return false;
        }
    }
    QCoreApplication::processEvents();
    return true;
}

bool setUp(Setup& setup, const QString& folder)
{
    qputenv("DORV_DATADIR", BENCH_SAMPLE_DIR);
    qApp->setProperty("MyFilesPath", folder + QStringLiteral("/myfiles"));
    logger::init();
    logger::setLevel(logger::LevelWarn);
    vorl::init();
    param::System::init();
    session::registerViewClasses();
    if (!waitUntil([] {
            Transaction guard(true);
            return device::List::local()->ut()->hasChild(QLatin1String(kDevice));
        }))
        return false;
    {
        Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        setup.file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench")));
        setup.file->startAsNewFile(folder + QStringLiteral("/bench.utcfg"));
        config::Config* cfg = setup.file->config();
        cfg->inspection()->device()->setValue(BaseType<QString>(QString::fromLatin1(kDevice)));
        auto* scan = static_cast<config::SScan*>(cfg->scans()->children().first());
        scan->angularResolution()->setValue(datatype::Angle(1.0));
        scan->startAngle()->setValue(datatype::Angle(45.0));
        // Two beams: a scan of one has no calibration zone and does not play.
        scan->stopAngleUser()->setValue(datatype::Angle(46.0));
        cfg->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        scan->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
        const double clock = scan->sampling().acquisitionFreq()->value().value();
        scan->paths().rangePath()->setValue(datatype::TravelLength((kSamples - 4) * 5.9 * 1000000.0 / (2.0 * clock)));
        scan->dac().dacActive()->setValue(BaseType<bool>(true));
        scan->dac().dacNbrSubdac()->setValue(BaseType<unsigned int>(2u));
        const QList<param::Param*>& items = scan->dac().dacTolerance()->children();
        static_cast<config::Scan::DACToleranceItem*>(items.at(0))->tol()->setValue(datatype::RelativePercent(50.0));
        static_cast<config::Scan::DACToleranceItem*>(items.at(1))->tol()->setValue(datatype::RelativePercent(25.0));
        Transaction::finish();
    }
    {
        Transaction guard;
        config::Scan* scan = setup.file->config()->scans()->at(0);
        config::DACCurveList* list = scan->dac().dacCurveList();
        list->realizeCurve(0);
        config::DacCurve* curve = list->curveForFocalLaw(0);
        for (const auto& p : {qMakePair(200, 80.0), qMakePair(1200, 60.0), qMakePair(2400, 40.0), qMakePair(3800, 25.0)})
            curve->addPoint(list->pathOfSample(p.first), p.first, p.second);
        Transaction::finish();
    }
    const QString scanName = [&] {
        Transaction guard(true);
        return setup.file->config()->scans()->children().first()->objectName();
    }();
    setup.view = std::make_unique<TestNcView>(setup.file->objectName(), scanName);
    if (setup.view->cursorManager().addDacCursor().isEmpty())
        return false;
    setup.dacView = std::make_unique<TestNcView>(setup.file->objectName(), scanName);
    if (setup.dacView->cursorManager().addDacCursor().isEmpty())
        return false;
    {
        Transaction guard(true);
        config::DACCurveList* list = setup.file->config()->scans()->at(0)->dac().dacCurveList();
        config::DacCurve* curve = list->curveForFocalLaw(0);
        const int samples = int(qMin<quint32>(list->sampleQty(), kSamples));
        if (!curve || !curve->visibleEnds(samples, setup.curve.first, setup.curve.last))
            return false;
        setup.curve.last = qMin(setup.curve.last, samples);
        // The lowest sub-curve (25 %) in sample codes.
        const double* row = curve->amplitudeTable();
        const double* lowest = curve->subCurveTable(1);
        const double codes = 32752 * 0.005;
        for (int s = 0; s < samples; ++s) {
            const double r = row[s] * codes;
            setup.curve.inverse.push_back(r > 0.0 ? float(1.0 / r) : 0.0f);
            // A sample code over `below` reaches the sub-curve; none reaches
            // a sub-curve that is not drawn there.
            const double reach = lowest[s] < 0.0 ? 32767.0 : std::ceil(lowest[s] * codes) - 1.0;
            setup.curve.below.push_back(qint16(qBound(-32768.0, reach, 32767.0)));
        }
    }
    if (!addGates(setup))
        return false;
    for (int i = 0; i < kFrames; ++i)
        setup.frames.append(frameAt(i));
    QCoreApplication::processEvents();
    // The search must find the echo, or the figures measure nothing.
    YViewCursor* dac = setup.view->cursorManager().cursorOfType(enums::CursorType::DACCursor);
    {
        session::DatafeedMutexLocker lock(setup.view.get());
        setup.view->cursorManager().calculatePeaks(
            setup.frames.at(3), datasource::BeamExtractorType, datasource::SingleCumulatorType);
    }
    if (!gatesFoundTheirPeaks(setup, setup.frames.at(3)))
        return false;
    if (!setUpCScan(setup, scanName)) {
        std::fprintf(stderr, "the C-scan box measured nothing\n");
        return false;
    }
    if (!setUpSScan(setup, folder)) {
        std::fprintf(stderr, "the S-scan box measured nothing\n");
        return false;
    }
    if (!goLive(setup))
        return false;
    Transaction guard(true);
    zel::session::Cursor* gate = dac->sessionCursor();
    if (!gate->rawPeakFound()->value().value()) {
        config::DACCurveList* list = setup.file->config()->scans()->at(0)->dac().dacCurveList();
        config::DacCurve* c = list->curveForFocalLaw(static_cast<YCurveCursorDac*>(dac)->masterFocalLaw());
        std::fprintf(stderr, "the DAC cursor found no echo (curve samples %u, fl %d, curve %d, points %d, row %g %g)\n",
            list->sampleQty(), static_cast<YCurveCursorDac*>(dac)->masterFocalLaw(), c != nullptr,
            c ? c->pointCount() : -1, c ? c->amplitudeTable()[550] : -2.0, c ? c->subCurveTable(1)[550] : -2.0);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    QApplication app(argc, argv);
    Setup setup;
    gSetup = &setup;
    if (!setUp(setup, dir.path())) {
        std::fprintf(stderr, "the bench view or its DAC cursor could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    // The cursor paths and their floors alternate over rounds, so that a
    // change of the machine's load falls on both alike; the ratios printed
    // are the medians of the rounds'.
    for (int round = 0; round < kRounds; ++round) {
        benchmark::RegisterBenchmark("DacCursor", DacCursor)->Unit(benchmark::kMicrosecond)->MinTime(0.1);
        benchmark::RegisterBenchmark("DacReference", DacReference)->Unit(benchmark::kMicrosecond)->MinTime(0.1);
        benchmark::RegisterBenchmark("AScanDac", Cursors)->Unit(benchmark::kMicrosecond)->MinTime(0.1);
        benchmark::RegisterBenchmark("Reference", Reference)->Unit(benchmark::kMicrosecond)->MinTime(0.1);
    }
    benchmark::RegisterBenchmark("FrameAndTick", FrameAndTick)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CScanBox", CScanBox)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CScanReference", CScanReference)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SScanBox", SScanBox)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SScanReference", SScanReference)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char* label, const char* box, const char* reference) {
        const double b = reporter.rates[box];
        const double r = reporter.rates[reference];
        if (b > 0 && r > 0)
            std::printf("%s: %.1f us per frame, reference %.1f us, ratio %.2f\n", label, 1e6 / b, 1e6 / r, r / b);
    };
    // The gates still find what the plain loop finds after the runs.
    {
        session::DatafeedMutexLocker lock(setup.view.get());
        setup.view->cursorManager().calculatePeaks(
            setup.frames.at(5), datasource::BeamExtractorType, datasource::SingleCumulatorType);
    }
    if (!gatesFoundTheirPeaks(setup, setup.frames.at(5)))
        return 1;
    ratio("(b) C-scan 1000 x 1000, square box", "CScanBox", "CScanReference");
    ratio("(c) S-scan 128 x 1024, angular box", "SScanBox", "SScanReference");
    // The cursor paths against their floors: at this program's version the
    // DAC cursor alone takes 2.5 to 2.6 times its plain SSE2 search and with
    // the four gates 2.8 times (the gates search magnitudes and pass over the
    // codes, which the floor's signed search of positive samples need not);
    // a bound of about half again the worst seen lets no path grown three
    // times slower (about 7.5 and 8.4: BENCH_PLANT_SLOWER=3) pass as noise.
    constexpr double kDacBound = 4.0;
    constexpr double kCursorsBound = 4.5;
    bool withinBounds = true;
    // The median over the rounds of a path's time to its floor's, both in
    // microseconds per frame.
    struct Rounds
    {
        double ratio = 0.0;
        double us = 0.0;
        double floorUs = 0.0;
    };
    const auto rounds = [&](const char* path, const char* floor) {
        const std::vector<double>& a = reporter.everyRate[path];
        const std::vector<double>& b = reporter.everyRate[floor];
        std::vector<double> ratios;
        std::vector<double> us;
        std::vector<double> floorUs;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            if (a[i] > 0 && b[i] > 0) {
                ratios.push_back(b[i] / a[i]);
                us.push_back(1e6 / a[i]);
                floorUs.push_back(1e6 / b[i]);
            }
        }
        return Rounds{median(ratios), median(us), median(floorUs)};
    };
    {
        const Rounds dac = rounds("DacCursor", "DacReference");
        if (dac.ratio > 0) {
            std::printf("(a) A-scan, DAC cursor alone: %.2f us per frame, reference (plain curve search) %.2f us, "
                        "ratio %.2f (median of %d rounds; bound %.1f)\n",
                dac.us, dac.floorUs, dac.ratio, kRounds, kDacBound);
            withinBounds = withinBounds && dac.ratio <= kDacBound;
        }
    }
    const Rounds all = rounds("AScanDac", "Reference");
    if (all.ratio > 0) {
        const double us = all.us;
        const double refUs = all.floorUs;
        std::printf("(a) A-scan, DAC cursor and four gates: %.2f us per frame (goal: at most 50), reference "
                    "(plain search of the curve and gates) %.2f us, ratio %.2f (median of %d rounds; bound %.1f)\n",
            us, refUs, all.ratio, kRounds, kCursorsBound);
        withinBounds = withinBounds && all.ratio <= kCursorsBound;
        std::printf("    outside a plain search of the frame: %.2f us per frame\n", us - refUs);
        const double tick = reporter.rates["FrameAndTick"];
        if (tick > 0)
            std::printf("    the view's publication adds %.2f us to a frame\n", 1e6 / tick - us);
    }
    setup.view.reset();
    setup.dacView.reset();
    setup.cscan.reset();
    setup.sscan.reset();
    {
        Transaction guard;
        static_cast<session::Session*>(setup.file->session())->stopAcquisition(true);
        if (setup.sectorFile)
            static_cast<session::Session*>(setup.sectorFile->session())->stopAcquisition(true);
    }
    param::System::deInit();
    vorl::deInit();
    if (!withinBounds) {
        std::printf("FAIL: a cursor path is more than its bound times its floor\n");
        return 1;
    }
    return 0;
}
