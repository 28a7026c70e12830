// The whole program as an inspector drives it, through the real entry
// function on a fresh home folder with the emulated devices: a new
// configuration, acquisition and recording, saving, reopening the data,
// quitting. Then the real binary opens the recording and shuts down. A grab
// of the main window is kept after each step (in ECHOPLAN_SHOT_DIR when it
// is set, else in the run's temporary home).
#include "echoplanR7/tests/e2e/e2esupport.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/shell/echoplanmainwindowcontainer.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "echoplanR7/shell/startup.h"
#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/instrumentpanel/treeitemtype.h"
#include "echoplanR7/instrumentpanel/viewsandextractionstreeview.h"
#include "echoplanR7/sheets/epchildsheet.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"
#include "echoplanR7/sheets/sheetdrag.h"
#include "views/class/viewthread.h"
#include "views/class/yascan.h"
#include "views/class/yslscan/yslscan.h"
#include "views/class/yview.h"
#include "views/draw/yviewcursormanager.h"
#include "config/config.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "device/list.h"
#include "device/utlist.h"
#include "dorvutils/storage.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "enums/catalogue.h"
#include "session/cursors/cursorlist.h"
#include "session/recording/recorder.h"
#include "session/session.h"
#include "vorl/device.h"
#include "vorl/emu.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <cstdio>
#include <dlfcn.h>
#include <memory>
#include <unistd.h>

using zel::param::Transaction;

namespace {

using e2e::committedState;
using e2e::fileOf;
using e2e::waitFor;

// The user's answers: the first product, every dialog of ours accepted, and
// the report saved under the given name.
class Answers : public e2e::AcceptingDialogs
{
public:
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return saveAs; }
    QString saveAs;
};

zel::session::Session* sessionOf(EchoplanMainWindow* window)
{
    Transaction guard(true);
    zel::config::File* file = fileOf(window);
    return file ? dynamic_cast<zel::session::Session*>(file->session()) : nullptr;
}

// The id of the frame the session sent last; 0 before any.
quint64 lastFrameId(EchoplanMainWindow* window)
{
    zel::session::Session* session = sessionOf(window);
    return session ? session->currentFrame().id() : 0;
}

// Frames the recorder stored in the current or last recording.
quint64 storedFrames(EchoplanMainWindow* window)
{
    zel::session::Session* session = sessionOf(window);
    return session && session->recorder() ? session->recorder()->storedFrames() : 0;
}

// The frames of the open file's data; -1 without a file.
int fileFrames(EchoplanMainWindow* window)
{
    Transaction guard(true);
    zel::config::File* file = fileOf(window);
    return file ? file->storage().frameQty() : -1;
}

// The frames the emulated device makes in Play, then in Record: a fixed
// number, whatever the machine's load.
constexpr quint64 kPlayedFrames = 2;
constexpr quint64 kRecordedFrames = 50;

struct Drive
{
    QString home;
    QString grabs;
    QStringList steps;
    QStringList failures;
    QString dataFile;

    void grab(EchoplanMainWindow* window, const QString& step)
    {
        // The widget grab paints the window itself: only what is posted for
        // it needs to run.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QString path = QStringLiteral("%1/%2-%3.png").arg(grabs).arg(steps.size() + 1, 2, 10, QLatin1Char('0')).arg(step);
        window->grab().save(path);
        steps << step;
    }
    void check(bool ok, const QString& what)
    {
        if (!ok)
            failures << what;
    }

