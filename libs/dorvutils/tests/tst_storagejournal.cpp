// The crash journal of a recording: what a leftover container and its
// journal give back after the writer died.
#include "dorvutils/crc32.h"
#include "dorvutils/storage.h"
#include "dorvutils/storedvariant.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using zel::Storage;

namespace {
// While not 0, every data sync of this process first sleeps this long: a
// slow disk, for the writers whose reports must not depend on its speed.
std::atomic<int> gSlowSyncMs {0};
} // namespace

// Taken before the C library's by the container's own syncs (this program
// defines it; the library's calls bind to it).
extern "C" int fdatasync(int fd)
{
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fdatasync"));
    if (const int ms = gSlowSyncMs.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return real(fd);
}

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

TEST_F(Journal, DamagedRecordsArePassedOverAndTheIntactOnesKept)
{
    struct Case
    {
        const char* what;
        std::function<void(QFile&)> damage;
        int frames;
        int skipped;
        bool stoppedEarly;
    };
    const Case cases[] = {
        {"torn last record", [](QFile& j) { j.resize(j.size() - 7); }, 9, 0, true},
        {"bad record check", [](QFile& j) { j.seek(j.size() - 24 * 3 + 2); j.write("\x55"); }, 9, 0, false},
        {"record past the end", [&](QFile&) { QFile c(left()); c.open(QIODevice::ReadWrite); c.resize(c.size() - 400); }, 8, 2, false},
    };
    for (const Case& c : cases) {
        recordAndCrash(10, 0);
        QFile journal(Storage::journalPathOf(left()));
        ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
        c.damage(journal);
        journal.close();
        const Storage::RecoveryReport report = Storage::recoverJournal(left(), Storage::journalPathOf(left()));
        EXPECT_EQ(report.stoppedEarly, c.stoppedEarly) << c.what;
        EXPECT_EQ(report.frames, c.frames) << c.what;
        EXPECT_EQ(report.framesSkipped, c.skipped) << c.what;
        EXPECT_FALSE(report.headerDamaged) << c.what;
        Storage reopened(left(), Storage::ReadOnly);
        EXPECT_EQ(reopened.frameQty(), c.frames) << c.what;
        for (quint64 id : reopened.frameIds())
            EXPECT_EQ(reopened.frame(id), frameOf(int(id))) << c.what << " frame " << id;
    }
}

// A copy of a fixture pair (container and journal) to recover in the test's folder.
QString leftoverFromFixture(const QTemporaryDir& dir, const QString& container, const QString& journal)
{
    const QString path = dir.filePath(QStringLiteral("fixture.utdata.tmp"));
    QFile::remove(path);
    QFile::remove(Storage::journalPathOf(path));
    if (container.isEmpty()) {
        QFile made(path);
        made.open(QIODevice::WriteOnly);
        made.write(QByteArray(96, '\0'));
    } else {
        QFile::copy(QStringLiteral(ECHOPLAN_TEST_DATA "/") + container, path);
    }
    QFile::copy(QStringLiteral(ECHOPLAN_TEST_DATA "/") + journal, Storage::journalPathOf(path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(Storage::journalPathOf(path), QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST_F(Journal, ATornRecordInTheMiddleOfAnOlderJournalCostsOnlyThatRecord)
{
    // Twelve frames; the fifth record was cut after 13 bytes and the seven
    // after it are whole, out of step with the record size.
    const QString path = leftoverFromFixture(mDir, QStringLiteral("journal-torn-middle.utdata.tmp"),
                                             QStringLiteral("journal-torn-middle.utdata.tmp.journal"));
    const Storage::RecoveryReport report = Storage::recoverJournal(path, Storage::journalPathOf(path));
    EXPECT_EQ(report.frames, 11);
    EXPECT_EQ(report.damagedBytes, 13);
    EXPECT_FALSE(report.stoppedEarly);
    EXPECT_FALSE(report.headerDamaged);
    Storage reopened(path, Storage::ReadOnly);
    EXPECT_EQ(reopened.value(QStringLiteral("frameVersion")).toUInt(), 1u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(reopened.frame(quint64(i)), i == 4 ? QByteArray() : frameOf(i, 64)) << i;
}

TEST_F(Journal, AJournalThatGivesNoFrameFailsWithAStorageErrorAndKeepsBothFiles)
{
    struct Case
    {
        const char* journal;
        const char* what;
    };
    const Case cases[] = {
        // The header's check holds, its frame size is 2^32 - 1.
        {"journal-frame-size-ffffffff.journal", "48 bytes"},
        // A kill before the first checkpoint reached the disk.
        {"journal-empty.journal", "empty"},
        {"settings-huge-list.conf", "not a journal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = leftoverFromFixture(mDir, QString(), QString::fromLatin1(c.journal));
        const QByteArray container = contentsOf(path);
        const QByteArray journal = contentsOf(Storage::journalPathOf(path));
        EXPECT_THROW(Storage::recoverJournal(path, Storage::journalPathOf(path)), Storage::Exception);
        EXPECT_EQ(contentsOf(path), container);
        EXPECT_EQ(contentsOf(Storage::journalPathOf(path)), journal);
    }
}

// Frame sizes no container holds, in a header whose check holds, beside a
// leftover large enough for them (sparse: none of its bytes is written).
TEST_F(Journal, AFrameSizeNoContainerHoldsIsRefusedWithoutReadingTheFrame)
{
    const struct
    {
        const char* journal;
        qint64 containerSize;
    } cases[] = {
        {"journal-frame-size-80000000.journal", (qint64(1) << 31) + 4096},
        {"journal-frame-size-ffffffff.journal", (qint64(1) << 32) + 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.journal);
        const QString path = leftoverFromFixture(mDir, QString(), QString::fromLatin1(c.journal));
        {
            QFile container(path);
            ASSERT_TRUE(container.open(QIODevice::ReadWrite));
            ASSERT_TRUE(container.resize(c.containerSize));
        }
        const QByteArray journal = contentsOf(Storage::journalPathOf(path));
        const quint64 summed = zel::crc32BytesSummed();
        EXPECT_THROW(Storage::recoverJournal(path, Storage::journalPathOf(path)), Storage::Exception);
        // The journal's own checks, none of the frame's bytes.
        EXPECT_LE(zel::crc32BytesSummed() - summed, quint64(24 * journal.size()));
        EXPECT_EQ(QFileInfo(path).size(), c.containerSize);
        QFile container(path);
        ASSERT_TRUE(container.open(QIODevice::ReadOnly));
        EXPECT_EQ(container.read(4096), QByteArray(4096, '\0'));
        EXPECT_EQ(contentsOf(Storage::journalPathOf(path)), journal);
    }
}

// The damaged journal of journal-magic-every-16-bytes.journal at any size:
// the magic at every 16 bytes, each with a frame size of 1 and values that
// reach up to the end, and no check that holds.
QByteArray magicEvery16Bytes(int size)
{
    QByteArray bytes;
    for (int at = 0; at < size; at += 16) {
        uchar claim[8];
        qToBigEndian(quint32(1), claim);
        qToBigEndian(quint32(std::max(0, size - at - 20)), claim + 4);
        bytes.append("EPJRNL01", 8).append(reinterpret_cast<const char*>(claim), 8);
    }
    return bytes;
}

// Each byte is summed a bounded number of times: once for all the headers
// that claim it, and once for each record that could begin at it.
TEST_F(Journal, AJournalOfPlantedHeadersCostsWorkInProportionToItsSize)
{
    EXPECT_EQ(contentsOf(QStringLiteral(ECHOPLAN_TEST_DATA "/journal-magic-every-16-bytes.journal")),
        magicEvery16Bytes(16384));
    for (const int size : {16384, 1 << 20, 4 << 20}) {
        SCOPED_TRACE(size);
        const QString path = leftoverFromFixture(mDir, QString(), QStringLiteral("journal-empty.journal"));
        QFile journal(Storage::journalPathOf(path));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly | QIODevice::Truncate));
        journal.write(magicEvery16Bytes(size));
        journal.close();
        const quint64 summed = zel::crc32BytesSummed();
        EXPECT_THROW(Storage::recoverJournal(path, Storage::journalPathOf(path)), Storage::Exception);
        EXPECT_LE(zel::crc32BytesSummed() - summed, quint64(24) * quint64(size));
    }
}

// The damaged journal of journal-valid-header-copies.journal at any size
// (a multiple of 4096): no first header, a copy at every block whose check
// holds, copy k ending 4(k - 1) bytes before the end, each with one value
// whose key claims 0x7FFFFFFE bytes.
QByteArray validHeaderCopies(int size)
{
    QByteArray bytes(size, 'x');
    char* b = bytes.data();
    const int copies = size / 4096 - 1;
    for (int k = 1; k <= copies; ++k) {
        const int at = k * 4096;
        const int end = size - 4 * (k - 1);
        std::memcpy(b + at, "EPJRNL01", 8);
        qToBigEndian(quint32(8), b + at + 8);
        qToBigEndian(quint32(end - at - 20), b + at + 12);
        qToBigEndian(quint32(1), b + at + 16);
        qToBigEndian(quint32(0x7FFFFFFE), b + at + 20);
    }
    // A copy's sum takes in the checks of the copies after it.
    for (int k = copies; k >= 1; --k) {
        const int at = k * 4096;
        const int end = size - 4 * (k - 1);
        qToBigEndian(zel::crc32(b + at, end - at - 4), b + end - 4);
    }
    return bytes;
}

// Copies whose checks hold and whose values do not read are each read only
// as far as their stated lengths: the bytes summed and the bytes parsed grow
// with the journal, not with its square, and a cancel is heard between
// copies.
TEST_F(Journal, ValidHeaderCopiesCostWorkInProportionToTheJournalAndHearCancel)
{
    EXPECT_EQ(contentsOf(QStringLiteral(ECHOPLAN_TEST_DATA "/journal-valid-header-copies.journal")),
        validHeaderCopies(16384));
    for (const int size : {16384, 1 << 20, 4 << 20}) {
        SCOPED_TRACE(size);
        const QString path = leftoverFromFixture(mDir, QString(), QStringLiteral("journal-empty.journal"));
        QFile journal(Storage::journalPathOf(path));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly | QIODevice::Truncate));
        journal.write(validHeaderCopies(size));
        journal.close();
        const quint64 summed = zel::crc32BytesSummed();
        const quint64 parsed = zel::storedBytesRead();
        EXPECT_THROW(Storage::recoverJournal(path, Storage::journalPathOf(path)), Storage::Exception);
        EXPECT_LE(zel::crc32BytesSummed() - summed, quint64(24) * quint64(size));
        EXPECT_LE(zel::storedBytesRead() - parsed, quint64(size));

        // Cancelled at the second report, in the middle of the copies.
        int reports = 0;
        const Storage::RecoveryReport cancelled = Storage::recoverJournal(
            path, Storage::journalPathOf(path), [&](qint64, qint64) { return ++reports < 2; });
        EXPECT_TRUE(cancelled.cancelled);
        EXPECT_EQ(reports, 2);
    }
}

// A journal of zeros, as large as a journal may be (sparse: it takes no
// disk): the search for records tells its progress as it goes and so hears
// a cancel, and sums none of the bytes, none of which can be a record.
TEST_F(Journal, ALargeJournalOfZerosToldPieceByPieceAndCancelled)
{
    const QString path = leftoverFromFixture(mDir, QString(), QStringLiteral("journal-empty.journal"));
    {
        QFile journal(Storage::journalPathOf(path));
        ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
        ASSERT_TRUE(journal.resize(qint64(1) << 30));
    }
    QList<qint64> told;
    const quint64 summed = zel::crc32BytesSummed();
    const Storage::RecoveryReport cancelled = Storage::recoverJournal(path, Storage::journalPathOf(path),
                                                                      [&](qint64 done, qint64) {
                                                                          told.append(done);
                                                                          return told.size() < 8;
                                                                      });
    EXPECT_TRUE(cancelled.cancelled);
    ASSERT_EQ(told.size(), 8);
    // Pieces of the search, each a step further.
    EXPECT_GT(told.last(), told.first());
    EXPECT_LE(told.last(), qint64(16) << 20);
    EXPECT_LE(zel::crc32BytesSummed() - summed, quint64(4096));
    EXPECT_EQ(contentsOf(path), QByteArray(96, '\0'));

    // Searched to its end, a smaller one fails as a journal with no record.
    {
        QFile journal(Storage::journalPathOf(path));
        ASSERT_TRUE(journal.resize(qint64(64) << 20));
    }
    told.clear();
    EXPECT_THROW(Storage::recoverJournal(path, Storage::journalPathOf(path),
                                         [&](qint64 done, qint64) {
                                             told.append(done);
                                             return true;
                                         }),
                 Storage::Exception);
    EXPECT_GE(told.size(), 64);
}

// Cancelled at each report in turn: both files stay as they were, and the
// recovery after the last report completes with every frame.
TEST_F(Journal, ACancelledRecoveryLeavesBothFilesAsTheyWere)
{
    recordAndCrash(30, 0);
    const QString journal = Storage::journalPathOf(left());
    const QByteArray containerBefore = contentsOf(left());
    const QByteArray journalBefore = contentsOf(journal);
    for (int cancelAt = 1;; ++cancelAt) {
        SCOPED_TRACE(cancelAt);
        QList<QPair<qint64, qint64>> told;
        const Storage::RecoveryReport report = Storage::recoverJournal(left(), journal, [&](qint64 done, qint64 total) {
            told.append({done, total});
            return told.size() < cancelAt;
        });
        for (int i = 0; i < told.size(); ++i) {
            EXPECT_LE(told.at(i).first, told.at(i).second) << i;
            EXPECT_GE(told.at(i).first, i > 0 ? told.at(i - 1).first : 0) << i;
        }
        if (!report.cancelled) {
            // The journal's bytes, then the frames': two reports at least.
            EXPECT_GE(cancelAt, 3);
            EXPECT_EQ(told.size(), cancelAt - 1);
            EXPECT_EQ(told.last().first, told.last().second);
            EXPECT_EQ(report.frames, 30);
            expectFrames(left(), 30);
            break;
        }
        EXPECT_EQ(told.size(), cancelAt);
        EXPECT_EQ(report.frames, 0);
        EXPECT_EQ(contentsOf(left()), containerBefore);
        EXPECT_EQ(contentsOf(journal), journalBefore);
        ASSERT_LT(cancelAt, 100);
    }
}

// Another process, or a pulled medium, cuts the journal short while the
// recovery reads it: the recovery fails with the reason, as any damaged
// leftover does, and leaves the container as it was; the process goes on.
TEST_F(Journal, AJournalCutShortUnderTheRecoveryIsAnErrorAndTheLeftoverStays)
{
    const QString journal = Storage::journalPathOf(left());
    // Several pieces long: the recovery reads on after the first.
    const auto leave = [&] {
        recordAndCrash(30, 0);
        QFile grown(journal);
        ASSERT_TRUE(grown.open(QIODevice::Append));
        ASSERT_EQ(grown.write(QByteArray(5 << 20, 'x')), 5 << 20);
    };
    for (const int cutToHalf : { 0, 1 }) {
        SCOPED_TRACE(cutToHalf);
        leave();
        const qint64 full = QFileInfo(journal).size();
        const qint64 cutTo = cutToHalf ? full / 2 : 0;
        const QByteArray containerBefore = contentsOf(left());
        bool cut = false;
        QString message;
        try {
            Storage::recoverJournal(left(), journal, [&](qint64, qint64) {
                if (!cut) {
                    cut = true;
                    QFile shortened(journal);
                    EXPECT_TRUE(shortened.resize(cutTo));
                }
                return true;
            });
        } catch (const Storage::Exception& e) {
            message = e.message();
        }
        EXPECT_TRUE(cut);
        EXPECT_TRUE(message.contains(QStringLiteral("The file was cut short while it was read, at ")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral(" of %1 bytes").arg(full))) << message.toStdString();
        EXPECT_EQ(contentsOf(left()), containerBefore);
        EXPECT_EQ(QFileInfo(journal).size(), cutTo);
    }
    // Whole again, the same leftover gives every frame.
    leave();
    EXPECT_EQ(Storage::recoverJournal(left(), journal).frames, 30);
    expectFrames(left(), 30);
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

TEST_F(Journal, ADamagedHeaderIsReadFromItsCopyOrTheFramesStillComeBack)
{
    struct Case
    {
        const char* what;
        QList<qint64> damagedAt; // bytes of the journal overwritten
        bool valuesKept;
    };
    const Case cases[] = {
        {"first header", {17}, true},
        {"first frame size", {9}, true},
        {"both copies", {17, 4096 + 17}, false},
        {"both magics", {2, 4096 + 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recordAndCrash(30, 0);
        QFile journal(Storage::journalPathOf(left()));
        ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
        for (qint64 at : c.damagedAt) {
            journal.seek(at);
            journal.write("\xff\x5a");
        }
        journal.close();
        const Storage::RecoveryReport report = Storage::recoverJournal(left(), Storage::journalPathOf(left()));
        EXPECT_EQ(report.frames, 30);
        EXPECT_EQ(report.headerDamaged, !c.valuesKept);
        if (c.valuesKept) {
            expectFrames(left(), 30);
        } else {
            Storage reopened(left(), Storage::ReadOnly);
            for (int i = 0; i < 30; ++i)
                EXPECT_EQ(reopened.frame(quint64(i)), frameOf(i)) << i;
        }
    }
}

// The rhythm follows the frames' bytes whatever their size, and time while
// few bytes come; nothing is due without a frame waiting. (A "not yet due"
// is only judged while less than the time bound has passed.)
TEST_F(Journal, ACheckpointIsDueAfterItsBytesOrItsTimeNotAFrameCount)
{
    for (const int size : {16 * 1024, 1024 * 1024, 3 * 1024 * 1024}) {
        Storage storage(live(), Storage::ReadWriteTruncate);
        storage.beginJournal(headerValues());
        QElapsedTimer since;
        since.start();
        EXPECT_FALSE(storage.journalCheckpointDue());
        const int due = int((Storage::CheckpointBytes + size - 1) / size);
        const QByteArray frame = frameOf(1, size);
        for (int i = 0; i < due - 1; ++i)
            storage.setFrame(quint64(i), frame);
        if (since.elapsed() < Storage::CheckpointMs - 100) {
            EXPECT_FALSE(storage.journalCheckpointDue()) << size << ": one frame short";
        }
        storage.setFrame(quint64(due - 1), frame);
        EXPECT_TRUE(storage.journalCheckpointDue()) << size;
        EXPECT_EQ(storage.pendingJournalBytes(), qint64(due) * size);
        storage.checkpoint();
        EXPECT_EQ(storage.pendingJournalBytes(), 0);
        EXPECT_FALSE(storage.journalCheckpointDue()) << size << ": nothing waits";
        storage.waitForCheckpoints();
        EXPECT_EQ(storage.journalledRecords(), quint64(due));
        storage.endJournal(true);
    }
    Storage storage(live(), Storage::ReadWriteTruncate);
    storage.beginJournal(headerValues());
    storage.setFrame(0, frameOf(0));
    storage.checkpoint();
    // The time passes with nothing waiting: still nothing due.
    std::this_thread::sleep_for(std::chrono::milliseconds(Storage::CheckpointMs + 50));
    EXPECT_FALSE(storage.journalCheckpointDue());
    storage.setFrame(1, frameOf(1));
    EXPECT_TRUE(storage.journalCheckpointDue()) << "a frame waits and the time has passed";
    storage.endJournal(true);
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

// The writer that gets killed: makes 20,000 writes with `write` (bounded,
// in case the kill never comes), checkpoints every 8 writes without
// waiting, and reports on `report` how many of its writes are journalled on
// disk, last once they all are.
[[noreturn]] void reportingWriter(const QString& path, int report, const std::function<void(Storage&, quint64)>& write)
{
    int code = 0;
    try {
        Storage storage(path, Storage::ReadWriteTruncate);
        storage.beginJournal(headerValues());
        quint64 reported = 0;
        for (quint64 w = 0; w < 20000; ++w) {
            write(storage, w);
            if (w % 8 == 7)
                storage.checkpoint();
            const quint64 onDisk = storage.journalledRecords();
            if (onDisk != reported) {
                reported = onDisk;
                if (::write(report, &reported, sizeof reported) != sizeof reported)
                    code = 3;
            }
        }
        // On a slow disk the loop ends long before its checkpoints are on
        // disk: what the wait puts there is reported too.
        storage.waitForCheckpoints();
        reported = storage.journalledRecords();
        if (::write(report, &reported, sizeof reported) != sizeof reported)
            code = 3;
    } catch (...) {
        code = 2;
    }
    ::_exit(code);
}

// What a writer killed at a random moment left: the journalled records it
// reported last before the kill, and how it ended.
struct KilledWriter
{
    quint64 durable = 0;
    bool reported = false; // at least the records asked for were reported
    int status = 0;
};

// Runs `writer` in a child that reports its journalled records on the pipe
// it is given, and kills it at a random moment once `atLeast` are on disk,
// so that there is something the recovery must give back.
KilledWriter killWriter(const std::function<void(int)>& writer, quint64 atLeast, std::mt19937& random)
{
    KilledWriter killed;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return killed;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        writer(pipeFds[1]);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    pollfd readable {pipeFds[0], POLLIN, 0};
    while (killed.durable < atLeast && ::poll(&readable, 1, 20000) == 1
           && ::read(pipeFds[0], &killed.durable, sizeof killed.durable) == sizeof killed.durable) {
    }
    killed.reported = killed.durable >= atLeast;
    ::usleep(useconds_t(std::uniform_int_distribution<int>(0, 20000)(random)));
    // The last report before the kill: the writes surely on disk.
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    for (quint64 more = 0; ::read(pipeFds[0], &more, sizeof more) == sizeof more;)
        killed.durable = more;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &killed.status, 0);
    ::close(pipeFds[0]);
    return killed;
}

// The bytes of disk a file holds.
qint64 allocatedBytes(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? qint64(status.st_blocks) * 512 : -1;
}

// A recording reserves disk ahead of its frames; what it holds past its
// frames goes when it closes, and when a killed one is recovered, while
// its size is always that of the bytes written.
TEST_F(Journal, ARecordingHoldsNoDiskPastItsBytesOnceClosedOrRecovered)
{
    constexpr int kFrames = 40;
    constexpr int kSize = 16 * 1024;
    const auto record = [this](int frames) {
        Storage storage(live(), Storage::ReadWriteTruncate);
        storage.beginJournal(headerValues());
        for (int i = 0; i < frames; ++i)
            storage.setFrame(quint64(i), frameOf(i, kSize));
        // The frames follow the header.
        EXPECT_EQ(QFileInfo(live()).size(), 32 + qint64(frames) * kSize);
        storage.checkpoint();
        storage.waitForCheckpoints();
        return storage.journalledRecords();
    };
    // Past the bytes, less than the reservation: a page and the blocks of
    // an extent tree at most.
    const auto expectNoReserve = [this] {
        const qint64 size = QFileInfo(live()).size();
        EXPECT_LE(allocatedBytes(live()), size + 64 * 1024) << size;
    };
    {
        Storage storage(live(), Storage::ReadWriteTruncate);
        storage.beginJournal(headerValues());
        for (int i = 0; i < kFrames; ++i)
            storage.setFrame(quint64(i), frameOf(i, kSize));
        storage.checkpoint();
        storage.close(true);
        storage.endJournal(true);
    }
    expectNoReserve();
    {
        Storage reopened(live(), Storage::ReadOnly);
        ASSERT_EQ(reopened.frameQty(), kFrames);
        EXPECT_EQ(reopened.frame(kFrames - 1), frameOf(kFrames - 1, kSize));
    }

    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(record(kFrames) == quint64(kFrames) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Storage::recoverJournal(live(), Storage::journalPathOf(live())).frames, kFrames);
    expectNoReserve();
    Storage recovered(live(), Storage::ReadOnly);
    for (int i = 0; i < kFrames; ++i)
        ASSERT_EQ(recovered.frame(quint64(i)), frameOf(i, kSize)) << i;
}

// The blocks reserved ahead of a recording's frames are told as unwritten,
// less with each frame written into them, none once it closes; a container
// without a journal reserves none.
TEST_F(Journal, TheReservationAheadOfTheFramesIsToldAsUnwritten)
{
    constexpr int kSize = 16 * 1024;
    {
        Storage plain(live(), Storage::ReadWriteTruncate);
        plain.setFrame(0, frameOf(0, kSize));
        EXPECT_EQ(plain.reservedUnwrittenBytes(), 0);
        plain.close(false);
    }
    Storage storage(live(), Storage::ReadWriteTruncate);
    storage.beginJournal(headerValues());
    storage.setFrame(0, frameOf(0, kSize));
    const qint64 first = storage.reservedUnwrittenBytes();
    const qint64 size = QFileInfo(live()).size();
    if (allocatedBytes(live()) < size + 1024 * 1024) {
        // A file system that reserves nothing: nothing is told.
        EXPECT_EQ(first, 0);
        GTEST_SKIP() << "the file system reserves no blocks ahead";
    }
    // 64 MiB past the first frame, to a page.
    EXPECT_EQ(first, (size + 64 * 1024 * 1024 + 4095) / 4096 * 4096 - size);
    EXPECT_GE(allocatedBytes(live()), size + first);
    for (int i = 1; i < 10; ++i)
        storage.setFrame(quint64(i), frameOf(i, kSize));
    EXPECT_EQ(storage.reservedUnwrittenBytes(), first - 9 * kSize);
    storage.checkpoint();
    storage.close(true);
    storage.endJournal(true);
    EXPECT_EQ(storage.reservedUnwrittenBytes(), 0);
}

TEST_F(Journal, AKillAtAnyMomentLeavesEveryCellCheckpointedOrLater)
{
    std::mt19937 random(81);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int kill = 0; kill < 40; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the kill test takes too long";
        QFile::remove(live());
        QFile::remove(Storage::journalPathOf(live()));
        const int slowSyncMs = kill % 8 == 7 ? 150 : 0;
        const KilledWriter killed = killWriter(
            [this, slowSyncMs](int report) {
                gSlowSyncMs.store(slowSyncMs);
                // The zigzag of an encoded scan: cells written again and again.
                reportingWriter(live(), report,
                                [](Storage& storage, quint64 w) { storage.setFrame(quint64(zigzagCell(w)), zigzagFrame(w)); });
            },
            1, random);
        ASSERT_TRUE(killed.reported) << "the writer reported no checkpoint";
        ASSERT_TRUE(WIFSIGNALED(killed.status) || (WIFEXITED(killed.status) && WEXITSTATUS(killed.status) == 0))
            << killed.status;
        const quint64 durable = killed.durable;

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

// Where the records of a journal begin: after the header and its copy.
qint64 recordsBeginOf(const QByteArray& journal)
{
    const qint64 headerEnd = 20 + qFromBigEndian<quint32>(journal.constData() + 12);
    return (headerEnd + 4095) / 4096 * 4096 + headerEnd;
}

TEST_F(Journal, AKilledRecordingWithATornStretchInTheMiddleGivesEveryIntactRecordAfterIt)
{
    std::mt19937 random(99);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int kill = 0; kill < 10; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the kill test takes too long";
        QFile::remove(live());
        QFile::remove(Storage::journalPathOf(live()));
        // Killed once enough is on disk for a stretch in the middle; every
        // other writer on a slow disk, which holds its records back until
        // long after its writes.
        const int slowSyncMs = kill % 2 == 1 ? 150 : 0;
        const KilledWriter killed = killWriter(
            [this, slowSyncMs](int report) {
                gSlowSyncMs.store(slowSyncMs);
                // Frame after frame, each once.
                reportingWriter(live(), report,
                                [](Storage& storage, quint64 w) { storage.setFrame(w, frameOf(int(w), 128)); });
            },
            400, random);
        ASSERT_TRUE(killed.reported) << "the writer reported too little";
        const quint64 durable = killed.durable;

        // 2,400 bytes of garbage from inside a record of the middle on.
        QFile journal(Storage::journalPathOf(live()));
        ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
        const qint64 records = recordsBeginOf(journal.read(16 + 4));
        const qint64 tornFrom = records + qint64(durable / 2) * 24 + 11;
        const qint64 tornTo = tornFrom + 2400;
        QByteArray garbage(2400, Qt::Uninitialized);
        for (char& b : garbage)
            b = char(random());
        journal.seek(tornFrom);
        journal.write(garbage);
        journal.close();

        const Storage::RecoveryReport report = Storage::recoverJournal(live(), Storage::journalPathOf(live()));
        EXPECT_EQ(report.framesSkipped, 0);
        Storage recovered(live(), Storage::ReadOnly);
        int lost = 0;
        for (quint64 w = 0; w < durable; ++w) {
            const qint64 at = records + qint64(w) * 24;
            if (at + 24 > tornFrom && at < tornTo) {
                ++lost;
                continue;
            }
            ASSERT_EQ(recovered.frame(w), frameOf(int(w), 128)) << "frame " << w << " of " << durable;
        }
        EXPECT_EQ(lost, 101);
    }
}

} // namespace
