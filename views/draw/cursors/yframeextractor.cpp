/*
 * Draws and moves a one-point cursor that lies as a dashed line across the view, at right angles
 * to its scan-encoder axis. updateGeometry() gives an unplaced cursor its starting position in the
 * session, setPosFromData() turns the session position into pixels and a grab zone, and draw()
 * paints from those stored pixels. encoderDirection() ties these together: its result picks the
 * line's orientation, the zone's shape and the axis of a step, and with 0 there is no line, zone
 * or step.
 */
#include "views/draw/cursors/yframeextractor.h"

#include "views/draw/cursors/axislines.h"
#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursorzones.h"
#include "views/draw/cursors/ysinglepositiondisplay.h"

#include "config/config.h"
#include "config/file.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstop.h"
#include "config/filemeasurementspool.h"
#include "dorvutils/catchall.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logger.h"

#include <QPainter>

using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;

YFrameExtractor::YFrameExtractor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes)
    : YViewCursor(layoutId, view, axes, zel::enums::CursorType::FrameExtractor, 1, false, QStringLiteral("Cursor"),
        true)
{
    mOneLine = true;
    try {
        Transaction guard;
        // The flag lives in the session cursor, so it is written inside a transaction. If that
        // fails, the cursor is still constructed and only a warning is logged.
        sessionCursor()->lockInScanArea()->setValue(zel::BaseType<bool>(true));
    } catch (const zel::Exception&) {
        zel::logger::warnf("thread:\"%s\" - YFrameExtractor(): Can't access zel::session::Cursor, not accessible or "
                           "already deleted",
            zel::logger::threadName());
    }
}

YFrameExtractor::~YFrameExtractor() = default;

void YFrameExtractor::Minimize() {}

int YFrameExtractor::encoderDirection() const
{
    // The horizontal axis is tested first, so it wins if both axes are scan encoders.
    const zel::cursor::AxisPair axes = moveProperties();
    if (axes.horizontal.kind() == zel::enums::Axis::ScanEncoder)
        return 1;
    if (axes.vertical.kind() == zel::enums::Axis::ScanEncoder)
        return 2;
    return 0;
}

void YFrameExtractor::draw(QPainter* painter)
{
    painter->save();
    const AppSetupValues::CursorSetup& setup = AppSetupValues::instance().cursorSetup;
    int direction = 0;
    try {
        updateColor();
        direction = encoderDirection();
    } catch (...) {
        // Catching everything here keeps the painter's save() and restore() paired. If the
        // direction could not be read it stays 0, so no line is drawn, but the label below still
        // can be.
        zel::reportCaught([&](const QString& message) { logDrawFailure("YFrameExtractor::draw", message); });
    }
    // The current cursor gets double width: a configured width of 2 is drawn as 4.
    painter->setPen(QPen(QColor(mColor), int(setup.lineWidth) * (mIsCurrent ? 2 : 1), Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    if (direction == 1)
        axislines::draw(painter, QLine(mPixelPos[0], 0, mPixelPos[0], bufferHeight()));
    else if (direction == 2)
        axislines::draw(painter, QLine(0, mPixelPos[1], bufferWidth(), mPixelPos[1]));
    if (mIsCurrent && setup.autoShowCurPos && mPosDisplays[0])
        mPosDisplays[0]->Draw(painter);
    painter->restore();
}

void YFrameExtractor::updateGeometry()
{
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        // A cursor that already has a position keeps it; only an unplaced one is centred. With a
        // range from 100 to 500 the point goes to 300, and a range running from 500 down to 100
        // gives 300 too.
        if (cursor->wasPositioned()->value().value())
            return;
        zel::config::EncodersConfig::Encoder* axis = mView->config()->encoders()->scanAxis();
        const double start = axis->start()->value().value();
        const double stop = axis->stop()->value().value();
        (*cursor->points())[0]->scanEncoder()->setValue(zel::datatype::Position(start + (stop - start) * 0.5));
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: nothing to place.
    }
}

void YFrameExtractor::setPosFromData()
{
    try {
        Transaction guard;
        // The mutex is taken after the transaction and, being declared later, released before it.
        // It is held while the pixel position and the hot zones are replaced, so that both change
        // together.
        QMutexLocker lock(&cursorMutex);
        Cursor* cursor = sessionCursor();
        if (!cursor->wasPositioned()->value().value())
            return;
        // A point outside the scan area is only logged; its pixel position is still computed and
        // used.
        CursorPos* p = (*cursor->points())[0];
        if (!p->isInScanArea()->value().value())
            zel::logger::error(QStringLiteral("YFrameExtractor outside scan area?"));
        pixelPosition(p, mPixelPos[0], mPixelPos[1]);
        const int x = mPixelPos[0];
        const int y = mPixelPos[1];
        // Old zones must go first, or the cursor could still be grabbed where it used to be. The
        // new zone reaches 3 pixels to either side of the line, so x = 200 gives 197 to 203 over
        // the full height.
        mHotZones.clear();
        const int direction = encoderDirection();
        if (direction == 1)
            mHotZones.append(HotZone {GrabLastHorizontally, cursorzones::rect(x - 3, 0, x + 3, bufferHeight() - 1), 0});
        else if (direction == 2)
            mHotZones.append(HotZone {GrabFirstVertically, cursorzones::rect(0, y - 3, bufferWidth() - 1, y + 3), 0});
        mView->askForWidgetUpdate();
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: the last position stays.
    }
}

void YFrameExtractor::stepForward(bool forward)
{
    const int direction = encoderDirection();
    // The direction code doubles as the axis argument of moveByStep(), 1 for horizontal and 2 for
    // vertical, so the two numberings must stay in step.
    if (direction != 0)
        moveByStep(forward ? 1 : -1, direction);
}

void YFrameExtractor::rebuildMeasurementList()
{
    try {
        clearMeasurements();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Can't remove the measures of cursor: ") + e.message());
    }
}
