#include "session/cursors/peak.h"

namespace zel::session {

Peak::Peak(param::Param* parent, const QString& name)
    : CursorPos(parent, name)
{
}

Peak::~Peak() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Peak, CursorPos)

} // namespace zel::session
