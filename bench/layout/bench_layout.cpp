// The instrument panel builds seven layout filters over the built-in layouts
// (":/layouts", 212 files) each time it refreshes the views tree of a file;
// with six scans each filter selects from all of them. The first refresh
// of a process parses the resource folder (timed apart, before the rounds);
// later ones reuse that parse. One refresh is timed against its floor, the
// least work that gives the same seven lists from the same parse: a plain
// loop over the parsed layouts testing the six-scan file's criteria, each
// match copied into a list, the list sorted by name (goal: under 100 ms).
// The two alternate over rounds (BENCH_ROUNDS, 15 by default); the figure
// is the median of the rounds' ratios, and past its bound the bench fails.
#include "bench/pathfloor.h"

#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "layout/ylayoutfilter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString folder = QStringLiteral(":/layouts");

QStringList layoutFiles()
{
    QStringList files;
    QDirIterator it(folder, { QStringLiteral("*.xml") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

YLayoutFilter::Filter sixScans()
{
    YLayoutFilter::Filter f;
    f.type = MultiScanLayout;
    f.scanCount = 6;
    f.scanTypes = { 0, 0, 0, 0, 2, 2 };
    f.encoderSetup = 2;
    f.dScanAllowed = true;
    return f;
}

constexpr int kFilters = 7;
// The refresh takes 26 to 29 times the plain selection: each filter's loop
// over its entries detaches them (a copy of every parsed layout), and the
// test of a layout goes on through all its views once it has failed. The
// bound is about half again the worst round seen, so that a path three
// times slower fails.
constexpr double kBound = 42.0;

// The seven filters' lists, as the panel's refresh makes them.
int refresh(QList<YLayoutDoc>* last = nullptr)
{
    int offered = 0;
    for (int i = 0; i < kFilters; ++i) {
        YLayoutFilter filter(folder);
        filter.filter(sixScans());
        offered += filter.filteredLayouts().size();
        if (last && i == kFilters - 1)
            *last = filter.filteredLayouts();
    }
    return offered;
}

// The floor's test of one parsed layout against the criteria, written
// plainly: the scan count, the mix of phased-array, conventional and TOFD
// scans, and the views the file can feed.
bool plainMatch(const YLayoutFilter::LayoutEntry& entry, const YLayoutFilter::Filter& f)
{
    using Type = zel::enums::Scan::Type;
    using T = zel::enums::View2dType;
    const int n = entry.scanCount;
    if ((f.type == MultiScanLayout && n == 1) || (f.type == SingleScanLayout && n >= 2)
        || (f.scanCount > 0 && n != f.scanCount))
        return false;
    int mix[2][4] = {};
    int sectorial = 0;
    for (int side = 0; side < 2; ++side) {
        const QVector<int>& types = side ? f.scanTypes : entry.scanTypes;
        const int count = side ? f.scanCount : n;
        for (int i = 0; i < count && i < types.size(); ++i) {
            const int t = types[i];
            mix[side][0] += t == Type::Sectorial || t == Type::Linear;
            mix[side][1] += t == Type::Conventional;
            mix[side][2] += t == Type::TOFD;
            if (side)
                sectorial += t == Type::Sectorial;
        }
    }
    if (mix[0][0] != mix[1][0] || mix[0][1] != mix[1][1] || mix[0][2] != mix[1][2])
        return false;
    const YLayoutDoc& doc = entry.document;
    if (doc.mWindows.isEmpty() || doc.mWindows.first().isEmpty())
        return true;
    const bool twoAxes = f.encoderSetup == zel::enums::Encoder::Setup::ScanAndIndexAxes;
    for (const StViewInfo* view : doc.mWindows.first().first().views) {
        if (!view->is2dView())
            continue;
        const int t = view->subType;
        if (((t == T::BScan || t == T::BScanCorrected || t == T::ScrollingBScan || t == T::EncodedBScan) && !f.bScanAllowed)
            || ((t == T::ThicknessBScan || t == T::ThicknessBScanEnc || t == T::ScrollingThicknessBScan)
                && !(f.bScanAllowed && f.zeroDegreeBeam))
            || ((t == T::DScan || t == T::ScrollingDScan || t == T::EncodedDScan) && !f.dScanAllowed)
            || ((t == T::CScan || t == T::ScrollingCScan || t == T::EncodedCScan) && sectorial != 0)
            || ((t == T::MergedCScan || t == T::MergedCScanEncoded) && !(sectorial == 0 && twoAxes))
            || ((t == T::MergedTop || t == T::MergedEnd || t == T::MergedTopEncoded || t == T::MergedEndEncoded)
                && !(twoAxes && f.analysis)))
            return false;
    }
    return true;
}

// The floor of one refresh: seven times the parsed layouts that match,
// copied, ordered by name (equal names: the later parsed first).
int plainRefresh(const QList<YLayoutFilter::LayoutEntry>& entries, QList<YLayoutDoc>* last = nullptr)
{
    const YLayoutFilter::Filter f = sixScans();
    int offered = 0;
    std::vector<const YLayoutFilter::LayoutEntry*> matching;
    for (int i = 0; i < kFilters; ++i) {
        matching.clear();
        for (auto it = entries.crbegin(); it != entries.crend(); ++it)
            if (plainMatch(*it, f))
                matching.push_back(&*it);
        std::stable_sort(matching.begin(), matching.end(),
            [](const YLayoutFilter::LayoutEntry* a, const YLayoutFilter::LayoutEntry* b) {
                return a->document.mName < b->document.mName;
            });
        QList<YLayoutDoc> list;
        for (const YLayoutFilter::LayoutEntry* entry : matching)
            list.append(entry->document);
        offered += list.size();
        if (last && i == kFilters - 1)
            *last = list;
    }
    return offered;
}

const QList<YLayoutFilter::LayoutEntry>& parsed()
{
    static const QList<YLayoutFilter::LayoutEntry> entries = YLayoutFilter(folder).entries();
    return entries;
}

void ViewsTreeRefresh(benchmark::State& state)
{
    for (auto _ : state)
        for (int r = 0; r < plantedRepeats(); ++r)
            benchmark::DoNotOptimize(refresh());
    state.SetItemsProcessed(state.iterations());
}

void PlainSelection(benchmark::State& state)
{
    const QList<YLayoutFilter::LayoutEntry>& entries = parsed();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRefresh(entries));
    state.SetItemsProcessed(state.iterations());
}

// Whether the floor gives the refresh's lists: the same layouts in the
// same order.
bool sameLists()
{
    QList<YLayoutDoc> program;
    QList<YLayoutDoc> plain;
    const int offered = refresh(&program);
    if (plainRefresh(parsed(), &plain) != offered || program.size() != plain.size())
        return false;
    for (int i = 0; i < program.size(); ++i)
        if (program[i].mFileName != plain[i].mFileName || program[i].mName != plain[i].mName)
            return false;
    return !program.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    const int offered = refresh();
    std::printf("first refresh (parses the %d layouts): %.1f ms, %d offered\n", int(layoutFiles().size()),
                timer.nsecsElapsed() / 1e6, offered);

    if (!sameLists()) {
        std::fprintf(stderr, "the plain selection does not give the refresh's lists\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    registerRounds(benchRounds(15), "ViewsTreeRefresh", ViewsTreeRefresh, "PlainSelection", PlainSelection,
        benchmark::kMillisecond, 0.1);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    PathAndFloor figure;
    figure.addRates(reporter, "ViewsTreeRefresh", "PlainSelection");
    std::printf("\n");
    const bool within = figure.print("refresh of the views tree's layout lists (goal: under 100 ms)",
        "the parsed layouts selected plainly", kBound);
    return boundsVerdict(within);
}
