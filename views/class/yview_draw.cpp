// The view's drawing: the render stages, the buffer's size, the paint and
// the calibration zone.
#include "views/class/yview.h"

#include "views/class/viewthread.h"
#include "views/class/yviewvalues.h"
#include "views/draw/colorstages.h"
#include "views/draw/gridflags.h"
#include "views/draw/ydraw2d.h"

#include "config/scans/scan.h"
#include "config/scans/scanpa.h"
#include "paramsys/breaker.h"
#include "paramsys/prefs.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

#include <QPainter>
#include <QRegion>
#include <QThread>
#include <QWidget>

#include <mutex>

using zel::param::Param;
using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;
using namespace yviewvalues;

QRgb YView::viewBackground()
{
    // Read without a transaction: the sizings run under the
    // data-feed lock, which must not wait for the tree.
    return zel::param::Prefs::currentUiPalette() == 1 ? 0xFFFFFFFFu : 0xFF000000u;
}

void YView::refreshSizeQueued()
{
    zel::logger::logExceptions(QStringLiteral("YView::refreshSizeQueued"), [this] { refreshSize(); });
}

void YView::rebuildRenderStages()
{
    DatafeedMutexLocker lock(this);
    QList<RenderStage>& stages = mRenderer.stages();
    stages.clear();
    appendPlacementStages(stages);
    appendEnvelopeStages(stages);
    appendPreColorStages(stages);
    appendColorStages(stages);
    appendPreDrawStages(stages);
    if (mData.referenceShown())
        appendReferenceDrawStages(stages);
    appendDrawStages(stages);
    if (mData.envelopeShown())
        appendEnvelopeDrawStages(stages);
    appendOverlayStages(stages);
}

void YView::appendEnvelopeStages(QList<RenderStage>& stages)
{
    if ((mData.envelopeShown() || mData.calibrationZoneShown()) && mScan.dataResolution() == 1)
        stages.append(&accumulateEnvelope);
    callEnvelopeStages();
}

void YView::callEnvelopeStages()
{
    if (mData.envelopeShown())
        envelopeStages();
}

void YView::callReferenceStages()
{
    if (mData.referenceShown())
        referenceStages();
}

const QList<RenderStage>& YView::renderContext()
{
    if (mRenderer.stages().isEmpty())
        rebuildRenderStages();
    return mRenderer.stages();
}

void YView::storeSliceList(const zel::datasource::SliceList& list)
{
    mRenderer.setLastSlices(list);
}

void YView::slicesRendered(const zel::datasource::SliceList& list)
{
    beforeRenderSlices(list);
    cursorManager().calculatePeaks(list, mRenderer.firstStepType(), mRenderer.lastStepType());
}

zel::datasource::SliceList YView::lastSliceList()
{
    DatafeedMutexLocker lock(this);
    return mRenderer.lastSlices();
}

void YView::setEnvelopeDisplay(bool on)
{
    if (mData.envelopeShown() == on)
        return;
    mData.setEnvelopeShown(on);
    rebuildRenderStages();
    pushSettings();
}

void YView::setReferenceDisplay(bool on)
{
    if (mData.referenceShown() == on)
        return;
    mData.setReferenceShown(on);
    rebuildRenderStages();
    pushSettings();
}

