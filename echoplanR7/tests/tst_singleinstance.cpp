/*
 * Checks how a second start of the program hands its file to the instance already running, and
 * then the command line, the user folder, the help resource and the reporting of exceptions. The
 * single instance tests keep lock and socket in a temporary folder of their own and play the other
 * side with SHELL_PEER processes, which serve, send or throw as their first argument tells them.
 * Where the running instance lives in this process, its event loop has to turn while the peer is
 * waiting, or the peer gets no answer. The help tests build real resource files with rcc and then
 * vary or damage them. SHELL_PEER and RCC_EXECUTABLE must be macros that expand to string
 * literals.
 */
#include "echoplanR7/platform/commandline.h"
#include "echoplanR7/platform/helpresource.h"
#include "echoplanR7/platform/singleinstance.h"
#include "ylib/myfilespath.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QResource>
#include <QSignalSpy>
#include <QTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextDecoder>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using zel::platform::SingleInstance;

namespace {

// The peer is told the folder but not this id, so both programs have to use the same one to meet
// at the same socket.
const QString testId = QStringLiteral("echoplan_test");

// A private folder of mode 0700, as the user's runtime folder is.
class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mFolder = mDir.path();
        // The mode matters: in a folder of mode 0755 an instance does not listen at all, as a test
        // below shows.
        ASSERT_EQ(::chmod(QFile::encodeName(mFolder).constData(), 0700), 0);
    }

    // A second start of the program handing text over.
    QProcess* startPeer(const QStringList& args)
    {
        // The peer belongs to mPeers from the next line on. Callers get a plain pointer and must
        // not delete it; it stays valid until the fixture ends.
        auto* peer = new QProcess;
        mPeers.emplace_back(peer);
        peer->start(QStringLiteral(SHELL_PEER), args);
        EXPECT_TRUE(peer->waitForStarted(5000));
        return peer;
    }

    // Runs a second start while this process's event loop serves the first.
    int secondStart(const QString& text, QByteArray* out, qint64* elapsedMs)
    {
        // Fills out with what the peer printed and elapsedMs with the time of the handover, and
        // returns the peer's exit code.
        QElapsedTimer clock;
        clock.start();
        QProcess* peer = startPeer({QStringLiteral("send"), mFolder, text});
        waitForEnd(peer);
        *out = peer->readAllStandardOutput();
        const QByteArray err = peer->readAllStandardError();
        // The peer may report its own time on stderr. The marker is 12 characters long, so
        // "handover-ms:35" gives 35. Without the marker the time of the whole process is taken,
        // its start included.
        const int at = err.indexOf("handover-ms:");
        *elapsedMs = at < 0 ? clock.elapsed() : err.mid(at + 12).trimmed().split('\n').value(0).toLongLong();
        // A crash gives -1, which cannot be mistaken for the exit code 0 the tests expect.
        return peer->exitStatus() == QProcess::NormalExit ? peer->exitCode() : -1;
    }

    // How many messages the running instance took from one second start
    // (which must end with 0 whatever became of its message).
    int messagesFromASecondStart(SingleInstance& running, const QString& text)
    {
        // Created for this one call, so messages from earlier starts are not counted.
        QSignalSpy received(&running, &SingleInstance::messageReceived);
        QByteArray out;
        qint64 elapsed = 0;
        EXPECT_EQ(secondStart(text, &out, &elapsed), 0);
        EXPECT_TRUE(out.startsWith("Another instance")) << out.constData();
        // Delivers what is still queued here once the peer has gone, before the messages are
        // counted.
        QCoreApplication::processEvents();
        return received.count();
    }

    // Serves this process's events until the peer has ended.
    static void waitForEnd(QProcess* peer)
    {
        // A nested loop is used because QProcess::waitForFinished() would block this thread, and
        // the instance living in it could then not answer the peer.
        QEventLoop loop;
        QObject::connect(peer, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                         &QEventLoop::quit);
        // Ends the wait after ten seconds, so a peer that hangs cannot hang the test program too.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        // A peer that has already ended will not emit finished() again, and entering the loop for
        // it would only wait for the timer.
        if (peer->state() != QProcess::NotRunning)
            loop.exec();
    }

    // Declared before mPeers and therefore destroyed after it: the folder is removed once the
    // peers using it are gone.
    QTemporaryDir mDir;
    QString mFolder;
    std::vector<std::unique_ptr<QProcess>> mPeers;

    ~SingleInstanceTest() override
    {
        // A serving peer is still running when its test returns, early returns from a failed
        // assertion included, so it is ended here.
        for (auto& peer : mPeers) {
            peer->kill();
            peer->waitForFinished(2000);
        }
    }
};

