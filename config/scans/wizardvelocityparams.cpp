#include "config/scans/wizardvelocityparams.h"

namespace zel::config::wizard::velocity::common {

Params::Params(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
}

Params::~Params() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params, param::Param)

} // namespace zel::config::wizard::velocity::common

#include "paramsys/leafinput.h"

namespace zel::config::wizard::velocity::linear {

Params::Params(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    param::Transaction guard(false);
    new param::LeafInput<datatype::IntegerIndex>(this, QStringLiteral("extractor"), datatype::IntegerIndex(0));
    new param::LeafInput<datatype::Angle>(this, QStringLiteral("angleWizard"), 0.0);
}

Params::~Params() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params, param::Param)

} // namespace zel::config::wizard::velocity::linear
