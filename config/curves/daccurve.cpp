/*
 * Edits the amplitude curve of one focal law and derives its percentage sub-curves. A new point
 * replaces the first one close enough to it or is inserted by sample, then pointsChanged() runs
 * before the owning list refreshes the interpolated curves.
 */
#include "config/curves/daccurve.h"

#include "config/curves/daccurvelist.h"

#include <cstdlib>

namespace zel::config {

DacCurve::DacCurve(int focalLaw, param::Param* list)
    : DacSizingCurve(focalLaw, list)
{
}

DacCurve::~DacCurve() = default;

int DacCurve::addPoint(double path, int sample, double amplitude)
{
    const int n = mOwner ? int(mOwner->sampleQty()) : 0;
    // The tolerance is 1.5 % of the sample count, cut to an integer: 640 samples give 9. Without
    // an owner it is 0, so only an equal sample matches.
    const int tolerance = int(0.015 * n);
    int index = -1;
    for (int i = 0; i < mPoints.size(); ++i) {
        if (std::abs(sample - mPoints.at(i).sample) <= tolerance) {
            mPoints[i] = Point { path, sample, amplitude };
            index = i;
            break;
        }
    }
    if (index < 0) {
        index = 0;
        while (index < mPoints.size() && mPoints.at(index).sample < sample)
            ++index;
        mPoints.insert(index, Point { path, sample, amplitude });
    }
    pointsChanged();
    if (mOwner)
        mOwner->refreshInterpolated(focalLaw());
    return index;
}

void DacCurve::buildSubCurve(quint8 index)
{
    if (index > 2)
        return;
    Points& sub = mSubCurves[index];
    sub.clear();
    if (mPoints.isEmpty())
        return;
    const double factor = mSubCurveValues[index] * 0.01;
    for (const Point& p : mPoints)
        sub.append(Point { p.path, p.sample, p.value * factor });
    const double* row0 = amplitudeTable();
    // Row 0 is the main curve, so sub-curve 0 goes to row 1.
    double* row = tableRow(index + 1);
    const int last = std::min(mPoints.last().sample, sampleBound());
    for (int s = std::max(mPoints.first().sample, 0); s < last; ++s) {
        if (row0[s] >= 0)
            row[s] = row0[s] * factor;
    }
}

} // namespace zel::config
