#pragma once

#include <QString>
#include <QtGlobal>

// Text-to-number helpers behind the unit-bearing value types. They follow the
// rules of a standard input string stream in the classic locale, which stored
// text values rely on.
namespace zel {
namespace datatype {

// Reads one number from the start of the text (leading blanks skipped, the
// rest ignored) and always returns true. An empty or blank text leaves value
// unchanged, a text that is no number stores 0, a number beyond the range of
// a double stores the largest finite double with its sign.
Q_DECL_EXPORT bool parseReal(double& value, const QString& text);

// Reads "x<sep>y<sep>z", each separator being the next non-blank character,
// whatever it is. Once a read fails the later ones do nothing. True when the
// whole text was used (or a read failed), false when characters are left.
// Point3d::fromString is built on it.
Q_DECL_EXPORT bool parsePoint3d(double& x, double& y, double& z, const QString& text);

// Radians to degrees by 180 / pi; Angle::fromRadians is built on it.
Q_DECL_EXPORT double radiansToDegrees(double radians);

} // namespace datatype
} // namespace zel
