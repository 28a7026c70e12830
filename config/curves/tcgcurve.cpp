/*
 * Edits the gain points of one focal law and shapes them for the curve list. The edit methods
 * change mPoints and then call the owning list, if there is one, to refresh or drop the curve;
 * sample count, spacing, slope limit and gain range come from that same list. On the way out,
 * clampedPoints cuts the points to the gain range, and visiblePoints fits that result to samples 0
 * to sampleQty - 1. The edits and the interpolation rely on mPoints being ordered by sample.
 */
#include "config/curves/tcgcurve.h"

#include "config/curves/tcgcurvelist.h"

#include "paramsys/transaction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel::config {

namespace {
// Slope corrections move by 0.1 dB; this keeps them within 2000 dB.
constexpr int maxSlopeSteps = 20000;
} // namespace

// A null list, or one of another type, leaves mOwner null. The curve then has open limits, so uses
// of mOwner must stay guarded.
TcgCurve::TcgCurve(int focalLaw, param::Param* list)
    : Curve(focalLaw)
    , mOwner(dynamic_cast<TCGCurveList*>(list))
{
}

TcgCurve::~TcgCurve() = default;

double TcgCurve::roundToStep(double gain)
{
    // The 1e-9 lifts a tie that binary arithmetic left just under the half. 1.25 dB gives
    // 13.000000001, cut to 13 and returned as 1.3; -1.25 gives -1.3.
    const double tenths = std::trunc(std::fabs(gain) * 10.0 + 0.5 + 1e-9);
    return (gain < 0 ? -tenths : tenths) / 10.0;
}

int TcgCurve::minimumSpacing() const
{
    // Factor 1 asks for 3 samples between points, factor 2 for 2, and 3 or more for 1. A factor of
    // 0 counts as 1, which keeps the division valid.
    const unsigned factor = mOwner ? mOwner->subSamplingFactor() : 1u;
    return int(std::ceil(3.0 / double(std::max(1u, factor))));
}

double TcgCurve::slopeLimit() const
{
    const double m = mOwner ? mOwner->maximumSlope() : std::numeric_limits<double>::infinity();
    // A limit that is not a finite positive slope does not limit.
    return (std::isfinite(m) && m > 0) ? m : std::numeric_limits<double>::infinity();
}

void TcgCurve::range(double& low, double& high) const
{
    // The bounds start open, so clamping changes nothing for a curve without a list.
    low = -std::numeric_limits<double>::infinity();
    high = std::numeric_limits<double>::infinity();
    if (mOwner)
        mOwner->gainRange(focalLaw(), low, high);
}

double TcgCurve::pathOfSample(int sample) const
{
    return mOwner ? mOwner->pathOfSample(sample) : double(sample);
}

int TcgCurve::addPoint(double path, int sample, double gain)
{
    // A full curve refuses before it looks for a point to replace, so even a sample on an existing
    // point returns -1.
    if (mPoints.size() == maxPoints)
        return -1;
    const int n = mOwner ? int(mOwner->sampleQty()) : 0;
    const int d = minimumSpacing();
    double low, high;
    range(low, high);
    double g = roundToStep(gain);
    g = std::max(std::min(g, high), low);
    // With 1000 samples, a new point within 15 samples of an existing one replaces it instead of
    // being inserted. Without a list n is 0, and just an equal sample matches.
    const int tolerance = int(0.015 * n);
    for (int i = 0; i < mPoints.size(); ++i) {
        Point& p = mPoints[i];
        if (std::abs(sample - p.sample) > tolerance)
            continue;
        p = Point { path, sample, g };
        // The replaced point keeps its index, so it is pushed away from its neighbours to stay in
        // order. If both distances cannot be met, the check against the next point comes last and
        // decides.
        if (i > 0 && p.sample < mPoints.at(i - 1).sample + d)
            p.sample = mPoints.at(i - 1).sample + d;
        if (i + 1 < mPoints.size() && mPoints.at(i + 1).sample - d < p.sample)
            p.sample = mPoints.at(i + 1).sample - d;
        if (mOwner)
            mOwner->refreshInterpolated(focalLaw());
        return i;
    }
    int i = 0;
    // Inserting ahead of the first point whose sample is not smaller keeps mPoints ordered.
    while (i < mPoints.size() && mPoints.at(i).sample < sample)
        ++i;
    mPoints.insert(i, Point { path, sample, g });
    if (mOwner)
        mOwner->refreshInterpolated(focalLaw());
    return i;
}

