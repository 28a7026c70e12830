// The display units of the UI leaves: which unit a value is shown in, and the
// conversions between that unit and the unit the value is stored in.
//
// Stored values keep one fixed unit per value type (lengths in mm, velocities
// in mm/µs, lapses in µs, frequencies in Hz, data sizes in bytes); only UI
// leaves convert, by the unit-system preference, a forced unit, the nearest
// travel mode and velocity, or the size of the value. The functions here hold
// the numbers; LeafUI<T> picks them by value type.
#pragma once

#include "paramsys/unit.h"

#include <QString>

namespace zel {
namespace param {

class Param;

namespace unitconversion {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kSquareMillimetresPerSquareInch = 645.16;

// The nearest parameter named `name` as the UI leaves look for their unit
// sources: the children of `from`'s parent, then that parent, then the same
// one level higher, up to the root. Null when there is none.
Param* nearestNamed(const Param* from, const QString& name);

// The unit-system preference leaf: the System root's, else the one of the
// nearest "prefs" branch seen from `from`; null when there is neither.
Param* unitSystemLeaf(const Param* from);
// True when that preference says "Imperial" (read under the transaction);
// metric without one.
bool isImperial(const Param* from);

// The travel mode ("Full Path" 0, "Half Path" 1, "Full Time" 2, "Half Time"
// 3) of the nearest "travelMode" leaf seen from `from`, and with
// `needVelocity` in a time mode the value of the nearest "velocity" leaf
// (mm/µs). False when a leaf that is needed is missing or of another class.
bool travelContext(const Param* from, bool needVelocity, int& mode, double& velocity);
inline bool isTimeMode(int travelMode)
{
    return travelMode >= 2;
}

// Velocity (stored in mm/µs).
Unit velocityUnit(Unit forced, bool imperial);
double velocityToUi(double v, Unit unit);
double velocityFromUi(double v, Unit unit);
int velocityPrecision(int targetPrecision, Unit unit);

// Lapse (stored in µs), by the forced unit alone.
Unit lapseUnit(Unit forced);
double lapseToUi(double v, Unit forced);
double lapseFromUi(double v, Unit forced);

// Frequency (stored in Hz): unless forced, the unit suits the leaf's maximum.
Unit frequencyUnit(Unit forced, double targetMax);
double frequencyToUi(double v, Unit unit);
double frequencyFromUi(double v, Unit unit);
int frequencyPrecision(int targetPrecision, Unit unit);

// Relative percentage (stored in %), shown as %, dB or a length.
Unit relativePercentUnit(Unit forced, bool imperial);
double relativePercentToUi(double v, Unit unit);
double relativePercentFromUi(double v, Unit unit);
int relativePercentPrecision(int targetPrecision, Unit unit);
double relativePercentStep(Unit unit);

// Data size (stored in bytes): the unit suits the size, a multiple of 1024
// from 1500 of the smaller one on. Counts are 64-bit, so sizes of 4 GiB and
// more neither wrap nor pick the wrong unit.
Unit dataSizeUnit(double bytes);
double dataSizeToUi(double v, Unit unit);
// A whole number of bytes (rounded half away from zero) for the multiples.
double dataSizeFromUi(double v, Unit unit);
int dataSizePrecision(Unit unit);

} // namespace unitconversion
} // namespace param
} // namespace zel
