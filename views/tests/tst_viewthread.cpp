// The view thread: coalesced passes, the cumulated redraw, the live filter,
// the size check, and a view that goes while its thread works.
#include "limitedemulator.h"
#include "viewfixture.h"
#include "yviewtestaccess.h"

#include "datasource/slice/slice.h"
#include "views/draw/ydraw2d.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <iterator>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace viewtest {
namespace {

class ViewThreadTest : public ViewFixture
{
};

TEST_F(ViewThreadTest, ABurstOfAnalysisRequestsGivesOneMorePass)
{
    config::File* file = dataFile(QStringLiteral("burst"), 400);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitUntil([&] { return view->viewThread()->passCount() >= 1; }));
    ASSERT_TRUE(settle(view));
    ViewThread* thread = view->viewThread();
    const int before = thread->passCount();
    // Held while they are posted, the thread finds all five requests queued
    // when it goes on, as it does when they come faster than it runs.
    QSemaphore held;
    QMetaObject::invokeMethod(thread, [&held] { held.acquire(); }, Qt::QueuedConnection);
    for (int i = 0; i < 5; ++i)
        QMetaObject::invokeMethod(thread, "requestPipelineAnalysisExec", Qt::QueuedConnection);
    held.release();
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(thread->passCount(), before + 1);
}

TEST_F(ViewThreadTest, TheDisplayConnectionGoesAndTheDestroyingMarkStopsRendering)
{
    config::File* file = dataFile(QStringLiteral("marks"), 4);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitForRenders(view));
    ASSERT_TRUE(settle(view));
    ViewThread* thread = view->viewThread();
    YViewWidget* widget = widgetOf(view);
    EXPECT_TRUE(thread->isDisplayConnected());
    EXPECT_FALSE(widget->isDestroying());
    EXPECT_FALSE(YViewWidget().isDestroying());

    // Every connection the thread sends goes, the display's included.
    int heard = 0;
    QObject listener;
    QObject::connect(thread, &ViewThread::displayFrame, &listener, [&heard] { ++heard; });
    thread->disconnectDisplay();
    EXPECT_FALSE(thread->isDisplayConnected());
    emit thread->displayFrame();
    EXPECT_EQ(heard, 0);
    // Any receiver's slot: made and remembered, or refused for a slot the
    // receiver lacks.
    QTimer started;
    EXPECT_TRUE(thread->connectDisplay(&started, SLOT(start())));
    EXPECT_TRUE(thread->isDisplayConnected());
    emit thread->displayFrame();
    QCoreApplication::processEvents();
    EXPECT_TRUE(started.isActive());
    EXPECT_FALSE(thread->connectDisplay(&started, SLOT(noSuchSlot())));
    EXPECT_FALSE(thread->isDisplayConnected());
    thread->disconnectDisplay();
    EXPECT_TRUE(thread->connectDisplay(widget));
    EXPECT_TRUE(thread->isDisplayConnected());

    // The widget's mark is the view's: once set, a pass asked for renders
    // nothing.
    widget->setDestroying();
    EXPECT_TRUE(widget->isDestroying());
    EXPECT_TRUE(view->widgetIsDestroying());
    const int renders = thread->renderCount();
    QMetaObject::invokeMethod(thread, "requestPipelineAnalysisExec", Qt::QueuedConnection);
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(thread->renderCount(), renders);
}

TEST_F(ViewThreadTest, ACumulatedRedrawWithoutSlicesRunsAFullPass)
{
    config::File* file = dataFile(QStringLiteral("cumulated"), 3);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitForRenders(view));
    settle(view);
    // With the slice kept, the redraw reads no file.
    const int passes = view->viewThread()->passCount();
    ASSERT_TRUE(rendersAfter(view, [&] {
        QMetaObject::invokeMethod(view->viewThread(), "requestCumulatedSlicesExec", Qt::QueuedConnection);
    }));
    EXPECT_EQ(view->viewThread()->passCount(), passes);
}

TEST_F(ViewThreadTest, ASliceOfAnotherSizeLogsBothSizesOnceAndDrawsNothing)
{
    config::File* file = dataFile(QStringLiteral("mismatch"), 1);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitForRenders(view));
    // The start-up may bring a second pass.
    ASSERT_TRUE(settle(view));
    ViewThread* thread = view->viewThread();
    const zel::datasource::Slice odd(10, 0, 0);
    const int rendered = thread->renderCount();
    // A slice made before a change of sizes is a passing state: an info
    // line (standard output), not an error.
    testing::internal::CaptureStdout();
    const std::string errors = capturedErrors([&] {
        for (int i = 0; i < 3; ++i)
            runOnViewThread(thread, [thread, odd] { thread->renderSlice(odd); });
    });
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(thread->renderCount(), rendered);
    const std::string line = "ExpectedDataSize=" + std::to_string(16 * 256 * 2) + ", received length=20";
    EXPECT_EQ(errors.find(line), std::string::npos) << errors;
    const size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
    const size_t start = log.rfind('\n', first) == std::string::npos ? 0 : log.rfind('\n', first) + 1;
    EXPECT_EQ(log.compare(start, 5, "INFO "), 0) << log;
}

