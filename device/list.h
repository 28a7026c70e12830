#pragma once

#include "device/device.h"

#include "paramsys/paramlistt.h"

#include <memory>

class QTimer;

// The description of the available devices, the root's branch "dev".
//
// The root's list holds the local machine, "local": building it starts the
// device-manager thread, waits until it is ready and runs the one discovery
// of the device library's devices. A list built elsewhere holds a local entry
// of its own but starts no thread and is not the program's device list.

namespace zel::device {

class Manager;
class NetworkInterface;

class List : public param::ParamListT<Device>
{
public:
    List(param::Param* parent, const QString& name);
    ~List() override;

    // The local machine of the root's device list; throws "No local device
    // exist" (severity 2) when there is none.
    static Device* local();

    // The first network interface of the local machine that is not a
    // loopback; null when there is none.
    static NetworkInterface* localNetworkInterface();

    // Tells the device-manager thread to quit, joins it and deletes it.
    static void deInit();
    static void stopManagerThread() { deInit(); }

    // How long building the list waits for the manager thread.
    static void setReadinessTimeout(int ms);

    // How often the local entry's platform descriptions and storages are
    // read again (about 5 s); taken by the timers started after the call.
    static void setRefreshInterval(int ms);
    static int refreshInterval();

    ZEL_PARAM_CLASS_IDENTITY

private:
    // The refresh of the local entry's platform descriptions.
    std::unique_ptr<QTimer> mRefreshTimer;
    static Device* sLocal;
    static Manager* sManager;
};

} // namespace zel::device
