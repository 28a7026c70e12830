#pragma once

#include "session/cursor.h"

#include "paramsys/paramlistt.h"

// The session's lists of cursors and of annotation boxes.

namespace zel::session {

class CursorList : public param::ParamListT<Cursor>
{
public:
    CursorList(param::Param* parent, const QString& name);
    ~CursorList() override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::session
