#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class QLockFile;

// A hold on a file this process writes for a while, a partial copy of a
// save or a recording: a lock file beside it, "<file>.lock", that names the
// process. Another instance of the program reads it before it touches such
// a file at its start; a hold a killed process left counts as none.

namespace zel {

class Q_DECL_EXPORT FileHold
{
public:
    // Takes the hold on `path`; holds nothing when another running process
    // holds it, or when no lock file can be made beside it.
    explicit FileHold(const QString& path);
    ~FileHold();
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    bool isHeld() const;
    QString path() const { return mPath; }

    static QString lockPathOf(const QString& path);
    // Whether a running process, this one included, holds `path`. A stale
    // lock file (its process gone) is no hold; it is removed on the way
    // where the disk allows.
    static bool isHeldByAnyProcess(const QString& path);

    // Whether the lock file at `lockPath` (a QLockFile's) is left by a
    // process that is gone: one of this machine that runs no more or whose
    // number another program took, or one killed before it wrote its name.
    static bool isStaleLock(const QString& lockPath);
    // Takes `lock` (its file at `lockPath`) within `timeoutMs`, first
    // removing a stale lock file that QLockFile itself would wait on.
    static bool takeLock(QLockFile& lock, const QString& lockPath, int timeoutMs);

private:
    QString mPath;
    std::unique_ptr<QLockFile> mLock;
};

} // namespace zel
