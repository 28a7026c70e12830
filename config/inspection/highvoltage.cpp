#include "config/inspection/highvoltage.h"

#include "config/inspection/inspection.h"
#include "config/inspection/inspectioncontext.h"
#include "config/inspection/inspectionvoltage.h"

#include "paramsys/transaction.h"

#include <QCoreApplication>

namespace zel::config {

HighVoltage::HighVoltage(param::Param* parent, const QString& name)
    : Rule(parent, name)
{
    param::Transaction guard(false);
    addDependency(config()->inspection()->voltagePA());
    addDependency(config()->inspection()->voltageMono());
}

HighVoltage::~HighVoltage() = default;

bool HighVoltage::recalculate()
{
    auto tooHigh = [](const param::LeafT<datatype::ElectricPotential>* voltage) {
        const double v = voltage->value().value();
        return voltage->isApplicable() && (v >= 200.0 || nearlyEqual(v, 200.0));
    };
    const Inspection* inspection = config()->inspection();
    mValue = !tooHigh(inspection->voltageMono()) && !tooHigh(inspection->voltagePA());
    return true;
}

QString HighVoltage::shortText() const
{
    return QCoreApplication::translate("Parameter::HighVoltage", "High Voltage (>200V)");
}

QStringList HighVoltage::generalMessages() const
{
    return { QCoreApplication::translate("HighVoltage",
        "Constantly using voltage > 200V may cause premature probe wear, especially for high freq. "
        "probes.") };
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(HighVoltage, Rule)

} // namespace zel::config
