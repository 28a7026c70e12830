/*
 * Finds the preferences through the system instance; null without a system or with another
 * preferences type.
 */
#include "config/scans/scanpreferences.h"

#include "paramsys/system.h"

namespace zel::config {

ScanPreferences* ScanPreferences::ofSystem()
{
    const param::System* system = param::System::instance();
    return system ? dynamic_cast<ScanPreferences*>(system->prefs()) : nullptr;
}

} // namespace zel::config
