#pragma once

#include "session/views/viewoptions.h"

// The display options of a 2D data view (its options come with the views).

namespace zel::session {

class ViewOptions2dData : public ViewOptions
{
public:
    ViewOptions2dData(param::Param* parent, const QString& name);
    ~ViewOptions2dData() override;
    unsigned xmlVersion() const override { return 2; }
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::session