// Collects the peer's output until it contains the given text or the time is up. The text may
// arrive in several pieces, so the search is made over everything seen so far. What is read here
// is used up: a later readAllStandardOutput() returns only what came after it.
bool waitForLine(QProcess* peer, const QByteArray& line, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    QByteArray seen;
    while (clock.elapsed() < timeoutMs) {
        seen += peer->readAllStandardOutput();
        if (seen.contains(line))
            return true;
        // Waits in short steps, so the time limit is looked at about every 100 ms even if the peer
        // stays silent.
        peer->waitForReadyRead(100);
    }
    return false;
}

TEST_F(SingleInstanceTest, ASecondStartHandsItsFileOverOnceAndEndsWithZero)
{
    SingleInstance first(testId, mFolder);
    ASSERT_FALSE(first.isRunning());
    ASSERT_TRUE(first.isListening()) << qPrintable(first.reason());
    // The user's number is part of the key, so two users with the same id string get different
    // keys.
    EXPECT_EQ(first.key(), testId + QStringLiteral("-") + QString::number(::getuid()));
    QSignalSpy received(&first, &SingleInstance::messageReceived);

    // The accented letters and the blank show that the text survives both the peer's argument list
    // and the message itself.
    const QString file = QStringLiteral("/data/plate été.utdata");
    QByteArray out;
    qint64 elapsed = 0;
    EXPECT_EQ(secondStart(file, &out, &elapsed), 0);
    EXPECT_EQ(out, QByteArray("Another instance of Echoplan is running.\n"
                              "Activating existing Echoplan window.\n"));
    EXPECT_LT(elapsed, 2000);
    QCoreApplication::processEvents();
    // Asserted, because at(0) needs an entry. It also shows that one start delivers one message
    // and not two.
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toString(), file);

    // Without a file the running instance gets an empty text (it only comes
    // to the front).
    EXPECT_EQ(secondStart(QString(), &out, &elapsed), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(received.count(), 2);
    EXPECT_EQ(received.at(1).at(0).toString(), QString());
}

TEST_F(SingleInstanceTest, TheLockOfAKilledInstanceAndItsSocketAreTakenOver)
{
    // The holder is a separate process because it has to die by SIGKILL, which runs no destructor
    // and so leaves its files in the folder.
    QProcess* holder = startPeer({QStringLiteral("serve"), mFolder});
    ASSERT_TRUE(waitForLine(holder, "listening"));
    {
        // Lives only in this block: it sees the holder as running and is gone before the holder is
        // killed.
        SingleInstance second(testId, mFolder);
        EXPECT_TRUE(second.isRunning());
    }
    ::kill(pid_t(holder->processId()), SIGKILL);
    // Waiting also reaps the child. Until then its process number still exists, and a check of the
    // lock's owner could take it for a live process.
    holder->waitForFinished(5000);
    // Makes sure that a file named by the key was left behind. Without it the takeover below would
    // prove nothing.
    ASSERT_TRUE(QFile::exists(mFolder + QStringLiteral("/") + testId + QLatin1Char('-')
                              + QString::number(::getuid())));

    SingleInstance next(testId, mFolder);
    EXPECT_FALSE(next.isRunning());
    EXPECT_TRUE(next.isListening()) << qPrintable(next.reason());
    // A real handover to the new instance shows that it not only got the lock but can be reached
    // through the socket as well.
    EXPECT_EQ(messagesFromASecondStart(next, QStringLiteral("/a.utcfg")), 1);
}

