#pragma once

#include "device/device.h"
#include "device/networkinterface.h"

// The network interfaces of a device, the device's branch "networkInterface".

namespace zel::device {

class Device::NetworkInterfaceList : public param::ParamListT<NetworkInterface>
{
public:
    NetworkInterfaceList(param::Param* parent, const QString& name);
    ~NetworkInterfaceList() override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::device
