#include "paramsys/transaction.h"

#include "paramsys/addressindex.h"
#include "paramsys/orderedparamset.h"
#include "paramsys/param.h"
#include "paramsys/paramdoc.h"
#include "paramsys/undostack.h"
#include "paramsys/validationfailureemitter.h"

#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace zel {
namespace param {

std::atomic<QThread*> Transaction::sOwner{nullptr};
std::atomic<int> Transaction::sDepth{0};

namespace {

// The process-wide transaction state. The lock is not recursive: re-entry by
// the owner is counted in sDepth and never reaches it. Everything but the
// owner, depth, id and state word is touched by the owner alone.
std::mutex gMutex;
std::atomic<quint64> gId{0};
std::atomic<int> gState{0};
bool gReadOnly = false;
bool gUndoSuspended = false;
bool gUndoing = false;

// Takes the lock if it comes free within a moment. View threads hold the
// transaction for microseconds at a time (a peak search for every slice they
// draw), and a thread asleep on the lock is woken only after the others have
// passed it among themselves: the GUI thread building a sheet waited for tens
// of milliseconds. Spinning, it takes the lock as soon as it is let go.
bool spinForLock()
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
    for (;;) {
        for (int i = 0; i < 32; ++i) {
            if (gMutex.try_lock())
                return true;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        if (std::chrono::steady_clock::now() >= until)
            return false;
    }
}

// Depths kept by suspend(), one entry per suspension of the calling thread;
// 0 marks a suspension that released nothing.
thread_local std::vector<int> tSuspendedDepths;

OrderedParamSet& affectedSet()
{
    static OrderedParamSet* set = new OrderedParamSet; // outlives every parameter
    return *set;
}

std::vector<std::unique_ptr<transactionPrivate::UndoStack>>& undoStacks()
{
    static auto* stacks = new std::vector<std::unique_ptr<transactionPrivate::UndoStack>>;
    return *stacks;
}

// The stack of a branch (none for null); stacks whose branch was deleted are
// dropped on the way.
transactionPrivate::UndoStack* findStack(const Param* branch)
{
    auto& stacks = undoStacks();
    transactionPrivate::UndoStack* found = nullptr;
    for (auto it = stacks.begin(); it != stacks.end();) {
        if (!(*it)->branch()) {
            it = stacks.erase(it);
            continue;
        }
        if ((*it)->branch() == branch)
            found = it->get();
        ++it;
    }
    return found;
}

void purgeDeadStacks()
{
    findStack(nullptr);
}

transactionPrivate::UndoStack* stackOrThrow(Param& branch, const char* signature)
{
    transactionPrivate::UndoStack* stack = findStack(&branch);
    if (!stack)
        throw Exception(
            QStringLiteral("%1 %2 is not \"undo\" enabled").arg(QLatin1String(signature), branch.path()),
            Exception::SeverityFatal);
    return stack;
}

void logFatal(const QString& text) noexcept
{
    try {
        logger::fatal(text + QStringLiteral("\nBacktrace:\n") + getBackTrace(10).join(QLatin1Char('\n')));
    } catch (...) {
        // The logger itself failed: nothing is left to report with.
    }
}

// After validation, commit or rollback threw: leave no parameter marked.
void forgetAffected() noexcept
{
    try {
        OrderedParamSet& set = affectedSet();
        for (Param* p : set)
            p->clearAffected();
        set.clear();
    } catch (...) {
        // Already failing, and the caller logs why: the marks stay.
    }
    gState.store(2);
}

struct UndoingScope
{
    UndoingScope() { gUndoing = true; }
    ~UndoingScope() { gUndoing = false; }
};

} // namespace


namespace transactionthread {
__thread QThread* tCurrent __attribute__((tls_model("initial-exec"))) = nullptr;
} // namespace transactionthread

QThread* Transaction::firstAskOfThread()
{
    // QThread::currentThread() costs a look-up in Qt's own thread data each
    // time, and a thread's QThread never changes.
    transactionthread::tCurrent = QThread::currentThread();
    return transactionthread::tCurrent;
}

void Transaction::acquire(bool readOnly)
{
    // Only the GUI thread spins: its waits are the ones the user sees.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->thread() != currentThread() || !spinForLock())
        gMutex.lock();
    gId.fetch_add(1);
    gReadOnly = readOnly;
    gState.store(2);
    sOwner.store(currentThread(), std::memory_order_release);
}

void Transaction::release() noexcept
{
    try {
        if (!affectedSet().isEmpty())
            validateAndCommitOrCancel();
    } catch (const Exception& e) {
        logFatal(QStringLiteral("Transaction end failed: ") + e.message());
        forgetAffected();
    } catch (const std::exception& e) {
        logFatal(QStringLiteral("Transaction end failed: ") + QString::fromLocal8Bit(e.what()));
        forgetAffected();
    } catch (...) {
        logFatal(QStringLiteral("Transaction end failed with an unknown exception"));
        forgetAffected();
    }
    sOwner.store(nullptr, std::memory_order_release);
    gState.store(0);
    sDepth.store(0, std::memory_order_relaxed);
    gMutex.unlock();
}

bool Transaction::validateAndCommitOrCancel()
{
    if (!isActive(false))
        throw Exception(
            QStringLiteral("Transaction::validateAndCommitOrCancel() called outside the transaction"),
            Exception::SeverityFatal);
    QString reason(QLatin1String(""));
    return commitIfValid(reason, true);
}

bool Transaction::finish(QString& reason)
{
    if (!isActive(false))
        throw Exception(
            QStringLiteral("Transaction::finish() called outside the transaction"), Exception::SeverityFatal);
    // The validation writes its reason only into a string that is not null.
    reason = QLatin1String("");
    return commitIfValid(reason, true);
}

bool Transaction::commitOrRollBackQuietly()
{
    if (!isActive(false))
        throw Exception(
            QStringLiteral("Transaction::commitOrRollBackQuietly() called outside the transaction"),
            Exception::SeverityFatal);
    if (affectedSet().isEmpty())
        return true;
    QString reason(QLatin1String(""));
    return commitIfValid(reason, false);
}

bool Transaction::commitIfValid(QString& reason, bool report)
{
    if (validate(reason, report)) {
        commit();
        return true;
    }
    rollback();
    return false;
}

bool Transaction::Validate(QString& reason)
{
    return validate(reason, true);
}

bool Transaction::validate(QString& reason, bool report)
{
    const int saved = gState.load();
    gState.store(3);
    const OrderedParamSet& set = affectedSet();
    // A copy, as the set may change while its members are asked.
    std::vector<Param*> visit;
    visit.reserve(size_t(set.size()));
    for (Param* p : set)
        visit.push_back(p);
    const quint64 version = set.version();
    // Whether validation is on is asked of the parent chain. A change told
    // through dependencies leaves its members in runs of a few parents
    // interleaved (a point's coordinates, their companions, the
    // measurements), so the answers of the last parents are kept, by
    // address, for the walk.
    struct Answer
    {
        const Param* parent = nullptr;
        bool enabled = true;
    };
    constexpr size_t kAnswers = 32;
    Answer answers[kAnswers];
    const auto enabled = [&](const Param* p) {
        const int mode = p->validationMode();
        if (mode == 1 || mode == 2)
            return mode == 1;
        const Param* parent = p->parentParam();
        if (!parent)
            return true;
        Answer& kept = answers[(reinterpret_cast<quintptr>(parent) >> 4) % kAnswers];
        if (kept.parent != parent) {
            kept.parent = parent;
            kept.enabled = parent->isValidationEnabled();
        }
        return kept.enabled;
    };
    for (Param* p : visit) {
        if ((set.version() != version && !set.contains(p)) || !enabled(p))
            continue; // left the set while others were asked
        bool valid = true;
        try {
            valid = p->validateInTransaction(reason);
        } catch (const Exception& e) {
            logger::error(QStringLiteral("Transaction::Validate() failed while asking: ") + p->path() +
                          QStringLiteral(" exception: ") + e.message() + QStringLiteral(" reason: \"") + reason +
                          QLatin1Char('"'));
            continue;
        }
        if (!valid) {
            if (report)
                emit transactionPrivate::ValidationFailureEmitter::instance().failReason(reason, 0);
            gState.store(saved);
            return false;
        }
    }
    gState.store(saved);
    return true;
}

namespace {
// What a commit keeps while it walks the set. Commits run under the lock, so
// one set of lists serves them all and keeps its room; a commit inside a
// commit (a directly connected receiver that finishes the transaction) takes
// lists of its own.
struct CommitLists
{
    std::vector<Param*> committed;
    std::vector<Param*> batch;
    AddressIndex done;
    bool busy = false;
};

CommitLists& sharedCommitLists()
{
    static auto* lists = new CommitLists; // outlives every parameter
    return *lists;
}

struct CommitListsLease
{
    CommitListsLease()
        : shared(sharedCommitLists())
        , lists(shared.busy ? own : shared)
    {
        lists.busy = true;
    }
    ~CommitListsLease()
    {
        // Every key of done is in committed; a table grown by a large
        // commit goes, as the affected set's does.
        if (lists.done.capacity() > 1024) {
            lists.done.clear();
        } else if (lists.done.size() != 0) {
            for (Param* p : lists.committed)
                lists.done.erase(p);
        }
        lists.committed.clear();
        lists.batch.clear();
        lists.busy = false;
    }
    CommitListsLease(const CommitListsLease&) = delete;
    CommitListsLease& operator=(const CommitListsLease&) = delete;
    CommitLists own;
    CommitLists& shared;
    CommitLists& lists;
};
} // namespace

void Transaction::commit()
{
    gState.store(4);
    OrderedParamSet& set = affectedSet();
    // Parameters that join while others commit (a receiver connected directly
    // changing the tree) are committed too, rather than dropped with their
    // affected flag still set.
    CommitListsLease lease;
    std::vector<Param*>& committed = lease.lists.committed;
    std::vector<Param*>& batch = lease.lists.batch;
    AddressIndex& done = lease.lists.done;
    // The index of the committed ones is built only once the set changed
    // during a round: in most commits nothing joins, and the first round
    // takes the whole set.
    bool indexed = false;
    for (;;) {
        batch.clear();
        for (Param* p : set) {
            if (!indexed || !done.find(p))
                batch.push_back(p);
        }
        if (batch.empty())
            break;
        const quint64 version = set.version();
        for (Param* p : batch) {
            if (set.version() != version && !set.contains(p))
                continue;
            if (indexed)
                done.insert(p, 0);
            committed.push_back(p);
            const quint64 stamp = p->changeStamp();
            p->commit();
            // Changed by a receiver of its own commit: committed once more,
            // the signals of this transaction already sent, so that the
            // change is neither lost nor left marked outside the set.
            if (p->isAffected() && p->changeStamp() != stamp)
                p->commit();
        }
        if (set.version() == version)
            break;
        if (!indexed) {
            for (Param* p : committed)
                done.insert(p, 0);
            indexed = true;
        }
    }
    if (!gUndoSuspended && !gUndoing) {
        purgeDeadStacks();
        // Only a stored value changed since the last snapshot can make a
        // new one: the snapshot first walks the whole branch, which cost
        // more than the commit for every change of a computed leaf in it.
        // Most of what a commit holds is computed: asked once, not per stack.
        std::vector<Param*>& storable = lease.lists.batch;
        storable.clear();
        if (!undoStacks().empty()) {
            for (Param* p : committed) {
                if (p->isStorable())
                    storable.push_back(p);
            }
        }
        // By index on the live registry: a directly connected receiver of a
        // snapshot may add or remove stacks.
        for (size_t i = 0; i < undoStacks().size(); ++i) {
            transactionPrivate::UndoStack* stack = undoStacks()[i].get();
            if (stack->isSuspended() || !stack->branch())
                continue;
            const quint64 last = stack->lastSnapshotStamp();
            for (Param* p : storable) {
                if (p->changeStamp() > last && set.contains(p) && p->isInBranchOf(stack->branch())) {
                    stack->takeSnapshot();
                    break;
                }
            }
        }
    }
    set.clear();
    gState.store(2);
}

void Transaction::rollback()
{
    gState.store(5);
    OrderedParamSet& set = affectedSet();
    // Lists first, shallowest first: a list's rollback brings items back or
    // sends them away, which changes the set.
    for (;;) {
        Param* shallowest = nullptr;
        int best = 0;
        for (Param* p : set) {
            if (p->rollbackPass() != 0)
                continue;
            const int depth = p->depth(0);
            if (!shallowest || depth < best) {
                shallowest = p;
                best = depth;
            }
        }
        if (!shallowest)
            break;
        shallowest->rollback();
        set.remove(shallowest);
    }
    for (Param* p : set.toList()) {
        if (set.contains(p) && p->rollbackPass() == 1) {
            p->rollback();
            set.remove(p);
        }
    }
    while (Param* p = set.first()) {
        p->rollback();
        set.remove(p);
    }
    gState.store(2);
}

bool Transaction::isActive(bool forWriting)
{
    if (sOwner.load(std::memory_order_acquire) != currentThread())
        return false;
    return !forWriting || !gReadOnly;
}

quint64 Transaction::currentId()
{
    return sDepth.load(std::memory_order_relaxed) != 0 ? gId.load() : 0;
}

bool Transaction::isOpen()
{
    return sOwner.load(std::memory_order_acquire) != nullptr;
}

int Transaction::state()
{
    return gState.load();
}

bool Transaction::hasAffected()
{
    return isActive(false) && !affectedSet().isEmpty();
}

void Transaction::addAffected(Param* param)
{
    affectedSet().insert(param);
}

void Transaction::removeAffected(Param* param)
{
    if (!affectedSet().remove(param))
        logger::error(param->objectName() +
                      QStringLiteral(" trying to remove itself from transaction, but not in affected list"));
}

bool Transaction::isAffected(const Param* param)
{
    if (!isActive(false))
        throw Exception(
            QStringLiteral("\"param::Transaction\" cannot hand out affected list to thread \"%1\" because "
                           "it is not in transaction.")
                .arg(QThread::currentThread()->objectName()),
            Exception::SeverityFatal);
    return affectedSet().contains(param);
}

void Transaction::suspend()
{
    if (!isActive(false)) {
        logger::error(QStringLiteral("Transaction::suspend() called by a thread that does not hold the transaction"));
        tSuspendedDepths.push_back(0);
        return;
    }
    tSuspendedDepths.push_back(sDepth.load(std::memory_order_relaxed));
    sDepth.store(1, std::memory_order_relaxed);
    release();
}

void Transaction::resume()
{
    if (tSuspendedDepths.empty()) {
        logger::error(QStringLiteral("Transaction::resume() without a matching suspend()"));
        return;
    }
    const int saved = tSuspendedDepths.back();
    tSuspendedDepths.pop_back();
    if (saved == 0)
        return;
    if (isActive(false)) {
        // Taken again meanwhile by guards that are still open: they and the
        // suspended ones all count.
        sDepth.store(sDepth.load(std::memory_order_relaxed) + saved, std::memory_order_relaxed);
        return;
    }
    acquire(false);
    sDepth.store(saved, std::memory_order_relaxed);
}

bool Transaction::connectFailReason(QObject* receiver, const char* slot)
{
    return bool(QObject::connect(&transactionPrivate::ValidationFailureEmitter::instance(),
                                 SIGNAL(failReason(QString, int)), receiver, slot, Qt::QueuedConnection));
}

bool Transaction::disconnectFailReason(QObject* receiver, const char* slot)
{
    return QObject::disconnect(&transactionPrivate::ValidationFailureEmitter::instance(),
                               SIGNAL(failReason(QString, int)), receiver, slot);
}

void Transaction::enableUndoOnBranch(Param& branch)
{
    Transaction guard(false);
    if (findStack(&branch))
        return;
    undoStacks().push_back(std::make_unique<transactionPrivate::UndoStack>(&branch));
}

void Transaction::disableUndoOnBranch(Param& branch)
{
    Transaction guard(false);
    transactionPrivate::UndoStack* stack = findStack(&branch);
    if (!stack)
        throw Exception(
            QStringLiteral("%1 branch %2 was not found in the undo stacks list")
                .arg(QStringLiteral(
                         "static void zel::param::Transaction::disableUndoOnBranch(zel::param::Param&)"),
                    branch.path()),
            Exception::SeverityFatal);
    auto& stacks = undoStacks();
    for (auto it = stacks.begin(); it != stacks.end(); ++it) {
        if (it->get() == stack) {
            stacks.erase(it);
            break;
        }
    }
}

unsigned int Transaction::undoStackDepth(Param& branch)
{
    Transaction guard(false);
    return unsigned(
        stackOrThrow(branch, "static unsigned int zel::param::Transaction::undoStackDepth(zel::param::Param&)")->depth());
}

bool Transaction::connectStackChangedToSlot(Param& branch, QObject* receiver, const char* slot)
{
    Transaction guard(false);
    transactionPrivate::UndoStack* stack = stackOrThrow(
        branch, "static bool zel::param::Transaction::connectStackChangedToSlot(zel::param::Param&, QObject*, const char*)");
    return bool(QObject::connect(stack, SIGNAL(stackChanged(zel::param::Param*)), receiver, slot,
                                 Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection)));
}

