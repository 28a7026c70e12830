#pragma once

#include "config/geometry/probe.h"

// A phased-array probe of one row of elements; base of the single-element
// probes, which it builds with `mono` set.

namespace zel::config {

class Probe1d : public Probe
{
public:
    Probe1d(param::Param* parent, const QString& name, bool mono = false);
    ~Probe1d() override;
    enums::Probe::Class::Value classEnum() const override { return enums::Probe::Class::Probe1d; }
    bool isApplicable(const Param* child = nullptr) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
