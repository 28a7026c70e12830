// Opening configuration files in a window, the version questions, files that
// fail on the way, new files for a product and the recent-file entries.
#include "filesfixture.h"

#include "echoplanR7/shell/savefilesdialog.h"
#include "config/configproductid.h"
#include "device/list.h"
#include "device/ut.h"
#include "device/utlist.h"
#include "dorvutils/storage.h"
#include "dorvutils/writefailure.h"
#include "testsupport/otherwriter.h"
#include "testsupport/smallfilesystem.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMenu>

#include <cerrno>

using namespace shelltest;
using zel::param::Transaction;

namespace {

// Adds nothing to FilesFixture but a suite name of its own. The unnamed namespace is closed and
// opened again further down; within one source file both parts are the same namespace, so the
// later tests still find this class.
class OpenFilesTest : public FilesFixture
{
};

TEST_F(OpenFilesTest, AConfigurationOpensWithTitleDocksActionsAndRecentEntry)
{
    const QString path = writeConfig(QStringLiteral("weld.utcfg"));
    EchoplanMainWindow* window = newWindow();
    ASSERT_TRUE(window->openFile(path));
    EXPECT_EQ(windows().size(), 1);
    // windowTitle() hands back the raw text, so the [*] that Qt replaces on screen with the
    // modified marker is still in it. The comparison therefore holds whether or not the window
    // counts as modified.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("weld.utcfg[*] - Echoplan Viewer 3.9.6"));
    ASSERT_NE(window->instrumentDock(), nullptr);
    EXPECT_EQ(window->dockWidgetArea(window->instrumentDock()), Qt::LeftDockWidgetArea);
    ASSERT_NE(window->defectZoneDock(), nullptr);
    // isHidden() is asked instead of isVisible(), because a dock in a window that is not on screen
    // is never visible, whatever was decided for the dock itself.
    EXPECT_TRUE(window->defectZoneDock()->isHidden());
    EXPECT_TRUE(window->actions()->action(QStringLiteral("file_saveFile"))->isEnabled());
    EXPECT_EQ(recentFiles().value(0), path);
    zel::config::File* file = fileOf(window);
    ASSERT_NE(file, nullptr);
    // Transactions that only read parameters are made with true in these tests, those that set
    // values without an argument. This one lives to the end of the test and so covers both
    // userState reads.
    Transaction guard(true);
    EXPECT_EQ(file->config()->userState()->lockState(), zel::param::Param::LOCKED);
    EXPECT_EQ(file->config()->userState()->value().value(), zel::enums::UserState::Stop);
    EXPECT_TRUE(mPosted.isEmpty()) << qPrintable(mPosted.join('\n'));
}

// Walks a table of stored version numbers through openFile(). Version 7 brings one question, whose
// answer decides whether the file opens; version 9 is refused without a question, so its list of
// replies is empty.
TEST_F(OpenFilesTest, OlderFilesAskOnceNewerOnesAreRefused)
{
    struct Case
    {
        quint64 version;
        QList<QMessageBox::StandardButton> replies;
        bool opens;
        int questions;
    };
    const Case cases[] = {{7, {QMessageBox::Cancel}, false, 1}, {7, {QMessageBox::Ok}, true, 1}, {9, {}, false, 0}};
    int n = 0;
    for (const Case& c : cases) {
        // The trace is set before n is raised in the file name, so the number in a failure message
        // matches the file: trace 1 belongs to v1.utcfg. A new name for each case also keeps one
        // case from meeting the file of another.
        SCOPED_TRACE(n);
        const QString path = writeConfig(QStringLiteral("v%1.utcfg").arg(n++));
        // The version is changed in the finished file, so apart from the two stored values it is
        // an ordinary configuration. The cast matters because the variant takes its type from it.
        setStored(path, QStringLiteral("configFileVersion"), QVariant::fromValue<quint64>(c.version));
        setStored(path, QStringLiteral("appVersion"), QStringLiteral("3.1.0"));
        EchoplanMainWindow* window = newWindow();
        mQuestions.clear();
        mPosted.clear();
        // Assigned, not appended: a reply that an earlier case left unused must not answer the
        // question of this one.
        mReplies = c.replies;
        EXPECT_EQ(window->openFile(path), c.opens);
        EXPECT_EQ(mQuestions.size(), c.questions);
        EXPECT_EQ(fileCount(), c.opens ? 1 : 0);
        if (c.questions) {
            // The version shown to the user is the stored appVersion, 3.1.0, and not the number 7
            // that caused the question.
            EXPECT_EQ(mQuestions[0], QStringLiteral("This file was created using an earlier version of the software.\n"
                                                    "If you proceed, review your parameters carefully.\n\nFile Version: 3.1.0"));
        }
        if (c.version > 8) {
            ASSERT_EQ(mPosted.size(), 1);
            EXPECT_EQ(mPosted[0], QStringLiteral("Cannot load %1 because it was made by a future version of the "
                                                 "software\n\nFile Version: 3.1.0").arg(path));
            EXPECT_EQ(mPostedTitles[0], QStringLiteral("Error loading file"));
            EXPECT_FALSE(mPostedDetails[0].isEmpty());
        }
        // The accepted case leaves a file open. Without closing it here, the refused case after it
        // would count one file where it expects none.
        window->closeFile();
        window->setUpdatesEnabled(true);
    }
}

// The order of the three openings carries the test: the first file fills the empty window, the
// broken one needs another window and fails, and only then does the second good file open. A
// window left over from the failure would show up in the counts.
TEST_F(OpenFilesTest, ASecondFileTakesASecondWindowWhichGoesWhenItsLoadFails)
{
    const QString first = writeConfig(QStringLiteral("first.utcfg"));
    const QString second = writeConfig(QStringLiteral("second.utcfg"));
    QFile broken(mDir.filePath(QStringLiteral("broken.utcfg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a container");
    broken.close();

    EchoplanMainWindow* window = newWindow();
    ASSERT_TRUE(window->openFile(first));
    // The call is made on a window that already holds a file, so the load cannot use that window.
    // One remaining window afterwards shows that the extra one went with the failure, and that the
    // first was left in place.
    EXPECT_FALSE(window->openFile(broken.fileName()));
    EXPECT_EQ(windows().size(), 1);
    ASSERT_EQ(mPosted.size(), 1);
    EXPECT_TRUE(mPosted[0].startsWith(QStringLiteral("Error loading file: "))) << qPrintable(mPosted[0]);
    ASSERT_TRUE(window->openFile(second));
    ASSERT_EQ(windows().size(), 2);
    EXPECT_NE(windows()[1]->fileId(), window->fileId());
    EXPECT_EQ(fileCount(), 2);
    // The newest entry comes first. The broken file was tried between these two, so an entry made
    // for it would stand at index 1 and push the first file to index 2.
    EXPECT_EQ(recentFiles().mid(0, 2), QStringList({second, first}));
}

// Compares two kinds of alias with the open file: a link, which only the file system can resolve,
// and a path with a "/./" in it, which differs in spelling alone. Both must be recognised by
// isFileOpen() and refused by openFile().
TEST_F(OpenFilesTest, TheSameFileByAnotherNameIsAlreadyOpened)
{
    const QString path = writeConfig(QStringLiteral("one.utcfg"));
    const QString link = mDir.filePath(QStringLiteral("link.utcfg"));
    ASSERT_TRUE(QFile::link(path, link));
    const QString dotted = mDir.path() + QStringLiteral("/./one.utcfg");
    EchoplanMainWindow* window = newWindow();
    ASSERT_TRUE(window->openFile(path));
    for (const QString& other : {link, dotted}) {
        mPosted.clear();
        EXPECT_TRUE(EchoplanMainWindow::isFileOpen(other)) << qPrintable(other);
        EXPECT_FALSE(window->openFile(other));
        // The message carries the name that was asked for, not the name under which the file is
        // open. Comparing the whole list also proves that nothing else was posted, which is why it
        // is cleared on each round.
        EXPECT_EQ(mPosted, QStringList(QStringLiteral("File %1 or a file with the same name is already opened.").arg(other)));
    }
    EXPECT_EQ(windows().size(), 1);
    EXPECT_EQ(fileCount(), 1);
    mPosted.clear();
    EXPECT_FALSE(window->openFile(mDir.filePath(QStringLiteral("none.utcfg"))));
    EXPECT_EQ(mPosted, QStringList(QStringLiteral("File %1 not found.").arg(mDir.filePath(QStringLiteral("none.utcfg")))));
}

// A file that fails after it was loaded goes the whole closing road: no file
// stays listed under the window, and the same path opens again.
TEST_F(OpenFilesTest, FailuresAfterTheLoadLeaveNoHalfOpenFile)
{
    const QString path = writeConfig(QStringLiteral("half.utcfg"));
    struct Case
    {
        const char* name;
        // Receives the id of the file that has just been loaded, and can either throw or change
        // that file before openFile() goes on.
        std::function<void(const QString&)> hook;
        QString message;
    };
    const Case cases[] = {
        {"a later step throws",
         [](const QString&) { throw zel::Exception(QStringLiteral("sheets broke"), zel::Exception::SeverityError); },
         QStringLiteral("Error loading file: sheets broke")},
        // A data file whose switch to Play is refused at its commit.
        {"play is refused",
         [](const QString& id) {
             // The transaction ends with the lambda, so both changes are in place when openFile()
             // continues. Setting analysis makes it a data file, and the locked userState is what
             // then refuses the switch to Play.
             Transaction guard;
             zel::config::File* file = static_cast<zel::config::File*>(files()->findChild(id, 0));
             file->config()->analysis()->setValue(true);
             file->config()->userState()->setLockState(zel::param::Param::LOCKED);
         },
         QStringLiteral("Error loading file, the configuration is invalid or corrupt.\nReason: ")},
    };
    // Both cases share one window and one path. If the first failure left its file listed, the
    // second opening would be turned down as already opened and its expected message would not
    // appear.
    EchoplanMainWindow* window = newWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mPosted.clear();
        EchoplanMainWindow::setLoadedFileHook(c.hook);
        EXPECT_FALSE(window->openFile(path));
        // The comparison is exact, so in the second case nothing may follow "Reason: ".
        EXPECT_EQ(mPosted, QStringList(c.message));
        EXPECT_TRUE(window->fileId().isEmpty());
        EXPECT_EQ(fileCount(), 0);
        EXPECT_EQ(window->instrumentDock(), nullptr);
        EXPECT_TRUE(window->updatesEnabled());
        EXPECT_FALSE(window->actions()->action(QStringLiteral("file_saveFile"))->isEnabled());
    }
    // The hook is set on the class and not on one window, so it outlasts the loop. Left in place,
    // the last one would make the final, good opening fail as well.
    EchoplanMainWindow::setLoadedFileHook(nullptr);
    mPosted.clear();
    EXPECT_TRUE(window->openFile(path));
    EXPECT_TRUE(mPosted.isEmpty()) << qPrintable(mPosted.join('\n'));
}

TEST_F(OpenFilesTest, OpenFileDialogRemembersTheFolderAndTakesSessionsByExactSuffix)
{
    EchoplanMainWindow* window = newWindow();
    QDir(mDir.path()).mkpath(QStringLiteral("sub"));
    const QString missing = mDir.filePath(QStringLiteral("sub/missing.utcfg"));
    // The answers for the file dialog are queued before the slot runs. What the dialog was asked
    // with is kept in mAsked as title, start folder and filter, in that order.
    mAnswers.mFiles << missing;
    window->slotOpenFile();
    ASSERT_EQ(mAnswers.mAsked.size(), 1);
    EXPECT_EQ(mAnswers.mAsked[0], QStringList({QStringLiteral("Open File"), qApp->property("MyFilesPath").toString(),
                                               QStringLiteral("Orvane files (*.utcfg *.utdata);;Config files (*.utcfg);;"
                                                              "Data files (*.utdata);;Session files (*.utsession)")}));
    // A missing file chosen in the dialog is passed over in silence, whereas openFile() called
    // with such a path posts "not found". The folder is remembered all the same: the next dialog
    // starts in "sub".
    EXPECT_TRUE(mPosted.isEmpty());
    const QString capitals = mDir.filePath(QStringLiteral("notasession.UTSESSION"));
    // The content is that of a valid configuration, so only the suffix can be the reason for the
    // refusal. The capitals keep the name from matching ".utsession".
    ASSERT_TRUE(QFile::rename(writeConfig(QStringLiteral("notasession.utcfg")), capitals));
    mAnswers.mFiles << capitals;
    window->slotOpenFile();
    EXPECT_EQ(mAnswers.mAsked[1][1], mDir.filePath(QStringLiteral("sub")));
    // Opened as a file, not as a session: the file type is refused.
    ASSERT_EQ(mPosted.size(), 1);
    EXPECT_TRUE(mPosted[0].startsWith(QStringLiteral("Error loading file: "))) << qPrintable(mPosted[0]);
}

TEST_F(OpenFilesTest, NewFilesPreselectTheLastProductAndTakeTheirOwnWindow)
{
    const auto& choices = EchoplanMainWindow::productChoices();
    ASSERT_GE(choices.size(), 2);
    QStringList preselected;
    QString pick = choices[1].first;
    // Runs in place of the dialog's own exec(). It notes the preselected product before setting
    // its choice, since setTextValue() would overwrite it. The cast relies on slotNewFile()
    // showing a QInputDialog.
    mAnswers.mExec = [&](QDialog& dialog) {
        auto& input = static_cast<QInputDialog&>(dialog);
        preselected << input.textValue();
        EXPECT_EQ(input.comboBoxItems().size(), choices.size());
        // Wide enough for the long product names, as it is laid out on screen.
        input.show();
        EXPECT_GE(input.width(), 600);
        input.hide();
        input.setTextValue(pick);
        return int(QDialog::Accepted);
    };
    EchoplanMainWindow* window = newWindow();
    window->slotNewFile();
    window->slotNewFile();
    ASSERT_EQ(windows().size(), 2);
    // Both runs pick choices[1]. The first dialog still offers choices[0]; the second offers
    // choices[1], because the product taken last is remembered between the two calls.
    EXPECT_EQ(preselected, QStringList({choices[0].first, choices[1].first}));
    const QString firstId = windows()[0]->fileId();
    const QString secondId = windows()[1]->fileId();
    EXPECT_TRUE(firstId.startsWith(QStringLiteral("config_File")));
    EXPECT_TRUE(secondId.startsWith(QStringLiteral("config_File")));
    // The prefix "config_File" is 11 characters long, so mid(11) leaves the number, for example
    // 260 from "config_File260". The ids are compared as numbers because as text 10 would sort
    // before 9.
    EXPECT_GT(secondId.mid(11).toInt(), firstId.mid(11).toInt());
    EXPECT_EQ(windows()[1]->windowTitle(), QStringLiteral("New File[*] - Echoplan Viewer 3.9.6"));
    {
        Transaction guard(true);
        EXPECT_EQ(fileOf(window)->config()->productId()->value().value(), choices[1].second);
    }
    // A cancelled dialog makes nothing.
    mAnswers.mExec = [](QDialog&) { return int(QDialog::Rejected); };
    window->slotNewFile();
    EXPECT_EQ(windows().size(), 2);

    // A data file's product only shows.
    {
        Transaction guard;
        fileOf(window)->config()->analysis()->setValue(true);
    }
    mPosted.clear();
    // Reset so that the zero below speaks for slotSelectTargetProduct() alone. With analysis set,
    // the slot posts the current product as a message instead of running a dialog.
    mAnswers.mExecCount = 0;
    window->slotSelectTargetProduct();
    EXPECT_EQ(mAnswers.mExecCount, 0);
    EXPECT_EQ(mPosted, QStringList(QStringLiteral("Select target product: ") + choices[1].first));
}

TEST_F(OpenFilesTest, RecentFilesMoveUpKeepTenAndHideMissingOnes)
{
    EchoplanMainWindow* window = newWindow();
    QStringList paths;
    for (int i = 0; i < 11; ++i)
        paths << writeConfig(QStringLiteral("r%1.utcfg").arg(i));
    for (const QString& path : paths)
        window->addRecentFile(path);
    window->addRecentFile(paths[5]);
    // Another spelling of one path is another entry.
    window->addRecentFile(mDir.path() + QStringLiteral("//r6.utcfg"));
    // Adding r0 to r10 makes eleven entries, so r0 drops out. Adding r5 again only moves it to the
    // front. The "//r6" spelling is new and pushes out r1, which leaves //r6, r5, r10, r9, r8, r7,
    // r6, r4, r3, r2.
    const QStringList stored = recentFiles();
    ASSERT_EQ(stored.size(), 10);
    EXPECT_EQ(stored[0], mDir.path() + QStringLiteral("//r6.utcfg"));
    EXPECT_EQ(stored[1], paths[5]);
    EXPECT_EQ(stored.count(paths[5]), 1);
    EXPECT_FALSE(stored.contains(paths[0]));
    EXPECT_FALSE(stored.contains(paths[1]));

    // The entry of a deleted file is hidden but stays stored: nine actions show while the list
    // still has ten. The visible ones close up, so r9 gets number 3 although r10 stands before it
    // in the stored list.
    QFile::remove(paths[10]);
    window->updateRecentFileActions();
    const QList<QAction*>& entries = window->actionTable().recentFileActions();
    int visible = 0;
    for (QAction* entry : entries)
        visible += entry->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 9);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&1 r6.utcfg"));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("&2 r5.utcfg"));
    EXPECT_EQ(entries[2]->text(), QStringLiteral("&3 r9.utcfg"));
    EXPECT_EQ(recentFiles().size(), 10);
    EXPECT_TRUE(window->actionTable().recentFilesMenu()->isEnabled());

    window->slotClearHistoryRecentFile();
    EXPECT_TRUE(recentFiles().isEmpty());
    // Clearing hides the existing actions and does not replace them, so the reference taken
    // earlier remains good for this check and for the trigger below.
    EXPECT_FALSE(entries[0]->isVisible());
    // Always usable, empty or not.
    EXPECT_TRUE(window->actionTable().recentFilesMenu()->isEnabled());
    EXPECT_TRUE(window->actions()->action(QStringLiteral("file_openRecentFile"))->isEnabled());

    // A recent entry opens its file.
    window->addRecentFile(paths[2]);
    // No call to updateRecentFileActions() is needed first, as addRecentFile() refreshes the
    // actions of its own window. The file r2 is still on disk, so the entry can be opened.
    entries[0]->trigger();
    EXPECT_FALSE(window->fileId().isEmpty());
}

// The recent lists are shared by the windows, but the actions belong to each window. An addition
// made through one window reaches the actions of another only when that window's menu is about to
// show.
TEST_F(OpenFilesTest, AnotherWindowsRecentMenusShowWhatThisOneAddedWhenTheyOpen)
{
    EchoplanMainWindow* first = newWindow();
    EchoplanMainWindow* second = newWindow();
    const QString path = writeConfig(QStringLiteral("saved elsewhere.utcfg"));
    // A configuration under a session's name is enough here, because the entry is only listed and
    // never opened.
    const QString session = writeConfig(QStringLiteral("elsewhere.utsession"));
    first->addRecentFile(path);
    first->addRecentSession(session);
    const QList<QAction*>& files = second->actionTable().recentFileActions();
    const QList<QAction*>& sessions = second->actionTable().recentSessionActions();
    // Checked before the signal is sent. Without this the test could not tell a refresh on opening
    // the menu from one made at once in every window.
    EXPECT_FALSE(files[0]->isVisible());
    // The menu bar's submenu and the toolbar's button open the same menu.
    emit second->actionTable().recentFilesMenu()->aboutToShow();
    emit second->actionTable().recentSessionsMenu()->aboutToShow();
    EXPECT_TRUE(files[0]->isVisible());
    // The action's data holds the full path, while its text shows only a number and the file name.
    EXPECT_EQ(files[0]->data().toString(), path);
    EXPECT_TRUE(sessions[0]->isVisible());
    EXPECT_EQ(sessions[0]->data().toString(), session);
}

#ifdef Q_OS_WIN
TEST_F(OpenFilesTest, SharesAndLowerCaseDrivesAreNeverShown)
{
    EchoplanMainWindow* window = newWindow();
    window->addRecentFile(QStringLiteral("//server/share/a.utcfg"));
    // The absolute path of a drive already ends in a slash, so the file name is appended directly:
    // "C:/" becomes "c:/a.utcfg".
    window->addRecentFile(QDir::drives().value(0).absolutePath().toLower() + QStringLiteral("a.utcfg"));
    EXPECT_FALSE(window->actionTable().recentFileActions()[0]->isVisible());
}
#else
// The counterpart for systems without drive letters, where QDir::drives() lists the root alone.
// The relative path is stored like any other but gets no visible entry: the list has two paths,
// and one action shows.
TEST_F(OpenFilesTest, EveryAbsolutePathLiesOnTheOneRoot)
{
    ASSERT_EQ(QDir::drives().size(), 1);
    EXPECT_EQ(QDir::drives()[0].absolutePath(), QStringLiteral("/"));
    EchoplanMainWindow* window = newWindow();
    window->addRecentFile(QStringLiteral("relative/a.utcfg"));
    window->addRecentFile(writeConfig(QStringLiteral("root.utcfg")));
    EXPECT_TRUE(window->actionTable().recentFileActions()[0]->isVisible());
    EXPECT_FALSE(window->actionTable().recentFileActions()[1]->isVisible());
    EXPECT_EQ(recentFiles().size(), 2);
}
#endif

} // namespace

