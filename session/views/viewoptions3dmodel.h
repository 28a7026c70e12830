#pragma once

#include "session/views/viewoptions.h"

// The display options of the 3D model view (its options come with the 3D
// layout item).

namespace zel::session {

class ViewOptions3dModel : public ViewOptions
{
public:
    ViewOptions3dModel(param::Param* parent, const QString& name);
    ~ViewOptions3dModel() override;
    unsigned xmlVersion() const override { return 2; }
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::session
