#pragma once

#include "config/geometry/weldasymetricaldoubleu.h"

// The custom U or J weld: four independent curved bevels, each loaded on its
// own.

namespace zel::config {

class WeldCustomUJ : public WeldAsymetricalDoubleU
{
public:
    WeldCustomUJ(param::Param* parent, const QString& name);
    ~WeldCustomUJ() override;

    void loadXml(const QDomElement& element) override;
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    enums::Weld::Type::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
