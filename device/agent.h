#pragma once

#include <QBasicTimer>
#include <QList>
#include <QObject>

// A source of devices that mirrors its devices into the device list. Agents
// live in the device-manager thread; the one discovery runs them in the
// thread that builds the list.

namespace zel::device {

class Agent : public QObject
{
    Q_OBJECT
public:
    // An interval of 0 starts no timer.
    Agent(QObject* parent, const QString& name, int intervalMs);
    ~Agent() override;

    virtual void refresh() = 0;
    virtual void timerCallback() {}

    static void refreshAll();
    static void deleteAllLater();
    static void createAgents(QObject* parent);
    // The agents that exist; they come and go in the manager thread.
    static QList<Agent*> agents();

protected slots:
    // A slot as well: the agent's one meta-object slot.
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer mTimer;
};

} // namespace zel::device
