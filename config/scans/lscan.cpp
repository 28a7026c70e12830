#include "config/scans/lscan.h"

namespace zel::config {

LScan::LScan(param::Param* parent, const QString& name)
    : ScanPA(parent, name)
{
    moveCalibrationChildrenToEnd();
    announceClass();
}

LScan::~LScan() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(LScan, ScanPA)

} // namespace zel::config
