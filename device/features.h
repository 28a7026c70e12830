/*
 * Groups three leaves under one parameter node and gives typed access to them.
 */
#pragma once

#include "paramsys/classidentity.h"

#include "paramsys/leaft.h"

// Fixed facts of a unit, none editable in the user interface.

namespace zel::device {

class Features : public param::Param
{
public:
    Features(param::Param* parent, const QString& name);
    ~Features() override;

    // The accessors return the leaf, not its value, so a caller that keeps the pointer sees later
    // changes.
    param::LeafT<BaseType<bool>>* hasVGAPort() const { return mHasVGAPort; }
    param::LeafT<BaseType<unsigned int>>* nbBatteries() const { return mNbBatteries; }
    param::LeafT<BaseType<QString>>* deviceShortName() const { return mDeviceShortName; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    // Assigned once, in the constructor.
    param::LeafT<BaseType<bool>>* mHasVGAPort;
    param::LeafT<BaseType<unsigned int>>* mNbBatteries;
    param::LeafT<BaseType<QString>>* mDeviceShortName;
};

} // namespace zel::device
