// Times the calculator and the reference model on S1 (sectorial 35-70 deg at
// 0.5 deg), S2 (30-81.1 deg at 0.05 deg, 1023 laws) and S4 (S1 on a convex
// circumferential wedge, R 100 and 1000 mm). The ratio of each pair is the
// calculator's speed-up over the bisection model.
#include "flc/flc.h"

#include "referencemodel.h"
#include "setups.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

flctest::Configuration setup(int which)
{
    switch (which) {
    case 1:
        return flctest::s1();
    case 2:
        return flctest::s2();
    case 3:
        return flctest::s4(100);
    default:
        return flctest::s4(1000);
    }
}

void calculator(benchmark::State& state)
{
    const flctest::Configuration s = setup(int(state.range(0)));
    QVector<zel::flc::FocalLawTxRx> laws;
    laws.reserve(1024);
    zel::flc::ProbeWedge3D geometry;
    for (auto _ : state) {
        const zel::flc::Result r = zel::flc::calculate(s.scan, s.probe, &laws, &geometry, false);
        if (!r.ok())
            std::abort();
        benchmark::DoNotOptimize(laws.constData());
    }
    state.counters["laws"] = laws.size();
}

void reference(benchmark::State& state)
{
    const flctest::Configuration s = setup(int(state.range(0)));
    for (auto _ : state) {
        const std::vector<flctest::ReferenceLaw> laws = flctest::referenceLaws(s);
        benchmark::DoNotOptimize(laws.data());
    }
}

} // namespace

// Arguments: 1 = S1, 2 = S2, 3 = S4 R 100, 4 = S4 R 1000.
BENCHMARK(calculator)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(reference)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
