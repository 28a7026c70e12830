/*
 * Reads a cursor's short name inside a transaction, works out an anchor from the corners of a box
 * and paints the name there as a label.
 */
#include "views/draw/cursors/ycursornamedisplay.h"

#include "views/draw/cursors/yviewcursor.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "ylib/logger.h"

YCursorNameDisplay::YCursorNameDisplay(YViewCursor* cursor, const QString& cursorName)
    : mCursor(cursor)
    , mCursorName(cursorName)
{
}

YCursorNameDisplay::~YCursorNameDisplay() = default;

void YCursorNameDisplay::Draw(QPainter* painter)
{
    QString text;
    int x = 0;
    int y = 0;
    try {
        zel::param::Transaction guard(true);
        zel::session::Cursor* cursor = mCursor->sessionCursor();
        text = cursor->shortName()->value().value();
        if (cursor->cursorType()->value().toInt() == zel::enums::CursorType::Box) {
            const QLine corners = mCursor->pixelLine();
            x = qMax(0, qMax(corners.x1(), corners.x2()) - 40);
            // The label sits above the box when there is room, otherwise inside it. A top of 40
            // gives y = 35, a top of 10 gives 33, and a top of 2 gives the fixed 18.
            const int top = qMin(corners.y1(), corners.y2());
            if (top - 5 > 17)
                y = top - 5;
            else if (top - 5 >= 0)
                y = top + 23;
            else
                y = 18;
        }
    } catch (const zel::param::ChildNotFoundException&) {
        // A cursor that has disappeared is an ordinary case, so it is not logged and the label is
        // drawn with an empty text.
        text.clear();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Exception caught in YCursorNameDisplay: ") + e.message());
    }
    drawLabel(painter, x + 7, y - 5, text);
}