void Transaction::resetUndoOnBranch(Param& branch)
{
    Transaction guard(false);
    stackOrThrow(branch, "static void zel::param::Transaction::resetUndoOnBranch(zel::param::Param&)")->reset();
}

bool Transaction::undoLastOnBranch(Param& branch)
{
    Transaction guard(false);
    transactionPrivate::UndoStack* stack =
        stackOrThrow(branch, "static bool zel::param::Transaction::undoLastOnBranch(zel::param::Param&)");
    QList<ParamDoc>& snapshots = stack->snapshots();
    if (snapshots.size() <= 1)
        return false;
    const ParamDoc current = snapshots.takeFirst();
    const quint64 stamp = stack->lastSnapshotStamp();
    bool ok = false;
    try {
        snapshots.first().restore(&branch);
        stack->setLastSnapshotStamp(nextChangeStamp());
        UndoingScope undoing;
        ok = validateAndCommitOrCancel();
    } catch (...) {
        snapshots.prepend(current);
        stack->setLastSnapshotStamp(stamp);
        throw;
    }
    if (!ok) {
        // The restore was rolled back: the history must still match the branch.
        snapshots.prepend(current);
        stack->setLastSnapshotStamp(stamp);
    }
    return ok;
}

Param* Transaction::suspendUndoOnBranch(Param* p, bool suspend, bool searchUpwards)
{
    Transaction guard(false);
    transactionPrivate::UndoStack* stack = findStack(p);
    if (!stack && searchUpwards && p) {
        const Param* top = p->root();
        for (Param* q = p->parentParam(); q && q != top && !stack; q = q->parentParam())
            stack = findStack(q);
    }
    if (!stack)
        return nullptr;
    if (!stack->isSuspended()) {
        stack->setSuspended(suspend);
    } else if (!suspend) {
        stack->setSuspended(false);
        stack->takeSnapshot(); // everything changed while suspended is one step
    }
    return stack->branch();
}

void Transaction::setUndoSuspended(bool suspended)
{
    Transaction guard(false);
    if (gUndoSuspended && !suspended) {
        purgeDeadStacks();
        for (size_t i = 0; i < undoStacks().size(); ++i)
            undoStacks()[i]->takeSnapshot();
    }
    gUndoSuspended = suspended;
}

namespace {
// Message boxes must not be shown while the GUI thread holds the transaction;
// the box asks through this check (the box's library cannot see this one).
const bool gMessageBoxHook = [] {
    gui::MessageBox::setTransactionCheck([] { return Transaction::isActive(false); });
    return true;
}();
} // namespace

} // namespace param
} // namespace zel