namespace {

TEST_F(OpenFilesTest, AFileHandedOverOrNamedAtStartThatDoesNotExistIsSaidNotFound)
{
    EchoplanMainWindow* window = newWindow();
    const QString missing = mDir.filePath(QStringLiteral("missing.utcfg"));
    // A name whose bytes were no UTF-8 reaches the program changed.
    const QString undecodable = mDir.path() + QStringLiteral("/pl") + QChar(0xfffd) + QStringLiteral("te.utcfg");
    for (const QString& path : {missing, undecodable}) {
        mPosted.clear();
        // A bare path given to handleMessageReceived() ends in the same message as a failed
        // openFile(), posted exactly once and naming the path as it was received.
        window->handleMessageReceived(path);
        EXPECT_EQ(mPosted, QStringList(QStringLiteral("File %1 not found.").arg(path)));
    }
    EXPECT_EQ(fileCount(), 0);
}

TEST_F(OpenFilesTest, SavingAFileDeletedSinceItOpenedAsksAndSavesItUnderTheChosenName)
{
    const QString path = writeConfig(QStringLiteral("gone.utcfg"));
    EchoplanMainWindow* window = newWindow();
    ASSERT_TRUE(window->openFile(path));
    ASSERT_TRUE(QFile::remove(path));
    QString offered;
    const QString chosen = mDir.filePath(QStringLiteral("again"));
    // Stands in for the Save As dialog and keeps the filter it was given. The lambda refers to
    // local variables, so the hook must be emptied again before the test returns; a later save
    // would otherwise use variables that no longer exist.
    EchoplanMainWindow::setSavePathHook([&](const QString& filter) {
        offered = filter;
        return chosen;
    });
    mReplies << QMessageBox::Save;
    window->slotSaveCurrentFile();
    EchoplanMainWindow::setSavePathHook({});
    ASSERT_EQ(mQuestions.size(), 1);
    EXPECT_TRUE(mQuestions[0].contains(QStringLiteral("was deleted or renamed"))) << qPrintable(mQuestions[0]);
    EXPECT_TRUE(offered.contains(QLatin1String("*.utcfg")));
    // The chosen name has no suffix, and saving adds ".utcfg" to it. The check at the end of the
    // test makes sure that the deleted path was not written again along the way.
    EXPECT_TRUE(QFileInfo::exists(chosen + QStringLiteral(".utcfg")));
    EXPECT_TRUE(mPosted.isEmpty()) << qPrintable(mPosted.join('\n'));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A file on a write-protected disk says so when it opens; Save then names
// the cause and offers Save As, which writes elsewhere.
TEST_F(OpenFilesTest, AFileOnAWriteProtectedDiskSaysSoAndSaveOffersSaveAs)
{
    const QString folder = mDir.filePath(QStringLiteral("protected"));
    testsupport::SmallFileSystem disk(folder, 512);
    // The test needs a file system of its own that it can switch to read-only. Where none can be
    // mounted it is skipped with the reason, not failed.
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const QString path = writeConfig(QStringLiteral("protected/plate.utcfg"));
    // Has to come after writeConfig(), which could not create the file on a read-only disk, and
    // before openFile(), which is to notice the state.
    ASSERT_TRUE(disk.makeReadOnly());
    EchoplanMainWindow* window = newWindow();
    ASSERT_TRUE(window->openFile(path));
    // EROFS is the system's error for a read-only file system. The expected text is made by the
    // same function from the error number, so the wording of the cause is not repeated here.
    const QString cause = zel::writeFailureCause(EROFS);
    ASSERT_EQ(mPosted.size(), 1) << qPrintable(mPosted.join('\n'));
    EXPECT_EQ(mPosted[0], QStringLiteral("The file %1 opens for reading only: %2. Changes can be saved under another "
                                         "name with Save As.")
                              .arg(QDir::toNativeSeparators(path), cause));

    // Declined: nothing is written, nothing else is said.
    mPosted.clear();
    mReplies << QMessageBox::Cancel;
    window->slotSaveCurrentFile();
    ASSERT_EQ(mQuestions.size(), 1);
    EXPECT_EQ(mQuestions[0], QStringLiteral("The file %1 cannot be written: %2.\n\nSave it under a name of your choice?")
                                 .arg(QDir::toNativeSeparators(path), cause));
    EXPECT_TRUE(mPosted.isEmpty()) << qPrintable(mPosted.join('\n'));

    // Lies beside the protected folder and not in it, so this save goes to a writable disk.
    const QString chosen = mDir.filePath(QStringLiteral("writable"));
    EchoplanMainWindow::setSavePathHook([&](const QString&) { return chosen; });
    mReplies << QMessageBox::Save;
    window->slotSaveCurrentFile();
    EchoplanMainWindow::setSavePathHook({});
    // The questions were not cleared after the declined save, so two means exactly one for each
    // attempt.
    EXPECT_EQ(mQuestions.size(), 2);
    EXPECT_TRUE(mPosted.isEmpty()) << qPrintable(mPosted.join('\n'));
    EXPECT_TRUE(QFileInfo::exists(chosen + QStringLiteral(".utcfg")));
}

// A writer in another process does not prevent the opening: openFile() still succeeds, and the
// user gets a single message about it.
TEST_F(OpenFilesTest, AFileOpenForWritingInAnotherProcessIsSaidSoOnOpening)
{
    const QString path = writeConfig(QStringLiteral("shared.utcfg"));
    // The other instance, which has the file open for writing.
    testsupport::OtherWriter other(path);
    ASSERT_TRUE(other.holding());
    EchoplanMainWindow* window = newWindow();
    EXPECT_TRUE(window->openFile(path));
    // The other process is released before the messages are checked, because a failing ASSERT
    // would leave the test at that point.
    EXPECT_TRUE(other.letGo());
    ASSERT_EQ(mPosted.size(), 1) << qPrintable(mPosted.join('\n'));
    EXPECT_TRUE(mPosted[0].contains(QStringLiteral("is open for writing in another program"))) << qPrintable(mPosted[0]);
}

// A recording whose copy stopped among the last values of its index shows
// its frames, says what is missing, and is never written.
TEST_F(OpenFilesTest, ARecordingCutShortOpensItsWholeFramesAndSaysSo)
{
    {
        // The unit the recording names, so that it opens as a data file.
        Transaction guard;
        // The unit is registered with its hardware id before the window and the file are made. The
        // block ends the transaction, so the unit is in place for everything that follows.
        static_cast<zel::device::UT*>(zel::device::List::local()->ut()->addNamedChild(QStringLiteral("ut0")))
            ->hwId()
            ->setValue(QStringLiteral("testprobe"));
    }
    EchoplanMainWindow* window = newWindow();
    const QString path = mDir.filePath(QStringLiteral("cut.utdata"));
    {
        zel::config::File* file = attachNewFile(window, QStringLiteral("config_File260"));
        Transaction guard;
        // Records two frames of 64 bytes into the temporary storage. The recording is concluded
        // and its storage closed before saveAs() writes the file, and the block ends the
        // transaction before the window closes it.
        zel::Storage& storage = file->beginTempRecording();
        for (quint64 id = 0; id < 2; ++id)
            storage.setFrame(id, QByteArray(64, 'r'));
        file->concludeTmpRecording();
        storage.close(true);
        file->saveAs(path, true);
    }
    window->closeFile();
    QByteArray bytes;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        bytes = file.readAll();
        // The index lies at the end of the file, so taking off three bytes damages only the index
        // and leaves both frames whole. The shortened copy in bytes also supplies the size for the
        // expected message and the content for the last comparison.
        bytes.chop(3);
        ASSERT_TRUE(file.resize(bytes.size()));
    }
    mPosted.clear();
    ASSERT_TRUE(window->openFile(path)) << qPrintable(mPosted.join('\n'));
    EXPECT_EQ(mPosted,
        QStringList(QStringLiteral("The file %1 is cut short at %2 bytes, inside its index: its 2 frames, all whole, "
                                   "are shown, and it opens for reading only.")
                        .arg(QDir::toNativeSeparators(path))
                        .arg(bytes.size())));
    {
        Transaction guard(true);
        zel::config::File* file = SaveFilesDialog::fileById(window->currentFileId());
        ASSERT_TRUE(file);
        EXPECT_FALSE(file->storage().isWritable());
    }
    // The file is closed before it is read back, so that a write made during closing would be
    // noticed too. The content must equal the shortened bytes exactly: the index is neither
    // repaired nor completed on disk.
    window->closeFile();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

} // namespace
