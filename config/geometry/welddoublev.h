#pragma once

#include "config/geometry/weldasymetricaldoublev.h"

// The symmetrical double V: each right bevel mirrors the left one.

namespace zel::config {

class WeldDoubleV : public WeldAsymetricalDoubleV
{
public:
    WeldDoubleV(param::Param* parent, const QString& name);
    ~WeldDoubleV() override;

    void loadXml(const QDomElement& element) override;
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    enums::Weld::Type::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY

private:
    void tie();
};

} // namespace zel::config