TEST_F(SingleInstanceTest, ALiveInstancesLockNeverGrowsStale)
{
    SingleInstance first(testId, mFolder);
    ASSERT_FALSE(first.isRunning());
    // An hour-old lock of a live process (whose name differs from the
    // application's) still means a running instance.
    struct utimbuf old {time(nullptr) - 3600, time(nullptr) - 3600};
    // Sets the lock file's access and modification times one hour back.
    ASSERT_EQ(::utime(QFile::encodeName(first.lockPath()).constData(), &old), 0);
    // One message received means that the second start still found the instance running instead of
    // taking the old lock for itself.
    EXPECT_EQ(messagesFromASecondStart(first, QStringLiteral("/b.utcfg")), 1);
}

TEST_F(SingleInstanceTest, OversizedIncompleteAndTrailingMessagesDeliverNothing)
{
    QProcess* holder = startPeer({QStringLiteral("serve"), mFolder});
    ASSERT_TRUE(waitForLine(holder, "listening"));
    // A client only: the holder has the lock, so this object is there to send messages and to give
    // the socket's path.
    SingleInstance probe(testId, mFolder);
    ASSERT_TRUE(probe.isRunning());

    // Refused on the sending side already. The raw writes below go round sendMessage() so that the
    // receiving side is put to the test as well.
    EXPECT_FALSE(probe.sendMessage(QString(1024 * 1024, QLatin1Char('x'))));

    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // A message starts with its length as four bytes, highest first. This header announces 1024 *
    // 1024 = 1048576, the other one 10. With the short header, "abc" is 7 bytes too few and twelve
    // letters are 2 too many.
    QByteArray header(4, 0);
    qToBigEndian<quint32>(1024 * 1024, header.data());
    QByteArray shortHeader(4, 0);
    qToBigEndian<quint32>(10, shortHeader.data());
    const Case cases[] = {
        {"a 1 MiB length", header + QByteArray(100, 'x')},
        {"fewer bytes than announced", shortHeader + QByteArray("abc")},
        {"bytes after the message", shortHeader + QByteArray(12, 'y')},
    };
    for (const Case& c : cases) {
        // A new connection for every case, so that bytes left from one case cannot run into the
        // next.
        QLocalSocket socket;
        socket.connectToServer(probe.socketPath());
        ASSERT_TRUE(socket.waitForConnected(2000)) << c.name;
        socket.write(c.bytes);
        socket.waitForBytesWritten(2000);
        // Dropped without an acknowledgement (the incomplete one at the read
        // time-out).
        const bool answered = socket.waitForReadyRead(SingleInstance::readTimeoutMs + 1000)
                              && socket.bytesAvailable() > 0;
        // The wait above lasts a second longer than the receiver's own read time-out, so an answer
        // sent when that runs out would still be noticed.
        EXPECT_FALSE(answered) << c.name;
    }
    // The holder must go on serving after the bad messages: a good one is acknowledged and shows
    // up in its output.
    EXPECT_TRUE(probe.sendMessage(QStringLiteral("/after.utcfg")));
    ASSERT_TRUE(waitForLine(holder, "received:/after.utcfg"));
    EXPECT_FALSE(holder->readAllStandardOutput().contains("received:x"));
}

TEST_F(SingleInstanceTest, APeerOfAnotherUserIsDropped)
{
    SingleInstance first(testId, mFolder);
    ASSERT_FALSE(first.isRunning());
    // Tells the instance to accept a user number other than the current one. The peer, which runs
    // as the current user, then counts as a stranger, and no root rights are needed to test this.
    first.setAllowedUid(::getuid() + 1);
    // The second start believes it handed over; the running one heard nothing.
    EXPECT_EQ(messagesFromASecondStart(first, QStringLiteral("/c.utcfg")), 0);
}

