/*
 * Keeps the point selection of a sizing curve, draws its vertices and line, and finds where the
 * interface echo starts in the current slice. Parameter changes arrive through needToRefresh,
 * which marks the curve as outdated and asks the view for an update. drawCurve works on vertices
 * and markers in pixels that have been prepared beforehand, and an index outside the markers means
 * no selection. Flags and indices shared between the view thread and the GUI are atomics, so the
 * slots can write them without a lock.
 */
#include "views/draw/cursors/ycurvecursor.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/ydraw2d.h"

#include "config/scans/scan.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "datasource/slice/slicelist.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QPainter>
#include <QPolygon>

using zel::param::Transaction;

YCurveCursor::YCurveCursor(
    int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes, const zel::enums::CursorType::E& cursorType)
    : YViewCursor(layoutId, view, axes, cursorType, 0, false, QStringLiteral("Gate"), true)
{
    Transaction guard;
    if (zel::session::Cursor* master = mView->masterCursor()) {
        // A master cursor can exist without points, and then there is no first point whose focal
        // law could be followed.
        if (master->points()->count() > 0)
            (*master->points())[0]->focalLaw()->connectAffectedTo(this, SLOT(needToRefresh()));
    }
    zel::session::View2dData* entry = mView->viewEntry();
    entry->options()->orientation()->connectAffectedTo(this, SLOT(needToRefresh()));
    entry->options()->iftCulling()->connectAffectedTo(this, SLOT(needToRefresh()));
    viewScan()->ift().iftActive()->connectAffectedTo(this, SLOT(needToRefresh()));
}

YCurveCursor::~YCurveCursor() = default;

zel::config::Scan* YCurveCursor::viewScan() const
{
    return mView->scan();
}

void YCurveCursor::needToRefresh()
{
    // The flag is set before the update is requested, so that a redraw started by the request
    // already finds it.
    mNeedsRefresh.store(true);
    if (mView)
        mView->askForWidgetUpdate();
}

void YCurveCursor::setShown(bool shown)
{
    mShown.store(shown);
}

void YCurveCursor::selectNextPoint()
{
    const int n = mPointMarkers.size();
    if (n == 0) {
        mSelectedPoint.store(-1);
        return;
    }
    // Wraps round at the end and recovers from a stale index: with 3 markers, -1 leads to 0, 1 to
    // 2, and 2 back to 0.
    const int next = mSelectedPoint.load() + 1;
    mSelectedPoint.store(next >= n || next < 0 ? 0 : next);
}

void YCurveCursor::selectPreviousPoint()
{
    const int n = mPointMarkers.size();
    if (n == 0) {
        mSelectedPoint.store(-1);
        return;
    }
    const int current = mSelectedPoint.load();
    // Both the first point and "no selection" (-1) lead to the last one: with 3 markers, 0 and -1
    // both give 2.
    mSelectedPoint.store(current <= 0 ? n - 1 : current - 1);
}

namespace {
// The focal law of a master cursor's first point; 0 without one.
int focalLawOf(zel::session::Cursor* master)
{
    if (!master || master->points()->count() == 0)
        return 0;
    return (*master->points())[0]->focalLaw()->variantValue().toInt();
}
} // namespace

int YCurveCursor::masterFocalLaw() const
{
    try {
        Transaction guard(true);
        return focalLawOf(mView->masterCursor());
    } catch (const zel::param::ChildNotFoundException&) {
        // A cursor deleted meanwhile gives the same 0 as a missing one, so callers cannot tell
        // either case from focal law 0.
        return 0;
    }
}

int YCurveCursor::frameMasterFocalLaw() const
{
    try {
        Transaction guard(true);
        return focalLawOf(mView->frameMasterCursor());
    } catch (const zel::param::ChildNotFoundException&) {
        return 0;
    }
}

zel::session::Gate* YCurveCursor::referenceGate() const
{
    const QList<zel::param::Param*>& children = mView->session()->cursors()->children();
    for (zel::param::Param* child : children) {
        auto* cursor = dynamic_cast<zel::session::Cursor*>(child);
        // A cursor already marked for deletion can still be in the list. It must not be picked, as
        // its peak would be read from an object about to go.
        if (!cursor || child->isOnDeathRow())
            continue;
        // The type has to be compared as well as the class, because the session side of a curve
        // cursor is a gate too and would pass the cast. With several matches the first in list
        // order wins.
        if (cursor->ownerView()->value().value() == mView->viewName()
            && cursor->cursorType()->variantValue().toInt() == zel::enums::CursorType::Gate)
            return dynamic_cast<zel::session::Gate*>(cursor);
    }
    return nullptr;
}

void YCurveCursor::setLastPointActive(bool active)
{
    if (active)
        selectNextPoint();
}

void YCurveCursor::moveByStep(int, int) {}

void YCurveCursor::startMouseMove(int x, int y, int pointIndex)
{
    // The grabbed point becomes the selected one before the base class starts the move.
    mSelectedPoint.store(pointIndex);
    YViewCursor::startMouseMove(x, y, pointIndex);
}

void YCurveCursor::Maximize(int, int) {}

void YCurveCursor::Minimize() {}

void YCurveCursor::draw(QPainter* painter)
{
    drawCurve(painter, mPointVertices, mIsCurrent, mColor);
}

