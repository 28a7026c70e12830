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
inline QByteArray frameOf(quint32 beams, quint32 samples, const SampleFill& fill)
{
    QByteArray bytes(int(vorl::ScanHeader::partSize(beams, samples, 0)), '\0');
    vorl::ScanHeader h;
    h.scanQty = 1;
    h.beamQty = beams;
    h.scanIndex = 0;
    h.samplesPerBeam = samples;
    h.headerMarker = 1;
    h.write(bytes.data());
    char* out = bytes.data() + vorl::ScanHeader::Size + vorl::ScanHeader::BeamHeaderSize * beams;
    for (quint32 beam = 0; beam < beams; ++beam) {
        for (quint32 k = 0; k < samples; ++k)
            qToLittleEndian<qint16>(fill ? fill(beam, k) : 0, out + 2 * (beam * samples + k));
    }
    return bytes;
}

// The picture of the screen tests: a ramp over the samples, and the three
// codes (no data, no interface, filtered) on the last three beams.
// The rows of a CSV file from its data-type line on: the header before it
// names the machine's paths, dates and versions.
inline QStringList csvBodyOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    while (!lines.isEmpty() && !lines.first().startsWith(QLatin1String("#Data Type")))
        lines.removeFirst();
    return lines;
}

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

inline qint16 rampWithCodes(quint32 beam, quint32 sample)
{
    if (beam >= 13)
        return qint16(0x7FF1 + int(beam) - 13);
    return qint16(sample * 128);
}

