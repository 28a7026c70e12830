// Recordings a crash left behind: found at start, offered once each,
// recovered into an open data file with unsaved work or kept aside, never
// deleted.
#include "filesfixture.h"

#include "echoplanR7/shell/recordingrecovery.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "session/recording/recovery.h"
#include "config/fileismodified.h"
#include "paramsys/breaker.h"
#include "ylib/longwork.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

using namespace shelltest;
using zel::Storage;
using zel::param::Transaction;

namespace {

QByteArray frameOf(int i)
{
    return QByteArray(64, char('A' + i % 26));
}

class RecordingRecoveryTest : public FilesFixture
{
protected:
    QString myFiles() const { return mDir.filePath(QStringLiteral("myfiles")); }

    // What a recorder killed after `frames` checkpointed frames leaves in the
    // recording folder under `name`: the container without its index and
    // the journal with the header the recording began with.
    QString leaveCrashedRecording(const QString& name, int frames)
    {
        EchoplanMainWindow* writer = newWindow();
        zel::config::File* file = attachNewFile(writer, QStringLiteral("writer_") + QFileInfo(name).baseName());
        QString live;
        {
            Transaction guard;
            Storage& recording = file->beginTempRecording();
            try {
                file->concludeTmpRecording();
            } catch (const zel::Exception&) {
                file->writeHeader(&recording);
            }
            recording.beginJournal(recording.values());
            for (int i = 0; i < frames; ++i)
                recording.setFrame(quint64(i), frameOf(i));
            recording.checkpoint();
            recording.waitForCheckpoints();
            live = recording.filePath();
        }
        const QString left = QDir(myFiles()).filePath(name);
        for (const QString& suffix : {QString(), QStringLiteral(".journal")})
            EXPECT_TRUE(QFile::copy(live + suffix, left + suffix));
        {
            Transaction guard;
            file->discardTmpRecording();
        }
        writer->setSaveQuestionAsked(true);
        EchoplanMainWindowContainer::instance()->closeMainWindow(writer, true);
        return left;
    }
    // The window's commands run queued.
    static void trigger(EchoplanMainWindow* window, const char* name)
    {
        window->actions()->action(QLatin1String(name))->trigger();
        QCoreApplication::processEvents();
    }
};

TEST_F(RecordingRecoveryTest, ALeftoverIsOfferedOnceAndOpensAsADataFileWithUnsavedWork)
{
    EchoplanMainWindow* window = newWindow();
    const QString left = leaveCrashedRecording(QStringLiteral("weld_0000.utdata.tmp"), 5);
    ASSERT_EQ(RecordingRecovery::leftovers(RecordingRecovery::recordingFolders()), QStringList{left});

    mReplies << QMessageBox::Yes;
    EXPECT_EQ(RecordingRecovery::offer(window, RecordingRecovery::recordingFolders()), 1);
    ASSERT_EQ(mQuestions.size(), 1);
    EXPECT_TRUE(mQuestions[0].contains(QDir::toNativeSeparators(left)));
    // The recovery's own failure: the window the leftover was written from
    // may go meanwhile, while the recovery runs, and say what it says.
    EXPECT_TRUE(mPosted.filter(QStringLiteral("could not be recovered")).isEmpty())
        << mPosted.join('\n').toStdString();

    const QString recovered = QDir(myFiles()).filePath(QStringLiteral("weld_0000.utdata"));
    zel::config::File* file = fileOf(window);
    ASSERT_NE(file, nullptr);
    {
        Transaction guard(true);
        EXPECT_EQ(QFileInfo(file->filePath()).absoluteFilePath(), recovered);
        EXPECT_EQ(file->storage().frameQty(), 5);
        EXPECT_EQ(file->storage().frame(4), frameOf(4));
        EXPECT_TRUE(file->isModified()->value().value());
    }
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_FALSE(QFile::exists(Storage::journalPathOf(left)));

    // Asked once: nothing is left to offer.
    EXPECT_EQ(RecordingRecovery::offer(window, RecordingRecovery::recordingFolders()), 0);
    EXPECT_EQ(mQuestions.size(), 1);
}

// At exit a recovered recording is listed as the new file it is, not as one
// with changes; once saved it is a file like any other.
TEST_F(RecordingRecoveryTest, ARecoveredRecordingIsListedAtExitAsNotYetSaved)
{
    EchoplanMainWindow* window = newWindow();
    leaveCrashedRecording(QStringLiteral("plate_0000.utdata.tmp"), 3);
    mReplies << QMessageBox::Yes;
    ASSERT_EQ(RecordingRecovery::offer(window, RecordingRecovery::recordingFolders()), 1);
    zel::config::File* file = fileOf(window);
    ASSERT_NE(file, nullptr);
    const QString id = window->fileId();
    // Whether the list at exit holds the file, with the note of its row and
    // the dialog's message.
    const auto listed = [&id](QString& note, QString& message) -> bool {
        SaveFilesDialog dialog(nullptr);
        message = dialog.findChild<QLabel*>(QStringLiteral("msgLabel"))->text();
        for (int i = 0; i < dialog.tree()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = dialog.tree()->topLevelItem(i);
            if (item->data(0, Qt::UserRole).toString() == id) {
                EXPECT_EQ(item->text(0), QStringLiteral("plate_0000.utdata"));
                note = item->text(2);
                // The note stands beside the name, before the folder.
                if (!note.isEmpty())
                    EXPECT_EQ(dialog.tree()->header()->visualIndex(2), 1);
                return true;
            }
        }
        return false;
    };
    QString note;
    QString message;
    ASSERT_TRUE(listed(note, message));
    EXPECT_EQ(note, QStringLiteral("recovered, not yet saved"));
    EXPECT_EQ(message, QStringLiteral("The following files are not saved yet or have unsaved changes.  Select files to "
                                      "save:"));
    EXPECT_TRUE(RecordingRecovery::isRecoveredAndUnsaved(id));

    {
        Transaction guard;
        file->save();
    }
    EXPECT_FALSE(RecordingRecovery::isRecoveredAndUnsaved(id));
    EXPECT_FALSE(listed(note, message));
    // Changed after its save, it has changes like any file.
    {
        Transaction guard;
        file->layoutIsModified()->setValue(true);
    }
    ASSERT_TRUE(listed(note, message));
    EXPECT_TRUE(note.isEmpty()) << note.toStdString();
    EXPECT_EQ(message, QStringLiteral("The following files have unsaved changes.  Select files to save:"));
    EXPECT_FALSE(RecordingRecovery::isRecoveredAndUnsaved(id));
}

// Recovery is asked at start only: Record, while other recordings may be
// running, asks nothing; a leftover declined at start is kept aside.
TEST_F(RecordingRecoveryTest, RecordAsksNothingAndADeclinedLeftoverIsKeptAsideNotDeleted)
{
    const QString left = leaveCrashedRecording(QStringLiteral("pipe_0003.utdata.tmp"), 3);
    EchoplanMainWindow* window = newWindow();
    attachNewFile(window, QStringLiteral("pipe"));

    trigger(window, "acquisition_record");
    EXPECT_TRUE(mQuestions.isEmpty()) << mQuestions.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(left));

