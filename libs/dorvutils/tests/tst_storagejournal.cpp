// The crash journal of a recording: what a leftover container and its
// journal give back after the writer died.
#include "dorvutils/storage.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using zel::Storage;

namespace {

QByteArray frameOf(int i, int size = 300)
{
    QByteArray f(size, Qt::Uninitialized);
    for (int j = 0; j < size; ++j)
        f[j] = char((i * 37 + j * 11) & 0xFF);
    return f;
}

QHash<QString, QVariant> headerValues()
{
    return {{QStringLiteral("device"), QByteArray("<device/>")},
        {QStringLiteral("frameVersion"), 1u},
        {QStringLiteral("dateOfRecording"), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC)}};
}

// What a killed writer leaves: the bytes of both files as they are now.
void copyAsLeftover(const QString& from, const QString& to)
{
    for (const QString& suffix : {QString(), QStringLiteral(".journal")}) {
        QFile::remove(to + suffix);
        ASSERT_TRUE(QFile::copy(from + suffix, to + suffix));
    }
}

class Journal : public ::testing::Test
{
protected:
    QString live() const { return mDir.filePath(QStringLiteral("rec.utdata.tmp")); }
    QString left() const { return mDir.filePath(QStringLiteral("left.utdata.tmp")); }

    // Records `checkpointed` frames with a checkpoint, then `more` frames
    // without one, and leaves the pair as a crash would.
    void recordAndCrash(int checkpointed, int more)
    {
        Storage storage(live(), Storage::ReadWriteTruncate);
        storage.beginJournal(headerValues());
        for (int i = 0; i < checkpointed; ++i)
            storage.setFrame(quint64(i), frameOf(i));
        storage.checkpoint();
        storage.waitForCheckpoints();
        EXPECT_EQ(storage.journalledRecords(), quint64(checkpointed));
        for (int i = checkpointed; i < checkpointed + more; ++i)
            storage.setFrame(quint64(i), frameOf(i));
        EXPECT_EQ(storage.pendingJournalRecords(), more);
        copyAsLeftover(live(), left());
        storage.endJournal(true);
    }

