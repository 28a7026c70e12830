#pragma once

#include <QtGlobal>

namespace zel {

// Makes a crash leave its cause on standard error: on a fatal signal
// (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) the process writes the signal
// and a backtrace, then dies of the same signal with its default action, so
// that core dumps and the parent's exit status stay as they were. The
// program installs it once at start, before any other thread exists.
class Q_DECL_EXPORT FatalSignals
{
public:
    // Installs the handler for each fatal signal whose disposition is still
    // the default one: a handler already there (a sanitizer's, which reports
    // more) is left in place. Answers how many signals it took; a second call
    // takes none.
    static int install();

    // Whether this process's handler handles sig.
    static bool handles(int sig);
};

} // namespace zel
