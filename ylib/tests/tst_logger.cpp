/*
 * Checks what the logger writes byte by byte, and how its level is stored, read back and chosen in
 * a dialog. A test sets the level, opens a StreamCapture, logs, and compares the captured bytes
 * with what line() builds. The level outlives a single test, so tests that depend on it set it
 * first. The fixture points the default QSettings at the program's store and clears the stored
 * level around each test. The state before any level is set can only be seen in a new process, so
 * that test runs in a child.
 */
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <sstream>
#include <unistd.h>

namespace {

// In an INI file this is the entry runTimeLevel in the section [ylogger].
const char* const levelKey = "ylogger/runTimeLevel";

// Redirects the standard output and error descriptors into temporary files
// for its lifetime, so that the exact bytes of each stream can be compared.
class StreamCapture
{
public:
    StreamCapture()
    {
        // Text still buffered from before would otherwise be flushed into the temporary files and
        // counted as captured.
        flushAll();
        for (int i = 0; i < 2; ++i) {
            mFiles[i] = std::tmpfile();
            // Index 0 is descriptor 1, standard output, and index 1 is descriptor 2, standard
            // error. The duplicate keeps the real target open so that restore() can put it back.
            mSaved[i] = ::dup(i + 1);
            ::dup2(::fileno(mFiles[i]), i + 1);
        }
    }
    // Puts the streams back also when a test leaves early through a failed ASSERT and reads
    // nothing.
    ~StreamCapture() { restore(); }

    // Reading either stream ends the capture of both. What is logged between out() and err() goes
    // to the real streams, so all logging must be done before the first read.
    QByteArray out() { return read(0); }
    QByteArray err() { return read(1); }

private:
    static void flushAll()
    {
        // The C++ streams go first: while they are synchronized with stdio, their text may pass
        // through the stdio buffers, which are flushed after them.
        std::cout.flush();
        std::cerr.flush();
        std::fflush(stdout);
        std::fflush(stderr);
    }
    void restore()
    {
        if (mRestored)
            return;
        // Must come before the descriptors are switched back, or text still buffered would miss
        // the capture files and reach the real output.
        flushAll();
        for (int i = 0; i < 2; ++i) {
            ::dup2(mSaved[i], i + 1);
            ::close(mSaved[i]);
        }
        mRestored = true;
    }
    QByteArray read(int i)
    {
        restore();
        QByteArray bytes;
        // The duplicated descriptor shares its offset with this file, so after the writes the
        // position is at the end. Rewinding also lets the same stream be read more than once.
        std::rewind(mFiles[i]);
        char chunk[4096];
        size_t n = 0;
        while ((n = std::fread(chunk, 1, sizeof chunk, mFiles[i])) > 0)
            bytes.append(chunk, int(n));
        return bytes;
    }

    std::FILE* mFiles[2] = { nullptr, nullptr };
    int mSaved[2] = { -1, -1 };
    bool mRestored = false;
};

// Builds the full line a plain call writes. The word carries its own trailing space: line("INFO ",
// "i") in a thread named Viewer is INFO thread:"Viewer" - i and a newline. It must be called in
// the thread that logged, since it asks for the current thread's name.
QByteArray line(const char* word, const QString& message)
{
    return QByteArray(word) + "thread:\"" + zel::logger::threadName() + "\" - " + message.toLocal8Bit()
        + "\n";
}

// The program's default settings store, where the level is kept.
class LoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mOrganization = QCoreApplication::organizationName();
        mApplication = QCoreApplication::applicationName();
        // A default-constructed QSettings finds its store by these two names, so they must be set
        // before the first access below.
        QCoreApplication::setOrganizationName(QStringLiteral("dorv"));
        QCoreApplication::setApplicationName(QStringLiteral("Echoplan Viewer"));
        QSettings().remove(QLatin1String(levelKey));
    }
    void TearDown() override
    {
        // The removal comes before the old names return; afterwards QSettings() would address
        // another store and the level would stay behind in this one.
        QSettings().remove(QLatin1String(levelKey));
        QCoreApplication::setOrganizationName(mOrganization);
        QCoreApplication::setApplicationName(mApplication);
    }

    // Gives an invalid QVariant when nothing is stored, which tells a missing level from a stored
    // 0.
    static QVariant storedLevel()
    {
        QSettings settings;
        return settings.value(QLatin1String(levelKey));
    }

    QString mOrganization;
    QString mApplication;
};

