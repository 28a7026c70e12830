#pragma once

#include "config/geometry/probe.h"

// A single-element probe with a rectangular crystal.

namespace zel::config {

class ProbeMono : public Probe
{
public:
    ProbeMono(param::Param* parent, const QString& name);
    ~ProbeMono() override;

    bool isMono() const override { return true; }
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
