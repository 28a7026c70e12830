#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leafoutput.h"

// The share of time a scan's pulser is active.

class ScanDutyCycle : public zel::param::LeafOutput<zel::datatype::Percent>
{
public:
    ScanDutyCycle(zel::param::Param* parent, const QString& name);
    ~ScanDutyCycle() override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    // Kept until the estimate is built.
    bool recalculate() override { return true; }
};
