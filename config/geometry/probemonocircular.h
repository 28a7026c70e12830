#pragma once

#include "config/geometry/probemono.h"

// A single-element probe with a round crystal, its size the same in both
// dimensions; also the dual-crystal probe.

namespace zel::config {

class ProbeMonoCircular : public ProbeMono
{
public:
    ProbeMonoCircular(param::Param* parent, const QString& name);
    ~ProbeMonoCircular() override;
    enums::Probe::Class::Value classEnum() const override { return enums::Probe::Class::ProbeMonoCircular; }
    void notifyDependencyAffected(const Param* dependency) override;
    bool isApplicable(const Param* child = nullptr) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
