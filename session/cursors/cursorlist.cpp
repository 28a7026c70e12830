/*
 * Finds cursors by walking the list's children in order under a read guard, matching a layout id
 * or an owner view name. Children that are not cursors are skipped. The look-up by id throws when
 * nothing matches, while the one by name returns an empty list.
 */
#include "session/cursors/cursorlist.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

namespace zel::session {

CursorList::CursorList(param::Param* parent, const QString& name)
    : param::ParamListT<Cursor>(parent, name)
{
}

CursorList::~CursorList() = default;

// One read guard holds for the whole walk: no item can be deleted between
// the reads of two of its leaves.
Cursor* CursorList::cursorByLayoutId(int layoutId) const
{
    {
        param::Transaction guard(true);
        for (param::Param* child : children()) {
            auto* cursor = dynamic_cast<Cursor*>(child);
            if (cursor && cursor->layoutId()->value().value() == layoutId)
                return cursor;
        }
    }
    // The inner block has ended, so the guard is released before the message is built.
    throw param::ChildNotFoundException(
        QCoreApplication::translate("CursorList", "LayoutID %1 not found in CursorList").arg(layoutId));
}

QList<Cursor*> CursorList::cursorsOwnedBy(const QString& viewName) const
{
    param::Transaction guard(true);
    QList<Cursor*> owned;
    for (param::Param* child : children()) {
        auto* cursor = dynamic_cast<Cursor*>(child);
        // An empty viewName collects the cursors whose ownerView is empty.
        if (cursor && cursor->ownerView()->value().value() == viewName)
            owned.append(cursor);
    }
    return owned;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorList, param::ParamListT<Cursor>)

} // namespace zel::session
