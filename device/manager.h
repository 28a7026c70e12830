#pragma once

#include "dorvutils/ysync.h"

#include <QThread>

#include <atomic>

// The device-manager thread, "DeviceManager": it creates the agents, reports
// ready and runs its event loop until the device list stops it.

namespace zel::device {

class Manager : public QThread
{
public:
    Manager();
    ~Manager() override;

    sync::CondVarBool& readiness() { return mReady; }

    // For tests: a body that fails before it creates the agents, or one that
    // never reports ready.
    enum class Fault { None, Throw, NeverReady };
    static void setFault(Fault fault);

protected:
    void run() override;

private:
    sync::CondVarBool mReady;
};

} // namespace zel::device
