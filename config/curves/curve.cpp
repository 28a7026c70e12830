/*
 * Stores the points of one curve in ascending sample order and computes blends of two curves.
 * insertPoint keeps that order and visibleEnds depends on it, while setPoints takes a list as it
 * comes, so its caller has to supply sorted points. blend rebuilds the whole curve and blendPoint
 * redoes a single index; after a change both call pointsChanged, so that a derived curve can
 * refresh what it keeps beside the points.
 */
#include "config/curves/curve.h"

#include "ylib/logger.h"

#include <algorithm>

namespace zel::config {

Curve::Curve(int focalLaw)
    : mFocalLaw(focalLaw)
{
}

Curve::~Curve() = default;

int Curve::addPoint(double path, int sample, double value)
{
    return insertPoint(Point { path, sample, value });
}

void Curve::movePointValue(int, int)
{
}

void Curve::movePointPath(int, int)
{
}

void Curve::removePoint(int index)
{
    if (index >= 0 && index < mPoints.size())
        mPoints.removeAt(index);
}

void Curve::clearPoints()
{
    mPoints.clear();
}

namespace {
bool isVisible(const Curve::Point& p, int sampleQty)
{
    return p.sample >= 0 && p.sample < sampleQty;
}
} // namespace

Curve::Points Curve::visiblePoints(int sampleQty) const
{
    Points visible;
    for (const Point& p : mPoints) {
        if (isVisible(p, sampleQty))
            visible.append(p);
    }
    return visible;
}

// As the points ascend, the first visible one has the lowest sample and the last one the highest.
// Without a visible point, first and last are left untouched, so they mean something only when the
// result is true.
bool Curve::visibleEnds(int sampleQty, int& first, int& last) const
{
    bool any = false;
    for (const Point& p : mPoints) {
        if (!isVisible(p, sampleQty))
            continue;
        if (!any)
            first = p.sample;
        last = p.sample;
        any = true;
    }
    return any;
}

void Curve::setPoints(const Points& points)
{
    mPoints = points;
}

void Curve::pointsChanged()
{
}

void Curve::updateOffsetCurves()
{
}

// The static empty list outlives the curve, so the returned reference stays valid.
const QList<int>& Curve::offsetCurvePositions() const
{
    static const QList<int> none;
    return none;
}

int Curve::insertPoint(const Point& point)
{
    // The limit holds for insertion only; setPoints and blend can store longer lists.
    if (mPoints.size() >= maxInsertedPoints) {
        logger::infof("thread:\"%s\" - No more points can be added to the curve", logger::threadName());
        return -1;
    }
    int i = 0;
    while (i < mPoints.size() && mPoints.at(i).sample < point.sample)
        ++i;
    if (i < mPoints.size() && mPoints.at(i).sample == point.sample) {
        mPoints[i] = point;
        return i;
    }
    mPoints.insert(i, point);
    return i;
}

// The sample is cut toward zero while the path keeps its fraction: at ratio 0.5, samples 10 and 15
// give 12, and paths 5.0 and 7.5 give 6.25.
Curve::Point Curve::blended(const Point& l, const Point& u, double ratio)
{
    Point p;
    p.path = l.path + ratio * (u.path - l.path);
    p.sample = qint32(double(l.sample) + ratio * double(u.sample - l.sample));
    p.value = l.value + ratio * (u.value - l.value);
    return p;
}

void Curve::blend(const Curve* lower, const Curve* upper, double ratio)
{
    // Neither source may be this curve, because its points are gone before the sources are read.
    mBlending = true;
    clearPoints();
    mBlending = false;
    if (ratio == 1.0 || !lower || !upper) {
        if (ratio == 1.0) {
            if (lower)
                mPoints = lower->mPoints;
            else if (upper)
                mPoints = upper->mPoints;
        } else {
            // A ratio between two curves needs both; the one present stands alone.
            const Curve* only = lower ? lower : upper;
            if (only)
                mPoints = only->mPoints;
        }
        pointsChanged();
        return;
    }
    const Points& L = lower->mPoints;
    const Points& U = upper->mPoints;
    const int nL = L.size();
    const int nU = U.size();
    // The shorter curve repeats its last point: with 2 and 4 points, index 3 pairs L[1] with U[3].
    // If either curve is empty, so is the blend.
    const int n = std::max(nL, nU);
    if (nL > 0 && nU > 0) {
        mPoints.reserve(n);
        for (int i = 0; i < n; ++i)
            mPoints.append(blended(L.at(std::min(i, nL - 1)), U.at(std::min(i, nU - 1)), ratio));
    }
    pointsChanged();
}

// Between two curves the points are paired as in blend, so the result matches a full blend while
// the point counts stay the same. An index outside the curve changes nothing and does not call the
// hook.
void Curve::blendPoint(const Curve* lower, const Curve* upper, double ratio, short index)
{
    if (index < 0 || index >= mPoints.size())
        return;
    if (ratio == 1.0 || !lower || !upper) {
        const Curve* only = lower ? lower : upper;
        if (only && index < only->mPoints.size())
            mPoints[index] = only->mPoints.at(index);
    } else {
        const int nL = lower->mPoints.size();
        const int nU = upper->mPoints.size();
        if (nL > 0 && nU > 0)
            mPoints[index] = blended(lower->mPoints.at(std::min<int>(index, nL - 1)),
                upper->mPoints.at(std::min<int>(index, nU - 1)), ratio);
    }
    pointsChanged();
}

} // namespace zel::config
