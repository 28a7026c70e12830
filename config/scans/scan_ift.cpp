/*
 * Defines the class identities of the interface-trigger leaves: the gate type is an output, the
 * others are inputs.
 */
#include "config/scans/scan_ift.h"

namespace zel::config {

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::IftActive, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::IftGateStart, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::IftGateRange, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::IftGateThreshold, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::IftGateType, LeafOutput)

} // namespace zel::config
