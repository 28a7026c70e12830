#include "device/networkinterfacelist.h"

namespace zel::device {

Device::NetworkInterfaceList::NetworkInterfaceList(param::Param* parent, const QString& name)
    : param::ParamListT<NetworkInterface>(parent, name)
{
}

Device::NetworkInterfaceList::~NetworkInterfaceList() = default;

ZEL_DEVICE_CLASS_IDENTITY(Device::NetworkInterfaceList, param::ParamListT<NetworkInterface>)

} // namespace zel::device