TEST_F(LoggerTest, WritesLevelThreadAndMessageOnTheLevelsStream)
{
    // At level 2 trace and debug are dropped. Info goes to standard output, while warn, error and
    // fatal go to standard error.
    zel::logger::setLevel(2);
    StreamCapture capture;
    zel::logger::trace(QStringLiteral("t"));
    zel::logger::debug(QStringLiteral("d"));
    // The formatting variants write just the level word before the text, so the caller supplies
    // the thread prefix. The plain variants add it themselves.
    zel::logger::debugf("thread:\"%s\" - %s", zel::logger::threadName(), "df");
    zel::logger::info(QStringLiteral("i"));
    zel::logger::infof("thread:\"%s\" - %s %d", zel::logger::threadName(), "if", 7);
    zel::logger::warn(QStringLiteral("w"));
    zel::logger::warnf("thread:\"%s\" - %s", zel::logger::threadName(), "wf");
    zel::logger::error(QStringLiteral("e"));
    zel::logger::errorf("thread:\"%s\" - %s", zel::logger::threadName(), "ef");
    zel::logger::fatal(QStringLiteral("f"));
    zel::logger::fatalf("thread:\"%s\" - %s", zel::logger::threadName(), "ff");

    EXPECT_EQ(capture.out(), line("INFO ", "i") + line("INFO ", "if 7"));
    EXPECT_EQ(capture.err(),
        line("WARN ", "w") + line("WARN ", "wf") + line("ERROR ", "e") + line("ERROR ", "ef")
            + line("FATAL ", "f") + line("FATAL ", "ff"));
}

TEST_F(LoggerTest, AMessageOfOneCauseIsWrittenOnce)
{
    zel::logger::setLevel(2);
    StreamCapture capture;
    // The result tells whether the cause is new, not whether a line was written: the debug message
    // below returns true although level 2 drops it.
    EXPECT_TRUE(zel::logger::logOnce(zel::logger::LevelError, QStringLiteral("a"), QStringLiteral("first")));
    EXPECT_FALSE(zel::logger::logOnce(zel::logger::LevelError, QStringLiteral("a"), QStringLiteral("again")));
    EXPECT_TRUE(zel::logger::logOnce(zel::logger::LevelInfo, QStringLiteral("b"), QStringLiteral("other")));
    // A cause below the threshold still counts as logged.
    EXPECT_TRUE(zel::logger::logOnce(zel::logger::LevelDebug, QStringLiteral("c"), QStringLiteral("quiet")));
    // The cause is known by its key alone, so a higher level does not get it written a second
    // time.
    EXPECT_FALSE(zel::logger::logOnce(zel::logger::LevelError, QStringLiteral("c"), QStringLiteral("loud")));
    EXPECT_EQ(capture.out(), line("INFO ", "other"));
    EXPECT_EQ(capture.err(), line("ERROR ", "first"));
}

