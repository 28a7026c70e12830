#pragma once

// Thin wrappers over POSIX threads used by the device library and the
// program. Header only. Every blocking wait is written to survive deferred
// cancellation with its mutex released.

#include "dorvutils/exception.h"

#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <sched.h>
#include <semaphore.h>

#include <atomic>
#include <chrono>
#include <ctime>

namespace zel {
namespace sync {

// A failed POSIX call, naming the object, the call and the error.
class Q_DECL_EXPORT Exception : public zel::Exception
{
public:
    Exception(const char* objectName, const char* call, int error)
        : zel::Exception(QStringLiteral("ysync object:\"%1\" %2 errno: (%3) %4")
                             .arg(QString::fromLocal8Bit(objectName), QString::fromLocal8Bit(call),
                                 QString::number(error), QString::fromLocal8Bit(std::strerror(error))),
            SeverityFatal)
    {
    }
};

// Deadlines of the timed waits: the monotonic clock, so that a change of the
// wall clock neither shortens nor stretches a wait.
using Clock = std::chrono::steady_clock;

namespace detail {
inline timespec toTimespec(std::chrono::nanoseconds sinceEpoch)
{
    if (sinceEpoch.count() < 0)
        sinceEpoch = std::chrono::nanoseconds(0);
    timespec ts;
    ts.tv_sec = time_t(sinceEpoch.count() / 1000000000);
    ts.tv_nsec = long(sinceEpoch.count() % 1000000000);
    return ts;
}

// Destructors cannot throw in C++17 (it would terminate the process), so a
// failure while destroying is reported on standard error instead.
inline void reportDestroyFailure(const char* name, const char* call, int error)
{
    const Exception e(name, call, error);
    std::fprintf(stderr, "%s\n", e.what());
}

// A failing cancellation call is a programming error: abort, in release
// builds too.
inline void requireSuccess(int rc, const char* call)
{
    if (rc != 0) {
        std::fprintf(stderr, "ysync: %s failed: %s\n", call, std::strerror(rc));
        std::abort();
    }
}
} // namespace detail

// Sets the calling thread's cancellation state and restores the old one.
class CancelStateGuard
{
public:
    // Disables cancellation for the guard's scope (the logger's calls).
    CancelStateGuard()
        : CancelStateGuard(PTHREAD_CANCEL_DISABLE)
    {
    }
    explicit CancelStateGuard(int state)
    {
        detail::requireSuccess(pthread_setcancelstate(state, &mPrevious), "pthread_setcancelstate");
    }
    CancelStateGuard(const CancelStateGuard&) = delete;
    CancelStateGuard& operator=(const CancelStateGuard&) = delete;
    ~CancelStateGuard() { restore(); }

    void restore()
    {
        if (mPrevious == -1)
            return;
        detail::requireSuccess(pthread_setcancelstate(mPrevious, nullptr), "pthread_setcancelstate");
        mPrevious = -1;
    }

private:
    int mPrevious = -1;
};

// Sets the calling thread's cancellation type and restores the old one.
class CancelTypeGuard
{
public:
    explicit CancelTypeGuard(int type)
    {
        detail::requireSuccess(pthread_setcanceltype(type, &mPrevious), "pthread_setcanceltype");
    }
    CancelTypeGuard(const CancelTypeGuard&) = delete;
    CancelTypeGuard& operator=(const CancelTypeGuard&) = delete;
    ~CancelTypeGuard() { restore(); }

