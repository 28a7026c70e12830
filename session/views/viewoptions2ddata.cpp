#include "session/views/viewoptions2ddata.h"

namespace zel::session {

ViewOptions2dData::ViewOptions2dData(param::Param* parent, const QString& name)
    : ViewOptions(parent, name)
{
}

ViewOptions2dData::~ViewOptions2dData() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions2dData, ViewOptions)

} // namespace zel::session