TEST_F(ViewThreadTest, AnEmptySliceClearsTheBufferAndStillEmits)
{
    config::File* file = dataFile(QStringLiteral("empty"), 1);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitForRenders(view));
    ASSERT_TRUE(settle(view));
    ViewThread* thread = view->viewThread();
    // The thread emits into the spy: every render here is a blocking call,
    // and the view (with its thread) goes before the spy does.
    QSignalSpy shown(thread, &ViewThread::displayFrame);
    runOnViewThread(thread, [thread] { thread->renderSlice(zel::datasource::Slice()); });
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(view->isRendering());
    const auto background = [view] {
        session::DatafeedMutexLocker lock(view);
        return view->renderData().drawer()->image->pixel(5, 5)
            == (view->renderData().drawer()->backgroundColor | 0xFF000000u);
    };
    EXPECT_TRUE(background());
    // What the view shows is nothing: a search of its cursors finds the
    // frame that was there before no more.
    const auto showsNoSlice = [view] {
        const zel::datasource::SliceList last = view->lastSliceList();
        return std::all_of(last.slices.cbegin(), last.slices.cend(),
            [](const zel::datasource::Slice& slice) { return slice.isNull(); });
    };
    EXPECT_TRUE(showsNoSlice());
    ASSERT_TRUE(rendersAfter(view, [view] { view->updateViewThreadSettings(); }));
    ASSERT_TRUE(settle(view));
    EXPECT_FALSE(showsNoSlice());
    const int emitted = shown.count();
    runOnViewThread(thread, [thread] { thread->renderSliceList(zel::datasource::SliceList()); });
    EXPECT_EQ(shown.count(), emitted + 1);
    EXPECT_FALSE(view->isRendering());
    EXPECT_TRUE(background());
    EXPECT_TRUE(showsNoSlice());
    destroy(view);
}

TEST_F(ViewThreadTest, DestroyingAViewDuringAPassOverManyFramesReturnsAtOnce)
{
    config::File* file = dataFile(QStringLiteral("long"), 50, 16, 256);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitForRenders(view));
    // 20,000 frames: the ids repeat the file's.
    QList<quint32> ids;
    for (int i = 0; i < 20000; ++i)
        ids.append(quint32(i % 50));
    // The renders counted are the long pass's, not the start-up's.
    ASSERT_TRUE(settle(view));
    ASSERT_TRUE(rendersAfter(view, [&] {
        view->setPassFrames(ids);
        view->updateViewThreadSettings();
    }, 20));
    QElapsedTimer timer;
    std::string warnings = capturedErrors([&] {
        timer.start();
        destroy(view);
    });
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(warnings.find("yielding thread"), std::string::npos) << warnings;
}

TEST_F(ViewThreadTest, DestroyingAViewInsideATransactionWhileItsThreadWaitsDoesNotHang)
{
    config::File* file = dataFile(QStringLiteral("transaction"), 1);
    TestNcView* view = makeView(file);
    ASSERT_TRUE(waitForRenders(view));
    // Idle, the thread takes the call below at once.
    ASSERT_TRUE(settle(view));
    ViewThread* thread = view->viewThread();
    QElapsedTimer timer;
    timer.start();
    QSemaphore waiting;
    std::string errors = capturedErrors([&] {
        Transaction guard;
        // The thread now waits for the transaction this thread holds.
        QMetaObject::invokeMethod(thread, [&waiting] {
            waiting.release();
            Transaction wait(true);
        }, Qt::QueuedConnection);
        EXPECT_TRUE(waiting.tryAcquire(1, 5000));
        destroy(view);
    });
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_NE(errors.find("called inside a transaction"), std::string::npos) << errors;
}

