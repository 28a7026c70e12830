// Saving in place and under another name, and the temporary recording. A
// recording cannot be made again: every failure here must leave the source,
// the old target and the open file as they were.
#include "filefixture.h"

#include "testsupport/smallfilesystem.h"

#include "config/inspection/inspectionframeqty.h"
#include "config/inspection/inspectionidentity.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/sscan.h"

#include "device/storage.h"
#include "dorvutils/writefailure.h"
#include "paramsys/paramdoc.h"
#include "ylib/filehold.h"
#include "ylib/logger.h"
#include "ylib/partialcopy.h"
#include "ylib/longwork.h"
#include "session/recording/recordingwriter.h"
#include "session/recording/recovery.h"

#include <QDateTime>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <memory>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

using namespace filetest;

namespace {

// Drives saves against real files in a temporary folder and checks both sides of each one: what
// reached the target, and what a failure left of the source, the old target, the open container
// and the temporary recording. The usual path is to write or record a file, save it inside a
// Transaction, then read the result back through a separate Storage or compare raw bytes. record()
// is called with no Transaction open, so tests close their scope before a take. FullDisk builds on
// the same helpers but mounts a tiny file system over the recording folder, so that writes run out
// of room at a chosen moment.
class FileSave : public FileFixture
{
protected:
    // A non-empty folder where a file should go: neither a rename nor a
    // removal can replace it, even for root.
    QString blockedTarget(const QString& name)
    {
        QDir(mDir.path()).mkpath(name);
        // The file inside is what resists removal, since rmdir succeeds on an empty directory. It
        // is closed and flushed when it goes out of scope at the return, so a test can later read
        // "keep" back to show that the target was not touched.
        QFile inner(path(name + QStringLiteral("/keep")));
        inner.open(QIODevice::WriteOnly);
        inner.write("keep");
        return path(name);
    }

    // Loads the data under a File of the given name, which need not match the name on disk. The
    // Transaction ends with the return, so a caller opens its own before it works on the file.
    File* openData(const QString& data, const QString& name)
    {
        File* file = addFile(name);
        Transaction guard;
        file->load(data);
        return file;
    }

    // Nothing but what the test made lies in the folder: no partial copies.
    QStringList leftovers(const QString& folder) const
    {
        // QDir leaves out hidden entries unless asked, and the partial copies are hidden, so
        // without the Hidden flag this list would be empty whatever a save left behind. A folder
        // that does not exist gives an empty list too: pass one that does.
        return QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    }
};

} // namespace

TEST_F(FileSave, SaveRequiresANameAndAWritableFile)
{
    File* file = addFile(QStringLiteral("unnamed"));
    Transaction guard;
    // messageOf yields the text alone, so a test that also checks the severity catches the
    // Exception itself. FAIL() is reached only if nothing was thrown.
    try {
        file->save();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Could not save file: file has no name")));
        EXPECT_EQ(e.severity(), 5);
    }
    // The suffix decides the kind of container, and an unknown one is refused before anything is
    // created. "x.txt" is reported as txt; "bare" has no suffix at all and is reported as none.
    EXPECT_EQ(messageOf([&] { file->saveAs(path(QStringLiteral("x.txt")), false); }),
              QStringLiteral("Unsupported file extension: txt"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("x.txt"))));
    EXPECT_EQ(messageOf([&] { file->saveAs(path(QStringLiteral("bare")), false); }),
              QStringLiteral("Unsupported file extension: none (use .utdata or .utcfg)"));
}

TEST_F(FileSave, SaveAsTheSameFileThroughOtherSpellingsSaves)
{
    const QString data = writeDataFile(QStringLiteral("d.utdata"), 3);
    // The folder has to exist for the second spelling: a path that reaches the system uncleaned is
    // walked part by part, and sub/../d.utdata fails if sub is missing.
    QDir(mDir.path()).mkpath(QStringLiteral("sub"));
    ASSERT_TRUE(QFile::link(data, path(QStringLiteral("link.utdata"))));
    const QString spellings[] = {path(QStringLiteral("link.utdata")), path(QStringLiteral("sub/../d.utdata"))};
    for (const QString& spelling : spellings) {
        SCOPED_TRACE(spelling.toStdString());
        File* file = addFile(QStringLiteral("d.utdata"));
        {
            Transaction guard;
            // The file is opened by one spelling and saved by another. Compared as text the two
            // differ, so a save that did so would treat its own open container as a foreign target
            // and copy it over itself.
            file->load(spelling);
            file->layout()->setValue("<edited/>");
            file->saveAs(data, false);
            EXPECT_FALSE(file->isModified()->value().value());
        }
        // The File is still open here. A second, read-only Storage shows what is on the disk and
        // not what the File holds in memory: the three frames, counted from 0, are kept and only
        // the layout has changed.
        Storage stored(data, Storage::ReadOnly);
        EXPECT_EQ(stored.frameQty(), 3);
        EXPECT_EQ(stored.frame(2), frameBytes(2));
        EXPECT_EQ(stored.value(QStringLiteral("layout")).toByteArray(), QByteArray("<edited/>"));
        Transaction guard;
        // Removed at the end of each round, so that the next spelling is not loaded beside a File
        // that still has the same container open.
        files()->removeChild(file);
    }
}

TEST_F(FileSave, AnalysedDataSavedAsCopiesAndRewritesTheHeader)
{
    const QString data = writeDataFile(QStringLiteral("d.utdata"), 4);
    const QByteArray sourceBytes = fileBytes(data);
    const QString old = writeDataFile(QStringLiteral("old.utdata"), 1);
    File* file = openData(data, QStringLiteral("d.utdata"));
    {
        Transaction guard;
        // The edit is made in the open File, but it may reach only the copy. The byte comparison
        // with the source further down fails if the save writes the new layout into the file it
        // copies from.
        file->layout()->setValue("<copy/>");
        file->saveAs(old, false); // over an existing data file
    }
    EXPECT_EQ(fileBytes(data), sourceBytes);
    Storage copy(old, Storage::ReadOnly);
    // The old target held one frame and the source four: a count of 4 means that the target was
    // replaced, not appended to, which would give 5.
    EXPECT_EQ(copy.frameQty(), 4);
    EXPECT_EQ(copy.frame(3), frameBytes(3));
    EXPECT_EQ(copy.value(QStringLiteral("layout")).toByteArray(), QByteArray("<copy/>"));
    EXPECT_TRUE(leftovers(mDir.path()).isEmpty());
}

