#pragma once

#include "device/agent.h"

// The agent of the device control library: one unit entry per library
// device, filled from the device's hardware profile, then locked.

namespace zel::device::agent {

class Vorl : public Agent
{
    Q_OBJECT
public:
    explicit Vorl(QObject* parent);
    ~Vorl() override;

    void refresh() override;

public slots:
    void timerCallback() override {}
};

} // namespace zel::device::agent
