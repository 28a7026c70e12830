#pragma once

#include "config/scans/probepairwatch.h"

// What a calibration status's guard watches of its scan: the settings that
// invalidate a calibration, and the probe selections it watches through
// (see ProbePairWatch for why they are guarded).

namespace zel::config {

class Scan;

class CalibrationInputsWatch : public ProbePairWatch
{
public:
    // Remembers the scan's probe selections, then adds to `guard` the
    // scan's acquisition leaves and, through both selections, the selected
    // probe's class, elements and frequency and its current wedge.
    void watch(Scan* scan, param::Param* guard);
    // The probe-relative paths watched through the selections, built once.
    static const QList<QStringList>& watchedPaths();
};

} // namespace zel::config
