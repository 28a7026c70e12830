// The window's interface toggles, the reference A-scan import limit, the drag
// image of a sheet, and the preference and about dialogs.
#include "filesfixture.h"

#include "echoplanR7/shell/epaboutdialog.h"
#include "echoplanR7/shell/preferencedialog.h"
#include "config/config.h"
#include "config/configuserstate.h"
#include "config/geometry/part.h"
#include "config/referenceascan.h"
#include "config/referenceascanlist.h"
#include "paramsys/prefs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

#include <functional>

using namespace shelltest;
using zel::param::Transaction;

namespace {

// Adds access to the preferences. In these tests a Transaction made with true covers reading only;
// values are set under one made without an argument.
class WindowCommandsTest : public FilesFixture
{
protected:
    static zel::param::Prefs* prefs()
    {
        // The cast gives null if the system holds preferences of another type. Callers use the
        // result without a check.
        return dynamic_cast<zel::param::Prefs*>(zel::param::System::instance()->prefs());
    }
};

TEST_F(WindowCommandsTest, UnitsToggleTwiceReturnAndALockedPreferenceStays)
{
    EchoplanMainWindow* window = newWindow();
    int first = 0;
    {
        // The guard ends with its block, so the window's slot below does not run inside the test's
        // own transaction. The same pattern returns throughout these tests.
        Transaction guard(true);
        first = prefs()->unitSystem().value().toInt();
    }
    window->slotToggleUnits();
    {
        Transaction guard(true);
        EXPECT_NE(prefs()->unitSystem().value().toInt(), first);
    }
    window->slotToggleUnits();
    {
        Transaction guard;
        EXPECT_EQ(prefs()->unitSystem().value().toInt(), first);
        // From here on a toggle has to leave the value alone. It is back at first by now, so any
        // change would show.
        prefs()->unitSystem().setLockState(zel::param::Param::LOCKED);
    }
    window->slotToggleUnits();
    Transaction guard;
    EXPECT_EQ(prefs()->unitSystem().value().toInt(), first);
    // The preferences belong to the one System instance and outlive this test, so a lock left on
    // would reach the tests that follow.
    prefs()->unitSystem().setLockState(zel::param::Param::UNLOCKED);
}

TEST_F(WindowCommandsTest, AFullReferenceListRefusesBeforeAnyDialog)
{
    EchoplanMainWindow* window = newWindow();
    zel::config::File* file = attachNewFile(window, QStringLiteral("config_File950"));
    unsigned max = 0;
    {
        Transaction guard;
        zel::config::ReferenceAScanList* list = file->config()->referencesAScansList();
        max = list->maxQty();
        // Fills the list up to its own limit, with 16 samples of value 1 for a reference.
        while (unsigned(list->children().size()) < max)
            list->addNumberedReference(QVector<short>(16, 1));
    }
    // The message expected below has the number 100 in its text, so the limit is pinned here
    // first.
    ASSERT_EQ(max, 100u);
    window->slotOpenRefAScanFile();
    EXPECT_EQ(mPosted, QStringList(QStringLiteral("References A-Scan files imported limit (100) is already reached.")));
    // Nothing was asked: the limit is checked before the file dialog, so the user does not choose
    // a file in vain.
    EXPECT_TRUE(mAnswers.mAsked.isEmpty());
}

TEST_F(WindowCommandsTest, ARefusedPlayShowsTheConfigurationsReasonAndStaysStopped)
{
    EchoplanMainWindow* window = newWindow();
    zel::config::File* file = attachNewFile(window, QStringLiteral("config_File952"));
    {
        Transaction guard; // stopped: committed without validation
        // A thickness of -5 can be stored while stopped and is only found wrong when Play asks for
        // a valid configuration.
        file->config()->part()->thickness()->setValue(-5.0);
    }
    QAction* play = window->actions()->action(QStringLiteral("acquisition_play"));
    play->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(mPosted.size(), 1);
    EXPECT_TRUE(mPosted.first().startsWith(QLatin1String("Cannot start acquisition: "))) << mPosted.first().toStdString();
    // Longer than the fixed opening, so a reason really follows it.
    EXPECT_GT(mPosted.first().size(), int(qstrlen("Cannot start acquisition: ")));
    EXPECT_EQ(mPostedTitles.first(), QStringLiteral("Acquisition"));
    // The click pressed the button, and the refusal has to release it again and leave Stop as the
    // one checked.
    EXPECT_FALSE(play->isChecked());
    EXPECT_TRUE(window->actions()->action(QStringLiteral("acquisition_stop"))->isChecked());
    Transaction guard(true);
    EXPECT_EQ(file->config()->userState()->committedState(), zel::enums::UserState::Stop);
}

// A start that fails at the device says why in the box itself, names the
// places the emulated device looked in for its samples, and releases Play.
TEST_F(WindowCommandsTest, AFailedStartSaysWhyInTheBoxAndReleasesPlay)
{
    // An empty folder serves as both the data folder and the current one, so no samples can be
    // found through either.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QByteArray oldDir = qgetenv("DORV_DATADIR");
    const QString oldCurrent = QDir::currentPath();
    qputenv("DORV_DATADIR", empty.path().toLocal8Bit());
    QDir::setCurrent(empty.path());
    // Puts the variable and the current folder back when the test is left, also when a failed
    // assertion returns early.
    struct Restore
    {
        std::function<void()> undo;
        ~Restore() { undo(); }
    } restore { [&] {
        qputenv("DORV_DATADIR", oldDir);
        QDir::setCurrent(oldCurrent);
    } };

    EchoplanMainWindow* window = newWindow();
    zel::config::File* file = attachNewFile(window, QStringLiteral("nosamples"));
    QAction* play = window->actions()->action(QStringLiteral("acquisition_play"));
    play->trigger();
    // The failure comes back through the event loop some time after the click, so the test waits
    // for the box instead of looking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mPosted.isEmpty(); }, 10000));
    // A single box: the reason must be in it and not follow in a second one.
    ASSERT_EQ(mPosted.size(), 1) << mPosted.join('|').toStdString();
    const QString text = mPosted.first();
    EXPECT_EQ(mPostedTitles.first(), QStringLiteral("Acquisition"));
    EXPECT_TRUE(text.startsWith(QLatin1String("An error occured while configuring the acquisition hardware.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Error opening RAW data file."))) << text.toStdString();
    // The folder from DORV_DATADIR and the system's own folder are both named, with the file that
    // was looked for. The start can fail this way only if the system folder holds no samples
    // either.
    EXPECT_TRUE(text.contains(QDir(empty.path()).filePath(QStringLiteral("data_wide2_16bits")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("/usr/share/dorv/data_wide2_16bits"))) << text.toStdString();
    EXPECT_TRUE(mPostedDetails.first().isEmpty()) << "nothing left behind Show Details";

    // The button may be released later than the box appears, so it gets a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !play->isChecked(); }, 5000)) << "Play stays pressed";
    EXPECT_TRUE(window->actions()->action(QStringLiteral("acquisition_stop"))->isChecked());
    Transaction guard(true);
    EXPECT_EQ(file->config()->userState()->value().value(), zel::enums::UserState::Stop);
}

// A refused change shows in the status line of the window the user works
// in, not in that of another window showing another file.
TEST_F(WindowCommandsTest, ARefusalShowsOnlyInTheStatusLineOfTheWindowInFront)
{
    EchoplanMainWindow* first = newWindow();
    attachNewFile(first, QStringLiteral("refused"));
    EchoplanMainWindow* second = newWindow();
    attachNewFile(second, QStringLiteral("other"));
    zel::config::File* file = nullptr;
    {
        Transaction guard(true);
        file = static_cast<zel::config::File*>(files()->findChild(QStringLiteral("refused"), 0));
    }
    {
        Transaction guard; // stopped: committed without validation
        file->config()->part()->thickness()->setValue(-5.0);
    }
    first->show();
    second->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    // What the other window says before the refusal. The check at the end compares with this and
    // so does not depend on the text itself.
    const QString secondBefore = second->statusBar()->currentMessage();
    // The user works in the first window.
    QApplication::setActiveWindow(first);
    // The window system may activate a window with a delay, and the click must not come before the
    // first window is the active one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == first; }, 5000));
    first->actions()->action(QStringLiteral("acquisition_play"))->trigger();
    // The message is expected to replace "Ready", so any other text ends the wait, and the next
    // check looks at what it says.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->statusBar()->currentMessage() != QStringLiteral("Ready"); }, 5000));
    EXPECT_TRUE(first->statusBar()->currentMessage().startsWith(QLatin1String("Cannot start acquisition: ")))
        << first->statusBar()->currentMessage().toStdString();
    // Gives a message meant for the wrong window the chance to arrive before the second status
    // line is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(second->statusBar()->currentMessage(), secondBefore);
}

TEST_F(WindowCommandsTest, AnImportedReferenceIsNamedUpToTheFirstDot)
{
    EchoplanMainWindow* window = newWindow();
    zel::config::File* file = attachNewFile(window, QStringLiteral("config_File951"));
    // Two dots tell the rules apart: cutting at the first one gives "ref", cutting at the last
    // would give "ref.old".
    const QString path = mDir.filePath(QStringLiteral("ref.old.csv"));
    QFile csv(path);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("#CSV File Version,1.3\n#Data Type,Raw Amplitude Data\n5\n-7\n9\n");
    csv.close();
    // A cancelled dialog changes nothing, not even the folder.
    window->slotOpenRefAScanFile();
    // No file has been put into mAnswers yet, so the dialog above was cancelled, and the key for
    // the last folder must not have been written.
    EXPECT_FALSE(QSettings(QStringLiteral("Orvane"), QStringLiteral("EchoplanR7")).contains(QStringLiteral("lastdirectoryrefascan")));
    mAnswers.mFiles << path;
    window->slotOpenRefAScanFile();
    // A file taken in full is reported in the status line only. When rows are dropped a message is
    // posted too, as the next test shows.
    EXPECT_TRUE(mPosted.isEmpty()) << qPrintable(mPosted.join('\n'));
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Reference A-Scan file imported successfully, see A-Scan view properties panel."));
    Transaction guard(true);
    const QList<zel::param::Param*> references = file->config()->referencesAScansList()->children();
    ASSERT_EQ(references.size(), 1);
    EXPECT_EQ(references[0]->uiNameShort(), QStringLiteral("ref"));
    EXPECT_EQ(static_cast<zel::config::ReferenceAScan*>(references[0])->value(), QVector<short>({5, -7, 9}));
}

TEST_F(WindowCommandsTest, AnImportSaysWhichRowsItTookAndWhichItDropped)
{
    EchoplanMainWindow* window = newWindow();
    zel::config::File* file = attachNewFile(window, QStringLiteral("config_File953"));
    const QByteArray header = "#CSV File Version,1.3\n#Data Type,Raw Amplitude Data\n";
    QByteArray many = header;
    for (int i = 0; i < 12; ++i)
        many += "x\n";
    many += "4\n";
    struct Case
    {
        const char* name;
        QByteArray text;
        QVector<short> taken; // empty: nothing is imported
        QString said;
    };
    const Case cases[] = {
        { "dropped rows", header + "5\nabc\n-7\n40000\n9\n", { 5, -7, 9 },
            QStringLiteral("Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: 3; rows "
                           "dropped: 2 (lines 4, 6).") },
        { "many dropped rows", many, { 4 },
            QStringLiteral("Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: 1; rows "
                           "dropped: 12 (lines 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 and 2 more).") },
        { "no usable row", header + "abc\n99999\n", {},
            QStringLiteral("File %1 has no usable data row: nothing was imported. Rows dropped: 2 (lines 3, 4).") },
        { "no data row", header, {}, QStringLiteral("File %1 has no usable data row: nothing was imported.") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = mDir.filePath(QStringLiteral("rows.csv"));
        QFile csv(path);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly | QIODevice::Truncate));
        csv.write(c.text);
        csv.close();
        // The list keeps the references of the cases before, so the test looks at how much it
        // grows and not at its size.
        int before = 0;
        {
            Transaction guard(true);
            before = file->config()->referencesAScansList()->children().size();
        }
        mPosted.clear();
        mAnswers.mFiles << path;
        window->slotOpenRefAScanFile();
        // Only the messages that name the file hold a %1. Calling arg() on the others would make
        // Qt print a warning.
        const QString said = c.said.contains(QLatin1String("%1")) ? c.said.arg(path) : c.said;
        EXPECT_EQ(mPosted, QStringList(said));
        Transaction guard(true);
        const QList<zel::param::Param*> references = file->config()->referencesAScansList()->children();
        ASSERT_EQ(references.size(), before + (c.taken.isEmpty() ? 0 : 1));
        if (!c.taken.isEmpty()) {
            EXPECT_EQ(window->statusBar()->currentMessage(), said);
            // A new reference is added at the end of the list, so the last one belongs to this
            // case.
            EXPECT_EQ(static_cast<zel::config::ReferenceAScan*>(references.last())->value(), c.taken);
        }
    }
}

TEST_F(WindowCommandsTest, DragImageNamesItsEscapedPrivateFile)
{
    // The folder's name has "&" and "<" in it, so the path of a picture inside needs escaping.
    // QTemporaryDir replaces the six X's.
    QTemporaryDir temp(mDir.filePath(QStringLiteral("a&b<XXXXXX")));
    ASSERT_TRUE(temp.isValid());
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // On Unix Qt takes its temporary folder from TMPDIR, so the window's picture file ends up in
    // the folder made above.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    QString name;
    {
        EchoplanMainWindow* window = newWindow();
        window->setFileId(QStringLiteral("config_File321"));
        QPixmap picture(200, 100);
        picture.fill(Qt::red);
        // The caller owns the returned data. The picture file belongs to the window, which lists
        // it in draggableImageFiles().
        std::unique_ptr<QMimeData> data(window->createDraggableImage(picture));
        window->setFileId(QString());
        ASSERT_EQ(window->draggableImageFiles().size(), 1);
        name = window->draggableImageFiles()[0];
        EXPECT_TRUE(name.startsWith(temp.path()));
        EXPECT_TRUE(data->html().contains(QStringLiteral("width=200 height=100")));
        // Both checks are needed: the escaped path must be in the HTML, and the plain one, which
        // would break the markup, must not.
        EXPECT_TRUE(data->html().contains(name.toHtmlEscaped()));
        EXPECT_FALSE(data->html().contains(name));
        // The picture is the user's own: neither the group nor others may read the file.
        EXPECT_EQ(QFileInfo(name).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
        // The first thing in the stream is the id of the file that the window showed when the
        // picture was made.
        QDataStream in(data->data(QStringLiteral("application/x-itemlayout")));
        QString id;
        in >> id;
        EXPECT_EQ(id, QStringLiteral("config_File321"));
        EXPECT_EQ(QImage(name).size(), QSize(200, 100));
        EchoplanMainWindowContainer::instance()->closeMainWindow(window, true);
        // Objects given to deleteLater() are deleted only when this event is handled. Sending it
        // here destroys the window now, so the check for its pictures below has something to
        // prove.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qputenv("TMPDIR", oldTemp);
    // The pictures go with the window.
    EXPECT_FALSE(QFileInfo::exists(name));
}

TEST_F(WindowCommandsTest, RestartNoticeOnlyWhenTheLanguageChangedAndClosed)
{
    struct Case
    {
        const char* name;
        bool change;
        bool changeBack;
        bool escape;
        int notices;
    };
    // The notice depends on the language at closing compared with that at opening, not on whether
    // it was touched: changing it and changing it back gives none. Leaving with Escape gives none
    // either, even after a change.
    const Case cases[] = {
        {"unchanged", false, false, false, 0},
        {"changed", true, false, false, 1},
        {"changed back", true, true, false, 0},
        {"escape", true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mPosted.clear();
        int before = 0;
        {
            Transaction guard(true);
            before = prefs()->language().value().toInt();
        }
        PreferenceDialog dialog(nullptr, QStringLiteral("preferenceDialog"));
        dialog.show();
        if (c.change) {
            Transaction guard;
            // Picks a value that surely differs from the present one: 1 if it is 0, otherwise 0.
            prefs()->language().setValue(zel::enums::Prefs::Language::Value(before == 0 ? 1 : 0));
        }
        if (c.changeBack) {
            Transaction guard;
            prefs()->language().setValue(zel::enums::Prefs::Language::Value(before));
        }
        // Escape rejects the dialog, while close() sends it a close event. These are the two ways
        // out that the table tells apart.
        if (c.escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        // Messages take the chosen language at once, so the notice comes in it.
        const QString notice = QCoreApplication::translate(
            "PreferenceDialog", "You need to restart the application to see these changes.");
        EXPECT_EQ(mPosted.count(notice), c.notices);
        Transaction guard;
        // Every case ends with language 0, so the next one starts from the same value and later
        // tests do not meet a changed language.
        prefs()->language().setValue(zel::enums::Prefs::Language::Value(0));
    }
    EXPECT_EQ(PreferenceDialog::preferencePaths().size(), 8);
}

// The language is chosen in the dialog: its button and title follow at once.
TEST_F(WindowCommandsTest, ThePreferenceDialogFollowsTheLanguageChosenInIt)
{
    // Looks for the language whose locale code is "de" among the first ten values, so the test
    // does not rely on its number. The assertion stops the test if there is none.
    int german = -1;
    for (int language = 0; language < 10; ++language)
        if (zel::param::Prefs::Language::localeCode(language) == QLatin1String("de"))
            german = language;
    ASSERT_GE(german, 0);
    PreferenceDialog dialog(nullptr, QStringLiteral("preferenceDialog"));
    dialog.show();
    // Asks for no name and so gets a push button of any name; the text checked next makes sure it
    // is the one that closes the dialog.
    auto* button = dialog.findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Close"));
    {
        Transaction guard;
        prefs()->language().setValue(zel::enums::Prefs::Language::Value(german));
    }
    QCoreApplication::processEvents();
    const QString close = QCoreApplication::translate("PreferenceDialog", "Close");
    // Shows that a translation is really loaded. Without one, both sides of the next comparison
    // would be the English word and it would pass for nothing.
    EXPECT_NE(close, QStringLiteral("Close"));
    EXPECT_EQ(button->text(), close);
    EXPECT_EQ(dialog.windowTitle(), QCoreApplication::translate("PreferenceDialog", "Preferences"));
    {
        Transaction guard;
        // The way back has to work in the open dialog too, and it leaves language 0 for the tests
        // that follow.
        prefs()->language().setValue(zel::enums::Prefs::Language::Value(0));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(button->text(), QStringLiteral("Close"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
    dialog.close();
}

TEST_F(WindowCommandsTest, AboutShowsTheApplicationsNameAndVersion)
{
    // Made twice, so that a second dialog after the first is gone is shown to be just as complete.
    for (int i = 0; i < 2; ++i) {
        EpAboutDialog dialog(nullptr);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("labelAppName"))->text(), QStringLiteral("Echoplan Viewer"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("labelVersion"))->text(), QStringLiteral("Version 3.9.6"));
        auto* page = dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
        ASSERT_NE(page, nullptr);
        // The text can be read but not marked with the mouse.
        EXPECT_FALSE(page->textInteractionFlags() & Qt::TextSelectableByMouse);
        const QString text = page->toPlainText();
        // The page has to name the libraries the program uses and, as checked below, show the
        // licence's title, whatever its letter case.
        for (const char* library : {"Qt 5.15", "VTK 9", "GNU Scientific Library", "Eigen", "zlib"})
            EXPECT_TRUE(text.contains(QLatin1String(library))) << library;
        EXPECT_TRUE(text.contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE"), Qt::CaseInsensitive));
    }
}

TEST_F(WindowCommandsTest, AboutKeepsTheWordVersionInEveryLanguage)
{
    // Puts every text that passes through translation in angle brackets, so a translated text can
    // be told from a fixed one without any real language file.
    struct Everything : QTranslator
    {
        QString translate(const char*, const char* source, const char*, int) const override
        {
            return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
        }
    } translator;
    QCoreApplication::installTranslator(&translator);
    // Created while the translator is installed, which is taken away again at once. The texts
    // checked below are therefore those set in the constructor.
    EpAboutDialog dialog(nullptr);
    QCoreApplication::removeTranslator(&translator);
    // No brackets, so neither the word nor the number went through translation, while the title in
    // the next check did.
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("labelVersion"))->text(), QStringLiteral("Version 3.9.6"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("<About>")) << "the rest of the page is translated";
}

} // namespace
