#pragma once

#include <QtGlobal>

namespace zel {

// A block-scoped switch deciding, for the calling thread only, whether
// VersionException::check refuses older stored versions. Scopes nest: the
// innermost one alive in the thread decides.
class Q_DECL_EXPORT VersionCheckScope
{
public:
    explicit VersionCheckScope(bool rejectOlder);
    ~VersionCheckScope();
    VersionCheckScope(const VersionCheckScope&) = delete;
    VersionCheckScope& operator=(const VersionCheckScope&) = delete;

    bool rejectOlder() const { return mRejectOlder; }

    // False when the calling thread has no scope alive, else the flag of its
    // innermost scope.
    static bool rejectsOlder();

private:
    const bool mRejectOlder;
};

} // namespace zel
