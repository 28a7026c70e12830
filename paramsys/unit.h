// The unit codes by which every leaf states the unit of its value, and their
// symbols as the interface shows them.
//
// The codes are a contract between all parts of the program (views, reports,
// validation messages, unit conversion): they are passed and compared as
// numbers, 0 meaning no unit.
#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

namespace zel {
namespace param {

enum Unit : qint32 {
    UnitNone = 0,
    UnitNoSymbol = 1,
    UnitMillimetre = 2,
    UnitSquareMillimetre = 3,
    UnitMillimetrePerMicrosecond = 4,
    UnitMillimetrePerSecond = 5,
    UnitMetrePerSecond = 6,
    UnitMetre = 7,
    UnitInch = 8,
    UnitSquareInch = 9,
    UnitInchPerMicrosecond = 10,
    UnitInchPerSecond = 11,
    UnitFoot = 12,
    UnitDecibel = 13,
    UnitDecibelPerMetre = 14,
    UnitDecibelPerMillimetre = 15,
    UnitDecibelPerInch = 16,
    UnitDecibelPerMicrosecond = 17,
    UnitGramPerCubicMillimetre = 18,
    UnitVolt = 19,
    UnitNanosecond = 20,
    UnitMicrosecond = 21,
    UnitSecond = 22,
    UnitMegahertz = 23,
    UnitKilohertz = 24,
    UnitHertz = 25,
    UnitPercent = 26,
    UnitTicksPerMillimetre = 27,
    UnitTicksPerInch = 28,
    UnitTicksPerDegree = 29,
    UnitByte = 30,
    UnitKilobyte = 31,
    UnitMegabyte = 32,
    UnitGigabyte = 33,
    UnitTerabyte = 34,
    UnitBytePerSecond = 35,
    UnitKilobytePerSecond = 36,
    UnitMegabytePerSecond = 37,
    UnitGigabytePerSecond = 38,
    UnitHour = 39,
    UnitDegree = 40,
    UnitRadian = 41,
    UnitDegreeCelsius = 42,
    UnitRevolutionPerMinute = 43,
    UnitFrame = 44,
    UnitFramePerSecond = 45,
    UnitFocalLaw = 46,
    UnitWatt = 47,
    UnitAmpere = 48,
    UnitOhm = 49,
    UnitMilliampere = 50,
    UnitAmpereHour = 51,
    UnitSamplePerMillimetre = 52,
    UnitSamplePerInch = 53,
    UnitCount = 54
};

// The 54 untranslated symbols (UTF-8 translation source texts), by code;
// built before main runs and only read afterwards.
const QVector<QByteArray>& UnitSymbols();

// The symbol of a unit translated in the context "Unit". With `spaced`, a unit
// other than 0, %, ° and °C gets one blank on the side of the number (after
// the symbol in a right-to-left layout). A code outside the table has no symbol.
QString unitToString(const Unit& unit, bool spaced);

} // namespace param
} // namespace zel
