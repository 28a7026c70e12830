/*
 * Fits a parabola to the logarithms of three amplitudes and numbers table states across the
 * process.
 */
#include "config/curves/sizingcurve.h"

#include <atomic>
#include <mutex>

namespace zel::config::curvemath {

void disableGslAbort()
{
    static std::once_flag once;
    std::call_once(once, [] { gsl_set_error_handler_off(); });
}

bool logParabola(const double x[3], const double amplitude[3], double c[3])
{
    // The negated test also refuses NaN.
    if (!(amplitude[0] > 0 && amplitude[1] > 0 && amplitude[2] > 0))
        return false;
    if (x[0] == x[1] || x[1] == x[2] || x[0] == x[2])
        return false;
    disableGslAbort();
    double xa[3] = { x[0], x[1], x[2] };
    double ya[3] = { std::log(amplitude[0]), std::log(amplitude[1]), std::log(amplitude[2]) };
    double dd[3];
    double work[3];
    if (gsl_poly_dd_init(dd, xa, ya, 3) != GSL_SUCCESS)
        return false;
    // Expanding about 0 gives plain powers of the sample: samples 0, 1, 2 with logarithms 0, 1, 4
    // give c = 0, 0, 1.
    if (gsl_poly_dd_taylor(c, 0.0, dd, xa, 3, work) != GSL_SUCCESS)
        return false;
    return std::isfinite(c[0]) && std::isfinite(c[1]) && std::isfinite(c[2]);
}

quint64 nextTableRevision()
{
    // Relaxed order is enough because only uniqueness counts; the first number given is 1.
    static std::atomic<quint64> last {0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace zel::config::curvemath
