#pragma once

// Fills and refreshes the local device entry from the platform: network
// interfaces, power supplies and backlights. Runs in the thread that builds
// the device list; values change only where they differ.

#include <QString>

namespace zel::device {

class Device;
class Platform;

class PlatformFiller
{
public:
    // A system name (an interface, a supply, a volume label) as a valid
    // element name.
    static QString elementName(const QString& text);

    static void fill(Device* local, const Platform& platform);
    static void fill(Device* local);
};

} // namespace zel::device
