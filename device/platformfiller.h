#pragma once

// Fills and refreshes the local device entry from the platform: network
// interfaces, power supplies and backlights. Runs in the thread that builds
// the device list; values change only where they differ.

namespace zel::device {

class Device;
class Platform;

class PlatformFiller
{
public:
    static void fill(Device* local, const Platform& platform);
    static void fill(Device* local);
};

} // namespace zel::device
