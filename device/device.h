#pragma once

#include "paramsys/classidentity.h"

#include "paramsys/leaft.h"
#include "paramsys/paramlistt.h"

// One device of the device list: the local machine ("local") with its serial
// number, fixed features, power supplies, acquisition units ("ut"), storages,
// network interfaces, backlights and host name.

namespace zel::device {

class Features;
class PowerSupplyList;
class UT;
class UtList;

class Device : public param::Param
{
public:
    class StorageList;
    class NetworkInterfaceList;
    using BacklightList = param::ParamListT<param::LeafT<datatype::Percent>>;

    Device(param::Param* parent, const QString& name);
    ~Device() override;

    TypeE type() const override { return GROUP; }

    param::LeafT<BaseType<bool>>* isLocal() const { return mIsLocal; }
    param::LeafT<BaseType<QString>>* serial() const { return mSerial; }
    Features* features() const { return mFeatures; }
    PowerSupplyList* powerSupply() const { return mPowerSupply; }
    UtList* ut() const { return mUt; }
    StorageList* storage() const { return mStorage; }
    NetworkInterfaceList* networkInterface() const { return mNetworkInterface; }
    BacklightList* backlight() const { return mBacklight; }
    param::LeafT<BaseType<QString>>* hostname() const { return mHostname; }

    // The first unit a new configuration selects (see UtList::preferredUt).
    UT* firstHardwareUt() const;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    param::LeafT<BaseType<bool>>* mIsLocal;
    param::LeafT<BaseType<QString>>* mSerial;
    Features* mFeatures;
    PowerSupplyList* mPowerSupply;
    UtList* mUt;
    StorageList* mStorage;
    NetworkInterfaceList* mNetworkInterface;
    BacklightList* mBacklight;
    param::LeafT<BaseType<QString>>* mHostname;
};

} // namespace zel::device