TEST_F(LoggerTest, EachCallUsesTheThresholdOfItsOwnLevel)
{
    struct Case
    {
        int level;
        bool info, warn, error, trace;
    };
    // A call is written when its own level is at least the threshold: 3 drops info but keeps warn,
    // 6 silences all the calls below, and -1 lets even trace through. setLevel keeps -1 as it is
    // and does not raise it to 0.
    const Case cases[] = {
        { 3, false, true, true, false },
        { 4, false, false, true, false },
        { 6, false, false, false, false },
        { -1, true, true, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        zel::logger::setLevel(c.level);
        EXPECT_EQ(zel::logger::level(), c.level);
        StreamCapture capture;
        zel::logger::infof("thread:\"%s\" - i", zel::logger::threadName());
        zel::logger::warnf("thread:\"%s\" - w", zel::logger::threadName());
        zel::logger::errorf("thread:\"%s\" - e", zel::logger::threadName());
        zel::logger::trace(QStringLiteral("t"));
        zel::logger::tracef("thread:\"%s\" - tf", zel::logger::threadName());
        const QByteArray out = capture.out();
        const QByteArray err = capture.err();
        EXPECT_EQ(out.contains("INFO "), c.info);
        EXPECT_EQ(err.contains("WARN "), c.warn);
        EXPECT_EQ(err.contains("ERROR "), c.error);
        // Compares the whole output, so an unexpected line fails too. Info comes first because it
        // is logged before the two trace calls.
        EXPECT_EQ(out,
            QByteArray(c.info ? line("INFO ", "i") : QByteArray())
                + (c.trace ? line("TRACE ", "t") + line("TRACE ", "tf") : QByteArray()));
    }
}

TEST_F(LoggerTest, FormattedTextIsCutAt4095Characters)
{
    zel::logger::setLevel(0);
    const QByteArray longText(5000, 'x');
    StreamCapture capture;
    zel::logger::infof("thread:\"%s\" - %s", zel::logger::threadName(), longText.constData());
    const QByteArray formatted = QByteArray("thread:\"") + zel::logger::threadName() + "\" - " + longText;
    // The limit covers the formatted text with its thread prefix, but not the level word or the
    // newline. With a thread name of 4 characters the prefix takes 16, which leaves 4079 of the
    // 5000 x's.
    EXPECT_EQ(capture.out(), "INFO " + formatted.left(4095) + "\n");
    // The buffer is reused: a short line afterwards is not polluted by the long one.
    StreamCapture second;
    zel::logger::info(QStringLiteral("short"));
    EXPECT_EQ(second.out(), line("INFO ", "short"));
}

TEST_F(LoggerTest, AFormattingErrorWritesAnEmptyLine)
{
    zel::logger::setLevel(0);
    // A lone surrogate cannot be converted to a multibyte text: the formatter
    // reports a negative length, which must never index the buffer.
    const wchar_t invalid[] = { wchar_t(0xD800), 0 };
    StreamCapture capture;
    zel::logger::warnf("%ls", invalid);
    // The level word and the newline are still written; only the text between them is missing.
    EXPECT_EQ(capture.err(), QByteArray("WARN \n"));
}

TEST_F(LoggerTest, PlainMessageKeepsPlaceholders)
{
    zel::logger::setLevel(2);
    StreamCapture capture;
    // %1 and %2 are QString::arg markers, and a plain message must reach the stream without any
    // substitution.
    zel::logger::info(QStringLiteral("value %1 and %2 stay"));
    EXPECT_EQ(capture.out(), line("INFO ", "value %1 and %2 stay"));
}

TEST_F(LoggerTest, ThreadNameIsTheObjectNameFixedAtFirstUse)
{
    zel::logger::setLevel(2);
    QByteArray firstName;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        zel::logger::info(QStringLiteral("one"));
        // The name is asked for after the first message, which has already fixed it. The renaming
        // that follows must change neither later lines nor the name.
        firstName = zel::logger::threadName();
        QThread::currentThread()->setObjectName(QStringLiteral("Renamed"));
        zel::logger::info(QStringLiteral("two"));
    }));
    thread->setObjectName(QStringLiteral("Viewer"));
    StreamCapture capture;
    thread->start();
    // Once wait has returned true the thread is finished, so firstName and the captured output can
    // be read without a lock.
    ASSERT_TRUE(thread->wait(10000));
    EXPECT_EQ(firstName, QByteArray("Viewer"));
    EXPECT_EQ(capture.out(), QByteArray("INFO thread:\"Viewer\" - one\nINFO thread:\"Viewer\" - two\n"));
}

TEST_F(LoggerTest, UnnamedThreadIsNamedByItsNumericId)
{
    zel::logger::setLevel(2);
    QByteArray name;
    std::unique_ptr<QThread> thread(QThread::create([&] { name = zel::logger::threadName(); }));
    thread->start();
    ASSERT_TRUE(thread->wait(10000));
    // The id may print as a negative number, but it is never 0 and has no leading zero.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^-?[1-9][0-9]*$")).match(QString::fromLatin1(name)).hasMatch())
        << name.constData();
}

// A stream buffer that notes the thread's cancellation state while the
// logger writes into it.
class CancelStateProbe : public std::stringbuf
{
public:
    // -1 means that nothing has been written yet, so a call that bypasses this buffer cannot pass
    // for one that disabled cancellation.
    int stateWhileWriting = -1;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        int state = -1;
        // POSIX has no plain query for the cancellation state. Setting it returns the old value,
        // which is put back at once, so that the logger's own protection stays in force for the
        // rest of the write.
        pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &state);
        pthread_setcancelstate(state, nullptr);
        stateWhileWriting = state;
        return std::stringbuf::xsputn(s, n);
    }
};

