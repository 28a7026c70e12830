// The echoplan program as a process: start-up and shut-down in their order,
// a fresh user folder, the hand-over of a second start, "--force", and the
// help pages it finds beside itself.
#include "echoplanR7/shell/helppagecatalogue.h"

#include "config/file.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "vorl/vorl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const char* const kProgram = ECHOPLAN_PROGRAM;

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHome.isValid());
        ASSERT_TRUE(QDir().mkpath(runtimeFolder()));
        ::chmod(QFile::encodeName(runtimeFolder()).constData(), 0700);
    }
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

    QProcess* start(const QStringList& arguments, bool exitAfterFirstPaint, const QString& folder = QString())
    {
        auto* process = new QProcess;
        mProcesses << process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), mHome.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), mHome.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), mHome.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        env.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        if (exitAfterFirstPaint)
            env.insert(QStringLiteral("ECHOPLAN_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(folder.isEmpty() ? mHome.path() : folder);
        process->start(QString::fromLocal8Bit(kProgram), arguments);
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
    // Reads what the process printed until `text` appears or it ends.
    static bool waitForOutput(QProcess* process, QByteArray& output, const QByteArray& text, int timeoutMs = 60000)
    {
        return QTest::qWaitFor(
            [&] {
                process->waitForReadyRead(50);
                output += process->readAllStandardOutput();
                return output.contains(text) || process->state() == QProcess::NotRunning;
            },
            timeoutMs)
            && output.contains(text);
    }
    static bool finishes(QProcess* process, QByteArray& output, int timeoutMs = 60000)
    {
        const bool done = QTest::qWaitFor(
            [&] {
                process->waitForFinished(50);
                output += process->readAllStandardOutput();
                return process->state() == QProcess::NotRunning;
            },
            timeoutMs);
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
    int at = 0;
    for (const char* line : {"\n\n\nSTARTING INIT...", "VORL INIT...", "STEP 2 ParamSys init",
                             "EchoplanR7: Loading preferences ...", "STARTING EXEC...", "first paint after",
                             "Saving preferences file", "DeInit() paramsys", "Finished."}) {
        const int found = output.indexOf(line, at);
        EXPECT_GE(found, 0) << line << "\n" << output.constData();
        if (found >= 0)
            at = found;
    }
    EXPECT_TRUE(QFileInfo(mHome.filePath(QStringLiteral("Documents/My Echoplan Files/db/palettes"))).isDir());
}

TEST_F(ProgramTest, ASecondStartHandsItsAbsolutePathOverAndForceStartsAnother)
{
    QProcess* first = start({}, false);
    QByteArray firstOutput;
    ASSERT_TRUE(waitForOutput(first, firstOutput, "STARTING EXEC...")) << firstOutput.constData();

    const QString startFolder = mHome.filePath(QStringLiteral("start"));
    ASSERT_TRUE(QDir().mkpath(startFolder));
    QFile file(startFolder + QStringLiteral("/plate.utcfg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QProcess* second = start({QStringLiteral("plate.utcfg"), QStringLiteral("ignored")}, false, startFolder);
    QByteArray secondOutput;
    ASSERT_TRUE(finishes(second, secondOutput, 30000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(secondOutput, QByteArray("Another instance of Echoplan is running.\nActivating existing Echoplan window.\n"));
    const QByteArray handed = QByteArray("Handed over to MainWindow_0: \"")
        + QFile::encodeName(QFileInfo(file).absoluteFilePath()) + '"';
    EXPECT_TRUE(waitForOutput(first, firstOutput, handed)) << firstOutput.constData();
    EXPECT_EQ(firstOutput.count(handed), 1);

    // "--force" anywhere: a full second instance that runs its own loop.
    QProcess* forced = start({QStringLiteral("--force")}, true);
    QByteArray forcedOutput;
    ASSERT_TRUE(finishes(forced, forcedOutput));
    EXPECT_EQ(forced->exitCode(), 0);
    EXPECT_TRUE(forcedOutput.contains("STARTING EXEC...")) << forcedOutput.constData();
    EXPECT_TRUE(forcedOutput.contains("Finished."));
}

TEST(HelpResourceTest, EveryPageThatAParameterNamesIsInTheHelpFile)
{
    const QString rcc = QString::fromLocal8Bit(HELP_RCC);
    ASSERT_TRUE(QFileInfo::exists(rcc));
    ASSERT_TRUE(QResource::registerResource(rcc));
    QTemporaryDir scratch;
    HelpPageCatalogue catalogue;
    catalogue.collectFromNewConfiguration(scratch.path());
    EXPECT_GT(catalogue.pages().size(), 20);
    for (auto page = catalogue.pages().cbegin(); page != catalogue.pages().cend(); ++page) {
        QFile resource(QStringLiteral(":/") + page.key());
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << qPrintable(page.key());
        EXPECT_TRUE(resource.readAll().contains(page.value().first().name.toHtmlEscaped().toUtf8()))
            << qPrintable(page.key());
    }
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/en/index.html")));
    QResource::unregisterResource(rcc);
}

} // namespace
