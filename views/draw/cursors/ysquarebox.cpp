/*
 * Keeps a rectangular box cursor of four linked corners, places it the first time and draws it.
 * createDefaultLinks ties the corners along the two view axes, so that Minimize and Maximize need
 * to write just P0 and P3. setPosFromData converts the corners to pixels and builds the grab
 * zones; draw paints from those pixels and paints nothing while the zones are empty. Annotation
 * boxes differ from plain ones: they start small in a free spot and show their name, while plain
 * ones start stretched over the scan's beams.
 */
#include "views/draw/cursors/ysquarebox.h"

#include "views/draw/cursors/axislines.h"
#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursorzones.h"
#include "views/draw/cursors/ycursornamedisplay.h"
#include "views/draw/viewrenderdata.h"

#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "dorvutils/catchall.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/box.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logger.h"

#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <cmath>

using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;
using AK = zel::enums::Axis;

namespace {

// Links a's leaf of the axis kind to b's (a takes b's value); false for a
// kind without a leaf.
bool linkOnAxis(int kind, CursorPos* a, CursorPos* b)
{
    switch (kind) {
    case AK::X: a->xScan()->linkTo(b->xScan()); return true;
    case AK::Y: a->yScan()->linkTo(b->yScan()); return true;
    case AK::Z: a->zScan()->linkTo(b->zScan()); return true;
    case AK::FocalLaw: a->focalLaw()->linkTo(b->focalLaw()); return true;
    case AK::MetalPath: a->metalPath()->linkTo(b->metalPath()); return true;
    case AK::Amplitude: a->amplitude()->linkTo(b->amplitude()); return true;
    case AK::ScanEncoder: a->scanEncoder()->linkTo(b->scanEncoder()); return true;
    // The grid cell, not the encoder value, is what two boxes share.
    case AK::IndexEncoder: a->indexFrame()->linkTo(b->indexFrame()); return true;
    case AK::Frame: a->scanEncoder()->linkTo(b->scanEncoder()); return true;
    default: return false;
    }
}

// The rectangle with these corners, whatever their order.
QPolygon band(int x1, int y1, int x2, int y2)
{
    return cursorzones::rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

QPolygon squareAround(const QPoint& p, int d)
{
    return cursorzones::rect(p.x() - d, p.y() - d, p.x() + d, p.y() + d);
}

} // namespace

// The name display is made for plain boxes too, though draw paints it for annotations alone; the
// destructor deletes it.
YSquareBox::YSquareBox(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes, bool isAnnotation)
    : YBox(layoutId, view, axes, zel::enums::CursorType::Box, isAnnotation)
    , mNameDisplay(new YCursorNameDisplay(this, name()))
{
}

YSquareBox::~YSquareBox()
{
    delete mNameDisplay;
}

void YSquareBox::LockOnPeak()
{
    zel::logger::error(QStringLiteral("TODO PARAMSYS: YSquareBox::LockOnPeak()"));
}

// Ties the corners into a rectangle: P0 and P2 share one vertical value, P1 and P3 the other; P0
// and P1 share one horizontal value, P2 and P3 the other. P0 and P3 are thus opposite corners that
// fix the box: P0 = (10, 5) and P3 = (30, 25) give P1 = (10, 25) and P2 = (30, 5).
void YSquareBox::createDefaultLinks()
{
    YViewCursor::createDefaultLinks();
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        if (cursor->points()->count() < 4)
            return;
        // A locked box refuses its corners' moves, which linking makes.
        auto* locked = cursor->locked();
        // The lock is lifted only when it is on and its own leaf may be changed; it is set again
        // once the links are made.
        const bool unlock = locked->value().value() && !locked->isLocked();
        if (unlock)
            locked->setValue(zel::BaseType<bool>(false));
        const zel::cursor::AxisPair& axes = cursor->axes();
        CursorPos* p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = (*cursor->points())[i];
        const int vertical = axes.vertical.kind();
        const int horizontal = axes.horizontal.kind();
        // P1 and P2 come first in these calls because setMoveProperties clears the links of those
        // two alone; a link starting at P0 or P3 would survive a change of axes.
        if (!linkOnAxis(vertical, p[2], p[0]) || !linkOnAxis(vertical, p[1], p[3]))
            zel::logger::fatal(QStringLiteral("Unhandled axis in SquareBox constructor"));
        if (!linkOnAxis(horizontal, p[1], p[0]) || !linkOnAxis(horizontal, p[2], p[3]))
            zel::logger::fatal(QStringLiteral("Unhandled axis in SquareBox constructor"));
        // Without an amplitude axis the four corners share one amplitude.
        if (vertical != AK::Amplitude && horizontal != AK::Amplitude) {
            p[2]->amplitude()->linkTo(p[0]->amplitude());
            p[2]->amplitude()->linkTo(p[3]->amplitude());
            p[1]->amplitude()->linkTo(p[3]->amplitude());
            p[1]->amplitude()->linkTo(p[0]->amplitude());
        }
        if (unlock)
            locked->setValue(zel::BaseType<bool>(true));
    } catch (const zel::param::ChildNotFoundException&) {
        zel::logger::warnf("thread:\"%s\" - YSquareBox(): Can't access zel::session::Cursor, not accessible or "
                           "already deleted",
            zel::logger::threadName());
    }
}

