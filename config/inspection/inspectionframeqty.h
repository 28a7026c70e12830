#pragma once

#include "config/inspection/inspection.h"

#include "paramsys/leafrtinput.h"

// The frame count of an inspection: the grid's count while encoded, the
// stored count of a data file under analysis, else 0.

namespace zel::config {

class Inspection::FrameQty : public param::LeafRTInput<BaseType<unsigned int>>
{
public:
    FrameQty(param::Param* parent, const QString& name);
    ~FrameQty() override;

    // Asked about itself: whether the set-up is encoded; otherwise as any
    // parameter.
    bool isApplicable(const param::Param* child = nullptr) const override;
    bool isUiEnabled() const override;
    void notifyDependencyAffected(const param::Param* dependency) override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
