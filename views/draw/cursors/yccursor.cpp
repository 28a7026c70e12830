/*
 * Places a target square on the first point of its session cursor and paints it with the lines
 * through it. setPosFromData turns the point into pixel coordinates, folds the segment onto it and
 * registers the band where the mouse can grab the line. draw reads those pixel members afterwards
 * and opens no transaction of its own. Both set the half size of the square, because either of
 * them may run first.
 */
#include "views/draw/cursors/yccursor.h"

#include "views/draw/cursors/axislines.h"
#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursorzones.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "ylib/appsetupvalues.h"

#include <QPainter>

using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;

YCCursor::YCCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes)
    : YViewCursor(layoutId, view, axes, zel::enums::CursorType::Corrected, 1, false, QStringLiteral("Cursor"), true)
{
}

YCCursor::~YCCursor() = default;

void YCCursor::Minimize() {}

void YCCursor::setPosFromData()
{
    try {
        // The transaction is opened before the mutex is taken. Code that needs both should keep
        // this order, since taking them the other way round could deadlock with this method.
        Transaction guard;
        QMutexLocker lock(&cursorMutex);
        // The hot zones may come before the first draw, which sets the size.
        mTargetHalfSize = int(AppSetupValues::instance().cursorSetup.targetPixelSize);
        if (!placeOnFirstPoint(sessionCursor()))
            return;
        const int x = mPixelPos[0];
        const int y = mPixelPos[1];
        // The segment has no second point of its own: it stays on the target.
        mPixelLine[0] = x;
        mPixelLine[1] = y;
        mPixelLine[2] = x;
        mPixelLine[3] = y;
        // The band reaches 3 pixels to each side of the line over the whole buffer: a horizontal
        // line at y = 100 can be grabbed from 97 to 103.
        if (mView->isHorizontalOrientation())
            mHotZones.append(HotZone {GrabFirstVertically, cursorzones::rect(0, y - 3, bufferWidth() - 1, y + 3), 0});
        else
            mHotZones.append(HotZone {GrabLastHorizontally, cursorzones::rect(x - 3, 0, x + 3, bufferHeight() - 1), 0});
        mView->askForWidgetUpdate();
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: the last position stays.
    }
}

void YCCursor::draw(QPainter* painter)
{
    painter->save();
    const AppSetupValues::CursorSetup& setup = AppSetupValues::instance().cursorSetup;
    const int width = int(setup.lineWidth) * (mIsCurrent ? 2 : 1);
    mTargetHalfSize = int(setup.targetPixelSize);
    painter->setPen(QPen(QColor(mColor), width, mOneLine ? Qt::DashLine : Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(mPixelLine[0], mPixelLine[1], mPixelLine[2], mPixelLine[3]);
    const int x = mPixelPos[0];
    const int y = mPixelPos[1];
    if (!mOneLine) {
        if (mView->isHorizontalOrientation())
            axislines::draw(painter, QLine(0, y, bufferWidth(), y));
        else
            axislines::draw(painter, QLine(x, 0, x, bufferHeight()));
    }
    const int c = mTargetHalfSize;
    // A rectangle outline paints one pixel more than its size, so adjusted takes that pixel off
    // again. With c = 5 and x = 100, a pen one pixel wide covers columns 95 to 104.
    painter->drawRect(QRect(QPoint(x - c, y - c), QPoint(x + c - 1, y + c - 1)).adjusted(0, 0, -1, -1));
    if (mIsCurrent && setup.autoShowCurPos)
        drawPositionLabels(painter);
    painter->restore();
}
