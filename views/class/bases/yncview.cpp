/*
 * Turns mouse, wheel and gesture input into changes of the displayed frame window, and owns the
 * view-properties record that rendering uses. Input handlers convert pixels to frames with
 * frameAtPixel, then call scrollFrames or zoomAt, which write the window's start and zoom to the
 * view entry's options inside a transaction. Subclasses replace the buffer, stage and orientation
 * hooks. The record is shared with the view thread, so the feed is disconnected before the record
 * is deleted.
 */
#include "views/class/bases/yncview.h"

#include "views/draw/colorstages.h"
#include "views/draw/gridstages.h"
#include "views/draw/viewproperties.h"
#include "views/process/limitsprocess.h"

#include "config/file.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionannotation.h"
#include "config/config.h"
#include "paramsys/breaker.h"
#include "paramsys/transaction.h"
#include "session/datafeedmutexlocker.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logexceptions.h"
#include "ylib/ymath.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPanGesture>
#include <QPinchGesture>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>
#include <initializer_list>

using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;

YNCView::YNCView(int type, const QString& fileId, const QString& scanRefId, bool encoded, bool cursorAxesFlag,
    const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical, const QString& masterCursorName,
    const QList<zel::datasource::StepCreator*>& steps)
    : YView(type, fileId, scanRefId, encoded, cursorAxesFlag, horizontal, vertical, masterCursorName, steps)
{
    // Subclasses that do not want the rectangle turn it off in their own constructor body, which
    // runs later.
    setZoomRectAllowed(true);
    // Virtual calls do not reach a subclass from a constructor; the qualified name makes that
    // plain.
    YNCView::allocateExtendedProperties();
}

YNCView::~YNCView()
{
    // The thread goes before the record it renders with.
    disconnectDataFeed();
    // The render record only borrows the pointer, so it is cleared before the delete and does not
    // point at freed memory.
    renderRecord().setKindProperties(nullptr);
    delete mViewProperties;
    mViewProperties = nullptr;
}

void YNCView::allocateExtendedProperties()
{
    // A fresh record has the initial values: 1024 samples per line, scale
    // factors 1, no dirty window, no encoded buffer and no map process.
    auto* properties = new ViewProperties;
    // The new record is installed before the old one is deleted, so the render record does not
    // hold a dangling pointer in between. On the first call mViewProperties is null and the delete
    // does nothing.
    renderRecord().setKindProperties(properties);
    delete mViewProperties;
    mViewProperties = properties;
}

void YNCView::horizontalRange(float& first, float& second)
{
    // The scan axis runs across in the horizontal orientation and the sound path in the vertical
    // one; verticalRange makes the opposite choice. In other orientations the callback leaves both
    // values alone.
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForScanAxis(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForSoundPath(scanData(), renderRecord(), first, second);
    });
}

void YNCView::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForSoundPath(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForScanAxis(scanData(), renderRecord(), first, second);
    });
}

void YNCView::clearBuffers()
{
    // The view thread reads the map while it renders.
    DatafeedMutexLocker lock(this);
    // One entry per pixel of the image. Negative dimensions count as 0, which gives an empty map
    // instead of an invalid size.
    renderRecord().setPixelSampleMap(QVector<int>(qMax(0, renderData().width()) * qMax(0, renderData().height()), 0));
}

namespace {
const QImage& zoomImage(const char* name)
{
    // Each image is loaded on first use and kept for the rest of the process. A failed load is
    // kept too, as a null image, and is not tried again.
    static QHash<QByteArray, QImage> images;
    auto it = images.find(name);
    if (it == images.end())
        it = images.insert(name, QImage(QStringLiteral(":/images/view/%1.png").arg(QLatin1String(name))));
    return it.value();
}
} // namespace

void YNCView::drawZoomRectangle(QPainter* painter)
{
    if (!zoomRectMode() || !painter || !painter->device())
        return;
    const int w = painter->device()->width();
    const int h = painter->device()->height();
    if (isHorizontalOrientation()) {
        const QImage& left = zoomImage("zoom_left");
        const QImage& right = zoomImage("zoom_right");
        // The arrows sit 5 pixels inside the two ends of the frame axis, centred on the other
        // axis.
        painter->drawImage(5, (h - left.height()) / 2, left);
        painter->drawImage(w - right.width() - 5, (h - right.height()) / 2, right);
    } else if (isVerticalOrientation()) {
        const QImage& up = zoomImage("zoom_up");
        const QImage& down = zoomImage("zoom_down");
        painter->drawImage((w - up.width()) / 2, 5, up);
        painter->drawImage((w - down.width()) / 2, h - down.height() - 5, down);
    }
}