TEST_F(LoggerTest, CancellationIsDisabledWhileACallRuns)
{
    zel::logger::setLevel(2);
    CancelStateProbe probe;
    // Only std::cout is swapped, which is enough because info lines go there. The original buffer
    // must return before probe is destroyed, or std::cout would keep a dangling pointer.
    std::streambuf* original = std::cout.rdbuf(&probe);
    int before = -1;
    // Enabled explicitly, so that the state the logger has to restore is known whatever the test
    // runner had set.
    pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &before);
    zel::logger::info(QStringLiteral("plain"));
    const int duringPlain = probe.stateWhileWriting;
    // Without the reset, the value noted by the plain call could stand in for the formatted one.
    probe.stateWhileWriting = -1;
    zel::logger::infof("thread:\"%s\" - formatted", zel::logger::threadName());
    const int duringFormatted = probe.stateWhileWriting;
    int after = -1;
    // One call does both jobs: it reads the state the logger left behind and restores the one from
    // before the test.
    pthread_setcancelstate(before, &after);
    std::cout.rdbuf(original);

    EXPECT_EQ(duringPlain, PTHREAD_CANCEL_DISABLE);
    EXPECT_EQ(duringFormatted, PTHREAD_CANCEL_DISABLE);
    EXPECT_EQ(after, PTHREAD_CANCEL_ENABLE); // restored when the call returned
    EXPECT_EQ(QByteArray::fromStdString(probe.str()), line("INFO ", "plain") + line("INFO ", "formatted"));
}

TEST_F(LoggerTest, LineBufferIsReservedPerThread)
{
    // 4096 bytes hold the longest formatted text, 4095 characters, and its terminating zero. Two
    // calls in one thread must return the same object.
    EXPECT_GE(zel::logger::lineBuffer().capacity(), 4096);
    EXPECT_EQ(&zel::logger::lineBuffer(), &zel::logger::lineBuffer());
}

TEST_F(LoggerTest, SetLevelStoresAnyInteger)
{
    zel::logger::setLevel(-1);
    // -1 is stored unchanged; it is init() that clamps when it reads the level back.
    EXPECT_EQ(storedLevel().toInt(), -1);
    zel::logger::setLevel(4);
    EXPECT_EQ(storedLevel().toInt(), 4);
    // Logging must go on working after shutdown, with the level that was set: error still passes
    // the threshold of 4.
    zel::logger::shutdown();
    StreamCapture capture;
    zel::logger::error(QStringLiteral("after shutdown"));
    EXPECT_EQ(capture.err(), line("ERROR ", "after shutdown"));
}

TEST_F(LoggerTest, InitReadsTheStoredLevelClamped)
{
    struct Case
    {
        const char* stored; // nullptr: no stored value
        int level;
    };
    // No stored value gives 2, text that is no number gives 0, and numbers are clamped to 0
    // through 6. 4294967295 must give 6: cut to 32 bits it would be -1 and end as 0.
    // 99999999999999999999 does not fit 64 bits either, so it counts as unreadable and gives 0.
    const Case cases[] = {
        { nullptr, 2 },
        { "3", 3 },
        { "0", 0 },
        { "6", 6 },
        { "abc", 0 },
        { "-1", 0 },
        { "-2147483648", 0 },
        { "9999", 6 },
        { "4294967295", 6 },
        { "99999999999999999999", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        {
            // The inner scope destroys this QSettings, and so writes its change out, before init()
            // reads the store.
            QSettings settings;
            if (c.stored)
                settings.setValue(QLatin1String(levelKey), QString::fromLatin1(c.stored));
            else
                settings.remove(QLatin1String(levelKey));
        }
        zel::logger::init();
        EXPECT_EQ(zel::logger::level(), c.level);
    }
}

TEST_F(LoggerTest, InitDropsAStoredValueThatCannotBeReadAndGoesOn)
{
    // A stored list that claims 855 million elements: Qt's reader reserves
    // them, and the allocation failure aborted every start.
    const QByteArray damaged = "key=@Variant(\\0\\0\\0\\t3\\0\\0\\0\\0\\x5)\n";
    const QString own = QSettings().fileName();
    const QString windows = QSettings(QStringLiteral("Orvane"), QStringLiteral("EchoplanR7")).fileName();
    // Writes the file's bytes directly, because the damaged text must reach the disk exactly as
    // given. It returns false when the file cannot be opened or is written short.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // The readable level stands in the same file after the damaged entry, so finding 3 below shows
    // that the rest of the file survived.
    ASSERT_TRUE(write(own, "[General]\n" + damaged + "[ylogger]\nrunTimeLevel=3\n"));
    ASSERT_TRUE(write(windows, "[General]\nlastdirectory=/scans\n" + damaged));

    StreamCapture capture;
    zel::logger::init();
    const QByteArray err = capture.err();
    EXPECT_EQ(zel::logger::level(), 3);
    for (const QString& path : { own, windows }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(err.contains(line("WARN ", path + QStringLiteral(": the stored value of \"key\" cannot be read and "
                                                                      "is dropped"))))
            << err.toStdString();
        QSettings settings(path, QSettings::IniFormat);
        EXPECT_FALSE(settings.contains(QStringLiteral("key")));
    }
    // Only the damaged entry may go; its readable neighbour in the same section must keep its
    // value.
    EXPECT_EQ(QSettings(QStringLiteral("Orvane"), QStringLiteral("EchoplanR7")).value(QStringLiteral("lastdirectory")),
        QVariant(QStringLiteral("/scans")));
    // This second store is outside the one the fixture cleans, so the test removes its file
    // itself.
    QFile::remove(windows);
}

// Answers the level dialog once it is shown.
void answerLevelDialog(std::function<void(QInputDialog*)> answer)
{
    // Must be called before showLevelDialog, which does not return until the dialog is closed; the
    // timer fires inside the dialog's own event loop. It lives on the heap because it outlasts
    // this function, and it deletes itself once it has answered.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QInputDialog*>(widget);
            if (dialog && dialog->isVisible()) {
                // Stopped before the answer runs, so a further tick cannot answer the same dialog
                // again.
                timer->stop();
                timer->deleteLater();
                answer(dialog);
                return;
            }
        }
    });
    timer->start(10);
}