// Moves the links over to new axes. The old ones must go first, or the corners would stay tied
// along the former axes as well. After a failure the method returns without linking again.
void YSquareBox::setMoveProperties(const zel::cursor::AxisPair& axes)
{
    try {
        Transaction guard;
        YViewCursor::setMoveProperties(axes);
        Cursor* cursor = sessionCursor();
        // Every link of the box starts at P1 or P2.
        if (cursor->points()->count() >= 4) {
            (*cursor->points())[1]->unlinkAll();
            (*cursor->points())[2]->unlinkAll();
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YSquareBox::setMoveProperties: ") + e.message());
        return;
    }
    createDefaultLinks();
}

// Places a box that has no position yet; one already positioned keeps its corners.
void YSquareBox::updateGeometry()
{
    bool positioned = true;
    try {
        Transaction guard(true);
        positioned = sessionCursor()->wasPositioned()->value().value();
    } catch (const zel::param::ChildNotFoundException&) {
        return;
    }
    if (positioned)
        return;
    if (mIsAnnotation)
        Minimize();
    else
        Maximize(0, 0);
}

// Centres a box of a fifth of each range at mid-view plus the free offset. On a range from 0 to
// 100 without offset P0 gets 40 and P3 gets 60. The links carry these values to P1 and P2.
void YSquareBox::Minimize()
{
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        if (cursor->points()->count() < 4)
            return;
        const zel::cursor::AxisPair& axes = cursor->axes();
        float lo = 0.0f;
        float hi = 0.0f;
        horizontalLimits(lo, hi);
        // Copied out because verticalLimits refills lo and hi. A range that runs downwards gives a
        // negative span, and P0 still lands on the side where the range starts.
        const double hLo = lo;
        const double hSpan = double(hi) - lo;
        verticalLimits(lo, hi);
        const double vLo = lo;
        const double vSpan = double(hi) - lo;
        const QPointF offset = freeAnnotationOffset(hLo, hSpan, vLo, vSpan);
        const double h = hLo + hSpan * (0.5 + offset.x());
        const double v = vLo + vSpan * (0.5 + offset.y());
        CursorPos* p0 = (*cursor->points())[0];
        CursorPos* p3 = (*cursor->points())[3];
        axes.horizontal.setValue(*p0, h - 0.1 * hSpan);
        axes.horizontal.setValue(*p3, h + 0.1 * hSpan);
        axes.vertical.setValue(*p0, v - 0.1 * vSpan);
        axes.vertical.setValue(*p3, v + 0.1 * vSpan);
    } catch (const zel::Exception&) {
        // A box that cannot be placed keeps the corners already written.
    }
}

// Tries a 9 by 9 grid of first corners, starting from the centred box, and returns the shift of
// the first one that is free. With one annotation at corner (0.4, 0.4) the next try, ix = 1, has
// its corner at (0.5, 0.4) and returns (0.1, 0).
QPointF YSquareBox::freeAnnotationOffset(double hLo, double hSpan, double vLo, double vSpan) const
{
    // The first corners of the other annotations of this view, as fractions
    // of the view's ranges.
    QList<QPointF> taken;
    for (const YViewCursor* other : view()->viewCursors()) {
        if (!other || other == this || !other->isAnnotation())
            continue;
        try {
            const Cursor* box = other->sessionCursor();
            if (box->points()->count() < 4)
                continue;
            const CursorPos* p0 = (*box->points())[0];
            // The other box's corner is read through this box's axes, so that its fractions refer
            // to the ranges passed in.
            const zel::cursor::AxisPair& axes = sessionCursor()->axes();
            taken << QPointF(hSpan == 0.0 ? 0.0 : (axes.horizontal.value(*p0) - hLo) / hSpan,
                vSpan == 0.0 ? 0.0 : (axes.vertical.value(*p0) - vLo) / vSpan);
        } catch (const zel::Exception&) {
            // An annotation whose corners cannot be read covers nothing.
        }
    }
    // Half a box apart, so that a new box never lies over an older one and
    // both names show; the box (a fifth of each range) stays in the view.
    static const int steps[] = {0, 1, -1, 2, -2, 3, -3, 4, -4};
    for (int iy : steps) {
        for (int ix : steps) {
            // Steps from -4 to 4 give corners from 0 to 0.8, so a box a fifth of the range wide
            // ends at 1.0 at the latest.
            const QPointF corner(0.4 + 0.1 * ix, 0.4 + 0.1 * iy);
            // A corner is taken when an older one lies within 0.05, half a grid step, in both
            // directions; closeness in one direction is not enough.
            const bool free = std::none_of(taken.cbegin(), taken.cend(), [&corner](const QPointF& t) {
                return std::fabs(t.x() - corner.x()) < 0.05 && std::fabs(t.y() - corner.y()) < 0.05;
            });
            if (free)
                return QPointF(0.1 * ix, 0.1 * iy);
        }
    }
    // With the whole grid taken the box goes to the centre, over an older one.
    return QPointF();
}

