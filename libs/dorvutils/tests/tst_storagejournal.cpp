// The crash journal of a recording: what a leftover container and its
// journal give back after the writer died.
#include "dorvutils/storage.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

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

TEST_F(Journal, ACellRewrittenAfterTheCheckpointIsLeftOutNotMisread)
{
    {
        Storage storage(live(), Storage::ReadWriteTruncate);
        storage.beginJournal(headerValues());
        for (int i = 0; i < 4; ++i)
            storage.setFrame(quint64(i), frameOf(i));
        storage.checkpoint();
        storage.waitForCheckpoints();
        storage.setFrame(2, frameOf(99));
        copyAsLeftover(live(), left());
        storage.endJournal(true);
    }
    const Storage::RecoveryReport report = Storage::recoverJournal(left(), Storage::journalPathOf(left()));
    EXPECT_EQ(report.framesSkipped, 1);
    Storage reopened(left(), Storage::ReadOnly);
    EXPECT_EQ(reopened.frameIds().size(), 3);
    EXPECT_TRUE(reopened.frame(2).isNull());
    EXPECT_EQ(reopened.frame(3), frameOf(3));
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

} // namespace