void YView::resize(int width, int height, QPaintDevice* device)
{
    DatafeedMutexLocker lock(this);
    QWidget* target = device ? dynamic_cast<QWidget*>(device) : mWidget.data();
    mPendingWidth = width;
    mPendingHeight = height;
    if (width <= 1 || height <= 1)
        return;
    // Stopped, a view of one frame that has drawn takes the new size at
    // once: its maps, trace and cursors follow the drawing area, and the
    // run's last frame is drawn again at it (restartDataFeed asks for that).
    // A history of frames would be lost, and a view that never drew has
    // nothing to draw: they keep their size until Play.
    const bool redrawsStopped = showsOneFrame(mViewType) && mDataFeedStarted.load();
    if ((isStopped() && !redrawsStopped) || (mWidget && !mWidget->updatesEnabled())) {
        mResizePending.store(true);
        return;
    }
    mData.setPictureSize(width, height);
    if (mData.drawer())
        y2dResizeDrawer(mData.drawer(), target ? target : mData.drawer()->gc, width, height);
    else if (target)
        mData.setDrawer(new Y2dDrawer(target, width, height));
    if (mData.drawer()) {
        y2dSetBackgroundColor(mData.drawer(), emptyAreaColor());
        y2dClearBuffer(mData.drawer());
        y2dSetMirror(mData.drawer(),
            mData.orientation() == zel::enums::viewoptions::Orientation::HorizontalRight,
            mData.orientation() == zel::enums::viewoptions::Orientation::VerticalBottom);
    }
    restartDataFeed();
    cursorManager().refreshCursors();
    if (isPhasedArrayScan(mScan.scanType()) && isSectorialOrLinearView(mViewType))
        refreshCalibrationZone();
    // The thread runs what this queues only once the lock is released, by
    // when the size counts as applied.
    mResizePending.store(false);
    if (mScan.isAnalysis() || mUserState.load() == zel::enums::UserState::Pause)
        pushSettings();
}

void YView::refreshSize()
{
    DatafeedMutexLocker lock(this);
    if (mResizePending.load() || mPendingWidth != mData.width() || mPendingHeight != mData.height())
        resize(mPendingWidth, mPendingHeight, nullptr);
}

void YView::paint(QPainter* painter)
{
    paintArea(painter, QRegion(0, 0, qMax(mData.width(), 0), qMax(mData.height(), 0)));
}

QRect YView::takeChangedArea()
{
    if (!mData.drawer())
        return QRect();
    const QRect changed = y2dTakeChanged(mData.drawer());
    // Cursors are drawn over the image and their peaks follow the data, and
    // the sectorial and linear kinds paint no image: their whole view is
    // shown again. The part overlay and the zoom rectangle do not follow the
    // data; what changes them asks for its own repaint.
    if (isSectorialOrLinearView(mViewType) || cursorManager().cursorCount() > 0)
        return QRect(0, 0, mData.width(), mData.height());
    return changed;
}

void YView::paintArea(QPainter* painter, const QRegion& area)
{
    // A stopped live view keeps showing what it drew last, on the screen and
    // in its pictures (a report of the recording, an exported image): a
    // paint that drew nothing left a pane picture of whatever its memory
    // held. A history's size deferred while stopped still waits for Play.
    if (isFrozen())
        return;
    DatafeedMutexLocker lock(this);
    refreshSize();
    if (!mData.drawer())
        return;
    if (!isSectorialOrLinearView(mViewType))
        y2dBlitArea(mData.drawer(), area & QRect(0, 0, mData.width(), mData.height()), painter);
    cursorManager().drawCursors(painter);
    if (mData.partOverlay())
        drawPartOverlay(painter);
    if (mData.zoomRectMode())
        drawZoomRectangle(painter);
    ++mPaintCount;
}

void YView::askForWidgetUpdate()
{
    QWidget* widget = mWidget;
    if (!widget)
        return;
    // On the widget's own thread the update is queued by Qt already, and
    // once for many asks; posting a call to it costs an event and a wake-up
    // of the loop every time. Other threads post one call at a time: the
    // view thread asks after every search and publication, often while it
    // holds the transaction, and a call still waiting updates for them all.
    if (QThread::currentThread() == widget->thread()) {
        widget->update();
        return;
    }
    const std::shared_ptr<std::atomic<bool>> asked = mUpdateAsked;
    if (asked->exchange(true))
        return;
    const QPointer<QWidget> target(widget);
    // The call is copied into Qt's event under this lock and read once the
    // GUI thread took it too: the order Qt's post-event queue gives is then
    // one ThreadSanitizer sees (see ViewThread::post).
    static std::mutex posting;
    const auto update = [target, asked] {
        { const std::lock_guard<std::mutex> lock(posting); }
        // Cleared first: an ask that comes while it updates posts again.
        asked->store(false);
        if (target)
            target->update();
    };
    const std::lock_guard<std::mutex> lock(posting);
    if (!QMetaObject::invokeMethod(widget, update, Qt::QueuedConnection))
        asked->store(false);
}