    void restore()
    {
        if (mPrevious == -1)
            return;
        detail::requireSuccess(pthread_setcanceltype(mPrevious, nullptr), "pthread_setcanceltype");
        mPrevious = -1;
    }

private:
    int mPrevious = -1;
};

// A named recursive mutex.
class Object
{
public:
    explicit Object(const char* name)
        : name(name)
    {
        pthread_mutexattr_t attr;
        int rc = pthread_mutexattr_init(&attr);
        if (rc != 0)
            throw Exception(name, "pthread_mutexattr_init", rc);
        rc = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
        if (rc != 0) {
            pthread_mutexattr_destroy(&attr);
            throw Exception(name, "pthread_mutexattr_settype", rc);
        }
        rc = pthread_mutex_init(&mutex, &attr);
        pthread_mutexattr_destroy(&attr);
        if (rc != 0)
            throw Exception(name, "pthread_mutex_init", rc);
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object()
    {
        const int rc = pthread_mutex_destroy(&mutex);
        if (rc != 0)
            detail::reportDestroyFailure(name, "pthread_mutex_destroy", rc);
    }

    void lock()
    {
        const int rc = pthread_mutex_lock(&mutex);
        if (rc != 0)
            throw Exception(name, "pthread_mutex_lock", rc);
    }
    void unlock()
    {
        const int rc = pthread_mutex_unlock(&mutex);
        if (rc != 0)
            throw Exception(name, "pthread_mutex_unlock", rc);
    }

    const char* name;
    pthread_mutex_t mutex;
};

// Scoped lock on an Object.
class Locker
{
public:
    explicit Locker(Object& object)
        : mObject(object)
    {
        mObject.lock();
    }
    Locker(const Locker&) = delete;
    Locker& operator=(const Locker&) = delete;
    ~Locker()
    {
        const int rc = pthread_mutex_unlock(&mObject.mutex);
        if (rc != 0)
            detail::reportDestroyFailure(mObject.name, "pthread_mutex_unlock", rc);
    }

private:
    Object& mObject;
};

// A condition variable waiting on its own recursive mutex. Owners change
// their state with change() and wait with waitUntil(), which follow the
// cancellation-safe procedures. Timed waits measure on the monotonic clock.
class CondVar
{
public:
    explicit CondVar(const char* name)
        : name(name)
        , mutex(name)
    {
        pthread_condattr_t attr;
        int rc = pthread_condattr_init(&attr);
        if (rc != 0)
            throw Exception(name, "pthread_condattr_init", rc); // mutex is destroyed as a member
        rc = pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
        if (rc == 0)
            rc = pthread_cond_init(&cond, &attr);
        pthread_condattr_destroy(&attr);
        if (rc != 0)
            throw Exception(name, "pthread_cond_init", rc);
    }
    CondVar(const CondVar&) = delete;
    CondVar& operator=(const CondVar&) = delete;
    virtual ~CondVar()
    {
        const int rc = pthread_cond_destroy(&cond);
        if (rc != 0)
            detail::reportDestroyFailure(name, "pthread_cond_destroy", rc);
    }

    // Stores a new state under the mutex and wakes every waiter.
    template <typename Change> void change(Change&& apply)
    {
        // Deferred cancellation: never cancelled between lock and unlock.
        CancelTypeGuard type(PTHREAD_CANCEL_DEFERRED);
        mutex.lock();
        apply();
        const int rc = pthread_cond_broadcast(&cond);
        mutex.unlock();
        if (rc != 0)
            throw Exception(name, "pthread_cond_broadcast", rc);
    }

    // Returns once predicate() holds; a cancellation while waiting leaves
    // the mutex unlocked.
    template <typename Predicate> void waitUntil(Predicate&& predicate)
    {
        CancelTypeGuard type(PTHREAD_CANCEL_DEFERRED);
        mutex.lock();
        pthread_cleanup_push(&CondVar::unlockMutex, &mutex.mutex);
        type.restore();
        while (!predicate())
            pthread_cond_wait(&cond, &mutex.mutex);
        pthread_cleanup_pop(1);
    }

    // As waitUntil(), but gives up at the deadline; returns whether
    // predicate() held in the end.
    template <typename Predicate> bool waitUntil(Clock::time_point deadline, Predicate&& predicate)
    {
        const timespec until = detail::toTimespec(deadline.time_since_epoch());
        bool satisfied = false;
        CancelTypeGuard type(PTHREAD_CANCEL_DEFERRED);
        mutex.lock();
        pthread_cleanup_push(&CondVar::unlockMutex, &mutex.mutex);
        type.restore();
        int rc = 0;
        while (!(satisfied = predicate()) && rc != ETIMEDOUT)
            rc = pthread_cond_timedwait(&cond, &mutex.mutex, &until);
        pthread_cleanup_pop(1);
        return satisfied;
    }

