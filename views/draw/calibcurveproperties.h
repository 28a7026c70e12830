#pragma once

#include "views/draw/viewkindproperties.h"

// The record of the TCG and sensitivity calibration views: their scale
// ratios and the target amplitude and tolerance as amplitude-map indexes.
struct Q_DECL_EXPORT CalibCurveProperties : ViewKindProperties
{
    float mPixelsPerBeam = 0.0f;
    float mPixelsPerAmplitude = 0.0f;
    int mTargetIndex = 0;
    int mToleranceIndex = 0;
};
