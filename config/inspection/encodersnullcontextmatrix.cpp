#include "config/inspection/encodersnullcontextmatrix.h"

#include "config/geometry/configcontext.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::NullContextMatrix::NullContextMatrix(param::Param* parent, const QString& name)
    : EncodersConfig::ContextMatrix(parent, name)
{
}

EncodersConfig::NullContextMatrix::~NullContextMatrix() = default;

const ConfigContext* EncodersConfig::NullContextMatrix::contextConfig() const
{
    return ConfigContext::of(parentParam());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::NullContextMatrix, EncodersConfig::ContextMatrix)

} // namespace zel::config
