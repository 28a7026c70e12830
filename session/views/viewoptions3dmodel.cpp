#include "session/views/viewoptions3dmodel.h"

namespace zel::session {

ViewOptions3dModel::ViewOptions3dModel(param::Param* parent, const QString& name)
    : ViewOptions(parent, name)
{
}

ViewOptions3dModel::~ViewOptions3dModel() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions3dModel, ViewOptions)

} // namespace zel::session
