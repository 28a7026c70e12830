#include "ylib/filehold.h"

#include <QLockFile>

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

} // namespace

FileHold::FileHold(const QString& path)
    : mPath(path)
    , mLock(lockOf(path))
{
    // Another process's look at the hold takes the lock for a moment: wait
    // that out rather than go without the hold.
    if (!mLock->tryLock(kProbeWaitMs))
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

bool FileHold::isHeldByAnyProcess(const QString& path)
{
    const std::unique_ptr<QLockFile> probe = lockOf(path);
    if (probe->tryLock(0)) {
        probe->unlock();
        return false;
    }
    return probe->error() == QLockFile::LockFailedError;
}

} // namespace zel
