// A check of qt_tsan_shim.cpp (same origin and licence): two threads
// increment a counter 100,000 times each, guarded by a QRecursiveMutex
// ("control locked") or not ("control"). Under ThreadSanitizer without the
// shim both runs are reported; with it, only the unguarded one.
#include <QMutex>
#include <QRecursiveMutex>
#include <QMutexLocker>
#include <thread>
#include <cstdio>
#include <cstring>
int shared = 0;
QRecursiveMutex rm;
QMutex m;
int main(int argc, char** argv) {
    const bool locked = argc > 1 && std::strcmp(argv[1], "locked") == 0;
    auto work = [&] { for (int i = 0; i < 100000; ++i) { if (locked) { QMutexLocker l(&rm); ++shared; } else ++shared; } };
    std::thread a(work), b(work); a.join(); b.join();
    std::printf("%d\n", shared);
}
