#pragma once

#include "views/class/yview.h"
#include "views/draw/yviewcursormanager.h"

#include "enums/catalogue.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "session/views/view2ddata.h"

#include <QString>

namespace viewtest {

// Makes a new box over [x0, x1] along the scan's x and [z0, z1] in depth
// (points 0 and 3 at opposite corners) the view's master cursor, named
// `name`. The top and end views extract within it. Inside a transaction
// of its own, or of the caller's.
inline zel::session::Cursor* useBoxAsMaster(
    YView* view, double x0, double x1, double z0, double z1, const QString& name)
{
    zel::param::Transaction guard;
    zel::session::CursorList* list = view->session()->cursors();
    list->beginChildrenChange();
    auto* box = new zel::session::Cursor(
        list, name, -1, zel::enums::CursorType::Box, view->cursorManager().axisPair(), view->viewName());
    list->endChildrenChange();
    box->pointQty()->setVariantValue(4);
    const double corners[4][2] = {{x0, z0}, {x0, z1}, {x1, z0}, {x1, z1}};
    for (int i = 0; i < 4; ++i) {
        auto* point = static_cast<zel::session::CursorPos*>(box->points()->children().at(i));
        point->xScan()->setVariantValue(corners[i][0]);
        point->zScan()->setVariantValue(corners[i][1]);
    }
    view->viewEntry()->masterCursor()->setVariantValue(box->objectName());
    return box;
}

} // namespace viewtest
