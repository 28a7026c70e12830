/*
 * Converts axis coordinates to physical values and back, segment by segment. PiecewiseInterpolant
 * picks the segment for a coordinate or a value and leaves the arithmetic to Interpolant, which
 * switches on mType; the two derived classes merely fill the base fields. Two process-wide reader
 * pointers are shared by the segments: the scan reader has to be set before a TOFD segment is
 * built from scan names, while the unit reader is asked again during conversions that follow the
 * preference, so a changed preference shows without rebuilding.
 */
#include "ylib/interpolation.h"
#include "ylib/ymath.h"

#include "dorvutils/exception.h"

#include <QCoreApplication>

#include <atomic>
#include <cmath>
#include <limits>

namespace zel::interpolation {

namespace {

std::atomic<TofdScanReader> sTofdReader { nullptr };
std::atomic<ImperialUnitsReader> sImperialReader { nullptr };

constexpr double InchInMm = 25.4;

// Shifted by 1: about 1e-12 absolute near 0, relative for large values; near
// -1 only exact equality counts.
bool near(double p, double q)
{
    // Without the shift the tolerance at 0 would itself be 0. With it, 0 and 1e-13 match, and near
    // one million the tolerance is about 1e-6.
    const double a = p + 1.0;
    const double b = q + 1.0;
    return std::fabs(a - b) <= 1e-12 * std::min(std::fabs(a), std::fabs(b));
}


} // namespace

void setTofdScanReader(TofdScanReader reader)
{
    sTofdReader.store(reader);
}

void setImperialUnitsReader(ImperialUnitsReader reader)
{
    sImperialReader.store(reader);
}

bool inRange(double x, double lo, double hi)
{
    return (x > lo || near(x, lo)) && (x < hi || near(x, hi));
}

bool isUnitSubRange(double min, double max)
{
    // The width test is exact, so an empty range fails, yet a max of 1 + 1e-13 passes: an accepted
    // bound may lie a hair outside 0 to 1.
    return max > min && inRange(min, 0.0, 1.0) && inRange(max, 0.0, 1.0);
}

TofdDepth tofdDepthFromTime(double time, const TofdParameters& p, double thickness)
{
    TofdDepth result;
    // For velocity 5, half spacing 3, measured lateral wave 1.5 and theoretical 1.2, an echo at
    // 2.3 is corrected to 2.0; the half path is 5 and the depth sqrt(25 - 9) = 4.
    const double corrected = time - p.lateralWaveTime + p.theoreticalLateralWaveTime;
    const double halfPath = p.velocity * corrected / 2.0;
    const double q = halfPath * halfPath - p.halfProbeSpacing * p.halfProbeSpacing;
    // No tip answers before the lateral wave, the shortest path there is.
    if (!(time >= p.lateralWaveTime)) {
        // The negated test also sends a time that is NaN here.
        result.depth = std::numeric_limits<double>::quiet_NaN();
        result.reach = TofdReach::BeforeLateralWave;
        return result;
    }
    // On the lateral wave itself rounding may leave q a hair below 0.
    result.depth = q > 0.0 ? std::sqrt(q) : 0.0;
    // The back wall's own echo belongs to the part, rounding or not.
    if (thickness > 0.0 && result.depth > thickness * (1.0 + 1e-9))
        result.reach = TofdReach::BelowBackWall;
    return result;
}

bool Domain::operator==(const Domain& other) const
{
    return near(min, other.min) && near(max, other.max);
}

// --- Interpolant ---

Interpolant::~Interpolant() = default;

bool Interpolant::isImperial() const
{
    if (!mFollowUnitPreference)
        return false;
    // Loaded once, so the pointer tested is the one called even if another thread swaps the reader
    // in between.
    const ImperialUnitsReader reader = sImperialReader.load();
    return reader && reader();
}

double Interpolant::value(double x) const
{
    switch (mType) {
    case Linear:
        // The points only fix the line and may lie off the ends of the domain; their x values must
        // differ.
        return mY1 + (mY2 - mY1) / (mX2 - mX1) * (x - mX1);
    case TOFD: {
        const double t = mA * x + mB;
        // Thickness 0 turns the back wall test off, so the axis goes on below the part.
        const TofdDepth at = tofdDepthFromTime(t, tofdParameters(), 0.0);
        // An axis has a number everywhere: the surface before the lateral wave.
        double depth = at.reach == TofdReach::BeforeLateralWave ? 0.0 : at.depth;
        if (isImperial())
            depth /= InchInMm;
        return depth;
    }
    default:
        return 0.0;
    }
}

double Interpolant::inverse(double y) const
{
    switch (mType) {
    case Linear:
        // A flat or vertical line has no unique inverse.
        if (mY2 == mY1 || mX2 == mX1)
            return 0.0;
        return mX1 + (y - mY1) / ((mY2 - mY1) / (mX2 - mX1));
    case TOFD: {
        if (y < 0.0)
            y = 0.0;
        // y comes in the displayed unit but mS is in mm, so this must precede the square root.
        if (isImperial())
            y *= InchInMm;
        // Undoes value: with velocity 5, half spacing 3, lateral waves 1.5 and 1.2, timeOffset 0
        // and timeScale 10, depth 4 gives corrected 2.0, u 2.3 and x 0.23.
        const double corrected = 2.0 * std::sqrt(mS * mS + y * y) / mV;
        const double u = corrected - mD + mC - mB;
        return u < 0.0 ? (mC - mB) / mA : u / mA;
    }
    default:
        return 0.0;
    }
}

double Interpolant::derivative(double x) const
{
    switch (mType) {
    case Linear:
        return (mY2 - mY1) / (mX2 - mX1);
    case TOFD: {
        const double t = mA * x + mB;
        // Time 0 before the lateral wave makes q not positive and the slope 0, matching the
        // constant surface depth in value. The q test also avoids dividing by 0 on the wave
        // itself, where the curve is vertical.
        const double corrected = (mC > t) ? 0.0 : t - mC + mD;
        const double q = mV * mV * corrected * corrected - 4.0 * mS * mS;
        double slope = q > 0.0 ? mV * mV * corrected / (2.0 * std::sqrt(q)) : 0.0;
        if (isImperial())
            slope /= InchInMm;
        return slope;
    }
    default:
        return 0.0;
    }
}

bool Interpolant::contains(double x) const
{
    return inRange(x, mMin, mMax);
}

bool Interpolant::imageContains(double y) const
{
    // Both bounds are computed in the unit now in force, so y must be in that unit too.
    return inRange(y, valueAtMin(), valueAtMax());
}

bool Interpolant::isNonDecreasing() const
{
    if (mType != Linear)
        return true;
    // Swapped points still count as rising: (1, 5) and (0, 2) pass the second half. Equal x values
    // fail both.
    return (mX2 > mX1 && mY2 >= mY1) || (mX2 < mX1 && mY2 <= mY1);
}

TofdParameters Interpolant::tofdParameters() const
{
    // Filled by position: reordering the fields of TofdParameters would silently swap numbers, as
    // all six are doubles.
    return TofdParameters { mA, mB, mC, mD, mS, mV };
}

bool Interpolant::operator==(const Interpolant& other) const
{
    if (mType != other.mType || domain() != other.domain())
        return false;
    if (mType == Linear) {
        const double tolerance = 1e-12;
        // The tolerance is absolute here, unlike the one for the domains, so large coordinates
        // must agree almost exactly.
        return std::fabs(mX1 - other.mX1) <= tolerance && std::fabs(mY1 - other.mY1) <= tolerance
            && std::fabs(mX2 - other.mX2) <= tolerance && std::fabs(mY2 - other.mY2) <= tolerance;
    }
    using math::storedValuesEqual;
    return storedValuesEqual(mA, other.mA) && storedValuesEqual(mB, other.mB) && storedValuesEqual(mC, other.mC)
        && storedValuesEqual(mD, other.mD) && storedValuesEqual(mS, other.mS) && storedValuesEqual(mV, other.mV)
        && mFollowUnitPreference == other.mFollowUnitPreference;
}

// --- the two kinds ---

InterpolantLinear::InterpolantLinear(const Domain& domain, const Point& point1, const Point& point2)
{
    // Derived classes must keep all their state in base fields, because the list stores only the
    // base part.
    mType = Linear;
    mMin = domain.min;
    mMax = domain.max;
    setPoint1(point1);
    setPoint2(point2);
}

InterpolantLinear::~InterpolantLinear() = default;

// Lists hold copies, so moving a point does not change an axis the segment was already added to.
void InterpolantLinear::setPoint1(const Point& point)
{
    mX1 = point.x;
    mY1 = point.y;
}

void InterpolantLinear::setPoint2(const Point& point)
{
    mX2 = point.x;
    mY2 = point.y;
}

namespace {
TofdParameters readScan(const QString& fileName, const QString& scanName)
{
    const TofdScanReader reader = sTofdReader.load();
    if (!reader)
        throw Exception(QCoreApplication::translate("zel::interpolation::InterpolantTOFD",
                            "no TOFD scan reader is installed, cannot read scan \"%1\" of \"%2\"")
                            .arg(scanName, fileName),
            Exception::SeverityFatal);
    return reader(fileName, scanName);
}
} // namespace

// The scan is read before anything is built; if that throws, addTofdSegment leaves its list
// unchanged.
InterpolantTOFD::InterpolantTOFD(
    const Domain& domain, const QString& fileName, const QString& scanName, bool followUnitPreference)
    : InterpolantTOFD(domain, readScan(fileName, scanName), followUnitPreference)
{
}

InterpolantTOFD::InterpolantTOFD(const Domain& domain, const TofdParameters& p, bool followUnitPreference)
{
    mType = TOFD;
    mMin = domain.min;
    mMax = domain.max;
    // inverse divides by timeScale and by velocity, so neither may be 0.
    mA = p.timeScale;
    mB = p.timeOffset;
    mC = p.lateralWaveTime;
    mD = p.theoreticalLateralWaveTime;
    mS = p.halfProbeSpacing;
    mV = p.velocity;
    mFollowUnitPreference = followUnitPreference;
}

InterpolantTOFD::~InterpolantTOFD() = default;

// --- PiecewiseInterpolant ---

struct PiecewiseInterpolant::Data
{
    // Ascending and without overlap beyond rounding; the lookups rely on the first and last
    // entries being the outer ends.
    QList<Interpolant> segments;
    // This and the symmetric flag are stored and compared here but do not affect the mapping.
    double tickStepLimit = 0.0;
    bool symmetric = false;
};

PiecewiseInterpolant::PiecewiseInterpolant()
    : d(new Data)
{
}

// Each object owns its own Data. With the copy operations declared there is no implicit move, so
// std::move copies as well and d is never null.
PiecewiseInterpolant::PiecewiseInterpolant(const PiecewiseInterpolant& other)
    : d(new Data(*other.d))
{
}

PiecewiseInterpolant& PiecewiseInterpolant::operator=(const PiecewiseInterpolant& other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

// Defined here because unique_ptr needs the complete Data type to delete it.
PiecewiseInterpolant::~PiecewiseInterpolant() = default;

void PiecewiseInterpolant::addSegment(const Interpolant& segment)
{
    QList<Interpolant>& list = d->segments;
    const Interpolant base(segment);
    if (list.isEmpty()) {
        list.append(base);
        return;
    }
    // near lets neighbours touch with a rounding error, as with 0 to 0.5 beside 0.5 + 1e-13 to 1.
    if (list.first().min() > base.max() || near(list.first().min(), base.max())) {
        list.prepend(base);
        return;
    }
    if (list.last().max() < base.min() || near(list.last().max(), base.min())) {
        list.append(base);
        return;
    }
    for (int i = 1; i < list.size(); ++i) {
        // Between 0 to 0.3 and 0.6 to 1, a segment from 0.3 to 0.6 goes in at index 1. The
        // comparison is exact. Nothing reports a segment that is not added; segmentCount tells.
        if (list.at(i - 1).max() <= base.min() && list.at(i).min() >= base.max()) {
            list.insert(i, base);
            return;
        }
    }
}

void PiecewiseInterpolant::addLinearSegment(Domain domain, const Point& point1, const Point& point2)
{
    addSegment(InterpolantLinear(domain, point1, point2));
}

void PiecewiseInterpolant::addTofdSegment(
    Domain domain, const QString& fileName, const QString& scanName, bool followUnitPreference)
{
    addSegment(InterpolantTOFD(domain, fileName, scanName, followUnitPreference));
}

void PiecewiseInterpolant::clear()
{
    // The tick step limit and the symmetric flag survive.
    d->segments.clear();
}

bool PiecewiseInterpolant::isEmpty() const
{
    return d->segments.isEmpty();
}

int PiecewiseInterpolant::segmentCount() const
{
    return d->segments.size();
}

const Interpolant& PiecewiseInterpolant::segment(int index) const
{
    // index must be valid, and the reference holds only until the list is changed.
    return d->segments.at(index);
}

bool PiecewiseInterpolant::isNonLinear() const
{
    // The first segment decides for the whole axis.
    return !d->segments.isEmpty() && d->segments.first().type() != Interpolant::Linear;
}

const Interpolant* PiecewiseInterpolant::segmentFor(double x) const
{
    const QList<Interpolant>& list = d->segments;
    if (list.isEmpty())
        return nullptr;
    // On a shared boundary the earlier segment wins. A NaN matches nothing here or below and ends
    // as null.
    for (const Interpolant& segment : list) {
        if (segment.contains(x))
            return &segment;
    }
    if (list.first().min() > x)
        return &list.first();
    if (list.last().max() < x)
        return &list.last();
    return nullptr;
}

const Interpolant* PiecewiseInterpolant::segmentForImage(double y) const
{
    const QList<Interpolant>& list = d->segments;
    if (list.isEmpty())
        return nullptr;
    for (const Interpolant& segment : list) {
        if (segment.imageContains(y))
            return &segment;
    }
    // Assumes values that rise along the list. With images 0 to 10 and 20 to 30, -5 extends the
    // first segment, 35 the last, and 15 finds none.
    if (list.first().valueAtMin() > y)
        return &list.first();
    if (list.last().valueAtMax() < y)
        return &list.last();
    return nullptr;
}

double PiecewiseInterpolant::value(double x) const
{
    const Interpolant* segment = segmentFor(x);
    // A result of 0 may be a real value or mean that no segment applied.
    return segment ? segment->value(x) : 0.0;
}

double PiecewiseInterpolant::inverse(double y) const
{
    const Interpolant* segment = segmentForImage(y);
    return segment ? segment->inverse(y) : 0.0;
}

double PiecewiseInterpolant::derivative(double x) const
{
    const Interpolant* segment = segmentFor(x);
    return segment ? segment->derivative(x) : 0.0;
}

double PiecewiseInterpolant::tickStepLimit() const
{
    return d->tickStepLimit;
}

void PiecewiseInterpolant::setTickStepLimit(double limit)
{
    d->tickStepLimit = limit;
}

bool PiecewiseInterpolant::isSymmetric() const
{
    return d->symmetric;
}

void PiecewiseInterpolant::setSymmetric(bool symmetric)
{
    d->symmetric = symmetric;
}

bool PiecewiseInterpolant::operator==(const PiecewiseInterpolant& other) const
{
    if (d->segments.size() != other.d->segments.size())
        return false;
    for (int i = 0; i < d->segments.size(); ++i) {
        if (d->segments.at(i) != other.d->segments.at(i))
            return false;
    }
    // The limit is compared exactly, the segments with tolerance.
    return d->tickStepLimit == other.d->tickStepLimit && d->symmetric == other.d->symmetric;
}

} // namespace zel::interpolation
