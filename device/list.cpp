/*
 * Builds the device list and, for the list placed directly under the System root, starts
 * everything that keeps it filled. That path sets the shared local device, starts the manager,
 * waits until it is ready, and only then lets the agents and the platform filler write. The order
 * matters, since agents look up the device through local(). A timer repeats the platform fill
 * afterwards.
 */
#include "device/list.h"
#include "device/agent.h"
#include "device/manager.h"
#include "device/networkinterface.h"
#include "device/networkinterfacelist.h"
#include "device/platformfiller.h"
#include "device/storagelist.h"
#include "device/utfeature.h"
#include "device/utfilterstage.h"
#include "device/utfiltersetting.h"

#include "dorvutils/catchall.h"
#include "paramsys/factory.h"
#include "paramsys/system.h"

#include "ylib/logger.h"

#include <QTimer>

#include <atomic>
#include <chrono>

namespace zel::device {

// Borrowed from the root's list, which holds the device as a child; the manager below is owned and
// deleted by deInit().
Device* List::sLocal = nullptr;
Manager* List::sManager = nullptr;

namespace {
std::atomic<int> gReadinessTimeoutMs{10000};
std::atomic<int> gRefreshIntervalMs{5000};
}

void List::setReadinessTimeout(int ms)
{
    gReadinessTimeoutMs.store(ms);
}

// Read once, when the root's list makes its timer; a later call does not change a running timer.
void List::setRefreshInterval(int ms)
{
    gRefreshIntervalMs.store(ms);
}

int List::refreshInterval()
{
    return gRefreshIntervalMs.load();
}

List::List(param::Param* parent, const QString& name)
    : param::ParamListT<Device>(parent, name)
{
    static const bool registered = [] {
        param::FactoryT<UT::Feature>::instance()->Register(
            UT::FilterStage::staticClassName(), &param::createParam<UT::FilterStage>);
        param::FactoryT<param::Param>::instance()->Register(
            UT::FilterSetting::staticClassName(), &param::createParam<UT::FilterSetting>);
        return true;
    }();
    Q_UNUSED(registered);
    setValidationMode(2);
    // A list without a parent stays empty, without even a "local" entry.
    if (!parent)
        return;
    param::Transaction guard(false);
    auto* local = static_cast<Device*>(addNamedChild(QStringLiteral("local")));
    if (local)
        local->storage()->addInternalStorage();
    // Only the root's list is the program's: it owns the manager thread.
    if (!dynamic_cast<param::System*>(parent) || sManager)
        return;
    sLocal = local;
    sManager = new Manager;
    // The timeout becomes a fixed point in time: the default of 10000 ms allows ten seconds from
    // here.
    const auto deadline = sync::Clock::now() + std::chrono::milliseconds(gReadinessTimeoutMs.load());
    if (!sManager->readiness().waitFor(true, deadline)) {
        // The destructor does not run when a constructor throws, so the thread is ended and the
        // shared pointer cleared here.
        deInit();
        sLocal = nullptr;
        throw Exception(QStringLiteral("The device manager did not start"), Exception::SeverityFatal);
    }
    Agent::refreshAll();
    PlatformFiller::fill(local);
    // Fires in the thread that builds the list, which therefore needs a running event loop.
    mRefreshTimer = std::make_unique<QTimer>();
    mRefreshTimer->setInterval(refreshInterval());
    QObject::connect(mRefreshTimer.get(), &QTimer::timeout, [] {
        // A timer callback: nothing may leave it.
        try {
            PlatformFiller::fill(sLocal);
        } catch (...) {
            zel::reportCaught([&](const QString& message) {
                logger::warn(QStringLiteral("Platform refresh failed: %1").arg(message));
            });
        }
    });
    mRefreshTimer->start();
}

List::~List()
{
    // Other lists may come and go; only the one that holds the shared device clears the pointer.
    if (sLocal && sLocal->parentParam() == this)
        sLocal = nullptr;
}

Device* List::local()
{
    if (!sLocal)
        throw Exception(QStringLiteral("No local device exist"), Exception::SeverityMinor);
    return sLocal;
}

// Returns the first live entry that is not a loopback, or null if there is none; throws if there
// is no local device.
NetworkInterface* List::localNetworkInterface()
{
    param::Transaction guard(true);
    Device* device = local();
    for (param::Param* child : device->networkInterface()->children()) {
        auto* entry = dynamic_cast<NetworkInterface*>(child);
        if (!entry || entry->isOnDeathRow())
            continue;
        if (!entry->systemInterface().flags().testFlag(QNetworkInterface::IsLoopBack))
            return entry;
    }
    return nullptr;
}

void List::deInit()
{
    Manager* manager = sManager;
    if (!manager)
        return;
    manager->stop();
    // The thread may not have reached its event loop yet: keep asking.
    while (!manager->wait(50))
        manager->stop();
    // Cleared only once the thread has ended, after which a new root list can start another
    // manager.
    sManager = nullptr;
    delete manager;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(List, param::ParamListT<Device>)

namespace {
// The root creates its "dev" branch by this name, and stops the manager thread
// through this library at teardown.
const bool gRegistered = [] {
    param::FactoryT<param::Param>::instance()->Register(List::staticClassName(), &param::createParam<List>);
    param::System::setManagerThreadStopper(&List::stopManagerThread);
    return true;
}();
} // namespace

} // namespace zel::device
