#pragma once

#include "config/inspection/encoderscontextmatrix.h"

// The identity context: positions are taken as they are.

namespace zel::config {

class EncodersConfig::NullContextMatrix : public EncodersConfig::ContextMatrix
{
public:
    NullContextMatrix(param::Param* parent, const QString& name);
    ~NullContextMatrix() override;

    Config* contextConfig() const override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
