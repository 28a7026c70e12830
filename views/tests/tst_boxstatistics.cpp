// The box statistics of the column and beam geometries against a brute-force
// reference written apart, and the rules at their edges.
#include "views/draw/cursors/boxstatistics.h"

#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using zel::datasource::Slice;
using zel::datasource::SliceList;
using zel::math::Box2d;
using namespace boxstatistics;

qint16 pct(double p)
{
    return qint16(std::lround(p * 32752 / 200.0));
}

// Slices of `n` samples, values from a fixed generator: a tenth invalid, a
// fifth negative. Slice `hole` carries no data, slice `shortOne` half.
SliceList columns(int m, int n, int hole = -1, int shortOne = -1)
{
    SliceList list;
    unsigned seed = 12345;
    for (int i = 0; i < m; ++i) {
        if (i == hole) {
            list.slices.append(Slice());
            continue;
        }
        const int count = i == shortOne ? n / 2 : n;
        Slice s(quint32(count), 0, 0);
        QVector<qint32> frame(count);
        for (int j = 0; j < count; ++j) {
            seed = seed * 1103515245u + 12345u;
            const int r = int((seed >> 8) % 1000);
            qint16 v = qint16((r * 16376) / 1000);
            if (r % 10 == 3)
                v = qint16(r % 20 == 3 ? -32768 : 32760);
            else if (r % 5 == 1)
                v = qint16(-v);
            s.setSample(quint32(j), v);
            frame[j] = j * 3 + i;
        }
        s.setPeakIndices(frame);
        list.slices.append(s);
    }
    return list;
}

// The column rule written the long way: which samples a box covers, then
// the figures over those.
void referenceColumns(const SliceList& list, const BoxStatsInputs& in, BoxStats& st, DefectStats& df)
{
    struct Hit { int i, j, raw; };
    std::vector<Hit> hits;
    const int m = list.slices.size();
    double ix0 = 1e300, ix1 = -1e300, iy0 = 1e300, iy1 = -1e300;
    for (int i = 0; i < m; ++i) {
        const Slice& s = list.slices[i];
        if (s.isNull() || s.sampleQty() == 0)
            continue;
        const double x = in.extent.x + in.extent.width * (i + 0.5) / m;
        if (!(x >= in.rect1.x - in.scanStep / 2 && x <= in.rect1.x + in.rect1.width + in.scanStep / 2))
            continue;
        const int n = int(s.sampleQty());
        for (int j = 0; j < n; ++j) {
            const double y = in.extent.y + in.extent.height * (j + 0.5) / n;
            const double half = in.extent.height / n / 2;
            if (!(y >= in.rect1.y - half && y <= in.rect1.y + in.rect1.height + half))
                continue;
            ix0 = std::min(ix0, double(i)), ix1 = std::max(ix1, double(i));
            iy0 = std::min(iy0, double(j)), iy1 = std::max(iy1, double(j));
            hits.push_back({i, j, s.at(quint32(j))});
        }
    }
    std::vector<Hit> valid;
    for (const Hit& h : hits)
        if (std::abs(h.raw) <= 32752)
            valid.push_back(h);
    if (valid.empty())
        return;
    st.sampleCount = int(valid.size());
    double sum = 0;
    int bond = 0;
    const Hit* lo = &valid[0];
    const Hit* hi = &valid[0];
    for (const Hit& h : valid) {
        const double a = std::fabs(200.0 * h.raw / 32752);
        sum += a;
        bond += a <= in.bondingReference;
        if (std::abs(h.raw) < std::abs(lo->raw))
            lo = &h;
        if (std::abs(h.raw) >= std::abs(hi->raw))
            hi = &h;
    }
    st.mean = sum / valid.size();
    st.bondingRatio = 100.0 * bond / valid.size();
    st.max = std::abs(hi->raw), st.min = std::abs(lo->raw);
    st.maxSlice = hi->i, st.maxSample = hi->j, st.minSlice = lo->i, st.minSample = lo->j;
    // Every valid sample of the covered rectangle of indices.
    double sq = 0;
    int zone = 0;
    double zx0 = 1e300, zx1 = -1e300, zy0 = 1e300, zy1 = -1e300;
    for (int i = int(ix0); i <= int(ix1); ++i) {
        const Slice& s = list.slices[i];
        if (s.isNull())
            continue;
        for (int j = int(iy0); j <= int(iy1) && j < int(s.sampleQty()); ++j) {
            const int raw = s.at(quint32(j));
            if (std::abs(raw) > 32752)
                continue;
            const double a = std::fabs(200.0 * raw / 32752);
            sq += (a - st.mean) * (a - st.mean);
            const double level = in.dbAttenuation * st.max / 100;
            if (in.dbInverted ? std::abs(raw) <= level : std::abs(raw) >= level) {
                ++zone;
                zx0 = std::min(zx0, double(i)), zx1 = std::max(zx1, double(i));
                zy0 = std::min(zy0, double(j)), zy1 = std::max(zy1, double(j));
            }
        }
    }
    st.standardDeviation = std::sqrt(sq / valid.size());
    df.area = in.boxArea * zone / ((ix1 - ix0 + 1) * (iy1 - iy0 + 1));
    df.horizontalLow = df.horizontalHigh = in.rect2.x;
    df.verticalLow = df.verticalHigh = in.rect2.y;
    if (zone == 0)
        return;
    if (ix1 != ix0) {
        df.horizontalLow = in.rect2.x + (zx0 - ix0) * in.rect2.width / (ix1 - ix0);
        df.horizontalHigh = in.rect2.x + (zx1 - ix0) * in.rect2.width / (ix1 - ix0);
    }
    if (iy1 != iy0) {
        df.verticalLow = in.rect2.y + (zy0 - iy0) * in.rect2.height / (iy1 - iy0);
        df.verticalHigh = in.rect2.y + (zy1 - iy0) * in.rect2.height / (iy1 - iy0);
    }
}

