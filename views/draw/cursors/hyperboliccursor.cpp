/*
 * Draws a cursor made of a target square, a line across the view and an arc, and keeps it in step
 * with its session cursor. setPosFromData turns the session cursor's first point into mPixelPos
 * and the grab zones; draw reads mPixelPos and has arcSegments recompute the arc on each call.
 * updateGeometry gives a place only to a cursor that was not positioned yet. The view's
 * orientation decides which pixel coordinate runs along the arc and which one the arc's depth
 * moves.
 */
#include "views/draw/cursors/hyperboliccursor.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursorzones.h"
#include "views/draw/cursors/ysinglepositiondisplay.h"

#include "dorvutils/catchall.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "ylib/appsetupvalues.h"
#include "ylib/interpolation.h"
#include "ylib/logger.h"

#include <QPainter>

#include <cmath>

using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;

HyperbolicCursor::HyperbolicCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes)
    : YViewCursor(layoutId, view, axes, zel::enums::CursorType::Hyperbolic, 1, false, QStringLiteral("Cursor"), true)
{
}

HyperbolicCursor::~HyperbolicCursor() = default;

void HyperbolicCursor::Minimize() {}

void HyperbolicCursor::computeSamples()
{
    // Sample i lies at index i + n, so a half width of 60 gives 121 entries with the apex at index
    // 60.
    const int n = mHalfWidth;
    mSamples.resize(size_t(2 * n + 1));
    zel::interpolation::PiecewiseInterpolant tofd;
    tofd.addTofdSegment(zel::interpolation::Domain {0.0, 1.0}, mView->fileId(), mView->scanRefId(), false);
    double z0 = 0.0;
    {
        Transaction guard(true);
        z0 = (*sessionCursor()->points())[0]->zScan()->value().value();
    }
    const int width = bufferWidth();
    const int height = bufferHeight();
    const bool lying = mView->isHorizontalOrientation();
    float first = 0.0f;
    float last = 0.0f;
    if (lying)
        horizontalLimits(first, last);
    else
        verticalLimits(first, last);
    // Axis units per pixel along the arc: limits of 0 and 100 over 500 pixels give 0.2. A reversed
    // axis makes this negative, which has no effect because it is squared below.
    const double delta = (double(last) - first) / (lying ? width : height);
    const int apex = lying ? mPixelPos[0] : mPixelPos[1];
    const int along = lying ? width : height;
    const int across = lying ? height : width;
    for (int i = -n; i <= n; ++i) {
        const int at = apex + i;
        // Entries off the buffer are not written and carry no meaning. arcSegments tests the same
        // bounds before it reads an entry.
        if (at < 0 || at >= along)
            continue;
        // The depth is smallest at the apex, where it equals z0, and grows alike to both sides: z0
        // = 30 with an offset of 40 gives 50.
        const double depth = std::sqrt((i * delta) * (i * delta) + z0 * z0);
        // The inverse gives the depth's place in the 0 to 1 domain, which is scaled to pixels:
        // 0.25 across 400 pixels is pixel 100.
        int value = int(tofd.inverse(depth) * across);
        // The time axis may be mirrored; the arc follows its own apex.
        int x = lying ? at : value;
        int y = lying ? value : at;
        mView->mirrorPoint(x, y);
        value = lying ? y : x;
        mSamples[size_t(i + n)] = value;
    }
}

QVector<QLine> HyperbolicCursor::arcSegments()
{
    // The samples depend on the apex pixel, the axis limits and the depth, so they are worked out
    // afresh before they are joined.
    computeSamples();
    const int n = mHalfWidth;
    const bool lying = mView->isHorizontalOrientation();
    const int apex = lying ? mPixelPos[0] : mPixelPos[1];
    const int along = lying ? bufferWidth() : bufferHeight();
    const auto inside = [along](int p) { return p >= 0 && p < along; };
    const auto row = [this, n](int i) { return mSamples[size_t(i + n)]; };
    // Each line stays on one pixel position along the arc and spans from one sample to the next:
    // samples 100 and 104 at position 50 give (50, 100) to (50, 104) when lying.
    const auto segment = [lying](int at, int a, int b) { return lying ? QLine(at, a, at, b) : QLine(a, at, b, at); };
    QVector<QLine> lines;
    // Walks outward from the apex to the one side; the last step reads row(n), the end of the
    // table. A step is left out unless both its pixels are in the buffer.
    for (int i = 0; i <= n - 1; ++i) {
        if (inside(apex + i) && inside(apex + i + 1))
            lines.append(segment(apex + i, row(i), row(i + 1)));
    }
    // The same walk to the other side. It starts at the apex again, so the apex has a line towards
    // each neighbour.
    for (int i = 0; i >= -(n - 1); --i) {
        if (inside(apex + i - 1) && inside(apex + i))
            lines.append(segment(apex + i, row(i), row(i - 1)));
    }
    return lines;
}

