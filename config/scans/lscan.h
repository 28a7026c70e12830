#pragma once

#include "config/scans/scanpa.h"

// The linear phased-array scan: an aperture stepped along the array.

namespace zel::config {

class LScan : public ScanPA
{
public:
    LScan(param::Param* parent, const QString& name);
    ~LScan() override;
    enums::Scan::Type::Value classEnum() const override { return enums::Scan::Type::Linear; }
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
