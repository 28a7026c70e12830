#pragma once

#include "enums/enum.h"
#include "enums/enumregistry.h"

// The kind of a device entry and the battery state of a device, as the
// device model describes them.

namespace zel::enums {

namespace Device {

struct Type
{
    enum E : qint32 { Emulator, Hardware, Offline };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct BatteryState
{
    enum E : qint32 {
        Unknown,
        Charging,
        Discharging,
        Empty,
        FullyCharged,
        PendingCharge,
        PendingDischarge,
        Absent,
    };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(8), &strings>;
};

} // namespace Device

} // namespace zel::enums

Q_DECLARE_METATYPE(zel::enums::Device::Type::E)
Q_DECLARE_METATYPE(zel::enums::Device::BatteryState::E)
