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

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::NullContextMatrix, EncodersConfig::ContextMatrix)

} // namespace zel::config
