/*
 * Keeps a two-point segment in step between the session, the screen and the mouse. updateGeometry
 * gives a cursor without a position its first place in the session, and setPosFromData turns the
 * stored points into mPixelLine and the hot zones. Drawing then works from those pixels without
 * reading the points again, so a moved point shows after the next setPosFromData. Session access
 * runs inside a Transaction, and a missing session cursor leaves the old state or an empty slot
 * instead of an error for the caller.
 */
#include "views/draw/cursors/yfreehandcursor.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursorzones.h"
#include "views/draw/cursors/cursormeasurementleaves.h"
#include "views/draw/cursors/ysinglepositiondisplay.h"

#include "config/file.h"
#include "config/filemeasurementspool.h"
#include "dorvutils/catchall.h"
#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logger.h"

#include <QPainter>

using cursormeasurements::readingWord;
using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;

YFreeHandCursor::YFreeHandCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes, const int& cursorType)
    : YViewCursor(layoutId, view, axes, zel::enums::CursorType::E(cursorType), 2, false, QStringLiteral("Gate"), true)
{
    mEndStyle = 2;
    mTargetHalfSize = int(AppSetupValues::instance().cursorSetup.targetPixelSize);
}

YFreeHandCursor::~YFreeHandCursor() = default;

void YFreeHandCursor::Maximize(int, int) {}

void YFreeHandCursor::Minimize() {}

