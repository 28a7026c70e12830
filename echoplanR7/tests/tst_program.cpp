// The echoplan program as a process: start-up and shut-down in their order,
// a fresh user folder, the hand-over of a second start, "--force", and the
// help pages it finds beside itself.
#include "echoplanR7/shell/helppagecatalogue.h"

#include "echoplanR7/platform/helpresource.h"

#include "config/config.h"
#include "config/configproductid.h"
#include "config/configproductmap.h"
#include "config/configmodel.h"
#include "config/geometry/probelist.h"
#include "config/file.h"
#include "echoplanR7/shell/helpdisplaydock.h"
#include "config/registerclasses.h"
#include "session/views/registerviewclasses.h"
#include "paramsys/paramlist.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "vorl/vorl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <sys/stat.h>

namespace {

// Runs the built program as child processes with their user folders redirected into a temporary
// home, and checks the help pages inside the test process against the mounted help resource.
// start() creates and records a child, waitForOutput() and finishes() append its standard output
// to a buffer the test owns, and TearDown() ends what still runs. The help tests share one fixture
// that mounts the resource and reads pages from it. Those that need parameters bring up vorl
// before System and take them down in reverse, after the files, models and docks built on them are
// gone.
const char* const kProgram = ECHOPLAN_PROGRAM;

// gtest builds a new fixture object per test, so each test begins with an empty home of its own.
// TearDown() runs before the members are destroyed, which means the children have ended by the
// time mHome deletes their folder.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() skips the test body, so no program is started with an empty
        // home path.
        ASSERT_TRUE(mHome.isValid());
        // The runtime folder must exist with owner-only rights, hence the mode 0700: Qt complains
        // about an XDG_RUNTIME_DIR that others can enter.
        ASSERT_TRUE(QDir().mkpath(runtimeFolder()));
        ::chmod(QFile::encodeName(runtimeFolder()).constData(), 0700);
    }
    // Also runs after a failed ASSERT, which is how a child that hangs or was left running on
    // purpose gets ended.
    void TearDown() override
    {
        for (QProcess* p : qAsConst(mProcesses)) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    }
    QString runtimeFolder() const { return mHome.filePath(QStringLiteral("run")); }

    // Starts the program and returns without waiting for its end. An empty folder means the
    // temporary home. The fixture owns the returned process, so callers must not delete it. A
    // start that fails is recorded as a test failure, yet the pointer is still valid.
    QProcess* start(const QStringList& arguments, bool exitAfterFirstPaint, const QString& folder = QString())
    {
        auto* process = new QProcess;
        // Recorded before the start, so TearDown() deletes the process even when the start fails.
        mProcesses << process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These folders are the same for all starts within a test. That is what lets a second
        // start meet the first one's runtime folder, and lets a test plant settings the program
        // will read.
        env.insert(QStringLiteral("HOME"), mHome.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), mHome.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), mHome.filePath(QStringLiteral("data")));
        // The offscreen platform needs no display, so the tests run on a machine without a screen.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A leak report at exit would turn the exit code non-zero in a sanitizer build, and the
        // tests compare that code with 0. The insert replaces an inherited ASAN_OPTIONS as a
        // whole.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        // The tests look for the user folder under Documents in the temporary home, so an
        // inherited setting must not name another place.
        env.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        if (exitAfterFirstPaint)
            env.insert(QStringLiteral("ECHOPLAN_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        process->setProcessEnvironment(env);
        // The working folder decides what a relative file argument means, which the hand-over test
        // relies on.
        process->setWorkingDirectory(folder.isEmpty() ? mHome.path() : folder);
        process->start(QString::fromLocal8Bit(kProgram), arguments);
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
    // Reads what the process printed until `text` appears or it ends.
    static bool waitForOutput(QProcess* process, QByteArray& output, const QByteArray& text, int timeoutMs = 60000)
    {
        // Polls in short steps. The lambda also returns true when the process has ended, so the
        // text is looked for once more afterwards: a program that quits without printing it gives
        // false at once, not after the full timeout. Output is appended, so a later call with the
        // same buffer goes on where this one stopped and also sees earlier text.
        return QTest::qWaitFor(
            [&] {
                process->waitForReadyRead(50);
                output += process->readAllStandardOutput();
                return output.contains(text) || process->state() == QProcess::NotRunning;
            },
            timeoutMs)
            && output.contains(text);
    }
    // Returns false when the time runs out; the process then still runs and is left to TearDown().
    static bool finishes(QProcess* process, QByteArray& output, int timeoutMs = 60000)
    {
        const bool done = QTest::qWaitFor(
            [&] {
                process->waitForFinished(50);
                output += process->readAllStandardOutput();
                return process->state() == QProcess::NotRunning;
            },
            timeoutMs);
        // Picks up bytes that arrived after the last poll's read, so the final lines of the
        // shutdown are not lost.
        output += process->readAllStandardOutput();
        return done;
    }

    QTemporaryDir mHome;
    QList<QProcess*> mProcesses;
};

TEST_F(ProgramTest, StartsAndShutsDownInOrderWithAFreshUserFolder)
{
    QProcess* program = start({}, true);
    QByteArray output;
    ASSERT_TRUE(finishes(program, output)) << output.constData();
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << program->readAllStandardError().constData();
    EXPECT_EQ(program->exitCode(), 0) << program->readAllStandardError().constData();
    // Each search begins at the previous match, which turns the list into an order check. If
    // "Saving preferences file" were printed before "STARTING EXEC...", the search from the latter
    // would give -1 and fail. A missing line leaves the position unchanged, so the lines after it
    // are still checked.
    int at = 0;
    for (const char* line : {"\n\n\nSTARTING INIT...", "VORL INIT...", "STEP 2 ParamSys init",
                             "EchoplanR7: Loading preferences ...", "STARTING EXEC...", "first paint after",
                             "Saving preferences file", "DeInit() paramsys", "Finished."}) {
        const int found = output.indexOf(line, at);
        EXPECT_GE(found, 0) << line << "\n" << output.constData();
        if (found >= 0)
            at = found;
    }
    // SetUp() made no more than the runtime folder, so the program itself must have created this
    // one.
    EXPECT_TRUE(QFileInfo(mHome.filePath(QStringLiteral("Documents/My Echoplan Files/db/palettes"))).isDir());
}

// The start removes what the program's own killed saves left and noted,
// wherever they went, and no file of the user's, whatever its name (a name
// like the program's copies is no proof); a start that ends by itself asks
// nothing and leaves an interrupted recording for the next one.
TEST_F(ProgramTest, TheStartRemovesOnlyItsOwnPartialCopiesAndAnExitAfterPaintAsksNothing)
{
    // The path has to match the user folder the program derives from HOME, the same one the test
    // above finds after a fresh start.
    const QDir user(mHome.filePath(QStringLiteral("Documents/My Echoplan Files")));
    const QDir elsewhere(mHome.filePath(QStringLiteral("exports/csv")));
    for (const QDir& dir : {QDir(user.filePath(QStringLiteral("db/layouts"))), QDir(user.filePath(QStringLiteral("db/palettes"))), elsewhere})
        ASSERT_TRUE(QDir().mkpath(dir.path()));
    // The file object closes at the end of the lambda, so the bytes are written before the program
    // starts.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QByteArray wholeLayout = "<?xml version=\"1.0\"?>\n<ViewLayout version=\"1\"/>\n";
    // Three of these carry the "echoplan-" tag with eight hex digits and are noted in the settings
    // below. The second has a plain six-character suffix, is not noted, and holds a layout cut off
    // in the middle of a tag.
    const QStringList own = {user.filePath(QStringLiteral("db/layouts/.weld.xml.echoplan-0123abcd.part")),
                             user.filePath(QStringLiteral("db/layouts/layout.xml.Xa3b9Q")),
                             user.filePath(QStringLiteral(".plate.utdata.echoplan-00ff00ff.part")),
                             elsewhere.filePath(QStringLiteral(".scan.csv.echoplan-89abcdef.part"))};
    // Near misses that must survive. "backup", "before" and "copy01" are six characters long like
    // "Xa3b9Q", but the files hold a whole layout. ".scan.csv.0123abcd.part" lacks the "echoplan-"
    // tag. The last one fits the tagged pattern exactly and differs from the removed copies in
    // that it was not noted.
    const QStringList users = {user.filePath(QStringLiteral("db/layouts/weld.xml.backup")),
                               user.filePath(QStringLiteral("db/layouts/weld.xml.before")),
                               user.filePath(QStringLiteral("db/palettes/plate.xml.copy01")),
                               elsewhere.filePath(QStringLiteral(".scan.csv.0123abcd.part")),
                               elsewhere.filePath(QStringLiteral("scan.csv")),
                               user.filePath(QStringLiteral("db/layouts/.user.xml.echoplan-76543210.part"))};
    for (const QString& path : own)
        write(path, path.endsWith(QLatin1String("Xa3b9Q")) ? QByteArray("<ViewLayout version=\"1\">\n<win") : "half");
    for (const QString& path : users)
        write(path, wholeLayout);
    // The program noted each copy it made, in its folders and outside them.
    {
        // This is the settings file the child will open, since XDG_CONFIG_HOME points to the
        // config folder of the home. The enclosing block destroys the object, and thereby writes
        // the file, before the program starts.
        QSettings noted(mHome.filePath(QStringLiteral("config/Orvane/EchoplanR7.conf")), QSettings::IniFormat);
        // Index 1 is left out on purpose: the copy with the six-character suffix must go without a
        // note.
        noted.setValue(QStringLiteral("partialCopies"), QStringList{own.at(0), own.at(2), own.at(3)});
    }
    // A recording interrupted before its header reached the disk.
    const QString leftover = user.filePath(QStringLiteral("weld_0000.utdata.tmp"));
    // Zero bytes stand in for a recording without a header, and the journal next to it is empty.
    write(leftover, QByteArray(4096, '\0'));
    write(leftover + QStringLiteral(".journal"), QByteArray());

    // Nobody can answer a question here, so a start that asked one would sit there until
    // finishes() times out.
    QProcess* program = start({}, true);
    QByteArray output;
    ASSERT_TRUE(finishes(program, output)) << output.constData();
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0) << output.constData();
    // Shows that the program went through its regular shutdown, which the exit code alone would
    // not tell.
    EXPECT_TRUE(output.contains("Finished.")) << output.constData();
    for (const QString& path : own)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : users)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    // The recording must still be there, and the program must say in its output that it keeps it
    // for later.
    EXPECT_TRUE(QFileInfo::exists(leftover));
    EXPECT_TRUE(output.contains("is offered back at the next start")) << output.constData();
}