TEST_F(ViewThreadTest, ABoundedPlayOnTheEmulatorRepaintsPerFrame)
{
    // A fixed number of frames, one at a time, however loaded the machine;
    // the emulator is shared by the executable's tests, so the limit goes
    // with this one.
    constexpr int kFrames = 10;
    const LimitedEmulator limited(emulator());
    vorl::Emu* emu = limited.emu();
    ASSERT_NE(emu, nullptr);
    config::File* file = openFile(QStringLiteral("live"), 16, 256, 100.0);
    TestNcView* view = makeView(file);
    // Stopped: the size waits, nothing runs, once what showing the view
    // posted has been handled.
    ASSERT_TRUE(settle(view));
    EXPECT_TRUE(view->resizePending());
    EXPECT_FALSE(view->viewThread()->isRunning());
    session::Session* s = sessionOf(file);
    FakeView delivered;
    ASSERT_TRUE(s->connectFrameReceiver(&delivered, "1executePipelineLive(zel::session::Frame)"));
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return !s->isDeviceIdle(); }, 10000));
    // A frame made before the view's thread takes live frames never reaches it.
    ASSERT_TRUE(waitUntil([&] { return view->viewThread()->receivesLiveFrames(); }, 10000));
    // Each frame is drawn and shown before the next is made.
    for (int i = 0; i < kFrames; ++i) {
        SCOPED_TRACE(i);
        const int renders = view->viewThread()->renderCount();
        const int paints = view->paintCount();
        emu->allowFrames(1);
        ASSERT_TRUE(waitUntil([&] { return delivered.ids().size() >= size_t(i + 1); }, 10000));
        ASSERT_TRUE(settle(view));
        EXPECT_EQ(view->viewThread()->renderCount(), renders + 1);
        EXPECT_TRUE(waitUntil([&] { return view->paintCount() > paints; }));
    }
    EXPECT_EQ(delivered.ids().size(), size_t(kFrames));
    EXPECT_EQ(s->lostFrames() + s->counterGaps(), 0u);
    EXPECT_EQ(view->renderData().width(), 256);
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
}

// A live slice that comes while the view's size waits (for the first paint,
// or while a resize restarts the feed) is kept, and drawn once the restarted
// feed has its settings; a newer frame drawn first, an empty slice or a
// slice of another size than the view's drops it. An empty slice also
// clears what the view shows, and the view then holds no slice. Each case
// holds a slice told apart by its scan position, and changes the view's
// width.
TEST_F(ViewThreadTest, ALiveSliceHeldWhileTheSizeWaitsIsDrawnOnceTheFeedHasItsSettings)
{
    // No frame of the device's: the test gives the view its slices.
    const LimitedEmulator limited(emulator());
    ASSERT_NE(limited.emu(), nullptr);
    config::File* file = openFile(QStringLiteral("held"), 16, 256, 100.0);
    TestNcView* view = makeView(file);
    ViewThread* thread = view->viewThread();
    YViewWidget* widget = widgetOf(view);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] {
        return thread->receivesLiveFrames() && view->dataFeedStarted() && !view->resizePending();
    }, 10000));
    ASSERT_TRUE(settle(view));
    constexpr quint32 kSamples = 16 * 256;
    ASSERT_EQ(view->feed().sliceBytes(), int(2 * kSamples));
    const auto drawnMark = [view] {
        const zel::datasource::SliceList last = view->lastSliceList();
        return last.slices.isEmpty() ? -1 : last.slices.first().scanPosition();
    };
    const auto showsNoSlice = [view] {
        const zel::datasource::SliceList last = view->lastSliceList();
        return std::all_of(last.slices.cbegin(), last.slices.cend(),
            [](const zel::datasource::Slice& slice) { return slice.isNull(); });
    };

    enum class Hold { SizeWaits, Resizing };
    enum class Then { Nothing, NewerFrameDrawn, EmptySlice };
    enum class Drawn { Held, Newer, None, Cleared };
    struct Case { const char* what; Hold hold; Then then; quint32 samples; Drawn drawn; };
    const Case cases[] = {
        {"the size waits for the first paint", Hold::SizeWaits, Then::Nothing, kSamples, Drawn::Held},
        {"a resize restarts the feed", Hold::Resizing, Then::Nothing, kSamples, Drawn::Held},
        {"a newer frame is drawn before the settings", Hold::SizeWaits, Then::NewerFrameDrawn, kSamples, Drawn::Newer},
        {"an empty slice comes", Hold::SizeWaits, Then::EmptySlice, kSamples, Drawn::Cleared},
        {"the slice is not of the view's size", Hold::SizeWaits, Then::Nothing, 10, Drawn::None},
        {"a resize, the slice not of the view's size", Hold::Resizing, Then::Nothing, 10, Drawn::None},
    };
    const std::string errors = capturedErrors([&] {
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.what);
            const qint32 heldMark = qint32(i) + 1;
            const qint32 newerMark = qint32(i) + 101;
            const int width = i % 2 == 0 ? 240 : 256;
            const zel::datasource::Slice held(c.samples, heldMark, 0);
            const int renders = thread->renderCount();
            const qint32 before = drawnMark();
            if (c.hold == Hold::SizeWaits) {
                // As before the first paint: the widget draws nothing yet,
                // and the size waits for it.
                widget->setUpdatesEnabled(false);
                widget->resize(width, 128);
                ASSERT_TRUE(view->resizePending());
                runOnViewThread(thread, [thread, held] { thread->renderSlice(held); });
            } else {
                // The widget's resize is under way: the render that came
                // meanwhile is skipped.
                view->setWidgetResizing(true);
                runOnViewThread(thread, [thread, held] { thread->renderSlice(held); });
                view->setWidgetResizing(false);
            }
            EXPECT_EQ(thread->renderCount(), renders);
            if (c.then == Then::NewerFrameDrawn) {
                // The size is applied here, its settings queued behind a
                // newer frame that waits until then.
                QSemaphore applied;
                const zel::datasource::Slice newer(kSamples, newerMark, 0);
                thread->post([&applied, thread, newer] {
                    applied.acquire();
                    thread->renderSlice(newer);
                });
                widget->setUpdatesEnabled(true);
                view->refreshSize();
                EXPECT_FALSE(view->resizePending());
                applied.release();
            } else if (c.then == Then::EmptySlice) {
                runOnViewThread(thread, [thread] { thread->renderSlice(zel::datasource::Slice()); });
            }
            if (c.hold == Hold::SizeWaits)
                widget->setUpdatesEnabled(true);
            else
                widget->resize(width, 128);
            ASSERT_TRUE(settle(view));
            EXPECT_FALSE(view->resizePending());
            EXPECT_EQ(view->renderData().width(), width);
            EXPECT_EQ(thread->renderCount(), renders + (c.drawn == Drawn::Held || c.drawn == Drawn::Newer ? 1 : 0));
            if (c.drawn == Drawn::Held)
                EXPECT_EQ(drawnMark(), heldMark);
            else if (c.drawn == Drawn::Newer)
                EXPECT_EQ(drawnMark(), newerMark);
            else if (c.drawn == Drawn::Cleared)
                EXPECT_TRUE(showsNoSlice());
            else
                EXPECT_EQ(drawnMark(), before);
            // Drawn or dropped, it is gone: the settings again draw nothing.
            const int after = thread->renderCount();
            view->updateViewThreadSettings();
            ASSERT_TRUE(settle(view));
            EXPECT_EQ(thread->renderCount(), after);
        }
    });
    // A slice of another size is dropped, not drawn against the view's size.
    EXPECT_EQ(errors.find("Buffer size still different"), std::string::npos) << errors;
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    destroy(view);
}

