// A long live acquisition as an inspector runs one: a new file of the default
// product on the emulated unit, Play, the four-view standard layout (S/A/B/C)
// dropped onto the sheet, Record, then frames as the device paces them for
// ECHOPLAN_SOAK_SECONDS (15 by default). The resident memory is sampled every
// ECHOPLAN_SOAK_SAMPLE_SECONDS (5 by default, at least 1); the samples of the
// first ECHOPLAN_SOAK_WARMUP_SECONDS (a quarter of the run, at most 300 s by
// default) do not count for the growth: caches and pools fill then, and the
// device's 64 MiB frame ring is touched page by page over its first lap
// (about a minute at the default frame rate). At the end
// it prints the frames made, recorded and lost, what each view drew, and the
// growth per hour after the warm-up; no frame may be lost.
#include "echoplanR7/tests/e2e/e2esupport.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/sheets/sheet.h"
#include "echoplanR7/shell/startup.h"
#include "views/class/viewthread.h"
#include "views/class/yview.h"
#include "config/file.h"
#include "paramsys/transaction.h"
#include "session/recording/recorder.h"
#include "session/session.h"
#include "vorl/device.h"
#include "vorl/emu.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

using zel::param::Transaction;

namespace {

using e2e::committedState;
using e2e::fileOf;

// An unset variable, text that is no whole number, zero and a negative value all give the
// fallback. "30" gives 30; "0" and "abc" give the fallback, so a value from the environment is at
// least 1.
int secondsFromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The resident set of this process in bytes, and the part of it that no
// file backs (mapped files, such as a recording, count in the first).
struct Resident
{
    double all = 0.0;
    double anonymous = 0.0;
};

Resident residentBytes()
{
    // Linux gives the process's memory here in pages, as numbers separated by spaces. If the file
    // can't be opened or has fewer than three numbers, both results stay 0.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 3)
        return {};
    const double page = double(sysconf(_SC_PAGESIZE));
    // The second number is the resident pages, the third those of them that are shared or backed
    // by a file. With 4096-byte pages, "5000 1200 300" gives 1200 * 4096 = 4915200 bytes in all
    // and 900 * 4096 = 3686400 anonymous.
    return { fields[1].toDouble() * page, (fields[1].toDouble() - fields[2].toDouble()) * page };
}

// One memory reading taken after the warm-up. Its time counts from the start of the soak loop, not
// from Play; both sizes are in bytes.
struct Sample
{
    double seconds;
    double rss;
    double anonymous;
};

// The least-squares slope of the samples' `field`, in bytes per second.
double slope(const std::vector<Sample>& samples, double Sample::*field)
{
    // One point has no slope, so fewer than two samples count as no growth.
    if (samples.size() < 2)
        return 0.0;
    // Both means come first, because the fit works on distances from them. For 100, 110 and 120
    // MiB at 5, 10 and 15 s the means are 10 s and 110 MiB, num is 50 + 0 + 50 = 100, den is 25 +
    // 0 + 25 = 50, and the slope is 2 MiB per second.
    double mt = 0.0;
    double mr = 0.0;
    for (const Sample& s : samples) {
        mt += s.seconds;
        mr += s.*field;
    }
    mt /= double(samples.size());
    mr /= double(samples.size());
    double num = 0.0;
    double den = 0.0;
    for (const Sample& s : samples) {
        num += (s.seconds - mt) * (s.*field - mr);
        den += (s.seconds - mt) * (s.seconds - mt);
    }
    // den is 0 when all samples carry the same time; the test keeps that from dividing by zero.
    return den > 0.0 ? num / den : 0.0;
}

constexpr double kMiB = 1024.0 * 1024.0;

// The settings and results of one run. The test fills in the settings, drive() works inside the
// running program and leaves its results here, and the test prints and judges them once the
// program has ended. A step that drive() doesn't reach leaves its fields at these initial values.
struct Soak
{
    FILE* out = nullptr;
    int seconds = 15;
    int sampleSeconds = 5;
    int warmupSeconds = 4;
    // Failed steps are gathered as text and reported at the end, since the standard streams go to
    // the log while the program runs.
    QStringList failures;
    QString dropped;
    std::vector<Sample> samples;
    Resident warmRss;
    Resident endRss;
    double warmAt = 0.0;
    double endAt = 0.0;
    // Counted since Play, whereas stored counts what the recorder took. The two therefore differ
    // even when no frame is lost.
    quint64 made = 0;
    quint64 stored = 0;
    quint64 droppedByRecorder = 0;
    quint64 lost = 0;
    quint64 recordingBytes = 0;
    QStringList drawn;
    int views = 0;
    int viewsWithoutFrames = 0;

