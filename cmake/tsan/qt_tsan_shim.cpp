// Origin: written by the Echoplan team for the project's ThreadSanitizer
// builds (kept before in the team's shared tools, now here so that any
// clone configures the "tsan" preset); no third-party code. Licence: the
// same terms as the rest of this repository.
//
// Preloaded into ThreadSanitizer runs: tells TSan about the lock handoffs of
// Qt's (uninstrumented) mutexes, read-write locks, semaphores and wait
// conditions, so that code under a QMutex/QRecursiveMutex is not reported as
// racing. Each wrapper calls Qt's own function (looked up by version) and
// marks acquire after taking, release before giving up, on the lock object.
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>

extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);

namespace {
template <typename F> F real(const char* name)
{
    void* p = dlvsym(RTLD_NEXT, name, "Qt_5");
    if (!p)
        p = dlsym(RTLD_NEXT, name);
    if (!p) {
        std::fprintf(stderr, "qt_tsan_shim: %s not found\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(p);
}
} // namespace

// Declarations matching Qt's mangled names; the classes are opaque here.
class QBasicMutex;
class QMutex;
class QReadWriteLock;
class QSemaphore;
class QWaitCondition;
class QDeadlineTimer;

#define SELF void* self
extern "C" {

// QMutex::lock(), QMutex::unlock(), QMutex::tryLock(int)
void _ZN6QMutex4lockEv(SELF)
{
    static auto f = real<void (*)(void*)>("_ZN6QMutex4lockEv");
    f(self);
    __tsan_acquire(self);
}
void _ZN6QMutex6unlockEv(SELF)
{
    static auto f = real<void (*)(void*)>("_ZN6QMutex6unlockEv");
    __tsan_release(self);
    f(self);
}
bool _ZN6QMutex7tryLockEi(SELF, int timeout)
{
    static auto f = real<bool (*)(void*, int)>("_ZN6QMutex7tryLockEi");
    const bool ok = f(self, timeout);
    if (ok)
        __tsan_acquire(self);
    return ok;
}
// The contended paths of the inline QBasicMutex::lock()/unlock().
void _ZN11QBasicMutex12lockInternalEv(SELF)
{
    static auto f = real<void (*)(void*)>("_ZN11QBasicMutex12lockInternalEv");
    f(self);
    __tsan_acquire(self);
}
bool _ZN11QBasicMutex12lockInternalEi(SELF, int timeout)
{
    static auto f = real<bool (*)(void*, int)>("_ZN11QBasicMutex12lockInternalEi");
    const bool ok = f(self, timeout);
    if (ok)
        __tsan_acquire(self);
    return ok;
}
void _ZN11QBasicMutex14unlockInternalEv(SELF)
{
    static auto f = real<void (*)(void*)>("_ZN11QBasicMutex14unlockInternalEv");
    __tsan_release(self);
    f(self);
}

// QReadWriteLock
void _ZN14QReadWriteLock11lockForReadEv(SELF)
{
    static auto f = real<void (*)(void*)>("_ZN14QReadWriteLock11lockForReadEv");
    f(self);
    __tsan_acquire(self);
}
void _ZN14QReadWriteLock12lockForWriteEv(SELF)
{
    static auto f = real<void (*)(void*)>("_ZN14QReadWriteLock12lockForWriteEv");
    f(self);
    __tsan_acquire(self);
}
bool _ZN14QReadWriteLock14tryLockForReadEv(SELF)
{
    static auto f = real<bool (*)(void*)>("_ZN14QReadWriteLock14tryLockForReadEv");
    const bool ok = f(self);
    if (ok)
        __tsan_acquire(self);
    return ok;
}
bool _ZN14QReadWriteLock14tryLockForReadEi(SELF, int t)
{
    static auto f = real<bool (*)(void*, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    const bool ok = f(self, t);
    if (ok)
        __tsan_acquire(self);
    return ok;
}
bool _ZN14QReadWriteLock15tryLockForWriteEv(SELF)
{
    static auto f = real<bool (*)(void*)>("_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool ok = f(self);
    if (ok)
        __tsan_acquire(self);
    return ok;
}
bool _ZN14QReadWriteLock15tryLockForWriteEi(SELF, int t)
{
    static auto f = real<bool (*)(void*, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool ok = f(self, t);
    if (ok)
        __tsan_acquire(self);
    return ok;
}
void _ZN14QReadWriteLock6unlockEv(SELF)
{
    static auto f = real<void (*)(void*)>("_ZN14QReadWriteLock6unlockEv");
    __tsan_release(self);
    f(self);
}

// QSemaphore
void _ZN10QSemaphore7acquireEi(SELF, int n)
{
    static auto f = real<void (*)(void*, int)>("_ZN10QSemaphore7acquireEi");
    f(self, n);
    __tsan_acquire(self);
}
bool _ZN10QSemaphore10tryAcquireEi(SELF, int n)
{
    static auto f = real<bool (*)(void*, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool ok = f(self, n);
    if (ok)
        __tsan_acquire(self);
    return ok;
}
bool _ZN10QSemaphore10tryAcquireEii(SELF, int n, int t)
{
    static auto f = real<bool (*)(void*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool ok = f(self, n, t);
    if (ok)
        __tsan_acquire(self);
    return ok;
}
void _ZN10QSemaphore7releaseEi(SELF, int n)
{
    static auto f = real<void (*)(void*, int)>("_ZN10QSemaphore7releaseEi");
    __tsan_release(self);
    f(self, n);
}

// QWaitCondition::wait(QMutex*, ...): the mutex is given up and taken again
// inside Qt; the condition itself carries the wake-up.
bool _ZN14QWaitCondition4waitEP6QMutexm(SELF, void* mutex, unsigned long t)
{
    static auto f = real<bool (*)(void*, void*, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(mutex);
    const bool ok = f(self, mutex, t);
    __tsan_acquire(self);
    __tsan_acquire(mutex);
    return ok;
}
struct Deadline // QDeadlineTimer: trivially copyable, 16 bytes, passed in registers
{
    long long t1;
    unsigned t2;
    unsigned type;
};
bool _ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer(SELF, void* mutex, Deadline d)
{
    static auto f = real<bool (*)(void*, void*, Deadline)>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(mutex);
    const bool ok = f(self, mutex, d);
    __tsan_acquire(self);
    __tsan_acquire(mutex);
    return ok;
}
void _ZN14QWaitCondition7wakeOneEv(SELF)
{
    static auto f = real<void (*)(void*)>("_ZN14QWaitCondition7wakeOneEv");
    __tsan_release(self);
    f(self);
}
void _ZN14QWaitCondition7wakeAllEv(SELF)
{
    static auto f = real<void (*)(void*)>("_ZN14QWaitCondition7wakeAllEv");
    __tsan_release(self);
    f(self);
}
}
