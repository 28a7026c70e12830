#pragma once

#include "config/scans/sampleaxis.h"

// The thickness a depth-threshold word (a sample count, possibly with the
// fraction of a mean) reads: between two gates a number of samples, from the
// start of the A-scan the path of the sample the echo lies at. The thickness
// cursor's values and the thickness view's peak read it here, so they agree.
inline double thicknessOf(const zel::config::SampleAxis& axis, bool gateReferenced, double word)
{
    return gateReferenced ? word * axis.spacing() : axis.pathOf(word);
}
