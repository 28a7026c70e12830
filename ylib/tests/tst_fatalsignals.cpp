// A crash leaves its cause on standard error: each fatal signal, raised or
// a real fault, in a child process whose error output the test reads.
#include "ylib/fatalsignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Whether this process still has the default action for sig; a sanitizer
// that handles it itself keeps it, and reports instead.
bool defaultAction(int sig)
{
    struct sigaction current;
    return sigaction(sig, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO)
        && current.sa_handler == SIG_DFL;
}

void crashWith(int sig)
{
    zel::FatalSignals::install();
    if (sig == SIGSEGV) {
        // A real fault: the handler returns and the access faults again.
        volatile int* volatile nowhere = reinterpret_cast<int*>(std::uintptr_t(16));
        *nowhere = 1;
    }
    std::raise(sig);
    std::_Exit(0);
}

struct Case
{
    int sig;
    const char* name;
};

const Case cases[] = {
    { SIGSEGV, "SIGSEGV" },
    { SIGABRT, "SIGABRT" },
    { SIGBUS, "SIGBUS" },
    { SIGFPE, "SIGFPE" },
    { SIGILL, "SIGILL" },
};

TEST(FatalSignals, WriteTheSignalAndABacktraceThenDieOfIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!defaultAction(c.sig)) {
            std::printf("[ skipped ] %s: a sanitizer handles it\n", c.name);
            continue;
        }
        const std::string said = std::string("fatal signal ") + std::to_string(c.sig) + " \\(" + c.name
            + "\\), backtrace:\n.*\\[0x[0-9a-f]+\\].*end of backtrace";
        EXPECT_EXIT(crashWith(c.sig), ::testing::KilledBySignal(c.sig), said);
    }
}

void handledElsewhere(int)
{
}

TEST(FatalSignals, LeaveAHandlerThatWasThereAndTakeEachSignalOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::signal(SIGILL, handledElsewhere);
            int expected = 0;
            for (const Case& c : cases)
                expected += defaultAction(c.sig) ? 1 : 0;
            const bool abortFree = defaultAction(SIGABRT);
            const bool first = zel::FatalSignals::install() == expected;
            const bool again = zel::FatalSignals::install() == 0;
            struct sigaction ill;
            sigaction(SIGILL, nullptr, &ill);
            const bool kept = !zel::FatalSignals::handles(SIGILL) && ill.sa_handler == handledElsewhere;
            const bool taken = !abortFree || zel::FatalSignals::handles(SIGABRT);
            std::_Exit(first && again && kept && taken ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
