// Probes and law counts far beyond what the calculator can hold are refused
// before anything is allocated; the largest accepted set-ups fit in a
// limited address space.
#include "flc/calculation.h"
#include "flc/flc.h"

#include "setups.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

using namespace zel::flc;
using flctest::Configuration;
using flctest::degree;

namespace {

// A contact probe of rows x columns elements with a sectorial fan of the
// given number of laws over its first 32 elements.
Configuration contactMatrix(int columns, int rows, unsigned laws)
{
    Configuration s = flctest::basic();
    s.probe.wedge.hasWedge = false;
    s.probe.probe.userType = rows > 1 ? 1 : 0;
    s.probe.probe.nbElementsDim1 = columns;
    s.probe.probe.nbElementsDim2 = rows;
    s.probe.probe.nbElements = columns * rows;
    s.scan.startAngle = -40 * degree;
    s.scan.angularResolution = 80 * degree / 2048;
    s.scan.stopAngle = s.scan.startAngle + (laws - 1) * s.scan.angularResolution;
    s.scan.beamQty = laws;
    return s;
}

Configuration linearProbe(int elements)
{
    Configuration s = flctest::basic();
    s.probe.probe.nbElements = s.probe.probe.nbElementsDim1 = elements;
    return s;
}

std::string readAll(int fd)
{
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    return text;
}

} // namespace

TEST(FlcHugeProbes, RefusedQuicklyWithinTwoGibibytes)
{
    static_assert(Calculation::maxElementRecords == 4194304, "the bound the cases below sit on");
    struct Case
    {
        const char* what;
        int code;
        std::function<Configuration()> setup;
    };
    const Case cases[] = {
        { "1,000,000 elements", 27, [] { return linearProbe(1000000); } },
        { "100,000 elements", 27, [] { return linearProbe(100000); } },
        { "20,000 contact elements and 2,048 laws", 27, [] { return contactMatrix(20000, 1, 2048); } },
        { "a 128 x 128 matrix with 2,048 laws", 10, [] { return contactMatrix(128, 128, 2048); } },
        { "a 33 x 32 matrix with 2,048 laws", 10, [] { return contactMatrix(33, 32, 2048); } },
        { "a 32 x 32 matrix with 2,048 laws (the bound)", 0, [] { return contactMatrix(32, 32, 2048); } },
        { "a 128 x 128 matrix with 128 laws (the bound)", 0, [] { return contactMatrix(128, 128, 128); } },
    };

    // The child runs every case with its address space limited and reports
    // code and time per line; a crash or an abort shows in its status.
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        // The sanitizers reserve far more address space than this up front.
        const rlimit limit { rlim_t(2) << 30, rlim_t(2) << 30 };
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(2);
#endif
        for (const Case& c : cases) {
            const Configuration s = c.setup();
            const auto start = std::chrono::steady_clock::now();
            int code;
            {
                QVector<FocalLawTxRx> laws;
                ProbeWedge3D geometry;
                code = calculate(s.scan, s.probe, &laws, &geometry, false).code;
            }
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start)
                                .count();
            char line[64];
            const int n = std::snprintf(line, sizeof line, "%d %lld\n", code, static_cast<long long>(ms));
            if (write(channel[1], line, size_t(n)) != n)
                _exit(3);
        }
        _exit(0);
    }
    close(channel[1]);
    std::istringstream report(readAll(channel[0]));
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended on signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int code = -1;
        long long ms = -1;
        ASSERT_TRUE(report >> code >> ms);
        EXPECT_EQ(code, c.code) << errorText(code).toStdString();
        if (c.code != 0) {
            EXPECT_LT(ms, 1000);
        }
    }
}
