#include "config/scans/scandutycycle.h"

ScanDutyCycle::ScanDutyCycle(zel::param::Param* parent, const QString& name)
    : LeafOutput(parent, name)
{
}

ScanDutyCycle::~ScanDutyCycle() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanDutyCycle, LeafOutput)
