#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encodersconfig.h"
#include "paramsys/transform.h"

// A context of encoder positions: the first link of the chain that maps a
// position on the grid into part coordinates, followed by the "eaTransform"
// of the configuration it belongs to.

namespace zel::config {

class ConfigContext;

class EncodersConfig::ContextMatrix : public param::Transform
{
public:
    ContextMatrix(param::Param* parent, const QString& name);
    ~ContextMatrix() override;

    const param::Transform* parentTransform(const param::Transform* reference) const override;
    // The configuration whose encoding area the context lies in, or none.
    // Not pure: a base destructor that asks for the parent gets none.
    virtual const ConfigContext* contextConfig() const;
    const ConfigContext* ownerConfig() const { return contextConfig(); }

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
