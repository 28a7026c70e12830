/*
 * Sets up the mains supply: it relabels the inherited online leaf and adds a child for the total
 * power.
 */
#include "device/linepower.h"
#include "device/totalsystempower.h"

namespace zel::device {

LinePower::LinePower(param::Param* parent, const QString& name)
    : PowerSupply(parent, name)
    , mTotalPower(nullptr)
{
    online()->setUiNameShortKey(QStringLiteral("AC present"));
    mTotalPower = new TotalSystemPower(this, QStringLiteral("totalPower"));
}

LinePower::~LinePower() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(LinePower, PowerSupply)

} // namespace zel::device