    // A failure doesn't end the run. drive() goes on to the next step and returns early only where
    // it lacks something the later steps need, such as the emulator, a view or the recorder.
    void check(bool ok, const QString& what)
    {
        if (!ok)
            failures << what;
    }

    QList<YView*> liveViews(EchoplanMainWindow* window)
    {
        QList<YView*> found;
        Sheet* sheet = e2e::currentSheet(window);
        if (!sheet)
            return found;
        // The guard is made with true where this code only reads from the program, and without an
        // argument where it sets a value.
        Transaction guard(true);
        for (LayoutContainerViewData2D* frame : sheet->findChildren<LayoutContainerViewData2D*>()) {
            // A view counts only once its thread takes live frames. Waiting on the size of this
            // list therefore waits for views ready to draw, not merely for views that exist.
            if (frame->view() && frame->view()->viewThread() && frame->view()->viewThread()->receivesLiveFrames())
                found << frame->view();
        }
        return found;
    }

    static QStringList offeredLayouts(EchoplanMainWindow* window)
    {
        QStringList names;
        auto* tree = window->instrumentDock() ? window->instrumentDock()->findChild<ViewsAndExtractionsTreeView*>()
                                              : nullptr;
        for (QTreeWidgetItemIterator it(tree); tree && *it; ++it) {
            if ((*it)->type() == TreeItemStandardLayout)
                names << (*it)->text(0);
        }
        return names;
    }

