#pragma once

#include "config/curves/calibrationstatus.h"
#include "config/scans/scan.h"

#include "paramsys/leafrtinput.h"

// The leaves of a scan for the ADDT depth method: its calibration status,
// the reference depth, the K factor and the depth it calculates.

namespace zel::config {

class Scan::ADDTCalStatus : public CalibrationStatus
{
public:
    using CalibrationStatus::CalibrationStatus;
    ZEL_PARAM_CLASS_IDENTITY
};

ZEL_SCAN_INPUT(ADDTDepthReference, datatype::TravelLength)

// Published in the file's measurements under a name of its own.
class Scan::ADDTKFactor : public param::LeafInput<datatype::Double>
{
public:
    using LeafInput::LeafInput;
    ~ADDTKFactor() override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    QString mPoolName;
};

class Scan::ADDTDepthCalculated : public param::LeafRTInput<datatype::TravelLength>
{
public:
    using LeafRTInput::LeafRTInput;
    ~ADDTDepthCalculated() override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    QString mPoolName;
};

} // namespace zel::config
