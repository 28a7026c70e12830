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

namespace zel::config::wizard::velocity::linear {

// The reference beam of a linear scan's velocity calibration, its child
// "velocityWizardParams": the beam number and its angle.
class Params : public param::Param
{
public:
    Params(param::Param* parent, const QString& name);
    ~Params() override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config::wizard::velocity::linear
