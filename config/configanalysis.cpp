#include "config/configanalysis.h"

#include "paramsys/classidentity.h"
#include "ylib/demangledname.h"

namespace zel::config {

Config::Analysis::Analysis(param::Param* parent, const QString& name)
    : param::LeafRTInput<BaseType<bool>>(parent, name, false)
{
}

Config::Analysis::~Analysis() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Config::Analysis, param::LeafRTInput<BaseType<bool>>)
} // namespace zel::config