    mReplies << QMessageBox::No;
    EXPECT_EQ(RecordingRecovery::offer(window, RecordingRecovery::recordingFolders()), 0);
    ASSERT_EQ(mQuestions.size(), 1);
    EXPECT_TRUE(mQuestions[0].contains(QStringLiteral("pipe_0003.utdata.tmp")));

    const QString aside = QDir(myFiles()).filePath(QStringLiteral("Unrecovered recordings/pipe_0003.utdata.tmp"));
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(aside));
    EXPECT_TRUE(QFile::exists(Storage::journalPathOf(aside)));
    // Still recoverable from where it was put.
    EXPECT_EQ(zel::session::recoverRecording(aside).report.frames, 3);

    // Not offered again.
    EXPECT_EQ(RecordingRecovery::offer(window, {RecordingRecovery::recordingFolderOf(QStringLiteral("pipe"))}), 0);
    EXPECT_EQ(mQuestions.size(), 1);
}

TEST_F(RecordingRecoveryTest, ACancelledRecoveryKeepsTheLeftoverAsideAsADeclinedOne)
{
    EchoplanMainWindow* window = newWindow();
    const QString left = leaveCrashedRecording(QStringLiteral("weld_0007.utdata.tmp"), 4);
    // The progress dialog's Cancel, at the first report.
    int reports = 0;
    zel::LongWork::setObserver([&reports](const QString&, qint64, qint64) {
        ++reports;
        return false;
    });
    mReplies << QMessageBox::Yes;
    EXPECT_EQ(RecordingRecovery::offer(window, RecordingRecovery::recordingFolders()), 0);
    zel::LongWork::setObserver({});
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(mQuestions.size(), 1);
    // Not a failure: nothing is said of it.
    EXPECT_TRUE(mPosted.filter(QStringLiteral("could not be recovered")).isEmpty())
        << mPosted.join('\n').toStdString();
    EXPECT_EQ(fileOf(window), nullptr);

    const QString aside = QDir(zel::session::setAsideFolderOf(myFiles())).filePath(QFileInfo(left).fileName());
    EXPECT_FALSE(QFile::exists(left));
    ASSERT_TRUE(QFile::exists(aside));
    EXPECT_TRUE(QFile::exists(Storage::journalPathOf(aside)));
    EXPECT_EQ(zel::session::recoverRecording(aside).report.frames, 4);
    EXPECT_EQ(RecordingRecovery::offer(window, RecordingRecovery::recordingFolders()), 0);
    EXPECT_EQ(mQuestions.size(), 1);
}

