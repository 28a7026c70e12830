// Session files: saving every open file with the window's sheets, loading
// them again into windows, relocating missing files, and what refuses a load
// before anything closes.
#include "filesfixture.h"

#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheetclasses.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "testsupport/capturedstderr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

using namespace shelltest;
using zel::param::Transaction;

namespace {

class SessionsTest : public FilesFixture
{
protected:
    // The factories, sheet classes and tab widget factory are registered before the base set-up,
    // so that a window made at any point after it already gets its sheets.
    void SetUp() override
    {
        LayoutItemFactory::Init();
        LayoutContainerFactory::Init();
        registerSheetClasses();
        EchoplanMainWindow::setTabWidgetFactory(
            [](EchoplanMainWindow* window) -> QTabWidget* { return new MainTabWidget(window); });
        FilesFixture::SetUp();
    }
    // Undoes SetUp in reverse: the base goes first, while the layout factories still exist, and
    // the tab widget factory is reset because it is static and would otherwise reach into later
    // tests.
    void TearDown() override
    {
        FilesFixture::TearDown();
        EchoplanMainWindow::setTabWidgetFactory(nullptr);
        LayoutContainerFactory::DeInit();
        LayoutItemFactory::DeInit();
    }
    // Two files in two windows, saved as a session at `name`.
    QString savedSession(const QString& name, QString* first, QString* second)
    {
        *first = writeConfig(QStringLiteral("s1.utcfg"));
        *second = writeConfig(QStringLiteral("s2.utcfg"));
        // One window opens both files, and the second file lands in a window of its own.
        // windows()[0] therefore shows the first file, which the tests rely on after
        // closeAllButFirst.
        EchoplanMainWindow* window = newWindow();
        EXPECT_TRUE(window->openFile(*first));
        EXPECT_TRUE(window->openFile(*second));
        mAnswers.mFiles << mDir.filePath(name);
        // EXPECT rather than ASSERT, since a function that returns a value cannot use the fatal
        // form. The path returned is the window's own, so it includes a suffix added on saving.
        EXPECT_TRUE(window->saveSession());
        return window->sessionFile();
    }
    void closeAllButFirst()
    {
        // Closes from the end of the list, so windows()[0] keeps its place and its file. The list
        // is read anew on each pass, as every close shortens it.
        while (windows().size() > 1) {
            windows().last()->setSaveQuestionAsked(true);
            EchoplanMainWindowContainer::instance()->closeMainWindow(windows().last(), true);
        }
    }
};

TEST_F(SessionsTest, SavedSessionLoadsTheSameFilesWindowsAndSheets)
{
    QString first;
    QString second;
    const QString session = savedSession(QStringLiteral("run"), &first, &second);
    EXPECT_EQ(session, mDir.filePath(QStringLiteral("run.utsession")));
    ASSERT_TRUE(QFileInfo::exists(session));
    EchoplanMainWindow* window = windows()[0];
    // Counted before anything closes, to compare with the sheets the load brings back.
    const int sheets = window->tabWidget()->count();
    // The session just saved must head the stored list. value(0) yields an empty string for an
    // empty list, so a missing entry shows as a mismatch instead of an out-of-range access.
    EXPECT_EQ(QSettings(QStringLiteral("Orvane"), QStringLiteral("EchoplanR7"))
                  .value(QStringLiteral("recentSessionList"))
                  .toStringList()
                  .value(0),
              session);
    closeAllButFirst();
    // The remaining window still has the first file open, so the load asks one question; its title
    // is checked below.
    mReplies << QMessageBox::Yes;
    window->loadSession(session);
    EXPECT_EQ(mQuestionTitles, QStringList(QStringLiteral("Close Files?")));
    // (The closed window's preferences store may report its own trouble.)
    EXPECT_TRUE(mPosted.filter(QStringLiteral("Error")).isEmpty()) << qPrintable(mPosted.join('\n'));
    ASSERT_EQ(windows().size(), 2);
    EXPECT_EQ(fileCount(), 2);
    EXPECT_EQ(window->tabWidget()->count(), sheets);
    // A load that switched painting off and did not switch it on again would leave the window
    // frozen on screen.
    EXPECT_TRUE(window->updatesEnabled());
    EXPECT_EQ(window->sessionFile(), session);
    // The next save proposes the session just loaded.
    window->saveSession();
    // No path is queued for this save, so its result is not looked at. Only the proposed path
    // counts, the second field of the recorded request.
    EXPECT_EQ(mAnswers.mAsked.last()[1], session);
}

// Each window comes back as it was saved: its file and its own sheets,
// whichever window saved the session.
TEST_F(SessionsTest, EveryWindowGetsItsOwnFileAndSheetsBack)
{
    const QString first = writeConfig(QStringLiteral("w1.utcfg"));
    const QString second = writeConfig(QStringLiteral("w2.utcfg"));
    EchoplanMainWindow* window = newWindow();
    ASSERT_TRUE(window->openFile(first));
    ASSERT_TRUE(window->openFile(second));
    ASSERT_EQ(windows().size(), 2);
    // Two sheets against three, all with different names, so that swapped or merged windows cannot
    // pass. QMap sorts by path, which lets the key lists be compared directly later.
    const QMap<QString, QStringList> named = {{first, {"Root", "Cap"}}, {second, {"Scan A", "Scan B", "Scan C"}}};
    const auto sheetsOf = [](EchoplanMainWindow* w) {
        QStringList names;
        for (int i = 0; i < w->tabWidget()->count(); ++i)
            names << w->tabWidget()->tabText(i);
        return names;
    };
    // Maps each open file's path to its window and skips windows without a file. It is called
    // again after every change, because closing and loading replace windows and make an earlier
    // map stale.
    const auto shownBy = [this] {
        QMap<QString, EchoplanMainWindow*> shown;
        for (EchoplanMainWindow* w : windows()) {
            if (zel::config::File* file = fileOf(w))
                shown.insert(file->filePath(), w);
        }
        return shown;
    };
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        QTabWidget* tabs = shownBy().value(it.key())->tabWidget();
        // The slot is called by name because only a QTabWidget pointer is at hand. In the same
        // thread the call is direct, so count() has already grown when the loop tests it: a file
        // with one sheet needs one more for "Root" and "Cap", two more for the three scans.
        while (tabs->count() < it.value().size())
            QMetaObject::invokeMethod(tabs, "slotAddTab");
        for (int i = 0; i < it.value().size(); ++i)
            tabs->setTabText(i, it.value()[i]);
    }
    // The sheets are the files' unsaved work, which a session asks about:
    // saved first. The session saved from the second window, loaded in the
    // first.
    for (EchoplanMainWindow* w : windows())
        w->slotSaveCurrentFile();
    mAnswers.mFiles << mDir.filePath(QStringLiteral("both"));
    ASSERT_TRUE(shownBy().value(second)->saveSession());
    closeAllButFirst();
    // Taken again from the list, which now holds one window, the one showing the first file. It
    // did not save the session, so this load crosses windows.
    window = windows()[0];
    mReplies << QMessageBox::Yes;
    window->loadSession(mDir.filePath(QStringLiteral("both.utsession")));
    ASSERT_EQ(windows().size(), 2);
    const QMap<QString, EchoplanMainWindow*> shown = shownBy();
    ASSERT_EQ(shown.keys(), named.keys());
    // The first file must come back in the window that ran the load; the second gets another
    // window.
    EXPECT_EQ(shown.value(first), window);
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        EXPECT_EQ(sheetsOf(shown.value(it.key())), it.value()) << it.key().toStdString();
    EXPECT_TRUE(mPosted.filter(QStringLiteral("Error")).isEmpty()) << qPrintable(mPosted.join('\n'));
}

