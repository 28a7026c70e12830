#pragma once

#include "device/powersupply.h"

class TotalSystemPower;

// The line power supply: "Online" tells whether mains power is present, and
// "totalPower" sums the energy rates of the whole supply list.

namespace zel::device {

class LinePower : public PowerSupply
{
public:
    // `parent` is the power-supply list the line power belongs to.
    LinePower(param::Param* parent, const QString& name);
    ~LinePower() override;

    TotalSystemPower* totalPower() const { return mTotalPower; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    TotalSystemPower* mTotalPower;
};

} // namespace zel::device
