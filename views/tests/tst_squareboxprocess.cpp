#include "views/process/squareboxprocess.h"

#include <gtest/gtest.h>

using zel::config::Scan;

namespace {

// Vertical beams (an unsteered linear scan): beam b at x = b + 0.5, its
// samples from depth 0 to `depth` in `samples` cells.
QVector<Scan::InterExitPoint> verticalBeams(int beams, double depth)
{
    QVector<Scan::InterExitPoint> points(beams);
    for (int b = 0; b < beams; ++b) {
        points[b].startPathPoint = {b + 0.5, 0.0, 0.0};
        points[b].stopPathPoint = {b + 0.5, 0.0, depth};
        points[b].zoneStart = {double(b), 0.0, 0.0};
        points[b].zoneStop = {b + 1.0, 0.0, 0.0};
    }
    return points;
}

// Samples at the centres of `samples` equal cells of a beam's segment.
zel::config::SampleAxis::Along centres(int samples)
{
    return samples > 0 ? zel::config::SampleAxis::Along { 0.5 / samples, 1.0 / samples }
                       : zel::config::SampleAxis::Along {};
}

QVector<qint32> range(qint32 first, qint32 end)
{
    QVector<qint32> v;
    for (qint32 i = first; i < end; ++i)
        v.append(i);
    return v;
}

} // namespace

