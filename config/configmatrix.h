#pragma once

#include "paramsys/classidentity.h"

#include "config/config.h"

#include "paramsys/transform.h"

// The root transform of a configuration: the identity.

namespace zel::config {

class Config::Matrix : public param::Transform
{
public:
    Matrix(param::Param* parent, const QString& name);
    ~Matrix() override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
