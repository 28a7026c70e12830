#include "config/scans/scanpathsleaves.h"

// The texts of the wave mode, apart from its behaviour.

namespace zel::config {

ZEL_PARAM_VOCABULARY_DEFINE(Scan::WaveMode, LeafInput, "WaveMode", "Wave Mode", "Wave Mode", "help/en/scan_wave_mode.html",
    "Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.")

} // namespace zel::config
