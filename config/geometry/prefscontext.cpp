/*
 * Finds the running system's preferences by cast, giving null when any link is missing.
 */
#include "config/geometry/prefscontext.h"

#include "paramsys/system.h"

namespace zel::config {

PrefsContext* PrefsContext::ofSystem()
{
    const param::System* system = param::System::instance();
    return system ? dynamic_cast<PrefsContext*>(system->prefs()) : nullptr;
}

} // namespace zel::config