    void drive(EchoplanMainWindow* window)
    {
        grab(window, QStringLiteral("start"));

        // A new configuration for the first product; on the inspection page
        // the inspector picks the emulated unit among the devices offered
        // for that product.
        window->actions()->action(QStringLiteral("file_newFile"))->trigger();
        check(waitFor([&] { return !window->fileId().isEmpty(); }), QStringLiteral("no new file"));
        QString device;
        check(waitFor([&] { return !(device = e2e::emulatedDeviceOffered(window)).isEmpty(); }),
              QStringLiteral("no emulated device offered"));
        {
            Transaction guard;
            if (zel::config::File* file = fileOf(window))
                file->config()->inspection()->device()->setValue(zel::BaseType<QString>(device));
        }
        emulator = qobject_cast<zel::vorl::Emu*>(zel::vorl::Device::list().value(device));
        check(emulator, QStringLiteral("the offered device %1 is no emulator").arg(device));
        if (emulator)
            emulator->limitFrames(kPlayedFrames);
        grab(window, QStringLiteral("newfile"));

        window->actions()->action(QStringLiteral("acquisition_play"))->trigger();
        check(waitFor([&] { return committedState(window) == 1; }), QStringLiteral("no Play"));
        // Frames come: a second one shows the device runs.
        quint64 first = 0;
        check(waitFor([&] { return (first = lastFrameId(window)) != 0; }), QStringLiteral("no frame in Play"));
        check(waitFor([&] { return lastFrameId(window) > first; }), QStringLiteral("one frame only in Play"));
        grab(window, QStringLiteral("play"));

        window->actions()->action(QStringLiteral("acquisition_record"))->trigger();
        check(waitFor([&] { return committedState(window) == 3; }), QStringLiteral("no Record"));
        // The recording opens when the switch reaches the session, after the
        // state is committed: frames made before then are not the recording's.
        check(waitFor([&] {
                  zel::session::Session* session = sessionOf(window);
                  return session && session->recorder() && !session->recorder()->isIdle();
              }),
              QStringLiteral("the recording did not open"));
        if (emulator)
            emulator->allowFrames(kRecordedFrames);
        const bool enough = waitFor([&] { return storedFrames(window) >= kRecordedFrames; }, 30000);
        check(enough, QStringLiteral("%1 frames recorded").arg(storedFrames(window)));
        grab(window, QStringLiteral("record"));

        window->actions()->action(QStringLiteral("acquisition_stop"))->trigger();
        check(waitFor([&] { return committedState(window) == 0; }), QStringLiteral("no Stop"));
        // Stop concludes the recording: its count no longer moves.
        check(waitFor([&] {
                  zel::session::Session* session = sessionOf(window);
                  return session && session->recorder() && session->recorder()->isIdle();
              }),
              QStringLiteral("the recording was not concluded"));
        recorded = storedFrames(window);
        if (zel::session::Session* session = sessionOf(window)) {
            dropped = session->recorder() ? session->recorder()->droppedFrames() : 0;
            lost = session->lostFrames() + session->counterGaps();
        }
        if (emulator)
            emulator->unlimitFrames();
        grab(window, QStringLiteral("stop"));

        dataFile = QDir(home).filePath(QStringLiteral("run1.utdata"));
        EchoplanMainWindow::setSavePathHook([this](const QString&) { return dataFile; });
        window->slotSaveCurrentFile();
        check(QFileInfo::exists(dataFile), QStringLiteral("run1.utdata not written"));
        grab(window, QStringLiteral("saved"));

        EchoplanMainWindow::setSaveDialogHook([](QDialog& dialog) {
            static_cast<SaveFilesDialog&>(dialog).ignoreClicked();
        });
        window->slotCloseCurrentFile();
        check(window->fileId().isEmpty(), QStringLiteral("the file stayed open"));
        check(window->openFile(dataFile), QStringLiteral("run1.utdata did not open"));
        check(window->windowTitle().startsWith(QStringLiteral("run1.utdata")), QStringLiteral("title ") + window->windowTitle());
        reopenedFrames = fileFrames(window);
        grab(window, QStringLiteral("reopened"));

        dropLayout(window);
        grab(window, QStringLiteral("layout"));
        placeCursor(window);
        grab(window, QStringLiteral("cursor"));
        createReport(window);
        grab(window, QStringLiteral("report"));

        // The dropped layout is work the file keeps; saved, nothing is left
        // to save, and a key that changes nothing changes that not.
        check(unsavedWork(window), QStringLiteral("the dropped layout is no unsaved work"));
        window->slotSaveCurrentFile();
        check(!unsavedWork(window), QStringLiteral("unsaved work after saving the layout"));
        QTest::keyClick(window, Qt::Key_Shift);
        check(!unsavedWork(window), QStringLiteral("a key that changed nothing made unsaved work"));

        // An annotation on the S-scan and a gate on the A-scan are work the
        // file keeps: Close File would ask, and Save stores them with the
        // sheet, so that reopening shows them again.
        addAnnotationAndGate(window);
        grab(window, QStringLiteral("marks"));
        const QStringList links = cursorLinks(window);
        check(unsavedWork(window), QStringLiteral("the annotation and the gate are no unsaved work"));
        window->slotSaveCurrentFile();
        check(!unsavedWork(window), QStringLiteral("unsaved work after Save"));
        window->slotCloseCurrentFile();
        check(window->fileId().isEmpty(), QStringLiteral("the saved file stayed open"));
        check(window->openFile(dataFile), QStringLiteral("run1.utdata did not open again"));
        checkRestored(window);
        // The cursors are linked as they were: the view's own crosshair
        // comes back in its place in the chain, not after the gate and the
        // annotation.
        check(cursorLinks(window) == links,
              QStringLiteral("the cursor links came back as\n  %1\nnot as\n  %2")
                  .arg(cursorLinks(window).join(QStringLiteral("\n  ")), links.join(QStringLiteral("\n  "))));
        check(!unsavedWork(window), QStringLiteral("unsaved work right after reopening"));
        grab(window, QStringLiteral("restored"));

        window->actions()->action(QStringLiteral("file_closeApp"))->trigger();
    }