TEST_F(RecordingRecoveryTest, ALeftoverThatCannotBeRecoveredIsSaidOnceAndKeptAside)
{
    EchoplanMainWindow* window = newWindow();
    struct Case
    {
        const char* journal;
        const char* what;
    };
    const Case cases[] = {
        // A header whose check holds with a frame size of 2^32 - 1.
        {"journal-frame-size-ffffffff.journal", "48 bytes"},
        // A kill before the header reached the disk.
        {"journal-empty.journal", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mPosted.clear();
        mQuestions.clear();
        const QString left = QDir(myFiles()).filePath(QStringLiteral("rec_%1.utdata.tmp").arg(QLatin1String(c.what).left(2)));
        {
            QFile container(left);
            ASSERT_TRUE(container.open(QIODevice::WriteOnly));
            container.write(QByteArray(96, '\0'));
        }
        ASSERT_TRUE(QFile::copy(QStringLiteral(ECHOPLAN_SOURCE_DIR "/libs/dorvutils/tests/data/") + QLatin1String(c.journal),
                                Storage::journalPathOf(left)));
        mReplies << QMessageBox::Yes;
        EXPECT_EQ(RecordingRecovery::offer(window, RecordingRecovery::recordingFolders()), 0);
        EXPECT_EQ(mQuestions.size(), 1);
        const QString aside = QDir(zel::session::setAsideFolderOf(myFiles())).filePath(QFileInfo(left).fileName());
        ASSERT_EQ(mPosted.size(), 1) << mPosted.join('\n').toStdString();
        EXPECT_TRUE(mPosted[0].contains(QStringLiteral("could not be recovered"))) << mPosted[0].toStdString();
        EXPECT_TRUE(mPosted[0].contains(QDir::toNativeSeparators(aside))) << mPosted[0].toStdString();
        EXPECT_FALSE(QFile::exists(left));
        EXPECT_TRUE(QFile::exists(aside));
        EXPECT_TRUE(QFile::exists(Storage::journalPathOf(aside)));

        // Not offered at the next start.
        EXPECT_EQ(RecordingRecovery::offer(window, RecordingRecovery::recordingFolders()), 0);
        EXPECT_EQ(mQuestions.size(), 1);
    }
}

// The recording an open file makes is no leftover, and a new Record discards
// the unsaved take before it: three Records without a save leave one
// recording, which the file holds, so that nothing is offered back.
TEST_F(RecordingRecoveryTest, TheRecordingsOfAnOpenFileAreNoLeftovers)
{
    EchoplanMainWindow* window = newWindow();
    zel::config::File* file = attachNewFile(window, QStringLiteral("open"));
    QStringList made;
    for (int i = 0; i < 3; ++i) {
        Transaction guard;
        Storage& recording = file->beginTempRecording();
        file->writeHeader(&recording);
        recording.beginJournal(recording.values());
        recording.setFrame(0, frameOf(i));
        recording.checkpoint();
        recording.waitForCheckpoints();
        made << recording.filePath();
    }
    EXPECT_TRUE(QFile::exists(made.last())) << made.last().toStdString();
    EXPECT_EQ(QDir(myFiles()).entryList({QStringLiteral("*.utdata.tmp")}, QDir::Files).size(), 1);
    EXPECT_TRUE(zel::session::leftoverRecordings(myFiles()).isEmpty());
    EXPECT_TRUE(RecordingRecovery::leftovers(RecordingRecovery::recordingFolders()).isEmpty());
    EXPECT_EQ(RecordingRecovery::offer(window, RecordingRecovery::recordingFolders()), 0);
    EXPECT_TRUE(mQuestions.isEmpty());
    Transaction guard;
    file->discardTmpRecording();
}

} // namespace