// The two arguments are ignored. A plain box is stretched over the beams; an annotation keeps its
// own corners and moves an extractor cursor onto its peak instead.
void YSquareBox::Maximize(int, int)
{
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        if (cursor->points()->count() < 4)
            return;
        if (!mIsAnnotation) {
            const QVector<zel::config::Scan::InterExitPoint>& beams = cursor->scan()->focalLaws().interExitPointList()->value();
            if (beams.isEmpty())
                return;
            // The extent comes from the start and stop points of the first and last beams. Taking
            // the least and greatest of four values makes their order irrelevant: x values of 30,
            // 2, 10 and 5 give 2 for P0 and 30 for P3.
            const zel::config::Scan::InterExitPoint& first = beams.first();
            const zel::config::Scan::InterExitPoint& last = beams.last();
            const double xs[] = {first.startPathPoint.x(), first.stopPathPoint.x(), last.startPathPoint.x(),
                last.stopPathPoint.x()};
            const double zs[] = {first.startPathPoint.z(), first.stopPathPoint.z(), last.startPathPoint.z(),
                last.stopPathPoint.z()};
            const auto [xMin, xMax] = std::minmax_element(std::begin(xs), std::end(xs));
            const auto [zMin, zMax] = std::minmax_element(std::begin(zs), std::end(zs));
            const zel::cursor::AxisPair& axes = cursor->axes();
            CursorPos* p0 = (*cursor->points())[0];
            CursorPos* p3 = (*cursor->points())[3];
            // An axis of another kind keeps its corner values, since the beam points are used here
            // for x and z alone.
            for (const zel::cursor::Axis* axis : {&axes.vertical, &axes.horizontal}) {
                if (axis->kind() == AK::X) {
                    axis->setValue(*p0, *xMin);
                    axis->setValue(*p3, *xMax);
                } else if (axis->kind() == AK::Z) {
                    axis->setValue(*p0, *zMin);
                    axis->setValue(*p3, *zMax);
                }
            }
            return;
        }
        auto* box = dynamic_cast<zel::session::Box*>(cursor);
        if (!box)
            return;
        // The first Cartesian extractor with a point is moved, and the loop stops there.
        for (Cursor* other : mView->session()->cursors()->cursorsOwnedBy(mView->viewName())) {
            if (other->cursorType()->value().toInt() != zel::enums::CursorType::CartesianExtractor
                || other->points()->count() < 1)
                continue;
            CursorPos* peak = mView->renderData().depthMode() ? box->maxPeak() : box->maxDepthValue();
            CursorPos* target = (*other->points())[0];
            const zel::cursor::AxisPair& mine = box->axes();
            const zel::cursor::AxisPair& theirs = other->axes();
            theirs.vertical.setValue(*target, mine.vertical.value(*peak));
            theirs.horizontal.setValue(*target, mine.horizontal.value(*peak));
            break;
        }
    } catch (const zel::Exception&) {
        // A box that cannot be placed keeps the positions already written.
    }
}

