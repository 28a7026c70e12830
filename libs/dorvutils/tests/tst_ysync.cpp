/*
 * Runs the pthread wrappers of ysync.h against live threads and checks what they leave behind:
 * cancellation settings, lock ownership, counts and printed text. A test that needs a blocked
 * thread starts one, sleeps some tens of milliseconds so that it can reach its wait, acts on it
 * and joins it before reading the final result. The guard tests rely on the calling thread
 * starting with the pthread defaults, enabled and deferred, and leave it that way.
 */
#include "dorvutils/ysync.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

using namespace std::chrono_literals;

TEST(Sync, CancelStateGuardRestoresPreviousState)
{
    int state = -1;
    {
        zel::sync::CancelStateGuard guard(PTHREAD_CANCEL_DISABLE);
        // pthreads has no getter for the cancel state, so it is read by setting the value already
        // in force and looking at the old one handed back.
        pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &state);
        EXPECT_EQ(state, PTHREAD_CANCEL_DISABLE);
        {
            zel::sync::CancelStateGuard inner(PTHREAD_CANCEL_ENABLE);
            pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &state);
            EXPECT_EQ(state, PTHREAD_CANCEL_ENABLE);
            // Puts back DISABLE, which the outer guard had set, and marks the guard as done with
            // -1, so its destructor leaves the state alone too.
            inner.restore();
            inner.restore(); // a second restore does nothing
            pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &state);
            EXPECT_EQ(state, PTHREAD_CANCEL_DISABLE);
        }
    }
    pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &state);
    EXPECT_EQ(state, PTHREAD_CANCEL_ENABLE);
}

TEST(Sync, DefaultCancelStateGuardDisablesCancellation)
{
    int state = -1;
    {
        zel::sync::CancelStateGuard guard;
        pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &state);
        EXPECT_EQ(state, PTHREAD_CANCEL_DISABLE);
    }
    pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &state);
    EXPECT_EQ(state, PTHREAD_CANCEL_ENABLE);
}

TEST(Sync, CancelTypeGuardRestoresPreviousType)
{
    int type = -1;
    {
        zel::sync::CancelTypeGuard guard(PTHREAD_CANCEL_ASYNCHRONOUS);
        pthread_setcanceltype(PTHREAD_CANCEL_ASYNCHRONOUS, &type);
        EXPECT_EQ(type, PTHREAD_CANCEL_ASYNCHRONOUS);
        pthread_setcanceltype(PTHREAD_CANCEL_DEFERRED, &type); // back to what the guard set
    }
    pthread_setcanceltype(PTHREAD_CANCEL_DEFERRED, &type);
    EXPECT_EQ(type, PTHREAD_CANCEL_DEFERRED);
}

TEST(Sync, ObjectIsRecursive)
{
    zel::sync::Object object("Duration Lists");
    // The second Locker would block for ever on a plain mutex; the recursive one counts two locks
    // by this thread and is free after the second unlock.
    zel::sync::Locker outer(object);
    zel::sync::Locker inner(object);
    EXPECT_STREQ(object.name, "Duration Lists");
}

TEST(Sync, CondVarBoolWaitsForWantedState)
{
    zel::sync::CondVarBool ready("DeviceManagerIsReady");
    ready.set(true);
    ready.waitFor(true); // already true: returns at once

    ready.set(false);
    std::atomic<bool> done { false };
    std::thread waiter([&] {
        ready.waitFor(true);
        done = true;
    });
    std::this_thread::sleep_for(20ms);
    // set() broadcasts even when the value stays the same, so this checks that a wake-up alone
    // does not end the wait.
    ready.set(false); // wakes the waiter, which keeps waiting
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(done);
    ready.set(true);
    waiter.join();
    EXPECT_TRUE(done);
}

TEST(Sync, CondVarTWaitsForPredicate)
{
    zel::sync::CondVarT<quint64> pos("VORL reader pos w/condvar");
    EXPECT_EQ(pos.value, 0u);
    std::thread setter([&] {
        for (quint64 i = 1; i <= 5; ++i)
            pos.set(i);
    });
    // The predicate runs with the mutex held, so reading value does not race with set(). Wake-ups
    // may miss some of the values 1 to 4, but 5 stays, being the last one set.
    pos.waitUntil([&] { return pos.value == 5; });
    setter.join();
    EXPECT_EQ(pos.value, 5u);
}

namespace {
// The thread function takes no argument, so the flag reaches it through this pointer, which must
// be set before pthread_create().
zel::sync::CondVarBool* gCancelTarget = nullptr;
void* waitForever(void*)
{
    gCancelTarget->waitFor(true);
    return nullptr;
}
} // namespace