void expectSame(const BoxStats& a, const BoxStats& b, const DefectStats& c, const DefectStats& d)
{
    EXPECT_EQ(a.sampleCount, b.sampleCount);
    EXPECT_EQ(a.maxSlice, b.maxSlice);
    EXPECT_EQ(a.maxSample, b.maxSample);
    EXPECT_EQ(a.minSlice, b.minSlice);
    EXPECT_EQ(a.minSample, b.minSample);
    EXPECT_DOUBLE_EQ(a.max, b.max);
    EXPECT_DOUBLE_EQ(a.min, b.min);
    EXPECT_NEAR(a.mean, b.mean, 1e-9);
    EXPECT_NEAR(a.standardDeviation, b.standardDeviation, 1e-9);
    EXPECT_NEAR(a.bondingRatio, b.bondingRatio, 1e-9);
    EXPECT_NEAR(c.area, d.area, 1e-9);
    EXPECT_NEAR(c.horizontalLow, d.horizontalLow, 1e-9);
    EXPECT_NEAR(c.horizontalHigh, d.horizontalHigh, 1e-9);
    EXPECT_NEAR(c.verticalLow, d.verticalLow, 1e-9);
    EXPECT_NEAR(c.verticalHigh, d.verticalHigh, 1e-9);
}

BoxStatsInputs columnInputs(const Box2d& box)
{
    BoxStatsInputs in;
    in.extent = Box2d(0, 0, 100, 50);
    in.rect1 = box;
    in.rect2 = Box2d(box.x * 2, box.y * 3, box.width * 2, box.height * 3);
    in.scanStep = 1.0;
    in.boxArea = box.width * box.height;
    in.bondingReference = 30.0;
    in.dbAttenuation = 50.0;
    return in;
}

