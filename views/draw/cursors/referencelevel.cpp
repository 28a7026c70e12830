/*
 * Converts screen codes to percent of a reference, and percent to decibels.
 */
#include "views/draw/cursors/referencelevel.h"

#include <cmath>

namespace referencelevel {

double gainFactor(double gainOffset)
{
    // An offset of 20 dB gives 0.1, which takes the extra gain out of the reading.
    return std::pow(10.0, -gainOffset / 20.0);
}

double percentAt(double sample, double reference, double gainFactor)
{
    // The negated test also catches a reference that is NaN.
    if (!(reference > 0.0) || !std::isfinite(sample))
        return 0.0;
    // 32752 codes are 200 % of full-screen height.
    const double percent = sample * 200.0 / 32752.0 / reference * 100.0 * gainFactor;
    return std::isfinite(percent) ? percent : 0.0;
}

double percentOf(double sample, double reference, double gainOffset)
{
    return percentAt(sample, reference, gainFactor(gainOffset));
}

bool decibelsOf(double percent, double& db)
{
    // A percent of 0 makes the logarithm minus infinity, hence the false below.
    db = 20.0 * std::log10(std::fabs(percent) * 0.01);
    return std::isfinite(db);
}

} // namespace referencelevel
