#include "views/draw/cursors/yangularbox.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursorzones.h"

#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "dorvutils/catchall.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logger.h"

#include <QPainter>

#include <algorithm>

using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;

namespace {

zel::cursor::AxisPair angularBoxAxes(bool moveOption1 = false, bool moveOption2 = false)
{
    return zel::cursor::AxisPair(zel::cursor::Axis(zel::enums::Axis::FocalLaw),
        zel::cursor::Axis(zel::enums::Axis::MetalPath), true, moveOption1, moveOption2);
}

} // namespace

YAngularBox::YAngularBox(int layoutId, CursorHost* view)
    : YBox(layoutId, view, angularBoxAxes(), zel::enums::CursorType::AngularBox, false)
{
}

YAngularBox::~YAngularBox() = default;

void YAngularBox::Maximize(int, int)
{
    zel::logger::error(QStringLiteral("TODO PARAMSYS: YAngularBox::Maximize()"));
}

void YAngularBox::Minimize()
{
    zel::logger::error(QStringLiteral("TODO PARAMSYS: YAngularBox::Minimize()"));
}

void YAngularBox::setMoveProperties(const zel::cursor::AxisPair& axes)
{
    YViewCursor::setMoveProperties(angularBoxAxes(axes.moveOption1, axes.moveOption2));
}

void YAngularBox::stepForward(bool forward)
{
    moveByStep(forward ? 1 : -1, 1);
}

void YAngularBox::createDefaultLinks()
{
    YViewCursor::createDefaultLinks();
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        cursor->lockInScanArea()->setValue(zel::BaseType<bool>(true));
        if (cursor->points()->count() < 4)
            return;
        CursorPos* p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = (*cursor->points())[i];
        // P0 and P2 share the near sound path, P1 and P3 the far one; P0 and
        // P1 the first focal law, P2 and P3 the second.
        p[0]->metalPath()->linkTo(p[2]->metalPath());
        p[1]->metalPath()->linkTo(p[3]->metalPath());
        p[0]->focalLaw()->linkTo(p[1]->focalLaw());
        p[2]->focalLaw()->linkTo(p[3]->focalLaw());
        p[0]->amplitude()->linkTo(p[2]->amplitude());
        p[1]->amplitude()->linkTo(p[3]->amplitude());
        p[0]->amplitude()->linkTo(p[1]->amplitude());
        p[2]->amplitude()->linkTo(p[3]->amplitude());
    } catch (const zel::param::ChildNotFoundException&) {
        zel::logger::warnf("thread:\"%s\" - YAngularBox(): Can't access zel::session::Cursor, not accessible or "
                           "already deleted",
            zel::logger::threadName());
    }
}

void YAngularBox::updateGeometry()
{
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        if (cursor->wasPositioned()->value().value() || cursor->points()->count() < 4)
            return;
        zel::config::Scan* scan = mView->scan();
        const double start = scan->paths().startPath()->value().value();
        const double range = scan->paths().rangePath()->value().value();
        const int laws = int(scan->elements().beamQty()->value().value());
        CursorPos* p0 = (*cursor->points())[0];
        CursorPos* p3 = (*cursor->points())[3];
        p0->metalPath()->setValue(zel::datatype::TravelLength(start + 0.4 * range));
        p3->metalPath()->setValue(zel::datatype::TravelLength(start + 0.6 * range));
        p0->focalLaw()->setValue(zel::datatype::IntegerIndex(0));
        p3->focalLaw()->setValue(zel::datatype::IntegerIndex(qMax(0, laws - 1)));
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: nothing to place.
    }
}

void YAngularBox::setPosFromData()
{
    try {
        Transaction guard;
        QMutexLocker lock(&cursorMutex);
        Cursor* cursor = sessionCursor();
        if (!cursor->wasPositioned()->value().value() || cursor->points()->count() < 4)
            return;
        int samples[4];
        int laws[4];
        for (int i = 0; i < 4; ++i) {
            CursorPos* p = (*cursor->points())[i];
            samples[i] = p->sample()->value().value();
            laws[i] = p->focalLaw()->value().value();
        }
        // The base's order: P0, P2, P1, P3.
        corners[0] = samplePixel(samples[0], laws[0]);
        corners[2] = samplePixel(samples[1], laws[1]);
        corners[3] = samplePixel(samples[3], laws[3]);
        corners[1] = samplePixel(samples[2], laws[2]);
        // P3 dragged past P0's focal law reverses the box: the arcs still run
        // over the laws between the two, lowest first.
        const int first = std::min(laws[0], laws[2]);
        const int last = std::max(laws[0], laws[2]);
        const size_t n = size_t(last - first) + 2;
        mNearArc.resize(n);
        mFarArc.resize(n);
        mNearArc[0] = samplePixel(samples[0], first);
        mFarArc[0] = samplePixel(samples[1], first);
        for (int f = first; f <= last; ++f) {
            mNearArc[size_t(f - first) + 1] = samplePixel(samples[0], f);
            mFarArc[size_t(f - first) + 1] = samplePixel(samples[1], f);
        }
        QPolygon inside;
        inside.reserve(int(2 * n - 1));
        for (const QPoint& p : mNearArc)
            inside.append(p);
        for (size_t i = n - 1; i >= 1; --i)
            inside.append(mFarArc[i]);
        const int d = mTargetHalfSize;
        const QPoint& p3 = corners[3];
        mHotZones.clear();
        mHotZones.append(HotZone {GrabWhole, inside, 0});
        mHotZones.append(HotZone {GrabLastBothAxes, cursorzones::rect(p3.x() - d, p3.y() - d, p3.x() + d, p3.y() + d), 0});
        mView->askForWidgetUpdate();
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: the last position stays.
    }
}

void YAngularBox::draw(QPainter* painter)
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
        QVector<QLine> lines;
        lines.append(QLine(corners[0], corners[2]));
        lines.append(QLine(corners[1], corners[3]));
        for (const std::vector<QPoint>* arc : {&mNearArc, &mFarArc}) {
            for (size_t i = 1; i + 1 < arc->size(); ++i)
                lines.append(QLine((*arc)[i], (*arc)[i + 1]));
        }
        painter->drawLines(lines);
        if (mLastPointActive)
            painter->drawRect(QRect(corners[3] - QPoint(d, d), QSize(2 * d, 2 * d)));
    } catch (...) {
        zel::reportCaught([&](const QString& message) { logDrawFailure("YAngularBox::draw", message); });
    }
    painter->restore();
}