TEST(BoxStatistics, ColumnsMatchTheReference)
{
    const SliceList list = columns(40, 64, 7, 12);
    const Box2d boxes[] = {Box2d(10, 5, 30, 20), Box2d(0, 0, 100, 50), Box2d(12.4, 7.9, 0.2, 0.3),
        Box2d(15, 10, 20, 1), Box2d(-10, -10, 5, 5), Box2d(95, 40, 30, 30)};
    for (bool inverted : {false, true}) {
        for (const Box2d& box : boxes) {
            SCOPED_TRACE(testing::Message() << box.x << "," << box.y << " " << box.width << "x" << box.height
                                            << (inverted ? " inverted" : ""));
            BoxStatsInputs in = columnInputs(box);
            in.dbInverted = inverted;
            BoxStats got, want;
            DefectStats gotD, wantD;
            columnStatistics(list, in, got, gotD);
            referenceColumns(list, in, want, wantD);
            expectSame(got, want, gotD, wantD);
        }
    }
}

// One column of the given percent amplitudes (NaN: invalid) in a box that
// covers it all.
struct Column
{
    SliceList list;
    BoxStatsInputs in;
    explicit Column(std::initializer_list<double> values,
        zel::datasource::ExtractorType extractorType = zel::datasource::BeamExtractorType)
    {
        Slice s(quint32(values.size()), 0, 0);
        int j = 0;
        for (double v : values)
            s.setSample(quint32(j++), std::isnan(v) ? qint16(32767) : pct(v));
        list.slices.append(s);
        in = columnInputs(Box2d(0, 0, 100, 50));
        in.extractorType = extractorType;
    }
    BoxStats stats;
    DefectStats defect;
    void run() { columnStatistics(list, in, stats, defect); }
};

TEST(BoxStatistics, TiesAndTheDbDropRule)
{
    {
        Column c({40, 80, 20, 80, 20});
        c.run();
        EXPECT_EQ(c.stats.maxSample, 3) << "the later maximum wins";
        EXPECT_EQ(c.stats.minSample, 2) << "the earlier minimum stays";
    }
    struct Case { bool inverted; double expectedZoneShare; };
    // 100, 60 and 40 % of the maximum at 50 % attenuation.
    for (const Case& k : {Case {false, 2.0 / 3}, Case {true, 1.0 / 3}}) {
        SCOPED_TRACE(k.inverted);
        Column c({100, 60, 40});
        c.in.dbInverted = k.inverted;
        c.run();
        EXPECT_NEAR(c.defect.area, c.in.boxArea * k.expectedZoneShare, 1e-9);
    }
}

TEST(BoxStatistics, WindowsAcceptHalfTheirDisplayStep)
{
    struct Case { double amplitude; bool inside; };
    for (const Case& k : {Case {80.04, true}, Case {80.06, false}, Case {19.96, true}, Case {19.94, false}}) {
        SCOPED_TRACE(k.amplitude);
        Column c({k.amplitude});
        c.in.amplitudeMode = 1;
        c.in.minAmplitude = 20.0;
        c.in.maxAmplitude = 80.0;
        // Raw codes are coarser than the step: place the value exactly.
        const double raw = k.amplitude * 32752 / 200.0;
        ASSERT_NEAR(percentOf(std::round(raw)), k.amplitude, 0.01);
        c.list.slices[0].setSample(0, qint16(std::round(raw)));
        c.run();
        EXPECT_EQ(c.defect.area > 0, k.inside);
    }
    // Depth window 10 to 20 mm on a beam from z 0 to 100 mm sampled every
    // micrometre.
    QVector<zel::config::Scan::InterExitPoint> beams(1);
    beams[0].stopPathPoint = zel::datatype::Point3d(0, 0, 100);
    for (const Case& k : {Case {20.004, true}, Case {20.006, false}, Case {9.996, true}, Case {9.994, false}}) {
        SCOPED_TRACE(k.amplitude);
        Column c({50});
        c.in.depthMode = true;
        c.in.beams = &beams;
        c.in.beamQty = 1;
        c.in.bucketsPerBeam = 100000;
        c.in.axis = zel::config::SampleAxis(0.0, 0.001);
        c.in.rangePath = 100.0;
        c.in.minDepth = 10.0;
        c.in.maxDepth = 20.0;
        c.list.slices[0].setPeakIndices({qint32(std::lround(k.amplitude * 1000))});
        c.run();
        EXPECT_EQ(c.defect.area > 0, k.inside);
    }
}

