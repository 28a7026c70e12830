#pragma once

#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"
#include "datasource/steps/cumulatorsettings.h"
#include "datasource/steps/extractorsettings.h"
#include "datasource/steps/readersettings.h"
#include "datasource/steps/transformersettings.h"
#include "session/frames/frame.h"

#include <QList>
#include <QRect>
#include <QRegion>
#include <QThread>

#include <QMetaObject>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QWidget;
class YView;

namespace zel::datasource {
class Cumulator;
class StepCreator;
class StepList;
}

// The worker thread of one 2D view: it runs the view's data-source steps on
// its own event loop (live frames, or passes over the recorded file) and
// renders what the last step gives into the view's buffer under the view's
// data-feed lock, then asks the widget to repaint. Moved to itself, so that
// the slots other threads invoke queued run here.
class Q_DECL_EXPORT ViewThread : public QThread
{
    Q_OBJECT

public:
    ViewThread(const QList<zel::datasource::StepCreator*>& creators, YView* view);
    ~ViewThread() override;

    // Shows what each render changed in the widget (displayFrame() to its
    // update of that part); remembers the result.
    bool connectDisplay(QWidget* widget);
    // displayFrame() to any receiver's slot (SLOT() form), automatic
    // connection; remembers and answers whether it was made.
    bool connectDisplay(QObject* receiver, const char* slot);
    // Removes every connection the thread sends; the display is then no
    // longer connected.
    void disconnectDisplay();
    bool isDisplayConnected() const { return mDisplayConnected.load(); }
    // Ends a pass in progress before its next frame, removes the thread's
    // connections, ends its loop and waits for it.
    void stop();
    // How many passes over the file ran (analysis), for the tests and the
    // benchmark.
    int passCount() const { return mPassCount.load(); }
    int renderCount() const { return mRenderCount.load(); }
    // How many searches of the cursors over the picture shown ran on their
    // own, asked for by the cursors (see requestCursorSearch).
    int cursorSearchCount() const { return mCursorSearches.load(); }
    // The renders of the last pass that ran to its end or was ended: a
    // pass the view restarts ends before its last frame.
    int lastPassRenderCount() const { return mLastPassRenders.load(); }
    // True once the session sends this thread its live frames: a frame made
    // before is never seen.
    bool receivesLiveFrames() const { return mLiveConnected.load(); }
    // Queues call on this thread's loop. What the call captured is made
    // under mPostMutex and read after event() took it: the ordering Qt's
    // post-event queue gives is then one ThreadSanitizer sees too (Debian's
    // Qt is not instrumented, its queue lock is invisible to it).
    template <typename Call> bool post(Call call)
    {
        std::lock_guard<std::mutex> lock(mPostMutex);
        return QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    }

signals:
    // After every render, changed or not; the connected display repaints
    // what the renders changed since its last repaint.
    void displayFrame();

public slots:
    void executePipelineAnalysis();
    void executeCumulatorPipelineState();
    void executePipelineLive(zel::session::Frame frame);
    void requestCumulatedSlicesExec();
    void requestPipelineAnalysisExec();
    void setSettingsAnalysis(zel::datasource::ReaderSettings rSettings, zel::datasource::ExtractorSettings eSettings,
        zel::datasource::TransformerSettings tSettings, zel::datasource::CumulatorSettings cSettings);
    void setSettingsLive(zel::datasource::ExtractorSettings eSettings, zel::datasource::TransformerSettings tSettings,
        zel::datasource::CumulatorSettings cSettings);
    void renderSlice(const zel::datasource::Slice& slice);
    void renderSliceList(const zel::datasource::SliceList& list);
    void connectNewFrameLive();
    // Declared after the published ones, which peers reach by index.
    // The cursors search the slices last drawn again, without drawing; a
    // view that drew none yet draws its cumulated slices, which searches.
    void requestCursorSearch();
    void executeCursorSearch();
    // Stopped, a view that shows one frame at a time draws the last frame
    // of the run again, with the settings given since (the beam its cursor
    // stands on now), as a paused view draws the current one.
    void replayLastFrame();

protected:
    bool event(QEvent* event) override;
    void run() override;

private:
    // Whether a live frame is one to draw (id, device status, successor or
    // header byte 48).
    bool acceptsLiveFrame(const zel::session::Frame& frame) const;
    // The checks both render slots share; false: skip (nothing emitted).
    bool mayRender();
    // Posts the view's refreshSize to the GUI thread when a size waits.
    void postRefreshSize();
    // Tells the widget what the render changed, then that it rendered.
    void showRendered();
    // Keeps a live slice that came while the view's size waited, for the
    // settings the applied size brings.
    void holdSlice(const zel::datasource::Slice& slice);
    void postCoalesced(std::atomic<int>& pending, const char* slot);
    // Counts one request of `pending` done; true for the last of a burst,
    // when the thread has steps to run it on.
    bool runsLastOfBurst(std::atomic<int>& pending) const;
    // Moves the slices the cumulator and the view keep off the frame lent
    // before `current` (null: none) onto the one copy of it that every view
    // shares: a frame kept past its successor would hold every later one,
    // and the device would wait.
    void releaseFramesBut(const std::shared_ptr<const zel::session::Frame>& current);

    YView* mView;
    std::atomic<bool> mDisplayConnected { false };
    // What the renders changed since the display last repainted, shared
    // with the display's connection, which a queued call may run after the
    // thread is gone.
    struct ShownArea {
        std::mutex lock;
        QRegion area;
    };
    const std::shared_ptr<ShownArea> mShownArea = std::make_shared<ShownArea>();
    zel::datasource::StepList* mStepList = nullptr;
    // The live chain's last step when it is a cumulator: it keeps the
    // frame it is lent instead of a copy of its samples.
    zel::datasource::Cumulator* mLiveCumulator = nullptr;
    QList<zel::datasource::StepCreator*> mStepCreators;
    bool mAnalysis;
    const int mSerial;
    std::atomic<int> mPendingAnalysisRequests { 0 };
    std::atomic<int> mPendingCumulatedRequests { 0 };
    std::atomic<int> mPendingCursorSearches { 0 };
    std::atomic<bool> mCancel { false };
    std::atomic<int> mPassCount { 0 };
    std::atomic<int> mLastPassRenders { 0 };
    std::atomic<int> mRenderCount { 0 };
    std::atomic<int> mCursorSearches { 0 };
    std::atomic<bool> mLiveConnected { false };
    // The latest live slice not drawn because the view's size waited: drawn
    // once the size is applied, else a view that gets no further frame (a
    // device waiting for its trigger) would show an older frame than its
    // neighbours. Null: none. The thread's own: only its slots touch it.
    zel::datasource::Slice mHeldSlice;
    // The frame lent last, while a slice holds it. The thread's own.
    std::weak_ptr<const zel::session::Frame> mKeptFrame;
    // The last frame of the run that ended, for replayLastFrame; null
    // while frames come. The thread's own.
    std::shared_ptr<const QByteArray> mLastRunFrame;
    // Set while replayLastFrame runs the steps: a stopped view draws then.
    bool mReplaying = false;
    std::mutex mPostMutex;
    // Set last by run(): what the thread did is ordered before what stop()
    // and the destructor do after wait() (Qt's join is invisible to
    // ThreadSanitizer).
    std::atomic<bool> mRunEnded { false };
};