    static Sheet* currentSheet(EchoplanMainWindow* window) { return e2e::currentSheet(window); }
    // The frame of the sheet that shows an S-scan; null while none does.
    static LayoutContainerViewData2D* sectorialFrame(EchoplanMainWindow* window)
    {
        Sheet* sheet = currentSheet(window);
        if (!sheet)
            return nullptr;
        Transaction guard(true);
        for (LayoutContainerViewData2D* frame : sheet->findChildren<LayoutContainerViewData2D*>()) {
            if (dynamic_cast<YSLScan*>(frame->view()))
                return frame;
        }
        return nullptr;
    }

    // A built-in layout with a sectorial scan, dragged from the views tree
    // onto the first pane of the sheet: "1 PA – S/A", an S-scan beside an
    // A-scan.
    void dropLayout(EchoplanMainWindow* window)
    {
        QString said;
        const bool dropped = e2e::dropStandardLayout(window, QStringLiteral(" S/A"), said);
        check(dropped, said);
        if (!dropped)
            return;
        layoutName = said;
        check(waitFor([&] { return sectorialFrame(window) != nullptr; }), QStringLiteral("no S-scan shown"));
        check(waitFor([&] {
                  LayoutContainerViewData2D* frame = sectorialFrame(window);
                  Transaction guard(true);
                  YView* view = frame ? frame->view() : nullptr;
                  return view && view->viewThread() && view->viewThread()->renderCount() > 0;
              }),
              QStringLiteral("the S-scan drew nothing"));
    }

    // A click on the S-scan makes its frame current; then Cursor > Cartesian.
    void placeCursor(EchoplanMainWindow* window)
    {
        LayoutContainerViewData2D* frame = sectorialFrame(window);
        if (!frame)
            return;
        frame->activate();
        check(frame->isCurrent(), QStringLiteral("the S-scan's frame is not current"));
        window->actions()->action(QStringLiteral("cursor_cartesian"))->trigger();
        check(waitFor([&] {
                  Transaction guard(true);
                  YView* view = frame->view();
                  if (view)
                      cursorName = view->cursorManager().currentCursorName();
                  return !cursorName.isEmpty();
              }),
              QStringLiteral("no Cartesian cursor"));
    }

    // The frame of the sheet that shows an A-scan; null while none does.
    static LayoutContainerViewData2D* aScanFrame(EchoplanMainWindow* window)
    {
        Sheet* sheet = currentSheet(window);
        if (!sheet)
            return nullptr;
        Transaction guard(true);
        for (LayoutContainerViewData2D* frame : sheet->findChildren<LayoutContainerViewData2D*>()) {
            if (dynamic_cast<YAScan*>(frame->view()))
                return frame;
        }
        return nullptr;
    }
    static bool hasCursorOfType(LayoutContainerViewData2D* frame, int type)
    {
        Transaction guard(true);
        YView* view = frame ? frame->view() : nullptr;
        return view && view->cursorManager().hasCursorOfType(type);
    }
    static int annotationCount(EchoplanMainWindow* window)
    {
        zel::session::Session* session = sessionOf(window);
        Transaction guard(true);
        return session ? session->annotations()->children().size() : -1;
    }
    static bool unsavedWork(EchoplanMainWindow* window)
    {
        window->sheetsChanged();
        Transaction guard(true);
        return SaveFilesDialog::hasUnsavedWork(window->fileId());
    }

    // The links between the sheet's cursors as the file would store them,
    // each end named by its view's type, its cursor's type and its point
    // (the ids are handed out anew at every opening).
    static QStringList cursorLinks(EchoplanMainWindow* window)
    {
        QStringList links;
        auto* tabs = qobject_cast<MainTabWidget*>(window->tabWidget());
        if (!tabs)
            return links;
        try {
            const YLayoutDoc doc = tabs->workspaceDocument();
            QHash<int, QString> names;
            for (const StSheetInfo& sheet : doc.mWindows.value(0)) {
                for (const StViewInfo* view : sheet.views) {
                    for (const bool annotations : {false, true}) {
                        for (const StCursorInfo* cursor : annotations ? view->annotations : view->cursors)
                            names.insert(cursor->id, QStringLiteral("%1/%2").arg(view->subType).arg(cursor->type));
                    }
                }
            }
            for (const StCursorLink* link : doc.mCursorLinks)
                links << QStringLiteral("%1.%2 - %3.%4 on %5")
                             .arg(names.value(link->cursorIdA))
                             .arg(link->pointA)
                             .arg(names.value(link->cursorIdB))
                             .arg(link->pointB)
                             .arg(link->axis);
        } catch (const zel::Exception& e) {
            links << e.message();
        }
        links.sort();
        return links;
    }

