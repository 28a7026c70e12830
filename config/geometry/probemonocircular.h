#pragma once

#include "config/geometry/probemono.h"

// A single-element probe with a round crystal.

namespace zel::config {

class ProbeMonoCircular : public ProbeMono
{
public:
    ProbeMonoCircular(param::Param* parent, const QString& name);
    ~ProbeMonoCircular() override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