TEST(BoxStatistics, MaximumAgainstTheReferenceAmplitude)
{
    // A raw value r is 200·r/32752 % of the full scale; against the
    // reference R % and the gain offset G the figure is
    // 20·log10(percent / R) − G.
    struct Case { double maxRaw, reference, gain; bool ok; double db; };
    const Case cases[] = {
        {16376, 100, 0, true, 0.0},      // 100 % at the reference: 20·log10(1)
        {16376, 50, 0, true, 6.0206},    // 100 % against 50 %: 20·log10(2)
        {8188, 100, 0, true, -6.0206},   // 50 %: 20·log10(0.5)
        {16376, 100, 6, true, -6.0},     // the offset comes off: 0 − 6
        {245, 100, 0, true, -36.5008},   // 1.49609 %: 20·log10(0.0149609)
        {50, 100, 0, true, -50.3048},    // 0.30532 %, below 1 %: 20·log10(0.0030532)
        {0, 100, 0, false, 0},           // no echo: minus infinity
        {16376, 0, 0, false, 0},
        {16376, -5, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxRaw << " / " << c.reference << " gain " << c.gain);
        double db = 99.0;
        EXPECT_EQ(dbRelativeToReference(c.maxRaw, c.reference, c.gain, db), c.ok);
        if (c.ok) {
            EXPECT_NEAR(db, c.db, 1e-4);
        }
    }
}

TEST(BoxStatistics, SignedSamplesDeviateByTheirMagnitude)
{
    // ±50 %: every magnitude is the mean.
    Column c({50, -50, 50, -50});
    c.run();
    EXPECT_NEAR(c.stats.mean, percentOf(pct(50)), 1e-12);
    EXPECT_NEAR(c.stats.standardDeviation, 0.0, 1e-12);
}

TEST(BoxStatistics, NothingValidLeavesZeroes)
{
    const double nan = std::nan("");
    Column c({nan, nan});
    c.run();
    EXPECT_EQ(c.stats.sampleCount, 0);
    EXPECT_EQ(c.defect.area, 0.0);
    Column empty({});
    empty.list.slices.clear();
    empty.run();
    EXPECT_EQ(empty.stats.sampleCount, 0);
}

TEST(BoxStatistics, DepthModeFindsDeepestAndShallowest)
{
    QVector<zel::config::Scan::InterExitPoint> beams(3);
    for (auto& b : beams) {
        b.startPathPoint = zel::datatype::Point3d(0, 0, 5);
        b.stopPathPoint = zel::datatype::Point3d(0, 0, 15);
    }
    Column c({30, 60, 90});
    c.in.depthMode = true;
    c.in.beams = &beams;
    c.in.beamQty = 3;
    // Ten samples 1 mm apart from the start path in twelve buckets: the
    // depth is the sample's place on the axis, not a twelfth of the range.
    c.in.bucketsPerBeam = 12;
    c.in.axis = zel::config::SampleAxis(0.0, 1.0);
    c.in.rangePath = 10.0;
    c.in.minDepth = 0.0;
    c.in.maxDepth = 100.0;
    c.list.slices[0].setPeakIndices({4, 9, 1}); // depths 9, 14, 6 mm
    c.run();
    EXPECT_EQ(c.stats.maxSample, 1);
    EXPECT_EQ(c.stats.minSample, 2);
    EXPECT_DOUBLE_EQ(c.stats.max, pct(60));
    EXPECT_DOUBLE_EQ(c.stats.min, pct(90));
    // Bucket count 0 or no beam records: no depth, so no sample.
    c.in.bucketsPerBeam = 0;
    c.stats = BoxStats();
    c.run();
    EXPECT_EQ(c.stats.sampleCount, 0);
    QVector<zel::config::Scan::InterExitPoint> none;
    c.in.bucketsPerBeam = 12;
    c.in.beams = &none;
    c.run();
    EXPECT_EQ(c.stats.sampleCount, 0);
}

