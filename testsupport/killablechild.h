#pragma once

// A child process, forked, that runs a body and reports on a pipe; a test
// waits for its reports (bounded, never for a time) and kills it, as a user
// or a crash would end a writer in the middle of its work.

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class KillableChild
{
public:
    // `body(int reports)` runs in the child; it calls report(reports) at
    // each step the test waits for. The child ends when the body returns.
    template <class Body> explicit KillableChild(Body body)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        mPid = ::fork();
        if (mPid == 0) {
            ::close(fds[0]);
            body(fds[1]);
            ::_exit(0);
        }
        ::close(fds[1]);
        mReports = fds[0];
    }
    ~KillableChild()
    {
        kill();
        if (mReports >= 0)
            ::close(mReports);
    }
    KillableChild(const KillableChild&) = delete;
    KillableChild& operator=(const KillableChild&) = delete;

    // In the child: one report to the test; a child whose test is gone ends.
    static void report(int reports)
    {
        const char byte = 'r';
        if (::write(reports, &byte, 1) != 1)
            ::_exit(2);
    }

    bool started() const { return mPid > 0; }
    // Waits for `count` more reports; false when the child ended or the
    // bound passed first. The bound only ends a child that hangs: a step
    // that syncs a busy disk may take seconds.
    bool waitForReports(int count, int boundMs = 120000)
    {
        for (int i = 0; i < count; ++i) {
            pollfd readable {mReports, POLLIN, 0};
            char byte = 0;
            if (::poll(&readable, 1, boundMs) != 1 || ::read(mReports, &byte, 1) != 1)
                return false;
        }
        return true;
    }
    // SIGKILL, and the child reaped: nothing of it runs after this.
    void kill()
    {
        if (mPid <= 0)
            return;
        ::kill(mPid, SIGKILL);
        int status = 0;
        ::waitpid(mPid, &status, 0);
        mPid = -1;
    }

private:
    pid_t mPid = -1;
    int mReports = -1;
};

} // namespace testsupport
