// What the value leaf template needs to know of each value type: how a value
// travels in variants and in stored text, how it is compared, rounded and
// shown, and the constants of the plain leaf (limits, default, step,
// precision, unit).
//
// One specialisation per family (enumerations, the five basic types, the
// real-valued unit types, the two index types, sizes, points, date-times);
// LeafT<T> reads them through LeafValue<T> and keeps every rule in one place.
#pragma once

#include "paramsys/unit.h"

#include "enums/basetype.h"
#include "enums/catalogue.h"
#include "enums/datatype.h"
#include "enums/enum.h"
#include "ylib/numbertext.h"

#include <QDateTime>
#include <QHostAddress>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>

// Declared once for the whole program: the address leaf's traits carry it.
Q_DECLARE_METATYPE(QHostAddress)

namespace zel {
namespace param {

// The families of value types; each has its own rules in LeafT.
enum class LeafKind { Enumeration, Flag, Integer, Unsigned, Text, Address, Real, Size, Point, Moment };

namespace leafvalue {

template <typename E, E N, const QStringList* S> E enumerationOf(const Enum<E, N, S>*);

template <class T, class = void> struct IsEnumeration : std::false_type
{
};
template <class T>
struct IsEnumeration<T, std::void_t<decltype(enumerationOf(static_cast<const T*>(nullptr)))>> : std::true_type
{
};

// Rounds half away from zero to a multiple of 10^-precision. A value that is
// not finite, or whose count of steps does not fit 64 bits, comes back
// unchanged: there is nothing finer to show of it.
inline double roundReal(double v, int precision)
{
    const double step = std::pow(10.0, -precision);
    if (step == 0.0)
        return DBL_MAX;
    if (!std::isfinite(v))
        return v;
    const double sign = v < 0 ? -1.0 : 1.0;
    const long double q = (static_cast<long double>(sign * v) + static_cast<long double>(step) * 0.5L) / step;
    const double steps = static_cast<double>(q);
    if (!(steps < 18446744073709551616.0))
        return v;
    return sign * (step * static_cast<double>(static_cast<quint64>(steps)));
}

// The same rule for integers; a result outside the integer's range keeps the
// value (a negative precision near the ends of the range).
template <class I> I roundInteger(I v, int precision)
{
    const long double x = std::pow(10.0L, static_cast<long double>(-precision));
    if (x == 0.0L)
        return std::numeric_limits<I>::max();
    const long double sign = v < 0 ? -1.0L : 1.0L;
    const long double magnitude = sign * static_cast<long double>(v);
    const long double result = sign * std::trunc(x) * std::trunc(std::trunc(x / 2 + magnitude) / x);
    if (!std::isfinite(result) || result < static_cast<long double>(std::numeric_limits<I>::min())
        || result > static_cast<long double>(std::numeric_limits<I>::max()))
        return v;
    return static_cast<I>(result);
}

// A double narrowed to the single precision of Qt's vectors; beyond the
// float range it becomes an infinity of its sign (the plain cast would be
// undefined there).
inline float toFloat(double v)
{
    if (v > double(FLT_MAX))
        return std::numeric_limits<float>::infinity();
    if (v < -double(FLT_MAX))
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

inline bool realEqual(double a, double b)
{
    return BaseType<double>::equal(a, b);
}

// Whether a variant holds a floating-point number: Qt converts one into any
// integer or truth value, infinities and NaN included.
inline bool holdsReal(const QVariant& v)
{
    return v.userType() == QMetaType::Double || v.userType() == QMetaType::Float;
}

// Whether the floating-point number of a variant has no value of the integer
// type I as Qt converts it (rounded): not finite, or beyond I's range, where
// the conversion gives whatever the cast makes of it (-1.0 would become the
// largest unsigned value).
template <class I> bool realOutside(const QVariant& v)
{
    const double d = v.toDouble();
    if (!std::isfinite(d))
        return true;
    const long double r = std::round(static_cast<long double>(d));
    return r < static_cast<long double>(std::numeric_limits<I>::min())
        || r > static_cast<long double>(std::numeric_limits<I>::max());
}

// A text of the form the enumeration's metatype name gives without "zel::".
inline QString withoutTopNamespace(const char* name)
{
    return QString::fromLatin1(name).remove(QStringLiteral("zel::"));
}

} // namespace leafvalue

template <class T, class = void> struct LeafValue;

// --- enumerations: zel::Enum<E, N, &strings> and classes derived from one ---
template <class T> struct LeafValue<T, std::enable_if_t<leafvalue::IsEnumeration<T>::value>>
{
    using E = decltype(leafvalue::enumerationOf(static_cast<const T*>(nullptr)));
    static constexpr LeafKind kind = LeafKind::Enumeration;
    static constexpr int count = T::count();

    static int variantType()
    {
        static const int id = qMetaTypeId<E>();
        return id;
    }
    // "enums::CursorType::E": the enumeration's registered name.
    static QString typeName() { return leafvalue::withoutTopNamespace(QMetaType::typeName(variantType())); }
    // The value type as it appears in the class name of the leaf.
    static QString className()
    {
        if constexpr (std::is_same<T, enums::Scan::Averaging::EClass>::value) {
            return QStringLiteral("enums::Scan::Averaging::EClass");
        } else {
            const QString e = typeName();
            const QString owner = e.left(e.size() - 3); // without "::E"
            return QStringLiteral("Enum<%1, (%1)%2, &%3::strings>").arg(e).arg(count).arg(owner);
        }
    }
    static QVariant toVariant(const T& v) { return QVariant::fromValue(static_cast<E>(v.toInt())); }
    // The value a variant stands for: its own when it holds the enumeration,
    // else the first value (no numeric conversion).
    static T fromVariant(const QVariant& v)
    {
        if (v.userType() == variantType())
            return T(v.value<E>());
        return T(static_cast<E>(0));
    }
    static QString toText(const T& v) { return v.toString(); }
    static bool same(const T& a, const T& b) { return a.toInt() == b.toInt(); }
    static T make(int i) { return T(static_cast<E>(i)); }
    static T lower() { return make(0); }
    static T upper() { return make(count - 1); }
    static T defaultValue() { return make(0); }
    static T step() { return make(1); }
    static int precision() { return 0; }
    static Unit unit() { return UnitNone; }
    static bool isEnumerable() { return true; }
    static QString displayText(const T& v, int) { return v.toString(); }
};

// --- the five basic types ---
template <> struct LeafValue<BaseType<bool>>
{
    using T = BaseType<bool>;
    static constexpr LeafKind kind = LeafKind::Flag;
    static int variantType() { return QMetaType::Bool; }
    static QString typeName() { return QStringLiteral("bool"); }
    static QString className() { return QStringLiteral("BaseType<bool>"); }
    static QVariant toVariant(const T& v) { return QVariant(v.value()); }
    static T fromVariant(const QVariant& v) { return T(qvariant_cast<bool>(v)); }
    static QString toText(const T& v) { return v.toString(); }
    static bool same(const T& a, const T& b) { return a.value() == b.value(); }
    static T lower() { return T(false); }
    static T upper() { return T(true); }
    static T defaultValue() { return T(false); }
    static T step() { return T(true); }
    static int precision() { return 0; }
    static Unit unit() { return UnitNone; }
    static bool isEnumerable() { return true; }
    static QString displayText(const T& v, int) { return v.toString(); }
};

template <class I, class T, LeafKind K, int VariantType> struct LeafIntegerValue
{
    static constexpr LeafKind kind = K;
    static int variantType() { return VariantType; }
    static QVariant toVariant(const T& v) { return QVariant(v.value()); }
    static T fromVariant(const QVariant& v) { return T(qvariant_cast<I>(v)); }
    static QString toText(const T& v) { return QString::number(v.value()); }
    static bool same(const T& a, const T& b) { return a.value() == b.value(); }
    static T lower() { return T(std::numeric_limits<I>::min()); }
    static T upper() { return T(std::numeric_limits<I>::max()); }
    static T defaultValue() { return T(0); }
    static T step() { return T(1); }
    static int precision() { return 0; }
    static Unit unit() { return UnitNone; }
    static bool isEnumerable() { return false; }
    static QString displayText(const T& v, int) { return QString::number(v.value()); }
};

template <>
struct LeafValue<BaseType<int>> : LeafIntegerValue<int, BaseType<int>, LeafKind::Integer, QMetaType::Int>
{
    static QString typeName() { return QStringLiteral("int"); }
    static QString className() { return QStringLiteral("BaseType<int>"); }
};
template <>
struct LeafValue<datatype::IntegerIndex>
    : LeafIntegerValue<int, datatype::IntegerIndex, LeafKind::Integer, QMetaType::Int>
{
    static QString typeName() { return QStringLiteral("int"); }
    static QString className() { return QStringLiteral("datatype::IntegerIndex"); }
};
template <>
struct LeafValue<BaseType<unsigned int>>
    : LeafIntegerValue<unsigned int, BaseType<unsigned int>, LeafKind::Unsigned, QMetaType::UInt>
{
    static QString typeName() { return QStringLiteral("unsigned int"); }
    static QString className() { return QStringLiteral("BaseType<unsigned int>"); }
};
template <>
struct LeafValue<datatype::Index>
    : LeafIntegerValue<unsigned int, datatype::Index, LeafKind::Unsigned, QMetaType::UInt>
{
    static QString typeName() { return QStringLiteral("unsigned int"); }
    static QString className() { return QStringLiteral("datatype::Index"); }
};

template <> struct LeafValue<BaseType<QString>>
{
    using T = BaseType<QString>;
    static constexpr LeafKind kind = LeafKind::Text;
    static int variantType() { return QMetaType::QString; }
    static QString typeName() { return QStringLiteral("QString"); }
    static QString className() { return QStringLiteral("BaseType<QString>"); }
    static QVariant toVariant(const T& v) { return QVariant(v.value()); }
    static T fromVariant(const QVariant& v) { return T(qvariant_cast<QString>(v)); }
    static QString toText(const T& v) { return v.value(); }
    // Case-sensitive; a null and an empty text are equal.
    static bool same(const T& a, const T& b) { return a.value() == b.value(); }
    static T lower() { return T(); }
    static T upper() { return T(); }
    static T defaultValue() { return T(); }
    static T step() { return T(); }
    // The longest valid text, in characters.
    static int precision() { return 9999; }
    static Unit unit() { return UnitNone; }
    static bool isEnumerable() { return false; }
    static QString displayText(const T& v, int) { return v.value(); }
};

template <> struct LeafValue<BaseType<QHostAddress>>
{
    using T = BaseType<QHostAddress>;
    static constexpr LeafKind kind = LeafKind::Address;
    static int variantType()
    {
        static const int id = qMetaTypeId<QHostAddress>();
        return id;
    }
    static QString typeName() { return QStringLiteral("QHostAddress"); }
    static QString className() { return QStringLiteral("BaseType<QHostAddress>"); }
    // Traits and choices carry the address itself; the "value" property a text.
    static QVariant toVariant(const T& v) { return QVariant::fromValue(v.value()); }
    static T fromVariant(const QVariant& v)
    {
        if (v.userType() == variantType())
            return T(v.value<QHostAddress>());
        return T();
    }
    // The null address has the empty text.
    static QString toText(const T& v) { return v.value().isNull() ? QString() : v.value().toString(); }
    static bool same(const T& a, const T& b) { return a.value() == b.value(); }
    static T lower() { return T(); }
    static T upper() { return T(QHostAddress(QHostAddress::Broadcast)); }
    static T defaultValue() { return T(); }
    static T step() { return T(); }
    static int precision() { return 50; }
    static Unit unit() { return UnitNone; }
    static bool isEnumerable() { return false; }
    static QString displayText(const T& v, int) { return toText(v); }
};

// --- the real-valued unit types: one double in the type's stored unit ---
template <class T> struct LeafRealValue
{
    static constexpr LeafKind kind = LeafKind::Real;
    static int variantType() { return QMetaType::Double; }
    static QString typeName() { return QStringLiteral("double"); }
    static QVariant toVariant(const T& v) { return QVariant(v.value()); }
    static T fromVariant(const QVariant& v) { return T(qvariant_cast<double>(v)); }
    static QString toText(const T& v) { return BaseType<double>::toString(v.value()); }
    static bool same(const T& a, const T& b) { return leafvalue::realEqual(a.value(), b.value()); }
    static T defaultValue() { return T(0.0); }
    static T step() { return T(1.0); }
    static bool isEnumerable() { return false; }
    static QString displayText(const T& v, int precision)
    {
        return datatype::fixedText(v.value(), precision);
    }
};

#define ZEL_PARAM_REAL_LEAF_VALUE(Type, unitCode, decimals, low, high)                                       \
    template <> struct LeafValue<datatype::Type> : LeafRealValue<datatype::Type>                             \
    {                                                                                                        \
        static QString className() { return QStringLiteral("datatype::" #Type); }                            \
        static datatype::Type lower() { return datatype::Type(low); }                                        \
        static datatype::Type upper() { return datatype::Type(high); }                                       \
        static int precision() { return decimals; }                                                          \
        static Unit unit() { return unitCode; }                                                              \
    };

ZEL_PARAM_REAL_LEAF_VALUE(Amplitude, UnitPercent, 1, -200.0, 200.0)
ZEL_PARAM_REAL_LEAF_VALUE(Angle, UnitDegree, 2, -360.0, 360.0)
ZEL_PARAM_REAL_LEAF_VALUE(Area, UnitSquareMillimetre, 2, 0.0, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(DataSize, UnitByte, 0, 0.0, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(Double, UnitNone, 10, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(ElectricPotential, UnitVolt, 1, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(Frequency, UnitHertz, 2, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(Gain, UnitDecibel, 1, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(GainPerLapse, UnitDecibelPerMicrosecond, 2, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(GainPerLength, UnitDecibelPerMillimetre, 1, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(GainPerTravelLength, UnitDecibelPerMillimetre, 1, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(Lapse, UnitMicrosecond, 10, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(Length, UnitMillimetre, 2, 0.0, 1e9)
ZEL_PARAM_REAL_LEAF_VALUE(Percent, UnitPercent, 1, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(Position, UnitMillimetre, 2, -1e9, 1e9)
ZEL_PARAM_REAL_LEAF_VALUE(Power, UnitWatt, 3, 0.0, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(RelativePercent, UnitPercent, 1, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(Resistance, UnitOhm, 0, 0.0, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(RotationPerMinute, UnitRevolutionPerMinute, 0, 0.0, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(SamplePerLength, UnitSamplePerMillimetre, 10, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(Temperature, UnitDegreeCelsius, 1, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(TickPerLength, UnitTicksPerMillimetre, 10, -DBL_MAX, DBL_MAX)
ZEL_PARAM_REAL_LEAF_VALUE(TravelLength, UnitMillimetre, 2, 0.0, 1e9)
ZEL_PARAM_REAL_LEAF_VALUE(Velocity, UnitMillimetrePerMicrosecond, 3, 0.0, 1e9)

#undef ZEL_PARAM_REAL_LEAF_VALUE

// --- sizes, points and date-times ---
template <> struct LeafValue<datatype::Size2d>
{
    using T = datatype::Size2d;
    static constexpr LeafKind kind = LeafKind::Size;
    static int variantType() { return QMetaType::QVector2D; }
    static QString typeName() { return QStringLiteral("QVector2D"); }
    static QString className() { return QStringLiteral("datatype::Size2d"); }
    // Single precision, as the vector holds it.
    static QVariant toVariant(const T& v)
    {
        return QVariant(QVector2D(leafvalue::toFloat(v.first()), leafvalue::toFloat(v.second())));
    }
    static T fromVariant(const QVariant& v)
    {
        const QVector2D vector = qvariant_cast<QVector2D>(v);
        return T(vector.x(), vector.y());
    }
    static QString toText(const T& v) { return v.toString(); }
    static bool same(const T& a, const T& b) { return a == b; }
    static T lower() { return T(-DBL_MAX, -DBL_MAX); }
    static T upper() { return T(DBL_MAX, DBL_MAX); }
    static T defaultValue() { return T(0.0, 0.0); }
    static T step() { return T(1.0, 1.0); }
    static int precision() { return 0; }
    static Unit unit() { return UnitNone; }
    static bool isEnumerable() { return false; }
    static QString displayText(const T& v, int precision)
    {
        return datatype::fixedText(v.first(), precision) + QLatin1Char(',') + datatype::fixedText(v.second(), precision);
    }
};

template <> struct LeafValue<datatype::Point3d>
{
    using T = datatype::Point3d;
    static constexpr LeafKind kind = LeafKind::Point;
    static int variantType() { return QMetaType::QVector3D; }
    static QString typeName() { return QStringLiteral("QVector3D"); }
    static QString className() { return QStringLiteral("datatype::Point3d"); }
    static QVariant toVariant(const T& v)
    {
        return QVariant(
            QVector3D(leafvalue::toFloat(v.x()), leafvalue::toFloat(v.y()), leafvalue::toFloat(v.z())));
    }
    static T fromVariant(const QVariant& v)
    {
        const QVector3D vector = qvariant_cast<QVector3D>(v);
        return T(vector.x(), vector.y(), vector.z());
    }
    static QString toText(const T& v) { return v.toString(); }
    static bool same(const T& a, const T& b) { return a == b; }
    static T lower() { return T(-DBL_MAX, -DBL_MAX, -DBL_MAX); }
    static T upper() { return T(DBL_MAX, DBL_MAX, DBL_MAX); }
    static T defaultValue() { return T(0.0, 0.0, 0.0); }
    static T step() { return T(0.0, 0.0, 0.0); }
    static int precision() { return 0; }
    static Unit unit() { return UnitNone; }
    static bool isEnumerable() { return false; }
    static QString displayText(const T& v, int precision)
    {
        const QLatin1Char comma(',');
        return datatype::fixedText(v.x(), precision) + comma + datatype::fixedText(v.y(), precision) + comma
            + datatype::fixedText(v.z(), precision);
    }
};

template <> struct LeafValue<datatype::DateTime>
{
    using T = datatype::DateTime;
    static constexpr LeafKind kind = LeafKind::Moment;
    static int variantType() { return QMetaType::QDateTime; }
    static QString typeName() { return QStringLiteral("QDateTime"); }
    static QString className() { return QStringLiteral("datatype::DateTime"); }
    static QString format() { return QStringLiteral("yyyy-MM-dd hh:mm:ss"); }
    static QVariant toVariant(const T& v) { return QVariant(v.value()); }
    static T fromVariant(const QVariant& v) { return T(qvariant_cast<QDateTime>(v)); }
    // The null date-time has the empty text.
    static QString toText(const T& v)
    {
        return v.value().isNull() ? QString() : v.value().toString(format());
    }
    static bool same(const T& a, const T& b) { return a.value() == b.value(); }
    static T lower() { return T(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::LocalTime)); }
    static T upper() { return T(QDateTime(QDate(1000000, 1, 1), QTime(0, 0), Qt::LocalTime)); }
    static T defaultValue() { return T(); }
    static T step() { return T(); }
    static int precision() { return 50; }
    static Unit unit() { return UnitNone; }
    static bool isEnumerable() { return false; }
    static QString displayText(const T& v, int) { return toText(v); }
};

} // namespace param
} // namespace zel
