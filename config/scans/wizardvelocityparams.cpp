#include "config/scans/wizardvelocityparams.h"

namespace zel::config::wizard::velocity::common {

Params::Params(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
}

Params::~Params() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params, param::Param)

} // namespace zel::config::wizard::velocity::common
