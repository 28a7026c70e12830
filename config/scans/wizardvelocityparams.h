#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/param.h"

// The settings of a scan's velocity calibration wizard, its child
// "velocityWizard".

namespace zel::config::wizard::velocity::common {

class Params : public param::Param
{
public:
    Params(param::Param* parent, const QString& name);
    ~Params() override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config::wizard::velocity::common