void HyperbolicCursor::draw(QPainter* painter)
{
    painter->save();
    try {
        const AppSetupValues::CursorSetup& setup = AppSetupValues::instance().cursorSetup;
        // setPosFromData sizes the target's grab zone from this member, so the zone follows the
        // size last drawn.
        mTargetHalfSize = int(setup.targetPixelSize);
        updateColor();
        painter->setPen(QPen(QColor(mColor), int(setup.lineWidth), Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        const int x = mPixelPos[0];
        const int y = mPixelPos[1];
        const int d = mTargetHalfSize;
        const bool lying = mView->isHorizontalOrientation();
        QVector<QLine> lines {lying ? QLine(x, 0, x, bufferHeight()) : QLine(0, y, bufferWidth(), y)};
        // An outline drawn with a one-pixel pen covers one pixel more than its rectangle, hence
        // the -1: with d = 5 the square covers 10 pixels.
        painter->drawRect(QRect(x - d, y - d, 2 * d, 2 * d).adjusted(0, 0, -1, -1));
        lines += arcSegments();
        painter->drawLines(lines);
        if (mIsCurrent && setup.autoShowCurPos)
            drawPositionLabels(painter);
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: nothing to draw.
    } catch (...) {
        zel::reportCaught([&](const QString& message) { logDrawFailure("HyperbolicCursor::draw", message); });
    }
    // Reached after a caught failure too, so the painter goes back to the caller with its own pen
    // and brush.
    painter->restore();
}

void HyperbolicCursor::setPosFromData()
{
    try {
        Transaction guard;
        // The lock covers the pixel position and the rebuilt zones together, so a holder of the
        // same mutex does not meet one without the other.
        QMutexLocker lock(&cursorMutex);
        Cursor* cursor = sessionCursor();
        if (!cursor->wasPositioned()->value().value())
            return;
        pixelPosition((*cursor->points())[0], mPixelPos[0], mPixelPos[1]);
        const int x = mPixelPos[0];
        const int y = mPixelPos[1];
        const int d = mTargetHalfSize;
        // Without this each call would add two more zones to those of earlier positions.
        mHotZones.clear();
        mHotZones.append(HotZone {GrabPointUnderPointer, cursorzones::rect(x - d, y - d, x + d, y + d), 0});
        // The zone reaches 3 pixels to either side of the drawn line and runs the whole length of
        // the buffer.
        if (mView->isHorizontalOrientation())
            mHotZones.append(HotZone {GrabLastHorizontally, cursorzones::rect(x - 3, 0, x + 3, bufferHeight() - 1), 0});
        else
            mHotZones.append(HotZone {GrabFirstVertically, cursorzones::rect(0, y - 3, bufferWidth() - 1, y + 3), 0});
        mView->askForWidgetUpdate();
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: the last position stays.
    }
}

void HyperbolicCursor::updateGeometry()
{
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        // A cursor that already has a position keeps it; only a new one is placed below.
        if (cursor->wasPositioned()->value().value())
            return;
        // Counts the hyperbolic cursors of this view that stand before this one in the list. The
        // walk stops at the cursor's own name, so later ones do not shift it.
        int k = 0;
        for (zel::param::Param* child : mView->session()->cursors()->children()) {
            if (child->objectName() == mName)
                break;
            auto* other = dynamic_cast<Cursor*>(child);
            if (other && other->ownerView()->value().value() == mView->viewName()
                && other->cursorType()->value().toInt() == zel::enums::CursorType::Hyperbolic)
                ++k;
        }
        // Gives 1/2, 2/3, 3/4 and so on, so successive cursors do not coincide and none reaches
        // the end of an axis.
        const double f = (k + 1.0) / (k + 2.0);
        zel::interpolation::PiecewiseInterpolant horizontal;
        zel::interpolation::PiecewiseInterpolant vertical;
        mView->axisRangeInterpolant(horizontal, 1);
        mView->axisRangeInterpolant(vertical, 2);
        CursorPos* p = (*cursor->points())[0];
        cursor->axes().horizontal.setValue(*p, horizontal.value(f));
        cursor->axes().vertical.setValue(*p, vertical.value(f));
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: nothing to place.
    }
}