TEST_F(FileSave, FailingCopyLeavesSourceTargetAndOpenFile)
{
    const QString data = writeDataFile(QStringLiteral("d.utdata"), 4);
    const QByteArray sourceBytes = fileBytes(data);
    File* file = openData(data, QStringLiteral("d.utdata"));
    // Each failure names the cause the system gave.
    const struct
    {
        QString target;
        int error;
    } cases[] = {
        {blockedTarget(QStringLiteral("blocked.utdata")), EISDIR},
        {path(QStringLiteral("missing/x.utdata")), ENOENT},
        {path(QString(250, QLatin1Char('n')) + QStringLiteral(".utdata")), ENAMETOOLONG},
        {path(QString(250, QLatin1Char('n')) + QStringLiteral(".utcfg")), ENAMETOOLONG},
    };
    for (const auto& c : cases) {
        const QString& target = c.target;
        SCOPED_TRACE(target.toStdString());
        {
            Transaction guard;
            // The true asks the file to take up the target once it is saved. These saves fail, so
            // the checks below expect the file still at its old path with its container open, and
            // not half-way to the new one.
            const QString message = messageOf([&] { file->saveAs(target, true); });
            EXPECT_TRUE(message.endsWith(writeFailureCause(c.error))) << message.toStdString();
        }
        EXPECT_EQ(fileBytes(data), sourceBytes);
        Transaction guard;
        // An assertion that ends the test, because the next line reads a frame from this storage
        // and a closed one has none to give.
        ASSERT_TRUE(file->storage().isOpen());
        EXPECT_EQ(file->storage().frame(3), frameBytes(3));
        EXPECT_EQ(file->value().absoluteFilePath(), data);
    }
    EXPECT_EQ(fileBytes(path(QStringLiteral("blocked.utdata/keep"))), QByteArray("keep"));
    // A save reports the missing folder and does not create it.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
    EXPECT_TRUE(leftovers(mDir.path()).isEmpty());
}

// A recording of several pieces, saved as a file that exists: the copy tells
// its progress piece by piece, and a cancel half-way leaves the old target
// and the open file as they were, with no partial copy.
TEST_F(FileSave, SaveAsOfALargeRecordingReportsProgressAndACancelKeepsTheTarget)
{
    const QString data = writeDataFile(QStringLiteral("big.utdata"), 4);
    {
        Storage padded(data, Storage::ReadWriteNoCreate);
        // Five pieces of padding put the cancel after two pieces well inside the copy. The padding
        // is closed into the file before its size is taken, since that size is the total every
        // report must name.
        padded.setValue(QStringLiteral("padding"), QByteArray(5 * int(LongWork::pieceSize), 'p'));
        padded.close(true);
    }
    const qint64 size = QFileInfo(data).size();
    const QString target = writeDataFile(QStringLiteral("old.utdata"), 1);
    const QByteArray oldBytes = fileBytes(target);
    File* file = openData(data, QStringLiteral("big.utdata"));
    struct Case
    {
        const char* name;
        qint64 cancelAt;
    };
    // The order matters: the cancelled case compares the target with its old bytes, and the case
    // that runs to the end then replaces them.
    const Case cases[] = { { "cancelled after two pieces", 2 * LongWork::pieceSize }, { "to the end", -1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QPair<qint64, qint64>> reports;
        // The observer is set for LongWork as a whole and refers to locals of this round, so it
        // has to be cleared before they go out of scope. The label names the target, old.utdata,
        // and not the source.
        LongWork::setObserver([&](const QString& label, qint64 done, qint64 total) {
            EXPECT_EQ(label, QStringLiteral("Saving old.utdata..."));
            reports.append({ done, total });
            // Returning false cancels. With the limit at two pieces the first report, 1 < 2, goes
            // on and the second, 2 < 2, stops the copy, hence exactly two reports. A limit of -1
            // never stops it.
            return c.cancelAt < 0 || done < c.cancelAt;
        });
        QString said;
        {
            Transaction guard;
            said = messageOf([&] { file->saveAs(target, false); });
        }
        LongWork::setObserver({});
        ASSERT_GE(reports.size(), 2);
        for (int i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].second, size);
            // Report i comes after i + 1 whole pieces, and the last one is capped at the file
            // size. A file of five pieces and a bit reports 1, 2, 3, 4 and 5 pieces and then its
            // full size.
            EXPECT_EQ(reports[i].first, qMin(size, (i + 1) * LongWork::pieceSize));
        }
        EXPECT_TRUE(leftovers(mDir.path()).isEmpty());
        if (c.cancelAt >= 0) {
            EXPECT_EQ(reports.size(), 2);
            EXPECT_EQ(said, QStringLiteral("Saving %1 was cancelled; the file is as it was.").arg(target));
            EXPECT_EQ(fileBytes(target), oldBytes);
        } else {
            EXPECT_TRUE(said.isEmpty()) << qPrintable(said);
            EXPECT_EQ(reports.last().first, size);
            Storage copy(target, Storage::ReadOnly);
            EXPECT_EQ(copy.frameQty(), 4);
            EXPECT_EQ(copy.frame(3), frameBytes(3));
        }
        // Both rounds save with false, so even after the successful one the file stays with its
        // source and does not move to the target.
        Transaction guard;
        EXPECT_TRUE(file->storage().isOpen());
        EXPECT_EQ(file->value().absoluteFilePath(), data);
    }
}

TEST_F(FileSave, LiveRecordingIsMovedIntoTheTargetOnce)
{
    addUnit();
    File* file = newFile(QStringLiteral("weld.utcfg"));
    const QString tmp = record(file, 6);
    // The name is made of the stem of the file's path, a four-digit counter and .utdata.tmp:
    // weld.utcfg gives weld_0000.utdata.tmp. It lies in the recording folder, not beside the
    // configuration.
    EXPECT_EQ(tmp, QDir(myFiles()).filePath(QStringLiteral("weld_0000.utdata.tmp")));
    {
        Storage recording(tmp, Storage::ReadOnly);
        // The type is checked apart from the value because toUInt() would also convert a signed
        // number or a string, and a wrongly typed entry would pass unseen.
        EXPECT_EQ(recording.value(QStringLiteral("frameVersion")).userType(), int(QMetaType::UInt));
        EXPECT_EQ(recording.value(QStringLiteral("frameVersion")).toUInt(), 1u);
        const QDateTime date = recording.value(QStringLiteral("dateOfRecording")).toDateTime();
        EXPECT_EQ(date.timeSpec(), Qt::UTC);
        // secsTo compares points in time. A local time merely labelled as UTC would be off by the
        // zone's offset, far more than the minute allowed for the test to run.
        EXPECT_LE(qAbs(date.secsTo(QDateTime::currentDateTimeUtc())), 60);
        EXPECT_TRUE(recording.values().contains(QStringLiteral("frameDataUnitSerial")));
        param::ParamDoc device;
        device.parse(recording.value(QStringLiteral("device")).toByteArray());
        EXPECT_EQ(device.documentElement().tagName(), QStringLiteral("ut0"));
    }
    const QString target = path(QStringLiteral("weld.utdata"));
    {
        Transaction guard;
        file->saveAs(target, true);
    }
    // The temporary file is gone after the save, and with true the file changes from live to
    // analysis: its storage is now the target, with all six frames, the last at index 5.
    EXPECT_FALSE(QFileInfo::exists(tmp));
    {
        Transaction guard;
        EXPECT_TRUE(file->tmpRecordingPath().isEmpty());
        EXPECT_TRUE(file->isAnalysis());
        EXPECT_EQ(file->storage().frameQty(), 6);
        EXPECT_EQ(file->storage().frame(5), frameBytes(5));
        EXPECT_EQ(file->value().absoluteFilePath(), target);
    }
    // This file has neither recorded nor loaded anything. The .utdata suffix asks for frames, so
    // the save is refused with its own message and a lower severity than an unexpected error.
    File* live = addFile(QStringLiteral("other.utcfg"));
    Transaction guard;
    try {
        live->saveAs(path(QStringLiteral("again.utdata")), false);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("There is no recording, nothing to save"));
        EXPECT_EQ(e.severity(), 3);
    }
}

