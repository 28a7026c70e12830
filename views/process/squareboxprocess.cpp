/*
 * Sorts the samples of a frame into equal slices of a box and returns, per slice, the flat indexes
 * of its samples. boxBucketStripes clips each beam's path to the box, works out a stripe for each
 * sample left, then fills the index lists in a second pass. fillGaps finally gives empty inner
 * stripes the list of their nearest filled neighbour. beamsArea and boxStripeCount can supply the
 * box and the stripe count beforehand, and nothing is kept between calls.
 */
#include "views/process/squareboxprocess.h"

#include "ylib/ymath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using zel::config::Scan;
using zel::datasource::BucketStripe;

// A side of -2.6 gives ceil(10.4) = 11, or 8 under a limit of 8. A side that is not finite gets
// the whole limit, and a limit below 1 counts as 1.
int boxStripeCount(double side, int limit)
{
    const double n = std::ceil(4.0 * std::fabs(side));
    if (!std::isfinite(n))
        return std::max(1, limit);
    // Compared as a double first, because converting a value beyond the int range is undefined.
    const int count = n > double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(n);
    return std::max(1, std::min(count, std::max(1, limit)));
}

SquareBox beamsArea(const QVector<Scan::InterExitPoint>& beams)
{
    SquareBox box;
    // The first finite point seeds all four bounds. Starting from the zeros of the empty box would
    // stretch an area lying away from the origin back to it.
    bool first = true;
    for (const Scan::InterExitPoint& beam : beams) {
        for (const auto& p : {beam.startPathPoint, beam.stopPathPoint}) {
            // One bad coordinate drops the whole point, so its other coordinate does not widen the
            // area either.
            if (!std::isfinite(p.x()) || !std::isfinite(p.z()))
                continue;
            box.x0 = first ? p.x() : std::min(box.x0, p.x());
            box.x2 = first ? p.x() : std::max(box.x2, p.x());
            box.z0 = first ? p.z() : std::min(box.z0, p.z());
            box.z1 = first ? p.z() : std::max(box.z1, p.z());
            first = false;
        }
    }
    return box;
}

namespace {

// Where the samples of the stripes lie along the stripe axis, to fill gaps.
struct StripeRange
{
    bool filled = false;
    double min = 0.0;
    double max = 0.0;
};

// Only stripes between the first and the last filled one are completed; those outside stay empty,
// as no sample bounds them on one side.
void fillGaps(QList<BucketStripe>& stripes, const std::vector<StripeRange>& ranges, double base, double step)
{
    const int n = stripes.size();
    int f = 0;
    while (f < n && stripes.at(f).isEmpty())
        ++f;
    int l = n - 1;
    while (l >= 0 && stripes.at(l).isEmpty())
        --l;
    if (f >= n || f + 1 >= l)
        return;
    for (int j = f + 1; j < l; ++j) {
        if (!stripes.at(j).isEmpty())
            continue;
        // The run j to e is as long as possible and stops before l, so both neighbours p and g
        // hold samples of their own and their ranges are valid.
        int e = j;
        while (e + 1 < l && stripes.at(e + 1).isEmpty())
            ++e;
        const int g = e + 1;
        const int p = j - 1;
        for (int m = j; m <= e; ++m) {
            // The stripe's centre is compared with the last sample before the gap and the first
            // one after it; a tie goes to the one before. With step 1 from 0, samples ending at
            // 0.9 and resuming at 4.2, stripes 1 and 2 copy the left list and stripe 3 the right
            // one.
            const double centre = base + step * m + step / 2;
            const double dp = std::fabs(centre - ranges[size_t(p)].max);
            const double dg = std::fabs(centre - ranges[size_t(g)].min);
            stripes[m] = dg >= dp ? stripes.at(p) : stripes.at(g);
        }
        // Skips the stripes just filled, so that a copy never serves as the source of another
        // copy.
        j = e;
    }
}

} // namespace

