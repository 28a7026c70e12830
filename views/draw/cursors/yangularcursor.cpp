#include "views/draw/cursors/yangularcursor.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursorzones.h"
#include "views/draw/cursors/ysinglepositiondisplay.h"
#include "views/draw/viewdatapoint.h"
#include "views/draw/viewscandata.h"

#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "dorvutils/catchall.h"
#include "paramsys/breaker.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/ymath.h"

#include <QPainter>

#include <cmath>

using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;

namespace {
zel::cursor::AxisPair angularAxes(bool moveOption1 = false, bool moveOption2 = false)
{
    return zel::cursor::AxisPair(zel::cursor::Axis(zel::enums::Axis::FocalLaw),
        zel::cursor::Axis(zel::enums::Axis::MetalPath), true, moveOption1, moveOption2);
}
} // namespace

YAngularCursor::YAngularCursor(int layoutId, CursorHost* view)
    : YViewCursor(layoutId, view, angularAxes(), zel::enums::CursorType::Angular, 1, false, QStringLiteral("Cursor"),
        true)
{
    try {
        Transaction guard;
        mGatesBreaker = new zel::param::Breaker(nullptr, QStringLiteral("mGatesBreaker"), false);
        sessionCursor()->lockInScanArea()->setValue(zel::BaseType<bool>(true));
        mGatesBreaker->addDependency(mView->session()->cursors());
        mGatesBreaker->connectAffectedTo(this, SLOT(askForWidgetUpdate()));
    } catch (const zel::Exception&) {
        zel::logger::warnf("thread:\"%s\" - YAngularCursor(): Can't access zel::session::Cursor, not accessible or "
                           "already deleted",
            zel::logger::threadName());
    }
}

YAngularCursor::~YAngularCursor()
{
    try {
        Transaction guard;
        delete mGatesBreaker;
        mGatesBreaker = nullptr;
    } catch (const zel::Exception& e) {
        zel::logger::warn(QStringLiteral("~YAngularCursor: ") + e.message());
    }
}

void YAngularCursor::Minimize() {}

void YAngularCursor::askForWidgetUpdate()
{
    try {
        if (mView)
            mView->askForWidgetUpdate();
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("YAngularCursor::askForWidgetUpdate: ") + message);
        });
    }
}

void YAngularCursor::setMoveProperties(const zel::cursor::AxisPair& axes)
{
    YViewCursor::setMoveProperties(angularAxes(axes.moveOption1, axes.moveOption2));
}

void YAngularCursor::stepForward(bool forward)
{
    moveByStep(forward ? 1 : -1, 1);
}

void YAngularCursor::updateGeometry()
{
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        if (cursor->wasPositioned()->value().value())
            return;
        zel::config::Scan* scan = mView->scan();
        CursorPos* p = (*cursor->points())[0];
        const double start = scan->paths().startPath()->value().value();
        const double range = scan->paths().rangePath()->value().value();
        p->metalPath()->setValue(zel::datatype::TravelLength(start + range * 0.5));
        const int laws = int(scan->elements().beamQty()->value().value());
        p->focalLaw()->setValue(zel::datatype::IntegerIndex(laws / 2));
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: nothing to place.
    }
}

void YAngularCursor::setPosFromData()
{
    try {
        Transaction guard;
        QMutexLocker lock(&cursorMutex);
        if (mGatesBreaker)
            mGatesBreaker->setValue(zel::BaseType<bool>(false));
        Cursor* cursor = sessionCursor();
        mOneLine = cursor->isExtractor()->value().value();
        if (!cursor->wasPositioned()->value().value())
            return;
        CursorPos* p = (*cursor->points())[0];
        if (!p->isInScanArea()->value().value())
            zel::logger::error(QStringLiteral("YAngularCursor outside scan area?"));
        const int s = p->sample()->value().value();
        const int f = p->focalLaw()->value().value();
        const QPoint at = samplePixel(s, f);
        mPixelPos[0] = at.x();
        mPixelPos[1] = at.y();
        const QPoint start = samplePixel(0, f);
        const QPoint end = samplePixel(mView->scanData().samplesPerBeam() - 1, f);
        mPixelLine[0] = start.x();
        mPixelLine[1] = start.y();
        mPixelLine[2] = end.x();
        mPixelLine[3] = end.y();
        if (!mOneLine) {
            const int n = mView->scanData().beamCount();
            int step = int(n / 50.0 + 0.5);
            if (step < 1 || n < 100)
                step = 1;
            const int count = n / step;
            mArc.resize(size_t(qMax(0, count)));
            if (count > 0) {
                mArc[0] = samplePixel(s, 0);
                for (int i = 1; i <= count - 2; ++i)
                    mArc[size_t(i)] = samplePixel(s, i * step - 1);
                mArc[size_t(count - 1)] = samplePixel(s, n - 1);
            }
        }
        const QPolygon band = cursorzones::segmentBand(mPixelLine[0], mPixelLine[1], mPixelLine[2], mPixelLine[3]);
        mHotZones.clear();
        mHotZones.append(HotZone {GrabPointUnderPointer, band, 0});
        mView->askForWidgetUpdate();
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: the last position stays.
    }
}

