#pragma once

#include "config/config.h"

#include "paramsys/transform.h"

// The root transform of a configuration: the identity.

namespace zel::config {

class Config::Matrix : public param::Transform
{
public:
    Matrix(param::Param* parent, const QString& name);
    ~Matrix() override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