TEST(Sync, CancelledWaitLeavesMutexUnlocked)
{
    zel::sync::CondVarBool flag("VORL trig paused");
    gCancelTarget = &flag;
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, nullptr, &waitForever, nullptr), 0);
    std::this_thread::sleep_for(20ms);
    // pthread_cond_wait() is a cancellation point and takes the mutex again before the cleanup
    // handlers run, so the handler pushed by waitUntil() has to unlock it.
    ASSERT_EQ(pthread_cancel(thread), 0);
    void* result = nullptr;
    ASSERT_EQ(pthread_join(thread, &result), 0);
    EXPECT_EQ(result, PTHREAD_CANCELED);
    // Gives EBUSY instead of 0 if the ended thread still owned the mutex.
    EXPECT_EQ(pthread_mutex_trylock(&flag.mutex.mutex), 0);
    pthread_mutex_unlock(&flag.mutex.mutex);
}

namespace {
// An empty handler is needed: an ignored signal would not interrupt the wait, and the default
// action of SIGUSR1 ends the process.
void ignoreSignal(int)
{
}
} // namespace

TEST(Sync, SemaphoreCountsAndReportsInterruption)
{
    zel::sync::Semaphore sem("VORL_Allow");
    sem.post();
    sem.post();
    EXPECT_EQ(sem.value(), 2);
    EXPECT_TRUE(sem.wait());
    EXPECT_TRUE(sem.wait());
    EXPECT_EQ(sem.value(), 0);

    struct sigaction action
    {
    };
    action.sa_handler = &ignoreSignal; // no SA_RESTART: the wait returns EINTR
    struct sigaction old
    {
    };
    sigaction(SIGUSR1, &action, &old);
    std::atomic<int> result { -1 };
    // The count is 0 by now, so this wait blocks until the signal arrives.
    std::thread waiter([&] { result = sem.wait() ? 1 : 0; });
    std::this_thread::sleep_for(30ms);
    pthread_kill(waiter.native_handle(), SIGUSR1);
    waiter.join();
    sigaction(SIGUSR1, &old, nullptr);
    EXPECT_EQ(result, 0);
}

TEST(Sync, ExceptionNamesObjectCallAndError)
{
    const zel::sync::Exception e("VORL_TRIG", "sem_post", EOVERFLOW);
    EXPECT_EQ(e.severity(), zel::Exception::SeverityFatal);
    const QString expected
        = QStringLiteral("ysync object:\"VORL_TRIG\" sem_post errno: (%1) %2\nBacktrace:\n")
              .arg(EOVERFLOW)
              .arg(QString::fromLocal8Bit(std::strerror(EOVERFLOW)));
    EXPECT_TRUE(e.message().startsWith(expected)) << qPrintable(e.message());
}

TEST(Sync, RealTimeFailureIsPrintedOnce)
{
    testing::internal::CaptureStdout();
    // An out-of-range priority fails for every user.
    zel::sync::thread::SetRealTimeWithPriority(100000);
    // The first failure sets a static flag that lasts as long as the process, so no earlier test
    // may make this call fail, or nothing would be printed here.
    zel::sync::thread::SetRealTimeWithPriority(100000);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(QByteArray::fromStdString(out).count('\n'), 1) << out;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(
        out.rfind("void zel::sync::thread::SetRealTimeWithPriority(int) pthread_setschedparam() error: ", 0),
        0u);
}

TEST(Sync, TimedWaitsGiveUpAtTheirDeadline)
{
    using zel::sync::Clock;
    zel::sync::CondVarBool flag("VORL trig paused");
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(flag.waitFor(true, start + 30ms));
    EXPECT_GE(Clock::now() - start, 30ms);
    EXPECT_TRUE(flag.waitFor(false, start)); // already met: a past deadline does not matter

    std::thread setter([&] {
        std::this_thread::sleep_for(20ms);
        flag.set(true);
    });
    EXPECT_TRUE(flag.waitFor(true, Clock::now() + 10s));
    setter.join();

    zel::sync::Semaphore sem("VORL_TRIG");
    const Clock::time_point semStart = Clock::now();
    EXPECT_EQ(sem.wait(30ms), zel::sync::Semaphore::TimedOut);
    // The semaphore's deadline is on the wall clock but is measured here on the steady one, hence
    // 5 ms of slack.
    EXPECT_GE(Clock::now() - semStart, 25ms);
    sem.post();
    // A zero timeout still takes a unit that is there, since the deadline counts only when the
    // call would block.
    EXPECT_EQ(sem.wait(0ms), zel::sync::Semaphore::Taken);
    EXPECT_EQ(sem.value(), 0);
}