int YNCView::frameAtPixel(int x, int y) const
{
    // x and y are the method's own copies, so the mirroring does not reach the caller.
    mirrorPoint(x, y);
    const int range = scanData().frameCount();
    int first = 0;
    {
        Transaction guard(true);
        first = int(viewEntry()->options()->frameStart()->value().value());
    }
    int offset;
    // Scales the pixel to a frame count and rounds to the nearest: with 100 frames on 400 pixels,
    // x = 200 gives 50, and a window that starts at frame 20 returns 70. The width test also keeps
    // the division from a zero divisor.
    if (isHorizontalOrientation() && renderData().width() > 0)
        offset = int(double(range) / renderData().width() * x + 0.5);
    else if (isVerticalOrientation() && renderData().height() > 0)
        offset = int(double(range) / renderData().height() * y + 0.5);
    else
        return -1;
    // A pixel outside the image, as in a drag that leaves the view, is held at the nearest end of
    // the window.
    return qBound(first, first + offset, first + range);
}

void YNCView::scrollFrames(int delta)
{
    try {
        Transaction guard;
        auto* start = viewEntry()->options()->frameStart();
        const qint64 max = qint64(start->max().value());
        const qint64 current = qint64(start->value().value());
        // The 64-bit sum cannot overflow for int deltas on frame numbers. With the maximum at 100,
        // a start of 90 moved by 20 stops at 100, and one moved by -120 stops at 0. Taking the
        // maximum with 0 last keeps the result non-negative for the unsigned conversion below.
        const qint64 target = qMax<qint64>(0, qMin(current + delta, max));
        // An unchanged target returns before the write, so it does not spend a new change stamp.
        if (start->isLocked() || target == current)
            return;
        start->setValue(zel::datatype::Index(unsigned(target)));
        start->setChangeStamp(zel::param::Param::nextChangeStamp());
        start->markAffected(false);
    } catch (const zel::Exception&) {
        // A view without its entry (or its file) does not navigate.
    }
}

void YNCView::zoomAt(int frame, double factor)
{
    try {
        Transaction guard;
        zel::session::ViewOptions2dData* options = viewEntry()->options();
        auto* zoom = options->zoom();
        if (!options->isApplicable(zoom))
            return;
        // Range and start are read before the zoom is written, because the range is read again
        // afterwards and the two are compared.
        const double oldRange = double(options->frameRange()->value().value());
        const int oldStart = int(options->frameStart()->value().value());
        const double current = zoom->value().value();
        // Only the side of 1.0 on which the factor lies counts, so 1.1 and 2.0 both add 5 points,
        // and a negative factor subtracts 5.
        const double next = factor > 1.0 ? current + 5.0 : current - 5.0;
        // An invalid zoom is refused before it is written: a rollback here
        // would undo the caller's other changes too.
        if (zoom->isLocked() || next < zoom->min().value() || next > zoom->max().value())
            return;
        if (zel::math::storedValuesEqual(next, current))
            return;
        zoom->setValue(zel::datatype::Percent(next));
        zoom->setChangeStamp(zel::param::Param::nextChangeStamp());
        zoom->markAffected(false);
        // Without an old range the frame has no relative place to keep, and the division below
        // would be by zero.
        if (oldRange == 0.0)
            return;
        const double newRange = double(options->frameRange()->value().value());
        // Finds where the frame must lie in the new window. With start 100, range 200 and frame
        // 150, the frame is a quarter of the way in; a new range of 160 gives offset 40, so the
        // start moves by 150 - 40 - 100 = 10 to 110, and 150 is again a quarter of the way in.
        const int offset = int(std::floor((frame - oldStart) / oldRange * newRange + 0.5));
        scrollFrames(frame - offset - oldStart);
    } catch (const zel::Exception&) {
        // As scrollFrames: no entry, no navigation.
    }
}

void YNCView::wheel(QWidget* widget, QWheelEvent* event)
{
    YView::wheel(widget, event);
    const QPoint p = event->position().toPoint();
    const int frame = frameAtPixel(p.x(), p.y());
    if (frame == -1)
        return;
    // Qt reports the angle in eighths of a degree and a usual wheel notch is 15 degrees, so 120
    // gives 1 step. A smaller turn such as 60 truncates to 0 and does not zoom; a larger one still
    // zooms a single step, as only the sign is used.
    const int steps = (event->angleDelta().y() / 8) / 15;
    if (steps > 0)
        zoomAt(frame, 2.0);
    else if (steps < 0)
        zoomAt(frame, -2.0);
}

void YNCView::pinchGesture(QGesture* gesture)
{
    const double factor = gesture->property("scaleFactor").toReal();
    const QPointF centre = gesture->property("centerPoint").toPointF();
    const int frame = frameAtPixel(int(centre.x()), int(centre.y()));
    // A factor of exactly 1.0 must stop here, since zoomAt would take it as a step out.
    if (frame == -1 || factor == 1.0)
        return;
    zoomAt(frame, factor);
}

