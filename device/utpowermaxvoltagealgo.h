#pragma once

#include "device/utpower.h"

// A pulser-voltage limit as a power function of the pulse width: the value
// "coefficient,exponent"; the object name is the feature-selection key it
// applies to.

namespace zel::device {

class UT::Power::MaxVoltageAlgo : public param::LeafT<BaseType<QString>>
{
public:
    MaxVoltageAlgo(param::Param* parent, const QString& name);
    ~MaxVoltageAlgo() override;

    int checkValue(QString& reason) const override;

    // The limit in volts for a pulse width in microseconds, a whole number of
    // voltage steps; the largest double when the function does not limit.
    double evaluate(double widthUs) const;
    double maxVoltage(double widthUs) const { return evaluate(widthUs); }

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::device