int TcgCurve::addPointAtSample(int sample, double gain)
{
    return addPoint(pathOfSample(sample), sample, gain);
}

int TcgCurve::appendPoint()
{
    if (mPoints.size() == maxPoints || !mOwner)
        return -1;
    const double start = mOwner->startPath();
    const double stop = mOwner->stopPath();
    const int n = int(mOwner->sampleQty());
    double path, gain;
    if (mPoints.isEmpty()) {
        // Repeated calls halve the rest of the range: from 0 to 100 they give 50, 75, then 87.5,
        // each new point taking over the last one's gain.
        path = start + (stop - start) * 0.5;
        gain = 0.0;
    } else {
        const Point& last = mPoints.last();
        if (last.sample >= n)
            return -1;
        path = last.path + (stop - last.path) * 0.5;
        gain = last.value;
    }
    mPoints.append(Point { path, mOwner->sampleOfPath(path), gain });
    mOwner->refreshInterpolated(focalLaw());
    return mPoints.size() - 1;
}

void TcgCurve::movePointValue(int index, int steps)
{
    if (index < 0 || index >= mPoints.size())
        return;
    const double m = slopeLimit();
    double low, high;
    range(low, high);
    Point& p = mPoints[index];
    double gain = p.value + steps * 0.1;
    const Point* prev = index > 0 ? &mPoints.at(index - 1) : nullptr;
    const Point* next = index + 1 < mPoints.size() ? &mPoints.at(index + 1) : nullptr;
    auto slopeFrom = [&](const Point* a, double g) { return (g - a->value) / double(p.sample - a->sample); };
    auto slopeTo = [&](const Point* b, double g) { return (b->value - g) / double(b->sample - p.sample); };
    // A neighbour on the same sample has no slope; dropping it avoids a division by zero in the
    // lambdas.
    if (prev && prev->sample == p.sample)
        prev = nullptr;
    if (next && next->sample == p.sample)
        next = nullptr;
    if (steps < 0) {
        gain = std::max(gain, low);
        // Lowering a point steepens the fall from the previous point and the rise to the next, so
        // these two are checked. With the previous point at 10 dB, 10 samples away, and a limit of
        // 0.125 dB per sample, a wanted 8.5 dB climbs back to 8.8. The second loop moves the gain
        // the same way and cannot undo the first.
        for (int k = 0; prev && k < maxSlopeSteps && slopeFrom(prev, gain) < -m; ++k)
            gain += 0.1;
        for (int k = 0; next && k < maxSlopeSteps && slopeTo(next, gain) > m; ++k)
            gain += 0.1;
    } else {
        gain = std::min(gain, high);
        for (int k = 0; prev && k < maxSlopeSteps && slopeFrom(prev, gain) > m; ++k)
            gain -= 0.1;
        for (int k = 0; next && k < maxSlopeSteps && slopeTo(next, gain) < -m; ++k)
            gain -= 0.1;
    }
    p.value = gain;
    if (mOwner)
        mOwner->refreshInterpolatedPoint(focalLaw(), index);
}

