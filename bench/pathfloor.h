#pragma once

// What the benches that time a program path against its floor share: the
// rounds' paired times, the ratio printed with its bound, and the planted
// slowdown that proves the bound catches a slower path.
//
// The path and its floor alternate over rounds, so that a change of the
// machine's load falls on both alike; the figure is the median of the
// rounds' ratios (path time / floor time). A bench fails (exit 1) when a
// figure passes its bound.
//
// BENCH_PLANT_SLOWER=N (N > 1) makes each bench's program path do its work N
// times an iteration: with N = 3 every bounded figure must fail, which shows
// that the bound tells a path three times slower from noise.

#include "bench/median.h"
#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// How many times the program's path repeats its work an iteration: 1 unless
// a slowdown is planted.
inline int plantedRepeats()
{
    static const int repeats = [] {
        const char* value = std::getenv("BENCH_PLANT_SLOWER");
        const int n = value ? std::atoi(value) : 1;
        return n > 1 ? n : 1;
    }();
    return repeats;
}

// The number of rounds: BENCH_ROUNDS, or `fallback`.
inline int benchRounds(int fallback)
{
    const char* value = std::getenv("BENCH_ROUNDS");
    const int n = value ? std::atoi(value) : 0;
    return n > 0 ? n : fallback;
}

// Registers a path and its floor once a round, the two alternating, each
// run for at least `minTime` seconds (of wall time with `realTime`, else of
// CPU time) and reported in `unit`.
template<typename Path, typename Floor>
void registerRounds(int rounds, const char* pathName, Path path, const char* floorName, Floor floor,
    benchmark::TimeUnit unit, double minTime, bool realTime = false)
{
    for (int round = 0; round < rounds; ++round) {
        for (benchmark::internal::Benchmark* b : {benchmark::RegisterBenchmark(pathName, path),
                 benchmark::RegisterBenchmark(floorName, floor)}) {
            b->Unit(unit)->MinTime(minTime);
            if (realTime)
                b->UseRealTime();
        }
    }
}

class PathAndFloor
{
public:
    // One round's times of the path and its floor, in any one unit.
    void add(double pathTime, double floorTime)
    {
        if (pathTime > 0 && floorTime > 0) {
            mPath.push_back(pathTime);
            mFloor.push_back(floorTime);
        }
    }

    // The rounds of two benchmarks registered once per round, as
    // RatioReporter::everyRate keeps their rates (a rate's inverse is a time).
    void addRates(const std::vector<double>& pathRates, const std::vector<double>& floorRates)
    {
        for (size_t i = 0; i < std::min(pathRates.size(), floorRates.size()); ++i)
            if (pathRates[i] > 0 && floorRates[i] > 0)
                add(1.0 / pathRates[i], 1.0 / floorRates[i]);
    }
    void addRates(const RatioReporter& reporter, const std::string& path, const std::string& floor)
    {
        const auto p = reporter.everyRate.find(path);
        const auto f = reporter.everyRate.find(floor);
        if (p != reporter.everyRate.end() && f != reporter.everyRate.end())
            addRates(p->second, f->second);
    }

    bool empty() const { return mPath.empty(); }
    size_t rounds() const { return mPath.size(); }
    double pathTime() const { return median(mPath); }
    double floorTime() const { return median(mFloor); }
    std::vector<double> ratios() const
    {
        std::vector<double> r;
        for (size_t i = 0; i < mPath.size(); ++i)
            r.push_back(mPath[i] / mFloor[i]);
        return r;
    }
    double ratio() const { return median(ratios()); }

    // "label: path 1.23 ms, floor 1.00 ms (what), ratio 1.23 (rounds 1.20
    // .. 1.31, median of 7; bound 2.0)": true within the bound. `scale` and
    // `unit` turn the times into the unit printed. No rounds fail.
    bool print(const char* label, const char* floorName, double bound, double scale = 1e3,
        const char* unit = "ms") const
    {
        if (empty()) {
            std::printf("%s: no rounds measured: FAIL\n", label);
            return false;
        }
        const std::vector<double> r = ratios();
        const auto [low, high] = std::minmax_element(r.begin(), r.end());
        const double figure = ratio();
        const bool within = figure <= bound;
        std::printf("%s: %.3f %s, floor (%s) %.3f %s, ratio %.2f (rounds %.2f .. %.2f, median of %zu; "
                    "bound %.2f)%s\n",
            label, pathTime() * scale, unit, floorName, floorTime() * scale, unit, figure, *low, *high, rounds(),
            bound, within ? "" : ": OVER THE BOUND");
        return within;
    }

private:
    std::vector<double> mPath;
    std::vector<double> mFloor;
};

// The last line of a bench with bounds, and its exit status.
inline int boundsVerdict(bool within)
{
    if (plantedRepeats() > 1)
        std::printf("(planted: the program's paths do their work %d times)\n", plantedRepeats());
    if (!within) {
        std::printf("FAIL: a program path is more than its bound times its floor\n");
        return 1;
    }
    return 0;
}
