// Holds on files a process writes, and what writers killed while they held
// them leave: the next start removes every partial copy and lock file a
// killed save left, and a hold whose process is gone is none, also where a
// read-only disk keeps its lock file.
#include "testsupport/killablechild.h"
#include "testsupport/smallfilesystem.h"
#include "ylib/filehold.h"
#include "ylib/partialcopy.h"
#include "ylib/programsettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <unistd.h>

using zel::FileHold;

namespace {

using testsupport::KillableChild;

// Every file of the folder, hidden ones included, by name.
QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

} // namespace

// Saves killed at any point of their copy, its note and its hold: after the
// next start's clean-up only the saved files are left, no partial copy and
// no lock file beside them.
TEST(FileHold, SavesKilledDuringTheirHoldLeaveNothingBehindTheNextStart)
{
    QTemporaryDir dir;
    constexpr int kKills = 20;
    constexpr int kTargets = 3;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        KillableChild saver([&dir](int reports) {
            for (int save = 0;; ++save) {
                const QFileInfo target(dir.filePath(QStringLiteral("export%1.csv").arg(save % kTargets)));
                if (!zel::partialcopy::replaceWithBytes(target, QByteArray(512, 'c')).isEmpty())
                    ::_exit(1);
                KillableChild::report(reports);
            }
        });
        ASSERT_TRUE(saver.started());
        // Killed right after a save, as the next one begins, a few saves
        // in: the kills fall on every step of a save.
        ASSERT_TRUE(saver.waitForReports(1 + kill % 4));
        saver.kill();
    }
    zel::partialcopy::removeNotedCopies();
    // Nor the lock of the notes themselves, which every later save takes.
    EXPECT_FALSE(QFileInfo::exists(zel::programSettings().fileName() + QStringLiteral(".partialcopies.lock")));
    QStringList expected;
    for (int t = 0; t < kTargets; ++t)
        expected << QStringLiteral("export%1.csv").arg(t);
    EXPECT_EQ(filesIn(dir.path()).join(QLatin1Char(' ')).toStdString(),
              expected.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(zel::partialcopy::removeNotedCopies(), 0);
}

// A hold is a running process's: a lock file whose process is gone is
// none, on a read-only disk too, where it cannot be removed; one whose
// process still runs, or that this machine cannot judge, is a hold.
TEST(FileHold, ALockOfAProcessThatIsGoneIsNoHoldOnAReadOnlyDisk)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("disk"));
    const testsupport::SmallFileSystem disk(folder, 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const auto path = [&folder](const char* name) { return QDir(folder).filePath(QLatin1String(name)); };
    const auto holder = [](const QString& held) {
        return [held](int reports) {
            const FileHold hold(held);
            if (!hold.isHeld())
                ::_exit(1);
            KillableChild::report(reports);
            ::pause();
        };
    };
    // Recordings whose writers were killed, a lock whose process number now
    // belongs to another program (this test's), and one written on another
    // machine.
    const char* const names[] = {"killed.utdata.tmp", "killed-later.utdata.tmp", "reused.utdata.tmp",
                                 "elsewhere.utdata.tmp"};
    for (const char* name : names) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    KillableChild killed(holder(path("killed.utdata.tmp")));
    ASSERT_TRUE(killed.waitForReports(1));
    killed.kill();
    const auto writeLock = [&](const char* name, qint64 pid, const QString& program, const QString& host) {
        QFile lock(FileHold::lockPathOf(path(name)));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QString::number(pid).toUtf8() + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n');
    };
    writeLock("reused.utdata.tmp", ::getpid(), QStringLiteral("another-program"), QSysInfo::machineHostName());
    writeLock("elsewhere.utdata.tmp", 1, QStringLiteral("echoplan"), QStringLiteral("another-machine.example"));
    {
        // While its writer runs it is held; the disk can only be made
        // read-only once no file on it is open for writing.
        KillableChild running(holder(path("killed-later.utdata.tmp")));
        ASSERT_TRUE(running.waitForReports(1));
        EXPECT_TRUE(FileHold::isHeldByAnyProcess(path("killed-later.utdata.tmp")));
    }

    ASSERT_TRUE(disk.makeReadOnly());
    const struct
    {
        const char* name;
        bool held;
    } cases[] = {
        {"killed.utdata.tmp", false},
        {"killed-later.utdata.tmp", false},
        {"reused.utdata.tmp", false},
        {"elsewhere.utdata.tmp", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFileInfo::exists(FileHold::lockPathOf(path(c.name))));
        EXPECT_EQ(FileHold::isHeldByAnyProcess(path(c.name)), c.held);
        EXPECT_TRUE(QFileInfo::exists(FileHold::lockPathOf(path(c.name)))) << "the disk keeps every lock file";
    }
}
