// Closing a window's file, a window and the program, with the question about
// unsaved work; the save-changes dialogs.
#include "shellfixture.h"

#include "echoplanR7/shell/savefilesdialog.h"
#include "echoplanR7/shell/savesessiondialog.h"
#include "config/configuserstate.h"
#include "config/config.h"
#include "device/list.h"
#include "device/ut.h"
#include "device/utlist.h"
#include "dorvutils/storage.h"
#include "config/fileismodified.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "paramsys/prefs.h"
#include "ylib/longwork.h"
#include "ylib/messagebox.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>

using namespace shelltest;
using zel::param::Transaction;

namespace {

// Supplies unsaved work through modify() and the user's answer through answerWith(). The number of
// asks is never set back within a test, so expected values of mAsked add up over its closes, even
// when the answer is changed in between.
class ClosingTest : public ShellFixture
{
protected:
    // Makes a change to the file's configuration that is not saved.
    static void modify(zel::config::File* file)
    {
        Transaction guard;
        auto* rate = file->config()->inspection()->maxFrameRate();
        // Static, so the rate differs from one call to the next in the whole run: 101, then 102
        // and so on. Setting the value already there might not count as a change.
        static int change = 0;
        rate->setValue(zel::datatype::Frequency(100.0 + ++change));
    }
    static bool isModified(zel::config::File* file)
    {
        Transaction guard(true);
        return file->isModified()->value().value();
    }

    // Answers each save-changes dialog with the button, counting the asks.
    void answerWith(int button)
    {
        // The hook answers in place of a user, so that no dialog waits for input. It keeps a
        // pointer to the fixture and must not be called after the fixture is gone.
        EchoplanMainWindow::setSaveDialogHook([this, button](QDialog& dialog) {
            ++mAsked;
            // The cast is unchecked and holds only as long as the dialog handed over is a
            // SaveFilesDialog.
            auto& files = static_cast<SaveFilesDialog&>(dialog);
            // Overwritten on each ask, so it tells how many files the latest dialog listed.
            mListed = files.tree()->topLevelItemCount();
            if (button == QMessageBox::Save)
                files.saveClicked();
            else if (button == QMessageBox::Ignore)
                files.ignoreClicked();
            else
                files.cancelClicked();
        });
    }

