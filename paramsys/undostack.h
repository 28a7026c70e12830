// The undo history of one branch: XML snapshots taken at commit, newest first.
//
// Owned by the transaction's undo registry, one per branch; not copyable. The
// branch is watched through a guarded pointer, so a deleted branch leaves no
// dangling pointer behind.
#pragma once

#include "paramsys/paramdoc.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace zel {
namespace param {

class Param;

namespace transactionPrivate {

class UndoStack : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxSnapshots = 25;

    // Starts the history with one snapshot of the branch as it is now.
    explicit UndoStack(Param* branch);

    // Records the branch when it changed since the last snapshot; true when a
    // snapshot was added.
    bool takeSnapshot();
    bool pushSnapshot() { return takeSnapshot(); }
    // Drops the history and starts again from the current state.
    void reset();

    Param* branch() const;
    bool isSuspended() const { return mSuspended; }
    void setSuspended(bool suspended) { mSuspended = suspended; }
    quint64 lastSnapshotStamp() const { return mLastStamp; }
    void setLastSnapshotStamp(quint64 stamp) { mLastStamp = stamp; }
    QList<ParamDoc>& snapshots() { return mSnapshots; }
    int depth() const { return mSnapshots.size(); }

signals:
    void stackChanged(zel::param::Param* pParam);

private:
    bool mSuspended = false;
    quint64 mLastStamp = 0;
    QPointer<Param> mBranch;
    QList<ParamDoc> mSnapshots;
};

} // namespace transactionPrivate
} // namespace param
} // namespace zel
