#include "paramsys/datasize.h"

#include "paramsys/unit.h"

#include "enums/datatype.h"

#include <QCoreApplication>

#include <cmath>

namespace zel {
namespace param {

namespace {

double factorOf(int unit)
{
    switch (unit) {
    case UnitKilobyte:
    case UnitKilobytePerSecond:
        return std::ldexp(1.0, -10);
    case UnitMegabyte:
    case UnitMegabytePerSecond:
        return std::ldexp(1.0, -20);
    case UnitGigabyte:
    case UnitGigabytePerSecond:
        return std::ldexp(1.0, -30);
    case UnitTerabyte:
        return std::ldexp(1.0, -40);
    default:
        return 1.0;
    }
}

QString textIn(double value, int unit)
{
    if (std::isnan(value))
        value = 0.0;
    QString number;
    if (unit == UnitByte || unit == UnitBytePerSecond) {
        number = QString::number(value, 'f', 0);
    } else {
        double scaled = value * factorOf(unit);
        // Nearest hundredth, halves away from zero; only where the count of
        // hundredths fits the integer (infinite and huge values stay as they are).
        const double hundredths = (std::fabs(scaled) + 0.005) / 0.01;
        if (std::isfinite(hundredths) && hundredths < 18446744073709551616.0) {
            const double sign = scaled < 0.0 ? -1.0 : 1.0;
            scaled = sign * double(quint64(hundredths)) * 0.01;
        }
        number = QString::number(scaled, 'f', 2);
    }
    return QCoreApplication::translate("Leaf", "%1 %2").arg(number, unitToString(Unit(unit), false));
}

} // namespace

int dataSizeUnit(const double& bytes)
{
    return datatype::DataSize::bestUnit(datatype::DataSize(bytes));
}

int dataRateUnit(const double& bytesPerSecond)
{
    // The size thresholds, with the gigabyte rate as the largest unit.
    const int sizeUnit = dataSizeUnit(bytesPerSecond);
    return sizeUnit >= UnitGigabyte ? int(UnitGigabytePerSecond) : sizeUnit - UnitByte + UnitBytePerSecond;
}

QString dataSizeText(const double& bytes)
{
    return textIn(bytes, dataSizeUnit(bytes));
}

QString dataRateText(const double& bytesPerSecond)
{
    return textIn(bytesPerSecond, dataRateUnit(bytesPerSecond));
}

} // namespace param
} // namespace zel
