#pragma once

#include "config/inspection/rule.h"

// Warns when a pulser voltage that applies reaches 200 V.

namespace zel::config {

class HighVoltage : public Rule
{
public:
    HighVoltage(param::Param* parent, const QString& name);
    ~HighVoltage() override;
    QString shortText() const override;
    QStringList generalMessages() const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;
};

} // namespace zel::config