// A view whose encoded flag the live-filter test sets.
class FilterView : public TestNcView
{
public:
    using TestNcView::TestNcView;
    void setEncoded(bool encoded) { YViewTestAccess::setEncoded(*this, encoded); }
};

// Hands out the device a test chooses for the frames it makes.
class FilterFrameOwner : public session::FrameOwner
{
public:
    void frameReleased(quint64) override {}
    vorl::Device* frameDevice() const override { return device; }
    vorl::Device* device = nullptr;
};

TEST_F(ViewThreadTest, TheLiveFilterDrawsOnlyTheLatestValidFrameOfATriggeringDevice)
{
    // Two frames of the emulator, then the test's own.
    constexpr int kFrames = 2;
    const LimitedEmulator limited(emulator());
    vorl::Emu* emu = limited.emu();
    ASSERT_NE(emu, nullptr);
    config::File* file = openFile(QStringLiteral("filter"), 16, 256, 100.0);
    FilterView* view = makeView<FilterView>(file);
    ViewThread* thread = view->viewThread();
    session::Session* s = sessionOf(file);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return thread->receivesLiveFrames(); }, 10000));
    ASSERT_TRUE(settle(view));
    const int rendersBefore = thread->renderCount();
    emu->allowFrames(kFrames);
    ASSERT_TRUE(waitUntil([&] { return thread->renderCount() >= rendersBefore + kFrames; }, 10000));
    runOnViewThread(thread, [s, thread] {
        Transaction guard;
        s->disconnectFrameReceiver(thread, SLOT(executePipelineLive(zel::session::Frame)));
    });
    ASSERT_TRUE(settle(view));
    EXPECT_EQ(thread->renderCount(), rendersBefore + kFrames);
    EXPECT_EQ(s->lostFrames() + s->counterGaps(), 0u);
    const session::Frame current = s->currentFrame();
    vorl::Device* triggering = current.device();
    ASSERT_NE(triggering, nullptr);
    ASSERT_EQ(triggering->status(), vorl::Device::Triggering);
    vorl::Emu idle(QStringLiteral("emu-filter-idle"), triggering->hwName());
    vorl::Emu stopping(QStringLiteral("emu-filter-stopping"), triggering->hwName());
    stopping.setStatus(vorl::Device::Stopping);

    // Copies of the device's frame, the second with header byte 48 cleared.
    const QByteArray valid(current.data().data(), int(current.data().size()));
    ASSERT_GT(valid.size(), 48);
    ASSERT_NE(valid[48], '\0');
    QByteArray unmarked = valid;
    unmarked[48] = '\0';
    FilterFrameOwner owner;
    auto link = std::make_shared<session::FrameLink>();
    link->owner = &owner;
    quint64 nextId = current.id() + 1000;
    auto frameOf = [&](const QByteArray& bytes) {
        return session::Frame(new session::FrameData(
            nextId++, vorl::FrameData(bytes.constData(), quint32(bytes.size())), link));
    };

    // A frame cut to `size` bytes (0: whole) is shorter than its header.
    struct Case { const char* what; bool encoded; bool empty; vorl::Device* device; bool marked; bool superseded; int size; int rendered; };
    const Case cases[] = {
        {"a valid frame", false, false, triggering, true, false, 0, 1},
        {"id 0", false, true, triggering, true, false, 0, 0},
        {"an idle device", false, false, &idle, true, false, 0, 0},
        {"a stopping device", false, false, &stopping, true, false, 0, 0},
        {"no device", false, false, nullptr, true, false, 0, 0},
        {"header byte 48 = 0", false, false, triggering, false, false, 0, 0},
        {"superseded, not encoded", false, false, triggering, true, true, 0, 1},
        {"superseded, encoded", true, false, triggering, true, true, 0, 0},
        {"latest, encoded", true, false, triggering, true, false, 0, 1},
        {"id 0, encoded", true, true, triggering, true, false, 0, 0},
        {"an idle device, encoded", true, false, &idle, true, false, 0, 0},
        {"8 bytes, encoded", true, false, triggering, true, false, 8, 0},
        {"16 bytes, encoded", true, false, triggering, true, false, 16, 0},
        {"255 bytes, not encoded", false, false, triggering, true, false, 255, 0},
    };
    // The cut frames' bytes outlive the view, as the device's do.
    std::list<QByteArray> cut;
    const std::string errors = capturedErrors([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            owner.device = c.device;
            const QByteArray& bytes = c.marked ? valid : unmarked;
            if (c.size)
                cut.push_back(bytes.left(c.size));
            session::Frame frame = c.empty ? session::Frame() : frameOf(c.size ? cut.back() : bytes);
            if (c.superseded)
                frame.setNext(frameOf(valid));
            view->setEncoded(c.encoded);
            const int before = thread->renderCount();
            runOnViewThread(thread, [thread, frame] { thread->executePipelineLive(frame); });
            EXPECT_EQ(thread->renderCount(), before + c.rendered);
        }
    });
    // The first short frame gives the reason, once for the view.
    const std::string reason = "dropped a frame of 8 bytes, shorter than its 256-byte header";
    EXPECT_NE(errors.find(reason), std::string::npos) << errors;
    const size_t first = errors.find("dropped a frame of");
    EXPECT_EQ(errors.find("dropped a frame of", first + 1), std::string::npos) << errors;
    view->setEncoded(false);
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    // The steps may keep the last frame's bytes: the view goes before them.
    destroy(view);
}

