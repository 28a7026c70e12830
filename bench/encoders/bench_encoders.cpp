// Per frame, the recorder asks whether the encoder positions lie in the
// accepted physical range and which frame id they give, under the read lock
// of the parameter tree. This measures that on a 1000 x 100 Scan & Index grid
// against the same arithmetic on plain doubles, and prints the time per frame
// and the ratio.
#include "bench/ratioreporter.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderdistance.h"
#include "config/inspection/encoderfirstframepos.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encoderphysrangestart.h"
#include "config/inspection/encoderphysrangestop.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/registerclasses.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zel;

namespace {

config::EncodersConfig* gEncoders = nullptr;

// Positions of a raster walk over the grid, slightly off the cell centres,
// with a few outside the range.
const std::vector<std::pair<double, double>>& positions()
{
    static const std::vector<std::pair<double, double>> all = [] {
        std::vector<std::pair<double, double>> v;
        for (int i = 0; i < 100; ++i)
            for (int s = 0; s < 1000; ++s)
                v.emplace_back(s * 1.0 + 0.013 * (s % 7) - 0.02, i * 1.0 + 0.011 * (i % 5));
        return v;
    }();
    return all;
}

// The grid of one axis as plain doubles, read once from the encoder.
struct PlainAxis
{
    double first, step, rangeStart, rangeStop;
    long long qty;
    int indexAt(double pos) const
    {
        const double cell = std::floor((pos - (first - step / 2.0)) / step);
        if (!(cell == cell))
            return 0;
        if (cell <= -2147483648.0)
            return -2147483647 - 1;
        if (cell >= 2147483647.0)
            return 2147483647;
        return int(cell);
    }
    bool inRange(double pos) const { return rangeStart <= pos && pos < rangeStop; }
};

PlainAxis plainOf(config::EncodersConfig::Encoder* e)
{
    param::Transaction guard(true);
    return {e->firstFramePos()->value().value(), e->step()->value().value(), e->physRangeStart()->value().value(),
        e->physRangeStop()->value().value(), (long long)(e->frameQty()->value().value())};
}

void Encoders(benchmark::State& state)
{
    quint64 sum = 0;
    for (auto _ : state) {
        for (const auto& p : positions()) {
            param::Transaction guard(true);
            if (gEncoders->isInPhysRange(p.first, p.second))
                sum += gEncoders->frameIdAt(p.first, p.second);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * int64_t(positions().size()));
}

void PlainDoubles(benchmark::State& state)
{
    const PlainAxis scan = plainOf(gEncoders->scanAxis());
    const PlainAxis index = plainOf(gEncoders->indexAxis());
    quint64 sum = 0;
    for (auto _ : state) {
        for (const auto& p : positions()) {
            benchmark::DoNotOptimize(p);
            if (scan.inRange(p.first) && index.inRange(p.second))
                sum += quint32(quint64(qint64(scan.indexAt(p.first)) + qint64(index.indexAt(p.second)) * scan.qty));
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * int64_t(positions().size()));
}

BENCHMARK(Encoders)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainDoubles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    app.setProperty("MyFilesPath", dir.filePath(QStringLiteral("myfiles")));
    config::registerClasses();
    param::System::init();
    {
        param::Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        auto* file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench.utcfg")));
        gEncoders = file->config()->encoders();
        gEncoders->setup()->setValue(enums::Encoder::Setup::ScanAndIndexAxes);
        gEncoders->scanAxis()->step()->setValue(1.0);
        gEncoders->scanAxis()->distance()->setValue(1000.0);
        gEncoders->indexAxis()->step()->setValue(1.0);
        gEncoders->indexAxis()->distance()->setValue(100.0);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double encoders = reporter.rates["Encoders"];
    const double plain = reporter.rates["PlainDoubles"];
    if (encoders > 0 && plain > 0) {
        std::printf("\nper frame through the encoders: %.1f ns (goal: below 1000 ns)\n", 1e9 / encoders);
        std::printf("per frame on plain doubles:     %.1f ns\n", 1e9 / plain);
        std::printf("encoders / plain doubles:       %.1f\n", plain / encoders);
    }
    config::deInit();
    param::System::deInit();
    return 0;
}
