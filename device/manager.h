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
    // Ends the thread's event loop; it then deletes its agents. What the
    // caller did before is ordered before those deletions (the quit event's
    // hand-off through Qt is invisible to ThreadSanitizer).
    void stop();

    // For tests: a body that fails before it creates the agents, or one that
    // never reports ready.
    enum class Fault { None, Throw, NeverReady };
    static void setFault(Fault fault);

protected:
    void run() override;

private:
    sync::CondVarBool mReady;
    // Set last by run(): what the thread did is ordered before the
    // destructor, which runs after wait() (Qt's join is invisible to
    // ThreadSanitizer).
    std::atomic<bool> mRunEnded { false };
    std::atomic<bool> mStopped { false };
};

} // namespace zel::device
