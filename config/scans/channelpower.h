#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leafoutput.h"

// The power one channel of a scan draws, estimated from the pulser voltage,
// the pulse rate and a circuit of the unit; its subclasses name the circuit.

class ChannelPower : public zel::param::LeafOutput<zel::datatype::Power>
{
public:
    ChannelPower(zel::param::Param* parent, const QString& name);
    ~ChannelPower() override = 0;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    // Kept until the estimate is built.
    bool recalculate() override { return true; }
};
