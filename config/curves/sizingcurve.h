#pragma once

#include "config/curves/curve.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_poly.h>

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace zel::param {
class Param;
}

// The common base of the DAC and DGS curves: besides the points, the curve
// sampled over the whole A-scan (row 0 of the amplitude table), up to three
// sub-curves (rows 1 to 3) and, when the list is split, the samples from
// which the drawn curve is raised by a further 12 dB. Every change of the
// points rebuilds them at once, so that readers never see a stale table.

namespace zel::config {

namespace curvemath {
// GSL reports through its status codes only, never by aborting.
void disableGslAbort();
// exp of the parabola through three points in (sample, ln amplitude), at
// sample 0 as c0 + c1 s + c2 s^2; false when no such parabola exists.
bool logParabola(const double x[3], const double amplitude[3], double c[3]);
// A number no curve of the process was given before (see revision()).
quint64 nextTableRevision();
} // namespace curvemath

template <class ListT> class SizingCurve : public Curve
{
public:
    static constexpr int tableSamples = 8192;
    static constexpr int rows = 4;
    // 10^(12/20): one split section.
    static constexpr double sectionFactor = 3.9810717055349722;
    // A split display never raises a curve by more than 8 sections: a ninth
    // would reach the device as a negative gain.
    static constexpr int maxSections = 8;

    SizingCurve(int focalLaw, param::Param* list)
        : Curve(focalLaw)
        , mTable(new Table)
        , mOwner(dynamic_cast<ListT*>(list))
    {
        resetTable();
        if (mOwner) {
            mSubCurveQty = std::min<quint8>(mOwner->subCurveQty(), 3);
            for (int i = 0; i < 3; ++i)
                mSubCurveValues[i] = mOwner->subCurveOffset(i);
        }
    }
    SizingCurve(const SizingCurve& other)
        : Curve(other)
        , mSubCurves(other.mSubCurves)
        , mSubCurveValues(other.mSubCurveValues)
        , mSubCurveQty(other.mSubCurveQty)
        , mTable(new Table(*other.mTable))
        , mOffsetPositions(other.mOffsetPositions)
        , mOwner(other.mOwner)
        , mRevision(curvemath::nextTableRevision())
    {
    }
    ~SizingCurve() override = default;

    int addPoint(double path, int sample, double value) override = 0;
    virtual void buildSubCurve(quint8 index) = 0;

    void removePoint(int index) override
    {
        if (index < 0 || index >= mPoints.size())
            return;
        mPoints.removeAt(index);
        interpolate();
        computeSubCurves();
        if (!mOwner)
            return;
        // The owner may delete this curve: nothing of it is used afterwards.
        if (mPoints.isEmpty())
            mOwner->removeCurve(focalLaw());
        else
            mOwner->curveChanged(focalLaw(), index);
    }
    void clearPoints() override
    {
        mPoints.clear();
        // A blend rebuilds the tables right after clearing.
        if (!isBlending()) {
            interpolate();
            computeSubCurves();
        }
        if (mOwner)
            mOwner->removeCurve(focalLaw());
    }
    void setPoints(const Points& points) override
    {
        mPoints = points;
        pointsChanged();
    }
    void pointsChanged() override
    {
        interpolate();
        computeSubCurves();
    }
    void updateOffsetCurves() override
    {
        mRevision = curvemath::nextTableRevision();
        mOffsetPositions.clear();
        if (!mOwner || !mOwner->isSplit())
            return;
        double low = 0.0, above = 0.0;
        mOwner->gainRange(focalLaw(), low, above);
        if (!(above >= 12.0))
            return;
        const double* row0 = amplitudeTable();
        const int bound = sampleBound();
        double step = 0.0, factor = 1.0;
        for (int s = 0; s < bound; ++s) {
            if (row0[s] == -1.0)
                continue;
            if (row0[s] * factor < 20.0) {
                mOffsetPositions.append(s);
                step += 12.0;
                if (step + 12.0 > above || mOffsetPositions.size() >= maxSections)
                    break;
                factor *= sectionFactor;
            }
        }
    }
    const QList<int>& offsetCurvePositions() const override { return mOffsetPositions; }

    // --- editing ---
    void interpolate()
    {
        resetTable();
        if (mPoints.size() >= 2) {
            double* row0 = mTable->at(0).data();
            const bool linear = (mOwner && mOwner->isLinear()) || mPoints.size() == 2;
            if (linear)
                interpolateLinear(mPoints, row0);
            else
                interpolateParabolic(mPoints, row0);
        }
        updateOffsetCurves();
    }
    // Blended parabolas in (sample, ln amplitude) into any row; three points
    // give one parabola.
    void interpolateParabolic(const Points& p, double* row) const
    {
        const int n = p.size();
        if (n < 3)
            return;
        const int bound = sampleBound();
        if (n == 3) {
            double c[3];
            if (parabolaOf(p, 0, c))
                fillParabola(row, c, std::max(0, p.at(0).sample), p.at(2).sample, bound);
            return;
        }
        double prev[3];
        bool prevOk = parabolaOf(p, 0, prev);
        if (prevOk)
            fillParabola(row, prev, std::max(0, p.at(0).sample), p.at(1).sample, bound);
        for (int j = 1; j <= n - 3; ++j) {
            double next[3];
            const bool nextOk = parabolaOf(p, j, next);
            const int a = p.at(j).sample;
            const int b = p.at(j + 1).sample;
            if (prevOk && nextOk && b > a) {
                const double span = double(b - a);
                for (int s = std::max(0, a + 1); s <= b && s < bound; ++s) {
                    const double v
                        = ((b - s) * std::exp(poly(prev, s)) + (s - a) * std::exp(poly(next, s))) / span;
                    if (std::isfinite(v))
                        row[s] = v;
                }
            }
            std::copy(next, next + 3, prev);
            prevOk = nextOk;
        }
        if (prevOk)
            fillParabola(row, prev, std::max(0, p.at(n - 2).sample), p.at(n - 1).sample, bound);
    }
    void computeSubCurves()
    {
        for (quint8 i = 0; i < mSubCurveQty; ++i)
            buildSubCurve(i);
    }
    void setSubCurveQty(quint8 quantity)
    {
        quantity = std::min<quint8>(quantity, 3);
        for (int i = quantity; i < mSubCurveQty; ++i)
            mSubCurves[i].clear();
        mRevision = curvemath::nextTableRevision();
        mSubCurveQty = quantity;
        computeSubCurves();
    }
    void setSubCurveValue(int index, double value)
    {
        if (index < 0 || index > 2 || mSubCurveValues[index] == value)
            return;
        mRevision = curvemath::nextTableRevision();
        mSubCurveValues[index] = value;
        if (index < mSubCurveQty)
            buildSubCurve(quint8(index));
    }
    void applyGain(double dB)
    {
        const double factor = std::pow(10.0, dB / 20.0);
        for (Point& p : mPoints)
            p.value *= factor;
        pointsChanged();
    }

    // --- read accessors ---
    quint8 subCurveQty() const { return mSubCurveQty; }
    const double* amplitudeTable() const { return mTable->at(0).data(); }
    const Points* subCurvePoints(quint8 i) const { return &mSubCurves[std::min<int>(i, 2)]; }
    double subCurveValue(quint8 i) const { return mSubCurveValues[std::min<int>(i, 2)]; }
    const double* subCurveTable(quint8 i) const { return mTable->at(std::min<int>(i, 2) + 1).data(); }
    double offsetCurveFactor(int sample) const
    {
        double factor = 1.0;
        for (int position : mOffsetPositions) {
            if (position > sample)
                break;
            factor *= sectionFactor;
        }
        return factor;
    }
    ListT* owner() const { return mOwner; }
    // Moves with every change of the tables, the sub-curves' values and
    // quantity and the split samples, and is never the same for two states
    // of any curves of the process: a reader that keeps what it worked out
    // of them knows when to work it out again.
    quint64 revision() const { return mRevision; }

protected:
    using Row = std::array<double, tableSamples>;
    using Table = std::array<Row, rows>;

    int sampleBound() const
    {
        const unsigned n = mOwner ? mOwner->sampleQty() : 0u;
        return int(std::min<unsigned>(n, tableSamples));
    }
    // The row's writers: every caller changes it.
    double* tableRow(int row)
    {
        mRevision = curvemath::nextTableRevision();
        return mTable->at(row).data();
    }
    void resetTable()
    {
        mRevision = curvemath::nextTableRevision();
        for (Row& row : *mTable)
            row.fill(-1.0);
    }
    void interpolateLinear(const Points& p, double* row) const
    {
        const int bound = sampleBound();
        for (int i = 1; i < p.size(); ++i) {
            const Point& a = p.at(i - 1);
            const Point& b = p.at(i);
            if (b.sample == a.sample)
                continue;
            const double slope = (b.value - a.value) / double(b.sample - a.sample);
            for (int s = std::max(0, a.sample); s <= b.sample && s < bound; ++s)
                row[s] = a.value + (s - a.sample) * slope;
        }
    }
    static double poly(const double c[3], int s) { return c[0] + s * (c[1] + s * c[2]); }
    static bool parabolaOf(const Points& p, int j, double c[3])
    {
        const double x[3]
            = { double(p.at(j).sample), double(p.at(j + 1).sample), double(p.at(j + 2).sample) };
        const double a[3] = { p.at(j).value, p.at(j + 1).value, p.at(j + 2).value };
        return curvemath::logParabola(x, a, c);
    }
    static void fillParabola(double* row, const double c[3], int from, int to, int bound)
    {
        for (int s = from; s <= to && s < bound; ++s) {
            const double v = std::exp(poly(c, s));
            if (std::isfinite(v))
                row[s] = v;
        }
    }

    std::array<Points, 3> mSubCurves;
    std::array<double, 3> mSubCurveValues { { 0.0, 0.0, 0.0 } };
    quint8 mSubCurveQty = 0;
    // Held apart from the object: 256 KiB per curve.
    std::unique_ptr<Table> mTable;
    QList<int> mOffsetPositions;
    ListT* mOwner;
    quint64 mRevision = curvemath::nextTableRevision();
};

} // namespace zel::config
