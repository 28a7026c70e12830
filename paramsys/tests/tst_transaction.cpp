// The transaction: nesting, threads, validation, commit, rollback, suspension.
#include "testparams.h"

#include "paramsys/validationfailureemitter.h"

#include "ylib/messagebox.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gmock/gmock.h>

#include <atomic>
#include <climits>
#include <ctime>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace zel::param;
using test::TestLeaf;
using test::TypedParam;
using ::testing::HasSubstr;

namespace {

// A parameter whose commit throws, to show that the outermost guard survives it.
class ThrowingCommit : public Param
{
public:
    using Param::Param;
    // The base commit runs first, so this parameter is already committed when the exception
    // leaves.
    void commit() override
    {
        Param::commit();
        throw std::runtime_error("commit exploded");
    }
};

// Two leaves, a and b, under one root, built and committed before each test, so a test starts with
// nothing affected and with committed values of 0.
class TransactionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The log outlives a single test, so entries of an earlier one have to go first.
        test::rollbackLog().clear();
        Transaction guard;
        root = std::make_unique<Param>(nullptr, QStringLiteral("root"));
        a = new TestLeaf(root.get(), QStringLiteral("a"));
        b = new TestLeaf(root.get(), QStringLiteral("b"));
    }
    void TearDown() override
    {
        Transaction guard;
        root.reset();
    }

    std::unique_ptr<Param> root;
    TestLeaf* a = nullptr;
    TestLeaf* b = nullptr;
};

} // namespace

TEST_F(TransactionTest, NestingCountsAndOnlyTheOutermostEnds)
{
    // The state is 0 while no transaction is open and 2 inside a writable one.
    EXPECT_FALSE(Transaction::isOpen());
    EXPECT_EQ(Transaction::state(), 0);
    quint64 id = 0;
    {
        Transaction outer(false);
        id = Transaction::currentId();
        EXPECT_EQ(Transaction::state(), 2);
        {
            Transaction inner(true); // a nested guard's flag is ignored
            // With true, isActive asks for a writable transaction held by this thread. It holds
            // here because the outer guard is writable, whatever the inner one was given.
            EXPECT_TRUE(Transaction::isActive(true));
            a->setValue(1);
        }
        // The end of the inner guard commits nothing: the new value becomes the committed one when
        // the outer guard ends.
        EXPECT_EQ(a->committedValue(), 0); // not yet
        EXPECT_EQ(Transaction::currentId(), id);
    }
    EXPECT_EQ(a->committedValue(), 1);
    EXPECT_EQ(Transaction::currentId(), 0u);
    EXPECT_FALSE(Transaction::isOpen());
    {
        Transaction next;
        EXPECT_EQ(Transaction::currentId(), id + 1); // an empty end still counts
    }
}

TEST_F(TransactionTest, ReadOnlyOuterGuard)
{
    Transaction outer(true);
    EXPECT_FALSE(Transaction::isActive(true));
    EXPECT_TRUE(Transaction::isActive(false));
    Transaction inner(false);
    EXPECT_FALSE(Transaction::isActive(true));
    a->setValue(4); // read-only restricts nothing
}

