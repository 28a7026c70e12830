#include "session/cursor.h"

namespace zel::session {

Cursor::Cursor(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
}

Cursor::~Cursor() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor, param::Param)

} // namespace zel::session