    // Annotation > Box on the S-scan, Cursor > Gate on the A-scan.
    void addAnnotationAndGate(EchoplanMainWindow* window)
    {
        LayoutContainerViewData2D* sectorial = sectorialFrame(window);
        LayoutContainerViewData2D* aScan = aScanFrame(window);
        check(sectorial && aScan, QStringLiteral("no S-scan or A-scan for the annotation and the gate"));
        if (!sectorial || !aScan)
            return;
        const int before = annotationCount(window);
        sectorial->activate();
        window->actions()->action(QStringLiteral("annotation_rectbox"))->trigger();
        check(waitFor([&] { return annotationCount(window) == before + 1; }), QStringLiteral("no annotation"));
        annotations = annotationCount(window);
        aScan->activate();
        check(aScan->isCurrent(), QStringLiteral("the A-scan's frame is not current"));
        window->actions()->action(QStringLiteral("cursor_gate"))->trigger();
        check(waitFor([&] { return hasCursorOfType(aScan, zel::enums::CursorType::Gate); }), QStringLiteral("no gate"));
    }

    // The reopened file shows the sheet with the S-scan and the A-scan, the
    // annotation on the one and the gate on the other.
    void checkRestored(EchoplanMainWindow* window)
    {
        check(window->tabWidget()->count() == 1, QStringLiteral("%1 sheets reopened").arg(window->tabWidget()->count()));
        check(waitFor([&] { return sectorialFrame(window) && aScanFrame(window); }),
              QStringLiteral("the S-scan and the A-scan did not come back"));
        check(waitFor([&] { return annotations > 0 && annotationCount(window) == annotations; }),
              QStringLiteral("%1 annotations came back of %2").arg(annotationCount(window)).arg(annotations));
        check(waitFor([&] {
                  LayoutContainerViewData2D* sectorial = sectorialFrame(window);
                  Transaction guard(true);
                  YView* view = sectorial ? sectorial->view() : nullptr;
                  return view && view->cursorManager().hasCursorOfType(zel::enums::CursorType::Box);
              }),
              QStringLiteral("the annotation is not on the S-scan"));
        check(waitFor([&] { return hasCursorOfType(aScanFrame(window), zel::enums::CursorType::Gate); }),
              QStringLiteral("the gate did not come back"));
    }

    void createReport(EchoplanMainWindow* window)
    {
        window->actions()->action(QStringLiteral("report_createreport"))->trigger();
        check(waitFor([&] { return QFileInfo(reportFile).size() > 0; }, 30000), QStringLiteral("no report written"));
    }

    QString layoutName;
    QString cursorName;
    QString reportFile;
    zel::vorl::Emu* emulator = nullptr;
    quint64 recorded = 0;
    quint64 dropped = 0;
    quint64 lost = 0;
    int reopenedFrames = -1;
    int annotations = 0;
};

// Runs a poppler tool on the report; its standard output.
QByteArray poppler(const QString& tool, const QStringList& arguments, int* exitCode)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

class EndToEnd : public ::testing::Test
{
};

