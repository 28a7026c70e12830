#include "views/class/viewthread.h"

#include "views/class/yview.h"
#include "views/draw/sliceinfo.h"

#include "config/file.h"
#include "datasource/cumulators/cumulator.h"
#include "datasource/cumulators/lendingscope.h"
#include "datasource/readers/reader.h"
#include "datasource/readers/utdatafilereader.h"
#include "datasource/steps/abstractstep.h"
#include "datasource/steps/metatypes.h"
#include "datasource/steps/stepcreator.h"
#include "datasource/steps/steplist.h"
#include "dorvutils/exception.h"
#include "dorvutils/threadname.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/encoderpos.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "vorl/device.h"
#include "vorl/framedata.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <QEvent>
#include <QMetaObject>
#include <QScopeGuard>
#include <QStringList>
#include <QWidget>

#include <memory>

using zel::session::DatafeedMutexLocker;

namespace {
// Clears the view's rendering flag on every way out of a render.
class RenderingScope
{
public:
    explicit RenderingScope(YView* view)
        : mView(view)
    {
        mView->setRendering(true);
    }
    ~RenderingScope() { mView->setRendering(false); }
    RenderingScope(const RenderingScope&) = delete;
    RenderingScope& operator=(const RenderingScope&) = delete;

private:
    YView* mView;
};

// Tells one view's thread from the next in the once-only log causes, also
// where a new thread takes a gone one's address.
int nextSerial()
{
    static std::atomic<int> serial { 0 };
    return serial.fetch_add(1) + 1;
}

// The frame's bytes for the live cumulator, kept valid by a handle of the
// frame for as long as a slice borrows them.
zel::datasource::FrameLender lenderOf(const std::shared_ptr<const zel::session::Frame>& keeper)
{
    zel::datasource::FrameLender lender;
    lender.keeper = keeper;
    lender.begin = keeper->data().data();
    lender.size = keeper->data().size();
    return lender;
}

template <class Settings>
void giveSettings(zel::datasource::AbstractStepQObject* step, const Settings& settings)
{
    if (auto* typed = dynamic_cast<zel::datasource::AbstractStep<Settings>*>(step))
        typed->setSettings(settings);
}
} // namespace

ViewThread::ViewThread(const QList<zel::datasource::StepCreator*>& creators, YView* view)
    : mView(view)
    , mStepCreators(creators)
    , mAnalysis(view->isAnalysis())
    , mSerial(nextSerial())
{
    zel::datasource::registerMetaTypes();
    moveToThread(this);
}

ViewThread::~ViewThread()
{
    if (isRunning())
        stop();
    (void)mRunEnded.load(std::memory_order_acquire);
}

bool ViewThread::connectDisplay(QWidget* widget)
{
    // Queued: the widget is the GUI thread's. What the renders changed adds
    // up until the widget takes it; its paint event's region holds it all.
    const std::shared_ptr<ShownArea> shown = mShownArea;
    const bool ok = bool(connect(this, &ViewThread::displayFrame, widget,
        [widget, shown] {
            QRegion area;
            {
                const std::lock_guard<std::mutex> lock(shown->lock);
                area.swap(shown->area);
            }
            if (!area.isEmpty())
                widget->update(area);
        },
        Qt::QueuedConnection));
    mDisplayConnected.store(ok);
    return ok;
}

bool ViewThread::connectDisplay(QObject* receiver, const char* slot)
{
    const bool ok = receiver && slot && bool(connect(this, SIGNAL(displayFrame()), receiver, slot));
    mDisplayConnected.store(ok);
    return ok;
}

void ViewThread::disconnectDisplay()
{
    if (disconnect(this, nullptr, nullptr, nullptr))
        mDisplayConnected.store(false);
}

void ViewThread::stop()
{
    mCancel.store(true);
    disconnect(this, nullptr, nullptr, nullptr);
    mDisplayConnected.store(false);
    quit();
    wait();
    (void)mRunEnded.load(std::memory_order_acquire);
}

bool ViewThread::event(QEvent* event)
{
    if (event->type() == QEvent::MetaCall) {
        // Pairs with post(): the call's captures were made before it let go.
        std::lock_guard<std::mutex> lock(mPostMutex);
    }
    return QThread::event(event);
}

