/*
 * Turns a scan's set-up into the path of its first sample and the step between samples: from the
 * rounded clock delay when the clock values are usable, otherwise from the plain window.
 */
#include "config/scans/sampleaxis.h"

#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "paramsys/transaction.h"

#include <cmath>

namespace zel::config {

double SampleAxis::deviceStartDelay(double startPath, double velocity, double delayOffset, double frequency)
{
    // With 10 mm, 5 mm/µs, no offset and 100 MHz the delay is 4 µs, so 400 periods; 10.01 mm gives
    // 400.4 and still 400.
    return std::trunc((2.0 * startPath / velocity + delayOffset) / 1e6 * frequency + 0.5);
}

SampleAxis SampleAxis::of(const Scan* scan)
{
    param::Transaction read(true);
    const double start = scan->paths().startPath()->value().value();
    const double frequency = scan->sampling().acquisitionFreq()->value().value();
    const double velocity = scan->paths().velocity()->value().value();
    const unsigned k = scan->sampling().subSampling()->value().value();
    if (frequency > 0.0 && velocity > 0.0 && k > 0 && std::isfinite(frequency) && std::isfinite(velocity)) {
        const double delayOffset = scan->paths().delayOffset()->value().value();
        const double periods = deviceStartDelay(start, velocity, delayOffset, frequency);
        // µs of one clock period, times half the velocity: mm of path.
        const double period = 1e6 / frequency;
        // An infinite or NaN start path or offset ends in the window fallback as well. At 5 mm/µs,
        // 100 MHz and k = 2 the spacing is 0.05 mm.
        if (std::isfinite(periods))
            return SampleAxis(velocity * 0.5 * (periods * period - delayOffset), velocity * 0.5 * period * k);
    }
    return ofWindow(
        start, scan->paths().rangePath()->value().value(), scan->sampling().bucketsPerBeam()->value().value());
}

SampleAxis SampleAxis::ofWindow(double startPath, double rangePath, unsigned sampleQty)
{
    return SampleAxis(startPath, sampleQty > 0 ? rangePath / sampleQty : 0.0);
}

} // namespace zel::config
