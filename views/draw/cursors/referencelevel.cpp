#include "views/draw/cursors/referencelevel.h"

#include <cmath>

namespace referencelevel {

double percentOf(double sample, double reference, double gainOffset)
{
    if (!(reference > 0.0) || !std::isfinite(sample))
        return 0.0;
    // 32752 codes are 200 % of full-screen height.
    const double percent = sample * 200.0 / 32752.0 / reference * 100.0 * std::pow(10.0, -gainOffset / 20.0);
    return std::isfinite(percent) ? percent : 0.0;
}

bool decibelsOf(double percent, double& db)
{
    db = 20.0 * std::log10(std::fabs(percent) * 0.01);
    return std::isfinite(db);
}

} // namespace referencelevel
