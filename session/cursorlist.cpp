/*
 * Gives the cursor list its constructor, destructor and class identity; item handling comes from
 * param::ParamListT<Cursor>.
 */
#include "session/cursorlist.h"

namespace zel::session {

CursorList::CursorList(param::Param* parent, const QString& name)
    : param::ParamListT<Cursor>(parent, name)
{
}

CursorList::~CursorList() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorList, param::ParamListT<Cursor>)

} // namespace zel::session
