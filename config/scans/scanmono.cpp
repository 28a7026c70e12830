#include "config/scans/scanmono.h"

namespace zel::config {

ScanMono::ScanMono(param::Param* parent, const QString& name)
    : Scan(parent, name, false)
{
}

ScanMono::~ScanMono() = default;

unsigned ScanMono::getBeamQty(bool& ok) const
{
    ok = true;
    return 1;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanMono, Scan)

} // namespace zel::config