void YAngularCursor::draw(QPainter* painter)
{
    painter->save();
    const AppSetupValues::CursorSetup& setup = AppSetupValues::instance().cursorSetup;
    try {
        {
            Transaction guard;
            if (mGatesBreaker)
                mGatesBreaker->setValue(zel::BaseType<bool>(false));
        }
        mTargetHalfSize = int(setup.targetPixelSize);
        updateColor();
        const int width = int(setup.lineWidth) * (mIsCurrent ? 2 : 1);
        painter->setPen(QPen(QColor(mColor), width, mOneLine ? Qt::DashLine : Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        QVector<QLine> lines;
        double x1 = mPixelLine[0];
        double y1 = mPixelLine[1];
        double x2 = mPixelLine[2];
        double y2 = mPixelLine[3];
        const QRect window = painter->window();
        if (zel::math::clipSegment(x1, y1, x2, y2, window.top(), window.bottom(), window.left(), window.right()))
            lines.append(QLine(int(x1), int(y1), int(x2), int(y2)));
        if (!mOneLine && mArc.size() > 2) {
            for (size_t i = 0; i + 1 < mArc.size(); ++i)
                lines.append(QLine(mArc[i], mArc[i + 1]));
        }
        painter->drawLines(lines);
        painter->setPen(QPen(QColor(mColor), width, Qt::SolidLine));
        const int x = mPixelPos[0];
        const int y = mPixelPos[1];
        drawTarget(painter, x, y);
        if (mIsCurrent && setup.autoShowCurPos) {
            if (mPosDisplays[0])
                mPosDisplays[0]->Draw(painter);
            if (!mOneLine && mPosDisplays[1])
                mPosDisplays[1]->Draw(painter);
            if (mPosDisplays[2])
                mPosDisplays[2]->Draw(painter);
        }
        if (mOneLine)
            drawGates(painter, int(setup.lineWidth));
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: nothing to draw.
    } catch (...) {
        zel::reportCaught([&](const QString& message) { logDrawFailure("YAngularCursor::draw", message); });
    }
    painter->restore();
}

void YAngularCursor::drawGates(QPainter* painter, int width)
{
    Transaction guard;
    Cursor* self = sessionCursor();
    zel::session::Session* session = mView->session();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setOpacity(0.75);
    for (zel::param::Param* child : session->views()->children()) {
        auto* entry = dynamic_cast<zel::session::View2dData*>(child);
        if (!entry || entry->masterCursor()->item() != self)
            continue;
        for (Cursor* gate : session->cursors()->cursorsOwnedBy(entry->objectName())) {
            if (gate->cursorType()->value().toInt() != zel::enums::CursorType::Gate || gate->points()->count() < 2)
                continue;
            CursorPos* p0 = (*gate->points())[0];
            CursorPos* p1 = (*gate->points())[1];
            painter->setPen(QPen(QColor(colorOf(gate->color()->value().toInt())), 2 * width, Qt::SolidLine));
            painter->drawLine(samplePixel(p0->sample()->value().value(), p0->focalLaw()->value().value()),
                samplePixel(p1->sample()->value().value(), p1->focalLaw()->value().value()));
            if (mGatesBreaker) {
                zel::param::Param* leaves[] = {
                    gate->color(), p0->sample(), p0->focalLaw(), p1->sample(), p1->focalLaw()};
                for (zel::param::Param* leaf : leaves)
                    mGatesBreaker->addDependency(leaf);
            }
        }
    }
}

void YAngularCursor::rebuildPosWidgets()
{
    zel::logger::logExceptions(QStringLiteral("YAngularCursor::rebuildPosWidgets"), [this] {
        for (int slot : {2, 0, 1}) {
            delete mPosDisplays[slot];
            mPosDisplays[slot] = nullptr;
        }
        Transaction guard;
        Cursor* cursor = sessionCursor();
        CursorPos* p = (*cursor->points())[0];
        mPosDisplays[2] = new YSinglePositionDisplay(
            this, mName, YSinglePositionDisplay::OfPeak(), 2, zel::enums::Axis::Amplitude, true);
        mPosDisplays[0] = new YSinglePositionDisplay(this, mName, p, 0, zel::enums::Axis::FocalLaw, false);
        mPosDisplays[1] = new YSinglePositionDisplay(this, mName, p, 1, zel::enums::Axis::MetalPath, false);
    });
}
