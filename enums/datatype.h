#pragma once

#include "enums/basetype.h"

#include <QDateTime>
#include <QString>

// The unit-bearing value types of the leaves. Each keeps its value in one
// fixed stored unit (given per type); conversion to the units shown to the
// user belongs to the UI leaves. Distinct classes, so that a leaf's type
// says what it holds.

#define ZEL_DOUBLE_DATATYPE(Name)                                                                            \
    class Name : public ::zel::BaseType<double>                                                              \
    {                                                                                                        \
    public:                                                                                                  \
        using BaseType::BaseType;                                                                            \
        Name() = default;                                                                                    \
    };

namespace zel::datatype {

ZEL_DOUBLE_DATATYPE(Amplitude) // %
ZEL_DOUBLE_DATATYPE(Area) // mm²
ZEL_DOUBLE_DATATYPE(Double) // no unit
ZEL_DOUBLE_DATATYPE(ElectricPotential) // V
ZEL_DOUBLE_DATATYPE(Frequency) // Hz
ZEL_DOUBLE_DATATYPE(Gain) // dB
ZEL_DOUBLE_DATATYPE(GainPerLapse) // dB/µs
ZEL_DOUBLE_DATATYPE(GainPerLength) // dB/mm
ZEL_DOUBLE_DATATYPE(GainPerTravelLength) // dB per mm of sound path
ZEL_DOUBLE_DATATYPE(Lapse) // µs
ZEL_DOUBLE_DATATYPE(Length) // mm
ZEL_DOUBLE_DATATYPE(Percent) // %
ZEL_DOUBLE_DATATYPE(Position) // mm along an axis
ZEL_DOUBLE_DATATYPE(Power) // W
ZEL_DOUBLE_DATATYPE(RelativePercent) // %
ZEL_DOUBLE_DATATYPE(Resistance) // Ω
ZEL_DOUBLE_DATATYPE(RotationPerMinute) // revolutions per minute
ZEL_DOUBLE_DATATYPE(SamplePerLength) // samples per mm
ZEL_DOUBLE_DATATYPE(Temperature) // °C
ZEL_DOUBLE_DATATYPE(TickPerLength) // encoder ticks per mm
ZEL_DOUBLE_DATATYPE(TravelLength) // mm of sound path
ZEL_DOUBLE_DATATYPE(Velocity) // mm/µs

// An angle in degrees.
class Angle : public BaseType<double>
{
public:
    using BaseType::BaseType;
    Angle() = default;

    double toRadians() const;
    static Angle fromRadians(double radians);
};

// An amount of data in bytes.
class DataSize : public BaseType<double>
{
public:
    using BaseType::BaseType;
    DataSize() = default;

    // The display unit code for a byte count: 30 B, 31 KB, 32 MB, 33 GB,
    // 34 TB, switching at 1500 of the smaller unit.
    static int bestUnit(const DataSize& size);
};

// An index counted from 0 (shown from 1).
class Index : public BaseType<unsigned int>
{
public:
    using BaseType::BaseType;
    Index() = default;
};

class IntegerIndex : public BaseType<int>
{
public:
    using BaseType::BaseType;
    IntegerIndex() = default;
};

class DateTime : public BaseType<QDateTime>
{
public:
    using BaseType::BaseType;
    DateTime() = default;
};

// A two-dimensional size (width, height), no unit. Compares exactly.
class Size2d
{
public:
    Size2d() = default;
    Size2d(double first, double second)
        : mFirst(first)
        , mSecond(second)
    {
    }

    double first() const { return mFirst; }
    double second() const { return mSecond; }

    // "first,second", each with 15 significant digits so that a stored size
    // reads back unchanged.
    QString toString() const;

    friend bool operator==(const Size2d& a, const Size2d& b)
    {
        return a.mFirst == b.mFirst && a.mSecond == b.mSecond;
    }
    friend bool operator!=(const Size2d& a, const Size2d& b) { return !(a == b); }
    // The order of range checks: at or above a limit when equal to it or
    // strictly greater in both components; at or below likewise.
    friend bool operator>=(const Size2d& a, const Size2d& b)
    {
        return a == b || (a.mFirst > b.mFirst && a.mSecond > b.mSecond);
    }
    friend bool operator<=(const Size2d& a, const Size2d& b)
    {
        return a == b || (a.mFirst < b.mFirst && a.mSecond < b.mSecond);
    }

private:
    double mFirst = 0.0;
    double mSecond = 0.0;
};

// A point in space (x, y, z), no unit. Compares exactly.
class Point3d
{
public:
    Point3d() = default;
    Point3d(double x, double y, double z)
        : mX(x)
        , mY(y)
        , mZ(z)
    {
    }

    double x() const { return mX; }
    double y() const { return mY; }
    double z() const { return mZ; }
    void setX(double value) { mX = value; }
    void setY(double value) { mY = value; }
    void setZ(double value) { mZ = value; }

    // "x,y,z", each with 15 significant digits.
    QString toString() const;
    // Reads x, a separator, y, a separator, z, the separators being any
    // single non-blank character. A coordinate that cannot be read is set to
    // 0 and leaves those after it unchanged. True when nothing follows the
    // last thing read.
    bool fromString(const QString& text);

    friend bool operator==(const Point3d& a, const Point3d& b)
    {
        return a.mX == b.mX && a.mY == b.mY && a.mZ == b.mZ;
    }
    friend bool operator!=(const Point3d& a, const Point3d& b) { return !(a == b); }

private:
    double mX = 0.0;
    double mY = 0.0;
    double mZ = 0.0;
};

} // namespace zel::datatype

#undef ZEL_DOUBLE_DATATYPE
