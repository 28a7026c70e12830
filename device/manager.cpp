/*
 * Runs the thread that looks after the device agents: the constructor starts it, run() creates the
 * agents, reports ready and serves the event loop, and stop() ends that loop so that run() can
 * delete them again. A failure while creating the agents is logged, and readiness is still
 * reported.
 */
#include "device/manager.h"
#include "device/agent.h"

#include "ylib/logger.h"

#include <QCoreApplication>
#include <QEvent>

namespace zel::device {

namespace {
std::atomic<Manager::Fault> gFault{Manager::Fault::None};
}

// Must be called before a Manager is constructed, because run() reads the value once, at its
// start.
void Manager::setFault(Fault fault)
{
    gFault.store(fault);
}

Manager::Manager()
    : QThread(nullptr)
    , mReady("DeviceManagerIsReady")
{
    setObjectName(QStringLiteral("DeviceManager"));
    // Done before start(), while the object still belongs to the calling thread; afterwards its
    // own events are handled in the new one.
    moveToThread(this);
    start(QThread::LowPriority);
}

Manager::~Manager()
{
    (void)mRunEnded.load(std::memory_order_acquire);
}

void Manager::stop()
{
    mStopped.store(true, std::memory_order_release);
    quit();
}

void Manager::run()
{
    // The thread's entry: nothing may leave it, and the list waiting for
    // readiness must be released whatever happens.
    const Fault fault = gFault.load();
    try {
        if (fault == Fault::Throw)
            throw Exception(QStringLiteral("device manager failed to start"), Exception::SeverityFatal);
        Agent::createAgents(this);
    } catch (const Exception& e) {
        logger::error(QStringLiteral("Device manager: %1").arg(e.message()));
    } catch (const std::exception& e) {
        logger::error(QStringLiteral("Device manager: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        logger::error(QStringLiteral("Device manager: unknown failure"));
    }
    try {
        // After Fault::Throw the agents are not created, yet readiness is set; NeverReady leaves
        // it false while the event loop runs as usual.
        if (fault != Fault::NeverReady)
            mReady.set(true);
        exec();
        (void)mStopped.load(std::memory_order_acquire);
        Agent::deleteAllLater();
        // The deferred deletions of this thread's agents, before it ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } catch (const std::exception& e) {
        logger::error(QStringLiteral("Device manager: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        logger::error(QStringLiteral("Device manager: unknown failure"));
    }
    mRunEnded.store(true, std::memory_order_release);
}

} // namespace zel::device
