#pragma once

#include "config/geometry/wedge.h"

// A wedge with a cut angle, and possibly a roof angle, between the probe
// face and the contact surface.

namespace zel::config {

class WedgeAngular : public Wedge
{
public:
    WedgeAngular(param::Param* parent, const QString& name);
    ~WedgeAngular() override;

    enums::Wedge::Type::Value classEnum() const override { return enums::Wedge::Type::Angular; }
    bool computeCenter(datatype::Point3d& out) const override;
    bool fillFlcRecord(flc::WedgeInput& record) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
