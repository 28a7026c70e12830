#pragma once

#include "config/scans/scan.h"

// The phased-array sectorial scan, the kind a new configuration starts with.

namespace zel::config {

class SScan : public Scan
{
public:
    SScan(param::Param* parent, const QString& name);
    ~SScan() override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