void ViewThread::run()
{
    zel::sync::thread::SetName(objectName());
    zel::logger::logExceptions(QStringLiteral("ViewThread::run"), [this] {
        mStepList = new zel::datasource::StepList;
        if (!mAnalysis) {
            for (zel::datasource::StepCreator* creator : qAsConst(mStepCreators))
                mStepList->append(creator->create(nullptr));
            mStepList->setOutput(this, SLOT(renderSlice(zel::datasource::Slice)));
            if (!mStepList->isEmpty())
                mLiveCumulator = dynamic_cast<zel::datasource::Cumulator*>(mStepList->last());
        } else {
            auto* reader = new zel::datasource::UtDataFileReader(nullptr);
            reader->setCancelFlag(&mCancel);
            mStepList->append(reader);
            for (zel::datasource::StepCreator* creator : qAsConst(mStepCreators))
                mStepList->append(creator->create(nullptr));
            // The view keeps the frame it shows, not a copy of its slice.
            if (auto* cumulator = dynamic_cast<zel::datasource::Cumulator*>(mStepList->last()))
                reader->lendFramesTo(cumulator);
            const int kind = mStepList->last()->outputType();
            if (kind == zel::datasource::KIND_SLICE)
                mStepList->setOutput(this, SLOT(renderSlice(zel::datasource::Slice)));
            else if (kind == zel::datasource::KIND_SLICE_LIST)
                mStepList->setOutput(this, SLOT(renderSliceList(zel::datasource::SliceList)));
        }
        mStepList->connectSteps();
    });
    exec();
    mKeptFrame.reset();
    mLiveCumulator = nullptr;
    delete mStepList;
    mStepList = nullptr;
    mRunEnded.store(true, std::memory_order_release);
}

bool ViewThread::acceptsLiveFrame(const zel::session::Frame& frame) const
{
    if (frame.id() == 0)
        return false;
    if (mView->isEncoded()) {
        if (frame.hasNewerFrame())
            return false;
    } else {
        const zel::vorl::FrameData& data = frame.data();
        if (data.size() <= 48 || data.data()[48] == 0)
            return false;
    }
    const zel::vorl::Device* device = frame.device();
    return device && device->status() == zel::vorl::Device::Triggering;
}

void ViewThread::executePipelineLive(zel::session::Frame frame)
{
    zel::logger::logExceptions(QStringLiteral("ViewThread::executePipelineLive"), [&] {
        if (!mStepList || mStepList->isEmpty())
            return;
        const zel::vorl::FrameData& data = frame.data();
        const bool accepted = acceptsLiveFrame(frame);
        if (!accepted || data.size() < zel::vorl::ScanHeader::Size) {
            // A newer frame on its way replaces the kept one; else (the
            // run's end, a device that stopped) the kept frame is let go.
            if (!frame.hasNewerFrame())
                releaseFramesBut(nullptr);
            if (!accepted)
                return;
            // The position comes from the frame's header: a frame too short
            // to hold one is damaged, and reading it would run past its end.
            zel::logger::logOnce(zel::logger::LevelWarn,
                QStringLiteral("ViewThread::executePipelineLive|short frame|%1").arg(mSerial),
                QStringLiteral("ViewThread::executePipelineLive: view %1 dropped a frame of %2 bytes, shorter "
                               "than its %3-byte header")
                    .arg(objectName())
                    .arg(data.size())
                    .arg(zel::vorl::ScanHeader::Size));
            return;
        }
        // The tree is read here and let go before the steps run: rendering
        // takes the view's data-feed lock, which comes first.
        // A position that cannot be set does not keep the frame from being drawn.
        zel::catchAll(
            [&] {
                zel::param::Transaction guard;
                zel::session::View2dData* entry = mView->viewEntry();
                const zel::vorl::ScanHeader header = zel::vorl::ScanHeader::read(data.data());
                if (zel::session::EncoderPos* pos = entry->encoderPos()) {
                    pos->setActual(header.scanAxisPosition / 1000.0, header.indexAxisPosition / 1000.0);
                    zel::session::Cursor* cursor = mView->masterCursor();
                    if (cursor && cursor->wasPositioned()->value().value()
                        && !cursor->points()->children().isEmpty()) {
                        auto* point = static_cast<zel::session::CursorPos*>(cursor->points()->children().first());
                        point->setEncoderPosition(pos->indexAxisRounded()->value().value(),
                            pos->scanAxisRounded()->value().value());
                    }
                }
            },
            [](const QString& message) {
                zel::logger::info(message + QLatin1Char('\n') + zel::getBackTrace(10).join(QLatin1Char('\n')));
            });
        const auto keeper = std::make_shared<const zel::session::Frame>(frame);
        mLastRunFrame.reset();
        {
            const zel::datasource::LendingScope lending(mLiveCumulator, lenderOf(keeper));
            mStepList->first()->input(frame.data());
        }
        releaseFramesBut(keeper);
    });
}

