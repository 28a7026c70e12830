#include "device/agent.h"
#include "device/agentvorl.h"

#include <QTimerEvent>

namespace zel::device {

QList<Agent*> Agent::sAgents;

Agent::Agent(QObject* parent, const QString& name, int intervalMs)
    : QObject(parent)
{
    setObjectName(name);
    if (intervalMs != 0)
        mTimer.start(intervalMs, this);
    sAgents.append(this);
}

Agent::~Agent()
{
    mTimer.stop();
    sAgents.removeAll(this);
}

void Agent::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == mTimer.timerId()) {
        // A timer callback: nothing may leave it.
        try {
            timerCallback();
        } catch (...) {
        }
        return;
    }
    QObject::timerEvent(event);
}

void Agent::refreshAll()
{
    const QList<Agent*> agents = sAgents;
    for (Agent* agent : agents)
        agent->refresh();
}

void Agent::deleteAllLater()
{
    for (Agent* agent : sAgents)
        agent->deleteLater();
}

void Agent::createAgents(QObject* parent)
{
    new agent::Vorl(parent);
}

} // namespace zel::device
