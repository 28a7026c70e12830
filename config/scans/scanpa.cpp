#include "config/scans/scanpa.h"

namespace zel::config {

ScanPA::ScanPA(param::Param* parent, const QString& name)
    : Scan(parent, name, true)
{
}

ScanPA::~ScanPA() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA, Scan)

} // namespace zel::config