TEST_F(LoggerTest, LevelDialogStoresTheChosenItem)
{
    zel::logger::setLevel(2);
    QSettings().remove(QLatin1String(levelKey));

    QStringList shownItems;
    QString preselected;
    // Capturing the locals by reference works because the answer runs during showLevelDialog
    // below, while they still exist.
    answerLevelDialog([&](QInputDialog* dialog) {
        shownItems = dialog->comboBoxItems();
        preselected = dialog->textValue();
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Minimum log level"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("new level"));
        EXPECT_TRUE(dialog->isComboBoxEditable());
        dialog->setTextValue(QStringLiteral("warn"));
        dialog->accept();
    });
    zel::logger::showLevelDialog(nullptr);
    EXPECT_EQ(shownItems, QStringList({ "trace", "debug", "info", "warn", "error", "fatal", "no logs" }));
    EXPECT_EQ(preselected, QStringLiteral("info"));
    // The level is the item's position in the list, counted from 0: "warn" is the fourth item and
    // gives 3, just as level 2 preselected "info".
    EXPECT_EQ(zel::logger::level(), 3);
    EXPECT_EQ(storedLevel().toInt(), 3);

    // With the key gone, a rejected dialog that stored anything would show up as a valid value
    // below.
    QSettings().remove(QLatin1String(levelKey));
    answerLevelDialog([](QInputDialog* dialog) {
        dialog->setTextValue(QStringLiteral("fatal"));
        dialog->reject();
    });
    zel::logger::showLevelDialog(nullptr);
    EXPECT_EQ(zel::logger::level(), 3);
    EXPECT_FALSE(storedLevel().isValid());

    answerLevelDialog([](QInputDialog* dialog) {
        dialog->setTextValue(QStringLiteral("everything"));
        dialog->accept();
    });
    zel::logger::showLevelDialog(nullptr);
    // The box is editable, so text that matches no item can be accepted. It gives -1, which lets
    // every level through.
    EXPECT_EQ(zel::logger::level(), -1);
    EXPECT_EQ(storedLevel().toInt(), -1);
}

// Run in a fresh process: the level of this one has long been set.
TEST(LoggerBeforeInit, WritesNothing)
{
    // The threadsafe style starts the test program anew for the child instead of only forking, so
    // no level set by an earlier test is carried over. The initial 9999 lies above every level,
    // which silences even fatal. The child reports its finding through the exit code.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool silent = zel::logger::level() == 9999;
            {
                StreamCapture capture;
                zel::logger::fatal(QStringLiteral("too early"));
                zel::logger::fatalf("thread:\"%s\" - too early", zel::logger::threadName());
                silent = silent && capture.out().isEmpty() && capture.err().isEmpty();
            }
            std::_Exit(silent ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