TEST_F(SingleInstanceTest, AsRootAClientSwitchedToAnotherUserIsRefused)
{
    // Other users can only be imitated by a process that may change its user, so the test is
    // skipped elsewhere.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to switch users";
    SingleInstance first(testId, mFolder);
    ASSERT_FALSE(first.isRunning());
    // Open the way to the socket, as a careless set-up would, so that only
    // the peer check stands between the other user and the program.
    ::chmod(QFile::encodeName(mFolder).constData(), 0711);
    ::chmod(QFile::encodeName(first.socketPath()).constData(), 0666);
    QSignalSpy received(&first, &SingleInstance::messageReceived);
    // Unlike "send", "sendas" gets the path of the socket itself, then the number of the user to
    // become, and then the text.
    QProcess* peer = startPeer(
        {QStringLiteral("sendas"), first.socketPath(), QStringLiteral("65534"), QStringLiteral("/d.utcfg")});
    waitForEnd(peer);
    EXPECT_EQ(peer->exitCode(), 0);
    // Here the peer reports the refusal itself, while the ordinary second start above ends as if
    // its file had been taken.
    EXPECT_EQ(peer->readAllStandardOutput(), QByteArray("refused\n"));
    QCoreApplication::processEvents();
    EXPECT_EQ(received.count(), 0);
}

TEST_F(SingleInstanceTest, AnUnsafeFolderGivesAFullInstanceWithItsReason)
{
    ASSERT_EQ(::chmod(QFile::encodeName(mFolder).constData(), 0755), 0);
    // Not running and not listening together mean that the program starts in full but takes no
    // files from later starts. The reason holds the folder's mode in octal, so a user can see what
    // to change, and no lock file is left in such a folder.
    SingleInstance instance(testId, mFolder);
    EXPECT_FALSE(instance.isRunning());
    EXPECT_FALSE(instance.isListening());
    EXPECT_TRUE(instance.reason().contains(QStringLiteral("0755"))) << qPrintable(instance.reason());
    EXPECT_FALSE(QFile::exists(instance.lockPath()));

    // A folder that does not exist ends the same way, with a reason and without another instance
    // being reported.
    SingleInstance missing(testId, mFolder + QStringLiteral("/none"));
    EXPECT_FALSE(missing.isRunning());
    EXPECT_FALSE(missing.reason().isEmpty());
}

TEST(CommandLine, ForceGoesWhereverItStandsAndTheFileBecomesAbsolute)
{
    struct Case
    {
        QStringList args;
        bool force;
        QString file;
    };
    // The first argument is the program's own name. "--force" counts at any place and may be
    // repeated. Of several files the first is taken: "../a.utdata" seen from /start/here becomes
    // /start/a.utdata, and b.utcfg is dropped. "--Force" is spelt differently and so is a file
    // name like any other.
    const Case cases[] = {
        {{"echoplan"}, false, QString()},
        {{"echoplan", "plate.utcfg"}, false, "/start/here/plate.utcfg"},
        {{"echoplan", "--force", "../a.utdata", "b.utcfg"}, true, "/start/a.utdata"},
        {{"echoplan", "/abs/s.utsession", "--force", "--force"}, true, "/abs/s.utsession"},
        {{"echoplan", "--Force"}, false, "/start/here/--Force"},
    };
    for (const Case& c : cases) {
        const auto line = zel::platform::parseCommandLine(c.args, QStringLiteral("/start/here"));
        EXPECT_EQ(line.force, c.force) << qPrintable(c.args.join(' '));
        EXPECT_EQ(line.file, c.file) << qPrintable(c.args.join(' '));
    }
}

