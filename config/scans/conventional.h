/*
 * Gives ScanMono a fixed scan type and its own class identity, and leaves all other behaviour to
 * the base.
 */
#pragma once

#include "config/scans/scanmono.h"

// The conventional single-element scan.

namespace zel::config {

class Conventional : public ScanMono
{
public:
    Conventional(param::Param* parent, const QString& name);
    ~Conventional() override;
    enums::Scan::Type::Value classEnum() const override { return enums::Scan::Type::Conventional; }
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