    void drive(EchoplanMainWindow* window)
    {
        window->actions()->action(QStringLiteral("file_newFile"))->trigger();
        check(e2e::waitFor([&] { return !window->fileId().isEmpty(); }), QStringLiteral("no new file"));
        QString device;
        // The condition also stores the name it finds, so device holds the result of the last try
        // and stays empty if none was offered in time.
        check(e2e::waitFor([&] { return !(device = e2e::emulatedDeviceOffered(window)).isEmpty(); }),
              QStringLiteral("no emulated device offered"));
        {
            Transaction guard;
            if (zel::config::File* file = fileOf(window))
                file->config()->inspection()->device()->setValue(zel::BaseType<QString>(device));
        }
        // The cast gives null for a device of another kind. Everything below needs the emulator's
        // frame counter, hence the return.
        auto* emulator = qobject_cast<zel::vorl::Emu*>(zel::vorl::Device::list().value(device));
        check(emulator, QStringLiteral("the offered device %1 is no emulator").arg(device));
        if (!emulator)
            return;
        emulator->unlimitFrames();

        window->actions()->action(QStringLiteral("acquisition_play"))->trigger();
        // The states waited for in this run are 1 after Play, 3 after Record and 0 after Stop.
        // Each action is followed by such a wait, so the next one starts from a committed state.
        check(e2e::waitFor([&] { return committedState(window) == 1; }), QStringLiteral("no Play"));
        QString said;
        // A live time-based scan is offered no C-scan: the S/A/B layout, and
        // the S/A layout dropped onto its B-scan's pane (no view follows it).
        if (!e2e::dropStandardLayout(window, QStringLiteral(" S/A/B"), said))
            check(false, said + QStringLiteral("; offered: ") + offeredLayouts(window).join(QStringLiteral(", ")));
        dropped = said;
        // The first layout must have its three live views before the second drop, which looks for
        // the pane that holds the B-scan.
        check(e2e::waitFor([&] { return liveViews(window).size() >= 3; }, 20000),
              QStringLiteral("%1 live views of %2, not three").arg(liveViews(window).size()).arg(said));
        auto holdsBScan = [](EpChildSheet* pane) {
            Transaction guard(true);
            for (LayoutContainerViewData2D* frame : pane->findChildren<LayoutContainerViewData2D*>()) {
                // The view is recognised by its class name, so any class with "BScan" in its name
                // matches. Renaming that class would leave the second layout without a pane to
                // drop on.
                if (frame->view() && QByteArray(frame->view()->metaObject()->className()).contains("BScan"))
                    return true;
            }
            return false;
        };
        if (!e2e::dropStandardLayout(window, QStringLiteral(" S/A"), said, holdsBScan))
            check(false, said);
        dropped += QStringLiteral(" and ") + said;
        QList<YView*> shown;
        // shown keeps the list of the last try. After a timeout with fewer than four views the run
        // still goes on with those, and the count expected at the end reports it.
        check(e2e::waitFor([&] { return (shown = liveViews(window)).size() >= 4; }, 20000),
              QStringLiteral("%1 live views shown, not four").arg(liveViews(window).size()));
        if (shown.isEmpty())
            return;
        views = shown.size();
        QList<QPointer<YView>> watched;
        // A QPointer turns null when its view is destroyed. The soak runs the event loop for a
        // long time, and a plain pointer could be left dangling by then.
        for (YView* v : qAsConst(shown))
            watched << QPointer<YView>(v);

        zel::session::Session* session = nullptr;
        {
            Transaction guard(true);
            if (zel::config::File* file = fileOf(window))
                session = dynamic_cast<zel::session::Session*>(file->session());
        }
        check(session && session->recorder(), QStringLiteral("no session"));
        if (!session || !session->recorder())
            return;
        window->actions()->action(QStringLiteral("acquisition_record"))->trigger();
        check(e2e::waitFor([&] { return committedState(window) == 3; }), QStringLiteral("no Record"));
        // The committed state alone doesn't mean that the recorder has opened its file. Without
        // this wait the soak could start before anything is recorded.
        check(e2e::waitFor([&] { return !session->recorder()->isIdle(); }), QStringLiteral("the recording did not open"));
        QString recording;
        {
            // The path is fetched while the recording is open and kept for reading the file's size
            // after Stop.
            Transaction guard(true);
            if (zel::config::File* file = fileOf(window))
                recording = file->tmpRecordingPath();
        }

        // The views have already drawn frames since Play. These counts are subtracted at the end,
        // so they must stay in the same order as watched: entry i of both belongs to the same
        // view.
        std::vector<int> rendered;
        for (YView* v : qAsConst(shown))
            rendered.push_back(v->viewThread()->renderCount());
        QElapsedTimer run;
        run.start();
        qint64 nextSample = 0;
        std::fprintf(out, "[ soak ] %d s, RSS every %d s, warm-up %d s, %d live views of %s\n", seconds,
                     sampleSeconds, warmupSeconds, views, qPrintable(dropped));
        std::fflush(out);
        while (run.elapsed() < qint64(seconds) * 1000) {
            // The wait keeps the GUI's events running, so the views go on painting. It also sets
            // the precision: a sample comes up to about 50 ms after it is due, or later if an
            // event takes long.
            QTest::qWait(50);
            if (run.elapsed() < nextSample)
                continue;
            const double at = double(run.elapsed()) / 1000.0;
            const Resident rss = residentBytes();
            const bool warm = at >= warmupSeconds;
            if (warm) {
                // The first sample past the warm-up is the base of the end-to-end growth. With the
                // default 15 s run the warm-up is 3 s, so the reading at the start is only printed
                // and the one at about 5 s becomes the base.
                if (samples.empty()) {
                    warmRss = rss;
                    warmAt = at;
                }
                samples.push_back({ at, rss.all, rss.anonymous });
            }
            std::fprintf(out, "[ rss ] %8.1f s %9.1f MiB (anonymous %9.1f MiB)%s frames %llu stored %llu lost %llu\n",
                         at, rss.all / kMiB, rss.anonymous / kMiB, warm ? "" : " (warm-up)", static_cast<unsigned long long>(emulator->latestCompletedFrameId()),
                         static_cast<unsigned long long>(session->recorder()->storedFrames()),
                         static_cast<unsigned long long>(session->lostFrames() + session->counterGaps()));
            std::fflush(out);
            // The next time is counted from the schedule, not from the actual sample, so small
            // delays don't add up: 0, 5000, 10000 ms and so on.
            nextSample += qint64(sampleSeconds) * 1000;
        }
        // The last reading is taken before Stop, while the views and the recorder still work, so
        // that it compares with the earlier ones. It also joins the samples for the fit.
        endAt = double(run.elapsed()) / 1000.0;
        endRss = residentBytes();
        samples.push_back({ endAt, endRss.all, endRss.anonymous });
        // From Play on: the recording opens a few frames later.
        made = emulator->latestCompletedFrameId();

        window->actions()->action(QStringLiteral("acquisition_stop"))->trigger();
        check(e2e::waitFor([&] { return committedState(window) == 0; }), QStringLiteral("no Stop"));
        // The counters below are read only once the recorder is idle, because it may still be
        // storing frames after the state has changed. A long recording gets up to 60 s for this.
        check(e2e::waitFor([&] { return session->recorder()->isIdle(); }, 60000),
              QStringLiteral("the recording was not concluded"));
        stored = session->recorder()->storedFrames();
        droppedByRecorder = session->recorder()->droppedFrames();
        lost = session->lostFrames() + session->counterGaps();
        recordingBytes = quint64(QFileInfo(recording).size());
        for (int i = 0; i < watched.size(); ++i) {
            if (!watched[i])
                continue;
            // Only the frames drawn since the soak began count. A view at 40 then and 340 now drew
            // 300; one that drew none is counted for the test to report.
            const int frames = watched[i]->viewThread()->renderCount() - rendered[size_t(i)];
            drawn << QStringLiteral("%1 %2").arg(QString::fromLatin1(watched[i]->metaObject()->className())).arg(frames);
            if (frames <= 0)
                ++viewsWithoutFrames;
        }
    }
};

TEST(LiveSoak, FourLiveViewsRecordingLoseNoFrameAndKeepTheirMemory)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    Soak soak;
    soak.seconds = secondsFromEnvironment("ECHOPLAN_SOAK_SECONDS", 15);
    soak.sampleSeconds = secondsFromEnvironment("ECHOPLAN_SOAK_SAMPLE_SECONDS", 5);
    // The default is a quarter in whole seconds: 15 gives 3, 3600 gives 300 instead of 900, and a
    // run under 4 s gives 0.
    soak.warmupSeconds = secondsFromEnvironment("ECHOPLAN_SOAK_WARMUP_SECONDS", std::min(300, soak.seconds / 4));