class ViewFixture : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        session::registerViewClasses();
        zel::logger::init();
        static const bool palettes = [] {
            YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
            return true;
        }();
        (void)palettes;
        mPrevious = session::DatafeedMutexLocker::setViolationHandler(
            [] { ADD_FAILURE() << "data-feed lock taken inside a transaction"; });
    }
    void TearDown() override
    {
        while (!mViews.empty())
            destroy(mViews.back().get());
        session::DatafeedMutexLocker::setViolationHandler(mPrevious);
        SessionFixture::TearDown();
    }

    // A recorded data file of `frames` frames of the given shape, opened
    // for analysis.
    config::File* dataFile(const QString& name, int frames, quint32 beams = 16, quint32 samples = 256,
        const SampleFill& fill = rampWithCodes)
    {
        return rasterFile(name, frames, beams, samples,
            [&fill](int, quint32 beam, quint32 sample) { return fill ? fill(beam, sample) : qint16(0); });
    }

    // A recorded file whose samples depend on the frame too.
    config::File* rasterFile(const QString& name, int frames, quint32 beams, quint32 samples,
        const std::function<qint16(int, quint32, quint32)>& fill)
    {
        config::File* live = openFile(QStringLiteral("live_") + name, int(beams), samples);
        const QString path = mDir.filePath(name + QStringLiteral(".utdata"));
        {
            Transaction guard;
            Storage& recording = live->beginTempRecording();
            for (int i = 0; i < frames; ++i)
                recording.setFrame(quint64(i),
                    frameOf(beams, samples, [&](quint32 beam, quint32 sample) { return fill(i, beam, sample); }));
            live->concludeTmpRecording();
            recording.close(true);
        }
        return reopenedAs(live, path, name);
    }

    // The live file's recording saved as a data file at `path`, then opened
    // again under `name` for analysis.
    config::File* reopenedAs(config::File* live, const QString& path, const QString& name)
    {
        {
            Transaction guard;
            sessionOf(live)->stopAcquisition(true);
            live->saveAs(path, false);
            files()->removeChild(live);
        }
        Transaction guard;
        auto* file = static_cast<config::File*>(files()->addNamedChild(name));
        file->load(path);
        return file;
    }

    // A gate of the view's scan over samples [first, last] at `percent`.
    static session::Gate* addGate(YView* view, const QString& name, int first, int last, double percent)
    {
        Transaction guard;
        session::CursorList* list = view->session()->cursors();
        list->beginChildrenChange();
        auto* gate = new session::Gate(
            list, name, -1, enums::CursorType::Gate, view->cursorManager().axisPair(), view->viewName());
        list->endChildrenChange();
        for (int i = 0; i < 2; ++i)
            gate->points()->addChild();
        const int samples[] = {first, last};
        // The end first: a start beyond the end is held back to it. Each
        // point is placed on a beam as the view layer places a flank (a
        // point of a gate free of the scan area has no focal law before).
        for (int i = 1; i >= 0; --i) {
            auto* point = static_cast<session::CursorPos*>(gate->points()->children().at(i));
            point->calculateFromUTPos(samples[i], 0);
            (*point)[QStringLiteral("sample")]->setVariantValue(samples[i]);
            (*point)[QStringLiteral("amplitude")]->setVariantValue(percent);
        }
        return gate;
    }

    static QString scanOf(config::File* file)
    {
        Transaction guard(true);
        return file->config()->scans()->children().first()->objectName();
    }

    static session::View2dData* entryOf(YView* view)
    {
        Transaction guard(true);
        return view->viewEntry();
    }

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

    YViewWidget* widgetOf(YView* view) const
    {
        return static_cast<YViewWidget*>(view->widget());
    }

    // Runs the event loop until the view's thread has rendered `total` times
    // in all. The count starts at 0 when the view is made, before anything
    // that makes it render, so a render that came before the call counts:
    // straight after makeView, show() or Play it waits for the first renders.
    bool waitForRenders(YView* view, int total = 1, int timeoutMs = 5000)
    {
        return waitUntil([&] { return view->viewThread()->renderCount() >= total; }, timeoutMs);
    }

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
    static SettleMarks& settleMarks()
    {
        static SettleMarks marks;
        return marks;
    }

    // Runs the GUI thread's events and the view thread's queue in turn until
    // two rounds in a row bring neither a pass nor a render: all that either
    // thread had posted is then done, however slowly it ran (a request the
    // GUI posts comes back as a pass one round later). False when the view
    // is still busy after `timeoutMs`, as it is while live frames arrive.
    bool settle(YView* view, int timeoutMs = 10000)
    {
        ViewThread* thread = view->viewThread();
        QElapsedTimer timer;
        timer.start();
        for (int calm = 0; calm < 2;) {
            const int passes = thread->passCount();
            const int renders = thread->renderCount();
            QCoreApplication::processEvents();
            if (thread->isRunning()) {
                // The marker captures nothing: what a posted call carries is
                // handed over by Qt's event queue, whose lock the thread
                // sanitizer cannot see. It counts its run under a lock of
                // ours, per thread, and this one has run once as many
                // markers ran there as were posted.
                const quint64 mine = settleMarks().post(thread);
                QMetaObject::invokeMethod(
                    thread, [] { settleMarks().reach(QThread::currentThread()); }, Qt::QueuedConnection);
                if (!waitUntil([&] { return settleMarks().reached(thread) >= mine; },
                        int(qMax<qint64>(0, timeoutMs - timer.elapsed()))))
                    return false;
            }
            QCoreApplication::processEvents();
            calm = passes == thread->passCount() && renders == thread->renderCount() ? calm + 1 : 0;
            if (calm < 2 && timer.elapsed() > timeoutMs)
                return false;
        }
        return true;
    }

    // The widget's picture once the thread has drawn and the events have run.
    QImage grabbed(YView* view)
    {
        EXPECT_TRUE(settle(view)) << "the view did not come to rest";
        return widgetOf(view)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Drops a view and its widget (the view first: it stops its thread).
    void destroy(YView* view)
    {
        for (size_t i = 0; i < mViews.size(); ++i) {
            if (mViews[i].get() == view) {
                mWidgets[i]->setView(nullptr);
                // The feed first, as the program's own kinds stop it in their
                // destructors: the tests' subclasses override what the view
                // thread calls, and go before the base would stop it.
                view->disconnectDataFeed();
                mViews.erase(mViews.begin() + long(i));
                mWidgets.erase(mWidgets.begin() + long(i));
                return;
            }
        }
    }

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