void ViewThread::releaseFramesBut(const std::shared_ptr<const zel::session::Frame>& current)
{
    using namespace zel::datasource;
    // Only the frame lent last can be held: each earlier one was let go when
    // its successor came. Weak: a frame no slice holds goes at once.
    const std::shared_ptr<const zel::session::Frame> kept = mKeptFrame.lock();
    mKeptFrame = current;
    // The run's last frame, or the one a stopped device left: kept for a
    // replay once stopped.
    if (kept && !current && !kept->isEmpty())
        mLastRunFrame = kept->settledCopy();
    if (!kept || kept == current)
        return;
    const FrameLender from = lenderOf(kept);
    DatafeedMutexLocker lock(mView);
    SliceList shown = mView->lastSliceList();
    const bool inCumulator = mLiveCumulator && mLiveCumulator->holdsFrame(from);
    const bool inView = holdsLentFrame(shown, from);
    if (!inCumulator && !inView)
        return;
    // The views showing the frame share one copy of it: the first makes it.
    const std::shared_ptr<const QByteArray> copy = kept->settledCopy();
    const FrameLender to = FrameLender::of(copy);
    if (inCumulator)
        mLiveCumulator->moveFrame(from, to);
    if (inView && moveLentSamples(shown, from, to))
        mView->storeSliceList(shown);
}

void ViewThread::postCoalesced(std::atomic<int>& pending, const char* slot)
{
    // Counted before it is queued: only the last of a burst does the work.
    pending.fetch_add(1);
    if (!QMetaObject::invokeMethod(this, slot, Qt::QueuedConnection)) {
        pending.fetch_sub(1);
        zel::logger::error(QStringLiteral("Can't call %1 slot").arg(QLatin1String(slot)));
    }
}

void ViewThread::requestPipelineAnalysisExec()
{
    postCoalesced(mPendingAnalysisRequests, "executePipelineAnalysis");
}

bool ViewThread::runsLastOfBurst(std::atomic<int>& pending) const
{
    // Only the last of a burst of requests runs, and only over a chain.
    return pending.fetch_sub(1) == 1 && mStepList && !mStepList->isEmpty();
}

void ViewThread::executePipelineAnalysis()
{
    if (!runsLastOfBurst(mPendingAnalysisRequests))
        return;
    zel::logger::logExceptions(QStringLiteral("ViewThread::executePipelineAnalysis"), [this] {
        if (mCancel.load())
            return;
        {
            DatafeedMutexLocker lock(mView);
            mView->beforeAnalysisPass();
        }
        // The pass renders its slices on this thread as it reads them.
        const int first = mRenderCount.load();
        mStepList->runAnalysis();
        mLastPassRenders.store(mRenderCount.load() - first);
        mPassCount.fetch_add(1);
    });
}

void ViewThread::requestCumulatedSlicesExec()
{
    postCoalesced(mPendingCumulatedRequests, "executeCumulatorPipelineState");
}

void ViewThread::executeCumulatorPipelineState()
{
    if (!runsLastOfBurst(mPendingCumulatedRequests))
        return;
    zel::logger::logExceptions(QStringLiteral("ViewThread::executeCumulatorPipelineState"), [this] {
        auto* cumulator = dynamic_cast<zel::datasource::Cumulator*>(mStepList->last());
        if (!cumulator)
            return;
        if (cumulator->isEmpty())
            requestPipelineAnalysisExec();
        else
            cumulator->emitState();
    });
}

void ViewThread::requestCursorSearch()
{
    postCoalesced(mPendingCursorSearches, "executeCursorSearch");
}

