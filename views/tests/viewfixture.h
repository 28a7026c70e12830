// A root with the emulated devices, recorded data files made from frames
// built here, and TestNcView widgets on them. The data-feed lock's order
// violation fails the running test.
#pragma once

#include "session/tests/sessionfixture.h"

#include "views/class/viewthread.h"
#include "views/class/yview.h"
#include "views/class/yviewwidget.h"
#include "views/tests/testncview.h"

#include "config/scans/scan.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/datafeedmutexlocker.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"
#include "session/views/options/options2d.h"
#include "session/views/viewoptions2ddata.h"
#include "vorl/framedata.h"
#include "ylib/colorpalette.h"
#include "ylib/logger.h"
#include "ylib/yxmlcolorpalette.h"

#include <QtEndian>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace viewtest {

using namespace sessiontest;

// Runs call on the view thread and returns when it has run: a blocking
// queued call that ThreadSanitizer can follow (Qt's own hands over through
// a semaphore it does not see, so the call's arguments on this stack showed
// as racing). ViewThread::post() publishes what the call captured.
template <typename Call> void runOnViewThread(ViewThread* thread, Call call)
{
    std::mutex mutex;
    std::condition_variable condition;
    bool ran = false;
    thread->post([&] {
        try {
            call();
        } catch (...) {
            ADD_FAILURE() << "the call on the view thread threw";
        }
        std::lock_guard<std::mutex> lock(mutex);
        ran = true;
        condition.notify_one();
    });
    std::unique_lock<std::mutex> lock(mutex);
    condition.wait(lock, [&] { return ran; });
}

// Sample k of beam b of a test frame.
using SampleFill = std::function<qint16(quint32 beam, quint32 sample)>;

// One frame of one scan block as the devices write it; byte 48 of the header
// (the live filter reads it) is set.
QByteArray frameOf(quint32 beams, quint32 samples, const SampleFill& fill);

// The picture of the screen tests: a ramp over the samples, and the three
// codes (no data, no interface, filtered) on the last three beams.
// The rows of a CSV file from its data-type line on: the header before it
// names the machine's paths, dates and versions.
QStringList csvBodyOf(const QString& path);

#ifdef ECHOPLAN_TEST_DATA
// The body of `path` against the golden file `golden` in the test data;
// ECHOPLAN_WRITE_GOLDEN set copies the file there first.
inline void expectGoldenCsv(const QString& path, const char* golden)
{
    const QString goldenPath = QStringLiteral(ECHOPLAN_TEST_DATA "/") + QLatin1String(golden);
    if (!qEnvironmentVariableIsEmpty("ECHOPLAN_WRITE_GOLDEN")) {
        QFile::remove(goldenPath);
        QFile::copy(path, goldenPath);
    }
    const QStringList body = csvBodyOf(path);
    EXPECT_FALSE(body.isEmpty()) << path.toStdString();
    EXPECT_EQ(body, csvBodyOf(goldenPath)) << golden;
}
#endif

qint16 rampWithCodes(quint32 beam, quint32 sample);

class ViewFixture : public SessionFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A recorded data file of `frames` frames of the given shape, opened
    // for analysis.
    config::File* dataFile(const QString& name, int frames, quint32 beams = 16, quint32 samples = 256,
        const SampleFill& fill = rampWithCodes);

    // A recorded file whose samples depend on the frame too.
    config::File* rasterFile(const QString& name, int frames, quint32 beams, quint32 samples,
        const std::function<qint16(int, quint32, quint32)>& fill);

    // The live file's recording saved as a data file at `path`, then opened
    // again under `name` for analysis.
    config::File* reopenedAs(config::File* live, const QString& path, const QString& name);

    // A gate of the view's scan over samples [first, last] at `percent`.
    static session::Gate* addGate(YView* view, const QString& name, int first, int last, double percent);

    static QString scanOf(config::File* file);
    static session::View2dData* entryOf(YView* view);

    // A view on the file as its frame makes it, shown in a widget of the
    // given size (not shown when `show` is false).
    template <class V = TestNcView>
    V* makeView(config::File* file, int width = 256, int height = 128, bool show = true,
        const QString& palette = QStringLiteral("Grayscale"))
    {
        auto view = std::make_unique<V>(file->objectName(), scanOf(file));
        {
            Transaction guard;
            auto* options = view->viewEntry()->options();
            options->palette()->setValue(BaseType<QString>(palette));
        }
        auto widget = std::make_unique<YViewWidget>();
        widget->setView(view.get());
        view->setInitialising(true);
        view->initialize();
        view->setWidget(widget.get());
        view->setInitialising(false);
        widget->resize(width, height);
        if (show)
            widget->show();
        V* raw = view.get();
        mViews.push_back(std::move(view));
        mWidgets.push_back(std::move(widget));
        return raw;
    }

    YViewWidget* widgetOf(YView* view) const;

    // Runs the event loop until the view's thread has rendered `total` times
    // in all. The count starts at 0 when the view is made, before anything
    // that makes it render, so a render that came before the call counts:
    // straight after makeView, show() or Play it waits for the first renders.
    bool waitForRenders(YView* view, int total = 1, int timeoutMs = 5000);

    // Runs `action`, then waits for `count` renders that came after it began
    // (the count is taken first: the view thread may render before the call
    // returns).
    template <class F> bool rendersAfter(YView* view, F&& action, int count = 1, int timeoutMs = 5000)
    {
        const int target = view->viewThread()->renderCount() + count;
        action();
        return waitUntil([&] { return view->viewThread()->renderCount() >= target; }, timeoutMs);
    }

    // Markers posted to and run on each view thread, for settle().
    struct SettleMarks {
        std::mutex lock;
        QHash<QThread*, quint64> posted;
        QHash<QThread*, quint64> ran;
        quint64 post(QThread* t)
        {
            std::lock_guard<std::mutex> hold(lock);
            return ++posted[t];
        }
        void reach(QThread* t)
        {
            std::lock_guard<std::mutex> hold(lock);
            ++ran[t];
        }
        quint64 reached(QThread* t)
        {
            std::lock_guard<std::mutex> hold(lock);
            return ran.value(t);
        }
    };
    static SettleMarks& settleMarks();

    // Runs the GUI thread's events and the view thread's queue in turn until
    // two rounds in a row bring neither a pass nor a render: all that either
    // thread had posted is then done, however slowly it ran (a request the
    // GUI posts comes back as a pass one round later). False when the view
    // is still busy after `timeoutMs`, as it is while live frames arrive.
    bool settle(YView* view, int timeoutMs = 10000);

    // The widget's picture once the thread has drawn and the events have run.
    QImage grabbed(YView* view);

    // Drops a view and its widget (the view first: it stops its thread).
    void destroy(YView* view);

    // The error lines written while f runs.
    template <class F>
    static std::string capturedErrors(F f)
    {
        testing::internal::CaptureStderr();
        f();
        return testing::internal::GetCapturedStderr();
    }

    std::vector<std::unique_ptr<YView>> mViews;
    std::vector<std::unique_ptr<YViewWidget>> mWidgets;
    session::DatafeedMutexLocker::ViolationHandler mPrevious;
};

} // namespace viewtest
