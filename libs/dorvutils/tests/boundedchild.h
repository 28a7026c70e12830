#pragma once
// Runs a piece of a test in a child process, bounded in time and in address
// space, so that a hang or a huge allocation shows as a failure instead of
// stalling or swapping the test run.

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zel {
namespace test {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers reserve terabytes of shadow memory up front.
constexpr bool kCanLimitAddressSpace = false;
#else
constexpr bool kCanLimitAddressSpace = true;
#endif

constexpr int kTimedOut = -1000;

// The child's exit code; kTimedOut when it takes longer than timeoutMs, a
// negative signal number when it dies of one. The child has at most 2 GiB of
// address space (not in sanitizer builds).
inline int runInChild(const std::function<int()>& body, int timeoutMs)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (kCanLimitAddressSpace) {
            rlimit limit {};
            limit.rlim_cur = limit.rlim_max = rlim_t(2) << 30;
            ::setrlimit(RLIMIT_AS, &limit);
        }
        int code = 99;
        try {
            code = body();
        } catch (...) {
            code = 98;
        }
        ::_exit(code);
    }
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer runs the child many times slower; the bound is for hangs.
    timeoutMs *= 10;
#endif
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return kTimedOut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace test
} // namespace zel
