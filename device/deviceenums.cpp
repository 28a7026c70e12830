/*
 * Texts match enumerators by position: the fifth battery text, "Fully Charged", belongs to
 * FullyCharged.
 */
#include "device/deviceenums.h"

ZEL_REGISTER_ENUMERATION(zel::enums::Device::Type, "Emulator", "Hardware", "Offline")
ZEL_REGISTER_ENUMERATION(zel::enums::Device::BatteryState, "Unknown", "Charging", "Discharging", "Empty",
    "Fully Charged", "Pending Charge", "Pending Discharge", "Absent")