    // Wakes every waiter without a change, so that each checks its
    // predicate again (a stop request kept outside the state).
    void wakeAll()
    {
        change([] {});
    }

    const char* name;
    Object mutex;
    pthread_cond_t cond;

private:
    static void unlockMutex(void* m) { pthread_mutex_unlock(static_cast<pthread_mutex_t*>(m)); }
};

// A condition variable with a boolean state, false at construction.
class CondVarBool : public CondVar
{
public:
    explicit CondVarBool(const char* name)
        : CondVar(name)
    {
    }

    void set(bool newState)
    {
        change([&] { state = newState; });
    }
    void waitFor(bool wanted)
    {
        waitUntil([&] { return state == wanted; });
    }
    // False when the deadline passed first.
    bool waitFor(bool wanted, Clock::time_point deadline)
    {
        return waitUntil(deadline, [&] { return state == wanted; });
    }

    bool state = false;
};

// A condition variable with a value; the owner gives it its start value.
template <typename T> class CondVarT : public CondVar
{
public:
    explicit CondVarT(const char* name)
        : CondVar(name)
    {
    }

    void set(T newValue)
    {
        change([&] { value = newValue; });
    }

    T value {};
};

// A counting semaphore, count 0 at construction, not shared between processes.
class Semaphore
{
public:
    enum WaitResult { Taken, Interrupted, TimedOut };

    explicit Semaphore(const char* name)
        : name(name)
    {
        if (sem_init(&sem, 0, 0) != 0)
            throw Exception(name, "sem_init", errno);
    }
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;
    virtual ~Semaphore()
    {
        if (sem_destroy(&sem) != 0)
            detail::reportDestroyFailure(name, "sem_destroy error", errno);
    }

    void post()
    {
        if (sem_post(&sem) != 0)
            throw Exception(name, "sem_post", errno);
    }
    // True when a unit was taken, false when a signal interrupted the wait.
    bool wait()
    {
        if (sem_wait(&sem) == 0)
            return true;
        const int error = errno;
        if (error == EINTR)
            return false;
        throw Exception(name, "sem_wait", error);
    }
    // As wait(), but gives up after timeout. POSIX measures the deadline on
    // the wall clock: a clock jump during the wait moves it.
    WaitResult wait(std::chrono::nanoseconds timeout)
    {
        timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        const std::chrono::nanoseconds start
            = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
        const timespec until = detail::toTimespec(start + timeout);
        if (sem_timedwait(&sem, &until) == 0)
            return Taken;
        const int error = errno;
        if (error == EINTR)
            return Interrupted;
        if (error == ETIMEDOUT)
            return TimedOut;
        throw Exception(name, "sem_timedwait", error);
    }
    int value()
    {
        int count = 0;
        if (sem_getvalue(&sem, &count) != 0)
            throw Exception(name, "sem_getvalue", errno);
        return count;
    }

    const char* name;
    sem_t sem;
};

namespace thread {

// Gives the calling thread round-robin real-time scheduling. A failure is
// printed once per process and otherwise ignored.
inline void SetRealTimeWithPriority(int priority)
{
    static std::atomic<bool> reported { false };
    sched_param param {};
    param.sched_priority = priority;
    const int rc = pthread_setschedparam(pthread_self(), SCHED_RR, &param);
    if (rc != 0 && !reported.exchange(true)) {
        std::printf("%s pthread_setschedparam() error: %s see "
                    "README.md, section \"Real-time priority of the acquisition threads\"\n",
            "void zel::sync::thread::SetRealTimeWithPriority(int)", std::strerror(rc));
        std::fflush(stdout);
    }
}

} // namespace thread
} // namespace sync
} // namespace zel
