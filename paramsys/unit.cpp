#include "paramsys/unit.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace zel {
namespace param {

namespace {

QVector<QByteArray> buildSymbols()
{
    QVector<QByteArray> s(UnitCount);
    const char* const texts[UnitCount] = {
        "", "", "mm", "mm²", "mm/µs", "mm/s", "m/s", "m", "in", "in²", "in/µs", "in/s", "ft", "dB", "dB/m",
        "dB/mm", "dB/in", "dB/µs", "g/mm³", "V", "ns", "µs", "s", "MHz", "kHz", "Hz", "%", "ticks/mm",
        "ticks/in", "ticks/°", "B", "KB", "MB", "GB", "TB", "B/s", "KB/s", "MB/s", "GB/s", "hours", "°",
        "rad", "°C", "RPM", "frm", "fps", "FL", "W", "A", "Ω", "mA", "Ah", "spl/mm", "spl/in"};
    for (int code = 2; code < UnitCount; ++code)
        s[code] = QByteArray(texts[code]);
    return s;
}

const QVector<QByteArray> sSymbols = buildSymbols();

} // namespace

const QVector<QByteArray>& UnitSymbols()
{
    return sSymbols;
}

QString unitToString(const Unit& unit, bool spaced)
{
    const int code = int(unit);
    const QByteArray symbol = (code >= 0 && code < sSymbols.size()) ? sSymbols.at(code) : QByteArray();
    const QString text = QCoreApplication::translate("Unit", symbol.constData());
    if (!spaced || code == UnitNone || code == UnitPercent || code == UnitDegree || code == UnitDegreeCelsius)
        return text;
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        return text + QLatin1Char(' ');
    return QLatin1Char(' ') + text;
}

} // namespace param
} // namespace zel