// Beams along x at z = 10 + b, 10 samples each over x 0 to 10: sample k is
// at x = k + 0.5.
struct Beams
{
    QVector<zel::config::Scan::InterExitPoint> records;
    SliceList list;
    BoxStatsInputs in;
    explicit Beams(int n, int k = 10)
    {
        records.resize(n);
        for (int b = 0; b < n; ++b) {
            records[b].startPathPoint = zel::datatype::Point3d(0, 0, 10 + b);
            records[b].stopPathPoint = zel::datatype::Point3d(k, 0, 10 + b);
        }
        Slice s(quint32(n * k), 0, 0);
        for (int g = 0; g < n * k; ++g)
            s.setSample(quint32(g), pct(10 + g % 7 * 10));
        list.slices.append(s);
        in.bucketsPerBeam = k;
        in.beamQty = n;
        in.beams = &records;
        in.axis = zel::config::SampleAxis(0.5, 1.0);
        in.rangePath = k;
        in.dbAttenuation = 50.0;
        in.deltaIndex = 1.0;
        in.deltaDepth = 1.0;
    }
    BoxStats stats;
    DefectStats defect;
    bool run() { return beamStatistics(list, in, stats, defect); }
};

TEST(BoxStatistics, BeamWalkVisitsTheClippedSamples)
{
    // Clipped from 2 to 5 steps beyond the first centre: samples 2, 3, 4.
    Beams b(1);
    b.in.rect1 = Box2d(2.5, 9, 3, 2);
    ASSERT_TRUE(b.run());
    EXPECT_EQ(b.stats.sampleCount, 3);
    EXPECT_DOUBLE_EQ(b.stats.max, pct(50));
    EXPECT_EQ(b.stats.maxSample, 4);
    EXPECT_DOUBLE_EQ(b.stats.maxPositionX, 4.5);
    // An invalid sample in mid-beam is skipped, those after it counted.
    b.list.slices[0].setSample(3, qint16(-32767));
    b.stats = BoxStats();
    ASSERT_TRUE(b.run());
    EXPECT_EQ(b.stats.sampleCount, 2);
    EXPECT_EQ(b.stats.maxSample, 4);
}

TEST(BoxStatistics, BeamSamplesLieOnTheDigitisersAxis)
{
    // 100 MHz over 40 mm at 5900 m/s: 1356 samples 0.0295 mm apart in 1360
    // buckets. An echo at sample 1350 (39.825 mm) lies inside a box ending
    // at 39.9 mm; one at 1355 (39.9725 mm) lies outside it. By the range
    // over the buckets the first sat at 39.72 mm and the second inside.
    const int k = 1360;
    QVector<zel::config::Scan::InterExitPoint> beam(1);
    beam[0].stopPathPoint = zel::datatype::Point3d(0, 0, 40.0);
    Slice s(quint32(k), 0, 0);
    s.setSample(1350, pct(40));
    s.setSample(1355, pct(90));
    SliceList list;
    list.slices.append(s);
    BoxStatsInputs in;
    in.bucketsPerBeam = k;
    in.beamQty = 1;
    in.beams = &beam;
    in.axis = zel::config::SampleAxis(0.0, 0.0295);
    in.rangePath = 40.0;
    in.rect1 = Box2d(-1, 30.0, 2, 9.9);
    BoxStats stats;
    DefectStats defect;
    ASSERT_TRUE(beamStatistics(list, in, stats, defect));
    EXPECT_EQ(stats.maxSample, 1350);
    EXPECT_DOUBLE_EQ(stats.max, pct(40));
    EXPECT_NEAR(stats.maxPositionZ, 1350 * 0.0295, 1e-9);
    // The same sample's depth in a column of the same scan.
    Slice column(1, 0, 0);
    column.setPeakIndices({ 1350 });
    SliceList columns;
    columns.slices.append(column);
    double depth = 0.0;
    ASSERT_TRUE(sampleDepth(columns, 0, 0, in, depth));
    EXPECT_NEAR(depth, 39.825, 1e-9);
}