// A name that is not UTF-8 keeps its bytes from the arguments to the file
// system: it opens rather than being "not found". Valid text reads as ever.
TEST(CommandLine, AFileNameThatIsNotUtf8KeepsItsBytes)
{
    // The locale codec belongs to the whole process. It is kept here and put back at the end so
    // that the tests after this one see the old one.
    QTextCodec* previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    zel::platform::keepFileNameBytes();
    QTextCodec* codec = QTextCodec::codecForLocale();
    // keepFileNameBytes() has to install a codec of its own, as the plain UTF-8 one replaces bytes
    // it cannot read.
    EXPECT_NE(codec, QTextCodec::codecForName("UTF-8"));

    const QByteArray names[] = {
        "plate.utcfg",          "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xa7.utcfg", // valid UTF-8
        "caf\xe9.utcfg",        "\xff\xfe\x80.utdata",                                 // Latin-1, stray bytes
        "over\xc0\xaflong.utcfg", "sur\xed\xa0\x80rogate.utcfg",                          // not UTF-8
        "cut\xe2\x82",          "high\xf4\x90\x80\x80.utcfg",                           // cut, beyond U+10FFFF
    };
    // Removed while the names still read back as they were written.
    auto dir = std::make_unique<QTemporaryDir>();
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        // The round trip through the locale codec must give back the same bytes, valid or not.
        const QString text = QString::fromLocal8Bit(name);
        EXPECT_EQ(text.toLocal8Bit(), name);
        // For a valid name the text must also be the ordinary UTF-8 reading, so the special
        // treatment is limited to bytes that are not UTF-8.
        if (name.startsWith("caf\xc3"))
            EXPECT_EQ(text, QString::fromUtf8(name));
        // Decoded in pieces, as a text stream does, cut at every byte (a
        // sequence cut at the very end waits for more there).
        for (int cut = 1; cut < name.size() && !name.startsWith("cut"); ++cut) {
            // The decoder keeps an unfinished sequence between its two calls. A cut between \xc3
            // and \xa9, for example, must still give the one character and not two broken halves.
            QTextDecoder decoder(codec);
            QString pieces = decoder.toUnicode(name.left(cut));
            pieces += decoder.toUnicode(name.mid(cut));
            EXPECT_EQ(pieces, text) << cut;
        }

        // The file is created through POSIX calls with the raw bytes, so its name on disk does not
        // depend on the codec being tested.
        const QByteArray path = QFile::encodeName(dir->path()) + "/" + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "bytes", 5), 5);
        ::close(fd);
        // Takes the way of a real argument: bytes to text, through the parser, and back to bytes
        // when QFile opens it. The path is absolute, so the start folder plays no part.
        const auto line = zel::platform::parseCommandLine({QStringLiteral("echoplan"), QString::fromLocal8Bit(path)},
                                                          QStringLiteral("/start/here"));
        QFile file(line.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("bytes"));
        // The other direction: the name read from the folder's listing must equal the name that
        // came from the arguments.
        EXPECT_TRUE(QDir(dir->path()).entryList(QDir::Files).contains(QFileInfo(line.file).fileName()));
    }
    dir.reset();
    QTextCodec::setCodecForLocale(previous);
}

TEST(UserFolder, LiesBelowTheDocumentsFolder)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty documents location falls back to the home folder. Without that the path would begin
    // at the root of the file system, which the last check rules out.
    const QString expected = (documents.isEmpty() ? QDir::homePath() : documents)
                             + QStringLiteral("/My Echoplan Files");
    EXPECT_EQ(zel::myFilesPath(), QDir::toNativeSeparators(expected));
    EXPECT_NE(zel::myFilesPath(), QStringLiteral("/My Echoplan Files"));
}

// Builds a resource file from the given entries with rcc.
QString makeRcc(const QString& folder, const QString& name, const QStringList& entries)
{
    // Every entry serves both as a file below folder and as its path in the resource, so
    // "help/en/index.html" ends up as ":/help/en/index.html". The result is the path of the
    // finished file, or an empty string if rcc reports an error.
    QDir dir(folder);
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
    for (const QString& entry : entries) {
        dir.mkpath(QFileInfo(dir.filePath(entry)).path());
        QFile file(dir.filePath(entry));
        file.open(QIODevice::WriteOnly);
        file.write("<html></html>");
        qrc += QStringLiteral("<file>%1</file>").arg(entry);
    }
    qrc += QStringLiteral("</qresource></RCC>");
    QFile qrcFile(dir.filePath(name + QStringLiteral(".qrc")));
    qrcFile.open(QIODevice::WriteOnly);
    qrcFile.write(qrc.toUtf8());
    // Closing writes the buffered text to disk, where rcc reads it.
    qrcFile.close();
    const QString out = dir.filePath(name);
    QProcess rcc;
    rcc.setWorkingDirectory(folder);
    rcc.start(QStringLiteral(RCC_EXECUTABLE),
              {QStringLiteral("-binary"), qrcFile.fileName(), QStringLiteral("-o"), out});
    rcc.waitForFinished(20000);
    return rcc.exitCode() == 0 ? out : QString();
}