TEST(SquareBox, StripeCount)
{
    struct Case
    {
        double side;
        int limit;
        int count;
    };
    const Case cases[] = {{10.3, 200, 42}, {70.0, 200, 200}, {0.0, 200, 1}, {-10.3, 200, 42}, {0.1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        EXPECT_EQ(boxStripeCount(c.side, c.limit), c.count);
    }
}

TEST(SquareBox, TopStripesTakeTheBeamsInTheBox)
{
    // Four beams across x 0..4, ten samples each over depth 0..10; the box
    // x 1..3, z 2..6 holds beams 1 and 2, samples 2 to 4 (the sample at
    // floor(w) is not taken).
    const auto beams = verticalBeams(4, 10.0);
    double start = 0, extent = 0;
    const auto stripes = boxBucketStripes(
        StripeAxis::Top, { 1.0, 3.0, 2.0, 6.0 }, 2, beams, 10, centres(10), 0.0, start, extent);
    ASSERT_EQ(stripes.size(), 2);
    EXPECT_EQ(stripes.at(0).indices, range(12, 15));
    EXPECT_EQ(stripes.at(1).indices, range(22, 25));
    EXPECT_DOUBLE_EQ(start, 2.0);
    EXPECT_DOUBLE_EQ(extent, 4.0);
}

TEST(SquareBox, StripesTakeTheSamplesWhereTheDigitiserTookThem)
{
    // 100 MHz over 40 mm: 1356 samples 0.0295 mm apart in 1360 buckets.
    // A box from 39.0 to 39.9 mm holds samples 1323 (39.0285 mm) to 1352
    // (39.884 mm), the one at floor(w) not taken: 1323 to 1351.
    const auto beams = verticalBeams(1, 40.0);
    const auto along = zel::config::SampleAxis(0.0, 0.0295).alongWindow(0.0, 40.0);
    double start = 0, extent = 0;
    const auto stripes = boxBucketStripes(
        StripeAxis::Top, { 0.0, 1.0, 39.0, 39.9 }, 1, beams, 1360, along, 0.0, start, extent);
    ASSERT_EQ(stripes.size(), 1);
    EXPECT_EQ(stripes.at(0).indices, range(1323, 1352));
}

TEST(SquareBox, EndStripesRunAlongDepth)
{
    const auto beams = verticalBeams(2, 10.0);
    double start = 0, extent = 0;
    const auto stripes = boxBucketStripes(
        StripeAxis::End, { 0.0, 2.0, 0.0, 10.0 }, 2, beams, 10, centres(10), 0.0, start, extent);
    ASSERT_EQ(stripes.size(), 2);
    // Samples 0-4 of each beam are the upper half, 5-8 the lower one.
    EXPECT_EQ(stripes.at(0).indices, (QVector<qint32> {0, 1, 2, 3, 4, 10, 11, 12, 13, 14}));
    EXPECT_EQ(stripes.at(1).indices, (QVector<qint32> {5, 6, 7, 8, 15, 16, 17, 18}));
    EXPECT_DOUBLE_EQ(start, 0.0);
    EXPECT_DOUBLE_EQ(extent, 2.0);
}

TEST(SquareBox, SamplesNeverLeaveTheBeam)
{
    // A visible part that starts at sample 3 and ends inside it gives none,
    // and so does one that lies between two sample centres (first past
    // floor(w)); a box beyond the beam's last sample takes nothing past it.
    const auto beams = verticalBeams(1, 10.0);
    double start = 0, extent = 0;
    for (double z0 : {3.5, 4.0}) {
        SCOPED_TRACE(z0);
        auto inside = boxBucketStripes(
            StripeAxis::Top, { 0.0, 1.0, z0, z0 + 0.4 }, 1, beams, 10, centres(10), 0.0, start, extent);
        ASSERT_EQ(inside.size(), 1);
        EXPECT_TRUE(inside.at(0).isEmpty());
    }
    auto stripes = boxBucketStripes(
        StripeAxis::Top, { 0.0, 1.0, 8.0, 50.0 }, 1, beams, 10, centres(10), 0.0, start, extent);
    stripes = boxBucketStripes(
        StripeAxis::Top, { 0.0, 1.0, 8.0, 50.0 }, 1, beams, 10, centres(10), 0.0, start, extent);
    for (qint32 index : stripes.at(0).indices)
        EXPECT_LT(index, 10);
}

TEST(SquareBox, GapsCopyTheNearerNeighbour)
{
    struct Case
    {
        const char* name;
        QVector<double> beamX;
        int stripes;
        QVector<int> copiedFrom; // per stripe: the beam whose samples it holds, -1 none
    };
    // Box x 0..6 in stripes of width 2 (three) or 1 (six); beams at the given x.
    const Case cases[] = {
        {"left nearer", {0.5, 5.9}, 3, {0, 0, 1}},
        {"right nearer", {0.1, 4.2}, 3, {0, 1, 1}},
        {"tie goes left", {1.5, 4.5}, 3, {0, 0, 1}},
        {"leading and trailing stay empty", {2.5, 3.5}, 6, {-1, -1, 0, 1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVector<Scan::InterExitPoint> beams(c.beamX.size());
        for (int b = 0; b < beams.size(); ++b) {
            beams[b].startPathPoint = {c.beamX[b], 0.0, 0.0};
            beams[b].stopPathPoint = {c.beamX[b], 0.0, 4.0};
        }
        double start = 0, extent = 0;
        const auto stripes = boxBucketStripes(
            StripeAxis::Top, { 0.0, 6.0, 0.0, 4.0 }, c.stripes, beams, 4, centres(4), 0.0, start, extent);
        ASSERT_EQ(stripes.size(), c.stripes);
        for (int s = 0; s < c.stripes; ++s) {
            SCOPED_TRACE(s);
            const int beam = c.copiedFrom[s];
            EXPECT_EQ(stripes.at(s).indices, beam < 0 ? QVector<qint32>() : range(beam * 4, beam * 4 + 3));
        }
    }
}

TEST(SquareBox, DegenerateAxesGiveOneStripe)
{
    const auto beams = verticalBeams(4, 10.0);
    double start = 0, extent = 0;
    // Merged top kind with no index length and a zero coverage: one stripe.
    auto flat = beams;
    for (auto& p : flat)
        p.startPathPoint = p.stopPathPoint = {1.0, 0.0, 0.0};
    EXPECT_EQ(boxBucketStripes(
                  StripeAxis::MergedTop, { 0, 4, 0, 10 }, 50, flat, 10, centres(10), 0.0, start, extent)
                  .size(),
        1);
    // Coverage 0.5..3.5 and index length 4 (L = 7): 50 stripes become
    // ceil(50 x 3 / 7).
    EXPECT_EQ(boxBucketStripes(
                  StripeAxis::MergedTop, { 0, 4, 0, 10 }, 50, beams, 10, centres(10), 4.0, start, extent)
                  .size(),
        22);
    // Another kind assigns nothing.
    const auto none
        = boxBucketStripes(StripeAxis::None, { 0, 4, 0, 10 }, 3, beams, 10, centres(10), 0.0, start, extent);
    ASSERT_EQ(none.size(), 3);
    EXPECT_TRUE(none.at(0).isEmpty());
    // No samples per beam: empty stripes, no division.
    EXPECT_TRUE(
        boxBucketStripes(StripeAxis::Top, { 0, 4, 0, 10 }, 2, beams, 0, centres(0), 0.0, start, extent)
            .at(0)
            .isEmpty());
}