// Records the frames let go, from whichever thread lets them go.
class ReleaseRecorder : public session::FrameOwner
{
public:
    void frameReleased(quint64 id) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mReleased.push_back(id);
    }
    vorl::Device* frameDevice() const override { return device; }
    std::vector<quint64> released() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mReleased;
    }
    vorl::Device* device = nullptr;

private:
    mutable std::mutex mMutex;
    std::vector<quint64> mReleased;
};

// A live view draws from the frame's own bytes and keeps the frame (not a
// copy) until the next one; a frame it does not draw (frozen) or the run's
// end lets the kept one go, and what it shows then holds its own copy.
TEST_F(ViewThreadTest, ALiveViewKeepsItsFrameUntilTheNextOneAndLetsGoAtTheRunsEnd)
{
    const LimitedEmulator limited(emulator());
    vorl::Emu* emu = limited.emu();
    ASSERT_NE(emu, nullptr);
    config::File* file = openFile(QStringLiteral("kept"), 16, 256, 100.0);
    TestNcView* view = makeView(file);
    ViewThread* thread = view->viewThread();
    session::Session* s = sessionOf(file);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return thread->receivesLiveFrames(); }, 10000));
    ASSERT_TRUE(settle(view));
    const int rendersBefore = thread->renderCount();
    emu->allowFrames(1);
    ASSERT_TRUE(waitUntil([&] { return thread->renderCount() > rendersBefore; }, 10000));
    runOnViewThread(thread, [s, thread] {
        Transaction guard;
        s->disconnectFrameReceiver(thread, SLOT(executePipelineLive(zel::session::Frame)));
    });
    ASSERT_TRUE(settle(view));
    const session::Frame current = s->currentFrame();
    ASSERT_NE(current.device(), nullptr);
    const QByteArray bytes(current.data().data(), int(current.data().size()));
    ReleaseRecorder owner;
    owner.device = current.device();
    auto link = std::make_shared<session::FrameLink>();
    link->owner = &owner;
    const auto feed = [&](quint64 id) {
        session::Frame frame = id == 0 ? session::Frame()
                                       : session::Frame(new session::FrameData(
                                           id, vorl::FrameData(bytes.constData(), quint32(bytes.size())), link));
        runOnViewThread(thread, [thread, frame] { thread->executePipelineLive(frame); });
    };
    const auto shown = [&] {
        const zel::datasource::SliceList list = view->lastSliceList();
        return list.slices.isEmpty() ? zel::datasource::Slice() : list.slices.first();
    };
    const auto inFrame = [&](const zel::datasource::Slice& slice) {
        const auto* first = reinterpret_cast<const char*>(slice.samples());
        return first >= bytes.constData() && first < bytes.constData() + bytes.size();
    };

    const auto samplesShown = [&] {
        const zel::datasource::Slice slice = shown();
        return QVector<qint16>(slice.samples(), slice.samples() + slice.sampleQty());
    };
    using Ids = std::vector<quint64>;

    feed(1);
    EXPECT_TRUE(inFrame(shown()));
    const QVector<qint16> drawn = samplesShown();
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(owner.released(), Ids());
    feed(2);
    EXPECT_TRUE(inFrame(shown()));
    EXPECT_EQ(owner.released(), Ids({ 1 }));
    view->freeze();
    const int renders = thread->renderCount();
    feed(3);
    EXPECT_EQ(thread->renderCount(), renders);
    EXPECT_FALSE(inFrame(shown()));
    EXPECT_EQ(samplesShown(), drawn);
    EXPECT_EQ(owner.released(), Ids({ 1, 2 }));
    view->unfreeze();
    feed(0);
    EXPECT_EQ(owner.released(), Ids({ 1, 2, 3 }));
    EXPECT_EQ(samplesShown(), drawn);
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    destroy(view);
}