TEST(HelpResource, OnlyFilesConfinedToHelpAreRegisteredFromTheProgramsFolder)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(program);
    QDir().mkpath(dir.filePath(QStringLiteral("resources")));

    // Lies in "resources", a sibling of the program's folder. It holds a proper help page, but
    // also a palette outside help, and that one entry is enough to refuse the file.
    const QString outside = makeRcc(dir.filePath(QStringLiteral("resources")), QStringLiteral("help.rcc"),
                                    {QStringLiteral("help/en/index.html"), QStringLiteral("palettes/x.xml")});
    ASSERT_FALSE(outside.isEmpty());
    EXPECT_FALSE(zel::platform::helpResourceIsConfined(outside));
    // Checking a file must not leave its contents registered.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/palettes/x.xml")));

    // Product families' help folders pass; a folder named after no family,
    // or a family folder holding more than its help pages, does not.
    struct Case
    {
        QStringList entries;
        bool confined;
    };
    // Taken from the program's own list, so the test does not depend on the name of a family.
    const QString family = zel::platform::productFamilies().value(0);
    ASSERT_FALSE(family.isEmpty());
    // The last row has a family's help without the common help folder and is refused as well.
    const Case cases[] = {
        {{QStringLiteral("help/en/index.html"), family + QStringLiteral("/help/en/index.html")}, true},
        {{QStringLiteral("help/en/index.html"), QStringLiteral("icons/help/en/index.html")}, false},
        {{QStringLiteral("help/en/index.html"), family + QStringLiteral("/products/x.xml")}, false},
        {{family + QStringLiteral("/help/en/index.html")}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A folder for each case keeps its sources and its help.rcc apart from those of the
        // others.
        const QString folder = dir.filePath(QStringLiteral("case%1").arg(n++));
        QDir().mkpath(folder);
        const QString file = makeRcc(folder, QStringLiteral("help.rcc"), c.entries);
        ASSERT_FALSE(file.isEmpty());
        EXPECT_EQ(zel::platform::helpResourceIsConfined(file), c.confined) << qPrintable(c.entries.join(' '));
    }

    // The refused file is passed over for the one beside the program.
    const QString good = makeRcc(program, QStringLiteral("help.rcc"), {QStringLiteral("help/en/index.html")});
    ASSERT_FALSE(good.isEmpty());
    // The returned path tells which file was chosen, and the two checks after it confirm that the
    // good one's page is there and the refused one's palette is not.
    EXPECT_EQ(zel::platform::registerHelpResource(program), good);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/en/index.html")));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/palettes/x.xml")));
    // Registered resources are shared by the whole process, so the file is taken out before other
    // tests run.
    QResource::unregisterResource(good);

    // With no help file to be found, the answer is an empty path.
    QTemporaryDir empty;
    EXPECT_EQ(zel::platform::registerHelpResource(empty.path()), QString());
}

