/*
 * Checks the device type and battery state enumerations against their registered class names,
 * entry counts (3 and 8) and texts; a changed table needs its expectation changed too.
 */
#include "device/deviceenums.h"

#include "enums/tests/enumerationcheck.h"

#include <gtest/gtest.h>

using namespace zel::enums;

TEST(DeviceEnums, tablesAndRegistration)
{
    enumtest::checkEnumeration<Device::Type>(
        "zel::enums::Device::Type::E", 3, { "Emulator", "Hardware", "Offline" });
    enumtest::checkEnumeration<Device::BatteryState>("zel::enums::Device::BatteryState::E", 8,
        { "Unknown", "Charging", "Discharging", "Empty", "Fully Charged", "Pending Charge",
            "Pending Discharge", "Absent" });
}
