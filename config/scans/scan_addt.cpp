/*
 * Gives the scan's ADDT leaves their class identities, each paired with its base class, and
 * defines two of their destructors out of line.
 */
#include "config/scans/scan_addt.h"

namespace zel::config {

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ADDTCalStatus, CalibrationStatus)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ADDTDepthReference, LeafInput)

Scan::ADDTKFactor::~ADDTKFactor() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ADDTKFactor, LeafInput)

Scan::ADDTDepthCalculated::~ADDTDepthCalculated() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ADDTDepthCalculated, LeafRTInput)

} // namespace zel::config
