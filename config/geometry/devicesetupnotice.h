#pragma once

// The one way a leaf that feeds the device setup says that it has changed:
// the open file it lies in then asks its session to bring the devices in
// line. The file stands above every sub-folder, so the configuration
// library installs it as the receiver when it registers its classes; a
// notice sent before that goes nowhere.

namespace zel::param {
class Param;
}

namespace zel::config {

class DeviceSetupNotice
{
public:
    using Receiver = void (*)(const param::Param* leaf);

    static void install(Receiver receiver);
    static void send(const param::Param* leaf);
};

} // namespace zel::config