// The second thread asks for its guard while this one holds two levels. Ending the inner level
// must not let it in; ending the outer one must.
TEST_F(TransactionTest, SecondThreadWaitsForTheOuterGuard)
{
    std::atomic<bool> entered{false};
    std::atomic<quint64> otherId{0};
    quint64 ownId = 0;
    std::thread other;
    {
        Transaction outer;
        ownId = Transaction::currentId();
        other = std::thread([&] {
            Transaction guard;
            EXPECT_TRUE(Transaction::isActive(false));
            otherId = Transaction::currentId();
            entered = true;
            b->setValue(7);
        });
        {
            Transaction inner;
            // Gives the other thread time to reach its guard, so the check below finds it waiting
            // and not merely late.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_FALSE(entered.load());
        EXPECT_TRUE(Transaction::isActive(false));
    }
    // Has to come after the block: joining while the outer guard is held would wait for a thread
    // that waits for this one.
    other.join();
    EXPECT_TRUE(entered.load());
    EXPECT_GT(otherId.load(), ownId);
    Transaction guard;
    EXPECT_EQ(b->committedValue(), 7);
}

// The GUI thread spins for a moment when another thread holds the
// transaction, then sleeps like any other: a long hold costs it no CPU.
TEST_F(TransactionTest, TheGuiThreadSleepsThroughALongHold)
{
    // The test has its meaning on the application's own thread, so it stops at once when run from
    // another.
    ASSERT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
    std::atomic<bool> holding{false};
    std::atomic<bool> released{false};
    std::thread other([&] {
        Transaction guard;
        holding = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        released = true;
    });
    // Without this wait the main thread might take the transaction first, and there would be no
    // hold to sleep through.
    while (!holding.load())
        std::this_thread::yield();
    timespec before {};
    // This clock counts the CPU time of the calling thread, not the time that passes. Spinning
    // through the 150 ms hold would cost about 150 ms here, sleeping close to nothing, and the
    // limit of 50 lies between.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    {
        Transaction guard;
        EXPECT_TRUE(released.load());
        b->setValue(9);
    }
    timespec after {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    other.join();
    // Seconds and nanoseconds are both turned into milliseconds, and the second part may be
    // negative: one second more and 990,000,000 ns less gives 1000 - 990 = 10 ms.
    const double cpuMs = (after.tv_sec - before.tv_sec) * 1e3 + (after.tv_nsec - before.tv_nsec) / 1e6;
    EXPECT_LT(cpuMs, 50.0);
    Transaction guard;
    EXPECT_EQ(b->committedValue(), 9);
}

TEST_F(TransactionTest, ValidationFailureRollsBackEverythingAndReportsOnce)
{
    QSignalSpy fail(&transactionPrivate::ValidationFailureEmitter::instance(),
                    &transactionPrivate::ValidationFailureEmitter::failReason);
    TestLeaf* c = nullptr;
    Param* output = nullptr;
    Param* list = nullptr;
    Param* innerList = nullptr;
    {
        // Created and committed in a transaction of their own, so the refusal below rolls back
        // their changes and not their creation.
        Transaction guard;
        c = new TestLeaf(root.get(), QStringLiteral("c"));
        output = new TypedParam(root.get(), QStringLiteral("output"), Param::OUTPUT);
        auto* group = new Param(root.get(), QStringLiteral("group"));
        innerList = new TypedParam(group, QStringLiteral("innerList"), Param::LIST);
        list = new TypedParam(root.get(), QStringLiteral("list"), Param::LIST);
    }
    test::rollbackLog().clear();
    bool committed = true;
    {
        Transaction outer;
        // The marks are set in the order output, a, innerList, c, list, unlike the order expected
        // in the log, so the rollback has to sort and cannot pass by following the order of the
        // marks.
        output->markAffected();
        a->setValue(10);
        innerList->markAffected();
        {
            Transaction inner;
            c->minimum = 0;
            c->setValue(-1);
            list->markAffected();
        }
        // Called by hand because the end of a guard returns no result. The rollback happens here,
        // so the outer guard finds nothing left to refuse, and the failure is reported once.
        committed = Transaction::validateAndCommitOrCancel();
    }
    EXPECT_FALSE(committed);
    ASSERT_EQ(fail.count(), 1);
    EXPECT_EQ(fail.at(0).at(0).toString(), QStringLiteral("c below minimum"));
    EXPECT_EQ(fail.at(0).at(1).toInt(), 0);
    // Lists first (shallowest first), then the plain parameters, outputs last.
    const QStringList log = test::rollbackLog();
    ASSERT_EQ(log.size(), 5);
    // list lies directly below root and innerList one level deeper, inside group, hence this
    // order. Among the plain parameters no order is promised.
    EXPECT_EQ(log.mid(0, 2), (QStringList{"list", "innerList"}));
    EXPECT_THAT(log.mid(2, 2), ::testing::UnorderedElementsAre("a", "c"));
    EXPECT_EQ(log.last(), QStringLiteral("output"));
    Transaction guard;
    // a held a valid 10, yet it goes back as well: one refused parameter undoes the changes of the
    // whole transaction.
    EXPECT_EQ(a->value(), 0);
    EXPECT_EQ(c->value(), 0);
    EXPECT_FALSE(a->isAffected());
}

// A batch refused as a whole rolls back without a word: the caller redoes
// it in steps, and the refused step reports itself.
TEST_F(TransactionTest, QuietCommitRollsBackARefusedBatchWithoutReporting)
{
    QSignalSpy fail(&transactionPrivate::ValidationFailureEmitter::instance(),
                    &transactionPrivate::ValidationFailureEmitter::failReason);
    Transaction guard;
    const quint64 id = Transaction::currentId();
    EXPECT_TRUE(Transaction::commitOrRollBackQuietly()); // nothing to commit
    a->setValue(4);
    EXPECT_TRUE(Transaction::commitOrRollBackQuietly());
    // The quiet commit takes effect while the guard is still open and leaves the transaction, with
    // its id, running.
    EXPECT_EQ(a->committedValue(), 4);
    EXPECT_FALSE(Transaction::hasAffected());
    EXPECT_EQ(Transaction::currentId(), id);
    a->setValue(5);
    b->minimum = 0;
    b->setValue(-3);
    EXPECT_FALSE(Transaction::commitOrRollBackQuietly());
    // The 5 was valid but shared the batch with the refused -3. It falls back to 4, the value of
    // the last quiet commit, and not to the 0 from before the transaction.
    EXPECT_EQ(a->value(), 4);
    EXPECT_EQ(b->value(), 0);
    EXPECT_FALSE(Transaction::hasAffected());
    EXPECT_EQ(fail.count(), 0);
    // A report could also arrive through the event queue, so the count is checked again after it
    // has been emptied.
    QCoreApplication::processEvents();
    EXPECT_EQ(fail.count(), 0);
}

// Uses no fixture and opens no guard: the call needs a transaction held by this thread and throws
// otherwise.
TEST(TransactionQuietCommit, RefusedOutsideTheTransaction)
{
    EXPECT_THROW(Transaction::commitOrRollBackQuietly(), zel::Exception);
}

TEST_F(TransactionTest, ExceptionInValidationIsLoggedAndCountsAsValid)
{
    testing::internal::CaptureStderr();
    {
        Transaction guard;
        // Makes the leaf's check throw instead of giving a verdict. Such an exception is logged
        // and does not block the commit, so the 3 below is kept.
        a->throwOnCheck = true;
        a->setValue(3);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    // Switched off again because TearDown opens another transaction while this leaf still exists.
    a->throwOnCheck = false;
    EXPECT_EQ(a->committedValue(), 3);
    EXPECT_THAT(err, HasSubstr("Transaction::Validate() failed while asking: /a exception: check exploded reason: \"\""));
}

TEST_F(TransactionTest, MidTransactionCommitKeepsTheIdAndValidatesLaterChangesAgain)
{
    QSignalSpy fail(&transactionPrivate::ValidationFailureEmitter::instance(),
                    &transactionPrivate::ValidationFailureEmitter::failReason);
    Transaction guard;
    const quint64 id = Transaction::currentId();
    a->setValue(2);
    EXPECT_TRUE(Transaction::validateAndCommitOrCancel());
    EXPECT_EQ(a->committedValue(), 2);
    EXPECT_FALSE(Transaction::hasAffected());
    EXPECT_EQ(Transaction::currentId(), id);
    b->minimum = 0;
    b->setValue(-3);
    // The earlier commit does not exempt later changes: b's -3 is validated anew and goes back to
    // 0, with one report.
    EXPECT_FALSE(Transaction::validateAndCommitOrCancel());
    EXPECT_EQ(b->value(), 0);
    EXPECT_EQ(fail.count(), 1);
}

TEST_F(TransactionTest, ExceptionLeavingNestedScopesStillCommitsTheValidChanges)
{
    try {
        // Unwinding ends l3, l2 and l1 in turn, and l1, as the outermost, commits. An exception
        // passing through is no reason to roll back: a valid change made before the throw stays.
        Transaction l1;
        a->setValue(11);
        Transaction l2;
        Transaction l3;
        b->setValue(12);
        throw zel::Exception(QStringLiteral("loader failed"), zel::Exception::SeverityError);
    } catch (const zel::Exception&) {
        // The throw is the point of the test.
    }
    EXPECT_FALSE(Transaction::isOpen());
    EXPECT_EQ(a->committedValue(), 11);
    EXPECT_EQ(b->committedValue(), 12);
}

TEST_F(TransactionTest, FailingCommitIsLoggedAndTheLockIsAlwaysReleased)
{
    testing::internal::CaptureStderr();
    {
        // The commit runs in the destructor of this guard, so the exception has to be caught and
        // logged there; leaving a destructor would end the program.
        Transaction guard;
        auto* bad = new ThrowingCommit(root.get(), QStringLiteral("bad"));
        bad->markAffected();
        a->setValue(21);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, HasSubstr("FATAL"));
    EXPECT_THAT(err, HasSubstr("commit exploded"));
    EXPECT_FALSE(Transaction::isOpen());
    // A separate thread is needed to notice a mutex left locked, since the same thread could be
    // let in again as a nested guard.
    std::thread other([&] {
        Transaction guard; // would block for ever if the mutex were still held
        EXPECT_FALSE(Transaction::hasAffected());
    });
    other.join();
    Transaction guard;
    // The list of affected parameters must be emptied even though one commit broke off, or the
    // next transaction would inherit stale entries.
    EXPECT_FALSE(a->isAffected());
}

TEST_F(TransactionTest, AffectedListOnlyForTheOwner)
{
    std::thread other([&] {
        // The refusal quotes the thread's name, so the thread is given one to look for.
        QThread::currentThread()->setObjectName(QStringLiteral("outsider"));
        // The exception has to be caught inside the thread: one that leaves a thread function
        // calls std::terminate.
        try {
            Transaction::isAffected(a);
            ADD_FAILURE() << "no exception";
        } catch (const zel::Exception& e) {
            EXPECT_EQ(e.severity(), 5);
            EXPECT_THAT(e.message().toStdString(),
                        HasSubstr("\"param::Transaction\" cannot hand out affected list to thread \"outsider\" "
                                  "because it is not in transaction."));
        }
    });
    other.join();
    testing::internal::CaptureStderr();
    {
        Transaction guard;
        // Nobody marked a, so there is nothing to remove. For the owner of the transaction this is
        // a logged complaint and not an exception.
        Transaction::removeAffected(a);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("a trying to remove itself from transaction, but not in affected list"));
}

TEST_F(TransactionTest, SuspendCommitsAndResumeRestoresTheDepth)
{
    Transaction outer;
    Transaction inner;
    const quint64 id = Transaction::currentId();
    a->setValue(5);
    // Gives up both levels at once and commits on the way, so other threads can take the
    // transaction: the thread below would otherwise never finish its join.
    Transaction::suspend();
    EXPECT_FALSE(Transaction::isOpen());
    EXPECT_EQ(a->committedValue(), 5);
    std::thread other([&] {
        Transaction guard;
        b->setValue(6);
    });
    other.join();

    // A nested suspension on the same thread keeps its own depth.
    {
        // The outer suspension has a depth of 2 to restore, this one a depth of 1. The first
        // resume must take back the inner one, so that the end of this guard closes the
        // transaction again.
        Transaction again;
        Transaction::suspend();
        EXPECT_FALSE(Transaction::isOpen());
        Transaction::resume();
        EXPECT_TRUE(Transaction::isActive(false));
    }
    EXPECT_FALSE(Transaction::isOpen());
    // Restores the two levels, which the destructors of inner and outer then end normally. The id
    // has grown, since this is a new transaction to everyone else.
    Transaction::resume();
    EXPECT_TRUE(Transaction::isActive(true));
    EXPECT_GT(Transaction::currentId(), id);
    EXPECT_EQ(b->committedValue(), 6);
}

// Four threads suspend and resume 50 times each, all with a depth of 2. After a suspend a thread
// must not count as the holder, even though another may be one; after a resume it must hold the
// transaction again.
TEST_F(TransactionTest, SuspensionsOnSeveralThreadsNeverMix)
{
    constexpr int threads = 4;
    constexpr int rounds = 50;
    std::vector<std::thread> workers;
    // Counted atomically and checked once at the end, since several threads may find a fault at
    // the same time.
    std::atomic<int> bad{0};
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < rounds; ++i) {
                Transaction outer;
                Transaction inner;
                (t % 2 ? a : b)->setValue(i + 1);
                Transaction::suspend();
                if (Transaction::isActive(false))
                    ++bad;
                Transaction::resume();
                if (!Transaction::isActive(false))
                    ++bad;
            }
        });
    }
    for (std::thread& w : workers)
        w.join();
    EXPECT_EQ(bad.load(), 0);
    EXPECT_FALSE(Transaction::isOpen());
    // A resume without a suspension is refused, and takes nothing.
    testing::internal::CaptureStderr();
    Transaction::resume();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("without a matching suspend"));
    EXPECT_FALSE(Transaction::isOpen());
}