// The stored recent sessions show in every new window's File menu, those
// that still exist, and open from there.
TEST_F(SessionsTest, StoredRecentSessionsShowInTheFileMenuAndOpen)
{
    QString first;
    QString second;
    const QString session = savedSession(QStringLiteral("recent"), &first, &second);
    const QString gone = mDir.filePath(QStringLiteral("gone.utsession"));
    // The missing session is put first on purpose. Only the second entry exists, yet the menu must
    // number it 1, so numbers follow the entries shown and not their place in the stored list.
    QSettings(QStringLiteral("Orvane"), QStringLiteral("EchoplanR7"))
        .setValue(QStringLiteral("recentSessionList"), QStringList({gone, session}));
    closeAllButFirst();
    // With its last file closed, the load from the menu has nothing to ask about, and the two
    // files counted at the end can only come from the session.
    windows()[0]->closeCurrentFile();
    // Made after the setting is written, so that its File menu is built from the changed list.
    EchoplanMainWindow* window = newWindow();
    QAction* holder = nullptr;
    for (QAction* a : window->menuBar()->actions().value(0)->menu()->actions()) {
        if (a->objectName() == QLatin1String("file_openRecentSession"))
            holder = a;
    }
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->menu(), nullptr);
    QStringList entries;
    QAction* entry = nullptr;
    for (QAction* a : holder->menu()->actions()) {
        // Recent entries are told apart from the menu's other actions by having no object name;
        // hidden actions and separators are left out too.
        if (a->isVisible() && !a->isSeparator() && a->objectName().isEmpty()) {
            entries << a->text();
            entry = a;
        }
    }
    EXPECT_EQ(entries, QStringList(QStringLiteral("&1 recent.utsession")));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(fileCount(), 2);
    EXPECT_EQ(window->sessionFile(), session);
}

