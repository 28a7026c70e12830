#include "config/inspection/encoderscontextmatrix.h"

#include "config/config.h"
#include "config/inspection/encodersareatransform.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::ContextMatrix::ContextMatrix(param::Param* parent, const QString& name)
    : param::Transform(parent, name)
{
}

EncodersConfig::ContextMatrix::~ContextMatrix() = default;

Config* EncodersConfig::ContextMatrix::contextConfig() const
{
    return nullptr;
}

const param::Transform* EncodersConfig::ContextMatrix::parentTransform(const param::Transform*) const
{
    Config* config = contextConfig();
    if (!config || !config->encoders())
        return nullptr;
    return config->encoders()->eaTransform();
}

QString EncodersConfig::ContextMatrix::className() const
{
    return staticClassName();
}

QString EncodersConfig::ContextMatrix::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::ContextMatrix::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::ContextMatrix>();
    return name;
}

const QString& EncodersConfig::ContextMatrix::staticClassTag()
{
    static const QString tag = param::Transform::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