void ViewThread::executeCursorSearch()
{
    if (!runsLastOfBurst(mPendingCursorSearches))
        return;
    zel::logger::logExceptions(QStringLiteral("ViewThread::executeCursorSearch"), [this] {
        YView* v = mView;
        bool searched = false;
        {
            DatafeedMutexLocker lock(v);
            // Hidden, stopped or about to change size: the draw that showing
            // or sizing brings searches.
            if (!v->dataFeedStarted() || !mayRender() || v->resizePending())
                return;
            const zel::datasource::SliceList shown = v->lastSliceList();
            if (!shown.slices.isEmpty()) {
                RenderingScope rendering(v);
                v->slicesRendered(shown);
                searched = true;
                mCursorSearches.fetch_add(1);
            }
        }
        if (searched)
            v->askForWidgetUpdate();
        else
            requestCumulatedSlicesExec();
    });
}

void ViewThread::setSettingsAnalysis(zel::datasource::ReaderSettings rSettings,
    zel::datasource::ExtractorSettings eSettings, zel::datasource::TransformerSettings tSettings,
    zel::datasource::CumulatorSettings cSettings)
{
    zel::logger::logExceptions(QStringLiteral("ViewThread::setSettingsAnalysis"), [&] {
        if (!mStepList || mStepList->size() < 3)
            return;
        const int n = mStepList->size();
        giveSettings(mStepList->at(0), rSettings);
        giveSettings(mStepList->at(1), eSettings);
        for (int i = 2; i < n - 1; ++i)
            giveSettings(mStepList->at(i), tSettings);
        giveSettings(mStepList->at(n - 1), cSettings);
    });
}

void ViewThread::setSettingsLive(zel::datasource::ExtractorSettings eSettings,
    zel::datasource::TransformerSettings tSettings, zel::datasource::CumulatorSettings cSettings)
{
    zel::logger::logExceptions(QStringLiteral("ViewThread::setSettingsLive"), [&] {
        if (!mStepList || mStepList->size() < 2)
            return;
        const int n = mStepList->size();
        giveSettings(mStepList->at(0), eSettings);
        for (int i = 1; i < n - 1; ++i)
            giveSettings(mStepList->at(i), tSettings);
        giveSettings(mStepList->at(n - 1), cSettings);
        // The view gives its settings again once its feed has restarted at
        // the size it applied (the settings come before the size counts as
        // applied, the render waits for the data-feed lock until it does).
        // Settings that changed the slice's size make it one to forget:
        // the next frame draws.
        if (!mHeldSlice.isNull()) {
            const zel::datasource::Slice held = mHeldSlice;
            mHeldSlice = zel::datasource::Slice();
            if (held.byteSize() == mView->feed().sliceBytes())
                renderSlice(held);
        }
    });
}

void ViewThread::holdSlice(const zel::datasource::Slice& slice)
{
    if (mAnalysis)
        return;
    // It may borrow a frame record that goes with the frame.
    mHeldSlice = slice;
    mHeldSlice.ownSamples();
}

bool ViewThread::mayRender()
{
    const YView* v = mView;
    return !v->widgetIsDestroying() && (!v->isStopped() || mReplaying) && !v->widgetResizing() && !v->isFrozen();
}

void ViewThread::replayLastFrame()
{
    zel::logger::logExceptions(QStringLiteral("ViewThread::replayLastFrame"), [this] {
        if (!mLastRunFrame || !mStepList || mStepList->isEmpty() || !mView->isStopped())
            return;
        // Only a view whose picture is the frame's own: a cumulating one
        // would take the frame in twice.
        if (mView->lastStepType() != zel::datasource::SingleCumulatorType)
            return;
        const std::shared_ptr<const QByteArray> bytes = mLastRunFrame;
        mReplaying = true;
        const auto done = qScopeGuard([this] { mReplaying = false; });
        const zel::datasource::LendingScope lending(mLiveCumulator, zel::datasource::FrameLender::of(bytes));
        mStepList->first()->input(zel::vorl::FrameData(bytes->constData(), quint32(bytes->size())));
    });
}

void ViewThread::postRefreshSize()
{
    // Sizing the buffer is GUI work: the GUI thread does it, and the next
    // pass draws at the new size.
    YView* v = mView;
    const bool due = v->resizePending() || v->pendingWidth() != v->renderData().width()
        || v->pendingHeight() != v->renderData().height();
    if (!due || v->widgetIsDestroying())
        return;
    QMetaObject::invokeMethod(v, "refreshSizeQueued", Qt::QueuedConnection);
}

void ViewThread::showRendered()
{
    const QRect area = mView->takeChangedArea();
    if (!area.isEmpty()) {
        const std::lock_guard<std::mutex> lock(mShownArea->lock);
        mShownArea->area += area;
    }
    emit displayFrame();
}

