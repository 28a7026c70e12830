#include "config/inspection/inspectionvoltage.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/devicesetupnotice.h"
#include "config/inspection/inspectiondevfeatsel.h"
#include "config/inspection/inspectionmaxpulsewidth.h"

#include "device/utpower.h"
#include "device/utpowermaxvoltagealgolist.h"
#include "device/utsubcircuit.h"
#include "paramsys/childnotfoundexception.h"
#include "ylib/logger.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace zel::config {

namespace {
constexpr double kNoLimit = std::numeric_limits<double>::max();
constexpr param::Param::WidgetProps kVoltageFlags(param::Param::WP_LIVE_UPDATED | param::Param::WP_PLAYMODE_ENABLED
                                                  | param::Param::WP_SHORTMENU_VISIBLE);

bool isWhole(double x)
{
    return std::fabs(x - std::round(x)) <= 1e-9 * std::fabs(x);
}
} // namespace

Inspection::Voltage::Voltage(Inspection* inspection, const QString& name, const QString& circuit,
                             MaxPulseWidth* pulseWidth, enums::PAUT::E excluded,
                             const datatype::ElectricPotential& value)
    : Base(inspection, name, value, true)
    , mCircuit(circuit)
    , mExcluded(excluded)
    , mDevice(inspection->device())
    , mPulseWidth(pulseWidth)
    , mFeatures(inspection->deviceFeaturesSelections())
{
    param::Transaction guard(false);
    addDependency(ConfigContext::in(inspection).pautLeaf());
    addDependency(pulseWidth);
    addDependency(mFeatures);
    mDevice->watchItemPaths(this, {circuit + QStringLiteral("/voltageMin"),
                                   circuit + QStringLiteral("/power/maxVoltageAlgos"),
                                   circuit + QStringLiteral("/voltageStep")});
}