TEST_F(ProgramTest, ASecondStartHandsItsAbsolutePathOverAndForceStartsAnother)
{
    // Started without the exit after the first paint, because this instance has to stay alive to
    // receive the file.
    QProcess* first = start({}, false);
    QByteArray firstOutput;
    // Waiting for the event loop matters: a second start made too early might not find the first
    // instance and would become a full one itself.
    ASSERT_TRUE(waitForOutput(first, firstOutput, "STARTING EXEC...")) << firstOutput.constData();

    // A folder other than the first instance's working folder. The bare name "plate.utcfg" leads
    // to the right file only if the second start makes it absolute against its own folder before
    // handing it over.
    const QString startFolder = mHome.filePath(QStringLiteral("start"));
    ASSERT_TRUE(QDir().mkpath(startFolder));
    QFile file(startFolder + QStringLiteral("/plate.utcfg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QProcess* second = start({QStringLiteral("plate.utcfg"), QStringLiteral("ignored")}, false, startFolder);
    QByteArray secondOutput;
    ASSERT_TRUE(finishes(second, secondOutput, 30000));
    EXPECT_EQ(second->exitCode(), 0);
    // An exact comparison, so a second start that went on to print its own start-up lines would
    // fail here.
    EXPECT_EQ(secondOutput, QByteArray("Another instance of Echoplan is running.\nActivating existing Echoplan window.\n"));
    // The closing quote directly follows the path, so the extra argument "ignored" cannot have
    // been joined to it.
    const QByteArray handed = QByteArray("Handed over to MainWindow_0: \"")
        + QFile::encodeName(QFileInfo(file).absoluteFilePath()) + '"';
    // The first instance's buffer already holds its start-up text and grows here until the message
    // arrives.
    EXPECT_TRUE(waitForOutput(first, firstOutput, handed)) << firstOutput.constData();
    // Counts over what has been read so far; two matches would mean the file was handed over
    // twice.
    EXPECT_EQ(firstOutput.count(handed), 1);

    // "--force" anywhere: a full second instance that runs its own loop.
    QProcess* forced = start({QStringLiteral("--force")}, true);
    QByteArray forcedOutput;
    ASSERT_TRUE(finishes(forced, forcedOutput));
    EXPECT_EQ(forced->exitCode(), 0);
    EXPECT_TRUE(forcedOutput.contains("STARTING EXEC...")) << forcedOutput.constData();
    EXPECT_TRUE(forcedOutput.contains("Finished."));
}

// Mounts the program's help file for one test.
class HelpResourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(mRcc));
        // Checked before mounting, so a file that does not pass is not registered.
        ASSERT_TRUE(zel::platform::helpResourceIsConfined(mRcc));
        // The registration holds for the whole process, not for this object, so TearDown() must
        // undo it with the same path.
        ASSERT_TRUE(QResource::registerResource(mRcc));
    }
    void TearDown() override { QResource::unregisterResource(mRcc); }

    // Takes a path without a leading slash. A missing page and an empty one both give an empty
    // array, and the callers treat both as missing.
    static QByteArray resource(const QString& path)
    {
        QFile file(QStringLiteral(":/") + path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What a page must say of the parameter: its names, description, unit
    // and limits. Empty when it says all, else what it lacks.
    static QStringList lacking(const QByteArray& page, const zel::param::Param* p)
    {
        QStringList missing;
        const QStringList texts = {p->uiNameLong(), p->uiNameShort(), p->helpString(),
                                   HelpPageCatalogue::unitOf(p), HelpPageCatalogue::limitsOf(p)};
        for (const QString& text : texts) {
            // Puts the text into the form it has in the page. A help string "a < b", newline, "c"
            // is searched for as "a &lt; b<br/>c"; the raw text would be reported as lacking.
            QString html = text.toHtmlEscaped();
            html.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
            // An empty text, for instance of a parameter without a unit, asks nothing of the page.
            if (!text.isEmpty() && !page.contains(html.toUtf8()))
                missing << text;
        }
        return missing;
    }

    const QString mRcc = QString::fromLocal8Bit(HELP_RCC);
};

TEST_F(HelpResourceTest, EveryLeafOfEveryProductFindsItsOwnPage)
{
    using zel::param::Transaction;
    QTemporaryDir scratch;
    // vorl comes up before System and goes down after it.
    zel::vorl::init();
    zel::param::System::init();
    // As the start-up registers them: the views of the files' sessions.
    zel::session::registerViewClasses();
    zel::config::registerClasses();
    auto* files = static_cast<zel::param::ParamList*>(zel::param::System::instance()->files());
    // Faults are gathered instead of asserted, so one run lists the gaps of all products.
    QStringList faults;
    int pages = 0;
    for (const auto& choice : zel::config::Config::ProductId::productList()) {
        const QString id = choice.value.toString();
        zel::config::File* file = HelpPageCatalogue::addProductFile(id, scratch.path());
        // Stays open until the end of this round and therefore also covers the removal of the file
        // below.
        Transaction guard;
        // The family is the folder that holds the product's own set of pages.
        const QString family = file->config()->productMap()->value().value(QStringLiteral("productClass")).toString();
        EXPECT_FALSE(family.isEmpty()) << qPrintable(id);
        HelpPageCatalogue::visitProductFile(file, [&](const zel::param::Param* p) {
            const QString page = p->helpFile();
            if (page.isEmpty())
                return;
            // Counts just the leaves that name a page; those without one returned above.
            ++pages;
            const QString where = id + QStringLiteral(": ") + p->className() + QStringLiteral(" ") + page;
            if (!HelpPageCatalogue::isHelpPath(page)) {
                faults << where + QStringLiteral(" is no help path");
                return;
            }
            // The configuration's item model asks for "<family>/<page>"; a
            // tree without a file for the page itself.
            for (const QString& path : {family + QLatin1Char('/') + page, page}) {
                const QByteArray html = resource(path);
                if (html.isEmpty())
                    faults << where + QStringLiteral(" missing at ") + path;
                else if (const QStringList missing = lacking(html, p); !missing.isEmpty())
                    faults << where + QStringLiteral(" at ") + path + QStringLiteral(" lacks ") +
                                  missing.join(QStringLiteral(" | "));
            }
        });
        // Removed before the next product is added, so the products are checked one at a time.
        files->removeChild(file);
    }
    zel::param::System::deInit();
    zel::vorl::deInit();
    // Guards against an empty pass: if the visit reached no leaves, there would be no faults
    // either.
    EXPECT_GT(pages, 200);
    // A message names the product, class and page but not the leaf's place in the tree, so like
    // leaves of several probes repeat it.
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
    EXPECT_FALSE(resource(QStringLiteral("help/en/index.html")).isEmpty());
}

// What the inspector sees: the page the probe page's model names for a
// leaf, shown by the help dock, reads the leaf's names and limits.
TEST_F(HelpResourceTest, TheHelpDockShowsTheProbeLeafsOwnPage)
{
    QTemporaryDir scratch;
    zel::vorl::init();
    zel::param::System::init();
    {
        // The block ends before the shutdown below, so that the dock and the model are destroyed
        // while System still exists.
        zel::config::File* file = HelpPageCatalogue::addProductFile(QStringLiteral("calden"), scratch.path());
        // The model is rooted at the probes, which is why the paths below begin with "#0", the
        // first probe.
        zel::config::ConfigModel model(file->config()->probes(), nullptr, QStringLiteral("probes"));
        HelpDisplayDock dock(nullptr, QStringLiteral("HelpDisplayDock"));
        struct Case { const char* leaf; const char* page; const char* text; };
        // The expected pages carry the family prefix that the model adds. The texts cover a name,
        // limits and a help string in turn.
        const Case cases[] = {
            {"#0/pulseWidth", "calden/help/en/probe_pulse_width.html", "Pulse Width"},
            {"#0/nbElementsDim1", "calden/help/en/probe_nb_elmt_dim1_dim2.html", "Limits: 1 to 128"},
            {"#0/manufacturer", "calden/help/en/probe_identifiers.html", "Probe manufacturing company."},
        };
        // An item without a page shows the index; a page the resource
        // lacks says so.
        dock.setHtml(QString());
        EXPECT_EQ(dock.browser()->source(), QUrl(QStringLiteral("qrc:/help/en/index.html")));
        EXPECT_TRUE(dock.browser()->toPlainText().contains(QLatin1String("Echoplan help")));
        dock.setHtml(QStringLiteral("help/en/no_such_page.html"));
        EXPECT_EQ(dock.browser()->toPlainText(), QStringLiteral("This item has no help page."));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.leaf);
            bool ok = false;
            // A path the model cannot resolve must stop the test, since an invalid index would
            // merely yield an empty page, which the dock shows as the index.
            const QModelIndex index = model.indexFromPath(QString::fromLatin1(c.leaf), &ok, 0);
            ASSERT_TRUE(ok);
            const QString page = index.data(zel::param::Model::HelpFileRole).toString();
            EXPECT_EQ(page, QString::fromLatin1(c.page));
            dock.setHtml(page);
            EXPECT_TRUE(dock.browser()->toPlainText().contains(QString::fromUtf8(c.text)))
                << qPrintable(dock.browser()->toPlainText());
        }
        zel::param::Transaction guard;
        static_cast<zel::param::ParamList*>(zel::param::System::instance()->files())->removeChild(file);
    }
    zel::param::System::deInit();
    zel::vorl::deInit();
}

