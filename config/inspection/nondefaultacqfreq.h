#pragma once

#include "config/inspection/rule.h"

// Warns when a scan does not use the recommended acquisition frequency.

namespace zel::config {

class NonDefaultAcqFreq : public Rule
{
public:
    NonDefaultAcqFreq(param::Param* parent, const QString& name);
    ~NonDefaultAcqFreq() override;
    QString shortText() const override;
    QStringList scanMessages(const QString& scanName) const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;
};

} // namespace zel::config
