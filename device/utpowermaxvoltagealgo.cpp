/*
 * Parses a "coefficient,exponent" text, checks it and turns it into a voltage limit for a pulse
 * width. evaluate() runs checkValue() first, so its own parsing can rely on two numeric parts. The
 * result is rounded to the front end's voltage step, and whatever cannot give a usable number
 * yields kNoLimit, which never wins a minimum. The class also registers itself with the parameter
 * factory during static initialisation.
 */
#include "device/utpowermaxvoltagealgo.h"
#include "device/utsubcircuit.h"

#include "paramsys/factory.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdint>
#include <limits>

namespace zel::device {

namespace {
constexpr double kNoLimit = std::numeric_limits<double>::max();

QStringList partsOf(const QString& text)
{
    // Empty parts are dropped, so "800,,-0.5" still counts as two parts.
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}
} // namespace

UT::Power::MaxVoltageAlgo::MaxVoltageAlgo(param::Param* parent, const QString& name)
    : param::LeafT<BaseType<QString>>(parent, name)
{
}

UT::Power::MaxVoltageAlgo::~MaxVoltageAlgo() = default;

// Returns 0 for a text that is not two numbers and otherwise leaves the verdict to the base class.
// Messages are appended only if the caller passes a non-null string.
int UT::Power::MaxVoltageAlgo::checkValue(QString& reason) const
{
    const QStringList parts = partsOf(value().value());
    if (parts.size() == 2) {
        bool okA = false;
        bool okB = false;
        parts.at(0).toDouble(&okA);
        parts.at(1).toDouble(&okB);
        if (okA && okB)
            return param::LeafT<BaseType<QString>>::checkValue(reason);
        if (!reason.isNull())
            reason += QCoreApplication::translate("Parameter::MaxVoltageAlgo", "Invalid value string");
        return 0;
    }
    if (!reason.isNull())
        reason += QCoreApplication::translate("Parameter::MaxVoltageAlgo",
            "Incorrect number of argument for power function, found %1, need 2")
                      .arg(parts.size());
    return 0;
}

double UT::Power::MaxVoltageAlgo::evaluate(double widthUs) const
{
    // A null string, so checkValue() composes no message.
    QString unused;
    if (checkValue(unused) == 0)
        return kNoLimit;
    const QStringList parts = partsOf(value().value());
    const double a = parts.at(0).toDouble();
    const double b = parts.at(1).toDouble();
    // The factor 1000 turns microseconds into nanoseconds, the unit the coefficient and exponent
    // must be fitted to.
    const double p = std::pow(1000.0 * widthUs, b);
    // The climb goes from the function to its list, to the Power node, to the front end.
    const auto* circuit = parent<param::Param>()->parent<param::Param>()->parent<UT::SubCircuit>();
    double s = 0.0;
    {
        param::Transaction guard(true);
        s = circuit->voltageStep()->value().value();
    }
    // A zero step would be a division by zero below.
    if (s == 0.0)
        return kNoLimit;
    const double v = a * p;
    // Infinity or NaN (a zero width with a negative exponent) limits nothing;
    // converting it to an integer would be undefined.
    if (!std::isfinite(v) || !std::isfinite(s))
        return kNoLimit;
    const double sign = v < 0 ? -1.0 : 1.0;
    // Adding half a step before the cast cuts off the fraction rounds to the nearest step. For
    // "1234,-0.5", 0.1 µs and a step of 5, v is 123.4, steps is 25.18 and the result 125.
    const double steps = (sign * v + s / 2) / s;
    // The cast to a 64-bit unsigned integer is defined only within its range; the negated
    // comparison also catches NaN.
    if (!(steps >= 0.0) || steps >= 18446744073709551615.0)
        return kNoLimit;
    const auto n = static_cast<std::uint64_t>(steps);
    return sign * s * double(n);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(UT::Power::MaxVoltageAlgo, param::LeafT<BaseType<QString>>)

namespace {
const bool gRegistered = [] {
    using Algo = UT::Power::MaxVoltageAlgo;
    // The factory must exist before Register() is called on it.
    param::FactoryT<Algo>::sFactory = new param::FactoryT<Algo>(Algo::staticClassName());
    param::FactoryT<Algo>::sFactory->Register(Algo::staticClassName(), &param::createParam<Algo>);
    return true;
}();
} // namespace

} // namespace zel::device