// In every offered language the help dock shows the leaf's page in that
// language, its names, help, choices and the link to the index included;
// in English the English page.
TEST_F(HelpResourceTest, TheHelpDockShowsThePageInTheInterfacesLanguage)
{
    QTemporaryDir scratch;
    zel::vorl::init();
    zel::param::System::init();
    // The transaction ends when the lambda returns, so the language is set before the dock is
    // asked for a page.
    auto setLanguage = [](int language) {
        zel::param::Transaction guard;
        auto* prefs = dynamic_cast<zel::param::Prefs*>(zel::param::System::instance()->prefs());
        prefs->language().setValue(zel::enums::Prefs::Language::Value(language));
    };
    {
        HelpDisplayDock dock(nullptr, QStringLiteral("HelpDisplayDock"));
        const QString page = QStringLiteral("calden/help/en/probe_pulse_width.html");
        // Walks the values 0 to 9 and skips those not offered. Value 0 is English.
        for (int language = 0; language < 10; ++language) {
            const QString code = zel::param::Prefs::Language::localeCode(language);
            if (!zel::param::Prefs::Language::isOffered(language))
                continue;
            SCOPED_TRACE(code.toStdString());
            setLanguage(language);
            dock.setHtml(page);
            const QString folder = language == 0 ? QStringLiteral("en") : code;
            // The request names the English path throughout; the dock has to swap the "en" folder
            // for that of the current language.
            EXPECT_EQ(dock.browser()->source(),
                      QUrl(QStringLiteral("qrc:/calden/help/%1/probe_pulse_width.html").arg(folder)));
            const QString shown = dock.browser()->toPlainText();
            // The expected words come from the same translations the program uses. Without a
            // translation, translate() returns the English source text.
            for (const QString& text : { QCoreApplication::translate("Parameter::PulseWidth", "Pulse Width"),
                                         QCoreApplication::translate("HelpPageCatalogue", "Contents") })
                EXPECT_TRUE(shown.contains(text)) << qPrintable(text) << "\n" << qPrintable(shown);
            // Closes the gap that leaves: an untranslated page and an untranslated "Contents"
            // would agree with each other above.
            if (language != 0) {
                EXPECT_FALSE(shown.contains(QLatin1String("Contents"))) << qPrintable(shown);
            }
            // The hand-written pages are the language's own, and their links
            // lead to the language's own pages too.
            const QString lang = QStringLiteral("lang=\"%1\"").arg(QString(folder).replace(QLatin1Char('_'), QLatin1Char('-')));
            for (const QString& name : { QStringLiteral("index.html"), QStringLiteral("program.html") }) {
                SCOPED_TRACE(name.toStdString());
                dock.setHtml(name == QLatin1String("index.html") ? QString() : QStringLiteral("help/en/") + name);
                const QUrl source = dock.browser()->source();
                EXPECT_EQ(source, QUrl(QStringLiteral("qrc:/help/%1/%2").arg(folder, name)));
                // Drops the leading slash of the URL path, because resource() adds its own.
                const QByteArray html = resource(source.path().mid(1));
                EXPECT_TRUE(html.contains(lang.toUtf8())) << html.left(120).constData();
                const QString title = dock.browser()->documentTitle();
                EXPECT_FALSE(title.isEmpty());
                // A title equal to the English one in another language's folder means that the
                // page there is just a copy.
                const QString english = name == QLatin1String("index.html") ? QStringLiteral("Echoplan help")
                                                                            : QStringLiteral("The program window");
                if (language == 0) {
                    EXPECT_EQ(title, english);
                } else {
                    EXPECT_NE(title, english);
                }
                const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
                int links = 0;
                for (auto match = href.globalMatch(QString::fromUtf8(html)); match.hasNext(); ++links) {
                    // Links are relative to the page. From "qrc:/help/en/program.html",
                    // "index.html" leads to "qrc:/help/en/index.html". A fragment is not part of
                    // path(), so a link within the page is checked against the page itself.
                    const QUrl target = source.resolved(QUrl(match.next().captured(1)));
                    // A missing target reads as an empty array and fails here as well.
                    EXPECT_TRUE(resource(target.path().mid(1)).contains(lang.toUtf8())) << qPrintable(target.toString());
                }
                // Without a link found, the loop above would have checked nothing.
                EXPECT_GT(links, 0);
            }
            // A page of no language's resource still shows.
            dock.setHtml(QStringLiteral("help/en/no_such_page.html"));
            // The wording depends on the language, so the test asks just for some text.
            EXPECT_FALSE(dock.browser()->toPlainText().isEmpty());
        }
        // The loop leaves the last offered language set. The preference can be put back only while
        // System is still up.
        setLanguage(0);
    }
    zel::param::System::deInit();
    zel::vorl::deInit();
}

