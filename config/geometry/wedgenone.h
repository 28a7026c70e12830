#pragma once

#include "config/geometry/wedgeflat.h"

// No wedge: the probe stands on the part; the "wedge" takes the probe's
// footprint with no height and tells the calculator there is none.

namespace zel::config {

class WedgeNone : public WedgeFlat
{
public:
    WedgeNone(param::Param* parent, const QString& name);
    ~WedgeNone() override;

    enums::Wedge::Type::Value classEnum() const override { return enums::Wedge::Type::None; }
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