// Records the released frames and lets a writer wait for one.
class WaitingRecorder : public session::FrameOwner
{
public:
    void frameReleased(quint64 id) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mReleased.push_back(id);
        mCondition.notify_all();
    }
    vorl::Device* frameDevice() const override { return device; }
    bool waitFor(quint64 id)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        return mCondition.wait_for(lock, std::chrono::seconds(30), [&] {
            return std::find(mReleased.begin(), mReleased.end(), id) != mReleased.end();
        });
    }
    std::vector<quint64> released() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mReleased;
    }
    vorl::Device* device = nullptr;

private:
    mutable std::mutex mMutex;
    std::condition_variable mCondition;
    std::vector<quint64> mReleased;
};

// Two live views of one file, taken off the session once each drew a frame
// of it: from then on only the test feeds them, frames over its own bytes
// whose releases the recorder sees.
class LiveViewPair : public ViewThreadTest
{
protected:
    // False when a view drew no frame of the session.
    bool start(const QString& name)
    {
        mLimited = std::make_unique<LimitedEmulator>(emulator());
        vorl::Emu* emu = mLimited->emu();
        if (!emu)
            return false;
        file = openFile(name, 16, 256, 100.0);
        views = { makeView(file), makeView(file) };
        session::Session* s = sessionOf(file);
        if (!setUserState(file, enums::UserState::Play))
            return false;
        std::vector<int> before;
        for (TestNcView* view : views) {
            if (!waitUntil([view] { return view->viewThread()->receivesLiveFrames(); }, 10000) || !settle(view))
                return false;
            before.push_back(view->viewThread()->renderCount());
        }
        emu->allowFrames(1);
        for (size_t i = 0; i < views.size(); ++i) {
            ViewThread* thread = views[i]->viewThread();
            if (!waitUntil([thread, &before, i] { return thread->renderCount() > before[i]; }, 10000))
                return false;
            runOnViewThread(thread, [s, thread] {
                Transaction guard;
                s->disconnectFrameReceiver(thread, SLOT(executePipelineLive(zel::session::Frame)));
            });
            if (!settle(views[i]))
                return false;
        }
        owner.device = s->currentFrame().device();
        link->owner = &owner;
        return owner.device != nullptr;
    }
    void TearDown() override
    {
        link->owner = nullptr;
        if (file) {
            EXPECT_TRUE(setUserState(file, enums::UserState::Stop));
        }
        for (TestNcView* view : views)
            destroy(view);
        // Before the fixture lets the device go.
        mLimited.reset();
        ViewThreadTest::TearDown();
    }

