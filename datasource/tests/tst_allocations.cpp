/*
 * Replaces the global allocation operators with counting ones and uses the difference between two
 * readings as the measure. The search functions must not raise the count at all. The extractors
 * may allocate a fixed amount per frame, so their counts are compared between a small and a large
 * frame.
 */
#include "datasourcetest.h"

#include "datasource/extractors/depththresholdbeamextractor.h"
#include "datasource/extractors/spacegatedzoneenvelopeextractor.h"
#include "datasource/slice/samplesearch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation of this program, so that a test can show that
// per-beam work allocates nothing.
namespace {
// Constant-initialised, so allocations made by other static initialisers are already counted.
std::atomic<long> allocations { 0 };
}

void* operator new(std::size_t size)
{
    ++allocations;
    // malloc(0) may return null, which would look like a failure, so at least one byte is
    // requested.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// Forwards to the single-object form, which counts the request once.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace zel::datasource;

namespace {
QByteArray beamsFrame(quint32 beams)
{
    dstest::Block b;
    b.beams = beams;
    b.samples = 128;
    // One echo for each gate set in the test below: 3000 at sample 10, 6000 at 40 and 9000 at 90,
    // each above its gate's threshold.
    b.fill = [](quint32, quint32 j) { return qint16(j == 10 ? 3000 : j == 40 ? 6000 : j == 90 ? 9000 : 0); };
    return dstest::frame({ b });
}

template <typename Step>
long allocationsOf(Step& step, const QByteArray& frame)
{
    dstest::Receiver r;
    r.slices.reserve(4);
    QObject::connect(&step, SIGNAL(output(zel::datasource::Slice)), &r, SLOT(renderSlice(zel::datasource::Slice)));
    step.input(dstest::view(frame)); // warm up what is made once
    const long before = allocations.load();
    step.input(dstest::view(frame));
    return allocations.load() - before;
}
} // namespace

TEST(Allocations, SearchesAndPerBeamWorkAllocateNothingPerBeam)
{
    const QVector<qint16> samples(512, 7);
    const long before = allocations.load();
    qint32 sink = 0;
    for (quint32 first = 0; first < 64; ++first) {
        sink += findPeak(samples.constData(), 512, first % 2 == 0, first, first + 300, 5, first);
        sink += findFlank(samples.constData(), 512, first % 2 == 1, first, first + 300, -5, first);
    }
    // Printing sink uses the search results, so the calls cannot be dropped as having no effect.
    EXPECT_EQ(allocations.load() - before, 0) << sink;

    ExtractorSettings s;
    s.beamCount = 2047;
    s.iftGate.enabled = true;
    s.iftGate.last = 20;
    s.iftGate.threshold = 1000;
    s.firstGate.enabled = true;
    s.firstGate.first = 20;
    s.firstGate.last = 60;
    s.firstGate.threshold = 5000;
    s.secondGate.first = 60;
    s.secondGate.last = 120;
    s.secondGate.threshold = 8000;
    DepthThresholdBeamExtractor depth(nullptr, s);
    SpaceGatedZoneEnvelopeExtractor gated(nullptr, s);
    const QByteArray few = beamsFrame(4);
    const QByteArray many = beamsFrame(256);
    // With 4 and 256 beams, a single allocation per beam would set the two counts 252 apart.
    EXPECT_EQ(allocationsOf(depth, few), allocationsOf(depth, many));
    EXPECT_EQ(allocationsOf(gated, few), allocationsOf(gated, many));
}
