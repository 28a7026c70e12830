#pragma once

#include "config/geometry/weldasymetricaldoublev.h"

// A V weld open at the top only: the bottom bevels are hidden and pinned to
// half the root gap, so that they have no height.

namespace zel::config {

class WeldAsymetricalSingleV : public WeldAsymetricalDoubleV
{
public:
    WeldAsymetricalSingleV(param::Param* parent, const QString& name);
    ~WeldAsymetricalSingleV() override;

    void loadXml(const QDomElement& element) override;
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    enums::Weld::Type::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY

protected:
    // The bottom bevels at half the root gap.
    void pinBottomBevels();
};

} // namespace zel::config
