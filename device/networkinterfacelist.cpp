/*
 * Implements the list type for a device's network interfaces, adding only construction and class
 * identity to the generic ParamListT.
 */
#include "device/networkinterfacelist.h"

namespace zel::device {

Device::NetworkInterfaceList::NetworkInterfaceList(param::Param* parent, const QString& name)
    : param::ParamListT<NetworkInterface>(parent, name)
{
}

Device::NetworkInterfaceList::~NetworkInterfaceList() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Device::NetworkInterfaceList, param::ParamListT<NetworkInterface>)

} // namespace zel::device