    // A frame over `bytes` (null: the empty frame, which no view draws).
    session::Frame frameOver(quint64 id, const QByteArray* bytes) const
    {
        if (!bytes)
            return session::Frame();
        return session::Frame(
            new session::FrameData(id, vorl::FrameData(bytes->constData(), quint32(bytes->size())), link));
    }
    static zel::datasource::Slice shown(YView* view)
    {
        const zel::datasource::SliceList list = view->lastSliceList();
        return list.slices.isEmpty() ? zel::datasource::Slice() : list.slices.first();
    }

    config::File* file = nullptr;
    std::vector<TestNcView*> views;
    WaitingRecorder owner;
    std::shared_ptr<session::FrameLink> link = std::make_shared<session::FrameLink>();

private:
    std::unique_ptr<LimitedEmulator> mLimited;
};

bool inBytes(const zel::datasource::Slice& slice, const QByteArray& bytes)
{
    const auto* first = reinterpret_cast<const char*>(slice.samples());
    return first >= bytes.constData() && first < bytes.constData() + bytes.size();
}

QVector<qint16> samplesOf(const zel::datasource::Slice& slice)
{
    return QVector<qint16>(slice.samples(), slice.samples() + slice.sampleQty());
}

// Two views fed one frame show it from the same bytes, the frame's own; a
// slice taken from a view keeps showing its frame after the next one came;
// and once the views let the frame go they share one copy of it.
TEST_F(LiveViewPair, ViewsFedOneFrameShareItsSamplesAndOneCopyOnceTheyLetItGo)
{
    ASSERT_TRUE(start(QStringLiteral("shared")));
    const QByteArray first = frameOf(16, 256, [](quint32 beam, quint32 k) { return qint16(100 * beam + k); });
    const QByteArray second = frameOf(16, 256, [](quint32 beam, quint32 k) { return qint16(-100 * beam - k); });
    const auto feed = [&](quint64 id, const QByteArray* bytes) {
        const session::Frame frame = frameOver(id, bytes);
        for (TestNcView* view : views) {
            ViewThread* thread = view->viewThread();
            runOnViewThread(thread, [thread, frame] { thread->executePipelineLive(frame); });
        }
    };
    using Ids = std::vector<quint64>;

    feed(1, &first);
    zel::datasource::Slice held = shown(views[0]);
    ASSERT_FALSE(held.isNull());
    EXPECT_TRUE(inBytes(held, first));
    EXPECT_EQ(shown(views[1]).samples(), held.samples());
    const QVector<qint16> firstSamples = samplesOf(held);

    feed(2, &second);
    for (TestNcView* view : views)
        EXPECT_TRUE(inBytes(shown(view), second));
    // What was taken before still shows the first frame, which it keeps.
    EXPECT_TRUE(inBytes(held, first));
    EXPECT_EQ(samplesOf(held), firstSamples);
    EXPECT_EQ(owner.released(), Ids());
    held = zel::datasource::Slice();
    EXPECT_EQ(owner.released(), Ids({ 1 }));

    // The run's end: the views let the second frame go and keep its picture.
    const QVector<qint16> secondSamples = samplesOf(shown(views[0]));
    feed(0, nullptr);
    EXPECT_EQ(owner.released(), Ids({ 1, 2 }));
    const zel::datasource::Slice one = shown(views[0]);
    const zel::datasource::Slice other = shown(views[1]);
    EXPECT_FALSE(inBytes(one, second));
    EXPECT_EQ(samplesOf(one), secondSamples);
    EXPECT_EQ(one.samples(), other.samples());
}

