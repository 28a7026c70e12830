/*
 * Builds a device as a fixed set of children, all made in the constructor with the device as
 * parent, so the accessors have something to return from then on. At load time the class also
 * registers itself with its own factory under its class name.
 */
#include "device/device.h"
#include "device/features.h"
#include "device/networkinterfacelist.h"
#include "device/powersupplylist.h"
#include "device/storagelist.h"
#include "device/utlist.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/factory.h"
#include "ylib/demangledname.h"

#include <QSysInfo>

namespace zel::device {

using param::LeafT;

namespace {
// A machine called "box" gets the host name "box.local".
const QString& localSuffix()
{
    static const QString suffix = QStringLiteral(".local");
    return suffix;
}
} // namespace

// The name alone decides isLocal: "local" gives true, any other name false.
Device::Device(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mIsLocal(new LeafT<BaseType<bool>>(this, QStringLiteral("isLocal"), name == QLatin1String("local")))
    , mSerial(new LeafT<BaseType<QString>>(this, QStringLiteral("serial")))
    , mFeatures(new Features(this, QStringLiteral("features")))
    , mPowerSupply(new PowerSupplyList(this, QStringLiteral("powerSupply")))
    , mUt(new UtList(this, QStringLiteral("ut")))
    , mStorage(new StorageList(this, QStringLiteral("storage")))
    , mNetworkInterface(new NetworkInterfaceList(this, QStringLiteral("networkInterface")))
    , mBacklight(new BacklightList(this, QStringLiteral("backlight")))
    , mHostname(new LeafT<BaseType<QString>>(this, QStringLiteral("hostname"), QSysInfo::machineHostName() + localSuffix()))
{
    mHostname->setUiNameShortKey(QStringLiteral("Hostname"));
    mHostname->setLockState(LOCKED);
}

Device::~Device() = default;

UT* Device::firstHardwareUt() const
{
    return mUt->preferredUt();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Device, param::Param)

namespace {
const bool gRegistered = [] {
    // The factory has to be assigned before the next line, which registers the creator through
    // this pointer.
    param::FactoryT<Device>::sFactory = new param::FactoryT<Device>(Device::staticClassName());
    param::FactoryT<Device>::sFactory->Register(Device::staticClassName(), &param::createParam<Device>);
    return true;
}();
} // namespace

} // namespace zel::device
