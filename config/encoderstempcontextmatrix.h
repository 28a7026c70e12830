#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoderscontextmatrix.h"

#include <QPointer>

// A free-standing context for one mapping: a translation by (x, y). It
// watches its configuration: once that is gone it maps as the identity with
// nothing above it. Made and deleted inside a transaction, as any parameter.

namespace zel::config {

class Config;

class EncodersConfig::TempContextMatrix : public EncodersConfig::ContextMatrix
{
public:
    TempContextMatrix(Config* config, double x, double y);
    ~TempContextMatrix() override;

    const ConfigContext* contextConfig() const override;
    bool recalculate() const override;

private:
    QPointer<Config> mConfig;
    double mX;
    double mY;
public:

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
