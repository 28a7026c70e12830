// A recording the program could not conclude comes back: a child process
// (this program again, through the real entry function on a fresh home
// folder) records from the emulated unit and is killed with SIGKILL once its
// journal holds checkpointed frames; the next start asks whether to recover
// the recording and, told yes, opens it as an unsaved data file with the
// frames of its journal: every frame the child recorded, all of them
// checkpointed before the kill.
#include "echoplanR7/tests/e2e/e2esupport.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "echoplanR7/shell/startup.h"
#include "config/file.h"
#include "config/fileismodified.h"
#include "dorvutils/storage.h"
#include "paramsys/transaction.h"
#include "session/recording/recorder.h"
#include "session/session.h"
#include "vorl/device.h"
#include "vorl/emu.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QPointer>
#include <QElapsedTimer>

#include <cstdio>
#include <csignal>

using zel::param::Transaction;

namespace {

// Frames the emulated unit makes in Record, all of which the child records
// and sees journalled before it reports: more than one checkpoint's worth.
constexpr quint64 kFramesBeforeKill = 150;
const char kChildVariable[] = "ECHOPLAN_E2E_RECORDER";
const char kRecordingLine[] = "[recorder] recording ";
// This program, which the test starts again as the recording process.
QString gProgram;

class Accept : public zel::gui::DialogProvider
{
public:
    int exec(QDialog& dialog) override
    {
        dialog.show();
        return QDialog::Accepted;
    }
};

zel::session::Session* sessionOf(EchoplanMainWindow* window)
{
    Transaction guard(true);
    zel::config::File* file = e2e::fileOf(window);
    return file ? dynamic_cast<zel::session::Session*>(file->session()) : nullptr;
}

quint64 storedFrames(EchoplanMainWindow* window)
{
    zel::session::Session* session = sessionOf(window);
    return session && session->recorder() ? session->recorder()->storedFrames() : 0;
}

QString tmpRecordingOf(EchoplanMainWindow* window)
{
    Transaction guard(true);
    zel::config::File* file = e2e::fileOf(window);
    return file ? QFileInfo(file->tmpRecordingPath()).absoluteFilePath() : QString();
}

quint64 journalledFrames(EchoplanMainWindow* window)
{
    zel::session::Session* session = sessionOf(window);
    return session && session->recorder() ? session->recorder()->journalledFrames() : 0;
}

// The child: a new file on the emulated unit, Play, Record; the unit makes a
// fixed number of frames, and once the recording's journal holds them all
// the child reports its temporary recording and the frame count, and stays
// in Record until it is killed.
void recordUntilKilled(EchoplanMainWindow* window)
{
    const auto fail = [](const char* what) {
        std::printf("[recorder] failed: %s\n", what);
        std::fflush(stdout);
        QCoreApplication::exit(3);
    };
    window->actions()->action(QStringLiteral("file_newFile"))->trigger();
    if (!e2e::waitFor([&] { return !window->fileId().isEmpty(); }, 10000))
        return fail("no new file");
    QString device;
    if (!e2e::waitFor([&] { return !(device = e2e::emulatedDeviceOffered(window)).isEmpty(); }, 10000))
        return fail("no emulated device offered");
    {
        Transaction guard;
        if (zel::config::File* file = e2e::fileOf(window))
            file->config()->inspection()->device()->setValue(zel::BaseType<QString>(device));
    }
    auto* emulator = qobject_cast<zel::vorl::Emu*>(zel::vorl::Device::list().value(device));
    if (!emulator)
        return fail("the offered device is no emulator");
    emulator->limitFrames(0);
    window->actions()->action(QStringLiteral("acquisition_play"))->trigger();
    if (!e2e::waitFor([&] { return e2e::committedState(window) == 1; }, 10000))
        return fail("no Play");
    window->actions()->action(QStringLiteral("acquisition_record"))->trigger();
    if (!e2e::waitFor([&] { return e2e::committedState(window) == 3; }, 10000))
        return fail("no Record");
    // The recording is open: every frame from now on is stored.
    if (!e2e::waitFor([&] {
            zel::session::Session* session = sessionOf(window);
            return session && session->recorder() && !session->recorder()->isIdle();
        }, 10000))
        return fail("no recording open");
    emulator->allowFrames(kFramesBeforeKill);
    if (!e2e::waitFor([&] { return storedFrames(window) == kFramesBeforeKill; }, 60000))
        return fail("not every frame stored");
    // The recorder's checkpoint timer takes the last ones in.
    if (!e2e::waitFor([&] { return journalledFrames(window) == kFramesBeforeKill; }, 30000))
        return fail("not every frame journalled");
    std::printf("%s%llu %s\n", kRecordingLine, static_cast<unsigned long long>(journalledFrames(window)),
        qPrintable(tmpRecordingOf(window)));
    std::fflush(stdout);
}

int runChild(int argc, char** argv)
{
    Accept answers;
    zel::gui::DialogProvider::setInstance(&answers);
    zel::gui::MessageBox::setMessageRecorder([](const zel::gui::MessageBox::Recorded& m) {
        std::printf("[recorder] box: %s: %s\n", qPrintable(m.title), qPrintable(m.text));
        std::fflush(stdout);
    });
    zel::gui::MessageBox::setQuestionHook(
        [](const QString&, const QString&, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) {
            return (buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
    Q_UNUSED(argc)
    char force[] = "--force";
    char* childArgv[] = {argv[0], force, nullptr};
    int childArgc = 2;
    return zel::shell::runEchoplan(childArgc, childArgv, recordUntilKilled);
}

QProcessEnvironment environmentFor(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.insert(QStringLiteral("DORV_DATADIR"), QStringLiteral(SESSION_SAMPLE_DIR));
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    return env;
}

QStringList filesUnder(const QString& folder, const QString& pattern)
{
    QStringList found;
    QDirIterator it(folder, {pattern}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

TEST(Recovery, AKilledRecordingIsOfferedAtTheNextStartAndOpensWithItsJournalledFrames)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    home.setAutoRemove(qEnvironmentVariableIsEmpty("ECHOPLAN_KEEP_E2E_HOME"));

    // The recording process, killed once its journal has grown past the
    // header it starts with: a checkpoint is on disk.
    QProcess child;
    child.setProcessEnvironment(environmentFor(home.path()));
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(gProgram, QStringList());
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray output;
    QString tmp;
    quint64 journalled = 0;
    QElapsedTimer timer;
    timer.start();
    while (tmp.isEmpty() && child.state() == QProcess::Running && timer.elapsed() < 120000) {
        child.waitForReadyRead(100);
        output += child.readAll();
        // Whole lines only.
        for (const QByteArray& line : output.left(output.lastIndexOf('\n')).split('\n')) {
            if (!line.startsWith(kRecordingLine))
                continue;
            // "<frames> <path>", the path to the line's end.
            const QByteArray rest = line.mid(int(sizeof(kRecordingLine)) - 1);
            const int space = rest.indexOf(' ');
            journalled = rest.left(space).toULongLong();
            tmp = QString::fromLocal8Bit(rest.mid(space + 1));
        }
    }
    ASSERT_FALSE(tmp.isEmpty()) << output.constData();
    ASSERT_EQ(journalled, kFramesBeforeKill) << output.constData();
    const QString journal = zel::Storage::journalPathOf(tmp);
    ::kill(pid_t(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(QFileInfo::exists(tmp));
    ASSERT_TRUE(QFileInfo::exists(journal));

    // The next start, in this process on the same home folder.
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("DORV_DATADIR", SESSION_SAMPLE_DIR);
    Accept answers;
    zel::gui::DialogProvider::setInstance(&answers);
    QStringList questions;
    QStringList boxes;
    zel::gui::MessageBox::setMessageRecorder(
        [&boxes](const zel::gui::MessageBox::Recorded& m) { boxes << m.title + QStringLiteral(": ") + m.text; });
    zel::gui::MessageBox::setQuestionHook(
        [&questions](const QString& text, const QString& title, QMessageBox::StandardButtons buttons,
                     QMessageBox::StandardButton) {
            questions << title + QStringLiteral(": ") + text;
            return (buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
    // The recovered file is unsaved work: Exit asks, and is told not to save.
    int saveQuestions = 0;
    EchoplanMainWindow::setSaveDialogHook([&saveQuestions](QDialog& dialog) {
        ++saveQuestions;
        static_cast<SaveFilesDialog&>(dialog).ignoreClicked();
    });
    struct Seen
    {
        QString path;
        int frames = -1;
        bool modified = false;
        bool readable = true;
    } seen;
    char program[] = "echoplan";
    char force[] = "--force";
    char* argv[] = {program, force, nullptr};
    int argc = 2;
    QTimer poll;
    const int code = zel::shell::runEchoplan(argc, argv, [&seen, &poll](EchoplanMainWindow* window) {
        // The recovery runs beside the first window's work: once the file is
        // open and unsaved (or after ten seconds), it is looked at and the
        // program ends.
        QPointer<EchoplanMainWindow> guarded(window);
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&poll, &QTimer::timeout, [&seen, &poll, guarded, waited] {
            if (!guarded)
                return;
            {
                Transaction guard(true);
                zel::config::File* file = e2e::fileOf(guarded);
                // Opened, then marked unsaved.
                if ((!file || !file->isModified()->value().value()) && waited.elapsed() < 10000)
                    return;
                if (file) {
                    seen.path = QFileInfo(file->filePath()).absoluteFilePath();
                    seen.frames = file->storage().frameQty();
                    seen.modified = file->isModified()->value().value();
                    for (quint64 id : file->storage().frameIds())
                        seen.readable = seen.readable && !file->storage().frame(id).isEmpty();
                }
            }
            poll.stop();
            guarded->actions()->action(QStringLiteral("file_closeApp"))->trigger();
        });
        poll.start(20);
    });
    zel::gui::DialogProvider::setInstance(nullptr);
    zel::gui::MessageBox::setMessageRecorder({});
    zel::gui::MessageBox::setQuestionHook({});
    EchoplanMainWindow::setSaveDialogHook(nullptr);

    EXPECT_EQ(code, 0);
    ASSERT_EQ(questions.size(), 1) << qPrintable(questions.join('\n'));
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("Recover recording: "))) << qPrintable(questions[0]);
    EXPECT_TRUE(questions[0].contains(QDir::toNativeSeparators(tmp))) << qPrintable(questions[0]);
    EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join('\n'));
    const QString recovered = tmp.left(tmp.size() - int(qstrlen(".tmp")));
    EXPECT_EQ(seen.path, recovered);
    EXPECT_EQ(seen.frames, int(kFramesBeforeKill));
    EXPECT_TRUE(seen.readable);
    EXPECT_TRUE(seen.modified);
    EXPECT_EQ(saveQuestions, 1);
    // Recovered: the leftover and its journal are gone, the data file stays.
    EXPECT_FALSE(QFileInfo::exists(tmp));
    EXPECT_FALSE(QFileInfo::exists(journal));
    EXPECT_TRUE(QFileInfo::exists(recovered));
    EXPECT_TRUE(filesUnder(home.path(), QStringLiteral("*.journal")).isEmpty());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    gProgram = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return e2e::runTests(argc, argv);
}