// A damaged help file beside the program (a tree, name or data offset
// outside the file, a folder named ".", a truncated copy) is refused before
// Qt reads it, which once crashed the start or made the help listing
// endless; the sound one still registers.
TEST(HelpResource, ADamagedHelpFileIsRefusedAndTheStartGoesOn)
{
    QTemporaryDir dir;
    const QString sound = makeRcc(dir.path(), QStringLiteral("help.rcc"),
                                  {QStringLiteral("help/en/index.html"), QStringLiteral("help/en/gain.html")});
    ASSERT_FALSE(sound.isEmpty());
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // The word at byte 8 of the file tells where the tree begins. The root node stands there, with
    // its count of children 6 bytes in and the place of its children 10 bytes in.
    const quint32 tree = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + 8);
    // Returns a copy of the sound file with one 32-bit word replaced, so a case differs from the
    // sound file at that one point.
    auto withWord = [&bytes](int at, quint32 value) {
        QByteArray damaged = bytes;
        qToBigEndian(value, reinterpret_cast<uchar*>(damaged.data()) + at);
        return damaged;
    };
    // The name's record: length, hash, then its UTF-16 characters.
    auto dotNamed = [&bytes](const QString& name) {
        QByteArray utf16;
        // Builds the name as it stands in the file, two bytes per character with the high one
        // first: "en" becomes 00 65 00 6e.
        for (const QChar c : name)
            utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xff);
        QByteArray damaged = bytes;
        const int at = damaged.indexOf(utf16);
        // The length takes 2 bytes and the hash 4, so the length lies 6 bytes before the
        // characters. It is set to 1 and the first character becomes ".", which turns "en" into
        // ".". If the name is not found, the copy stays sound and the case fails below, as it
        // expects a refusal.
        if (at >= 6) {
            qToBigEndian(quint16(1), reinterpret_cast<uchar*>(damaged.data()) + at - 6);
            damaged[at] = 0;
            damaged[at + 1] = '.';
        }
        return damaged;
    };
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"tree beyond the end", withWord(8, quint32(bytes.size() + 100))},
        {"names beyond the end", withWord(16, 0x7fffff00u)},
        {"root's children beyond the tree", withWord(int(tree) + 10, 0x00ffffffu)},
        {"root's child count beyond the tree", withWord(int(tree) + 6, 0x00ffffffu)},
        {"a folder named \".\"", dotNamed(QStringLiteral("en"))},
        {"truncated", bytes.left(bytes.size() / 2)},
        {"a header alone", bytes.left(20)},
    };
    // The sound file stays one folder up. registerHelpResource() is expected to return nothing, so
    // it must not fall back on that one either.
    const QString program = dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(program);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile damaged(QDir(program).filePath(QStringLiteral("help.rcc")));
        // The same file is written for every case. Truncating it keeps a short case from ending in
        // the remains of a longer one.
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(c.bytes);
        damaged.close();
        EXPECT_FALSE(zel::platform::helpResourceIsConfined(damaged.fileName()));
        EXPECT_EQ(zel::platform::registerHelpResource(program), QString());
    }
    // The counterpart to the refusals: the undamaged file passes the same check, so it is the
    // damage that was refused and not the way the file was made.
    EXPECT_TRUE(zel::platform::helpResourceIsConfined(sound));
}

} // namespace

namespace {

// Run in a process of its own, since an exception that escaped the event loop would end the whole
// test program. The peer must end normally, with code 0, and print its closing line after the
// three failures.
TEST(EchoplanApplication, ExceptionsFromATimerASlotAndAPaintEventAreReportedAndTheProgramGoesOn)
{
    QProcess peer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the peer paint a widget on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    peer.setProcessEnvironment(environment);
    peer.start(QStringLiteral(SHELL_PEER), {QStringLiteral("throw")});
    ASSERT_TRUE(peer.waitForFinished(20000));
    const QByteArray err = peer.readAllStandardError();
    EXPECT_EQ(peer.exitStatus(), QProcess::NormalExit) << err.constData();
    EXPECT_EQ(peer.exitCode(), 0) << err.constData();
    EXPECT_EQ(peer.readAllStandardOutput(), QByteArray("went on\n"));
    // A report names the class of the receiver, the type of the event and the exception's text.
    // The slot's failure appears under MetaCall, the event by which Qt delivers a queued call.
    EXPECT_TRUE(err.contains("(QTimer, Timer): timer failed")) << err.constData();
    EXPECT_TRUE(err.contains("(EchoplanApplication, MetaCall): slot failed")) << err.constData();
    EXPECT_TRUE(err.contains("(QWidget, Paint): paint failed")) << err.constData();
}

} // namespace