void TcgCurve::movePointPath(int index, int steps)
{
    if (index < 0 || index >= mPoints.size() || !mOwner)
        return;
    const double m = slopeLimit();
    const int n = int(mOwner->sampleQty());
    // std::clamp needs a lower bound that is not above the upper one, so an empty range must leave
    // here.
    if (n <= 0)
        return;
    const int d = minimumSpacing();
    Point& p = mPoints[index];
    const Point* prev = index > 0 ? &mPoints.at(index - 1) : nullptr;
    const Point* next = index + 1 < mPoints.size() ? &mPoints.at(index + 1) : nullptr;
    auto fits = [&](const Point* a, int s) {
        return s != a->sample && std::fabs((p.value - a->value) / double(s - a->sample)) <= m;
    };
    int sample = std::clamp(p.sample + steps, 0, n - 1);
    // Moving towards the previous point steepens that slope alone. From a previous point at sample
    // 100 and 0 dB, a 5 dB point under a limit of 0.5 needs 10 samples: a request for 104 searches
    // up to 110. The minimum spacing is applied after the search.
    if (steps < 0 && prev) {
        if (sample <= prev->sample)
            sample = prev->sample + 1;
        // Moving away from the previous point flattens the slope; the search
        // ends before the next point's spacing or the range's end.
        const int limit = std::min(n - 1, next ? next->sample - d : n - 1);
        int s = sample;
        while (s <= limit && !fits(prev, s))
            ++s;
        // No position satisfies the slope, so the point stays where it was and the list is not
        // told.
        if (s > limit)
            return;
        sample = std::max(s, prev->sample + d);
    } else if (steps >= 0 && next) {
        if (sample >= next->sample)
            sample = next->sample - 1;
        const int limit = std::max(0, prev ? prev->sample + d : 0);
        int s = sample;
        while (s >= limit && !fits(next, s))
            --s;
        if (s < limit)
            return;
        sample = std::min(s, next->sample - d);
    }
    p.sample = sample;
    p.path = pathOfSample(sample);
    mOwner->refreshInterpolatedPoint(focalLaw(), index);
}

void TcgCurve::removePoint(int index)
{
    if (index < 0 || index >= mPoints.size())
        return;
    Curve::removePoint(index);
    if (!mOwner)
        return;
    if (mPoints.isEmpty())
        mOwner->removeCurve(focalLaw());
    else
        mOwner->curveChanged(focalLaw(), index);
}

void TcgCurve::clearPoints()
{
    Curve::clearPoints();
    if (mOwner)
        mOwner->removeCurve(focalLaw());
}

void TcgCurve::addCrossing(Points& out, const Point& a, const Point& b, double limit)
{
    const double lo = std::min(a.value, b.value);
    const double hi = std::max(a.value, b.value);
    // The strict comparison skips a limit that touches an end point, and also a flat segment,
    // which would divide by zero below.
    if (!(limit > lo && limit < hi))
        return;
    // From 0 dB at sample 100 to 20 dB at sample 200, a limit of 15 gives t = 0.75 and sample 175.
    const double t = (limit - a.value) / (b.value - a.value);
    Point c;
    c.sample = qint32(std::trunc(a.sample + t * (b.sample - a.sample)));
    c.path = a.path + t * (b.path - a.path);
    c.value = limit;
    if (c.sample != a.sample)
        out.append(c);
}

Curve::Points TcgCurve::clampedPoints() const
{
    Points out;
    if (mPoints.isEmpty())
        return out;
    double low, high;
    range(low, high);
    auto clamped = [&](Point p) {
        p.value = std::max(std::min(p.value, high), low);
        return p;
    };
    // The end points are clamped in place, while inner points outside the range give way to the
    // crossings beside them. With a range of 0 to 20, gains 10, 30, 10 at samples 0, 100, 200
    // become 10, 20, 20, 10 at 0, 50, 150, 200.
    out.append(clamped(mPoints.first()));
    for (int i = 0; i + 1 < mPoints.size(); ++i) {
        const Point& a = mPoints.at(i);
        const Point& b = mPoints.at(i + 1);
        if (i > 0 && a.value >= low && a.value <= high)
            out.append(a);
        // The limit met first along the segment goes first, which keeps the output ordered by
        // sample.
        if (b.value > a.value) {
            addCrossing(out, a, b, low);
            addCrossing(out, a, b, high);
        } else if (b.value < a.value) {
            addCrossing(out, a, b, high);
            addCrossing(out, a, b, low);
        }
    }
    out.append(clamped(mPoints.last()));
    // Walking backwards keeps the remaining indices valid during removal. This also merges the two
    // copies that a one-point curve yields.
    for (int i = out.size() - 1; i > 0; --i) {
        if (out.at(i).sample == out.at(i - 1).sample)
            out.removeAt(i);
    }
    while (out.size() > 16)
        out.removeLast();
    return out;
}

