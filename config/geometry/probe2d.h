#pragma once

#include "config/geometry/probe.h"

// A phased-array probe whose elements form a matrix of rows and columns.

namespace zel::config {

class Probe2d : public Probe
{
public:
    Probe2d(param::Param* parent, const QString& name);
    ~Probe2d() override;
    enums::Probe::Class::Value classEnum() const override { return enums::Probe::Class::Probe2d; }
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
