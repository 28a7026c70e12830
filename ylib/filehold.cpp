#include "ylib/filehold.h"

#include <QLockFile>

namespace zel {

namespace {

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
    if (!mLock->tryLock(0))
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
