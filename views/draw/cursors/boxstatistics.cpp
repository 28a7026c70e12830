#include "views/draw/cursors/boxstatistics.h"

#include "views/draw/cursors/referencelevel.h"

#include "datasource/slice/slicelist.h"
#include "datasource/steps/steptypes.h"
#include "enums/configenums.h"

#include <cmath>
#include <cstdlib>
#include <limits>

using zel::datasource::Slice;
using zel::datasource::SliceList;
using zel::math::Box2d;
using DetectMode = zel::enums::Inspection::AnnotationDefectDetectMode;

namespace boxstatistics {
namespace {

// Half of the display step of the thresholds: what shows as 20.00 passes.
constexpr double kDepthTolerance = 0.005;
constexpr double kAmplitudeTolerance = 0.05;

bool hasData(const Slice& slice)
{
    return !slice.isNull() && slice.sampleQty() > 0 && slice.samples();
}

// The depth of one sample from the slice's bucket vectors, read in place.
bool depthOf(const Slice& slice, int sample, const BoxStatsInputs& in, double& depth)
{
    const int k = in.bucketsPerBeam;
    if (k <= 0 || !in.beams || in.beams->isEmpty() || sample < 0)
        return false;
    double t = 0.0;
    if (in.extractorType == zel::datasource::SpaceGatedZoneEnvelopeExtractorType) {
        const QVector<qint32> start = slice.firstGateIndices();
        const QVector<qint32> peak = slice.secondGateIndices();
        if (sample >= start.size() || sample >= peak.size())
            return false;
        t = double(peak.at(sample)) - double(start.at(sample));
    } else {
        const QVector<qint32> frame = slice.peakIndices();
        if (sample >= frame.size())
            return false;
        t = double(quint32(frame.at(sample)) % quint32(k));
    }
    if (in.axis.spacing() == 0.0)
        return false;
    const qint64 r = qint64(std::trunc(t)) % k;
    const zel::config::Scan::InterExitPoint& beam = in.beams->at(qMin(sample, in.beams->size() - 1));
    const double z0 = beam.startPathPoint.z();
    const double z1 = beam.stopPathPoint.z();
    // Between two gates t counts samples from the first: a length along the
    // axis. Else it is the sample itself, placed where it was taken.
    const bool between = in.extractorType == zel::datasource::SpaceGatedZoneEnvelopeExtractorType;
    const zel::config::SampleAxis::Along place = in.axis.alongWindow(in.startPath, in.rangePath);
    const double along = between ? double(r) * place.step : place.at(double(r));
    depth = (z1 - z0) * along + (in.referenceUnset ? z0 : 0.0);
    return true;
}

// The largest magnitude whose percent amplitude is at or below `percent`
// (-1 for none), tried on the percent formula itself so that the integer
// test agrees with it at the boundary.
int magnitudeAtOrBelow(double percent)
{
    if (!(percent >= 0.0))
        return -1;
    if (percent >= percentOf(32752.0))
        return 32752;
    int v = int(std::floor(percent * 32752.0 / 200.0));
    while (v < 32752 && percentOf(double(v + 1)) <= percent)
        ++v;
    while (v >= 0 && percentOf(double(v)) > percent)
        --v;
    return v;
}

// The samples of a column of n whose centres lie within the box's vertical
// range widened by half a sample: one run [first, last], empty when
// first > last. The centres are monotonic in the sample index, so the run's
// ends are found by bisection on the very test a sample-by-sample walk makes.
void sampleWindow(const Box2d& e, const Box2d& r1, int n, int& first, int& last)
{
    const double dy = e.height / n;
    const double lo = r1.y - dy / 2;
    const double hi = r1.y + r1.height + dy / 2;
    auto inside = [&](int j) {
        const double y = e.y + e.height * (j + 0.5) / n;
        return !(y < lo || y > hi);
    };
    first = 0;
    last = -1;
    if (!std::isfinite(e.y) || !std::isfinite(e.height) || !std::isfinite(lo) || !std::isfinite(hi)) {
        // No order to rely on: the walk itself.
        int j = 0;
        while (j < n && !inside(j))
            ++j;
        first = j;
        int k = n - 1;
        while (k >= first && !inside(k))
            --k;
        last = k;
        for (int i = first; i <= last; ++i) {
            if (!inside(i)) {
                // Not one run; cannot happen with finite values.
                last = i - 1;
                break;
            }
        }
        return;
    }
    const bool rising = e.height >= 0;
    // Samples below the range come first when rising, last when falling.
    auto below = [&](int j) { return e.y + e.height * (j + 0.5) / n < lo; };
    auto above = [&](int j) { return e.y + e.height * (j + 0.5) / n > hi; };
    // The first index for which `pred` turns false (pred true then false).
    auto boundary = [n](auto pred) {
        int a = 0;
        int b = n;
        while (a < b) {
            const int mid = a + (b - a) / 2;
            if (pred(mid))
                a = mid + 1;
            else
                b = mid;
        }
        return a;
    };
    if (rising) {
        first = boundary(below);
        last = boundary([&](int j) { return !above(j); }) - 1;
    } else {
        first = boundary(above);
        last = boundary([&](int j) { return !below(j); }) - 1;
    }
}

// The standard deviation in percent of the second pass's magnitudes v about
// the first pass's mean M = s1 / n1, from the sums of v and v^2, without
// cancellation: n1^2 sum (v - M)^2 = n1^2 q - 2 n1 s1 s + n s1^2, in whole
// numbers.
double deviationOfMagnitudes(qint64 n1, qint64 s1, qint64 n, qint64 s, qint64 q)
{
    if (n1 <= 0)
        return 0.0;
    using Wide = __int128;
    const Wide numerator = Wide(n1) * n1 * q - Wide(2) * n1 * s1 * s + Wide(n) * s1 * s1;
    const double squares = double(numerator) / (double(n1) * double(n1));
    const double f = percentOf(1.0);
    return f * std::sqrt(qMax(0.0, squares) / double(n1));
}

// The box passes read up to millions of samples per frame. Their inner
// loops are branch-free reductions over one run of samples so that the
// compiler vectorises them; the rare searches for a position run after.
// Magnitudes of valid samples are at most 32752, so blocks of 65536 keep
// 32-bit sums exact.
constexpr int kBlock = 1 << 16;
constexpr int kNoMagnitude = 32753;

struct RunSums
{
    qint64 count = 0;
    qint64 bonding = 0;
    qint64 sum = 0;
    int min = kNoMagnitude;
    int max = -1;
};

// |s| without a branch, in the form the vectoriser takes.
inline int magnitudeOf(int s)
{
    const int sign = s >> 31;
    return (s ^ sign) - sign;
}

// Wider vectors where the processor has them; the one binary picks at load.
// Not under ThreadSanitizer: the picking runs while libraries are relocated,
// before its runtime is up, and an instrumented picker crashes there.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define BOX_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define BOX_VECTOR_CLONES
#endif

BOX_VECTOR_CLONES void sumRun(const qint16* samples, int n, int bondingLimit, RunSums& r)
{
    for (int b = 0; b < n; b += kBlock) {
        const int end = qMin(n, b + kBlock);
        int count = 0;
        int bonding = 0;
        int sum = 0;
        int lo = kNoMagnitude;
        int hi = -1;
        for (int j = b; j < end; ++j) {
            const int v = magnitudeOf(samples[j]);
            const int valid = v <= 32752;
            count += valid;
            bonding += valid & (v <= bondingLimit);
            sum += v & -valid;
            const int low = valid ? v : kNoMagnitude;
            const int high = valid ? v : -1;
            lo = lo < low ? lo : low;
            hi = hi > high ? hi : high;
        }
        r.count += count;
        r.bonding += bonding;
        r.sum += sum;
        r.min = qMin(r.min, lo);
        r.max = qMax(r.max, hi);
    }
}

// The first and the last index of magnitude m (a valid one) in the run.
int firstOfMagnitude(const qint16* samples, int n, int m)
{
    for (int j = 0; j < n; ++j)
        if (magnitudeOf(samples[j]) == m)
            return j;
    return -1;
}

int lastOfMagnitude(const qint16* samples, int n, int m)
{
    for (int j = n - 1; j >= 0; --j)
        if (magnitudeOf(samples[j]) == m)
            return j;
    return -1;
}

// The deviation sums of a run's valid magnitudes and its zone samples: the
// valid ones whose magnitude lies in [zoneLow, zoneHigh]. `first` and
// `last` are the run's first and last zone indices (-1 for none) and
// `indexSum` the sum of the zone indices.
struct ZoneSums
{
    qint64 count = 0;
    qint64 sum = 0;
    quint64 squares = 0;
    qint64 zoneCount = 0;
    qint64 indexSum = 0;
    int first = -1;
    int last = -1;
};

bool inZone(int s, int zoneLow, int zoneHigh)
{
    const int v = magnitudeOf(s);
    return v >= zoneLow && v <= zoneHigh;
}

BOX_VECTOR_CLONES void zoneRun(const qint16* samples, int n, int zoneLow, int zoneHigh, ZoneSums& z)
{
    for (int b = 0; b < n; b += kBlock) {
        const int end = qMin(n, b + kBlock);
        int count = 0;
        int sum = 0;
        quint64 squares = 0;
        int zoneCount = 0;
        quint64 indexSum = 0;
        for (int j = b; j < end; ++j) {
            const int v = magnitudeOf(samples[j]);
            const int valid = v <= 32752;
            const int u = v & -valid;
            count += valid;
            sum += u;
            squares += quint32(u * u);
            const int zone = valid & (v >= zoneLow) & (v <= zoneHigh);
            zoneCount += zone;
            indexSum += quint32((j - b) & -zone);
        }
        z.count += count;
        z.sum += sum;
        z.squares += squares;
        z.zoneCount += zoneCount;
        z.indexSum += qint64(indexSum) + qint64(b) * zoneCount;
    }
    if (z.zoneCount == 0)
        return;
    // The zone's ends, searched from each end of the run.
    int first = 0;
    while (!inZone(samples[first], zoneLow, zoneHigh))
        ++first;
    int last = n - 1;
    while (!inZone(samples[last], zoneLow, zoneHigh))
        --last;
    z.first = first;
    z.last = last;
}

// The magnitudes v with v >= level (or v <= level when inverted) as a
// closed range; empty (low > high) when none can pass.
void levelRange(double level, bool inverted, int& low, int& high)
{
    low = 0;
    high = 32752;
    if (std::isnan(level)) {
        low = kNoMagnitude;
        return;
    }
    if (inverted)
        high = int(qBound(-1.0, std::floor(level), 32752.0));
    else
        low = int(qBound(0.0, std::ceil(level), double(kNoMagnitude)));
}

bool depthInWindow(double depth, const BoxStatsInputs& in)
{
    return depth >= in.minDepth - kDepthTolerance && depth <= in.maxDepth + kDepthTolerance;
}

bool amplitudeInWindow(double a, const BoxStatsInputs& in)
{
    const double v = in.amplitudeAbsolute ? std::fabs(a) : a;
    return v >= in.minAmplitude - kAmplitudeTolerance && v <= in.maxAmplitude + kAmplitudeTolerance;
}

// The zone's limits in user coordinates from its index-space extent.
void columnLimits(const Box2d& index, const Box2d& zone, const BoxStatsInputs& in, DefectStats& defect)
{
    const Box2d& r2 = in.rect2;
    defect.horizontalLow = defect.horizontalHigh = r2.x;
    defect.verticalLow = defect.verticalHigh = r2.y;
    // Without a zone sample there is nothing to limit.
    if (!zone.isValid())
        return;
    if (index.width != 0.0) {
        defect.horizontalLow = r2.x + (zone.x - index.x) * r2.width / index.width;
        defect.horizontalHigh = r2.x + (zone.x + zone.width - index.x) * r2.width / index.width;
    }
    if (index.height != 0.0) {
        defect.verticalLow = r2.y + (zone.y - index.y) * r2.height / index.height;
        defect.verticalHigh = r2.y + (zone.y + zone.height - index.y) * r2.height / index.height;
    }
}

} // namespace

bool dbRelativeToReference(double maxRaw, double reference, double gainOffset, double& db)
{
    return referencelevel::decibelsOf(referencelevel::percentOf(maxRaw, reference, gainOffset), db);
}

bool sampleDepth(const SliceList& slices, int slice, int sample, const BoxStatsInputs& in, double& depth)
{
    if (slice < 0 || slice >= slices.slices.size() || !hasData(slices.slices.at(slice)))
        return false;
    return depthOf(slices.slices.at(slice), sample, in, depth);
}

void columnStatistics(const SliceList& slices, const BoxStatsInputs& in, BoxStats& stats, DefectStats& defect)
{
    const int m = slices.slices.size();
    if (m == 0)
        return;
    const Box2d& e = in.extent;
    const Box2d& r1 = in.rect1;
    Box2d index;
    qint32 count = 0;
    qint32 bonding = 0;
    double sum = 0.0;
    qint64 magnitudeSum = 0;
    double minValue = 0.0;
    double maxValue = 0.0;
    // The amplitude passes compare whole magnitudes; the percent figures
    // follow from their sums.
    const int bondingLimit = magnitudeAtOrBelow(in.bondingReference);
    int minMagnitude = 0;
    int maxMagnitude = -1;

    for (int i = 0; i < m; ++i) {
        const Slice& slice = slices.slices.at(i);
        if (!hasData(slice))
            continue;
        const double x = e.x + e.width * (i + 0.5) / m;
        if (x < r1.x - in.scanStep / 2 || x > r1.x + r1.width + in.scanStep / 2)
            continue;
        const int n = int(slice.sampleQty());
        const qint16* samples = slice.samples();
        int first = 0;
        int last = -1;
        sampleWindow(e, r1, n, first, last);
        if (first > last)
            continue;
        // The window is one run of samples: its ends hold the index extent.
        index.extend(i, first);
        index.extend(i, last);
        if (!in.depthMode) {
            RunSums run;
            const qint16* window = samples + first;
            const int length = last - first + 1;
            sumRun(window, length, bondingLimit, run);
            if (run.count == 0)
                continue;
            // Of equal minima the first one wins, of equal maxima the last.
            if (count == 0 || run.min < minMagnitude) {
                minMagnitude = run.min;
                stats.minSlice = i;
                stats.minSample = first + firstOfMagnitude(window, length, run.min);
            }
            if (count == 0 || run.max >= maxMagnitude) {
                maxMagnitude = run.max;
                stats.maxSlice = i;
                stats.maxSample = first + lastOfMagnitude(window, length, run.max);
            }
            magnitudeSum += run.sum;
            count += qint32(run.count);
            bonding += qint32(run.bonding);
            continue;
        }
        for (int j = first; j <= last; ++j) {
            const int s = samples[j];
            if (!isValidSample(s))
                continue;
            double v = 0.0;
            if (!depthOf(slice, j, in, v))
                continue;
            const double a = std::fabs(percentOf(s));
            sum += a;
            ++count;
            if (a <= in.bondingReference)
                ++bonding;
            if (count == 1) {
                minValue = maxValue = v;
                stats.minSlice = stats.maxSlice = i;
                stats.minSample = stats.maxSample = j;
                continue;
            }
            if (v < minValue) {
                minValue = v;
                stats.minSlice = i;
                stats.minSample = j;
            }
            if (v >= maxValue) {
                maxValue = v;
                stats.maxSlice = i;
                stats.maxSample = j;
            }
        }
    }
    if (count == 0)
        return;
    if (!in.depthMode) {
        sum = percentOf(double(magnitudeSum));
        maxValue = maxMagnitude;
        minValue = minMagnitude;
    }
    stats.sampleCount = count;
    stats.mean = sum / count;
    stats.bondingRatio = 100.0 * bonding / count;
    stats.max = std::abs(int(slices.slices.at(stats.maxSlice).samples()[stats.maxSample]));
    stats.min = std::abs(int(slices.slices.at(stats.minSlice).samples()[stats.minSample]));

    Box2d zone;
    qint32 zoneCount = 0;
    // Deviations of the magnitudes, as the mean is of the magnitudes:
    // sum (f v - mean)^2 from the sums of v and v^2.
    qint64 deviationCount = 0;
    qint64 deviationSum = 0;
    qint64 deviationSquares = 0;
    const double level = in.dbAttenuation * maxValue / 100.0;
    int zoneLow = 0;
    int zoneHigh = 0;
    levelRange(level, in.dbInverted, zoneLow, zoneHigh);
    for (int c = qMax(0, int(index.x)); c <= index.x + index.width && c < m; ++c) {
        const Slice& slice = slices.slices.at(c);
        if (!hasData(slice))
            continue;
        const int n = int(slice.sampleQty());
        const qint16* samples = slice.samples();
        int zoneFirst = -1;
        int zoneLast = -1;
        if (!in.depthMode && in.amplitudeMode != DetectMode::Db) {
            // A slice shorter than the index rectangle is read up to its own end.
            const int k0 = qMax(0, int(index.y));
            const int k1 = int(qMin(index.y + index.height, double(n - 1)));
            if (k1 >= k0) {
                ZoneSums run;
                zoneRun(samples + k0, k1 - k0 + 1, zoneLow, zoneHigh, run);
                deviationCount += run.count;
                deviationSum += run.sum;
                deviationSquares += qint64(run.squares);
                zoneCount += qint32(run.zoneCount);
                if (run.first >= 0) {
                    zone.extend(c, k0 + run.first);
                    zone.extend(c, k0 + run.last);
                }
            }
            continue;
        }
        // A slice shorter than the index rectangle is read up to its own end.
        for (int k = qMax(0, int(index.y)); k <= index.y + index.height && k < n; ++k) {
            const int s = samples[k];
            if (!isValidSample(s))
                continue;
            const qint64 v = s < 0 ? -s : s;
            ++deviationCount;
            deviationSum += v;
            deviationSquares += v * v;
            bool passes = false;
            if (in.depthMode) {
                double depth = 0.0;
                passes = depthOf(slice, k, in, depth) && depthInWindow(depth, in);
            } else if (in.amplitudeMode == DetectMode::Db) {
                passes = amplitudeInWindow(percentOf(s), in);
            } else {
                passes = in.dbInverted ? double(v) <= level : double(v) >= level;
            }
            if (passes) {
                ++zoneCount;
                if (zoneFirst < 0)
                    zoneFirst = k;
                zoneLast = k;
            }
        }
        if (zoneFirst >= 0) {
            zone.extend(c, zoneFirst);
            zone.extend(c, zoneLast);
        }
    }
    if (in.depthMode) {
        // The mean is of percent amplitudes here, not of whole magnitudes.
        const double f = percentOf(1.0);
        const double squares = f * f * double(deviationSquares) - 2.0 * f * stats.mean * double(deviationSum)
            + double(deviationCount) * stats.mean * stats.mean;
        stats.standardDeviation = std::sqrt(qMax(0.0, squares) / count);
    } else {
        stats.standardDeviation = deviationOfMagnitudes(
            count, magnitudeSum, deviationCount, deviationSum, deviationSquares);
    }
    defect.area = in.boxArea * zoneCount / ((index.width + 1) * (index.height + 1));
    columnLimits(index, zone, in, defect);
}

bool beamStatistics(const SliceList& slices, const BoxStatsInputs& in, BoxStats& stats, DefectStats& defect)
{
    if (slices.slices.isEmpty() || !hasData(slices.slices.first()))
        return false;
    const Slice& slice = slices.slices.first();
    const qint16* samples = slice.samples();
    const int k = in.bucketsPerBeam;
    if (k <= 0 || !in.beams || in.beams->isEmpty())
        return true;
    const QVector<zel::config::Scan::InterExitPoint>& beams = *in.beams;
    // A slice shorter than the frame holds only its whole beams.
    const int n = qMin(qMin(in.beamQty, beams.size()), int(slice.sampleQty() / quint32(k)));
    if (n <= 0)
        return true;
    const Box2d& r1 = in.rect1;

    // Visits, beam by beam, the run of samples that lies inside rectangle 1:
    // visit(beam, first sample, sample count, position of sample 0, step).
    // Sample s lies first + s x step of the way along its beam's segment.
    const zel::config::SampleAxis::Along place = in.axis.alongWindow(in.startPath, in.rangePath);
    const double first = place.first;
    const double along = place.step;
    auto walk = [&](auto visit) {
        for (int b = 0; b < n; ++b) {
            const zel::config::Scan::InterExitPoint& beam = beams.at(b);
            const double lx = beam.stopPathPoint.x() - beam.startPathPoint.x();
            const double lz = beam.stopPathPoint.z() - beam.startPathPoint.z();
            const double dx = lx * along;
            const double dz = lz * along;
            // A beam without length has no sample positions.
            if (dx == 0.0 && dz == 0.0)
                continue;
            const double p0x = beam.startPathPoint.x() + lx * first;
            const double p0z = beam.startPathPoint.z() + lz * first;
            double q0x = p0x, q0z = p0z;
            double q1x = p0x + (k - 1) * dx, q1z = p0z + (k - 1) * dz;
            if (!zel::math::clipSegment(q0x, q0z, q1x, q1z, r1.y, r1.y + r1.height, r1.x, r1.x + r1.width))
                continue;
            const bool alongX = dx != 0.0;
            const double step = alongX ? dx : dz;
            const double d0 = alongX ? q0x - p0x : q0z - p0z;
            const double d1 = alongX ? q1x - p0x : q1z - p0z;
            const int k0 = int(std::ceil(std::fabs(d0 / step)));
            const int count = qMin(std::abs(int(std::floor(std::fabs(d1 / step))) - k0), k - k0);
            if (count > 0)
                visit(b, k0, count, p0x, p0z, dx, dz);
        }
    };

    Box2d index;
    qint32 count = 0;
    qint32 bonding = 0;
    qint64 magnitudeSum = 0;
    int minIndex = -1;
    int maxIndex = -1;
    int minMagnitude = 0;
    int maxMagnitude = -1;
    const int bondingLimit = magnitudeAtOrBelow(in.bondingReference);
    walk([&](int b, int k0, int visits, double p0x, double p0z, double dx, double dz) {
        // Positions are linear along the beam: the run's ends hold its extent.
        index.extend(p0x + k0 * dx, p0z + k0 * dz);
        index.extend(p0x + (k0 + visits - 1) * dx, p0z + (k0 + visits - 1) * dz);
        const qint16* run = samples + qint64(b) * k + k0;
        RunSums sums;
        sumRun(run, visits, bondingLimit, sums);
        if (sums.count == 0)
            return;
        // Of equal minima the first one wins, of equal maxima the last.
        if (minIndex < 0 || sums.min < minMagnitude) {
            minIndex = b * k + k0 + firstOfMagnitude(run, visits, sums.min);
            minMagnitude = sums.min;
        }
        if (sums.max >= maxMagnitude) {
            const int s = k0 + lastOfMagnitude(run, visits, sums.max);
            maxIndex = b * k + s;
            maxMagnitude = sums.max;
            stats.maxPositionX = p0x + s * dx;
            stats.maxPositionZ = p0z + s * dz;
        }
        magnitudeSum += sums.sum;
        count += qint32(sums.count);
        bonding += qint32(sums.bonding);
    });
    if (count == 0)
        return true;
    stats.sampleCount = count;
    stats.max = maxMagnitude;
    stats.min = minMagnitude;
    stats.maxSlice = stats.minSlice = 0;
    stats.maxSample = maxIndex;
    stats.minSample = minIndex;
    stats.mean = percentOf(double(magnitudeSum)) / count;
    stats.bondingRatio = 100.0 * bonding / count;

    // The zone cell is one sample step deep and as wide as the beam spacing
    // there, which runs linearly from the first samples' to the last ones'.
    const double w0 = (beams.at(n - 1).startPathPoint.x() - beams.at(0).startPathPoint.x()) / n;
    const double w1 = (beams.at(n - 1).stopPathPoint.x() - beams.at(0).stopPathPoint.x()) / n;
    const double level = in.dbAttenuation * stats.max / 100.0;
    int zoneLow = 0;
    int zoneHigh = 0;
    levelRange(level, in.dbInverted, zoneLow, zoneHigh);
    Box2d zone;
    qint64 deviationCount = 0;
    qint64 deviationSum = 0;
    qint64 deviationSquares = 0;
    walk([&](int b, int k0, int visits, double p0x, double p0z, double dx, double dz) {
        const qint16* beamSamples = samples + qint64(b) * k;
        ZoneSums sums;
        zoneRun(beamSamples + k0, visits, zoneLow, zoneHigh, sums);
        deviationCount += sums.count;
        deviationSum += sums.sum;
        deviationSquares += qint64(sums.squares);
        if (sums.zoneCount == 0)
            return;
        const int zoneFirst = k0 + sums.first;
        const int zoneLast = k0 + sums.last;
        zone.extend(p0x + zoneFirst * dx, p0z + zoneFirst * dz);
        zone.extend(p0x + zoneLast * dx, p0z + zoneLast * dz);
        // The cell width is linear along the beam: while it keeps its sign
        // the zone's widths sum from the count and the sum of its indices.
        auto width = [&](double s) { return w0 + (w1 - w0) * (first + s * along); };
        const double a = width(zoneFirst);
        const double b2 = width(zoneLast);
        if ((a >= 0.0) == (b2 >= 0.0)) {
            const double indices = double(sums.indexSum) + double(k0) * double(sums.zoneCount);
            const double widths = w0 * double(sums.zoneCount)
                + (w1 - w0) * (first * double(sums.zoneCount) + along * indices);
            defect.area += std::fabs(dz) * std::fabs(widths);
            return;
        }
        for (int s = zoneFirst; s <= zoneLast; ++s) {
            if (inZone(beamSamples[s], zoneLow, zoneHigh))
                defect.area += std::fabs(dz) * std::fabs(width(s));
        }
    });
    stats.standardDeviation = deviationOfMagnitudes(count, magnitudeSum, deviationCount, deviationSum, deviationSquares);

    const Box2d& r2 = in.rect2;
    defect.horizontalLow = defect.horizontalHigh = r2.x;
    defect.verticalLow = defect.verticalHigh = r2.y;
    if (!zone.isValid())
        return true;
    // A box without extent along an axis gives no limit along it.
    if (index.width != 0.0 && in.deltaIndex != 0.0) {
        defect.horizontalLow = r2.x + (zone.x - in.p0x) * r2.width / in.deltaIndex;
        defect.horizontalHigh = r2.x + (zone.x + zone.width - in.p0x) * r2.width / in.deltaIndex;
    }
    if (index.height != 0.0 && in.deltaDepth != 0.0) {
        defect.verticalLow = r2.y + (zone.y - in.p0z) * r2.height / in.deltaDepth;
        defect.verticalHigh = r2.y + (zone.y + zone.height - in.p0z) * r2.height / in.deltaDepth;
    }
    return true;
}

} // namespace boxstatistics
