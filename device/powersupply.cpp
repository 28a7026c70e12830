/*
 * Builds a power supply entry with its leaves and registers the class with its factory. Numbers
 * start at zero, flags at false and the state at Unknown, until platform data is written through
 * the accessors. The leaf template for the battery state is instantiated here once, for all users
 * of the header.
 */
#include "device/powersupply.h"

#include "paramsys/factory.h"

// Counterpart of the extern template declaration in the header, which keeps other sources from
// generating this code; without it, uses of the state leaf would not link.
template class ::zel::param::LeafT<::zel::enums::Device::BatteryState::Value>;

namespace zel::device {

using param::LeafT;

PowerSupply::PowerSupply(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mVendor(new LeafT<BaseType<QString>>(this, QStringLiteral("Vendor")))
    , mModel(new LeafT<BaseType<QString>>(this, QStringLiteral("Model")))
    , mSerial(new LeafT<BaseType<QString>>(this, QStringLiteral("Serial")))
    , mPercentage(new LeafT<datatype::Percent>(this, QStringLiteral("Percentage"), 0.0))
    , mPresent(new LeafT<BaseType<bool>>(this, QStringLiteral("Present"), false))
    , mState(new StateLeaf(this, QStringLiteral("State"), enums::Device::BatteryState::Unknown))
    , mOnline(new LeafT<BaseType<bool>>(this, QStringLiteral("Online"), false))
    , mVoltage(new LeafT<datatype::ElectricPotential>(this, QStringLiteral("Voltage"), 0.0))
    , mEnergyRate(new LeafT<datatype::Power>(this, QStringLiteral("EnergyRate"), 0.0))
    , mType(new LeafT<BaseType<int>>(this, QStringLiteral("Type"), 0))
    , mNativePath(new LeafT<BaseType<QString>>(this, QStringLiteral("NativePath")))
{
    mPercentage->setUiNameShortKey(QStringLiteral("Remaining Charge"));
    mVoltage->setUiNameShortKey(QStringLiteral("Voltage"));
    mEnergyRate->setUiNameShortKey(QStringLiteral("Energy Rate"));
}

PowerSupply::~PowerSupply() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(PowerSupply, param::Param)

namespace {
const bool gRegistered = [] {
    // Assigned before Register(), which is called through this pointer.
    param::FactoryT<PowerSupply>::sFactory = new param::FactoryT<PowerSupply>(PowerSupply::staticClassName());
    param::FactoryT<PowerSupply>::sFactory->Register(PowerSupply::staticClassName(), &param::createParam<PowerSupply>);
    return true;
}();
} // namespace

} // namespace zel::device