TEST_F(TransactionTest, ManyThreadsNestAndCommitConsistently)
{
    constexpr int threads = 6;
    constexpr int rounds = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < rounds; ++i) {
                // A third of the rounds use a read-only outer guard; the values change all the
                // same, as the flag does not forbid setValue.
                Transaction outer(i % 3 == 0);
                {
                    Transaction inner;
                    // Reading and writing happen under one guard. If two threads could interleave
                    // here, an increment would be lost and the total would fall below 6 * 200 =
                    // 1200.
                    a->setValue(a->value() + 1);
                }
                // Now and then commits a's change halfway, before b's is made, so both ways of
                // committing have to add up to the same totals.
                if (i % 7 == 0) {
                    Transaction::validateAndCommitOrCancel();
                }
                b->setValue(b->value() + 1);
            }
        });
    }
    for (std::thread& w : workers)
        w.join();
    Transaction guard;
    EXPECT_EQ(a->committedValue(), threads * rounds);
    EXPECT_EQ(b->committedValue(), threads * rounds);
}

TEST_F(TransactionTest, FailReasonIsQueuedToConnectedReceivers)
{
    test::Receiver receiver;
    // The slot is given by its text, so the receiver has to declare it with exactly these argument
    // types.
    EXPECT_TRUE(Transaction::connectFailReasonToSlot(&receiver, SLOT(onFailReason(QString, int))));
    {
        Transaction guard;
        a->minimum = 0;
        a->setValue(-1);
    }
    EXPECT_TRUE(receiver.reasons.isEmpty()); // not while the transaction ends
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.reasons, QStringList{QStringLiteral("a below minimum")});
    EXPECT_TRUE(Transaction::disconnectFailReason(&receiver, SLOT(onFailReason(QString, int))));
    // Lifts the limit again, so nothing that follows on this leaf can be refused.
    a->minimum = INT_MIN;
}

