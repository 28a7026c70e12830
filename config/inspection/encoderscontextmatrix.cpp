#include "config/inspection/encoderscontextmatrix.h"

#include "config/geometry/configcontext.h"
#include "config/inspection/encodersareatransform.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::ContextMatrix::ContextMatrix(param::Param* parent, const QString& name)
    : param::Transform(parent, name)
{
}

EncodersConfig::ContextMatrix::~ContextMatrix() = default;

const ConfigContext* EncodersConfig::ContextMatrix::contextConfig() const
{
    return nullptr;
}

const param::Transform* EncodersConfig::ContextMatrix::parentTransform(const param::Transform*) const
{
    const ConfigContext* config = contextConfig();
    if (!config || !config->encoders())
        return nullptr;
    return config->encoders()->eaTransform();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::ContextMatrix, param::Transform)

} // namespace zel::config
