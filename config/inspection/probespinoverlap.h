#pragma once

#include "config/inspection/rule.h"

// Warns when two phased-array probes share connector pins.

namespace zel::config {

class ProbesPinOverlap : public Rule
{
public:
    ProbesPinOverlap(param::Param* parent, const QString& name);
    ~ProbesPinOverlap() override;
    QStringList generalMessages() const override;
    QString shortText() const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;
};

} // namespace zel::config