    void expectFrames(const QString& path, int count)
    {
        Storage reopened(path, Storage::ReadOnly);
        EXPECT_EQ(reopened.frameQty(), count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(reopened.frame(quint64(i)), frameOf(i)) << i;
        EXPECT_EQ(reopened.value(QStringLiteral("device")).toByteArray(), QByteArray("<device/>"));
        EXPECT_EQ(reopened.value(QStringLiteral("frameVersion")).toUInt(), 1u);
        EXPECT_EQ(reopened.value(QStringLiteral("dateOfRecording")).toDateTime(),
            headerValues().value(QStringLiteral("dateOfRecording")).toDateTime());
    }

    QTemporaryDir mDir;
};

TEST_F(Journal, RecoveryGivesEveryCheckpointedFrameWithTheHeaderValues)
{
    recordAndCrash(10, 3);
    // Never flushed: the leftover does not open as it is.
    EXPECT_THROW(Storage(left(), Storage::ReadOnly), Storage::Exception);
    const Storage::RecoveryReport report = Storage::recoverJournal(left(), Storage::journalPathOf(left()));
    EXPECT_EQ(report.frames, 10);
    EXPECT_FALSE(report.stoppedEarly);
    expectFrames(left(), 10);
}

TEST_F(Journal, DamagedRecordsEndTheReplayWithWhatIsIntact)
{
    struct Case
    {
        const char* what;
        std::function<void(QFile&)> damage;
        int frames;
    };
    const Case cases[] = {
        {"torn last record", [](QFile& j) { j.resize(j.size() - 7); }, 9},
        {"bad record check", [](QFile& j) { j.seek(j.size() - 24 * 3 + 2); j.write("\x55"); }, 7},
        {"record past the end", [&](QFile&) { QFile c(left()); c.open(QIODevice::ReadWrite); c.resize(c.size() - 400); }, 8},
    };
    for (const Case& c : cases) {
        recordAndCrash(10, 0);
        QFile journal(Storage::journalPathOf(left()));
        ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
        c.damage(journal);
        journal.close();
        const Storage::RecoveryReport report = Storage::recoverJournal(left(), Storage::journalPathOf(left()));
        EXPECT_TRUE(report.stoppedEarly) << c.what;
        EXPECT_EQ(report.frames, c.frames) << c.what;
        expectFrames(left(), c.frames);
    }
}

TEST_F(Journal, ACellRewrittenAfterTheCheckpointKeepsItsCheckpointedVersion)
{
    // Cells 7 and 8 checkpointed, cell 7 rewritten, then the crash.
    {
        Storage storage(live(), Storage::ReadWriteTruncate);
        storage.beginJournal(headerValues());
        storage.setFrame(7, frameOf(7));
        storage.setFrame(8, frameOf(8));
        storage.checkpoint();
        storage.waitForCheckpoints();
        storage.setFrame(7, frameOf(99));
        copyAsLeftover(live(), left());
        storage.endJournal(true);
    }
    Storage::recoverJournal(left(), Storage::journalPathOf(left()));
    Storage reopened(left(), Storage::ReadOnly);
    EXPECT_EQ(reopened.frameIds().size(), 2);
    EXPECT_EQ(reopened.frame(7), frameOf(7));
    EXPECT_EQ(reopened.frame(8), frameOf(8));
}

TEST_F(Journal, ARewriteCheckpointedGivesTheNewVersionAndFreesTheOldPlace)
{
    const int cells = 4;
    const int rounds = 50;
    Storage storage(live(), Storage::ReadWriteTruncate);
    storage.beginJournal(headerValues());
    for (int round = 0; round < rounds; ++round) {
        for (int cell = 0; cell < cells; ++cell) {
            storage.setFrame(quint64(cell), frameOf(round * cells + cell));
            // Rewritten before its checkpoint: in place, nothing to keep.
            storage.setFrame(quint64(cell), frameOf(round * cells + cell));
        }
        storage.checkpoint();
        storage.waitForCheckpoints();
    }
    copyAsLeftover(live(), left());
    // The old places are taken again once the newer records are on disk:
    // the recording does not grow with the rewrites.
    EXPECT_LE(QFileInfo(live()).size(), 32 + 3 * cells * 300);
    storage.close(true);
    storage.endJournal(true);

    Storage::recoverJournal(left(), Storage::journalPathOf(left()));
    Storage reopened(left(), Storage::ReadOnly);
    EXPECT_EQ(reopened.frameQty(), cells);
    for (int cell = 0; cell < cells; ++cell)
        EXPECT_EQ(reopened.frame(quint64(cell)), frameOf((rounds - 1) * cells + cell)) << cell;
    Storage flushed(live(), Storage::ReadOnly);
    for (int cell = 0; cell < cells; ++cell)
        EXPECT_EQ(flushed.frame(quint64(cell)), frameOf((rounds - 1) * cells + cell)) << cell;
}

TEST_F(Journal, AnUnreadableHeaderFailsAndKeepsBothFiles)
{
    recordAndCrash(3, 0);
    QFile journal(Storage::journalPathOf(left()));
    ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
    journal.seek(17);
    journal.write("\xff\xff");
    journal.close();
    EXPECT_THROW(Storage::recoverJournal(left(), Storage::journalPathOf(left())), Storage::Exception);
    EXPECT_TRUE(QFile::exists(Storage::journalPathOf(left())));
    EXPECT_TRUE(QFile::exists(left()));
}

TEST_F(Journal, EndingAfterTheFinalFlushRemovesTheJournalOnly)
{
    Storage storage(live(), Storage::ReadWriteTruncate);
    storage.beginJournal(headerValues());
    storage.setFrame(0, frameOf(0));
    storage.checkpoint();
    storage.close(true);
    EXPECT_TRUE(QFile::exists(Storage::journalPathOf(live())));
    storage.endJournal(true);
    EXPECT_FALSE(QFile::exists(Storage::journalPathOf(live())));
    Storage reopened(live(), Storage::ReadOnly);
    EXPECT_EQ(reopened.frame(0), frameOf(0));
    // Only a new, empty recording takes a journal.
    Storage other(mDir.filePath(QStringLiteral("x")), Storage::ReadWriteTruncate);
    other.setFrame(0, frameOf(0));
    EXPECT_THROW(other.beginJournal({}), Storage::Exception);
}

// The zigzag of an encoded scan passing over the same cells again and again:
// write w goes to cell zigzagCell(w), and its bytes tell cell and write.
constexpr int kZigzagCells = 16;
constexpr int kZigzagFrame = 512;

int zigzagCell(quint64 write)
{
    const quint64 period = 2 * kZigzagCells - 2;
    const int at = int(write % period);
    return at < kZigzagCells ? at : int(period) - at;
}

QByteArray zigzagFrame(quint64 write)
{
    QByteArray f(kZigzagFrame, Qt::Uninitialized);
    const quint64 cell = quint64(zigzagCell(write));
    std::memcpy(f.data(), &cell, 8);
    std::memcpy(f.data() + 8, &write, 8);
    for (int j = 16; j < kZigzagFrame; ++j)
        f[j] = char((write * 131 + quint64(j) * 7 + cell) & 0xFF);
    return f;
}

// The writer that gets killed: rewrites the cells, checkpoints every 8
// writes without waiting, and reports on `report` how many of its writes
// are journalled on disk.
[[noreturn]] void zigzagWriter(const QString& path, int report)
{
    int code = 0;
    try {
        Storage storage(path, Storage::ReadWriteTruncate);
        storage.beginJournal(headerValues());
        quint64 reported = 0;
        // Bounded, in case the kill never comes.
        for (quint64 w = 0; w < 20000; ++w) {
            storage.setFrame(quint64(zigzagCell(w)), zigzagFrame(w));
            if (w % 8 == 7)
                storage.checkpoint();
            const quint64 onDisk = storage.journalledRecords();
            if (onDisk != reported) {
                reported = onDisk;
                if (::write(report, &reported, sizeof reported) != sizeof reported)
                    code = 3;
            }
        }
        storage.waitForCheckpoints();
    } catch (...) {
        code = 2;
    }
    ::_exit(code);
}

TEST_F(Journal, AKillAtAnyMomentLeavesEveryCellCheckpointedOrLater)
{
    std::mt19937 random(81);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int kill = 0; kill < 40; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the kill test takes too long";
        QFile::remove(live());
        QFile::remove(Storage::journalPathOf(live()));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeFds[0]);
            zigzagWriter(live(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // The kill comes at a random moment after the first checkpoint is on
        // disk, so that there is something the recovery must give back.
        quint64 durable = 0;
        pollfd readable {pipeFds[0], POLLIN, 0};
        const bool reported = ::poll(&readable, 1, 20000) == 1
            && ::read(pipeFds[0], &durable, sizeof durable) == sizeof durable;
        ::usleep(useconds_t(delayUs(random)));
        // The last report before the kill: the writes surely on disk.
        ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
        for (quint64 more = 0; ::read(pipeFds[0], &more, sizeof more) == sizeof more;)
            durable = more;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(pipeFds[0]);
        ASSERT_TRUE(reported) << "the writer reported no checkpoint";
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

        // The version of each cell the journal on disk surely holds.
        QHash<int, quint64> checkpointed;
        for (quint64 w = 0; w < durable; ++w)
            checkpointed[zigzagCell(w)] = w;
        Storage::recoverJournal(live(), Storage::journalPathOf(live()));
        Storage recovered(live(), Storage::ReadOnly);
        for (int cell = 0; cell < kZigzagCells; ++cell) {
            const QByteArray bytes = recovered.frame(quint64(cell));
            if (!checkpointed.contains(cell)) {
                EXPECT_TRUE(bytes.isNull() || bytes.size() == kZigzagFrame) << cell;
                continue;
            }
            ASSERT_EQ(bytes.size(), kZigzagFrame) << "cell " << cell << " lost";
            quint64 write = 0;
            std::memcpy(&write, bytes.constData() + 8, 8);
            EXPECT_EQ(zigzagCell(write), cell);
            EXPECT_GE(write, checkpointed.value(cell)) << "cell " << cell << " went back";
            EXPECT_EQ(bytes, zigzagFrame(write)) << "cell " << cell << " holds a torn or foreign frame";
        }
    }
}

} // namespace