QList<BucketStripe> boxBucketStripes(StripeAxis axis, const SquareBox& box, int stripeCount,
    const QVector<Scan::InterExitPoint>& beams, int bucketsPerBeam,
    const zel::config::SampleAxis::Along& along, double indexLength, double& depthStart, double& depthExtent)
{
    int n = std::max(0, stripeCount);
    double s0 = 0.0;
    double span = 0.0;
    switch (axis) {
    case StripeAxis::Top:
        depthStart = box.z0;
        depthExtent = std::fabs(box.height());
        s0 = box.x0;
        span = box.width();
        break;
    case StripeAxis::End:
        depthStart = box.x0;
        depthExtent = std::fabs(box.width());
        s0 = box.z0;
        span = box.height();
        break;
    case StripeAxis::MergedTop: {
        // Only the first and last beams are read, so the coverage is right as long as no beam
        // between them reaches further in x.
        if (!beams.isEmpty()) {
            const Scan::InterExitPoint& a = beams.first();
            const Scan::InterExitPoint& b = beams.last();
            const double xs[] = {a.startPathPoint.x(), a.stopPathPoint.x(), b.startPathPoint.x(), b.stopPathPoint.x()};
            s0 = *std::min_element(std::begin(xs), std::end(xs));
            span = *std::max_element(std::begin(xs), std::end(xs)) - s0;
        }
        // The requested count covers index length plus coverage, and this cut keeps the coverage's
        // share: 100 stripes, index length 30 and coverage 10 give ceil(100 x 10 / 40) = 25.
        const double length = std::trunc(indexLength + span);
        // No index length or no coverage: one stripe rather than a division by 0.
        if (length < 1.0 || span <= 0.0 || !std::isfinite(length))
            n = 1;
        else
            n = int(std::min(std::ceil(n * span / length), double(std::numeric_limits<int>::max())));
        depthStart = box.z0;
        depthExtent = std::fabs(box.height());
        break;
    }
    case StripeAxis::None:
        break;
    }

    QList<BucketStripe> stripes;
    stripes.reserve(n);
    for (int i = 0; i < n; ++i)
        stripes.append(BucketStripe());
    if (n == 0 || axis == StripeAxis::None || bucketsPerBeam <= 0)
        return stripes;
    // Returns the stripes empty, since the scale n / span would not be usable.
    if (span == 0.0 || !std::isfinite(span))
        return stripes;

    // Two passes: the stripe of every taken sample first, then each list
    // filled at its final size (no growth of the lists on the way).
    std::vector<StripeRange> ranges(static_cast<size_t>(n));
    std::vector<qint64> counts(static_cast<size_t>(n), 0);
    std::vector<quint32> stripeOfSample;
    // A half-open range of flat indexes, where a sample's index is beam x bucketsPerBeam + sample.
    struct BeamRun
    {
        qint64 first;
        qint64 end;
    };
    std::vector<BeamRun> runs;
    runs.reserve(size_t(beams.size()));
    const bool alongZ = axis == StripeAxis::End;
    const double scale = n / span;
    const unsigned last = unsigned(n - 1);
    const int B = bucketsPerBeam;
    for (int b = 0; b < beams.size(); ++b) {
        const Scan::InterExitPoint& r = beams.at(b);
        const qint64 offset = qint64(b) * B;
        // Each sample where the digitiser took it along the segment.
        const double lx = r.stopPathPoint.x() - r.startPathPoint.x();
        const double lz = r.stopPathPoint.z() - r.startPathPoint.z();
        const double dx = lx * along.step;
        const double dz = lz * along.step;
        // first and step are fractions of the segment, so p0 is the position of sample 0 and the
        // other end is B - 1 steps further.
        const double p0x = r.startPathPoint.x() + lx * along.first;
        const double p0z = r.startPathPoint.z() + lz * along.first;
        double c0x = p0x, c0z = p0z;
        double c1x = p0x + (B - 1) * dx, c1z = p0z + (B - 1) * dz;
        if (!zel::math::clipSegment(c0x, c0z, c1x, c1z, box.z0, box.z1, box.x0, box.x2))
            continue;
        double first, w;
        // The clipped ends become sample numbers by dividing along x, or along z for a beam with
        // no x movement; one that moves in neither is skipped. With p0x 0, dx 0.5 and a box from
        // 1.2 to 4.1, first is 3 and w is 8.2, so samples 3 to 7 are taken.
        if (dx == 0.0) {
            if (dz == 0.0)
                continue;
            first = std::ceil(std::fabs((c0z - p0z) / dz));
            w = std::fabs((c1z - p0z) / dz);
        } else {
            first = std::ceil(std::fabs((c0x - p0x) / dx));
            w = std::fabs((c1x - p0x) / dx);
        }
        // The sample at floor(w) is not taken; none beyond the beam's own.
        const double end = std::min(std::floor(w), double(B));
        // Written as a negation so that a NaN also leaves here, before the casts to int.
        if (!(end > first))
            continue;
        const int j0 = int(first);
        const int j1 = int(end);
        runs.push_back({offset + j0, offset + j1});
        const double step = alongZ ? dz : dx;
        double pos = (alongZ ? p0z : p0x) + first * step;
        // With s0 10, span 20 and 40 stripes, position 12.3 gives trunc(4.6) = 4. A step of 0
        // along the stripe axis puts the whole run into one stripe.
        for (int j = j0; j < j1; ++j, pos += step) {
            // Truncated toward zero; below 0 or past the end: the last stripe.
            const double t = std::trunc((pos - s0) * scale);
            const unsigned s = t >= 0.0 && t < double(n) ? unsigned(t) : last;
            stripeOfSample.push_back(s);
            ++counts[s];
            StripeRange& range = ranges[s];
            if (!range.filled) {
                range = {true, pos, pos};
            } else {
                range.min = std::min(range.min, pos);
                range.max = std::max(range.max, pos);
            }
        }
    }
    // Each pointer walks its own stripe's list, which must not be resized from here on or the
    // pointer would dangle.
    std::vector<qint32*> cursors(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        stripes[i].indices.resize(int(counts[size_t(i)]));
        cursors[size_t(i)] = stripes[i].indices.data();
    }
    // Beams and samples are visited in the order of the first pass, which is what makes k match
    // each index with its stripe. It also leaves each list in ascending order.
    size_t k = 0;
    for (const BeamRun& run : runs) {
        for (qint64 index = run.first; index < run.end; ++index)
            *cursors[stripeOfSample[k++]]++ = qint32(index);
    }

    const double base = alongZ ? box.z0 : box.x0;
    const double step = (alongZ ? box.height() : box.width()) / n;
    // Has to come last: it tells gaps by empty lists and copies finished ones.
    fillGaps(stripes, ranges, base, step);
    return stripes;
}
