#include "config/inspection/encodersnullcontextmatrix.h"

#include "config/config.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::NullContextMatrix::NullContextMatrix(param::Param* parent, const QString& name)
    : EncodersConfig::ContextMatrix(parent, name)
{
}

EncodersConfig::NullContextMatrix::~NullContextMatrix() = default;

Config* EncodersConfig::NullContextMatrix::contextConfig() const
{
    try {
        return Config::configOf(parentParam());
    } catch (const Exception&) {
        return nullptr;
    }
}

QString EncodersConfig::NullContextMatrix::className() const
{
    return staticClassName();
}

QString EncodersConfig::NullContextMatrix::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::NullContextMatrix::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::NullContextMatrix>();
    return name;
}

const QString& EncodersConfig::NullContextMatrix::staticClassTag()
{
    static const QString tag = EncodersConfig::ContextMatrix::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
