#pragma once

#include "config/scans/scan.h"

// The leaves of a scan's interface-triggered gate: acquisition starts where
// the echo of the part's surface crosses the gate's threshold.

namespace zel::config {

ZEL_SCAN_INPUT(IftActive, BaseType<bool>)
ZEL_SCAN_INPUT(IftGateStart, datatype::Lapse)
ZEL_SCAN_INPUT(IftGateRange, datatype::Lapse)
ZEL_SCAN_INPUT(IftGateThreshold, datatype::Amplitude)
ZEL_SCAN_PENDING_OUTPUT(IftGateType, enums::Scan::IftGateType::Value)

} // namespace zel::config
