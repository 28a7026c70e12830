#pragma once

#include "config/inspection/rule.h"

// Warns when a scan's path resolution lies outside 5 to 20 samples per mm.

namespace zel::config {

class Sampling : public Rule
{
public:
    Sampling(param::Param* parent, const QString& name);
    ~Sampling() override;
    QString shortText() const override;
    QStringList scanMessages(const QString& scanName) const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;
};

} // namespace zel::config
