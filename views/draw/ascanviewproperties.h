#pragma once

#include "views/draw/viewkindproperties.h"

// The A-scan's record: its two scale ratios, then where its samples start
// and the TOFD marks (depth 0, back wall, the lateral-wave window and the
// lateral-wave removal zone) as fractions of the sample range.
struct Q_DECL_EXPORT AScanViewProperties : ViewKindProperties
{
    float mPixelsPerSample = 0.0f;
    float mPixelsPerAmplitude = 0.0f;
    int sampleOffset = 0;
    int interfaceSample = 0;
    double surfaceFraction = 0.0;
    double backWallFraction = 0.0;
    bool tofdMarks = false;
    double lwWindowStart = 0.0;
    double lwWindowEnd = 0.0;
    bool lwPositivePolarity = false;
    bool straighteningMarks = false;
    bool lwRemovalMarks = false;
    double lwRemovalStart = 0.0;
    double lwRemovalEnd = 0.0;
};
