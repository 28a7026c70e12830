#pragma once

#include "device/utpowermaxvoltagealgo.h"

#include "paramsys/paramlistt.h"

// The maximum-voltage functions of a front end. It depends on the front
// end's voltage limit and step and on every function it holds.

namespace zel::device {

class UT::Power::MaxVoltageAlgoList : public param::ParamListT<UT::Power::MaxVoltageAlgo>
{
public:
    MaxVoltageAlgoList(param::Param* parent, const QString& name);
    ~MaxVoltageAlgoList() override;

    void uncacheChild(param::Param* child) override;

    // The pulser-voltage limit for a pulse width (µs) under the feature
    // choices `selections` (a list of item selections): the smallest of
    // "voltageMax" and the functions named after the choices.
    double maxVoltage(double widthUs, const param::ParamList* selections) const;
    static double maxVoltage(const MaxVoltageAlgoList* list, double widthUs, const param::ParamList* selections)
    {
        return list->maxVoltage(widthUs, selections);
    }

    ZEL_PARAM_CLASS_IDENTITY

private:
    UT::SubCircuit* subCircuit() const;
};

} // namespace zel::device