void ViewThread::renderSlice(const zel::datasource::Slice& slice)
{
    zel::logger::logExceptions(QStringLiteral("ViewThread::renderSlice"), [&] {
        YView* v = mView;
        DatafeedMutexLocker lock(v);
        if (!v->dataFeedStarted())
            return;
        RenderingScope rendering(v);
        const zel::datasource::SliceList one {QList<zel::datasource::Slice> {slice}, 0, 0};
        if (slice.isNull()) {
            // No frame there (a position the recording skipped or never
            // reached): the cursors read nothing until the next one, also
            // when they search again without a new frame.
            mHeldSlice = zel::datasource::Slice();
            v->clearDrawingBuffer();
            v->storeSliceList(one);
            v->slicesRendered(one);
            showRendered();
            postRefreshSize();
            return;
        }
        if (v->userState() == zel::enums::UserState::Pause && v->feed().skipsSingleSlices())
            return;
        SliceInfo info;
        info.assign(slice);
        if (v->scanData().encoderAxisCount() != 0 && !mAnalysis) {
            // The encoder position notifies the frame: the GUI thread sets it.
            const double index = slice.indexPosition() / 1000.0;
            const double scan = slice.scanPosition() / 1000.0;
            QMetaObject::invokeMethod(v, "setEncoderPositionsQueued", Qt::QueuedConnection, Q_ARG(double, index),
                                      Q_ARG(double, scan));
        }
        if (!mayRender()) {
            // The resize under way restarts the feed and gives the settings.
            if (v->widgetResizing() && !v->widgetIsDestroying())
                holdSlice(slice);
            return;
        }
        if (v->resizePending()) {
            holdSlice(slice);
            postRefreshSize();
            return;
        }
        if (!v->hasDrawingBuffer())
            return;
        if (v->feed().sliceBytes() != slice.byteSize()) {
            v->sizing().apply();
            v->clearDrawingBuffer();
            if (v->feed().sliceBytes() != slice.byteSize()) {
                // A slice made before a change of the scan's geometry or of the
                // extraction (beams, samples, a box's stripes) reaches the view
                // after it took the new sizes, or before it has: it is skipped,
                // and the slices made after the change fit. Not a fault.
                if (v->feed().shouldLogSizeMismatch(v->feed().sliceBytes(), slice.byteSize()))
                    zel::logger::info(QStringLiteral("ViewThread::render Buffer size still different, view "
                                                     "properties are not in SYNC with the data. "
                                                     "ExpectedDataSize=%1, received length=%2")
                                          .arg(v->feed().sliceBytes())
                                          .arg(slice.byteSize()));
                return;
            }
        }
        mHeldSlice = zel::datasource::Slice();
        v->storeSliceList(one);
        v->slicesRendered(one);
        v->runRenderStages(slice.samples(), slice.sampleQty(), &info);
        mRenderCount.fetch_add(1);
        showRendered();
        postRefreshSize();
    });
}

void ViewThread::renderSliceList(const zel::datasource::SliceList& list)
{
    zel::logger::logExceptions(QStringLiteral("ViewThread::renderSliceList"), [&] {
        YView* v = mView;
        DatafeedMutexLocker lock(v);
        if (!v->dataFeedStarted())
            return;
        RenderingScope rendering(v);
        if (list.slices.isEmpty()) {
            v->clearDrawingBuffer();
            v->storeSliceList(list);
            v->slicesRendered(list);
            showRendered();
            postRefreshSize();
            return;
        }
        if (!mayRender())
            return;
        if (v->resizePending()) {
            postRefreshSize();
            return;
        }
        if (!v->hasDrawingBuffer())
            return;
        v->storeSliceList(list);
        v->slicesRendered(list);
        v->runRenderStages(list);
        mRenderCount.fetch_add(1);
        showRendered();
        postRefreshSize();
    });
}

void ViewThread::connectNewFrameLive()
{
    zel::logger::logExceptions(QStringLiteral("ViewThread::connectNewFrameLive"), [this] {
        zel::param::Transaction guard;
        if (mView->session()->connectFrameReceiver(this, SLOT(executePipelineLive(zel::session::Frame))))
            mLiveConnected.store(true);
        else
            zel::logger::error(QStringLiteral("ViewThread::connectNewFrameLive: the session refused the frames"));
    });
}
