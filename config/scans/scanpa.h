#pragma once

#include "config/scans/scan.h"

// The common base of the phased-array scans (linear and sectorial).

namespace zel::config {

class ScanPA : public Scan
{
public:
    ~ScanPA() override = 0;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    ScanPA(param::Param* parent, const QString& name);
};

} // namespace zel::config
