/*
 * Sets the starting gate choices and checks the interface window.
 */
#include "datasource/steps/extractorsettings.h"

namespace zel {
namespace datasource {

ExtractorSettings::ExtractorSettings()
{
    iftGate.mode = 1;
    secondGate.enabled = true;
}

bool ExtractorSettings::isValid() const
{
    if (!iftGate.enabled)
        return true;
    if (iftGate.last < iftGate.first)
        return false;
    // Reference 0 passes even outside the window: with 10 to 20, 0 and 15 pass, 5 fails.
    return iftGate.reference == 0 || (iftGate.reference >= iftGate.first && iftGate.reference <= iftGate.last);
}

} // namespace datasource
} // namespace zel
