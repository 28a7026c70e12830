#pragma once

#include "config/scans/scan.h"

#include "paramsys/paramlistt.h"

// The scans of a configuration, its branch "scans"; a new configuration holds
// one sectorial scan.

namespace zel::config {

class ScanList : public param::ParamListT<Scan>
{
public:
    ScanList(param::Param* parent, const QString& name);
    ~ScanList() override;

    QString defaultItemClassName() const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
