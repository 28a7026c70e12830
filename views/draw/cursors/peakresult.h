#pragma once

#include <QtGlobal>

// One peak or flank result in the form in which the peak search, the gates,
// the boxes and the cartesian cursors hand it to the view cursor's store: a
// position given as sample and focal law, or as physical coordinates.
struct PeakResult
{
    bool found = false;
    // False: sample and focalLaw hold the position; true: x, y and z.
    bool positional = false;
    qint32 sample = 0;
    qint32 focalLaw = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    qint32 indexFrame = 0;
    qint32 scanFrame = 0;
    double amplitude = 0.0;
    double refAmplitude = 0.0;
};