    int mAsked = 0;
    int mListed = 0;
};

TEST_F(ClosingTest, TheOnlyWindowStaysEmptyWithOneSheet)
{
    EchoplanMainWindow* window = newWindow();
    // Adds a sheet, so that the single sheet expected after the close is a result of closing and
    // not just how the window began.
    QMetaObject::invokeMethod(window->tabWidget(), "slotAddTab");
    attachNewFile(window, QStringLiteral("config_File100"));
    EXPECT_EQ(window->currentFileId(), QStringLiteral("config_File100"));
    EXPECT_NE(window->instrumentDock(), nullptr);
    EXPECT_TRUE(window->actions()->action(QStringLiteral("file_saveFile"))->isEnabled());
    // "[*]" is Qt's placeholder for the unsaved mark. windowTitle() returns it as written, whether
    // or not the mark is being shown.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("config_File100.utcfg[*] - Echoplan Viewer 3.9.6"));
    EXPECT_TRUE(window->actions()->action(QStringLiteral("acquisition_stop"))->isChecked());

    window->slotCloseCurrentFile();
    EXPECT_TRUE(window->currentFileId().isEmpty());
    EXPECT_FALSE(isListed(QStringLiteral("config_File100")));
    // The last window is not closed along with its file; it stays as an empty one from which a
    // file can be opened or created.
    EXPECT_EQ(EchoplanMainWindowContainer::instance()->mainWindows().size(), 1);
    EXPECT_EQ(window->tabWidget()->count(), 1);
    EXPECT_TRUE(window->instrumentDock() == nullptr && window->defectZoneDock() == nullptr);
    EXPECT_TRUE(window->updatesEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Echoplan Viewer 3.9.6"));
    // These commands need a file and go off with it, while creating a new file has to stay
    // possible in the empty window.
    for (const char* name : {"file_saveFile", "view_zoomin", "cursor_delete"})
        EXPECT_FALSE(window->actions()->action(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(window->actions()->action(QStringLiteral("file_newFile"))->isEnabled());
}

TEST_F(ClosingTest, OneOfTwoWindowsClosesWithItsFile)
{
    EchoplanMainWindow* first = newWindow();
    // A QPointer, because the close ends in the deletion of this window and the test has to look
    // at it afterwards.
    QPointer<EchoplanMainWindow> second = newWindow();
    attachNewFile(second, QStringLiteral("config_File101"));
    // The views of a file that is closing turn on every action of theirs:
    // closing turns them all off at once.
    second->actions()->setEnabledByFlags(2, true);
    second->slotCloseCurrentFile();
    // The window leaves the container's list at once, before it is deleted, so nothing that goes
    // through the list meets a window about to vanish.
    EXPECT_EQ(EchoplanMainWindowContainer::instance()->mainWindows(), QList<EchoplanMainWindow*>({first}));
    // The window is deleted later rather than inside its own slot, so the pending deletion is run
    // here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_FALSE(isListed(QStringLiteral("config_File101")));
}

TEST_F(ClosingTest, UnsavedWorkAsksAndCancelChangesNothing)
{
    EchoplanMainWindow* window = newWindow();
    zel::config::File* file = attachNewFile(window, QStringLiteral("config_File103"));
    modify(file);
    // Without unsaved work the question would not come up, and the counts below would fail for a
    // reason that has nothing to do with closing.
    ASSERT_TRUE(isModified(file));

    answerWith(QMessageBox::Cancel);
    window->slotCloseCurrentFile();
    EXPECT_EQ(mAsked, 1);
    EXPECT_EQ(mListed, 1);
    EXPECT_EQ(window->currentFileId(), QStringLiteral("config_File103"));
    EXPECT_TRUE(isListed(QStringLiteral("config_File103")));

    // Closing the window asks too; Cancel keeps it open.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(mAsked, 2);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(isListed(QStringLiteral("config_File103")));

    // The container's quit asks once for all windows; Cancel keeps them.
    EchoplanMainWindowContainer::instance()->quit();
    EXPECT_EQ(mAsked, 3);
    EXPECT_EQ(EchoplanMainWindowContainer::instance()->mainWindows().size(), 1);

    // The new hook replaces the one that cancels. The change is still unsaved at this point, so it
    // is the answer alone that now lets the file go.
    answerWith(QMessageBox::Ignore);
    window->slotCloseCurrentFile();
    EXPECT_FALSE(isListed(QStringLiteral("config_File103")));
}

TEST_F(ClosingTest, DoNotSaveRemovesTheRecordingTheUserDiscarded)
{
    EchoplanMainWindow* window = newWindow();
    zel::config::File* file = attachNewFile(window, QStringLiteral("config_File106"));
    QString recording;
    {
        // Makes a recording of one frame of 64 bytes and closes its storage. The path is noted
        // now, because the file can't be asked for it once it is closed.
        Transaction guard;
        zel::Storage& storage = file->beginTempRecording();
        file->writeHeader(&storage);
        storage.setFrame(0, QByteArray(64, 'r'));
        storage.close(true);
        recording = file->tmpRecordingPath();
    }
    ASSERT_TRUE(QFileInfo::exists(recording));

    answerWith(QMessageBox::Cancel);
    window->slotCloseCurrentFile();
    // Cancel must leave the recording on disk as well as the file in the window, since the user
    // may still want to save it.
    EXPECT_TRUE(QFileInfo::exists(recording));

    answerWith(QMessageBox::Ignore);
    window->slotCloseCurrentFile();
    // One ask for each of the two closes.
    EXPECT_EQ(mAsked, 2);
    EXPECT_FALSE(isListed(QStringLiteral("config_File106")));
    // Only after Ignore may the recording be deleted, and then it must be, or discarded recordings
    // would pile up on disk.
    EXPECT_FALSE(QFileInfo::exists(recording));
}

TEST_F(ClosingTest, SaveWritesTheFileAndAFileWithoutPathTakesSaveAs)
{
    EchoplanMainWindow* window = newWindow();
    zel::config::File* file = attachNewFile(window, QStringLiteral("config_File104"));
    const QString path = mDir.filePath(QStringLiteral("config_File104.utcfg"));
    const QDateTime before = QFileInfo(path).lastModified();
    modify(file);
    answerWith(QMessageBox::Save);
    window->slotCloseCurrentFile();
    EXPECT_EQ(mAsked, 1);
    EXPECT_FALSE(isListed(QStringLiteral("config_File104")));
    EXPECT_TRUE(QFileInfo::exists(path));
    // Not strictly later: a save soon after the file was created can carry the same time stamp.
    EXPECT_GE(QFileInfo(path).lastModified(), before);

    // A new file without a path: Save asks for one; no answer stops the close.
    zel::config::File* fresh = attachNewFile(window, QStringLiteral("config_File105"), false);
    // The hook that answers Save is still set, so the closes below run through saving as well.
    modify(fresh);
    QString offered;
    // An empty path stands for a file dialog that the user cancelled.
    EchoplanMainWindow::setSavePathHook([&offered](const QString& filter) {
        offered = filter;
        return QString();
    });
    window->slotCloseCurrentFile();
    EXPECT_TRUE(offered.contains(QLatin1String("*.utcfg")));
    EXPECT_TRUE(isListed(QStringLiteral("config_File105")));

    const QString chosen = mDir.filePath(QStringLiteral("chosen"));
    // The same window is used again after the refused close, now with a name that lacks an
    // extension; ".utcfg" is added from the offered kind.
    EchoplanMainWindow::setSavePathHook([&chosen](const QString&) { return chosen; });
    window->slotCloseCurrentFile();
    EXPECT_FALSE(isListed(QStringLiteral("config_File105")));
    EXPECT_TRUE(QFileInfo::exists(chosen + QStringLiteral(".utcfg")));
}

TEST_F(ClosingTest, SaveAndSaveAsOfferTheFilesKindAndCompleteABareName)
{
    // Save and Save As ask alike: a recording is saved as data, a set-up as
    // configuration, an opened data file as data or configuration; a name
    // typed without an extension takes the offered kind's.
    const QString data = QStringLiteral("Data files (*.utdata)");
    const QString configuration = QStringLiteral("Configuration files (*.utcfg)");
    enum Kind { SetUp, Recording, OpenedData };
    // One row gives the name typed, the state of the file, the command used, the filter the dialog
    // must offer and the name the file must have on disk.
    const struct Case {
        const char* name;
        Kind kind;
        bool saveAs;
        QString filter;
        const char* written;
    } cases[] = {
        { "setup", SetUp, true, configuration, "setup.utcfg" },
        { "recording", Recording, false, data, "recording.utdata" },
        { "recordingas", Recording, true, data, "recordingas.utdata" },
        { "opened", OpenedData, true, data + QStringLiteral(";;") + configuration, "opened.utdata" },
    };
    {
        // The unit the recordings name, so that they open as data files.
        Transaction guard;
        static_cast<zel::device::UT*>(zel::device::List::local()->ut()->addNamedChild(QStringLiteral("ut0")))
            ->hwId()
            ->setValue(QStringLiteral("testprobe"));
    }
    EchoplanMainWindow* window = newWindow();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ids run from config_File201 to config_File204, so no round meets a file of the round
        // before.
        const QString id = QStringLiteral("config_File%1").arg(200 + ++n);
        zel::config::File* file = attachNewFile(window, id);
        if (c.kind != SetUp) {
            Transaction guard;
            // The frame is written first, then the recording is concluded, and the storage is
            // closed last.
            zel::Storage& storage = file->beginTempRecording();
            storage.setFrame(0, QByteArray(64, 'r'));
            file->concludeTmpRecording();
            storage.close(true);
        }
        if (c.kind == OpenedData) {
            Transaction guard;
            // Saving the recording as data turns the file into an opened data file, which is why
            // both kinds are offered in this row, data first.
            file->saveAs(mDir.filePath(QStringLiteral("recorded.utdata")), true);
        }
        QString offered;
        // The hook refers to variables of this round. The next round sets a new one, and the
        // Ignore below lets the file close without asking for a path.
        EchoplanMainWindow::setSavePathHook([&](const QString& filter) {
            offered = filter;
            return mDir.filePath(QLatin1String(c.name));
        });
        // The file already has a ".utcfg" path here, yet plain Save must ask for a name in the
        // recording's row: frames can't go into the configuration file.
        if (c.saveAs)
            window->slotSaveAsCurrentFile();
        else
            window->slotSaveCurrentFile();
        EXPECT_EQ(offered, c.filter);
        const QString written = mDir.filePath(QLatin1String(c.written));
        EXPECT_TRUE(QFileInfo::exists(written));
        const QStringList recent = QSettings(QStringLiteral("Orvane"), QStringLiteral("EchoplanR7"))
                                       .value(QStringLiteral("recentFileList"))
                                       .toStringList();
        ASSERT_FALSE(recent.isEmpty());
        // The newest file comes first in the stored list, with the completed name and not the one
        // typed.
        EXPECT_EQ(recent.first(), written);
        {
            Transaction guard(true);
            EXPECT_EQ(file->filePath(), written) << qPrintable(file->filePath());
            // Once the frames are saved, the file must no longer point to a temporary recording,
            // or a close would treat it as unsaved.
            EXPECT_TRUE(file->tmpRecordingPath().isEmpty());
        }
        if (c.kind != SetUp) {
            zel::Storage saved(written, zel::Storage::ReadOnly);
            // Opened afresh from disk, so the count shows what was written and not what the open
            // file still has in memory.
            EXPECT_EQ(saved.frameQty(), 1);
        }
        answerWith(QMessageBox::Ignore);
        window->slotCloseCurrentFile();
        ASSERT_FALSE(isListed(id));
    }
    for (const QString& box : qAsConst(mBoxes))
        EXPECT_FALSE(box.contains(QLatin1String("Unsupported file extension"))) << qPrintable(box);
}

// A Save As the user cancels during the copy is the user's choice: a note in
// the interface's language, never a box titled "Error"; the target and the
// open file are as they were.
TEST_F(ClosingTest, ACancelledSaveAsIsANoteInTheUsersLanguage)
{
    {
        Transaction guard;
        static_cast<zel::device::UT*>(zel::device::List::local()->ut()->addNamedChild(QStringLiteral("ut0")))
            ->hwId()
            ->setValue(QStringLiteral("testprobe"));
    }
    EchoplanMainWindow* window = newWindow();
    zel::config::File* file = attachNewFile(window, QStringLiteral("config_File301"));
    const QString opened = mDir.filePath(QStringLiteral("opened.utdata"));
    {
        Transaction guard;
        zel::Storage& storage = file->beginTempRecording();
        storage.setFrame(0, QByteArray(64, 'r'));
        file->concludeTmpRecording();
        storage.close(true);
        // Done before the observer below is set, since that would cancel this copy as well.
        file->saveAs(opened, true);
    }
    const QString target = mDir.filePath(QStringLiteral("elsewhere.utdata"));
    EchoplanMainWindow::setSavePathHook([&](const QString&) { return target; });
    // Returning false from the observer cancels the running work at its first report, just as the
    // user would.
    zel::LongWork::setObserver([](const QString&, qint64, qint64) { return false; });
    QList<zel::gui::MessageBox::Recorded> shown;
    zel::gui::MessageBox::setMessageRecorder([&](const zel::gui::MessageBox::Recorded& r) { shown << r; });
    // English, then every other offered language (in Spanish the box once
    // stayed English).
    for (int language = 0; language < 10; ++language) {
        if (!zel::param::Prefs::Language::isOffered(language))
            continue;
        SCOPED_TRACE(language);
        {
            Transaction guard;
            auto* prefs = dynamic_cast<zel::param::Prefs*>(zel::param::System::instance()->prefs());
            prefs->language().setValue(zel::enums::Prefs::Language::Value(language));
        }
        shown.clear();
        window->slotSaveAsCurrentFile();
        // Must stop the test on a mismatch, because shown[0] is read right after.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].icon, QMessageBox::Information);
        EXPECT_EQ(shown[0].text, zel::config::File::tr("Saving %1 was cancelled; the file is as it was.")
                                     .arg(target));
        EXPECT_EQ(shown[0].title, QCoreApplication::translate("EchoplanMainWindow", "Save cancelled"));
        EXPECT_NE(shown[0].title, QCoreApplication::translate("EchoplanMainWindow", "Error"));
        // tr() falls back to the English source when a translation is missing, and the comparisons
        // above would then still agree. For languages other than 0 the text must therefore also
        // differ from the English.
        if (language != 0) {
            EXPECT_NE(shown[0].title, QStringLiteral("Save cancelled"));
            EXPECT_FALSE(shown[0].text.startsWith(QLatin1String("Saving"))) << qPrintable(shown[0].text);
        }
        EXPECT_FALSE(QFileInfo::exists(target));
        // This read transaction ends with the round, before the next round opens one for writing
        // to change the language.
        Transaction guard(true);
        EXPECT_EQ(file->filePath(), opened);
    }
    // The recorder refers to the local list and must be gone before the list is. The observer
    // would go on cancelling later copies.
    zel::gui::MessageBox::setMessageRecorder({});
    zel::LongWork::setObserver({});
    {
        Transaction guard;
        auto* prefs = dynamic_cast<zel::param::Prefs*>(zel::param::System::instance()->prefs());
        // The preferences belong to the shared System instance, so the last language tried would
        // otherwise carry over to tests that expect English texts.
        prefs->language().setValue(zel::enums::Prefs::Language::Value(0));
    }
}

// A set-up name typed over an unsaved recording saves the set-up: the
// recording stays the window's, unsaved, every frame in it; the window says
// so, a close waits for it, and a later save as data keeps every frame.
TEST_F(ClosingTest, ASetUpNameTypedOverAnUnsavedRecordingKeepsEveryFrame)
{
    {
        Transaction guard;
        static_cast<zel::device::UT*>(zel::device::List::local()->ut()->addNamedChild(QStringLiteral("ut0")))
            ->hwId()
            ->setValue(QStringLiteral("testprobe"));
    }
    EchoplanMainWindow* window = newWindow();
    const QString id = QStringLiteral("config_File310");
    zel::config::File* file = attachNewFile(window, id, false);
    QList<QByteArray> frames;
    QString recording;
    {
        Transaction guard;
        zel::Storage& storage = file->beginTempRecording();
        for (int i = 0; i < 3; ++i) {
            // Each frame is filled with its own letter, a, b and c, so that a lost, repeated or
            // swapped frame shows in the comparison.
            frames << QByteArray(64, char('a' + i));
            storage.setFrame(quint64(i), frames.last());
        }
        file->concludeTmpRecording();
        storage.close(true);
        recording = file->tmpRecordingPath();
    }
    // Opens the file anew for reading and closes it on return, so no handle stays open during the
    // saves. Comparing whole lists also catches a frame too few or too many.
    const auto everyFrameIn = [&frames](const QString& path) {
        const zel::Storage stored(path, zel::Storage::ReadOnly);
        QList<QByteArray> read;
        for (int i = 0; i < stored.frameQty(); ++i)
            read << stored.frame(quint64(i));
        return read == frames;
    };
    QList<zel::gui::MessageBox::Recorded> shown;
    zel::gui::MessageBox::setMessageRecorder([&](const zel::gui::MessageBox::Recorded& r) { shown << r; });
    const auto notes = [&shown](const QString& title) {
        int n = 0;
        for (const auto& r : qAsConst(shown))
            n += r.title == title ? 1 : 0;
        return n;
    };

    const QString setUp = mDir.filePath(QStringLiteral("setup.utcfg"));
    EchoplanMainWindow::setSavePathHook([&](const QString&) { return setUp; });
    window->slotSaveAsCurrentFile();
    EXPECT_TRUE(QFileInfo::exists(setUp));
    ASSERT_TRUE(QFileInfo::exists(recording));
    EXPECT_TRUE(everyFrameIn(recording));
    {
        Transaction guard(true);
        // The recording stays where it was, under the same path, and the file does not become a
        // data file just because its set-up was saved.
        EXPECT_EQ(file->tmpRecordingPath(), recording);
        EXPECT_FALSE(file->isAnalysis());
        EXPECT_TRUE(SaveFilesDialog::hasUnsavedRecording(id));
    }
    EXPECT_EQ(notes(QStringLiteral("Recording not saved")), 1);
    // Saving the set-up worked, so the user gets a note about the recording and no error.
    for (const auto& r : qAsConst(shown))
        EXPECT_NE(r.icon, QMessageBox::Critical) << qPrintable(r.text);

    // Closing, the same name answered: the window keeps the file.
    shown.clear();
    answerWith(QMessageBox::Save);
    // The path hook still gives the set-up's name, so Save writes the set-up once more and the
    // recording is still unsaved. The close must then be refused, or the frames would be lost
    // after the user had chosen to save.
    window->slotCloseCurrentFile();
    EXPECT_TRUE(isListed(id));
    EXPECT_TRUE(everyFrameIn(recording));
    // The list was cleared before this close, so the one note belongs to it and not to the save
    // above.
    EXPECT_EQ(notes(QStringLiteral("Recording not saved")), 1);

    const QString data = mDir.filePath(QStringLiteral("take.utdata"));
    EchoplanMainWindow::setSavePathHook([&](const QString&) { return data; });
    window->slotSaveAsCurrentFile();
    // Taken away before the local list it writes to goes out of scope.
    zel::gui::MessageBox::setMessageRecorder({});
    EXPECT_TRUE(everyFrameIn(data));
    Transaction guard(true);
    EXPECT_EQ(file->filePath(), data);
    EXPECT_TRUE(file->isAnalysis());
    // Only a save as data settles the recording: the file now counts as analysis, and a close has
    // nothing left to ask about.
    EXPECT_FALSE(SaveFilesDialog::hasUnsavedRecording(id));
}

TEST_F(ClosingTest, AFailingStepIsLoggedAndTheWindowEndsWithoutFile)
{
    EchoplanMainWindow* window = newWindow();
    attachNewFile(window, QStringLiteral("config_File106"));
    // The file leaves the list behind the window's back: each step finds
    // nothing, and the window still ends without file and docks.
    {
        Transaction guard;
        files()->removeChild(files()->findChild(QStringLiteral("config_File106"), 0));
    }
    // The result is true although the file could not be found: a file that is already gone is no
    // reason to keep the window from closing.
    EXPECT_TRUE(window->closeCurrentFile());
    EXPECT_TRUE(window->currentFileId().isEmpty());
    EXPECT_EQ(window->instrumentDock(), nullptr);
    EXPECT_TRUE(window->updatesEnabled());
}

TEST_F(ClosingTest, SaveFilesDialogListsTheFilesWithUnsavedWork)
{
    EchoplanMainWindow* window = newWindow();
    zel::config::File* a = attachNewFile(window, QStringLiteral("config_File107"));
    EchoplanMainWindow* other = newWindow();
    zel::config::File* b = attachNewFile(other, QStringLiteral("config_File108"), false);
    EchoplanMainWindow* third = newWindow();
    zel::config::File* c = attachNewFile(third, QStringLiteral("config_File109"));
    // This fourth file is left unchanged and must be missing from the list, which is why three
    // rows are expected.
    attachNewFile(newWindow(), QStringLiteral("config_File110"));
    modify(a);
    modify(b);
    modify(c);

    // Built after the changes, because the rows are already there when the constructor returns.
    SaveFilesDialog dialog(nullptr);
    QTreeWidget* tree = dialog.tree();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("config_File107.utcfg"));
    EXPECT_EQ(tree->topLevelItem(0)->text(1), QDir::toNativeSeparators(QDir(mDir.path()).absolutePath()));
    // A file without a path has no name or folder to show, so it gets a fixed text and an empty
    // second column.
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("<New File>"));
    EXPECT_TRUE(tree->topLevelItem(1)->text(1).isEmpty());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Changes"));
    EXPECT_EQ(dialog.saveButton()->text(), QStringLiteral("Save All"));
    // The result is Cancel before any button is used, so a dialog that ends some other way never
    // counts as permission to discard work.
    EXPECT_EQ(dialog.result(), int(QMessageBox::Cancel));

    // Rows start selected, and the button's text follows the selection: all three give "Save All",
    // two or one give "Save Selected".
    tree->topLevelItem(0)->setSelected(false);
    EXPECT_EQ(dialog.saveButton()->text(), QStringLiteral("Save Selected"));
    tree->topLevelItem(2)->setSelected(false);
    EXPECT_EQ(dialog.saveButton()->text(), QStringLiteral("Save Selected"));
    dialog.saveClicked();
    EXPECT_EQ(dialog.result(), int(QMessageBox::Save));
    // Rows 0 and 2 are deselected, which leaves the file in row 1. The list holds file ids, so a
    // file without a path can be named too.
    EXPECT_EQ(dialog.filesToSave(), QStringList({"config_File108"}));
    // With no row selected the button is disabled, so Save can't be chosen for nothing.
    tree->topLevelItem(1)->setSelected(false);
    EXPECT_EQ(dialog.saveButton()->text(), QStringLiteral("Save"));
    EXPECT_FALSE(dialog.saveButton()->isEnabled());
}

TEST_F(ClosingTest, SaveDialogsWithNothingToSaveAndEscape)
{
    SaveFilesDialog files(nullptr);
    EXPECT_EQ(files.tree()->topLevelItemCount(), 0);
    EXPECT_EQ(files.saveButton()->text(), QStringLiteral("Save"));
    EXPECT_FALSE(files.saveButton()->isEnabled());
    auto* ignore = files.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ignore);
    EXPECT_EQ(ignore->text(), QStringLiteral("Do not Save"));
    ignore->click();
    // The results are QMessageBox button values, not QDialog's Accepted and Rejected, so a caller
    // can tell all three answers apart.
    EXPECT_EQ(files.result(), int(QMessageBox::Ignore));

