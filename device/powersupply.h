/*
 * Declares the tree entry for one battery or line power source, whose values all live in child
 * leaves. The accessors return the leaf pointers, so a refresh writes and a reader reads through
 * the same objects. LinePower derives from it, so both kinds can stand in one list.
 */
#pragma once

#include "paramsys/classidentity.h"
#include "device/deviceenums.h"

#include "paramsys/leaft.h"

// Keeps each including source from instantiating this leaf type itself; the one instantiation is
// in powersupply.cpp.
extern template class ::zel::param::LeafT<::zel::enums::Device::BatteryState::Value>;

// One power supply of a device; the leaves follow the properties of a
// UPower device one to one.

namespace zel::device {

class PowerSupply : public param::Param
{
public:
    using StateLeaf = param::LeafT<enums::Device::BatteryState::Value>;

    PowerSupply(param::Param* parent, const QString& name);
    ~PowerSupply() override;

    param::LeafT<BaseType<QString>>* vendor() const { return mVendor; }
    param::LeafT<BaseType<QString>>* model() const { return mModel; }
    param::LeafT<BaseType<QString>>* serial() const { return mSerial; }
    param::LeafT<datatype::Percent>* percentage() const { return mPercentage; }
    param::LeafT<BaseType<bool>>* present() const { return mPresent; }
    StateLeaf* state() const { return mState; }
    param::LeafT<BaseType<bool>>* online() const { return mOnline; }
    param::LeafT<datatype::ElectricPotential>* voltage() const { return mVoltage; }
    param::LeafT<datatype::Power>* energyRate() const { return mEnergyRate; }
    param::LeafT<BaseType<int>>* supplyType() const { return mType; }
    param::LeafT<BaseType<QString>>* nativePath() const { return mNativePath; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    // Members are initialised in this order, so it is also the order in which the leaves are
    // created; the destructor here does not delete them.
    param::LeafT<BaseType<QString>>* mVendor;
    param::LeafT<BaseType<QString>>* mModel;
    param::LeafT<BaseType<QString>>* mSerial;
    param::LeafT<datatype::Percent>* mPercentage;
    param::LeafT<BaseType<bool>>* mPresent;
    StateLeaf* mState;
    param::LeafT<BaseType<bool>>* mOnline;
    param::LeafT<datatype::ElectricPotential>* mVoltage;
    param::LeafT<datatype::Power>* mEnergyRate;
    // Kept as the raw number, unlike the state, which is mapped to an enum.
    param::LeafT<BaseType<int>>* mType;
    param::LeafT<BaseType<QString>>* mNativePath;
};

} // namespace zel::device
