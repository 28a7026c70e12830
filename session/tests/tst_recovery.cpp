// A recording whose writer is killed comes back from its journal.
#include "session/recording/recovery.h"

#include "dorvutils/storage.h"
#include "testsupport/killablechild.h"
#include "testsupport/smallfilesystem.h"
#include "ylib/filehold.h"
#include "ylib/partialcopy.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>
#include <zlib.h>

using zel::Storage;

namespace {

// An empty file gives an empty array and one that cannot be opened gives "(missing)", so a
// comparison with earlier bytes tells a removed file from an emptied one.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}


// The child reports its progress as lines of text, this process checks that nothing can be taken
// while the child lives, then kills it and compares the recovered frames with the checksum the
// child gave at its last checkpoint.
TEST(Recovery, AKilledRecorderLeavesEveryCheckpointedFrameByteForByte)
{
    // Checkpointed in the journal's rhythm (the last one when all are
    // stored); the child then writes frames that no checkpoint covers
    // before it is killed. It is another instance of the program too, with
    // a save under way beside its recording.
    constexpr quint64 kFrames = 300;
    QTemporaryDir dir;
    const QString tmp = dir.filePath(QStringLiteral("weld_0000.utdata.tmp"));
    const QString report = dir.filePath(QStringLiteral("report.pdf"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORV_DATADIR"), QStringLiteral(SESSION_SAMPLE_DIR));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(SESSION_RECORD_CHILD), {tmp, QString::number(kFrames), report});
    ASSERT_TRUE(child.waitForStarted(5000));
    // Both are overwritten by each checkpoint line, so after the loop they describe the last
    // checkpoint only.
    quint64 frames = 0;
    quint32 crc = 0;
    quint64 unjournalled = 0;
    QString part;
    // canReadLine is asked first because waitForReadyRead waits for new data and would sit out its
    // time with a full line already buffered. The loop ends on the first frame reported past the
    // checkpoints, on the child's exit or after 30 seconds of silence.
    while (unjournalled == 0 && child.state() == QProcess::Running) {
        if (!child.canReadLine() && !child.waitForReadyRead(30000))
            break;
        while (child.canReadLine()) {
            // A line "checkpoint 300 12345" gives frames = 300 and crc = 12345. The word count is
            // part of the match, so a copy path that holds a space would split into three words
            // and go unread.
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            if (words.size() == 3 && words[0] == "checkpoint") {
                frames = words[1].toULongLong();
                crc = words[2].toUInt();
            } else if (words.size() == 2 && words[0] == "unjournalled") {
                unjournalled = words[1].toULongLong();
            } else if (words.size() == 2 && words[0] == "copy") {
                part = QFile::decodeName(words[1]);
            }
        }
    }
    // Without a frame written past the last checkpoint, the later check that such frames are left
    // out would prove nothing.
    ASSERT_GT(unjournalled, 0u) << child.readAllStandardError().constData();
    ASSERT_FALSE(part.isEmpty());

    // This process starts meanwhile: the other one's save and recording are
    // neither removed nor offered, and a recovery asked for anyway refuses.
    {
        // Read before the calls below, so that the comparison after them shows that the refused
        // recovery wrote to neither file.
        const QByteArray recording = contentsOf(tmp);
        const QByteArray journal = contentsOf(Storage::journalPathOf(tmp));
        EXPECT_EQ(zel::partialcopy::removeNotedCopies(), 0);
        EXPECT_EQ(zel::partialcopy::removeInterruptedCopies(dir.path()), 0);
        EXPECT_EQ(contentsOf(part), QByteArray("the first half, "));
        EXPECT_TRUE(zel::session::leftoverRecordings(dir.path()).isEmpty());
        EXPECT_THROW(zel::session::recoverRecording(tmp), Storage::Exception);
        EXPECT_EQ(contentsOf(tmp), recording);
        EXPECT_EQ(contentsOf(Storage::journalPathOf(tmp)), journal);
    }

    child.kill(); // SIGKILL: nothing of the child's runs after this
    child.waitForFinished(5000);
    // The last checkpoint has to cover all 300 frames; otherwise the checksum compared below would
    // belong to a shorter run than the one expected in the file.
    ASSERT_EQ(frames, kFrames);

    // Killed, it leaves both to the next start.
    EXPECT_EQ(zel::partialcopy::removeNotedCopies(), 1);
    EXPECT_FALSE(QFile::exists(part));
    EXPECT_EQ(zel::session::leftoverRecordings(dir.path()), QStringList {tmp});
    const zel::session::RecoveredRecording recovered = zel::session::recoverRecording(tmp);
    EXPECT_EQ(recovered.path, dir.filePath(QStringLiteral("weld_0000.utdata")));
    EXPECT_FALSE(QFile::exists(tmp));
    EXPECT_FALSE(QFile::exists(Storage::journalPathOf(tmp)));

    // The journalled frames, not those written after the last checkpoint.
    EXPECT_EQ(quint64(recovered.report.frames), kFrames);
    EXPECT_EQ(recovered.report.recordsRead, int(kFrames));
    EXPECT_EQ(recovered.report.framesSkipped, 0);
    EXPECT_FALSE(recovered.report.stoppedEarly);
    Storage file(recovered.path, Storage::ReadOnly);
    ASSERT_EQ(quint64(file.frameQty()), kFrames);
    // crc32 with a null buffer gives the starting value. Each frame is then added in the order of
    // its id, so a frame that is missing, altered or out of place changes the result.
    uLong check = ::crc32(0L, Z_NULL, 0);
    for (quint64 id = 0; id < frames; ++id) {
        const QByteArray bytes = file.frame(id);
        ASSERT_FALSE(bytes.isEmpty()) << id;
        check = ::crc32(check, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
    }
    // uLong can be 64 bits wide while the child's value was read as 32 bits, hence the cast before
    // comparing.
    EXPECT_EQ(quint32(check), crc);
    EXPECT_EQ(file.value(QStringLiteral("device")).toByteArray(), QByteArray("<emu/>"));
    EXPECT_EQ(file.value(QStringLiteral("frameDataUnitSerial")).toString(), QStringLiteral("child"));
    EXPECT_EQ(file.value(QStringLiteral("dateOfRecording")).toDateTime(),
        QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
}

TEST(Recovery, ATakenNameGivesARecoveredNameAndABrokenJournalKeepsBothFiles)
{
    QTemporaryDir dir;
    const QString tmp = dir.filePath(QStringLiteral("a.utdata.tmp"));
    {
        // Occupies the name that recovering a.utdata.tmp would take, which forces
        // a_recovered.utdata.
        Storage taken(dir.filePath(QStringLiteral("a.utdata")), Storage::ReadWriteTruncate);
        taken.setValue(QStringLiteral("x"), 1);
    }
    {
        Storage rec(tmp, Storage::ReadWriteTruncate);
        rec.beginJournal({{QStringLiteral("frameVersion"), 1u}});
        rec.setFrame(0, QByteArray(64, 'q'));
        rec.checkpoint();
        // The copies have to wait for the checkpoint to be finished, or they could miss the frame
        // or its journal entry.
        rec.waitForCheckpoints();
        // Recording and journal are copied while the journal is still open, which is the state a
        // killed writer leaves. endJournal then concludes the originals, and the copies are put
        // back under their names.
        QFile::copy(tmp, tmp + QStringLiteral(".keep"));
        QFile::copy(Storage::journalPathOf(tmp), tmp + QStringLiteral(".keepj"));
        rec.endJournal(true);
    }
    // QFile::rename does not overwrite an existing file, so the concluded recording has to go
    // first.
    QFile::remove(tmp);
    QFile::rename(tmp + QStringLiteral(".keep"), tmp);
    QFile::rename(tmp + QStringLiteral(".keepj"), Storage::journalPathOf(tmp));
    const zel::session::RecoveredRecording recovered = zel::session::recoverRecording(tmp);
    EXPECT_EQ(recovered.path, dir.filePath(QStringLiteral("a_recovered.utdata")));
    EXPECT_EQ(Storage(recovered.path, Storage::ReadOnly).frame(0), QByteArray(64, 'q'));

    const QString broken = dir.filePath(QStringLiteral("b.utdata.tmp"));
    // The temporary QFile creates an empty recording and closes it at the end of the statement.
    QFile(broken).open(QIODevice::WriteOnly);
    QFile journal(Storage::journalPathOf(broken));
    journal.open(QIODevice::WriteOnly);
    journal.write("not a journal");
    journal.close();
    EXPECT_THROW(zel::session::recoverRecording(broken), Storage::Exception);
    EXPECT_TRUE(QFile::exists(broken));
    EXPECT_TRUE(QFile::exists(Storage::journalPathOf(broken)));
}


TEST(Recovery, ACancelledRecoveryKeepsTheLeftoverAndItsJournalAsFound)
{
    QTemporaryDir dir;
    const QString tmp = dir.filePath(QStringLiteral("e_0000.utdata.tmp"));
    const QString keep = dir.filePath(QStringLiteral("keep"));
    {
        Storage rec(tmp, Storage::ReadWriteTruncate);
        rec.beginJournal({{QStringLiteral("frameVersion"), 1u}});
        // Frame 0 is filled with 'e', frame 1 with 'f' and frame 2 with 'g', the letter checked at
        // the end.
        for (quint64 id = 0; id < 3; ++id)
            rec.setFrame(id, QByteArray(64, char('e' + id)));
        rec.checkpoint();
        rec.waitForCheckpoints();
        QFile::copy(tmp, keep);
        QFile::copy(Storage::journalPathOf(tmp), Storage::journalPathOf(keep));
        rec.endJournal(true);
    }
    QFile::remove(tmp);
    QFile::rename(keep, tmp);
    QFile::rename(Storage::journalPathOf(keep), Storage::journalPathOf(tmp));
    const QByteArray leftover = contentsOf(tmp);
    const QByteArray journal = contentsOf(Storage::journalPathOf(tmp));

    int reports = 0;
    // The callback's result says whether to go on: the first call makes reports 1 and returns
    // true, the second makes it 2 and returns false. A count of 2 afterwards shows that it was not
    // called again once it had refused.
    const zel::session::RecoveredRecording cancelled
        = zel::session::recoverRecording(tmp, [&](qint64, qint64) { return ++reports < 2; });
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(cancelled.report.cancelled);
    EXPECT_TRUE(cancelled.path.isEmpty());
    EXPECT_EQ(contentsOf(tmp), leftover);
    EXPECT_EQ(contentsOf(Storage::journalPathOf(tmp)), journal);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("e_0000.utdata"))));

    // The same leftover recovers in full, so the cancelled run used up nothing that a second one
    // needs.
    const zel::session::RecoveredRecording recovered = zel::session::recoverRecording(tmp);
    EXPECT_FALSE(recovered.report.cancelled);
    EXPECT_EQ(recovered.report.frames, 3);
    EXPECT_EQ(Storage(recovered.path, Storage::ReadOnly).frame(2), QByteArray(64, 'g'));
}

TEST(Recovery, AConcludedRecordingNeverSavedIsALeftoverAndOneNeverFlushedWithoutJournalIsNot)
{
    QTemporaryDir dir;
    const QString concluded = dir.filePath(QStringLiteral("c_0000.utdata.tmp"));
    {
        // Closed in the ordinary way with no journal begun, so the temporary name alone marks it
        // as not saved.
        Storage rec(concluded, Storage::ReadWriteTruncate);
        rec.setValue(QStringLiteral("frameVersion"), 1u);
        rec.setFrame(0, QByteArray(64, 'c'));
        rec.setFrame(1, QByteArray(64, 'd'));
    }
    const QString unflushed = dir.filePath(QStringLiteral("d_0000.utdata.tmp"));
    {
        QFile f(unflushed);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Holds only zero bytes and has no journal beside it, so there is nothing to recover; the
        // search leaves it out of the list and on the disk.
        f.write(QByteArray(96, '\0'));
    }
    EXPECT_EQ(zel::session::leftoverRecordings(dir.path()), QStringList{concluded});
    const zel::session::RecoveredRecording recovered = zel::session::recoverRecording(concluded);
    EXPECT_EQ(recovered.path, dir.filePath(QStringLiteral("c_0000.utdata")));
    EXPECT_EQ(recovered.report.frames, 2);
    EXPECT_EQ(Storage(recovered.path, Storage::ReadOnly).frame(1), QByteArray(64, 'd'));
    EXPECT_TRUE(QFile::exists(unflushed));
}

// A recording whose writer was killed on a disk that is read-only now (a
// card write-protected, a share mounted read-only): its lock file cannot go,
// and the start still finds the recording, since no process holds it.
TEST(Recovery, ARecordingOfAKilledWriterOnAReadOnlyDiskIsStillALeftover)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("card"));
    const testsupport::SmallFileSystem card(folder, 1024);
    if (!card.mounted())
        GTEST_SKIP() << card.why();
    const QString tmp = QDir(folder).filePath(QStringLiteral("weld_0000.utdata.tmp"));
    {
        Storage rec(tmp, Storage::ReadWriteTruncate);
        rec.setValue(QStringLiteral("frameVersion"), 1u);
        rec.setFrame(0, QByteArray(64, 'k'));
    }
    {
        // The child reports only once it has the hold, so a failed hold shows as a missing report.
        // It then sleeps in pause() with the hold in scope, which keeps the recording in use until
        // the child is ended.
        testsupport::KillableChild writer([&tmp](int reports) {
            const zel::FileHold hold(tmp);
            if (!hold.isHeld())
                return;
            testsupport::KillableChild::report(reports);
            ::pause();
        });
        ASSERT_TRUE(writer.waitForReports(1));
        EXPECT_TRUE(zel::session::leftoverRecordings(folder).isEmpty()) << "its writer still runs";
    }

    ASSERT_TRUE(card.makeReadOnly());
    // The lock file outlives its process, so its presence alone cannot mean that the recording is
    // in use.
    EXPECT_TRUE(QFile::exists(zel::FileHold::lockPathOf(tmp)));
    EXPECT_EQ(zel::session::leftoverRecordings(folder), QStringList{tmp});
    EXPECT_TRUE(QFile::exists(zel::FileHold::lockPathOf(tmp)));
}

} // namespace
