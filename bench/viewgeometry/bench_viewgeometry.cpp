/*
 * Times sorting every sample of a beam fan into vertical stripes by x, once with a plain loop and
 * once through boxBucketStripes. Both benchmarks read one shared fan and count an iteration as one
 * item, so main can turn the reported rates into milliseconds and a ratio.
 */
#include "../ratioreporter.h"

#include "views/process/squareboxprocess.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

using zel::config::Scan;

namespace {

constexpr int kBeams = 128;
constexpr int kSamples = 4096;
constexpr int kStripes = 600;

// A fan of 128 beams from -35 to 35 degrees, sound paths 10 to 80 mm.
struct Setup
{
    Setup()
    {
        beams.resize(kBeams);
        double minX = 1e9, maxX = -1e9, maxZ = 0.0;
        for (int b = 0; b < kBeams; ++b) {
            // Dividing by kBeams - 1 puts beam 0 at -35 and beam 127 at exactly 35 degrees.
            const double angle = (-35.0 + 70.0 * b / (kBeams - 1)) * M_PI / 180.0;
            beams[b].startPathPoint = {10.0 * std::sin(angle), 0.0, 10.0 * std::cos(angle)};
            beams[b].stopPathPoint = {80.0 * std::sin(angle), 0.0, 80.0 * std::cos(angle)};
            minX = std::min({minX, beams[b].startPathPoint.x(), beams[b].stopPathPoint.x()});
            maxX = std::max({maxX, beams[b].startPathPoint.x(), beams[b].stopPathPoint.x()});
            maxZ = std::max(maxZ, beams[b].stopPathPoint.z());
        }
        // The 1 mm margin keeps the outermost samples off the box edges, so x - s0 in Reference
        // stays positive.
        box = {minX - 1.0, maxX + 1.0, 0.0, maxZ + 1.0};
    }
    QVector<Scan::InterExitPoint> beams;
    SquareBox box;
};

const Setup& setup()
{
    static const Setup s;
    return s;
}

void Reference(benchmark::State& bench)
{
    const Setup& s = setup();
    const double s0 = s.box.x0;
    const double scale = kStripes / s.box.width();
    for (auto _ : bench) {
        // Built anew each iteration, so allocating and growing the stripes is part of the measured
        // time.
        std::vector<QVector<qint32>> stripes(static_cast<size_t>(kStripes));
        // Entries number samples across the whole fan: beam 2, sample 5 is stored as 2 * 4096 + 5
        // = 8197.
        for (int b = 0; b < kBeams; ++b) {
            const auto& r = s.beams.at(b);
            const double dx = (r.stopPathPoint.x() - r.startPathPoint.x()) / kSamples;
            // Samples sit mid-interval, matching the 0.5 / kSamples passed to boxBucketStripes.
            double x = r.startPathPoint.x() + dx / 2;
            for (int j = 0; j < kSamples; ++j, x += dx)
                stripes[size_t(std::min(kStripes - 1, int((x - s0) * scale)))].append(b * kSamples + j);
        }
        benchmark::DoNotOptimize(stripes.data());
    }
    bench.SetItemsProcessed(bench.iterations());
}

void ExtractSquareBox(benchmark::State& bench)
{
    const Setup& s = setup();
    for (auto _ : bench) {
        double start = 0, extent = 0;
        auto stripes = boxBucketStripes(StripeAxis::Top, s.box, kStripes, s.beams, kSamples,
            { 0.5 / kSamples, 1.0 / kSamples }, 0.0, start, extent);
        benchmark::DoNotOptimize(stripes);
    }
    bench.SetItemsProcessed(bench.iterations());
}

// main looks the rates up by these function names, so rename both together.
BENCHMARK(Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(ExtractSquareBox)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double reference = reporter.rates["Reference"];
    const double box = reporter.rates["ExtractSquareBox"];
    std::printf("\nms per extraction (goals: at most 3 x the reference, under 10 ms):\n");
    std::printf("  Reference         %8.3f ms\n", reference > 0 ? 1000.0 / reference : 0.0);
    std::printf("  ExtractSquareBox  %8.3f ms\n", box > 0 ? 1000.0 / box : 0.0);
    // Rates invert times: 300 against 100 per second prints 3.00, the extraction taking three
    // times as long.
    if (box > 0)
        std::printf("  ratio             %8.2f\n", reference / box);
    return 0;
}