    // The program logs to the standard streams: its log goes to a file, the
    // samples to the test's own output.
    std::fflush(stdout);
    // Text still buffered would otherwise be written after the switch and land in the log.
    std::fflush(stderr);
    const int savedOut = dup(1);
    const int savedErr = dup(2);
    // The samples get a stream on a descriptor of their own, which the switch of 1 and 2 below
    // doesn't touch. Closing this stream later leaves savedOut open for the restore.
    soak.out = fdopen(dup(savedOut), "w");
    ASSERT_NE(soak.out, nullptr);
    const QString logPath = home.filePath(QStringLiteral("log.txt"));
    FILE* log = std::fopen(qPrintable(logPath), "w");
    ASSERT_NE(log, nullptr);
    dup2(fileno(log), 1);
    dup2(fileno(log), 2);

    QStringList boxes;
    // The lambda asks the event loop to end after drive() even when that returned early, so a
    // failed step doesn't leave the program running.
    const int code = e2e::runInHome(home, SESSION_SAMPLE_DIR, boxes, QMessageBox::No, [&soak](EchoplanMainWindow* window) {
        soak.drive(window);
        QCoreApplication::quit();
    });

    // The program's last buffered text must go out while 1 and 2 still lead to the log; after the
    // restore it would mix with the test's output.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    std::fclose(log);
    std::fclose(soak.out);

    for (const QString& box : qAsConst(boxes))
        std::printf("[ box ] %s\n", qPrintable(box));
    const double hours = (soak.endAt - soak.warmAt) / 3600.0;
    std::printf("[ frames ] made %llu since Play, recorded %llu (%.1f MiB), dropped by the recorder %llu, lost %llu\n",
                static_cast<unsigned long long>(soak.made), static_cast<unsigned long long>(soak.stored),
                double(soak.recordingBytes) / kMiB, static_cast<unsigned long long>(soak.droppedByRecorder),
                static_cast<unsigned long long>(soak.lost));
    std::printf("[ views ] drew %s\n", qPrintable(soak.drawn.join(QStringLiteral(", "))));
    // The two member pointers must name the same quantity, one in Resident and one in Sample. The
    // end-to-end rate uses just the first and last reading, so a short run magnifies it: 1 MiB
    // more over 10 s prints as 360 MiB/h. The fit uses all the samples.
    auto memory = [&](const char* what, double Resident::*part, double Sample::*field) {
        const double grown = soak.endRss.*part - soak.warmRss.*part;
        std::printf("[ memory ] %s %.1f MiB after the warm-up (%.0f s), %.1f MiB at the end (%.0f s): %+.1f MiB, "
                    "%+.1f MiB/h end to end, %+.1f MiB/h fitted over %zu samples\n",
                    what, soak.warmRss.*part / kMiB, soak.warmAt, soak.endRss.*part / kMiB, soak.endAt, grown / kMiB,
                    hours > 0.0 ? grown / kMiB / hours : 0.0, slope(soak.samples, field) * 3600.0 / kMiB,
                    soak.samples.size());
    };
    // The growth is printed for a reader to judge; the expectations below set no limit on it.
    memory("RSS", &Resident::all, &Sample::rss);
    memory("anonymous RSS", &Resident::anonymous, &Sample::anonymous);
    std::fflush(stdout);
    // The checks stand after the restore of the streams, so their messages reach the test's output
    // and not the log.
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(soak.failures.isEmpty()) << qPrintable(soak.failures.join('\n'));
    EXPECT_GE(soak.views, 4);
    EXPECT_EQ(soak.viewsWithoutFrames, 0);
    // The two counts below would also be 0 if drive() had returned before recording; this line
    // demands that frames were really stored.
    EXPECT_GT(soak.stored, 0u);
    EXPECT_EQ(soak.droppedByRecorder, 0u);
    EXPECT_EQ(soak.lost, 0u);
}

} // namespace

int main(int argc, char** argv)
{
    return e2e::runTests(argc, argv);
}
