#pragma once

#include "config/scans/probepairwatch.h"

// The probe selections a calibration status's guard watches through (see
// ProbePairWatch for why they are guarded).

namespace zel::config {

class Scan;

class CalibrationInputsWatch : public ProbePairWatch
{
public:
    // Scan::watchCalibrationInputs with the guard, remembering the
    // selections.
    void watch(Scan* scan, param::Param* guard);
};

} // namespace zel::config
