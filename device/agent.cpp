#include "device/agent.h"
#include "device/agentvorl.h"

#include "dorvutils/exception.h"
#include "ylib/logger.h"

#include <QTimerEvent>

#include <mutex>

namespace zel::device {

namespace {
// Agents are made and deleted in the manager thread and listed from the
// thread that builds the device list. Both are kept until the process ends:
// a list destroyed at exit would be touched without the lock.
std::mutex& agentsMutex()
{
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}
QList<Agent*>& agentList()
{
    static QList<Agent*>* list = new QList<Agent*>;
    return *list;
}
} // namespace

Agent::Agent(QObject* parent, const QString& name, int intervalMs)
    : QObject(parent)
{
    setObjectName(name);
    if (intervalMs != 0)
        mTimer.start(intervalMs, this);
    std::lock_guard<std::mutex> lock(agentsMutex());
    agentList().append(this);
}

Agent::~Agent()
{
    mTimer.stop();
    std::lock_guard<std::mutex> lock(agentsMutex());
    agentList().removeAll(this);
}

QList<Agent*> Agent::agents()
{
    std::lock_guard<std::mutex> lock(agentsMutex());
    return agentList();
}

void Agent::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == mTimer.timerId()) {
        // A timer callback: nothing may leave it.
        try {
            timerCallback();
        } catch (const Exception& e) {
            logger::error(QStringLiteral("Device agent %1: %2").arg(objectName(), e.message()));
        } catch (const std::exception& e) {
            logger::error(QStringLiteral("Device agent %1: %2").arg(objectName(), QString::fromLocal8Bit(e.what())));
        } catch (...) {
            logger::error(QStringLiteral("Device agent %1: unknown failure").arg(objectName()));
        }
        return;
    }
    QObject::timerEvent(event);
}

void Agent::refreshAll()
{
    for (Agent* agent : agents())
        agent->refresh();
}

void Agent::deleteAllLater()
{
    for (Agent* agent : agents())
        agent->deleteLater();
}

void Agent::createAgents(QObject* parent)
{
    new agent::Vorl(parent);
}

} // namespace zel::device
