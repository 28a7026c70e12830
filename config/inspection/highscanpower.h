#pragma once

#include "config/inspection/rule.h"

// Warns when acquisition takes more than 40 % of the frame period.

namespace zel::config {

class HighScanPower : public Rule
{
public:
    HighScanPower(param::Param* parent, const QString& name);
    ~HighScanPower() override;
    QString shortText() const override;
    QStringList generalMessages() const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;
};

} // namespace zel::config
