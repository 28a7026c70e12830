#include "ylib/filehold.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace zel {

namespace {

// Longer than a look at a hold by another process takes.
constexpr int kProbeWaitMs = 500;

std::unique_ptr<QLockFile> lockOf(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(FileHold::lockPathOf(path));
    // A hold lasts as long as its writer runs, however long a copy or a
    // recording takes: only a lock whose process is gone is stale.
    lock->setStaleLockTime(0);
    return lock;
}

// The name of the program a running process runs, empty when it cannot be
// read; the lock file records its writer's the same way.
QString programNameOf(qint64 pid)
{
    QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    // A program replaced on disk while it runs is still that program.
    const QString replaced = QStringLiteral(" (deleted)");
    if (target.endsWith(replaced))
        target.chop(replaced.size());
    return target.isEmpty() ? QString() : QFileInfo(target).fileName();
}

// Whether no process holds the lock file's own lock: its writer takes it on
// the file it has just made, before it writes its name, and keeps it until
// it lets go. Taken for a moment and let go.
bool isUnlockedFile(const QString& lockPath)
{
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool unlocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (unlocked)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return unlocked;
}

} // namespace

FileHold::FileHold(const QString& path)
    : mPath(path)
    , mLock(lockOf(path))
{
    // Another process's look at the hold takes the lock for a moment: wait
    // that out rather than go without the hold.
    if (!takeLock(*mLock, lockPathOf(path), kProbeWaitMs))
        mLock.reset();
}

FileHold::~FileHold() = default;

bool FileHold::isHeld() const
{
    return mLock && mLock->isLocked();
}

QString FileHold::lockPathOf(const QString& path)
{
    return path + QStringLiteral(".lock");
}

bool FileHold::isStaleLock(const QString& lockPath)
{
    if (!QFileInfo::exists(lockPath))
        return false;
    qint64 pid = 0;
    QString host;
    QString program;
    if (QLockFile(lockPath).getLockInfo(&pid, &host, &program) && pid > 0) {
        // Another machine's process cannot be judged from here.
        if (!host.isEmpty() && host != QSysInfo::machineHostName())
            return false;
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            return true;
        const QString running = programNameOf(pid);
        return !running.isEmpty() && !program.isEmpty() && running != QFileInfo(program).fileName();
    }
    // No holder named: one killed between making the file and writing its
    // name, which QLockFile never takes for stale.
    return isUnlockedFile(lockPath);
}

bool FileHold::takeLock(QLockFile& lock, const QString& lockPath, int timeoutMs)
{
    if (lock.tryLock(0))
        return true;
    if (lock.error() == QLockFile::LockFailedError && isStaleLock(lockPath))
        QFile::remove(lockPath);
    return lock.tryLock(timeoutMs);
}

bool FileHold::isHeldByAnyProcess(const QString& path)
{
    const std::unique_ptr<QLockFile> probe = lockOf(path);
    if (probe->tryLock(0)) {
        probe->unlock();
        return false;
    }
    if (probe->error() != QLockFile::LockFailedError)
        return false;
    // QLockFile removes a stale lock it can read where the disk allows. A
    // read-only disk keeps it, and one of a writer killed before it wrote
    // its name stays: neither is a hold, or it would hide what the killed
    // writer left for good.
    const QString lockPath = lockPathOf(path);
    if (!isStaleLock(lockPath))
        return true;
    QFile::remove(lockPath);
    return false;
}

} // namespace zel
