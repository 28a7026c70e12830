/*
 * Implements the list of power supplies and a shortcut that reads the online flag of its first
 * element.
 */
#include "device/powersupplylist.h"

namespace zel::device {

PowerSupplyList::PowerSupplyList(param::Param* parent, const QString& name)
    : param::ParamListT<PowerSupply>(parent, name)
{
}

PowerSupplyList::~PowerSupplyList() = default;

bool PowerSupplyList::isFirstOnline() const
{
    param::Transaction guard(true);
    // The first value() gives the leaf's BaseType, the second the plain bool.
    return at(0)->online()->value().value();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(PowerSupplyList, param::ParamListT<PowerSupply>)

} // namespace zel::device