TEST_F(FileSave, FailingLiveSaveAsKeepsTheRecordingAndTheOldTarget)
{
    addUnit();
    File* file = newFile(QStringLiteral("weld.utcfg"));
    const QString tmp = record(file, 3);
    const QString blocked = blockedTarget(QStringLiteral("blocked.utdata"));
    {
        Transaction guard;
        EXPECT_EQ(messageOf([&] { file->saveAs(blocked, true); }),
                  QStringLiteral("Could not copy recording to %1: %2").arg(blocked, writeFailureCause(EISDIR)));
    }
    EXPECT_TRUE(QFileInfo::exists(tmp));
    EXPECT_EQ(fileBytes(blocked + QStringLiteral("/keep")), QByteArray("keep"));
    // The recording can still be saved.
    const QString target = path(QStringLiteral("saved.utdata"));
    {
        Transaction guard;
        // A successful save as data clears this path, a failed attempt does not. The File
        // therefore still knows its recording, and the same call with a better target completes
        // the save.
        EXPECT_EQ(file->tmpRecordingPath(), tmp);
        file->saveAs(target, false);
    }
    Storage saved(target, Storage::ReadOnly);
    EXPECT_EQ(saved.frameQty(), 3);
}

TEST_F(FileSave, ConfigurationSaveAsOfALiveFileKeepsTheRecording)
{
    addUnit();
    File* file = newFile(QStringLiteral("weld.utcfg"));
    {
        Transaction guard;
        file->sessionLayout()->setValue("<session/>");
    }
    const QString tmp = record(file, 2);
    {
        Transaction guard;
        // The suffix chooses what is written: .utcfg stores the set-up and leaves the recording
        // pending, while .utdata at the end of the test takes the frames. Both carry the session
        // layout.
        file->saveAs(path(QStringLiteral("setup.utcfg")), false);
        EXPECT_EQ(file->tmpRecordingPath(), tmp);
        EXPECT_EQ(file->sessionLayout()->value(), QByteArray("<session/>"));
    }
    {
        Storage stored(path(QStringLiteral("setup.utcfg")), Storage::ReadOnly);
        // The sheets, with what the inspector placed on them, come back.
        EXPECT_EQ(stored.value(QStringLiteral("sessionLayout")).toByteArray(), QByteArray("<session/>"));
    }
    {
        Transaction guard;
        file->saveAs(path(QStringLiteral("weld.utdata")), false);
    }
    Storage data(path(QStringLiteral("weld.utdata")), Storage::ReadOnly);
    EXPECT_EQ(data.frameQty(), 2);
    EXPECT_EQ(data.value(QStringLiteral("sessionLayout")).toByteArray(), QByteArray("<session/>"));
}

