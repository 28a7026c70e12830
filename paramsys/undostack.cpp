#include "paramsys/undostack.h"

#include "paramsys/param.h"

namespace zel {
namespace param {
namespace transactionPrivate {

// Out of line: QPointer needs the whole Param to hand it out.
Param* UndoStack::branch() const
{
    return mBranch.data();
}

UndoStack::UndoStack(Param* branch) : mBranch(branch)
{
    reset();
}

void UndoStack::reset()
{
    mSnapshots.clear();
    mLastStamp = nextChangeStamp();
    if (mBranch)
        mSnapshots.append(ParamDoc(mBranch.data(), ParamDoc::normal, mLastStamp));
}

bool UndoStack::takeSnapshot()
{
    Param* branch = mBranch.data();
    if (!branch)
        return false;
    const quint64 stamp = branch->lastChangeStamp(true, true);
    if (stamp <= mLastStamp)
        return false;
    mLastStamp = stamp;
    ParamDoc doc(branch, ParamDoc::normal, stamp);
    if (!mSnapshots.isEmpty() && doc == mSnapshots.first())
        return false;
    if (mSnapshots.size() >= maxSnapshots)
        mSnapshots.removeLast();
    mSnapshots.prepend(doc);
    emit stackChanged(branch);
    return true;
}

} // namespace transactionPrivate
} // namespace param
} // namespace zel
