#pragma once

#include "ylib/ymath.h"

#include <QDateTime>
#include <QString>

#include <cmath>
#include <type_traits>

namespace zel {

// A plain value as a leaf holds it: text, flag, integer, network address,
// and the base of the unit-bearing zel::datatype values. Doubles compare
// with the system's relative tolerance (equal()), everything else exactly.
template <typename T> class BaseType
{
public:
    BaseType()
        : mValue()
    {
    }
    BaseType(const T& value)
        : mValue(value)
    {
    }

    const T& value() const { return mValue; }
    void setValue(const T& value) { mValue = value; }
    operator const T&() const { return mValue; }

    // The text of the value as validation messages and parameter XML carry
    // it: the text itself, "true"/"false", decimal integers, doubles with 15
    // significant digits, date-times as "yyyy-MM-dd hh:mm:ss".
    QString toString() const { return toString(mValue); }
    static QString toString(const T& value);

    // Doubles: equal when |a - b| <= 1e-12 times the smaller magnitude, or
    // 1e-12 when that magnitude is 0. Not-a-number and infinities equal
    // nothing (the difference of two infinities is no measure of closeness).
    // Other types: exact equality.
    static bool equal(const T& a, const T& b);

    friend bool operator==(const BaseType& a, const BaseType& b) { return equal(a.mValue, b.mValue); }
    friend bool operator!=(const BaseType& a, const BaseType& b) { return !equal(a.mValue, b.mValue); }

private:
    T mValue;
};

template <typename T> QString BaseType<T>::toString(const T& value)
{
    if constexpr (std::is_same<T, QString>::value) {
        return value;
    } else if constexpr (std::is_same<T, bool>::value) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (std::is_same<T, double>::value) {
        return QString::number(value, 'g', 15);
    } else if constexpr (std::is_integral<T>::value) {
        return QString::number(value);
    } else if constexpr (std::is_same<T, QDateTime>::value) {
        return value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    } else {
        // QHostAddress and the like give their own text.
        return value.toString();
    }
}

template <typename T> bool BaseType<T>::equal(const T& a, const T& b)
{
    if constexpr (std::is_same<T, double>::value) {
        return math::storedValuesEqual(a, b);
    } else {
        return a == b;
    }
}

// A double-valued value against a plain number, by the same tolerance; an
// int (such as a rotation of 270 degrees) is taken as a double first.
inline bool operator==(const BaseType<double>& a, double b)
{
    return BaseType<double>::equal(a.value(), b);
}
inline bool operator==(double a, const BaseType<double>& b)
{
    return BaseType<double>::equal(a, b.value());
}
inline bool operator!=(const BaseType<double>& a, double b)
{
    return !(a == b);
}
inline bool operator!=(double a, const BaseType<double>& b)
{
    return !(a == b);
}
inline bool operator==(const BaseType<double>& a, int b)
{
    return a == double(b);
}
inline bool operator==(int a, const BaseType<double>& b)
{
    return double(a) == b;
}
inline bool operator!=(const BaseType<double>& a, int b)
{
    return !(a == b);
}
inline bool operator!=(int a, const BaseType<double>& b)
{
    return !(a == b);
}

} // namespace zel
