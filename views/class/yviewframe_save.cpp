// The frame's save: the view written back into its layout record.
#include "views/class/yviewframe.h"

#include "config/scans/scan.h"
#include "dorvutils/exception.h"
#include "paramsys/leafindex.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"

using zel::param::Param;
using zel::param::Transaction;

namespace {

int layoutIdOf(const zel::session::Cursor* cursor)
{
    return cursor ? cursor->layoutId()->variantValue().toInt() : -1;
}

// One item per entry of the list that the view owns, in list order.
void appendOwned(Param* list, const QString& viewName, QList<StCursorInfo*>& items)
{
    for (Param* child : list->children()) {
        auto* cursor = dynamic_cast<zel::session::Cursor*>(child);
        if (!cursor || cursor->ownerView()->variantValue().toString() != viewName)
            continue;
        auto* item = new StCursorInfo;
        item->type = cursor->cursorType()->variantValue().toInt();
        item->id = layoutIdOf(cursor);
        item->content = copyDocument(zel::param::ParamDoc(cursor, zel::param::ParamDoc::normal),
            QStringLiteral("cursor"));
        // The names are handed out at making, in the order the views are
        // made: kept with the cursor, a gate is the same gate after a reopen.
        QDomElement root = item->content.documentElement();
        for (zel::param::Param* name : {static_cast<zel::param::Param*>(cursor->shortName()),
                 static_cast<zel::param::Param*>(cursor->longName())}) {
            QDomElement element = item->content.createElement(name->objectName());
            element.setAttribute(QStringLiteral("leafValue"), name->variantValue().toString());
            root.appendChild(element);
        }
        items.append(item);
    }
}

} // namespace

void YViewFrame::saveViewInfo(StViewInfo* info)
{
    if (!info)
        return;
    if (!mView) {
        // The pane stays in the layout: a frame that could not build its
        // view gives back the record it was loaded from.
        if (mHasLoadedRecord)
            *info = mLoadedRecord;
        else
            LayoutItem::saveViewInfo(info);
        return;
    }
    Transaction guard;
    zel::session::View2dData* entry = viewEntry();
    zel::config::Scan* scan = mView->scan();
    if (!entry)
        throw zel::Exception(QStringLiteral("YViewFrame::saveViewInfo: the view entry is not a 2D view"),
            zel::Exception::SeverityMissing);
    if (!scan)
        throw zel::Exception(QStringLiteral("YViewFrame::saveViewInfo: the view shows no scan"),
            zel::Exception::SeverityMissing);
    info->scanId = scan->index()->variantValue().toInt();
    info->fileName = mFileId;
    info->className = mClassName;
    info->subType = mSubType;

    // A view that made its own master cursor saves "none" while that cursor
    // is still selected; a cursor the user has selected since is kept.
    zel::session::Cursor* selected = entry->masterCursor()->cursorOrNull();
    const QString selectedName = selected ? selected->objectName() : QString();
    if (mView->cursors().ownsMasterCursor() && (selectedName.isEmpty() || selectedName == mOwnMasterCursor)) {
        info->noDataCursor = true;
        info->dataCursor = -1;
    } else {
        info->noDataCursor = false;
        info->dataCursor = layoutIdOf(selected);
    }
    zel::session::View2dData::ReferenceCursor* reference = entry->referenceCursor();
    if (reference->variantValue().toString() != reference->defaultValue().value())
        info->referenceCursor = layoutIdOf(reference->cursorOrNull());
    else
        info->referenceCursor = -1;

    info->options = copyDocument(
        zel::param::ParamDoc(entry->options(), zel::param::ParamDoc::normal), QStringLiteral("options"));
    zel::session::Session* session = mView->session();
    appendOwned(session->cursors(), mViewId, info->cursors);
    appendOwned(session->annotations(), mViewId, info->annotations);
}
