/*
 * Turns a gap in samples into a fraction of the range path: 50 samples spaced 0.1 over a range of
 * 20 give 0.25.
 */
#include "views/draw/cursors/referencedpeak.h"

#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"

#include <cmath>

namespace referencedpeak {

double alongOf(const zel::config::Scan* scan, double samples)
{
    const double range = scan->paths().rangePath()->value().value();
    if (range == 0.0)
        return 0.0;
    return std::fabs(samples) * zel::config::SampleAxis::of(scan).spacing() / range;
}

} // namespace referencedpeak
