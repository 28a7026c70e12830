#pragma once

#include "config/geometry/weldasymetricaldoubleu.h"

// The symmetrical double U: each right bevel mirrors the left one.

namespace zel::config {

class WeldDoubleU : public WeldAsymetricalDoubleU
{
public:
    WeldDoubleU(param::Param* parent, const QString& name);
    ~WeldDoubleU() override;

    void loadXml(const QDomElement& element) override;
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    enums::Weld::Type::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY

private:
    void tie();
};

} // namespace zel::config
