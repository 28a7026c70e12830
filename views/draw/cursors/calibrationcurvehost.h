#pragma once

#include "views/draw/curvebeamrecord.h"

#include <QList>

// What the wedge-delay and sensitivity calibrations ask of their curve view:
// one record per beam of what it measured. The calibration curve views
// implement it.
class CalibrationCurveHost
{
public:
    virtual QList<CurveBeamRecord> beamRecords() = 0;

protected:
    ~CalibrationCurveHost() = default;
};
