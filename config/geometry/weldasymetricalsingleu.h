#pragma once

#include "config/geometry/weldasymetricaldoubleu.h"

// A U weld open at the top only: the bottom bevels are hidden and follow the
// root gap (radius and width half the gap, centre moved back by as much).

namespace zel::config {

class WeldAsymetricalSingleU : public WeldAsymetricalDoubleU
{
public:
    WeldAsymetricalSingleU(param::Param* parent, const QString& name);
    ~WeldAsymetricalSingleU() override;

    void loadXml(const QDomElement& element) override;
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    enums::Weld::Type::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY

protected:
    // The bottom bevels from the root gap.
    void pinBottomBevels();
};

} // namespace zel::config
