#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoderscontextmatrix.h"

// The identity context: positions are taken as they are.

namespace zel::config {

class EncodersConfig::NullContextMatrix : public EncodersConfig::ContextMatrix
{
public:
    NullContextMatrix(param::Param* parent, const QString& name);
    ~NullContextMatrix() override;

    const ConfigContext* contextConfig() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