Inspection::Voltage::~Voltage()
{
    // Guarded: the selection may already be gone at teardown.
    try {
        param::Transaction guard(false);
        if (mDevice)
            mDevice->unregisterWatcher(this);
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
}

const device::UT::SubCircuit* Inspection::Voltage::circuit() const
{
    if (!mDevice)
        throw param::ChildNotFoundException(path() + QStringLiteral(" has no unit selection"));
    const device::UT* unit = mDevice->item();
    return mCircuit == QLatin1String("pa") ? unit->pa() : unit->ut();
}

double Inspection::Voltage::roundToStep(double v, double step)
{
    // A zero step sets no grid: the value is kept and validation judges it.
    if (step == 0.0 || !std::isfinite(step))
        return v;
    const double s = std::fabs(step);
    const double sign = v < 0 ? -1.0 : 1.0;
    return sign * s * std::floor((std::fabs(v) + s / 2) / s);
}

int Inspection::Voltage::precisionOfStep(double step)
{
    if (!std::isfinite(step))
        return 0;
    double x = std::fabs(step);
    for (int decimals = 0; decimals < 10; ++decimals) {
        if (isWhole(x))
            return decimals;
        x *= 10.0;
    }
    return 10;
}

bool Inspection::Voltage::setValue(const datatype::ElectricPotential& v)
{
    const double r = roundToStep(v.value(), step().value());
    param::Transaction guard(false);
    if (isDying())
        return false;
    const double current = mValue.value();
    if (current == r)
        return false;
    DeviceSetupNotice::send(this);
    if (isLocked())
        return false;
    double smaller = std::min(std::fabs(r), std::fabs(current));
    if (smaller == 0.0)
        smaller = 1.0;
    if (std::fabs(r - current) <= 1e-12 * smaller)
        return false;
    mValue = datatype::ElectricPotential(r);
    setChangeStamp(param::nextChangeStamp());
    markAffected(false);
    return true;
}

datatype::ElectricPotential Inspection::Voltage::min() const
{
    param::Transaction guard(true);
    try {
        return circuit()->voltageMin()->value();
    } catch (const Exception&) {
        return datatype::ElectricPotential(-kNoLimit);
    }
}

datatype::ElectricPotential Inspection::Voltage::max() const
{
    param::Transaction guard(true);
    try {
        const double width = mPulseWidth->value().value();
        return datatype::ElectricPotential(circuit()->power()->maxVoltageAlgos()->maxVoltage(width, mFeatures));
    } catch (const Exception&) {
        return datatype::ElectricPotential(kNoLimit);
    }
}

datatype::ElectricPotential Inspection::Voltage::step() const
{
    param::Transaction guard(true);
    try {
        return circuit()->voltageStep()->value();
    } catch (const Exception&) {
        return datatype::ElectricPotential(1.0);
    }
}

int Inspection::Voltage::precision() const
{
    return precisionOfStep(step().value());
}

bool Inspection::Voltage::isApplicable(const param::Param* child) const
{
    param::Transaction guard(true);
    try {
        if (ConfigContext::in(this).pautLeaf()->value().value() == mExcluded)
            return false;
    } catch (const Exception&) {
        // Outside a configuration the technique does not decide.
    }
    return Base::isApplicable(child);
}

int Inspection::Voltage::checkValue(QString& reason) const
{
    if (!isApplicable())
        return 2;
    return Base::checkValue(reason);
}

param::Param::WidgetProps Inspection::Voltage::widgetProperties() const
{
    return kVoltageFlags;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::Voltage, Inspection::Voltage::Base)

#define ZEL_VOLTAGE_TEXT(Class, operation, text)                                                             \
    QString Inspection::Class::operation() const { return QCoreApplication::translate("Inspection::" #Class, text); }

Inspection::VoltagePA::VoltagePA(Inspection* inspection, const QString& name)
    : Voltage(inspection, name, QStringLiteral("pa"), inspection->maxPulseWidthPA(), enums::PAUT::UT,
              datatype::ElectricPotential(50.0))
{
}

Inspection::VoltagePA::~VoltagePA() = default;

datatype::ElectricPotential Inspection::VoltagePA::defaultValue() const
{
    return datatype::ElectricPotential(50.0);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::VoltagePA, Inspection::Voltage)
ZEL_VOLTAGE_TEXT(VoltagePA, uiNameShort, "Voltage Phased Ar.")
ZEL_VOLTAGE_TEXT(VoltagePA, uiNameLong, "Voltage Phased Array")
ZEL_VOLTAGE_TEXT(VoltagePA, helpFile, "help/en/inspection_voltage_pa_mono.html")
ZEL_VOLTAGE_TEXT(VoltagePA, helpString, "Adjusts the voltage of square-wave pulsing for phased-array scans.")

Inspection::VoltageMono::VoltageMono(Inspection* inspection, const QString& name)
    : Voltage(inspection, name, QStringLiteral("ut"), inspection->maxPulseWidthUT(), enums::PAUT::PA,
              datatype::ElectricPotential(initialMinimum(inspection)))
{
}

Inspection::VoltageMono::~VoltageMono() = default;

double Inspection::VoltageMono::initialMinimum(Inspection* inspection)
{
    param::Transaction guard(true);
    try {
        const double least = inspection->device()->item()->ut()->voltageMin()->value().value();
        // A front end without a lower limit reads as the lowest double.
        if (std::isfinite(least) && least > -kNoLimit)
            return least;
    } catch (const Exception&) {
        // No unit selected.
    }
    return 0.0;
}

datatype::ElectricPotential Inspection::VoltageMono::defaultValue() const
{
    const double least = min().value();
    return datatype::ElectricPotential(std::isfinite(least) && least > -kNoLimit ? least : 0.0);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::VoltageMono, Inspection::Voltage)
ZEL_VOLTAGE_TEXT(VoltageMono, uiNameShort, "Voltage Mono")
ZEL_VOLTAGE_TEXT(VoltageMono, uiNameLong, "Voltage Mono")
ZEL_VOLTAGE_TEXT(VoltageMono, helpFile, "help/en/inspection_voltage_pa_mono.html")
ZEL_VOLTAGE_TEXT(VoltageMono, helpString, "Adjusts the voltage of square-wave pulsing for mono element scans.")
#undef ZEL_VOLTAGE_TEXT

} // namespace zel::config