TEST(BoxStatistics, BeamViewsGuardTheirInputs)
{
    {
        // Fewer samples than beams x buckets: only whole beams are read.
        Beams b(4);
        b.in.rect1 = Box2d(0, 0, 20, 30);
        b.list.slices[0] = Slice(25, 0, 0);
        for (int g = 0; g < 25; ++g)
            b.list.slices[0].setSample(quint32(g), pct(20));
        ASSERT_TRUE(b.run());
        EXPECT_EQ(b.stats.sampleCount, 2 * 9);
    }
    {
        // A beam without length is skipped; zero deltas write no limit.
        Beams b(2);
        b.records[1].stopPathPoint = b.records[1].startPathPoint;
        b.in.rect1 = Box2d(0, 0, 20, 30);
        b.in.rect2 = Box2d(1, 2, 3, 4);
        b.in.deltaIndex = 0.0;
        b.in.deltaDepth = 0.0;
        ASSERT_TRUE(b.run());
        EXPECT_EQ(b.stats.sampleCount, 9);
        EXPECT_EQ(b.defect.horizontalLow, b.defect.horizontalHigh);
        EXPECT_EQ(b.defect.verticalLow, b.defect.verticalHigh);
    }
    {
        // No buckets per beam, or no beam records: nothing is measured.
        Beams b(2);
        b.in.rect1 = Box2d(0, 0, 20, 30);
        b.in.bucketsPerBeam = 0;
        EXPECT_TRUE(b.run());
        EXPECT_EQ(b.stats.sampleCount, 0);
    }
    {
        // A first slice without data: nothing to write at all.
        Beams b(2);
        b.list.slices[0] = Slice();
        EXPECT_FALSE(b.run());
    }
}

TEST(BoxStatistics, BeamZoneLimitsAndArea)
{
    Beams b(3);
    b.in.rect1 = Box2d(0, 9.5, 10, 3);
    b.in.rect2 = Box2d(100, 200, 10, 3);
    b.in.p0x = 0.0;
    b.in.p0z = 9.5;
    b.in.deltaIndex = 10.0;
    b.in.deltaDepth = 3.0;
    ASSERT_TRUE(b.run());
    // The last sample of a beam clipped at its far centre is not visited.
    EXPECT_EQ(b.stats.sampleCount, 27);
    // Samples of 40 % and more of the 70 % maximum pass: values 40..70.
    double xlo = 1e9, xhi = -1e9, zlo = 1e9, zhi = -1e9;
    int zone = 0;
    for (int g = 0; g < 30; ++g) {
        if (g % 10 != 9 && 10 + g % 7 * 10 >= 35) {
            ++zone;
            const double x = g % 10 + 0.5, z = 10 + g / 10;
            xlo = std::min(xlo, x), xhi = std::max(xhi, x), zlo = std::min(zlo, z), zhi = std::max(zhi, z);
        }
    }
    EXPECT_NEAR(b.defect.horizontalLow, 100 + xlo, 1e-9);
    EXPECT_NEAR(b.defect.horizontalHigh, 100 + xhi, 1e-9);
    EXPECT_NEAR(b.defect.verticalLow, 200 + zlo - 9.5, 1e-9);
    EXPECT_NEAR(b.defect.verticalHigh, 200 + zhi - 9.5, 1e-9);
    // Beams that do not spread give cells without width.
    EXPECT_EQ(b.defect.area, 0.0);
    EXPECT_GT(zone, 0);
}

} // namespace