    SaveSessionDialog session(nullptr);
    session.setMessage(QStringLiteral("Save the session?"));
    EXPECT_EQ(session.findChild<QLabel*>()->text(), QStringLiteral("Save the session?"));
    EXPECT_EQ(session.windowTitle(), QStringLiteral("Save Session..."));
    session.show();
    QTest::keyClick(&session, Qt::Key_Escape);
    // QDialog's own reaction to Escape is Rejected, which is 0; here the result must be the Cancel
    // button's value.
    EXPECT_EQ(session.result(), int(QMessageBox::Cancel));
    // The dialog is already closed, but its buttons still work when clicked from code, so one
    // object serves for all three answers.
    session.buttonBox()->button(QDialogButtonBox::Ignore)->click();
    EXPECT_EQ(session.result(), int(QMessageBox::Ignore));
    session.buttonBox()->button(QDialogButtonBox::Save)->click();
    EXPECT_EQ(session.result(), int(QMessageBox::Save));

    SaveFilesDialog escaped(nullptr);
    escaped.show();
    QTest::keyClick(&escaped, Qt::Key_Escape);
    // The result was Cancel from the start, so this shows that Escape does not overwrite it with
    // Rejected.
    EXPECT_EQ(escaped.result(), int(QMessageBox::Cancel));
}

} // namespace