// A writer thread publishes a fixed number of frames into a ring of three
// buffers, as a device does, rewriting a buffer only once its last frame is
// released, and lets the views let go of a frame now and then; the views'
// threads and this thread read what the views show meanwhile. No reader
// ever sees a frame change under it: every slice holds one frame's value.
TEST_F(LiveViewPair, ReadersNeverSeeAFrameChangeWhileAWriterPublishesNewOnes)
{
    constexpr int kFrames = 40;
    constexpr int kRing = 3;
    ASSERT_TRUE(start(QStringLiteral("writer")));
    std::vector<QByteArray> ring(kRing, frameOf(16, 256, nullptr));
    for (QByteArray& bytes : ring)
        bytes.detach();
    // What the views show from the start is one of the test's frames.
    const QByteArray start = frameOf(16, 256, nullptr);
    const session::Frame first = frameOver(1000, &start);
    for (TestNcView* view : views) {
        ViewThread* thread = view->viewThread();
        runOnViewThread(thread, [thread, first] { thread->executePipelineLive(first); });
    }
    std::atomic<bool> written { false };
    std::atomic<bool> failed { false };
    std::thread writer([&] {
        for (int k = 1; k <= kFrames && !failed.load(); ++k) {
            QByteArray& bytes = ring[size_t(k % kRing)];
            if (k > kRing && !owner.waitFor(quint64(k - kRing))) {
                failed.store(true);
                break;
            }
            const QByteArray fresh = frameOf(16, 256, [k](quint32, quint32) { return qint16(k); });
            std::memcpy(bytes.data(), fresh.constData(), size_t(fresh.size()));
            const session::Frame frame(
                new session::FrameData(quint64(k), vorl::FrameData(bytes.constData(), quint32(bytes.size())), link));
            for (TestNcView* view : views) {
                ViewThread* thread = view->viewThread();
                thread->post([thread, frame] { thread->executePipelineLive(frame); });
                // Let go now and then: the views move onto one copy at once.
                if (k % 4 == 0)
                    thread->post([thread] { thread->executePipelineLive(session::Frame()); });
            }
        }
        written.store(true);
    });
    int checked = 0;
    int mixed = 0;
    const auto check = [&] {
        for (TestNcView* view : views) {
            const zel::datasource::Slice slice = shown(view);
            if (slice.isNull())
                continue;
            const qint16 value = slice[0];
            for (quint32 i = 0; i < slice.sampleQty(); ++i)
                mixed += slice[i] != value ? 1 : 0;
            ++checked;
        }
    };
    while (!written.load()) {
        check();
        std::this_thread::yield();
    }
    writer.join();
    ASSERT_FALSE(failed.load()) << "a frame was never released";
    for (TestNcView* view : views)
        ASSERT_TRUE(settle(view));
    check();
    EXPECT_EQ(mixed, 0);
    EXPECT_GT(checked, 0);
    for (TestNcView* view : views)
        EXPECT_EQ(shown(view)[0], qint16(kFrames));
    for (TestNcView* view : views) {
        ViewThread* thread = view->viewThread();
        runOnViewThread(thread, [thread] { thread->executePipelineLive(session::Frame()); });
    }
    EXPECT_TRUE(owner.waitFor(quint64(kFrames)));
}

// Throws from a render hook (view thread) and from a settings builder (a
// slot of the GUI thread).
class ThrowingView : public TestNcView
{
public:
    using TestNcView::TestNcView;
    void beforeRenderSlices(const zel::datasource::SliceList&) override
    {
        if (throwing)
            throw std::runtime_error("render hook failed");
    }
    void cumulatorSettings(zel::param::Transaction&, zel::datasource::CumulatorSettings&) override
    {
        if (throwing)
            throw zel::Exception(QStringLiteral("settings failed"), zel::Exception::SeverityError);
    }
    std::atomic<bool> throwing { false };
};

TEST_F(ViewThreadTest, NoExceptionLeavesASlotOrAQueuedCall)
{
    config::File* file = dataFile(QStringLiteral("throwing"), 1);
    ThrowingView* view = makeView<ThrowingView>(file);
    ASSERT_TRUE(waitForRenders(view));
    ASSERT_TRUE(settle(view));
    view->throwing = true;
    const int passes = view->viewThread()->passCount();
    const std::string errors = capturedErrors([&] {
        view->updateViewThreadSettings();
        // The pass ends after its render hook threw.
        EXPECT_TRUE(waitUntil([&] { return view->viewThread()->passCount() > passes; }, 10000));
    });
    EXPECT_NE(errors.find("Failed in YView::updateViewThreadSettings  : settings failed"), std::string::npos) << errors;
    EXPECT_NE(errors.find("render hook failed"), std::string::npos) << errors;
    EXPECT_FALSE(view->isRendering());
    view->throwing = false;
    EXPECT_TRUE(rendersAfter(view, [&] { view->updateViewThreadSettings(); }));
}

} // namespace
} // namespace viewtest