// Sets pen and brush without restoring them, so the caller has to save the painter, as draw does.
// The current cursor gets twice the configured line width.
void YFreeHandCursor::drawSegment(QPainter* painter)
{
    const AppSetupValues::CursorSetup& setup = AppSetupValues::instance().cursorSetup;
    painter->setPen(QPen(QColor(mColor), int(setup.lineWidth) * (mIsCurrent ? 2 : 1), Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    const int x1 = mPixelLine[0];
    const int y1 = mPixelLine[1];
    const int x2 = mPixelLine[2];
    const int y2 = mPixelLine[3];
    const int c = mTargetHalfSize;
    QVector<QLine> lines {QLine(x1, y1, x2, y2)};
    if (mEndStyle == 1 || mEndStyle == 2) {
        // A QRect built from two points includes both corners, hence the minus one. With c = 5 and
        // x1 = 100 the circle spans 95 to 104, ten pixels.
        painter->drawEllipse(QRect(QPoint(x1 - c, y1 - c), QPoint(x1 + c - 1, y1 + c - 1)));
        painter->drawEllipse(QRect(QPoint(x2 - c, y2 - c), QPoint(x2 + c - 1, y2 + c - 1)));
    } else if (mEndStyle == 3) {
        // Ticks stand upright on a horizontal orientation and lie flat otherwise. They join the
        // segment in one list and are drawn by the single drawLines call at the end.
        const bool lying = mView->isHorizontalOrientation();
        const auto tick = [&](int x, int y) {
            lines.append(lying ? QLine(x, y - c, x, y + c) : QLine(x - c, y, x + c, y));
        };
        tick(x1, y1);
        // The active end shows a square in place of its tick. The rectangle is one pixel smaller
        // each way because an outline drawn by drawRect reaches one pixel past the width and
        // height.
        if (mLastPointActive)
            painter->drawRect(QRect(QPoint(x2 - c, y2 - c), QPoint(x2 + c - 1, y2 + c - 1)).adjusted(0, 0, -1, -1));
        else
            tick(x2, y2);
    }
    painter->drawLines(lines);
}

void YFreeHandCursor::draw(QPainter* painter)
{
    painter->save();
    try {
        // A failure here is logged and the segment is still drawn, with the mColor it had.
        updateColor();
    } catch (...) {
        zel::reportCaught([&](const QString& message) { logDrawFailure("YFreeHandCursor::draw", message); });
    }
    drawSegment(painter);
    if (mPosDisplays[2])
        mPosDisplays[2]->Draw(painter);
    painter->restore();
}

void YFreeHandCursor::updateGeometry()
{
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        // A cursor that already has a position keeps it, so repeated calls do not move it.
        if (cursor->wasPositioned()->value().value())
            return;
        const zel::cursor::AxisPair& axes = cursor->axes();
        CursorPos* first = (*cursor->points())[0];
        CursorPos* last = (*cursor->points())[1];
        float a = 0.0f;
        float b = 0.0f;
        verticalLimits(a, b);
        // With limits 0 and 100 the first point goes to 60 and the last to 40, while horizontally
        // they go to 40 and 60. The vertical values must be written before horizontalLimits reuses
        // a and b.
        axes.vertical.setValue(*first, a + 0.6 * (double(b) - a));
        axes.vertical.setValue(*last, a + 0.4 * (double(b) - a));
        horizontalLimits(a, b);
        axes.horizontal.setValue(*first, a + 0.4 * (double(b) - a));
        axes.horizontal.setValue(*last, a + 0.6 * (double(b) - a));
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: nothing to place.
    }
}

void YFreeHandCursor::setPosFromData()
{
    // The transaction comes before the mutex, the same order as in the gate's override. That
    // override already holds cursorMutex when it calls this method, so the mutex has to be
    // recursive.
    Transaction guard;
    QMutexLocker lock(&cursorMutex);
    try {
        Cursor* cursor = sessionCursor();
        if (!cursor->wasPositioned()->value().value())
            return;
        pixelPosition((*cursor->points())[0], mPixelLine[0], mPixelLine[1]);
        pixelPosition((*cursor->points())[1], mPixelLine[2], mPixelLine[3]);
        // Two pixels left of the last point and four below it: a point at (200, 80) gives (198,
        // 84).
        mPixelPos[0] = mPixelLine[2] - 2;
        mPixelPos[1] = mPixelLine[3] + 4;
    } catch (const zel::Exception&) {
        // The zones follow the pixels kept from before.
    }
    const int x1 = mPixelLine[0];
    const int y1 = mPixelLine[1];
    const int x2 = mPixelLine[2];
    const int y2 = mPixelLine[3];
    const QPolygon band = cursorzones::segmentBand(x1, y1, x2, y2);
    const int c = mTargetHalfSize;
    const auto square = [c](int x, int y) { return cursorzones::rect(x - c, y - c, x + c, y + c); };
    mHotZones.clear();
    // The last member of a zone is the index of the point it belongs to, 0 for the first and 1 for
    // the last.
    mHotZones.append(HotZone {GrabWhole, band, 0});
    mHotZones.append(HotZone {GrabPointUnderPointer, square(x1, y1), 0});
    mHotZones.append(HotZone {GrabPointUnderPointer, square(x2, y2), 1});
    mView->askForWidgetUpdate();
}

void YFreeHandCursor::rebuildPosWidgets()
{
    // Every slot is nulled as it is deleted, so if the lookup below throws, draw finds a null
    // pointer and not a dangling one.
    for (int slot : {2, 0, 1}) {
        delete mPosDisplays[slot];
        mPosDisplays[slot] = nullptr;
    }
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        mPosDisplays[2] = new YSinglePositionDisplay(
            this, mName, (*cursor->points())[0], 2, zel::enums::Axis::Other, true);
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: no position display.
    }
}

void YFreeHandCursor::rebuildMeasurementList()
{
    zel::param::ParamList* pool = nullptr;
    bool open = false;
    try {
        clearMeasurements();
        Transaction guard;
        pool = file()->measurementsPool();
        Cursor* cursor = sessionCursor();
        const QString s = cursor->shortName()->value().value();
        pool->beginChildrenChange();
        // Records that the pool has an unfinished change, so the handler ends it exactly when one
        // was begun.
        open = true;
        mMeasurements.append(cursormeasurements::addReference<zel::datatype::Length>(
            pool, s + QStringLiteral("length"), s + QLatin1Char(' ') + readingWord("Length"), cursor->abs3dLength()));
        // Cleared before the call, so that an exception from endChildrenChange does not make the
        // handler end the change a second time.
        open = false;
        pool->endChildrenChange();
        pool->sortChildrenByName();
    } catch (const zel::Exception& e) {
        if (open)
            pool->endChildrenChange();
        zel::logger::error(QStringLiteral("Gate rebuildMeasurementList: ") + e.message());
    }
}