void YView::setTicks(bool horizontal, const QList<int>& ticks)
{
    bool redraw = false;
    {
        DatafeedMutexLocker lock(this);
        mData.setTicks(horizontal, ticks);
        redraw = mData.grid() && mData.grid()->any();
    }
    if (redraw)
        pushSettings();
}

void YView::setGridLines(bool vertical, bool horizontal, bool dots)
{
    DatafeedMutexLocker lock(this);
    if (!mData.grid())
        mData.setGrid(new GridFlags);
    mData.grid()->vertical = vertical;
    mData.grid()->horizontal = horizontal;
    mData.grid()->dots = dots;
}

void YView::setGateThreshold(qint16 level)
{
    mData.setThreshold(level);
}

void YView::unfreeze()
{
    mRenderer.setFrozen(false);
    const int state = mUserState.load();
    if (state != zel::enums::UserState::Play && state != zel::enums::UserState::Record)
        pushSettings();
}

double YView::frameRate()
{
    if (!mFrameRateTimer.isValid()) {
        mFrameRateTimer.start();
        mPaintCount = 0;
        return 0.0;
    }
    const double seconds = mFrameRateTimer.restart() * 0.001;
    const double rate = seconds > 0.0 ? mPaintCount / seconds : 0.0;
    mPaintCount = 0;
    return rate;
}

void YView::setCalibrationZoneMode(int mode)
{
    {
        DatafeedMutexLocker lock(this);
        mRenderer.setCalibrationZoneMode(mode);
        mData.setCalibrationZoneShown(mode != 0);
    }
    refreshCalibrationZone();
}

void YView::refreshCalibrationZone()
{
    zel::logger::logExceptions(QStringLiteral("YView::refreshCalibrationZone"), [this] {
        DatafeedMutexLocker lock(this);
        QPolygonF polygon;
        {
            Transaction guard;
            mWatch.zoneParams()->setValue(false);
            const int mode = mRenderer.calibrationZoneMode();
            if (mode >= 1 && mode <= 3) {
                const auto* phased = dynamic_cast<const zel::config::ScanPA*>(scan());
                if (!phased)
                    throw zel::Exception(QStringLiteral("a calibration zone needs a phased-array scan"),
                        zel::Exception::SeverityMissing);
                const zel::config::ScanPA::Zone* zones[]
                    = {nullptr, &phased->sensitivityZone(), &phased->tcgWizardZone(), &phased->wedgeDelayZone()};
                const QVariant points = valueOf(zones[mode]->points);
                float h0 = 0, h1 = 1, v0 = 0, v1 = 1;
                horizontalRange(h0, h1);
                verticalRange(v0, v1);
                for (const QPointF& p : points.value<QPolygonF>()) {
                    const double fx = h1 != h0 ? (p.x() - h0) / (h1 - h0) : 0.0;
                    const double fy = v1 != v0 ? (p.y() - v0) / (v1 - v0) : 0.0;
                    polygon << QPointF(fx * mData.width(), fy * mData.height());
                }
            }
        }
        mData.setZone(polygon, QColor(0, 255, 0, 64));
    });
}

void YView::clearDrawingBuffer()
{
    if (mData.drawer())
        y2dClearBuffer(mData.drawer());
}

void YView::runRenderStages(const void* samples, quint32 count, const SliceInfo* info)
{
    mData.setPaused(mUserState.load() == zel::enums::UserState::Pause);
    renderContext();
    mRenderer.run(mScan, mData, samples, count, info);
}

void YView::runRenderStages(const zel::datasource::SliceList& list)
{
    mData.setPaused(mUserState.load() == zel::enums::UserState::Pause);
    renderContext();
    mRenderer.run(mScan, mData, list);
}
