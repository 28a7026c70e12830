#pragma once

#include "session/cursors/cursor.h"

#include "paramsys/paramlistt.h"

#include <QList>

// The session's lists of cursors and of annotation boxes, with the lookups
// the view and layout layers use: a cursor by its layout id, the cursors a
// view owns. No item factory: the view layer makes cursors with their
// constructors, and layouts restore them by kind, never by class name.

namespace zel::session {

class CursorList : public param::ParamListT<Cursor>
{
public:
    CursorList(param::Param* parent, const QString& name);
    ~CursorList() override;

    // The first cursor in list order with that layout id; throws
    // ChildNotFoundException "LayoutID %1 not found in CursorList".
    Cursor* cursorByLayoutId(int layoutId) const;
    // Every cursor whose "ownerView" holds exactly that name, in list order.
    QList<Cursor*> cursorsOwnedBy(const QString& viewName) const;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::session
