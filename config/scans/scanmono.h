#pragma once

#include "config/scans/scan.h"

// The common base of the single-element scans (conventional and TOFD): one
// beam from a single-element probe.

namespace zel::config {

class ScanMono : public Scan
{
public:
    ~ScanMono() override = 0;
    unsigned getBeamQty(bool& ok) const override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    ScanMono(param::Param* parent, const QString& name);
};

} // namespace zel::config
