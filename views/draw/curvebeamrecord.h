#pragma once

#include <QtGlobal>

// One beam of a calibration curve view: its angle, the amplitude and sample
// of its curve point, and the centres of its first and last sample cell.
struct CurveBeamRecord
{
    struct Point
    {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
    };

    double angle = 0.0;
    quint16 amplitude = 0;
    qint32 sample = 0;
    Point first;
    Point last;
};