Curve::Points TcgCurve::visiblePoints(int sampleQty) const
{
    Points out;
    if (mPoints.isEmpty())
        return out;
    const Points c = clampedPoints();
    const double start = pathOfSample(0);
    int b = 0;
    while (b < c.size() && c.at(b).sample < 0)
        ++b;
    const bool negativeBefore = b > 0;
    if (b == c.size()) {
        out.append(Point { start, 0, c.last().value });
    } else if (c.at(b).sample == 0) {
        out.append(c.at(b));
        ++b;
    } else if (negativeBefore) {
        // The curve starts before the range, so its gain at sample 0 is interpolated: 0 dB at -10
        // and 20 dB at 10 give 10 dB.
        const Point& a = c.at(b - 1);
        const Point& e = c.at(b);
        out.append(
            Point { start, 0, a.value + (e.value - a.value) * (0 - a.sample) / double(e.sample - a.sample) });
    } else {
        out.append(Point { start, 0, c.at(b).value });
    }
    while (b < c.size() && c.at(b).sample < sampleQty)
        out.append(c.at(b++));
    const int end = sampleQty - 1;
    // The result has to reach the last sample. Past the final point the gain is held; with a point
    // still beyond the range it is interpolated, so 0 dB at 50 and 10 dB at 150 give 4.9 dB at
    // sample 99.
    if (out.last().sample != end) {
        double gain = out.last().value;
        if (b < c.size()) {
            if (b == 0) {
                gain = c.at(0).value;
            } else {
                const Point& a = c.at(b - 1);
                const Point& e = c.at(b);
                gain = e.sample == a.sample
                    ? e.value
                    : a.value + (e.value - a.value) * (end - a.sample) / double(e.sample - a.sample);
            }
        }
        out.append(Point { pathOfSample(end), end, gain });
    }
    return out;
}

bool TcgCurve::isConstantGain() const
{
    if (mPoints.size() < 2)
        return false;
    const double g0 = mPoints.at(0).value;
    const double g1 = mPoints.at(1).value;
    // The tolerance is relative to the smaller gain, and absolute when that gain is 0. Just the
    // first two points are compared.
    const double scale = std::min(std::fabs(g0), std::fabs(g1));
    return std::fabs(g0 - g1) <= 1e-12 * (scale == 0 ? 1.0 : scale);
}

void TcgCurve::resetToFirstGain()
{
    if (mPoints.isEmpty())
        return;
    const double gain = mPoints.first().value;
    removePoint(0);
    addPoint(0.0, 0, gain);
}

double TcgCurve::gainAtSample(int sample) const
{
    return gainAtSample(mPoints, sample);
}

double TcgCurve::gainAtSample(const Points& points, const int& sample) const
{
    if (points.isEmpty())
        return 0.0;
    if (sample <= points.first().sample)
        return points.first().value;
    // Finds the first point at or past the sample and interpolates from the one before it: 0 dB at
    // 0 and 10 dB at 100 give 2.5 dB at sample 25.
    for (int i = 1; i < points.size(); ++i) {
        const Point& a = points.at(i - 1);
        const Point& b = points.at(i);
        if (sample <= b.sample) {
            if (b.sample == a.sample)
                return b.value;
            return a.value + (b.value - a.value) * (sample - a.sample) / double(b.sample - a.sample);
        }
    }
    return points.last().value;
}

} // namespace zel::config