// A set-up saved, and the file switched to it, keeps the recording the
// file's own and unsaved, every frame in it, for a save as data later.
TEST_F(FileSave, ASetUpSavedAndTakenUpKeepsTheRecordingForItsOwnSave)
{
    addUnit();
    File* file = newFile(QStringLiteral("weld.utcfg"));
    const QString tmp = record(file, 4);
    const QString setUp = path(QStringLiteral("setup.utcfg"));
    {
        Transaction guard;
        file->saveAs(setUp, true);
        EXPECT_EQ(file->value().absoluteFilePath(), setUp);
        EXPECT_FALSE(file->isAnalysis());
        // The recording keeps its weld_ name although the file is now setup.utcfg. It belongs to
        // the File, not to the path the file has at the moment, so taking up a new path must not
        // lose or rename it.
        EXPECT_EQ(file->tmpRecordingPath(), tmp);
    }
    ASSERT_TRUE(QFileInfo::exists(tmp));
    {
        // Read straight from the disk, before the save as data, so that a frame lost while the
        // set-up was saved is not mistaken for one lost in the later move.
        Storage kept(tmp, Storage::ReadOnly);
        ASSERT_EQ(kept.frameQty(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(kept.frame(quint64(i)), frameBytes(i));
    }
    {
        Transaction guard;
        file->saveAs(path(QStringLiteral("weld.utdata")), true);
        EXPECT_TRUE(file->isAnalysis());
        EXPECT_TRUE(file->tmpRecordingPath().isEmpty());
        ASSERT_EQ(file->storage().frameQty(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(file->storage().frame(quint64(i)), frameBytes(i));
    }
    EXPECT_FALSE(QFileInfo::exists(tmp));
}

// The frames of a take were made with the set-up of its recording: a change
// made after it stopped is not written into it, and is named; what a data
// file lets the user change (a report's texts, the reference amplitude)
// goes in as the save finds it.
TEST_F(FileSave, ATakeKeepsTheSetUpItWasRecordedWith)
{
    addUnit();
    File* file = newFile(QStringLiteral("weld.utcfg"));
    config::SScan* scan = nullptr;
    double gain = 0.0;
    double angle = 0.0;
    double range = 0.0;
    {
        Transaction guard(true);
        // The list hands out a base type, so the first scan has to be checked to be an SScan. The
        // pointer is used until the end of the test, which works because the file stays live and
        // keeps its scans.
        scan = dynamic_cast<config::SScan*>(file->config()->scans()->at(0));
        ASSERT_TRUE(scan);
        gain = scan->gain().gain()->value().value();
        angle = scan->startAngle()->value().value();
        range = scan->paths().rangePath()->value().value();
    }
    record(file, 3);
    {
        Transaction guard(true);
        // Nothing has been touched since the take, so the list must be empty. This catches a
        // comparison that reports a value merely because it was written to the recording and read
        // back.
        EXPECT_TRUE(file->recordedSetUpChanges().isEmpty()) << qPrintable(file->recordedSetUpChanges().join('|'));
    }
    {
        Transaction guard;
        // Three values that belong to the recorded set-up move by steps far larger than any
        // rounding. The reference amplitude and the operator's name are of the other kind, which a
        // data file lets the user change.
        scan->gain().gain()->setValue(datatype::Gain(gain + 6.0));
        scan->startAngle()->setValue(datatype::Angle(angle + 10.0));
        scan->paths().rangePath()->setValue(datatype::TravelLength(range + 40.0));
        scan->gain().refAmplitude()->setValue(datatype::Amplitude(60.0));
        file->config()->inspection()->operatorName()->setValue(QStringLiteral("A. Inspector"));
    }
    {
        Transaction guard(true);
        const QStringList changed = file->recordedSetUpChanges();
        // The element type is spelled out because the three leaves may be of different classes,
        // from which a plain braced list could not deduce a common one. Changes are listed by the
        // short name shown to the user.
        for (auto* leaf : std::initializer_list<param::Param*>{scan->gain().gain(), scan->startAngle(),
                                                               scan->paths().rangePath()})
            EXPECT_TRUE(changed.contains(leaf->uiNameShort())) << qPrintable(changed.join('|'));
        EXPECT_FALSE(changed.contains(file->config()->inspection()->operatorName()->uiNameShort()));
    }
    const QString take = path(QStringLiteral("weld.utdata"));
    {
        Transaction guard;
        // Saved with false so that the live file keeps its changed values and the scan pointer can
        // still be read at the end, where the gain is expected at its new value.
        file->saveAs(take, false);
    }
    File* reopened = openData(take, QStringLiteral("reopened"));
    Transaction guard(true);
    auto* back = dynamic_cast<config::SScan*>(reopened->config()->scans()->at(0));
    ASSERT_TRUE(back);
    // The first three come back as they were before the take, though the live file had moved on
    // when it was saved. The reference amplitude comes back as 60, the value set after the take.
    EXPECT_DOUBLE_EQ(back->gain().gain()->value().value(), gain);
    EXPECT_DOUBLE_EQ(back->startAngle()->value().value(), angle);
    EXPECT_DOUBLE_EQ(back->paths().rangePath()->value().value(), range);
    EXPECT_DOUBLE_EQ(back->gain().refAmplitude()->value().value(), 60.0);
    EXPECT_EQ(reopened->config()->inspection()->operatorName()->value().value(), QStringLiteral("A. Inspector"));
    EXPECT_EQ(reopened->storage().frameQty(), 3);
    // The live file keeps the changed set-up for its next take.
    EXPECT_DOUBLE_EQ(scan->gain().gain()->value().value(), gain + 6.0);
}

TEST_F(FileSave, TemporaryRecordingNamesNeverReuseALeftover)
{
    addUnit();
    File* file = newFile(QStringLiteral("weld.utcfg"));
    QDir().mkpath(myFiles());
    // One name is a temporary recording and the other a finished data file, and both use up their
    // number: 0000 and 0001 are taken, so the next is 0002. Checking only for .tmp files would
    // answer 0001.
    for (const char* name : {"weld_0000.utdata.tmp", "weld_0001.utdata"}) {
        QFile leftover(QDir(myFiles()).filePath(QLatin1String(name)));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write("earlier recording");
    }
    Transaction guard;
    EXPECT_EQ(file->nextTmpRecordingPath(file->value()),
              QDir(myFiles()).filePath(QStringLiteral("weld_0002.utdata.tmp")));
    // Asking for a name does not open or empty the files it passes over.
    EXPECT_EQ(fileBytes(QDir(myFiles()).filePath(QStringLiteral("weld_0000.utdata.tmp"))),
              QByteArray("earlier recording"));
}

TEST_F(FileSave, ANewRecordingReplacesTheUnsavedOne)
{
    // A re-take without a save discards the take before it, journal and
    // all, and says so: one temporary recording is left, and saving or
    // discarding it leaves none for the next start to offer as interrupted.
    addUnit();
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "discarded");
        File* file = newFile(save ? QStringLiteral("saved.utcfg") : QStringLiteral("discarded.utcfg"));
        const QString first = record(file, 3);
        {
            Transaction guard;
            // An empty journal is put beside the first take by hand, so that the next take has one
            // to remove. It must be there before record() runs again.
            QFile journal(Storage::journalPathOf(first));
            ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        }
        // The level is set so that the warning is printed whatever level the run uses, and put
        // back at once. Google Test holds one capture of stderr at a time, so nothing between the
        // two calls may leave the test early.
        const int level = logger::level();
        logger::setLevel(logger::LevelWarn);
        testing::internal::CaptureStderr();
        const QString second = record(file, 1);
        const std::string log = testing::internal::GetCapturedStderr();
        logger::setLevel(level);
        // Matched letter for letter, signature and spelling included: a change to the method's
        // signature or to the wording needs the same change here. Searching with find leaves the
        // logger free to put its own prefix in front.
        EXPECT_NE(log.find("zel::Storage& zel::config::File::beginTempRecording() const discarding "
                           "non-explicitely discarded TMP recording file "
                           + first.toStdString()),
                  std::string::npos)
            << log;
        // The list must hold the second take alone. A first take left behind under another name,
        // or a journal of either, would show up as a further entry.
        EXPECT_EQ(QDir(myFiles()).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.journal")}, QDir::Files),
                  QStringList{QFileInfo(second).fileName()});
        {
            Storage recording(second, Storage::ReadOnly);
            EXPECT_EQ(recording.frameQty(), 1);
        }
        // Unsaved, it is the file's own: held, and no leftover to a start.
        EXPECT_TRUE(FileHold::isHeldByAnyProcess(second));
        EXPECT_TRUE(session::leftoverRecordings(myFiles()).isEmpty());
        {
            Transaction guard;
            EXPECT_EQ(file->tmpRecordingPath(), second);
            if (save) {
                file->saveAs(path(QStringLiteral("saved.utdata")), false);
            } else {
                // The discard has to clear up a journal as well, so one is made for it. The checks
                // after this block look for the recording, its journal and its lock file, in the
                // saved and in the discarded round alike.
                QFile journal(Storage::journalPathOf(second));
                ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
                journal.close();
                file->discardTmpRecording();
            }
            EXPECT_TRUE(file->tmpRecordingPath().isEmpty());
        }
        EXPECT_FALSE(QFileInfo::exists(second));
        EXPECT_FALSE(QFileInfo::exists(Storage::journalPathOf(second)));
        EXPECT_FALSE(QFileInfo::exists(FileHold::lockPathOf(second)));
        EXPECT_TRUE(session::leftoverRecordings(myFiles()).isEmpty());
        if (save) {
            Storage data(path(QStringLiteral("saved.utdata")), Storage::ReadOnly);
            // One frame is the second take's; the three of the discarded first take must not have
            // found their way in.
            EXPECT_EQ(data.frameQty(), 1);
        }
        Transaction guard;
        files()->removeChild(file);
    }
}

// The recording folder on a file system of 512 KiB that the test mounts.
class FullDisk : public FileSave
{
protected:
    // The fixture is set up first, because the mount is laid over the recording folder and hides
    // whatever is already in it. 512 KiB is room for 128 blocks of 4096 bytes, little enough to
    // fill quickly. Without root or without tmpfs the test is skipped and not failed.
    void SetUp() override
    {
        FileSave::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "a small file system can only be mounted as root";
        QDir().mkpath(myFiles());
        mMounted = QFile::encodeName(myFiles());
        if (::mount("tmpfs", mMounted.constData(), "tmpfs", 0, "size=512k") != 0) {
            // Kept at once, since the calls that follow may change errno before it is printed. The
            // path is then cleared so that TearDown does not unmount what was never mounted.
            const int error = errno;
            mMounted.clear();
            GTEST_SKIP() << "tmpfs could not be mounted: " << std::strerror(error);
        }
    }
    // Google Test calls this after a skipped SetUp too, hence the check for an empty path.
    // MNT_DETACH takes the mount out of the tree even if a file on it is still open, and the
    // system frees it at the last close.
    void TearDown() override
    {
        FileSave::TearDown();
        if (!mMounted.isEmpty())
            ::umount2(mMounted.constData(), MNT_DETACH);
    }

    // A frame is one letter repeated over 4096 bytes, so a swapped or torn frame shows in the
    // comparison. Letters repeat from index 26 on (0 and 26 are both 'a'); the tests store 25
    // frames, so each is distinct.
    static QByteArray frameOf(int i) { return QByteArray(4096, char('a' + i % 26)); }

    // Records `frames` checkpointed frames and a few more the way the
    // recorder does, then fills the disk so that the final flush fails;
    // answers the recording's path.
    QString recordIntoAFullDisk(File* file, int frames)
    {
        Transaction guard;
        Storage& recording = file->beginTempRecording();
        file->concludeTmpRecording();
        // The values are read after concludeTmpRecording(), so the writer starts from the
        // concluded ones. Built earlier, it would be given the values of an unfinished recording.
        session::RecordingWriter writer(&recording, recording.values());
        for (int i = 0; i < frames; ++i)
            writer.store(quint64(i), frameOf(i).constData(), 4096);
        writer.checkpoint();
        // Without the wait, the disk could be filled while a checkpoint is still being written,
        // and the number of frames sure to survive would depend on timing.
        recording.waitForCheckpoints();
        // Frames after the last checkpoint: the journal may or may not take
        // them on the full disk.
        for (int i = frames; i < frames + 5; ++i)
            writer.store(quint64(i), frameOf(i).constData(), 4096);
        const QString tmp = recording.filePath();
        QFile filler(QDir(myFiles()).filePath(QStringLiteral("filler")));
        EXPECT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // QFile buffers, so a write can report success before the disk has refused it. The flush
        // in the condition brings the failure to light and ends the loop.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        // The failure must come out as an Exception and still close the recording, leaving the
        // File with a recording that is closed but not lost.
        EXPECT_THROW(writer.finish(), Exception);
        EXPECT_FALSE(recording.isOpen());
        return tmp;
    }
    void freeRoom() { EXPECT_TRUE(QFile::remove(QDir(myFiles()).filePath(QStringLiteral("filler")))); }

    // The mounted folder in the system's encoding; empty as long as there is nothing to unmount.
    QByteArray mMounted;
};

TEST_F(FullDisk, ARecordingWhoseFinalFlushFailedIsSavedOnceThereIsRoom)
{
    addUnit();
    File* file = newFile(QStringLiteral("weld.utcfg"));
    // Twenty frames are 80 KiB, which fits well into the 512 KiB, so all of them are checkpointed
    // before the filler takes the rest.
    const QString tmp = recordIntoAFullDisk(file, 20);
    const QString target = path(QStringLiteral("weld.utdata"));
    {
        Transaction guard;
        // Saving is tried while the recording's own disk is still full. It may fail, but the File
        // must keep the recording, for the same call is repeated once there is room.
        EXPECT_THROW(file->saveAs(target, false), Exception);
        EXPECT_EQ(file->tmpRecordingPath(), tmp);
    }
    freeRoom();
    {
        Transaction guard;
        file->saveAs(target, false);
        EXPECT_TRUE(file->tmpRecordingPath().isEmpty());
    }
    Storage saved(target, Storage::ReadOnly);
    // The 20 checkpointed frames are certain. Of the 5 stored after them the full disk may have
    // taken none, some or all, so any count from 20 to 25 is right, but each frame that is there
    // must be whole and in its place.
    EXPECT_GE(saved.frameQty(), 20);
    EXPECT_LE(saved.frameQty(), 25);
    for (int i = 0; i < saved.frameQty(); ++i)
        EXPECT_EQ(saved.frame(quint64(i)), frameOf(i)) << i;
    EXPECT_FALSE(saved.value(QStringLiteral("device")).toByteArray().isEmpty());
    EXPECT_TRUE(QDir(myFiles()).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.journal")}, QDir::Files).isEmpty());
}

TEST_F(FullDisk, AFailedSaveWritesNothingAtClosing)
{
    const QString target = QDir(myFiles()).filePath(QStringLiteral("plate.utcfg"));
    {
        // One File makes the container and is removed again, so that the target is closed before
        // the File under test opens it.
        File* writer = newFile(QStringLiteral("writer.utcfg"));
        Transaction guard;
        writer->saveAs(target, false);
        files()->removeChild(writer);
    }
    File* file = addFile(QStringLiteral("plate.utcfg"));
    {
        Transaction guard;
        file->load(target);
    }
    QFile filler(QDir(myFiles()).filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    {
        Transaction guard;
        EXPECT_THROW(file->save(), Exception);
    }
    // Taken after the failed save and not before it, because the question here is what closing
    // does. Room is freed before the file is removed: on a full disk a late write would fail too
    // and go unnoticed.
    const QByteArray afterFailedSave = fileBytes(target);
    freeRoom();
    {
        Transaction guard;
        files()->removeChild(file);
    }
    EXPECT_EQ(fileBytes(target), afterFailedSave);
    Storage reopened(target, Storage::ReadOnly);
    EXPECT_FALSE(reopened.value(QStringLiteral("config")).toByteArray().isEmpty());
}

// Even a take whose final flush failed, journal and all, is replaced by the
// next one rather than left on the disk it filled.
TEST_F(FullDisk, ANewRecordingDiscardsTheUnsavedOne)
{
    addUnit();
    File* file = newFile(QStringLiteral("weld.utcfg"));
    const QString tmp = recordIntoAFullDisk(file, 20);
    // The retake needs room for its own container; with the filler in place it would fail for a
    // reason this test is not about.
    freeRoom();
    Transaction guard;
    Storage& retake = file->beginTempRecording();
    // The new take may reuse the name: it holds none of the old frames.
    EXPECT_EQ(retake.frameQty(), 0);
    // The journal has to go with its take. If the new recording gets the same name, an old journal
    // would lie exactly where the new one's belongs.
    EXPECT_FALSE(QFileInfo::exists(Storage::journalPathOf(tmp)));
    EXPECT_EQ(QDir(myFiles()).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.journal")}, QDir::Files),
              QStringList{QFileInfo(file->tmpRecordingPath()).fileName()});
    file->discardTmpRecording();
}

// A Save As onto the full disk, of a data file whose copy fills it and of a
// configuration over a file there: each says the disk is full, and the file
// it would have replaced stays whole.
TEST_F(FullDisk, ASaveAsThatFillsTheDiskSaysSoAndKeepsTheOldTarget)
{
    // Enough frames to make the copy larger than the gap left below, so that it begins and then
    // runs out of room part of the way through.
    const QString data = writeDataFile(QStringLiteral("d.utdata"), 4096);
    File* analysed = openData(data, QStringLiteral("d.utdata"));
    const QString oldData = QDir(myFiles()).filePath(QStringLiteral("old.utdata"));
    {
        QFile old(oldData);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old target");
    }
    const QString oldConfig = QDir(myFiles()).filePath(QStringLiteral("plate.utcfg"));
    File* config = newFile(QStringLiteral("plate.utcfg"));
    {
        Transaction guard;
        config->saveAs(oldConfig, false);
    }
    const QByteArray oldDataBytes = fileBytes(oldData);
    const QByteArray oldConfigBytes = fileBytes(oldConfig);
    // Room for a part of the copy only: the write is cut short.
    QFile filler(QDir(myFiles()).filePath(QStringLiteral("filler")));
    // Unbuffered, so what write() returns is what the disk took, and the loop needs no flush.
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    // Shrinking the filler by 32 KiB gives back eight blocks of 4096 bytes.
    ASSERT_TRUE(filler.resize(filler.size() - 32 * 1024));
    filler.close();

    // The lambda keeps the Transaction to this one save, so that it has ended before the files are
    // compared.
    const QString dataMessage = [&] {
        Transaction guard;
        return messageOf([&] { analysed->saveAs(oldData, true); });
    }();
    EXPECT_EQ(dataMessage, QStringLiteral("Could not copy recording to %1: %2").arg(oldData, writeFailureCause(ENOSPC)));
    EXPECT_EQ(fileBytes(oldData), oldDataBytes);

    // Full to the last byte: the copy of the existing file cannot begin.
    QFile rest(QDir(myFiles()).filePath(QStringLiteral("rest")));
    ASSERT_TRUE(rest.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // Goes on as long as a single byte is accepted, where the first filler stopped at the first
    // short write. That uses up the last partial block as well.
    while (rest.write(block) > 0) {
    }
    rest.close();
    const QString configMessage = [&] {
        Transaction guard;
        return messageOf([&] { config->saveAs(oldConfig, false); });
    }();
    // This target exists, so the message speaks of overwriting; a configuration saved to a new
    // name says "Could not save file" instead.
    EXPECT_EQ(configMessage, QStringLiteral("Could not overwrite file %1: %2").arg(oldConfig, writeFailureCause(ENOSPC)));
    EXPECT_EQ(fileBytes(oldConfig), oldConfigBytes);

    EXPECT_TRUE(leftovers(myFiles()).isEmpty());
    Transaction guard;
    ASSERT_TRUE(analysed->storage().isOpen());
    EXPECT_EQ(analysed->storage().frame(4095), frameBytes(4095));
}

TEST_F(FileSave, AFileWithoutPathRecordsUnderItsName)
{
    File* file = addFile(QStringLiteral("config_File7"));
    Transaction guard;
    // An empty path has no stem to build on, so the File's own name takes its place: config_File7
    // gives config_File7_0000.utdata.tmp.
    EXPECT_EQ(file->nextTmpRecordingPath(QFileInfo()),
              QDir(myFiles()).filePath(QStringLiteral("config_File7_0000.utdata.tmp")));
}

TEST_F(FileSave, PartialCopiesOfInterruptedSavesAreRemovedAndNothingElse)
{
    // A name alone is no proof: only what the program noted, and no
    // running process holds, goes.
    const QStringList names = {QStringLiteral(".weld.utdata.echoplan-0a1b2c3d.part"),
                               QStringLiteral(".weld.utdata.0a1b2c3d.part"), QStringLiteral(".weld.utdata.part"),
                               QStringLiteral("weld.utdata.0a1b2c3d.part"), QStringLiteral(".weld.utdata.0a1b2c3d"),
                               QStringLiteral("weld.utdata")};
    for (const QString& name : names) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // besideTarget() answers a name which the program has noted and this process holds; the file
    // itself is made by the test. Both copies start out held, and only the one released below may
    // be removed, hence the count of 1.
    const QString held = zel::partialcopy::besideTarget(QFileInfo(path(QStringLiteral("plate.utcfg"))));
    const QString left = zel::partialcopy::besideTarget(QFileInfo(path(QStringLiteral("plate.utdata"))));
    for (const QString& part : {held, left}) {
        QFile f(part);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // What a kill leaves: the copy without its writer's hold.
    zel::partialcopy::release(left);
    EXPECT_EQ(File::removeInterruptedCopies(mDir.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(QFileInfo::exists(held));
    for (const QString& name : names)
        EXPECT_TRUE(QFileInfo::exists(path(name))) << name.toStdString();
    // A folder that does not exist counts as having nothing to remove and is not an error.
    EXPECT_EQ(File::removeInterruptedCopies(path(QStringLiteral("missing"))), 0);
    zel::partialcopy::discard(held);
}

// stat follows links, so a link answers with the inode of the file it names. A file that cannot be
// read gives 0; missing both times, it would make the before and after equal and fail the check
// for a new inode.
static ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A save over a symbolic link writes the file the link names and leaves
// the link a link, whatever kind of save it is: the bytes of a report, a
// sheet picture, an imported logo, a layout or a palette, and the Save As
// of a configuration, of a data file and of a live recording.
TEST_F(FileSave, EverySaveOverALinkWritesTheFileItNames)
{
    addUnit();
    const QString data = writeDataFile(QStringLiteral("d.utdata"), 3);
    File* analysed = openData(data, QStringLiteral("d.utdata"));
    File* configuration = newFile(QStringLiteral("c.utcfg"));
    File* live = newFile(QStringLiteral("l.utcfg"));
    const struct
    {
        const char* kind;
        const char* name;
        std::function<void(const QString&)> save;
    } cases[] = {
        { "bytes", "report.pdf",
          [](const QString& at) {
              EXPECT_TRUE(zel::partialcopy::replaceWithBytes(QFileInfo(at), "%PDF new").isEmpty());
          } },
        { "configuration", "plate.utcfg",
          [&](const QString& at) {
              Transaction guard;
              configuration->saveAs(at, false);
          } },
        { "data file", "copy.utdata",
          [&](const QString& at) {
              Transaction guard;
              analysed->saveAs(at, false);
          } },
        { "live recording", "take.utdata",
          [&](const QString& at) {
              // Each save moves the recording away, and the loop saves twice, so every call needs
              // a take of its own. It is made before the Transaction is opened.
              record(live, 2);
              Transaction guard;
              live->saveAs(at, false);
          } },
    };
    const QDir real(path(QStringLiteral("real")));
    ASSERT_TRUE(QDir().mkpath(real.path()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // An earlier save of the same kind where the link points.
        const QString named = real.filePath(QLatin1String(c.name));
        // The first save goes straight to the real file. It shows that this kind of save works
        // without a link and gives the inode that the save through the link has to change.
        c.save(named);
        const ino_t before = inodeOf(named);
        const QString link = path(QLatin1String(c.name));
        ASSERT_TRUE(QFile::link(named, link));
        c.save(link);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), named);
        // Replaced by the save through the link, as one rename does.
        EXPECT_NE(inodeOf(named), before);
        EXPECT_TRUE(leftovers(mDir.path()).isEmpty());
        // The partial copy could be made beside the link or beside the file it names, so both
        // folders are searched.
        EXPECT_TRUE(leftovers(real.path()).isEmpty());
    }
}

TEST_F(FileSave, ConcludingWithoutAUnitFails)
{
    File* file = newFile(QStringLiteral("weld.utcfg"));
    Transaction guard;
    // addUnit() is left out on purpose: a recording can be begun without a unit, but not
    // concluded.
    Storage& recording = file->beginTempRecording();
    try {
        file->concludeTmpRecording();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("An unexpected software error occured.")));
        EXPECT_EQ(e.severity(), 5);
    }
    // The failed conclusion leaves the recording open, so it is closed here before the File
    // discards it.
    recording.close(false);
    file->discardTmpRecording();
}

TEST_F(FileSave, NewFileSavedInPlaceCreatesItsContainer)
{
    File* file = addFile(QStringLiteral("new.utcfg"));
    const QString target = path(QStringLiteral("new.utcfg"));
    Transaction guard;
    // Nothing is on the disk yet. A new file counts as modified from the start, and it is the save
    // that creates the container and leaves it open for writing.
    file->startAsNewFile(target);
    EXPECT_TRUE(file->isModified()->value().value());
    file->save();
    EXPECT_TRUE(file->storage().isOpen());
    EXPECT_TRUE(file->storage().isWritable());
    EXPECT_FALSE(file->isModified()->value().value());
    Storage stored(target, Storage::ReadOnly);
    // The number is written out, so a raised configuration version has to be entered here as well.
    EXPECT_EQ(stored.value(QStringLiteral("configFileVersion")).toULongLong(), 8u);
}

TEST_F(FileSave, ReadOnlyFolderRefusesTheCopyAndKeepsTheOpenFile)
{
    const QString data = writeDataFile(QStringLiteral("d.utdata"), 2);
    File* file = openData(data, QStringLiteral("d.utdata"));
    const QString folder = path(QStringLiteral("readonly"));
    QDir().mkpath(folder);
    // Permissions do not bind root: a write-protected disk does.
    std::unique_ptr<testsupport::SmallFileSystem> disk;
    int error = EACCES;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Still writable after the write permission was taken away means a user whom permissions do
    // not bind. The permissions are then restored, a read-only disk is mounted over the folder,
    // and the expected cause changes from EACCES to EROFS.
    if (QFileInfo(folder).isWritable()) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        disk = std::make_unique<testsupport::SmallFileSystem>(folder, 256);
        if (!disk->mounted() || !disk->makeReadOnly())
            GTEST_SKIP() << "permissions do not bind this user, and " << disk->why();
        error = EROFS;
    }
    for (const char* name : {"x.utdata", "x.utcfg"}) {
        SCOPED_TRACE(name);
        Transaction guard;
        const QString message = messageOf([&] { file->saveAs(QDir(folder).filePath(QLatin1String(name)), true); });
        EXPECT_TRUE(message.endsWith(writeFailureCause(error))) << message.toStdString();
    }
    // Write permission is given back so that the temporary folder can be cleared away afterwards.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    Transaction guard;
    EXPECT_EQ(file->storage().frame(1), frameBytes(1));
    EXPECT_EQ(file->value().absoluteFilePath(), data);
}

// A configuration saved under a new name that cannot be made says so of
// the name the user chose, never of its hidden partial copy, and does not
// speak of overwriting what was not there.
TEST_F(FileSave, AFailedConfigurationSaveAsToANewNameNamesTheTargetAndItsCause)
{
    File* file = newFile(QStringLiteral("new.utcfg"));
    const struct
    {
        QString target;
        int error;
    } cases[] = {
        {path(QStringLiteral("missing/new.utcfg")), ENOENT},
        {path(QString(250, QLatin1Char('n')) + QStringLiteral(".utcfg")), ENAMETOOLONG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        Transaction guard;
        // The whole message is compared, so the path in it must be the target exactly as it was
        // passed in.
        EXPECT_EQ(messageOf([&] { file->saveAs(c.target, true); }),
                  QStringLiteral("Could not save file %1: %2").arg(c.target, writeFailureCause(c.error)));
        EXPECT_FALSE(QFileInfo::exists(c.target));
    }
    EXPECT_TRUE(leftovers(mDir.path()).isEmpty());
}

// A file on a write-protected disk opens for reading only; Save names the
// cause and sends the user to Save As, and the file stays as it was.
TEST_F(FileSave, SaveOfAFileOpenedForReadingOnlyNamesTheCause)
{
    const QString folder = path(QStringLiteral("protected"));
    testsupport::SmallFileSystem disk(folder, 512);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const QString data = QDir(folder).filePath(QStringLiteral("d.utdata"));
    // The copy has to be made before the disk turns read-only. The original stays in the test
    // folder and serves at the end as the writable counterpart.
    ASSERT_TRUE(QFile::copy(writeDataFile(QStringLiteral("d.utdata"), 2), data));
    ASSERT_TRUE(disk.makeReadOnly());
    const QByteArray before = fileBytes(data);
    File* file = openData(data, QStringLiteral("d.utdata"));
    Transaction guard;
    EXPECT_EQ(file->readOnlyCause(), writeFailureCause(EROFS));
    file->layout()->setValue("<changed/>");
    const QString message = messageOf([&] { file->save(); });
    EXPECT_TRUE(message.contains(writeFailureCause(EROFS))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Save As"))) << message.toStdString();
    // The message is for the user and must speak of the file, not of the name of an entry inside
    // the container.
    EXPECT_FALSE(message.contains(QStringLiteral("appVersion"))) << message.toStdString();
    EXPECT_EQ(fileBytes(data), before);
    // A writable file has nothing to say.
    File* writable = openData(path(QStringLiteral("d.utdata")), QStringLiteral("w.utdata"));
    EXPECT_TRUE(writable->readOnlyCause().isEmpty());
}

TEST_F(FileSave, SaveAfterTheFileWasDeletedOrRenamedSaysSoAndSaveAsToItsNameWorks)
{
    struct Case
    {
        const char* what;
        bool renamed;
    };
    const Case cases[] = {{"deleted", false}, {"renamed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString own = writeConfigFile(QStringLiteral("%1.utcfg").arg(QLatin1String(c.what)));
        const QString elsewhere = path(QStringLiteral("%1-elsewhere.utcfg").arg(QLatin1String(c.what)));
        File* file = addFile(QFileInfo(own).fileName());
        Transaction guard;
        file->load(own);
        // On Linux a file can be renamed or removed while it is open, and the File's container
        // goes on working on it. Success of a write alone therefore does not show that the user's
        // path still holds the file.
        if (c.renamed)
            ASSERT_TRUE(QFile::rename(own, elsewhere));
        else
            ASSERT_TRUE(QFile::remove(own));
        const QByteArray movedBytes = fileBytes(elsewhere);
        EXPECT_TRUE(file->isMovedOrDeleted());
        file->layout()->setValue("<changed/>");
        const QString message = messageOf([&] { file->save(); });
        EXPECT_TRUE(message.contains(QStringLiteral("was deleted or renamed"))) << message.toStdString();
        // The refused save must neither create the old name anew nor write through the open
        // container into the renamed file. The second check has a meaning in the renamed case
        // only, as nothing lies elsewhere in the other.
        EXPECT_FALSE(QFileInfo::exists(own));
        EXPECT_EQ(fileBytes(elsewhere), movedBytes);
        // The change is still unsaved, so the mark has to stay, or the file could be closed
        // without a question and the edit lost.
        EXPECT_TRUE(file->isModified()->value().value());

        // Save As to the very same path is the way out: the target is chosen anew, the container
        // is created there, and the file is neither missing nor modified any more.
        file->saveAs(own, true);
        EXPECT_FALSE(file->isMovedOrDeleted());
        EXPECT_FALSE(file->isModified()->value().value());
        EXPECT_TRUE(Storage(own, Storage::ReadOnly).value(QStringLiteral("configFileVersion")).isValid());
        files()->removeChild(file);
    }
}

TEST_F(FileSave, ADataFileDeletedWhileOpenIsSavedAsFromTheOpenContainer)
{
    const QString data = writeDataFile(QStringLiteral("gone.utdata"), 4);
    File* file = openData(data, QStringLiteral("gone.utdata"));
    // The removed file stays readable through the open container until that is closed. A save that
    // copied by path would find nothing, so the frames have to come from the container.
    ASSERT_TRUE(QFile::remove(data));
    const QString rescued = path(QStringLiteral("rescued.utdata"));
    {
        Transaction guard;
        file->saveAs(rescued, true);
    }
    Storage copy(rescued, Storage::ReadOnly);
    EXPECT_EQ(copy.frameQty(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copy.frame(quint64(i)), frameBytes(i)) << i;
    EXPECT_TRUE(leftovers(mDir.path()).isEmpty());
}

TEST_F(FileSave, SaveAsToTheLongestLegalNamesWorks)
{
    // The partial copy beside the target is 15 bytes longer than its name:
    // a name of 241 to 255 bytes once left no room for it.
    const QString data = writeDataFile(QStringLiteral("d.utdata"), 2);
    File* file = openData(data, QStringLiteral("d.utdata"));
    struct Case
    {
        int bytes;
        QString filler; // one character of the name, of 1 or 2 bytes
        const char* suffix;
    };
    // With 15 bytes added, a name of 240 makes a partial name of 255, the longest that fits, and
    // one of 241 makes 256, the first that does not. 255 is the limit for the target itself.
    const Case cases[] = {
        {240, QStringLiteral("a"), ".utdata"},
        {241, QStringLiteral("b"), ".utdata"},
        {255, QStringLiteral("c"), ".utdata"},
        {255, QStringLiteral("c"), ".utcfg"},
        {255, QString(QChar(0xe9)), ".utdata"}, // é, 2 bytes in UTF-8
    };
    for (const Case& c : cases) {
        const int suffixBytes = int(std::strlen(c.suffix));
        const int fillerBytes = QFile::encodeName(c.filler).size();
        // For the two-byte letter, (255 - 7) / 2 gives 124 letters or 248 bytes, and the 7 of
        // .utdata bring the name to 255. The assertion below catches a length that the division
        // does not meet exactly.
        const QString name = c.filler.repeated((c.bytes - suffixBytes) / fillerBytes) + QLatin1String(c.suffix);
        ASSERT_EQ(QFile::encodeName(name).size(), c.bytes);
        SCOPED_TRACE(c.bytes);
        {
            Transaction guard;
            // An empty message means that nothing was thrown. Saved with false, the file stays
            // with d.utdata, so every round copies from the same source.
            EXPECT_TRUE(messageOf([&] { file->saveAs(path(name), false); }).isEmpty());
        }
        EXPECT_TRUE(QFileInfo::exists(path(name)));
        // Frames are compared for data files alone; a .utcfg holds the configuration without them.
        if (QLatin1String(c.suffix) == QLatin1String(".utdata")) {
            EXPECT_EQ(Storage(path(name), Storage::ReadOnly).frame(1), frameBytes(1));
        }
        EXPECT_TRUE(leftovers(mDir.path()).isEmpty());
    }
}
