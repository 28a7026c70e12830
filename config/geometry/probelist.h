#pragma once

#include "config/geometry/probe.h"

#include "paramsys/paramlistt.h"

// The probes of a configuration, its branch "probes": at most six; a new
// configuration holds one phased-array probe.

namespace zel::config {

class ProbeList : public param::ParamListT<Probe>
{
public:
    ProbeList(param::Param* parent, const QString& name);
    ~ProbeList() override;

    QString defaultItemClassName() const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
