#include "views/draw/cursors/boxstatistics.h"

#include "datasource/slice/slicelist.h"

#include <cmath>
#include <cstdlib>

using zel::datasource::Slice;
using zel::datasource::SliceList;
using zel::math::Box2d;

namespace boxstatistics {
namespace {

// Half of the display step of the thresholds: what shows as 20.00 passes.
constexpr double kDepthTolerance = 0.005;
constexpr double kAmplitudeTolerance = 0.05;

bool hasData(const Slice& slice)
{
    return !slice.isNull() && slice.sampleQty() > 0 && slice.samples();
}

// The dB-drop rule on an amplitude: at or above (inverted: at or below) the
// attenuated maximum.
bool passesDrop(int magnitude, double maxRaw, const BoxStatsInputs& in)
{
    const double level = in.dbAttenuation * maxRaw / 100.0;
    return in.dbInverted ? magnitude <= level : magnitude >= level;
}

// The depth of one sample from the slice's bucket vectors, read in place.
bool depthOf(const Slice& slice, int sample, const BoxStatsInputs& in, double& depth)
{
    const int k = in.bucketsPerBeam;
    if (k <= 0 || !in.beams || in.beams->isEmpty() || sample < 0)
        return false;
    double t = 0.0;
    if (in.extractorType == 4) {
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
    const qint64 r = qint64(std::trunc(t)) % k;
    const zel::config::Scan::InterExitPoint& beam = in.beams->at(qMin(sample, in.beams->size() - 1));
    const double z0 = beam.startPathPoint.z();
    const double z1 = beam.stopPathPoint.z();
    depth = (z1 - z0) * double(r) / k + (in.referenceUnset ? z0 : 0.0);
    return true;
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
    if (!(reference > 0.0))
        return false;
    const quint16 m = quint16(maxRaw);
    const quint16 q = quint16(std::trunc(m / reference));
    if (q == 0)
        return false;
    const double x = (200.0 * q / 32752.0) * std::pow(10.0, -gainOffset / 20.0);
    db = 20.0 * std::log10(std::fabs(x));
    return std::isfinite(db);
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
    double minValue = 0.0;
    double maxValue = 0.0;

    for (int i = 0; i < m; ++i) {
        const Slice& slice = slices.slices.at(i);
        if (!hasData(slice))
            continue;
        const double x = e.x + e.width * (i + 0.5) / m;
        if (x < r1.x - in.scanStep / 2 || x > r1.x + r1.width + in.scanStep / 2)
            continue;
        const int n = int(slice.sampleQty());
        const qint16* samples = slice.samples();
        const double dy = e.height / n;
        for (int j = 0; j < n; ++j) {
            const double y = e.y + e.height * (j + 0.5) / n;
            if (y < r1.y - dy / 2 || y > r1.y + r1.height + dy / 2)
                continue;
            index.extend(i, j);
            const int s = samples[j];
            if (!isValidSample(s))
                continue;
            double v = std::abs(s);
            if (in.depthMode && !depthOf(slice, j, in, v))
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
            // Of equal maxima the last one wins.
            if (v >= maxValue) {
                maxValue = v;
                stats.maxSlice = i;
                stats.maxSample = j;
            }
        }
    }
    if (count == 0)
        return;
    stats.sampleCount = count;
    stats.mean = sum / count;
    stats.bondingRatio = 100.0 * bonding / count;
    stats.max = std::abs(int(slices.slices.at(stats.maxSlice).samples()[stats.maxSample]));
    stats.min = std::abs(int(slices.slices.at(stats.minSlice).samples()[stats.minSample]));

    Box2d zone;
    qint32 zoneCount = 0;
    double squares = 0.0;
    for (int c = int(index.x); c <= index.x + index.width && c < m; ++c) {
        const Slice& slice = slices.slices.at(c);
        if (c < 0 || !hasData(slice))
            continue;
        const int n = int(slice.sampleQty());
        const qint16* samples = slice.samples();
        // A slice shorter than the index rectangle is read up to its own end.
        for (int k = qMax(0, int(index.y)); k <= index.y + index.height && k < n; ++k) {
            const int s = samples[k];
            if (!isValidSample(s))
                continue;
            const double a = percentOf(s);
            // Deviations of the magnitudes, as the mean is of the magnitudes.
            squares += (std::fabs(a) - stats.mean) * (std::fabs(a) - stats.mean);
            bool passes = false;
            if (in.depthMode) {
                double depth = 0.0;
                passes = depthOf(slice, k, in, depth) && depthInWindow(depth, in);
            } else if (in.amplitudeMode == 1) {
                passes = amplitudeInWindow(a, in);
            } else {
                passes = passesDrop(std::abs(s), maxValue, in);
            }
            if (passes) {
                ++zoneCount;
                zone.extend(c, k);
            }
        }
    }
    stats.standardDeviation = std::sqrt(squares / count);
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

    // Visits the samples of each beam that lie inside rectangle 1.
    auto walk = [&](auto visit) {
        for (int b = 0; b < n; ++b) {
            const zel::config::Scan::InterExitPoint& beam = beams.at(b);
            const double dx = (beam.stopPathPoint.x() - beam.startPathPoint.x()) / k;
            const double dz = (beam.stopPathPoint.z() - beam.startPathPoint.z()) / k;
            // A beam without length has no sample positions.
            if (dx == 0.0 && dz == 0.0)
                continue;
            const double p0x = beam.startPathPoint.x() + dx / 2;
            const double p0z = beam.startPathPoint.z() + dz / 2;
            double q0x = p0x, q0z = p0z;
            double q1x = beam.stopPathPoint.x() - dx / 2, q1z = beam.stopPathPoint.z() - dz / 2;
            if (!zel::math::clipSegment(q0x, q0z, q1x, q1z, r1.y, r1.y + r1.height, r1.x, r1.x + r1.width))
                continue;
            const bool alongX = dx != 0.0;
            const double step = alongX ? dx : dz;
            const double d0 = alongX ? q0x - p0x : q0z - p0z;
            const double d1 = alongX ? q1x - p0x : q1z - p0z;
            const int k0 = int(std::ceil(std::fabs(d0 / step)));
            const int count = std::abs(int(std::floor(std::fabs(d1 / step))) - k0);
            for (int i = 0, s = k0; i < count && s < k; ++i, ++s)
                visit(b, s, p0x + s * dx, p0z + s * dz, dz);
        }
    };

    Box2d index;
    qint32 count = 0;
    qint32 bonding = 0;
    double sum = 0.0;
    int minIndex = -1;
    int maxIndex = -1;
    walk([&](int b, int s, double px, double pz, double) {
        index.extend(px, pz);
        const int g = b * k + s;
        const int raw = samples[g];
        if (!isValidSample(raw))
            return;
        const double a = std::fabs(percentOf(raw));
        sum += a;
        ++count;
        if (a <= in.bondingReference)
            ++bonding;
        if (minIndex < 0) {
            minIndex = maxIndex = g;
            stats.maxPositionX = px;
            stats.maxPositionZ = pz;
            return;
        }
        if (std::abs(int(samples[minIndex])) > std::abs(raw))
            minIndex = g;
        if (std::abs(raw) >= std::abs(int(samples[maxIndex]))) {
            maxIndex = g;
            stats.maxPositionX = px;
            stats.maxPositionZ = pz;
        }
    });
    if (count == 0)
        return true;
    stats.sampleCount = count;
    stats.max = std::abs(int(samples[maxIndex]));
    stats.min = std::abs(int(samples[minIndex]));
    stats.maxSlice = stats.minSlice = 0;
    stats.maxSample = maxIndex;
    stats.minSample = minIndex;
    stats.mean = sum / count;
    stats.bondingRatio = 100.0 * bonding / count;

    // The zone cell is one sample step deep and as wide as the beam spacing
    // there, which runs linearly from the first samples' to the last ones'.
    const double w0 = (beams.at(n - 1).startPathPoint.x() - beams.at(0).startPathPoint.x()) / n;
    const double w1 = (beams.at(n - 1).stopPathPoint.x() - beams.at(0).stopPathPoint.x()) / n;
    Box2d zone;
    double squares = 0.0;
    walk([&](int b, int s, double px, double pz, double dz) {
        const int raw = samples[b * k + s];
        if (!isValidSample(raw))
            return;
        const double a = std::fabs(percentOf(raw));
        squares += (a - stats.mean) * (a - stats.mean);
        if (passesDrop(std::abs(raw), stats.max, in)) {
            zone.extend(px, pz);
            defect.area += std::fabs(dz) * std::fabs(w0 + (w1 - w0) * double(s) / k);
        }
    });
    stats.standardDeviation = std::sqrt(squares / count);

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
