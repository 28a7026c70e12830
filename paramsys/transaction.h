// The one process-wide transaction of the parameter tree.
//
// Every read or change of the tree happens while the calling thread holds it.
// A thread enters by placing a Transaction guard on its stack; guards nest on
// the holding thread and only count. When the outermost guard ends, the
// parameters changed since the thread took the transaction are validated, then
// committed or rolled back as a whole, and the lock is released. The class also
// keeps the affected set, the transaction id, the validation-failure channel and
// the per-branch undo stacks.
#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>

class QObject;
class QThread;

namespace zel {
namespace param {

class Param;

namespace transactionthread {
// The calling thread's QThread, once its first guard asked: read inline by
// every guard. The library is loaded with the program, so the word sits in
// the static thread-local block and is read without a call.
extern __thread QThread* tCurrent __attribute__((tls_model("initial-exec")));
} // namespace transactionthread

class Transaction
{
public:
    explicit Transaction(bool readOnly = false)
    {
        if (sOwner.load(std::memory_order_acquire) != currentThread())
            acquire(readOnly);
        sDepth.store(sDepth.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
    // Never throws: the outermost guard catches whatever validation, commit or
    // rollback throw, logs it, and always releases the lock.
    ~Transaction() noexcept
    {
        const int depth = sDepth.load(std::memory_order_relaxed);
        if (depth == 1)
            release();
        else
            sDepth.store(depth - 1, std::memory_order_relaxed);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Validates the changes so far; commits them when valid, rolls them back
    // otherwise. The caller must hold the transaction, which stays open.
    static bool validateAndCommitOrCancel();
    // The name the session and the file use for it.
    static bool finish() { return validateAndCommitOrCancel(); }
    // As finish(), and a refusal's reason in `reason` for a caller that
    // reports it itself (the validation-failure channel hears it too).
    static bool finish(QString& reason);
    // As validateAndCommitOrCancel(), but a refused change is rolled back
    // without a word on the validation-failure channel: for a caller that
    // batched changes to save commits and redoes them one commit at a time
    // when the batch is refused, so that the failing step alone is refused
    // and reported, as it would have been without the batch.
    static bool commitOrRollBackQuietly();

    static bool isActive(bool forWriting);
    static quint64 currentId();
    static bool isOpen();
    static int state();
    static bool hasAffected();
    static void addAffected(Param* param);
    static void removeAffected(Param* param);
    static bool isAffected(const Param* param);

    // Lets other threads at the tree while the calling thread waits: pending
    // changes end as at the outermost guard and the lock is released; resume()
    // takes it again with the depth that suspend() kept. Each thread keeps its
    // own stack of suspensions, so they nest and never mix between threads.
    static void suspend();
    static void resume();

    static bool connectFailReason(QObject* receiver, const char* slot);
    static bool disconnectFailReason(QObject* receiver, const char* slot);
    static bool connectFailReasonToSlot(QObject* receiver, const char* slot)
    {
        return connectFailReason(receiver, slot);
    }

    // Undo stacks, one per branch.
    static void enableUndoOnBranch(Param& branch);
    static void disableUndoOnBranch(Param& branch);
    static unsigned int undoStackDepth(Param& branch);
    static bool connectStackChangedToSlot(Param& branch, QObject* receiver, const char* slot);
    static void resetUndoOnBranch(Param& branch);
    static bool undoLastOnBranch(Param& branch);
    static Param* suspendUndoOnBranch(Param* p, bool suspend, bool searchUpwards);
    static Param* holdUndoOnBranch(Param* p, bool hold, bool searchUp)
    {
        return suspendUndoOnBranch(p, hold, searchUp);
    }
    static void setUndoSuspended(bool suspended);

    // The validation step on its own (state 3 while it runs).
    static bool Validate(QString& reason);

private:
    static QThread* currentThread()
    {
        QThread* thread = transactionthread::tCurrent;
        return thread ? thread : firstAskOfThread();
    }
    static QThread* firstAskOfThread();
    static void acquire(bool readOnly);
    static void release() noexcept;
    static void commit();
    static void rollback();
    static bool validate(QString& reason, bool report);
    // Commits when the validation passes, else rolls back; `report` says
    // whether a refusal goes to the validation-failure channel.
    static bool commitIfValid(QString& reason, bool report);

    static std::atomic<QThread*> sOwner;
    static std::atomic<int> sDepth;
};

} // namespace param
} // namespace zel
