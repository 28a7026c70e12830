#pragma once

#include "paramsys/classidentity.h"
#include "device/powersupply.h"

#include "paramsys/paramlistt.h"

// The power supplies of a device, the device's branch "powerSupply".

namespace zel::device {

class PowerSupplyList : public param::ParamListT<PowerSupply>
{
public:
    PowerSupplyList(param::Param* parent, const QString& name);
    ~PowerSupplyList() override;

    // "Online" of the first supply; throws the list's out-of-bounds
    // exception when it is empty.
    bool isFirstOnline() const;
    PowerSupply* first() const { return at(0); }
    PowerSupply* second() const { return at(1); }
    PowerSupply* third() const { return at(2); }

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::device
