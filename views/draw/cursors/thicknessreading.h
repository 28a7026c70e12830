#pragma once

#include "config/scans/sampleaxis.h"

#include <cmath>

// The thickness a depth-threshold word (a sample count, possibly with the
// fraction of a mean) reads along a beam at `angleRad`: between two gates
// the depth the samples span, from the start of the A-scan the depth of the
// sample the echo lies at. A thickness is a depth, as its label and the
// part's thickness it is compared with are: an angled beam's path is longer.
// The thickness cursor's values and the thickness view's peak read it here,
// so they agree.
inline double thicknessOf(const zel::config::SampleAxis& axis, bool gateReferenced, double word, double angleRad)
{
    const double path = gateReferenced ? word * axis.spacing() : axis.pathOf(word);
    return path * std::cos(angleRad);
}
