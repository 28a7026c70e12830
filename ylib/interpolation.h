#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

// The mapping between a normalised coordinate along a view axis (as a rule
// the domain 0 to 1) and the physical value shown there: a list of segments,
// each a straight line or the time-to-depth curve of a TOFD scan. View
// rulers, view frames, cursor positions and view cursors build one per axis.
//
// A TOFD segment reads its numbers from a scan of an open file, and follows
// the unit-system preference; both live in the parameter tree far above this
// library, which installs the two readers below when it starts.

namespace zel::interpolation {

struct Domain
{
    double min = 0.0;
    double max = 1.0;

    bool operator==(const Domain& other) const;
    bool operator!=(const Domain& other) const { return !(*this == other); }
};

struct Point
{
    double x = 0.0;
    double y = 0.0;
};

// The six numbers of a TOFD segment.
struct TofdParameters
{
    double timeScale = 0.0; // a, µs per domain unit (the scan's range time)
    double timeOffset = 0.0; // b, µs (start time)
    double lateralWaveTime = 0.0; // c, µs (measured lateral wave)
    double theoreticalLateralWaveTime = 0.0; // d, µs
    double halfProbeSpacing = 0.0; // s, mm
    double velocity = 0.0; // v, mm/µs
};

// Where a TOFD time of flight puts a diffracting tip: inside the part, before
// the lateral wave (no tip can answer that early) or below the back wall.
enum class TofdReach { InPart, BeforeLateralWave, BelowBackWall };

struct TofdDepth
{
    double depth = 0.0; // mm; NaN before the lateral wave
    TofdReach reach = TofdReach::InPart;
};

// The depth of a tip whose echo comes at `time` (µs):
// d = √((v·t′/2)² − s²), t′ being the time moved so that the measured lateral
// wave falls on its theoretical time. `thickness` (mm) bounds the part; a
// thickness that is not positive bounds nothing.
Q_DECL_EXPORT TofdDepth tofdDepthFromTime(double time, const TofdParameters& p, double thickness);

// Reads the TOFD parameters of the scan `scanName` of the open file
// `fileName`, inside one parameter transaction; throws the tree's
// child-not-found exception for a name that does not exist.
using TofdScanReader = TofdParameters (*)(const QString& fileName, const QString& scanName);
Q_DECL_EXPORT void setTofdScanReader(TofdScanReader reader);

// Whether the unit-system preference is Imperial; reads it inside a parameter
// transaction. Without a reader the units are metric.
using ImperialUnitsReader = bool (*)();
Q_DECL_EXPORT void setImperialUnitsReader(ImperialUnitsReader reader);

// The tolerant range test: x above lo or near it, and below hi or near it,
// "near" being about 1e-12 absolute near 0 and relative for large values. A
// value that is not a number is never in range.
Q_DECL_EXPORT bool inRange(double x, double lo, double hi);
// max > min, and both within 0 to 1 by the range test.
Q_DECL_EXPORT bool isUnitSubRange(double min, double max);

// One segment. Non-virtual on purpose: the list keeps copies of the base part
// of every segment and switches on the type.
class Q_DECL_EXPORT Interpolant
{
public:
    enum Type { Linear = 0, TOFD = 1, None = 2 };

    Interpolant() = default;
    virtual ~Interpolant();
    Interpolant(const Interpolant&) = default;
    Interpolant& operator=(const Interpolant&) = default;

    Type type() const { return Type(mType); }
    Domain domain() const { return Domain{mMin, mMax}; }
    double min() const { return mMin; }
    double max() const { return mMax; }

    double value(double x) const;
    double inverse(double y) const;
    double derivative(double x) const;
    double valueAtMin() const { return value(mMin); }
    double valueAtMax() const { return value(mMax); }
    bool contains(double x) const;
    // The range test of y with the value at min as lower and the value at max
    // as upper bound, in that order.
    bool imageContains(double y) const;
    bool isNonDecreasing() const;
    TofdParameters tofdParameters() const;

    bool operator==(const Interpolant& other) const;
    bool operator!=(const Interpolant& other) const { return !(*this == other); }

protected:
    bool isImperial() const;

    int mType = None;
    double mMin = 0.0;
    double mMax = 1.0;
    double mX1 = 0.0;
    double mY1 = 0.0;
    double mX2 = 0.0;
    double mY2 = 0.0;
    double mA = 0.0;
    double mB = 0.0;
    double mC = 0.0;
    double mD = 0.0;
    double mS = 0.0;
    double mV = 0.0;
    bool mFollowUnitPreference = false;
};

class Q_DECL_EXPORT InterpolantLinear : public Interpolant
{
public:
    InterpolantLinear(const Domain& domain, const Point& point1, const Point& point2);
    ~InterpolantLinear() override;

    Point point1() const { return Point{mX1, mY1}; }
    Point point2() const { return Point{mX2, mY2}; }
    void setPoint1(const Point& point);
    void setPoint2(const Point& point);
};

class Q_DECL_EXPORT InterpolantTOFD : public Interpolant
{
public:
    // Reads the scan's numbers once, now; later changes of the scan do not
    // reach the segment.
    InterpolantTOFD(const Domain& domain, const QString& fileName, const QString& scanName,
        bool followUnitPreference);
    InterpolantTOFD(const Domain& domain, const TofdParameters& parameters, bool followUnitPreference);
    ~InterpolantTOFD() override;
};

// The segment list of one axis, kept in ascending order of the domains.
class Q_DECL_EXPORT PiecewiseInterpolant
{
public:
    PiecewiseInterpolant();
    PiecewiseInterpolant(const PiecewiseInterpolant& other);
    PiecewiseInterpolant& operator=(const PiecewiseInterpolant& other);
    ~PiecewiseInterpolant();

    // Inserts a copy where it fits without overlapping: in front, at the end,
    // or in a gap; a segment that fits nowhere is not added.
    void addSegment(const Interpolant& segment);
    void addLinearSegment(Domain domain, const Point& point1, const Point& point2);
    void addTofdSegment(Domain domain, const QString& fileName, const QString& scanName, bool followUnitPreference);
    void clear();
    bool isEmpty() const;
    int segmentCount() const;
    const Interpolant& segment(int index) const;
    bool isNonLinear() const;

    // The segment that contains x, else the first or last one extended beyond
    // its domain, else 0 (x in a gap, or no segment).
    double value(double x) const;
    double inverse(double y) const;
    double derivative(double x) const;

    double tickStepLimit() const;
    void setTickStepLimit(double limit);
    bool isSymmetric() const;
    void setSymmetric(bool symmetric);

    bool operator==(const PiecewiseInterpolant& other) const;
    bool operator!=(const PiecewiseInterpolant& other) const { return !(*this == other); }

private:
    const Interpolant* segmentFor(double x) const;
    const Interpolant* segmentForImage(double y) const;

    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace zel::interpolation
