#pragma once

#include "config/geometry/probe.h"

// A phased-array probe of one row of elements.

namespace zel::config {

class Probe1d : public Probe
{
public:
    Probe1d(param::Param* parent, const QString& name);
    ~Probe1d() override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
