// A deterministic end for a test process: its own threads are gone before
// the leak check at exit stops the world. Qt's threads are detached: a
// QThread that wait() saw finish, a thread-pool thread let go, Qt's D-Bus
// thread stopped by its global's destructor, all still run their last
// instructions for a while, and so do TBB's workers, which TBB lets go at
// exit without waiting; under load LeakSanitizer's tracer could meet one of
// them mid-exit and fail ("Tracer caught signal 11").
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#if defined(ECHOPLAN_TEST_TBB)
#include <oneapi/tbb/global_control.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

// Threads of libraries that live as long as the process, idle: Mesa's
// rendering threads and GLib's main, D-Bus and settings threads.
inline bool livesWithTheProcess(const QByteArray& name)
{
    for (const char* prefix : {"llvmpipe", "gmain", "gdbus", "dconf", "pool-spawner", "gallium"}) {
        if (name.startsWith(prefix))
            return true;
    }
    return false;
}

// The name of this process's thread `tid`; empty once it is gone.
inline QByteArray threadName(const QString& tid)
{
    QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

// The ids of the threads other than the calling one and those above.
inline QStringList otherThreads()
{
    QStringList tids;
    const QString self = QString::number(::gettid());
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (tid == self)
            continue;
        const QByteArray name = threadName(tid);
        // A thread gone between the listing and the read is gone.
        if (!QFile::exists(QStringLiteral("/proc/self/task/%1").arg(tid)) || livesWithTheProcess(name))
            continue;
        tids << tid;
    }
    return tids;
}

// A thread left at exit, for the report: its name, id, scheduler state and
// the kernel function it waits in, which tell a worker asleep for good from
// one still on its way out.
inline QString describedThread(const QString& tid)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
    // The state follows the name in parentheses, which may itself hold one.
    const int afterName = line.lastIndexOf(')');
    const QByteArray state = afterName > 0 ? line.mid(afterName + 2, 1) : QByteArray("?");
    QFile wchan(QStringLiteral("/proc/self/task/%1/wchan").arg(tid));
    const QByteArray waitsIn = wchan.open(QIODevice::ReadOnly) ? wchan.readAll().trimmed() : QByteArray();
    QString described = QStringLiteral("%1 (%2, %3").arg(QString::fromLocal8Bit(threadName(tid)), tid,
        QString::fromLatin1(state));
    if (!waitsIn.isEmpty() && waitsIn != "0")
        described += QStringLiteral(" in ") + QString::fromLatin1(waitsIn);
    return described + QLatin1Char(')');
}

// Every thread with its name and scheduler state, for the record printed
// when a sanitizer ends the process.
inline QByteArray allThreadStates()
{
    QByteArray out;
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        if (stat.open(QIODevice::ReadOnly))
            out += "  " + stat.readAll().left(64).trimmed() + '\n';
    }
    return out;
}

// Never destroyed: the leak check and its death callback run after the
// destructors of statics.
inline QByteArray& threadsAtTheLeakCheck()
{
    static QByteArray* states = new QByteArray;
    return *states;
}

// A sanitizer that gives up at exit (its leak check's tracer has crashed
// under load, once in hundreds of runs) says only where its own code was:
// the threads that were there when the check began and the executable
// mappings name what it met.
inline void printWhatTheProcessHeldAtDeath()
{
    if (threadsAtTheLeakCheck().isEmpty())
        return;
    std::fprintf(stderr, "threads when the leak check began:\n%s", threadsAtTheLeakCheck().constData());
    std::fprintf(stderr, "threads now:\n%s", allThreadStates().constData());
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    std::fprintf(stderr, "executable mappings:\n");
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains(" r-xp "))
            std::fprintf(stderr, "  %s\n", line.constData());
    }
}

// Waits until no other thread is left; names the ones still there after
// three seconds (a thread that long alive is not mid-exit, but it may be a
// fault of the test or of the code it ran).
inline void waitForOtherThreadsToEnd()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (QStringList left = otherThreads(); !left.isEmpty(); left = otherThreads()) {
        if (std::chrono::steady_clock::now() > deadline) {
            QStringList described;
            for (const QString& tid : qAsConst(left))
                described << describedThread(tid);
            std::fprintf(stderr, "threads still running at exit: %s\n", qPrintable(described.join(QStringLiteral(", "))));
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    threadsAtTheLeakCheck() = allThreadStates();
}

#if defined(__SANITIZE_ADDRESS__)
// The exit status of a leak check that found leaks in its child.
constexpr int kLeaksFound = 23;

// The leak check, in a forked copy of the process: the same memory, one
// thread. Its tracer has crashed at exit once in hundreds of runs with no
// other thread left ("Tracer caught signal 11"); a sanitizer that gives up
// has checked nothing, so the copy is checked again, up to three times.
// The leaks found are the ones the process itself would report; the copy
// prints them. Returns whether the check ran to its end, and its verdict.
inline bool leakCheckInACopy(bool* leaked)
{
    for (int attempt = 1; attempt <= 3; ++attempt) {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid < 0)
            return false;
        if (pid == 0)
            ::_exit(__lsan_do_recoverable_leak_check() ? kLeaksFound : 0);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == kLeaksFound)) {
            *leaked = WEXITSTATUS(status) == kLeaksFound;
            return true;
        }
        std::fprintf(stderr, "the leak check gave up (attempt %d of 3)\n", attempt);
    }
    return false;
}

// At exit, after the destructors of Qt's globals (registered later, they run
// first) and before any library has begun to tear down: the wait, then the
// leak check. The process ends here with its own status, or the leak
// check's; the libraries' teardown after it would add nothing to check.
inline void checkLeaksAtExit(int status, void*)
{
    waitForOtherThreadsToEnd();
    bool leaked = false;
    if (!leakCheckInACopy(&leaked)) {
        // Checked here, as before, if no copy could finish.
        __lsan_do_leak_check();
        return;
    }
    std::fflush(nullptr);
    ::_exit(leaked && status == 0 ? kLeaksFound : status);
}
#endif

// The workers of TBB, where VTK runs its parallel loops: left alone they
// are let go by TBB's own teardown at exit without a wait, and end after
// it. A process that made one of these first ends them with endWorkers(),
// once the tests and the application are done; elsewhere it does nothing.
class TbbWorkers
{
public:
#if defined(ECHOPLAN_TEST_TBB)
    TbbWorkers()
        : mHandle(tbb::attach {})
    {
    }
    void endWorkers()
    {
        if (mHandle && !tbb::finalize(mHandle, std::nothrow))
            std::fprintf(stderr, "TBB's workers could not be ended before exit\n");
    }

private:
    tbb::task_scheduler_handle mHandle;
#else
    void endWorkers() {}
#endif
};

// For main(), first: the wait and the leak check at exit. Only where a leak
// check runs.
inline void endThreadsBeforeTheLeakCheck()
{
#if defined(__SANITIZE_ADDRESS__)
    ::on_exit(checkLeaksAtExit, nullptr);
    __sanitizer_set_death_callback(printWhatTheProcessHeldAtDeath);
#endif
}

} // namespace testsupport