TEST_F(EndToEnd, AnInspectorRecordsSavesReopensAndQuits)
{
    // The 3D scene and the grabs need X (xvfb-run).
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // To look at what a failed run left behind.
    home.setAutoRemove(qEnvironmentVariableIsEmpty("ECHOPLAN_KEEP_E2E_HOME"));
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("DORV_DATADIR", SESSION_SAMPLE_DIR);
    Drive run;
    run.home = home.path();
    run.grabs = qEnvironmentVariable("ECHOPLAN_SHOT_DIR");
    if (run.grabs.isEmpty())
        run.grabs = home.filePath(QStringLiteral("grabs"));
    QDir().mkpath(run.grabs);

    // The log goes to the standard streams: keep what the program writes.
    const QString logPath = home.filePath(QStringLiteral("log.txt"));
    std::fflush(stdout);
    const int savedOut = dup(1);
    FILE* log = std::fopen(qPrintable(logPath), "w");
    ASSERT_NE(log, nullptr);
    dup2(fileno(log), 1);

    Answers answers;
    answers.saveAs = home.filePath(QStringLiteral("report.pdf"));
    run.reportFile = answers.saveAs;
    zel::gui::DialogProvider::setInstance(&answers);
    // Boxes are kept, not shown: a modal box would stop the run.
    QStringList boxes;
    zel::gui::MessageBox::setMessageRecorder(
        [&boxes](const zel::gui::MessageBox::Recorded& m) { boxes << m.title + QStringLiteral(": ") + m.text; });
    zel::gui::MessageBox::setQuestionHook(
        [&boxes](const QString& text, const QString&, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) {
            boxes << QStringLiteral("question: ") + text;
            return (buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
    char program[] = "echoplan";
    char force[] = "--force";
    char* argv[] = {program, force, nullptr};
    int argc = 2;
    const int code = zel::shell::runEchoplan(argc, argv, [&run](EchoplanMainWindow* window) { run.drive(window); });
    zel::gui::DialogProvider::setInstance(nullptr);
    zel::gui::MessageBox::setMessageRecorder({});
    zel::gui::MessageBox::setQuestionHook({});
    EchoplanMainWindow::setSavePathHook(nullptr);
    EchoplanMainWindow::setSaveDialogHook(nullptr);

    std::fflush(stdout);
    dup2(savedOut, 1);
    close(savedOut);
    std::fclose(log);

    std::printf("[ frames ] %llu recorded, %llu dropped, %llu lost, %d in the reopened file\n",
                static_cast<unsigned long long>(run.recorded), static_cast<unsigned long long>(run.dropped),
                static_cast<unsigned long long>(run.lost), run.reopenedFrames);
    for (const QString& step : qAsConst(run.steps))
        std::printf("[ grab ] %s/%s\n", qPrintable(run.grabs), qPrintable(step));
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(run.failures.isEmpty()) << qPrintable(run.failures.join('\n'));
    EXPECT_EQ(run.steps.size(), 12);
    // Nothing went wrong that the inspector was told of.
    EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join('\n'));
    // Every frame the device made in Record was stored, none lost, and is
    // in the reopened file.
    EXPECT_EQ(run.recorded, kRecordedFrames);
    EXPECT_EQ(run.dropped, 0u);
    EXPECT_EQ(run.lost, 0u);
    EXPECT_EQ(run.reopenedFrames, int(run.recorded));
    QFile logFile(logPath);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = logFile.readAll().trimmed().split('\n');
    EXPECT_TRUE(lines.last().endsWith("Finished.")) << lines.last().constData();
    // What went wrong shows in the program's own log.
    if (!run.failures.isEmpty()) {
        for (const QByteArray& line : lines) {
            if (line.startsWith("WARN") || line.startsWith("ERROR") || line.startsWith("FATAL"))
                std::printf("[ log ] %s\n", line.constData());
        }
    }

    // The report: Letter pages, its title, and a first page that rasterises.
    if (QFileInfo::exists(run.reportFile)) {
        int exitCode = -1;
        const QByteArray info = poppler(QStringLiteral("pdfinfo"), {run.reportFile}, &exitCode);
        EXPECT_EQ(exitCode, 0) << info.constData();
        EXPECT_TRUE(info.contains("(letter)")) << info.constData();
        const QByteArray text = poppler(QStringLiteral("pdftotext"), {run.reportFile, QStringLiteral("-")}, &exitCode);
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(text.contains("Inspection Report")) << text.left(400).constData();
        const QString page = run.grabs + QStringLiteral("/report-page");
        poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), QStringLiteral("-singlefile"), run.reportFile, page},
                &exitCode);
        EXPECT_EQ(exitCode, 0);
        EXPECT_FALSE(QImage(page + QStringLiteral(".png")).isNull());
    }

    // The real program opens the recording and shuts down the ordinary way.
    if (!QFileInfo::exists(run.dataFile))
        return;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ECHOPLAN_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    // Under the sanitizers: the system's D-Bus library has no frame pointers,
    // so the fast unwinder loses its frames and the suppression of its leaks
    // at exit cannot match them.
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
            env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":fast_unwind_on_malloc=0"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(ECHOPLAN_PROGRAM), QStringList{QStringLiteral("--force"), run.dataFile});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished(5000);
        FAIL() << "the program did not finish: " << process.readAll().constData();
    }
    const QByteArray output = process.readAll();
    EXPECT_TRUE(output.contains("first paint after")) << output.constData();
    EXPECT_FALSE(output.contains("Error loading file")) << output.constData();
    const QList<QByteArray> out = output.trimmed().split('\n');
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << output.constData();
    EXPECT_TRUE(out.last().endsWith("Finished.")) << out.last().constData();
}

} // namespace

int main(int argc, char** argv)
{
    return e2e::runTests(argc, argv);
}
