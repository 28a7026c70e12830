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
    static const QList<Agent*>& agents() { return sAgents; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer mTimer;
    static QList<Agent*> sAgents;
};

} // namespace zel::device
