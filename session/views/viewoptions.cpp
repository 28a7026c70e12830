/*
 * The base group adds no children of its own; derived groups create the options.
 */
#include "session/views/viewoptions.h"

namespace zel::session {

ViewOptions::ViewOptions(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
}

ViewOptions::~ViewOptions() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions, param::Param)

} // namespace zel::session