void YNCView::panGesture(QGesture* gesture)
{
    auto* pan = static_cast<QPanGesture*>(gesture);
    QPoint p = pan->hotSpot().toPoint();
    // The hot spot is in global coordinates, while frameAtPixel expects those of the widget.
    if (QWidget* shown = widget())
        p = shown->mapFromGlobal(p);
    const QPoint d = pan->delta().toPoint();
    // Both frames are taken before scrolling, against the same window start. If the finger moves
    // from frame 50 to frame 60, the start moves by -10 and the picture follows the finger.
    const int a = frameAtPixel(p.x(), p.y());
    const int b = frameAtPixel(p.x() + d.x(), p.y() + d.y());
    if (a != -1 && b != -1)
        scrollFrames(a - b);
}

void YNCView::zoomStepVertical(double frames)
{
    // A step along the axis that does not carry frames is ignored. The conversion drops the
    // fraction, so 0.9 frames does not scroll.
    if (isVerticalOrientation())
        scrollFrames(int(frames));
}

void YNCView::zoomStepHorizontal(double frames)
{
    if (isHorizontalOrientation())
        scrollFrames(int(frames));
}

bool YNCView::isAnalysedFile() const
{
    Transaction guard(true);
    return file()->isAnalysis();
}

void YNCView::mousePress(QWidget* widget, QMouseEvent* event)
{
    YView::mousePress(widget, event);
    // Dragging needs a press on the picture and a file in analysis; otherwise only the base
    // handling takes place.
    if (input().mouseState() != YViewInput::OnPicture || !isAnalysedFile())
        return;
    // Only the frame axis matters for a drag.
    if (isHorizontalOrientation())
        input().setPressPoint(input().pressX(), 0);
    else
        input().setPressPoint(0, input().pressY());
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier) {
        if (widget)
            widget->setCursor(Qt::ClosedHandCursor);
        mPanning = true;
    }
}

void YNCView::mouseMove(QWidget* widget, QMouseEvent* event)
{
    if (isStopped())
        return;
    YView::mouseMove(widget, event);
    if (input().mouseState() == YViewInput::OnPicture && mPanning && isAnalysedFile()) {
        // The press point moves along with the mouse, so each event scrolls by the distance since
        // the previous one. Both lookups happen before the scroll and share one window start,
        // which cancels out; where no frame can be found both are -1 and the difference is 0.
        const int from = frameAtPixel(input().pressX(), input().pressY());
        scrollFrames(from - frameAtPixel(event->pos().x(), event->pos().y()));
        input().setPressPoint(event->pos().x(), event->pos().y());
    }
}

void YNCView::mouseRelease(QWidget* widget, QMouseEvent* event)
{
    if (widget)
        widget->unsetCursor();
    // Ends the drag whichever button was released, and also when there is no widget.
    mPanning = false;
    YView::mouseRelease(widget, event);
}

void YNCView::restartDataFeed()
{
    DatafeedMutexLocker lock(this);
    YView::restartDataFeed();
    // Comes after the restart, because Qt ignores a priority given to a thread that is not
    // running.
    setViewThreadPriority(QThread::HighPriority);
}

void YNCView::appendColorStages(QList<RenderStage>& stages)
{
    if (scanData().dataResolution() == 1)
        stages.append(&colorAndDrawData16Bits);
}

void YNCView::appendOverlayStages(QList<RenderStage>& stages)
{
    stages.append(&drawViewGrid);
}

void YNCView::orientationChanged(int)
{
    // The plain frame view has no map process; YStripeViewEnc overrides this to install one.
    if (mViewProperties)
        mViewProperties->mSampleMapProcess = nullptr;
}

void YNCView::updateParamSysRuntime()
{
    zel::logger::logExceptions(QStringLiteral("YNCView::updateParamSysRuntime"), [this] {
        // The count is taken before the base update, which may change it, so that the comparison
        // below can notice the change.
        const int slices = scanData().frameCount();
        YView::updateParamSysRuntime();
        // Queued, so the thread settings are refreshed from the event loop after this update has
        // returned. Changes during initialisation are left out.
        if (slices != scanData().frameCount() && !isInitialising())
            QMetaObject::invokeMethod(this, "updateViewThreadSettings", Qt::QueuedConnection);
    });
}

void YNCView::subscribeToParamSys()
{
    YView::subscribeToParamSys();
    zel::logger::logExceptions(QStringLiteral("YNCView::subscribeToParamSys"), [this] {
        Transaction guard;
        zel::config::Inspection* inspection = config()->inspection();
        // Adds these inspection settings to the critical watch, on top of what the base class
        // subscribes to.
        for (zel::param::Param* leaf : std::initializer_list<zel::param::Param*>{inspection->bondingRatioReference(),
                 inspection->annotationMinDepth(), inspection->annotationMaxDepth(), inspection->annotationMaxAmpl(),
                 inspection->annotationMinAmpl(), inspection->annotationAmplAbsolute(), inspection->annotationdbAtt(),
                 inspection->annotationDbInverted(), inspection->annotationDefectAmplDef()})
            watch().critical()->addDependency(leaf);
    });
}