TEST_F(TransactionTest, MessageBoxesAskWhetherThisThreadHoldsTheTransaction)
{
    EXPECT_FALSE(zel::gui::MessageBox::isInTransaction());
    {
        Transaction guard(true);
        EXPECT_TRUE(zel::gui::MessageBox::isInTransaction());
    }
    std::atomic<bool> held{false};
    std::atomic<bool> done{false};
    std::thread other([&] {
        Transaction guard;
        held = true;
        while (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    // Waits until the other thread really holds the transaction; otherwise the check would also
    // pass with nobody holding it.
    while (!held)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(zel::gui::MessageBox::isInTransaction()); // another thread holds it
    // Has to come before the join, because the other thread keeps its guard until it sees this
    // flag.
    done = true;
    other.join();
}

TEST_F(TransactionTest, ChangesMadeByDirectReceiversDuringCommitAreCommittedToo)
{
    QObject context;
    bool once = false;
    // Runs while a is being committed, when the set of changed parameters has already been
    // collected once. b is changed from here and must still be picked up in the same transaction:
    // it goes from 0 to 1.
    QObject::connect(a, &Param::affected, &context, [&] {
        if (!once)
            b->setValue(b->value() + 1);
        once = true;
    });
    {
        Transaction guard;
        a->setValue(1);
    }
    Transaction guard;
    EXPECT_EQ(b->committedValue(), 1);
    EXPECT_FALSE(b->isAffected());
}

// A receiver of a parameter's own commit that changes that parameter (a
// cursor snapping the point it was just given): the change made during the
// commit is committed too, so a later refusal rolls back to it, and the
// parameter does not stay marked.
TEST_F(TransactionTest, AChangeOfAParameterWhileItCommitsIsCommittedToo)
{
    QObject context;
    bool once = false;
    // Raises a from 1 to 2 in the middle of its own commit. The flag limits this to one round;
    // without it each further commit would raise the value again and call for another.
    QObject::connect(a, &Param::affected, &context, [&] {
        if (!once)
            a->setValue(a->value() + 1);
        once = true;
    });
    {
        Transaction guard;
        a->setValue(1);
    }
    {
        Transaction guard(true);
        EXPECT_EQ(a->value(), 2);
        EXPECT_EQ(a->committedValue(), 2);
        EXPECT_FALSE(a->isAffected());
    }
    // A refused change later goes back to what was committed.
    {
        Transaction guard;
        a->minimum = 0;
        a->setValue(-1);
    }
    Transaction guard(true);
    // Back to 2, the value set during the commit, and not to the 1 that started it.
    EXPECT_EQ(a->value(), 2);
    EXPECT_FALSE(a->isAffected());
}
