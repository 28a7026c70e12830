#pragma once

#include "views/draw/viewkindproperties.h"

#include <QList>

// The record of the wedge-delay calibration view: its beam ratio, the target
// and limits, the displayed range in its two units and each beam's search
// window.
struct Q_DECL_EXPORT WedgeDelayCurveProperties : ViewKindProperties
{
    double mPixelsPerBeam = 0.0;
    double mTarget = 0.0;
    double mLowerLimit = 0.0;
    double mUpperLimit = 0.0;
    // 1 selects the first range.
    unsigned mRangeUnit = 1;
    double mRangeStart1 = 0.0;
    double mRangeEnd1 = 0.0;
    double mRangeStart2 = 0.0;
    double mRangeEnd2 = 0.0;
    QList<int> mWindowStarts;
    QList<int> mWindowEnds;
};
