#pragma once

#include "config/inspection/rule.h"

// Warns when a scan fires again before the echo of its stop path is back, which
// may show phantom echoes.

namespace zel::config {

class Scan;

class HighPrf : public Rule
{
public:
    HighPrf(param::Param* parent, const QString& name);
    ~HighPrf() override;
    QString shortText() const override;
    QStringList scanMessages(const QString& scanName) const override;
    // The highest PRF (Hz) whose period still holds the echo's round trip to
    // the stop path; none (the largest double) without a positive path and
    // velocity.
    static double prfLimit(const Scan* scan);

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;
};

} // namespace zel::config
