#include "config/inspection/highscanpower.h"

#include "config/inspection/inspection.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/inspectioncontext.h"

#include "paramsys/transaction.h"

#include <QCoreApplication>

namespace zel::config {

HighScanPower::HighScanPower(param::Param* parent, const QString& name)
    : Rule(parent, name)
{
    param::Transaction guard(false);
    addDependency(config()->inspection()->frameDutyCycle());
}

HighScanPower::~HighScanPower() = default;

bool HighScanPower::recalculate()
{
    // An undefined budget has no share to judge: its own check says why.
    const auto* dutyCycle = config()->inspection()->frameDutyCycle();
    const double duty = dutyCycle->value().value();
    mValue = !dutyCycle->isValid() || duty <= 40.0 || nearlyEqual(duty, 40.0);
    return true;
}

QString HighScanPower::shortText() const
{
    return QCoreApplication::translate("Parameter::HighScanPower", "High scan power");
}

QStringList HighScanPower::generalMessages() const
{
    return { QCoreApplication::translate("HighScanPower",
        "Power consumption above usual, expect shorter battery autonomy. Tip: Try "
        "lowering scan PRFs, max frame rate, or shortening inspection distances "
        "(start + range paths).") };
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(HighScanPower, Rule)

} // namespace zel::config
