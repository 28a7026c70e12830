#pragma once

#include "config/geometry/probe1d.h"

// A single-element probe with a rectangular crystal, on one channel of a
// conventional connector.

namespace zel::config {

class ProbeMono : public Probe1d
{
public:
    ProbeMono(param::Param* parent, const QString& name);
    ~ProbeMono() override;

    bool isMono() const override { return true; }
    enums::Probe::Class::Value classEnum() const override { return enums::Probe::Class::ProbeMono; }
    QString uiNameShort() const override;
    bool isApplicable(const Param* child = nullptr) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
