/*
 * Turns a class name and a scan of an open file into a shown view frame, then drives and pictures
 * it. A frame is made only from a view type that the factory table offers and the chosen context
 * leaves unchanged, and the host owns it until it is closed or cleared. The static helpers need no
 * host: they work on a view handed to them, and the waiting ones judge progress by its thread's
 * render count. Grabbing settles the view first, and dragging hands mouse events straight to the
 * cursor manager.
 */
#include "views/tests/support/recordedviewhost.h"

#include "testsupport/waituntil.h"

#include "views/class/viewthread.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/yviewcursormanager.h"

#include "config/file.h"
#include "layout/layoutrecords.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>

namespace viewtest {

namespace {

// Both live contexts set the live flag and the encoder setup tells them apart: LiveEncoded gives
// live with setup 1, LiveTimeBased live with setup 0, Analysis neither.
StLayoutContext layoutContext(RecordedViewHost::Context context)
{
    StLayoutContext c;
    c.live = context != RecordedViewHost::Context::Analysis;
    c.encoderSetup = context == RecordedViewHost::Context::LiveEncoded ? 1 : 0;
    return c;
}

// The order is the preference of contextOf(): a class that several contexts can show gets the
// earliest of them, so analysis wins over live.
constexpr RecordedViewHost::Context kContexts[] = {RecordedViewHost::Context::Analysis,
    RecordedViewHost::Context::LiveTimeBased, RecordedViewHost::Context::LiveEncoded};

template <class F> bool runUntil(F done, int timeoutMs)
{
    return testsupport::runEventsUntil(done, timeoutMs);
}

} // namespace

RecordedViewHost::RecordedViewHost() = default;

RecordedViewHost::~RecordedViewHost()
{
    clear();
}

int RecordedViewHost::viewTypeOf(const QString& className, Context context)
{
    // Rows that cannot be created or carry no class name are passed over. Types from 64 up are not
    // looked at, so a larger table needs a larger bound here.
    for (int type = 0; type < 64; ++type) {
        const YViewFrame::FactoryRow row = YViewFrame::factoryRow(type);
        if (row.kind != YViewFrame::Creatable || !row.className || className != QLatin1String(row.className))
            continue;
        // The frame may turn a stored type into another one for its context. Only a type that
        // comes back unchanged shows the class asked for.
        if (YViewFrame::adaptViewType(type, layoutContext(context)) == type)
            return type;
    }
    return -1;
}

RecordedViewHost::Context RecordedViewHost::contextOf(const QString& className)
{
    for (Context c : kContexts) {
        if (viewTypeOf(className, c) >= 0)
            return c;
    }
    // No context shows the class. Analysis is returned all the same, and show() then finds no view
    // type and gives null.
    return Context::Analysis;
}

YViewFrame* RecordedViewHost::show(zel::config::File* file, const QString& className, int scanIndex, QSize size)
{
    return show(file, className, scanIndex, size, contextOf(className));
}

YViewFrame* RecordedViewHost::show(
    zel::config::File* file, const QString& className, int scanIndex, QSize size, Context context)
{
    const int type = viewTypeOf(className, context);
    if (type < 0 || !file)
        return nullptr;
    StViewInfo info;
    info.className = QStringLiteral("YViewFrame");
    info.fileName = file->objectName();
    info.subType = type;
    info.scanId = scanIndex;
    auto frame = std::make_unique<YViewFrame>();
    frame->resize(size);
    frame->loadViewInfo(&info, layoutContext(context));
    if (!frame->view())
        return nullptr;
    frame->show();
    QCoreApplication::processEvents();
    // The host keeps ownership and the caller gets a plain pointer, valid until close(), clear()
    // or the host's end.
    mFrames.push_back(std::move(frame));
    return mFrames.back().get();
}

void RecordedViewHost::close(YViewFrame* frame)
{
    // A pointer the host does not hold, null included, matches nothing and is ignored.
    for (auto it = mFrames.begin(); it != mFrames.end(); ++it) {
        if (it->get() == frame) {
            mFrames.erase(it);
            return;
        }
    }
}

void RecordedViewHost::clear()
{
    // One at a time from the back, which fixes the order of destruction as newest first; the
    // vector's own clear() promises none.
    while (!mFrames.empty())
        mFrames.pop_back();
}

bool RecordedViewHost::waitForRenders(YView* view, int count, int timeoutMs)
{
    // The baseline is read at this call: with 7 renders done and a count of 1 the target is 8. An
    // earlier render does not count, which is why rendersAfter() takes its target before the
    // action.
    return waitForRenderCount(view, renderCountOf(view) + count, timeoutMs);
}

bool RecordedViewHost::waitForRenderCount(YView* view, int target, int timeoutMs)
{
    return runUntil([&] { return renderCountOf(view) >= target; }, timeoutMs);
}

int RecordedViewHost::renderCountOf(YView* view)
{
    return view->viewThread()->renderCount();
}

void RecordedViewHost::settle(YView* view, int quietMs, int timeoutMs)
{
    // Settled when a round trip through both threads' queues brings no
    // render: what the GUI thread queued has reached the view thread and
    // what that rendered is back. Waiting for a quiet spell alone passed
    // over a render that a loaded machine delayed. The quiet spell stays
    // for what only a timer starts.
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer timer;
    timer.start();
    ViewThread* thread = view->viewThread();
    int last = thread->renderCount();
    int calmRounds = 0;
    while (timer.elapsed() < timeoutMs && (calmRounds < 2 || quiet.elapsed() <= quietMs)) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (thread->isRunning()) {
            // The flag is shared with the posted task because the wait can time out first; the
            // task may then run after this round has ended and still needs the flag.
            auto ran = std::make_shared<std::atomic<bool>>(false);
            if (thread->post([ran] { ran->store(true); }))
                runUntil([&] { return ran->load(); }, int(std::max<qint64>(1, timeoutMs - timer.elapsed())));
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const int now = thread->renderCount();
        // A render starts the count again, so the two calm rounds that end the loop are
        // consecutive. Running out of time ends it too, without telling the caller.
        if (now != last) {
            last = now;
            quiet.restart();
            calmRounds = 0;
        } else {
            ++calmRounds;
        }
        if (calmRounds >= 2 && quiet.elapsed() <= quietMs)
            QThread::msleep(5);
    }
}

QImage RecordedViewHost::grab(YViewFrame* frame)
{
    settle(frame->view());
    return frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage RecordedViewHost::grabView(YViewFrame* frame)
{
    settle(frame->view());
    return frame->view()->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

YViewCursor* RecordedViewHost::extractorOf(YView* view)
{
    YViewCursorManager& manager = view->cursorManager();
    for (int i = 0; i < manager.cursorCount(); ++i) {
        YViewCursor* cursor = manager.cursorAt(i);
        if (cursor && cursor->cursorType() == zel::enums::CursorType::CartesianExtractor)
            return cursor;
    }
    return nullptr;
}

int RecordedViewHost::scanFrameOf(YViewCursor* cursor)
{
    zel::param::Transaction guard(true);
    // The cursor needs a session cursor with at least one point: first() must not be called on an
    // empty list.
    auto* point = static_cast<zel::session::CursorPos*>(cursor->sessionCursor()->points()->children().first());
    return point->scanFrame()->variantValue().toInt();
}

namespace {

bool isFrameAxis(const zel::cursor::Axis& axis)
{
    return axis.kind() == zel::enums::Axis::ScanEncoder || axis.kind() == zel::enums::Axis::Frame;
}

} // namespace

bool RecordedViewHost::showsFramesAlong(YView* view)
{
    return isFrameAxis(view->horizontalAxis()) || isFrameAxis(view->verticalAxis());
}

bool RecordedViewHost::drag(YView* view, const QPoint& from, const QPoint& to)
{
    // The left button's events, with the buttons held while each happens.
    const auto mouse = [](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        return QMouseEvent(type, at, at, at, Qt::LeftButton, buttons, Qt::NoModifier);
    };
    YViewCursorManager& manager = view->cursorManager();
    QWidget widget;
    QMouseEvent hover = mouse(QEvent::MouseMove, from, Qt::NoButton);
    // The order is that of a real pointer: hover, press, move, release. The last two are sent even
    // when the press grabbed nothing, and the result reports the press alone.
    manager.mouseMove(&widget, &hover);
    QMouseEvent press = mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    const bool grabbed = manager.mousePress(&widget, &press);
    QMouseEvent move = mouse(QEvent::MouseMove, to, Qt::LeftButton);
    manager.mouseMove(&widget, &move);
    QMouseEvent release = mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    manager.mouseRelease(&widget, &release);
    return grabbed;
}

bool RecordedViewHost::dragAcrossFrames(YView* view, YViewCursor* cursor)
{
    cursor->setPosFromData();
    const QPoint at = cursor->pixelPos();
    const int width = view->renderData().width();
    const int height = view->renderData().height();
    const bool horizontal = isFrameAxis(view->horizontalAxis());
    // Pressed a quarter of the view away from the crossing of its lines.
    const QPoint from = horizontal ? QPoint(at.x(), at.y() < height / 2 ? at.y() + height / 4 : at.y() - height / 4)
                                   : QPoint(at.x() < width / 2 ? at.x() + width / 4 : at.x() - width / 4, at.y());
    // In a 640 x 400 view with frames across and the cursor at (100, 100), the press is at (100,
    // 200) and the release at (480, 200). With frames down instead, they are at (260, 100) and
    // (260, 300). A view with no frame axis takes the second form too, so ask showsFramesAlong()
    // first.
    const QPoint to = horizontal ? QPoint(at.x() < width / 2 ? width * 3 / 4 : width / 4, from.y())
                                 : QPoint(from.x(), at.y() < height / 2 ? height * 3 / 4 : height / 4);
    return drag(view, from, to);
}

QString RecordedViewHost::saveScreenshot(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("ECHOPLAN_SCREENSHOTS");
    if (dir.isEmpty())
        return QString();
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name);
    // An empty result means either that the variable is unset or that the write failed. The format
    // is PNG whatever suffix the name has.
    return image.save(path, "PNG") ? path : QString();
}

} // namespace viewtest