TEST_F(SessionsTest, TheSavedNameGetsTheSuffixUnlessItHasOne)
{
    const QString path = writeConfig(QStringLiteral("n.utcfg"));
    EchoplanMainWindow* window = newWindow();
    ASSERT_TRUE(window->openFile(path));
    struct Case
    {
        QString answer;
        QString written;
    };
    // The suffix is matched without regard to case, so "y.UTSESSION" stays as it is. Another
    // suffix does not count: "z.txt" keeps its own and gets the session suffix after it.
    const Case cases[] = {
        {QStringLiteral("x"), QStringLiteral("x.utsession")},
        {QStringLiteral("y.UTSESSION"), QStringLiteral("y.UTSESSION")},
        {QStringLiteral("z.txt"), QStringLiteral("z.txt.utsession")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        mAnswers.mFiles << mDir.filePath(c.answer);
        EXPECT_TRUE(window->saveSession());
        EXPECT_TRUE(QFileInfo::exists(mDir.filePath(c.written)));
    }
    EXPECT_TRUE(mQuestions.isEmpty());
    // An appended suffix the dialog never confirmed asks before replacing.
    const QByteArray before = [&] {
        QFile f(mDir.filePath(QStringLiteral("z.txt.utsession")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Emptying the file makes an overwrite visible: a save that ignored the No would leave more
    // than 0 bytes. The earlier content, checked to be non-empty below, shows that a written
    // session never passes for this marker.
    QFile::resize(mDir.filePath(QStringLiteral("z.txt.utsession")), 0);
    mAnswers.mFiles << mDir.filePath(QStringLiteral("z.txt"));
    mReplies << QMessageBox::No;
    EXPECT_FALSE(window->saveSession());
    EXPECT_EQ(mQuestions.size(), 1);
    EXPECT_EQ(QFileInfo(mDir.filePath(QStringLiteral("z.txt.utsession"))).size(), 0);
    EXPECT_FALSE(before.isEmpty());
}

TEST_F(SessionsTest, MissingFilesAreAskedForInListOrder)
{
    QString first;
    QString second;
    const QString session = savedSession(QStringLiteral("moved.utsession"), &first, &second);
    closeAllButFirst();
    EchoplanMainWindow* window = windows()[0];
    // Closed beforehand so that no question about open files mixes with the two about missing
    // ones.
    window->closeCurrentFile();
    QDir(mDir.path()).mkpath(QStringLiteral("elsewhere"));
    const QString movedFirst = mDir.filePath(QStringLiteral("elsewhere/s1.utcfg"));
    const QString movedSecond = mDir.filePath(QStringLiteral("elsewhere/s2.utcfg"));
    ASSERT_TRUE(QFile::rename(first, movedFirst));
    ASSERT_TRUE(QFile::rename(second, movedSecond));
    // Each missing file takes one Yes and one path. Both queues are in the order of the session,
    // first file before second, so a load that asked in another order would pair them wrongly.
    mReplies << QMessageBox::Yes << QMessageBox::Yes;
    mAnswers.mFiles << movedFirst << movedSecond;
    // Saving the session already recorded a request for a path; without clearing it the count
    // below would be three.
    mAnswers.mAsked.clear();
    window->loadSession(session);
    ASSERT_EQ(mQuestions.size(), 2);
    EXPECT_TRUE(mQuestions[0].endsWith(QStringLiteral("\n\n") + first));
    EXPECT_TRUE(mQuestions[1].endsWith(QStringLiteral("\n\n") + second));
    ASSERT_EQ(mAnswers.mAsked.size(), 2);
    // The third field is the dialog's filter, which starts with the name of the file sought: for
    // s1.utcfg it reads "s1.utcfg (*.utcfg)".
    EXPECT_EQ(mAnswers.mAsked[0][2], QStringLiteral("s1.utcfg (*.utcfg)"));
    EXPECT_EQ(windows().size(), 2);
    EXPECT_EQ(fileCount(), 2);
}

TEST_F(SessionsTest, RefusalsComeBeforeAnythingCloses)
{
    QString first;
    QString second;
    const QString session = savedSession(QStringLiteral("busy.utsession"), &first, &second);
    EchoplanMainWindow* window = windows()[0];
    const QString shown = window->fileId();

    // The second file is open in the other window, which stays open: said
    // before the question that promises to close everything.
    mQuestions.clear();
    // No reply is queued, because the refusal has to come before any question. The exact
    // comparison of mPosted also rules out a second message.
    window->loadSession(session);
    EXPECT_EQ(mPosted, QStringList(QStringLiteral("Error loading session: File %1 or a file with the same name is "
                                                  "already opened.")
                                       .arg(QDir::toNativeSeparators(second))));
    EXPECT_TRUE(mQuestions.isEmpty()) << mQuestions.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(window->fileId(), shown);
    EXPECT_EQ(fileCount(), 2);
    EXPECT_TRUE(window->updatesEnabled());

    // Unsaved work asks first; Cancel keeps everything.
    closeAllButFirst();
    {
        // A changed frame rate gives the file unsaved work. The block ends the transaction before
        // the load starts.
        Transaction guard;
        fileOf(window)->config()->inspection()->maxFrameRate()->setValue(zel::datatype::Frequency(123.0));
    }
    int asked = 0;
    // Stands in for a user who presses Cancel in the save dialog and counts how often it appears.
    // The cast holds only while the hook is handed a SaveFilesDialog.
    EchoplanMainWindow::setSaveDialogHook([&](QDialog& dialog) {
        ++asked;
        static_cast<SaveFilesDialog&>(dialog).cancelClicked();
    });
    // The message box is answered with Yes, so it is the Cancel in the save dialog that must stop
    // the load.
    mReplies << QMessageBox::Yes;
    window->loadSession(session);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window->fileId(), shown);
    EXPECT_EQ(windows().size(), 1);

    // A file that is no session, or a session cut short, changes nothing
    // either, and is called what it is, not a layout with a parse error.
    QFile whole(session);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray saved = whole.readAll();
    whole.close();
    // Four kinds of damage that must end in the same message. The last keeps the first half of a
    // real session, so it begins as proper XML and breaks off: 1000 bytes would become 500.
    const struct
    {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"not XML", "<nothing"},
        {"empty", ""},
        {"text", "plain words\n"},
        {"cut short", saved.left(saved.size() / 2)},
    };
    // A file that is gone, a folder, or one that cannot be read says so.
    const QString gone = mDir.filePath(QStringLiteral("moved away.utsession"));
    const QString folder = mDir.filePath(QStringLiteral("folder.utsession"));
    ASSERT_TRUE(QDir(mDir.path()).mkpath(QStringLiteral("folder.utsession")));
    const QString locked = mDir.filePath(QStringLiteral("locked.utsession"));
    ASSERT_TRUE(QFile::copy(session, locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    // Tried rather than assumed: root can open the file in spite of its permissions, and the case
    // is then skipped in the loop.
    const bool unreadable = !QFile(locked).open(QIODevice::ReadOnly); // not as root
    const struct
    {
        QString path;
        QString text;
    } unread[] = {
        {gone, QStringLiteral("Error loading session: the session file %1 does not exist: it was moved, renamed or "
                              "deleted.")},
        {folder, QStringLiteral("Error loading session: %1 is a folder, not a session file.")},
        {locked, QStringLiteral("Error loading session: the session file %1 cannot be read: Permission denied.")},
    };
    for (const auto& u : unread) {
        SCOPED_TRACE(u.path.toStdString());
        if (u.path == locked && !unreadable)
            continue;
        mPosted.clear();
        window->loadSession(u.path);
        EXPECT_EQ(mPosted, QStringList(u.text.arg(QDir::toNativeSeparators(u.path))));
        EXPECT_EQ(window->fileId(), shown);
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        mPosted.clear();
        QFile junk(mDir.filePath(QStringLiteral("junk.utsession")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
        junk.write(d.bytes);
        junk.close();
        // The posted message is for the user and the log for diagnosis, so standard error is
        // captured around the load and both are checked.
        const std::string log = testsupport::stderrOf([&] { window->loadSession(junk.fileName()); });
        // The log says where the reader stopped on the line it names the file.
        const std::string named = "Error loading layout file \"" + junk.fileName().toStdString() + "\": ";
        const size_t at = log.find(named);
        ASSERT_NE(at, std::string::npos) << log;
        // Takes what follows the file's name up to the end of that line. With the match at 10, a
        // name part of 40 characters and the line break at 90, it starts at 50 and is 40 long. The
        // assertion before it is needed, as substr throws for a start past the end.
        const std::string rest = log.substr(at + named.size(), log.find('\n', at) - at - named.size());
        EXPECT_NE(rest.find("Parse error at line"), std::string::npos) << log;
        ASSERT_EQ(mPosted.size(), 1);
        EXPECT_EQ(mPosted[0].toStdString(),
                  QStringLiteral("Error loading session: %1 is not a session file, or it was cut short.")
                      .arg(QDir::toNativeSeparators(junk.fileName()))
                      .toStdString());
        EXPECT_EQ(window->fileId(), shown);
    }
}

TEST_F(SessionsTest, EmptyAndUnsavedWorkspacesAreNotSaved)
{
    EchoplanMainWindow* window = newWindow();
    EXPECT_FALSE(window->saveSession());
    // The window now has a file, so the second refusal is for a new file that was never saved, not
    // for an empty workspace.
    attachNewFile(window, QStringLiteral("config_File900"), false);
    EXPECT_FALSE(window->saveSession());
    EXPECT_EQ(mPosted, QStringList({QStringLiteral("Cannot save empty session."),
                                    QStringLiteral("Cannot save session containing unsaved new files.")}));
    // Both refusals come before the user is asked for a path.
    EXPECT_TRUE(mAnswers.mAsked.isEmpty());
}

TEST_F(SessionsTest, SavingAFileStoresItsSheetsAndReopeningShowsThem)
{
    const QString path = writeConfig(QStringLiteral("sheets.utcfg"));
    EchoplanMainWindow* window = newWindow();
    ASSERT_TRUE(window->openFile(path));
    QTabWidget* tabs = window->tabWidget();
    QMetaObject::invokeMethod(tabs, "slotAddTab");
    ASSERT_EQ(tabs->count(), 2);
    tabs->setTabText(1, QStringLiteral("Weld root"));
    window->slotSaveCurrentFile();
    {
        // Opened read-only straight from disk, so the check does not depend on what the window
        // still holds. The block closes the storage before the file is opened again.
        zel::Storage stored(path, zel::Storage::ReadOnly);
        EXPECT_FALSE(stored.value(QStringLiteral("sessionLayout")).toByteArray().isEmpty());
    }

    window->slotCloseCurrentFile();
    ASSERT_TRUE(window->currentFileId().isEmpty());
    // Closing the file takes the sheets back to one, so the two found after reopening must come
    // from the file and not from tabs left standing.
    ASSERT_EQ(tabs->count(), 1);
    ASSERT_TRUE(window->openFile(path));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Weld root"));
}

// The sheets as the user leaves them are work the file keeps: Close File and
// Exit ask when the user changed them, never for a file only opened.
TEST_F(SessionsTest, ChangedSheetsAreUnsavedWorkAndUntouchedOnesAreNot)
{
    int asked = 0;
    EchoplanMainWindow::setSaveDialogHook([&asked](QDialog& dialog) {
        ++asked;
        static_cast<SaveFilesDialog&>(dialog).cancelClicked();
    });
    const QString path = writeConfig(QStringLiteral("work.utcfg"));
    EchoplanMainWindow* window = newWindow();
    QTabWidget* tabs = window->tabWidget();
    // Reports the sheets' change to the window first and then asks about unsaved work, inside a
    // transaction, as the query reads the file's state.
    const auto unsaved = [window] {
        window->sheetsChanged();
        Transaction guard(true);
        return SaveFilesDialog::hasUnsavedWork(window->fileId());
    };

    // Opened, clicked without a change, closed: nothing to ask.
    ASSERT_TRUE(window->openFile(path));
    QCoreApplication::processEvents();
    // Clicks the only tab, which is already current. Events are processed before and after, so
    // that a change raised late would still be noticed by the check.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(0).center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(unsaved());
    window->slotCloseCurrentFile();
    EXPECT_EQ(asked, 0);
    ASSERT_TRUE(window->currentFileId().isEmpty());

    // A sheet added by a command asks at Close File and at Exit; Cancel keeps
    // the file open.
    ASSERT_TRUE(window->openFile(path));
    window->actions()->action(QStringLiteral("layout_addTabSheet"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_TRUE(unsaved());
    window->slotCloseCurrentFile();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(window->currentFileId().isEmpty());
    // Cancel in the save dialog also stops the exit, so the test goes on with the same window and
    // file.
    EchoplanMainWindowContainer::instance()->quit();
    EXPECT_EQ(asked, 2);
    ASSERT_FALSE(window->currentFileId().isEmpty());

    // Saved, the sheets are as stored; a change between a press and its
    // release (as a drag makes it) counts again.
    window->slotSaveCurrentFile();
    EXPECT_FALSE(unsaved());
    // The press and release are sent separately so that the tab text changes while the button is
    // down. Events run in between, and the change must still count as unsaved afterwards.
    QTest::mousePress(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
    QCoreApplication::processEvents();
    tabs->setTabText(1, QStringLiteral("Weld root"));
    QTest::mouseRelease(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(unsaved());
    window->slotSaveCurrentFile();
    EXPECT_FALSE(unsaved());
    window->slotCloseCurrentFile();
    // Still two, one from Close File and one from Exit: after the save the sheets match what is
    // stored, so this close asks nothing.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(window->currentFileId().isEmpty());
    // The hook holds a reference to the local counter, so it is removed before the counter goes
    // out of scope.
    EchoplanMainWindow::setSaveDialogHook(nullptr);
}

} // namespace
