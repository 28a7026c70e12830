// Another process that has a container open for writing for as long as the
// object lives: the second instance of the program, for the tests of what a
// later opener is told.
#pragma once

#include "dorvutils/storage.h"

#include <QString>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class OtherWriter
{
public:
    explicit OtherWriter(const QString& path)
    {
        int opened[2];
        int release[2];
        if (::pipe(opened) != 0 || ::pipe(release) != 0)
            return;
        mPid = ::fork();
        if (mPid == 0) {
            ::close(opened[0]);
            ::close(release[1]);
            int code = 0;
            try {
                zel::Storage writer(path, zel::Storage::ReadWrite);
                char byte = 'o';
                code = ::write(opened[1], &byte, 1) == 1 ? 0 : 3;
                // Holds the file open until the test lets go.
                (void)::read(release[0], &byte, 1);
            } catch (...) {
                code = 2;
            }
            ::_exit(code);
        }
        ::close(opened[1]);
        ::close(release[0]);
        mRelease = release[1];
        char byte = 0;
        pollfd readable {opened[0], POLLIN, 0};
        mHolding = ::poll(&readable, 1, 20000) == 1 && ::read(opened[0], &byte, 1) == 1;
        ::close(opened[0]);
    }
    ~OtherWriter() { letGo(); }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

    // Whether the other process has the file open now.
    bool holding() const { return mHolding; }
    // Closes the file in the other process and waits for it to end; true
    // when it ended cleanly.
    bool letGo()
    {
        if (mPid <= 0)
            return mClean;
        ::close(mRelease);
        int status = 0;
        ::waitpid(mPid, &status, 0);
        mPid = 0;
        mHolding = false;
        mClean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return mClean;
    }

private:
    pid_t mPid = 0;
    int mRelease = -1;
    bool mHolding = false;
    bool mClean = false;
};

} // namespace testsupport