void YCurveCursor::drawCurve(
    QPainter* painter, const QVector<QPoint>& vertices, bool selected, QRgb colour, const QVector<QPoint>* polyline)
{
    if (!mShown.load() || !painter)
        return;
    const Y2dDrawer* drawer = mView->renderData().drawer();
    if (!drawer || !drawer->image) {
        // A curve cursor is only drawn by a view with a drawing buffer.
        zel::logger::error(QStringLiteral("YCurveCursor::drawCurve: drawer != NULL"));
        return;
    }
    painter->save();
    const AppSetupValues::CursorSetup& setup = AppSetupValues::instance().cursorSetup;
    const int s = int(setup.targetPixelSize);
    mTargetHalfSize = s;
    const bool dashed = mDashed.load();
    const QColor color(colour);
    int lineWidth = int(setup.lineWidth);
    painter->setBrush(Qt::NoBrush);
    if (selected) {
        const int index = mSelectedPoint.load();
        // The index may be -1 or left over from a longer curve, so it is checked against the
        // current markers before use.
        if (index >= 0 && index < mPointMarkers.size()) {
            const QPoint& m = mPointMarkers.at(index);
            painter->setPen(QPen(color, 2, dashed ? Qt::DashLine : Qt::SolidLine));
            painter->drawRect(
                QRect(QPoint(m.x() - s, m.y() - s), QPoint(m.x() + s - 1, m.y() + s - 1)).adjusted(0, 0, -1, -1));
        }
        lineWidth = 2;
    }
    const int w = drawer->image->width();
    const int h = drawer->image->height();
    painter->setPen(QPen(color, 2, Qt::SolidLine));
    for (const QPoint& v : vertices) {
        if (!onView(v))
            continue;
        // Vertices on the outermost pixels get no square: in an image 500 pixels wide, only x from
        // 1 to 498 qualifies.
        if (v.x() != 0 && v.y() != 0 && v.x() < w - 1 && v.y() < h - 1)
            painter->drawRect(QRect(v.x() - 1, v.y() - 1, 2, 2));
    }
    // A null polyline means that the vertices themselves are joined, while an empty one means that
    // no line is drawn at all.
    if (!polyline) {
        painter->setPen(QPen(color, lineWidth, dashed ? Qt::DashLine : Qt::SolidLine));
        painter->drawPolyline(QPolygon(vertices));
    } else if (!polyline->isEmpty()) {
        painter->setPen(QPen(color, lineWidth, Qt::SolidLine));
        // The last piece is shortened to what is left: 18 vertices give 0 to 3, 8 to 11, and then
        // only 16 and 17.
        if (dashed) {
            // Pieces of 4 vertices every 8: the gaps show the curve is interpolated.
            for (int start = 0; start < polyline->size(); start += 8)
                painter->drawPolyline(polyline->constData() + start, qMin(4, polyline->size() - start));
        } else {
            painter->drawPolyline(polyline->constData(), polyline->size());
        }
    }
    // One vertex makes no line, so the current cursor shows a lone point with a square of target
    // size.
    if (vertices.size() == 1 && mIsCurrent && onView(vertices.first())) {
        const QPoint& v = vertices.first();
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(QPoint(v.x() - s, v.y() - s), QPoint(v.x() + s - 1, v.y() + s - 1)).adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void YCurveCursor::calculatePeaks(
    const zel::datasource::SliceList& slices, zel::datasource::ExtractorType, zel::datasource::CumulatorType)
{
    // Both results are cleared first, so that every early return below leaves no shift from an
    // earlier slice behind.
    mIftOffset.store(0);
    mIftCulled.store(false);
    if (slices.slices.isEmpty())
        return;
    Transaction guard(true);
    zel::config::Scan* scan = mView->frameScan();
    if (!scan->ift().iftActive()->value().value())
        return;
    mIftCulled.store(mView->viewEntry()->options()->iftCulling()->variantValue().toBool());
    // A sub-sampling of 0 counts as 1, which keeps the division below defined.
    const double subSampling = double(qMax(1u, scan->sampling().subSampling()->value().value()));
    const double rate = scan->sampling().acquisitionFreq()->value().value() / subSampling;
    // Gate times become sample indices, and adding 0.5 rounds them to the nearest. A start of 10
    // at a frequency of 1e8 gives sample 1000, or 500 with a sub-sampling of 2.
    const int start = int(scan->ift().iftGateStart()->value().value() / 1e6 * rate + 0.5);
    const int end = start + int(scan->ift().iftGateRange()->value().value() / 1e6 * rate + 0.5);
    // One threshold unit is 163.76 raw steps: 50 becomes 8188 and 200 becomes 32752, which still
    // fits a qint16.
    const qint16 level = qint16(qRound(scan->ift().iftGateThreshold()->value().value() * 32752 * 0.005));
    const zel::datasource::Slice& slice = slices.slices.first();
    const int count = int(slice.sampleQty());
    int found = -1;
    // The search needs the whole window inside the slice, otherwise the loop would read beyond its
    // samples.
    if (start >= 0 && end >= start && end < count) {
        const qint16* samples = slice.samples();
        for (int i = start; i <= end; ++i) {
            if (samples[i] >= level) {
                found = i;
                break;
            }
        }
    }
    // The first sample at or above the level is the echo. Without one, or when the window was not
    // searched, the end of the gate stands in for it.
    mIftOffset.store(found >= 0 ? found : end);
    mNeedsRefresh.store(true);
}