void YSquareBox::setPosFromData()
{
    try {
        Transaction guard;
        QMutexLocker lock(&cursorMutex);
        Cursor* cursor = sessionCursor();
        // An unplaced box returns before mHotZones is filled, which draw takes as having nothing
        // to draw.
        if (!cursor->wasPositioned()->value().value() || cursor->points()->count() < 4)
            return;
        mOneLine = cursor->isExtractor()->value().value();
        // The corners in the base's order: P0, P2, P1, P3.
        const int order[4] = {0, 2, 1, 3};
        for (int i = 0; i < 4; ++i) {
            int x = 0;
            int y = 0;
            pixelPosition((*cursor->points())[order[i]], x, y);
            corners[i] = QPoint(x, y);
        }
        const QPoint& p0 = corners[0];
        const QPoint& p2 = corners[1];
        const QPoint& p1 = corners[2];
        const QPoint& p3 = corners[3];
        mPixelLine[0] = p0.x();
        mPixelLine[1] = p0.y();
        mPixelLine[2] = p3.x();
        mPixelLine[3] = p3.y();
        // draw refreshes mTargetHalfSize, so a changed target size reaches the zones at the first
        // setPosFromData after that draw.
        const int d = mTargetHalfSize;
        mHotZones.clear();
        // The corners follow the outline; in the order P0, P1, P2, P3 the polygon would cross
        // itself.
        mHotZones.append(HotZone {GrabWhole, QPolygon({p0, p2, p3, p1}), 0});
        // An edge becomes a band reaching d pixels to either side: with d = 4, P0 at (100, 50) and
        // P2 at (200, 50) it spans x 100 to 200 and y 46 to 54.
        mHotZones.append(HotZone {GrabFirstVertically, band(p0.x(), p0.y() - d, p2.x(), p2.y() + d), 0});
        mHotZones.append(HotZone {GrabLastVertically, band(p1.x(), p1.y() - d, p3.x(), p3.y() + d), 0});
        mHotZones.append(HotZone {GrabFirstHorizontally, band(p0.x() - d, p0.y(), p1.x() + d, p1.y()), 0});
        mHotZones.append(HotZone {GrabLastHorizontally, band(p2.x() - d, p2.y(), p3.x() + d, p3.y()), 0});
        mHotZones.append(HotZone {GrabLastBothAxes, squareAround(p3, d), 0});
        // P2 shares its vertical value with P0 and its horizontal one with P3, hence first
        // vertically and last horizontally; P1 is the mirror case.
        mHotZones.append(HotZone {GrabFirstVerticallyLastHorizontally, squareAround(p2, d), 0});
        mHotZones.append(HotZone {GrabFirstHorizontallyLastVertically, squareAround(p1, d), 0});
        mHotZones.append(HotZone {GrabFirstBothAxes, squareAround(p0, d), 0});
        mView->askForWidgetUpdate();
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: the last position stays.
    }
}

void YSquareBox::draw(QPainter* painter)
{
    // A box that was never placed has no corners to draw.
    if (!painter || mHotZones.isEmpty())
        return;
    painter->save();
    try {
        const AppSetupValues::CursorSetup& setup = AppSetupValues::instance().cursorSetup;
        mTargetHalfSize = int(setup.targetPixelSize);
        const int d = mTargetHalfSize;
        const int w = int(setup.lineWidth);
        updateColor();
        painter->setPen(QPen(QColor(mColor), mIsCurrent ? 2 * w : w, Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        // QRect counts both corner pixels as inside, so the last corner is pulled in by one: x
        // from 10 to 30 gives a right edge of 29 and a width of 20.
        axislines::drawRect(painter, QRect(corners[0], corners[3] - QPoint(1, 1)));
        if (mIsAnnotation && mNameDisplay)
            mNameDisplay->Draw(painter);
        painter->setPen(QPen(QColor(mColor), 2 * w, Qt::SolidLine));
        if (mLastPointActive)
            painter->drawRect(QRect(corners[3] - QPoint(d, d), QSize(2 * d, 2 * d)));
        Transaction guard(true);
        zel::session::Session* session = mView->session();
        // The peak cross is for boxes listed among the session's annotations; a box without an
        // entry there is drawn without it.
        if (session->annotations()->hasChild(mName)) {
            auto* box = dynamic_cast<zel::session::Box*>(session->annotations()->findChild(mName, 0));
            CursorPos* peak = !box ? nullptr : mView->renderData().depthMode() ? box->minPeak() : box->maxDepthValue();
            if (peak && peak->isComputed()) {
                int x = 0;
                int y = 0;
                pixelPosition(peak, x, y);
                // Difference keeps the cross visible on any colour.
                painter->setCompositionMode(QPainter::CompositionMode_Difference);
                painter->drawLine(x - 4, y, x + 4, y);
                painter->drawLine(x, y - 4, x, y + 4);
            }
        }
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: nothing to draw.
    } catch (...) {
        zel::reportCaught([&](const QString& message) { logDrawFailure("YSquareBox::draw", message); });
    }
    // Reached after a throw as well, since both handlers end it; this also undoes the Difference
    // mode set for the cross.
    painter->restore();
}
