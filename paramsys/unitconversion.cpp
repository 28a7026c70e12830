// The display-unit rules of the UI leaves.
#include "paramsys/unitconversion.h"

#include "paramsys/leaft.h"
#include "paramsys/prefs.h"
#include "paramsys/transaction.h"

#include "dorvutils/exception.h"

#include <cmath>
#include <limits>

namespace zel {
namespace param {
namespace unitconversion {

Param* nearestNamed(const Param* from, const QString& name)
{
    if (!from)
        return nullptr;
    // A miss reaches the root, which the look-up reports as an exception: a
    // missing source is an ordinary case here.
    try {
        return from->nearest(name, 0);
    } catch (const Exception&) {
        return nullptr;
    }
}

namespace {

const Prefs* prefsFor(const Param* from)
{
    if (const Prefs* prefs = Prefs::systemPrefs())
        return prefs;
    return dynamic_cast<const Prefs*>(nearestNamed(from, QStringLiteral("prefs")));
}

} // namespace

Param* unitSystemLeaf(const Param* from)
{
    Transaction guard(true);
    const Prefs* prefs = prefsFor(from);
    return prefs ? const_cast<Prefs::UnitSystem*>(&prefs->unitSystem()) : nullptr;
}

bool isImperial(const Param* from)
{
    Transaction guard(true);
    const Prefs* prefs = prefsFor(from);
    return prefs && prefs->unitSystem().value().toInt() == enums::Prefs::UnitSystem::Imperial;
}

bool travelContext(const Param* from, bool needVelocity, int& mode, double& velocity)
{
    Transaction guard(true);
    const auto* travel = dynamic_cast<const LeafT<enums::TravelMode::Value>*>(
        nearestNamed(from, QStringLiteral("travelMode")));
    if (!travel)
        return false;
    mode = travel->value().toInt();
    if (!needVelocity || !isTimeMode(mode))
        return true;
    const auto* speed
        = dynamic_cast<const LeafT<datatype::Velocity>*>(nearestNamed(from, QStringLiteral("velocity")));
    if (!speed)
        return false;
    velocity = speed->value().value();
    return true;
}

Unit velocityUnit(Unit forced, bool imperial)
{
    switch (forced) {
    case UnitNone:
    case UnitMicrosecond:
        return imperial ? UnitInchPerMicrosecond : UnitMillimetrePerMicrosecond;
    case UnitSecond:
        return imperial ? UnitInchPerSecond : UnitMillimetrePerSecond;
    default:
        return forced;
    }
}

double velocityToUi(double v, Unit unit)
{
    switch (unit) {
    case UnitInchPerMicrosecond:
        return v / kMillimetresPerInch;
    case UnitInchPerSecond:
        return v / kMillimetresPerInch * 1e6;
    case UnitMillimetrePerSecond:
        return v * 1e6;
    default:
        return v;
    }
}

double velocityFromUi(double v, Unit unit)
{
    switch (unit) {
    case UnitMillimetrePerSecond:
        return v / 1e6;
    case UnitInchPerMicrosecond:
        return v * kMillimetresPerInch;
    case UnitInchPerSecond:
        return v * kMillimetresPerInch / 1e6;
    default:
        return v;
    }
}

int velocityPrecision(int targetPrecision, Unit unit)
{
    switch (unit) {
    case UnitInchPerMicrosecond:
        return targetPrecision + 1;
    case UnitInchPerSecond:
        return targetPrecision - 1;
    case UnitMillimetrePerSecond:
        return targetPrecision - 2;
    default:
        return targetPrecision;
    }
}

Unit lapseUnit(Unit forced)
{
    return forced == UnitNanosecond || forced == UnitSecond ? forced : UnitMicrosecond;
}

double lapseToUi(double v, Unit forced)
{
    if (forced == UnitNanosecond)
        return v * 1000.0;
    if (forced == UnitSecond)
        return v / 1e6;
    return v;
}

double lapseFromUi(double v, Unit forced)
{
    if (forced == UnitNanosecond)
        return v / 1000.0;
    if (forced == UnitSecond)
        return v * 1e6;
    return v;
}

Unit frequencyUnit(Unit forced, double targetMax)
{
    if (forced != UnitNone)
        return forced;
    // Outside the 32-bit range (the type's own bound among them) counts as
    // large.
    if (!(std::fabs(targetMax) < 2147483648.0))
        return UnitMegahertz;
    const qint64 t = std::abs(static_cast<qint64>(static_cast<qint32>(targetMax)));
    if (t >= 1500000)
        return UnitMegahertz;
    if (t <= 14999)
        return UnitHertz;
    return UnitKilohertz;
}

double frequencyToUi(double v, Unit unit)
{
    if (unit == UnitMegahertz)
        return v / 1e6;
    if (unit == UnitKilohertz)
        return v / 1000.0;
    return v;
}

double frequencyFromUi(double v, Unit unit)
{
    if (unit == UnitMegahertz)
        return v * 1e6;
    if (unit == UnitKilohertz)
        return v * 1000.0;
    return v;
}

int frequencyPrecision(int targetPrecision, Unit unit)
{
    if (unit == UnitMegahertz)
        return targetPrecision + 6;
    if (unit == UnitKilohertz)
        return targetPrecision + 3;
    return targetPrecision;
}

Unit relativePercentUnit(Unit forced, bool imperial)
{
    if (forced == UnitMillimetre || forced == UnitInch)
        return imperial ? UnitInch : UnitMillimetre;
    if (forced == UnitDecibel)
        return UnitDecibel;
    return UnitPercent;
}

double relativePercentToUi(double v, Unit unit)
{
    if (unit == UnitInch)
        return v / kMillimetresPerInch;
    if (unit == UnitDecibel)
        return 20.0 * std::log10(v * 0.01);
    return v;
}

double relativePercentFromUi(double v, Unit unit)
{
    if (unit == UnitInch)
        return v * kMillimetresPerInch;
    if (unit == UnitDecibel)
        return std::pow(10.0, v * 0.05) * 100.0;
    return v;
}

int relativePercentPrecision(int targetPrecision, Unit unit)
{
    return unit == UnitInch ? targetPrecision + 1 : targetPrecision;
}

double relativePercentStep(Unit unit)
{
    switch (unit) {
    case UnitMillimetre:
        return 0.1;
    case UnitInch:
        return 0.01;
    case UnitDecibel:
        return 0.5;
    default:
        return 1.0;
    }
}

namespace {

double bytesPer(Unit unit)
{
    switch (unit) {
    case UnitKilobyte:
        return 1024.0;
    case UnitMegabyte:
        return 1024.0 * 1024.0;
    case UnitGigabyte:
        return 1024.0 * 1024.0 * 1024.0;
    case UnitTerabyte:
        return 1024.0 * 1024.0 * 1024.0 * 1024.0;
    default:
        return 0.0;
    }
}

} // namespace

Unit dataSizeUnit(double bytes)
{
    // Negative and NaN sizes count as none; beyond the 64-bit range as the
    // largest.
    quint64 n = 0;
    if (bytes >= 18446744073709551616.0)
        n = std::numeric_limits<quint64>::max();
    else if (bytes > 0.0)
        n = static_cast<quint64>(bytes);
    constexpr quint64 k = 1500;
    if (n >= k << 30)
        return UnitTerabyte;
    if (n >= k << 20)
        return UnitGigabyte;
    if (n >= k << 10)
        return UnitMegabyte;
    if (n >= k)
        return UnitKilobyte;
    return UnitByte;
}

double dataSizeToUi(double v, Unit unit)
{
    const double factor = bytesPer(unit);
    return factor > 0.0 ? v / factor : v;
}

double dataSizeFromUi(double v, Unit unit)
{
    const double factor = bytesPer(unit);
    if (factor <= 0.0)
        return v;
    const double x = v * factor;
    const double magnitude = std::floor(std::fabs(x) + 0.5);
    // Kept as a double of whole bytes: a 64-bit count of any size that a
    // double can hold, never cut to 32 bits.
    return x < 0.0 ? -magnitude : magnitude;
}

int dataSizePrecision(Unit unit)
{
    return bytesPer(unit) > 0.0 ? 2 : 0;
}

} // namespace unitconversion
} // namespace param
} // namespace zel