// Pages named anywhere in the program's sources, parameters of the views,
// cursors and preferences included, resolve for every product family.
TEST_F(HelpResourceTest, EveryPageTheSourcesNameResolvesForEveryFamily)
{
    // Matches a complete literal that begins right at the quote. Paths with a family prefix or put
    // together from pieces at run time are not found this way.
    const QRegularExpression literal(QStringLiteral("\"(help/en/[A-Za-z0-9][A-Za-z0-9_./-]*\\.html)\""));
    QSet<QString> named;
    QDirIterator it(QStringLiteral(ECHOPLAN_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Tests name pages that are absent on purpose, such as "help/en/no_such_page.html".
        if (path.contains(QLatin1String("/tests/")) || path.contains(QLatin1String("/build/")))
            continue;
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(source.readAll());
        for (auto match = literal.globalMatch(text); match.hasNext();)
            named.insert(match.next().captured(1));
    }
    // A wrong source folder would give an empty set and let the test pass without checking a page.
    EXPECT_GT(named.size(), 200);
    const QStringList families = zel::platform::productFamilies();
    // Likewise, an empty list of families would leave just the plain paths to check.
    EXPECT_TRUE(families.contains(QStringLiteral("mirel")) && families.contains(QStringLiteral("calden")));
    QStringList missing;
    for (const QString& page : qAsConst(named)) {
        // The empty string stands for the page without a family. With the families "mirel" and
        // "calden", a page is looked up at three paths.
        for (const QString& family : families + QStringList{QString()}) {
            const QString path = family.isEmpty() ? page : family + QLatin1Char('/') + page;
            if (resource(path).isEmpty())
                missing << path;
        }
    }
    // A QSet has no fixed order; sorting keeps the message the same from run to run.
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " missing:\n" << qPrintable(missing.join(QLatin1Char('\n')));
}

} // namespace
