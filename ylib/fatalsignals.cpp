#include "ylib/fatalsignals.h"

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <unistd.h>

namespace zel {
namespace {

constexpr int fatalSignals[] = { SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL };
constexpr int maxFrames = 64;

volatile sig_atomic_t sHandled[NSIG] = {};

// A stack of its own, so that a stack overflow can still be reported.
alignas(16) char sAltStack[64 * 1024];

const char* nameOf(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGABRT:
        return "SIGABRT";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    default:
        return "signal";
    }
}

void writeText(const char* text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

// Only async-signal-safe calls from here on: no allocation, no stdio, no Qt.
void writeNumber(int value)
{
    char digits[16];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    unsigned v = value < 0 ? unsigned(-value) : unsigned(value);
    do {
        digits[--i] = char('0' + v % 10);
        v /= 10;
    } while (v && i > 1);
    if (value < 0)
        digits[--i] = '-';
    writeText(digits + i);
}

void onFatalSignal(int sig)
{
    writeText("\nFATAL: fatal signal ");
    writeNumber(sig);
    writeText(" (");
    writeText(nameOf(sig));
    writeText("), backtrace:\n");
    void* frames[maxFrames];
    const int count = ::backtrace(frames, maxFrames);
    ::backtrace_symbols_fd(frames, count, STDERR_FILENO);
    writeText("FATAL: end of backtrace\n");
    // Dies of the same signal: once the handler returns for a fault, or at
    // once for a signal that was raised.
    struct sigaction fallback;
    std::memset(&fallback, 0, sizeof fallback);
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(sig, &fallback, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, sig);
    ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    ::raise(sig);
}

} // namespace

int FatalSignals::install()
{
    // backtrace() loads its unwinder on first use, which allocates: done
    // now rather than in the handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);
    static bool stackSet = false;
    if (!stackSet) {
        stack_t stack;
        std::memset(&stack, 0, sizeof stack);
        stack.ss_sp = sAltStack;
        stack.ss_size = sizeof sAltStack;
        stackSet = ::sigaltstack(&stack, nullptr) == 0;
    }
    int taken = 0;
    for (int sig : fatalSignals) {
        if (sHandled[sig])
            continue;
        struct sigaction current;
        if (::sigaction(sig, nullptr, &current) != 0)
            continue;
        const bool isDefault = !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL;
        if (!isDefault)
            continue;
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_ONSTACK;
        if (::sigaction(sig, &action, nullptr) == 0) {
            sHandled[sig] = 1;
            ++taken;
        }
    }
    return taken;
}

bool FatalSignals::handles(int sig)
{
    if (sig <= 0 || sig >= NSIG || !sHandled[sig])
        return false;
    struct sigaction current;
    return ::sigaction(sig, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO)
        && current.sa_handler == onFatalSignal;
}

} // namespace zel
