#pragma once

#include "config/geometry/wedge.h"

// A wedge whose probe face is parallel to the contact surface; under a
// single-element probe that is not customized it follows the probe's size.

namespace zel::config {

class WedgeFlat : public Wedge
{
public:
    WedgeFlat(param::Param* parent, const QString& name, int type = enums::Wedge::Type::Flat);
    ~WedgeFlat() override;

    enums::Wedge::Type::Value classEnum() const override { return enums::Wedge::Type::Flat; }
    bool computeCenter(datatype::Point3d& out) const override;
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    ZEL_PARAM_CLASS_IDENTITY

protected:
    // Width and length two millimetres beyond the probe's, height 5.
    void followProbe();
};

} // namespace zel::config
