// The whole program as an inspector drives it, through the real entry
// function on a fresh home folder with the emulated devices: a new
// configuration, acquisition and recording, saving, reopening the data,
// quitting. Then the real binary opens the recording and shuts down. A grab
// of the main window is kept after each step.
#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/shell/echoplanmainwindowcontainer.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "echoplanR7/shell/startup.h"
#include "config/config.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "device/list.h"
#include "device/utlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using zel::param::Transaction;

namespace {

const char* const kDevice = "emu-mirel1664";

// The user's answers: the first product, and every dialog of ours accepted.
class Answers : public zel::gui::DialogProvider
{
public:
    int exec(QDialog& dialog) override
    {
        dialog.show();
        return QDialog::Accepted;
    }
};

bool waitFor(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

zel::config::File* fileOf(EchoplanMainWindow* window)
{
    return SaveFilesDialog::fileById(window->fileId());
}

int committedState(EchoplanMainWindow* window)
{
    Transaction guard(true);
    zel::config::File* file = fileOf(window);
    return file ? int(file->config()->userState()->committedState()) : -1;
}

struct Drive
{
    QString home;
    QString grabs;
    QStringList steps;
    QStringList failures;
    QString dataFile;

    void grab(EchoplanMainWindow* window, const QString& step)
    {
        QTest::qWait(200);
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

        // A new configuration for the first product, on the emulated device.
        window->slotNewFile();
        check(!window->fileId().isEmpty(), QStringLiteral("no new file"));
        check(waitFor([] {
                  Transaction guard(true);
                  return zel::device::List::local()->ut()->hasChild(QLatin1String(kDevice));
              }),
              QStringLiteral("the emulated device never showed"));
        {
            Transaction guard;
            if (zel::config::File* file = fileOf(window))
                file->config()->inspection()->device()->setValue(zel::BaseType<QString>(QString::fromLatin1(kDevice)));
        }
        grab(window, QStringLiteral("newfile"));

        window->actions()->action(QStringLiteral("acquisition_play"))->trigger();
        check(waitFor([&] { return committedState(window) == 1; }), QStringLiteral("no Play"));
        QTest::qWait(500);
        grab(window, QStringLiteral("play"));

        window->actions()->action(QStringLiteral("acquisition_record"))->trigger();
        check(waitFor([&] { return committedState(window) == 3; }), QStringLiteral("no Record"));
        QTest::qWait(3000);
        grab(window, QStringLiteral("record"));

        window->actions()->action(QStringLiteral("acquisition_stop"))->trigger();
        check(waitFor([&] { return committedState(window) == 0; }), QStringLiteral("no Stop"));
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
        QTest::qWait(1000);
        grab(window, QStringLiteral("reopened"));

        window->actions()->action(QStringLiteral("file_closeApp"))->trigger();
    }
};

class EndToEnd : public ::testing::Test
{
};

TEST_F(EndToEnd, AnInspectorRecordsSavesReopensAndQuits)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("DORV_DATADIR", SESSION_SAMPLE_DIR);
    Drive run;
    run.home = home.path();
    run.grabs = QStringLiteral(E2E_GRAB_DIR);
    QDir().mkpath(run.grabs);

    // The log goes to the standard streams: keep what the program writes.
    const QString logPath = home.filePath(QStringLiteral("log.txt"));
    std::fflush(stdout);
    const int savedOut = dup(1);
    FILE* log = std::fopen(qPrintable(logPath), "w");
    ASSERT_NE(log, nullptr);
    dup2(fileno(log), 1);

    Answers answers;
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

    for (const QString& box : qAsConst(boxes))
        std::printf("[ box ] %s\n", qPrintable(box));
    for (const QString& step : qAsConst(run.steps))
        std::printf("[ grab ] %s/%s\n", qPrintable(run.grabs), qPrintable(step));
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(run.failures.isEmpty()) << qPrintable(run.failures.join('\n'));
    EXPECT_EQ(run.steps.size(), 7);
    QFile logFile(logPath);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = logFile.readAll().trimmed().split('\n');
    EXPECT_TRUE(lines.last().endsWith("Finished.")) << lines.last().constData();

    // The real program opens the recording and shuts down the ordinary way.
    if (!QFileInfo::exists(run.dataFile))
        return;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ECHOPLAN_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(ECHOPLAN_PROGRAM), QStringList{QStringLiteral("--force"), run.dataFile});
    ASSERT_TRUE(process.waitForFinished(120000));
    const QList<QByteArray> out = process.readAll().trimmed().split('\n');
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(out.last().endsWith("Finished.")) << out.last().constData();
}

} // namespace

int main(int argc, char** argv)
{
    // The program makes its own application object.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
