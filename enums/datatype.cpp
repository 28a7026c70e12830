/*
 * Implements the conversions of the value types: angles between degrees and radians, byte counts
 * to unit codes, sizes and points to text, and text to points.
 */
#include "enums/datatype.h"

#include "ylib/realparsing.h"

namespace zel::datatype {

double Angle::toRadians() const
{
    static const double factor = 0.017453292519943295;
    return value() * factor;
}

Angle Angle::fromRadians(double radians)
{
    return Angle(radiansToDegrees(radians));
}

// Thresholds are tested from the largest down, so the first match is the biggest fitting unit:
// 1499 bytes give 30, 1500 give 31 and 1536000 give 32.
int DataSize::bestUnit(const DataSize& size)
{
    const double bytes = size.value();
    // Negative or not-a-number counts as nothing; beyond 64 bits as the most.
    const quint64 n = !(bytes > 0.0) ? 0 : bytes >= 18446744073709551615.0 ? ~quint64(0) : quint64(bytes);
    if (n >= 1500ull << 30)
        return 34;
    if (n >= 1500ull << 20)
        return 33;
    if (n >= 1500ull << 10)
        return 32;
    if (n >= 1500ull)
        return 31;
    return 30;
}

QString Size2d::toString() const
{
    return QStringLiteral("%1,%2").arg(QString::number(mFirst, 'g', 15), QString::number(mSecond, 'g', 15));
}

QString Point3d::toString() const
{
    return QStringLiteral("%1,%2,%3")
        .arg(QString::number(mX, 'g', 15), QString::number(mY, 'g', 15), QString::number(mZ, 'g', 15));
}

// Parses straight into the members, so the point may have changed even when the result is false.
bool Point3d::fromString(const QString& text)
{
    return parsePoint3d(mX, mY, mZ, text);
}

} // namespace zel::datatype
