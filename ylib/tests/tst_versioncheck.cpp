/*
 * Checks how a version mismatch is reported and when an older version counts as one.
 * VersionException::check() throws for a newer version in each case tried here, but for an older
 * one only while the innermost live VersionCheckScope of the calling thread asks for it. Most
 * tests go through checkOutcome(), which turns the exception into a number.
 */
#include "ylib/versioncheckscope.h"
#include "ylib/versionexception.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

// The outcome of one check: 0 when it passed, else the severity thrown.
int checkOutcome(unsigned int loading, unsigned int current)
{
    // Only a VersionException is turned into a result; an exception of another type leaves this
    // function and fails the test. Zero can stand for success because the refusals expected below
    // have severities 3 and 4.
    try {
        zel::VersionException::check(QStringLiteral("config"), loading, current);
        return 0;
    } catch (const zel::VersionException& e) {
        return int(e.severity());
    }
}

TEST(VersionException, CarriesTheMismatchMessage)
{
    try {
        zel::VersionException::check(QStringLiteral("config"), 9, 8);
        FAIL() << "a newer version must be refused";
    } catch (const zel::Exception& e) {
        // Caught as the base class, so the text and the severity must be reachable without knowing
        // the derived type.
        EXPECT_EQ(e.message(), QStringLiteral("Version mismatch for config (loading: v9, current: v8)"));
        EXPECT_STREQ(e.what(), "Version mismatch for config (loading: v9, current: v8)");
        EXPECT_EQ(int(e.severity()), 4);
    }
    // Placeholders inside the subject are not replaced again.
    const zel::VersionException odd(QStringLiteral("a%2b"), 1, zel::Exception::SeverityMinor);
    EXPECT_EQ(odd.message(), QStringLiteral("Version mismatch for a%2b (loading: v1, current: v2)"));
    EXPECT_EQ(int(odd.severity()), 3);
}

TEST(VersionException, SeverityAndFileName)
{
    zel::VersionException given(QStringLiteral("frame data"), 1, 2, zel::Exception::SeverityMinor);
    EXPECT_EQ(given.severity(), zel::Exception::SeverityMinor);
    EXPECT_TRUE(given.fileName().isEmpty());
    given.setFileName(QStringLiteral("/data/a.utdata"));
    EXPECT_EQ(given.fileName(), QStringLiteral("/data/a.utdata"));
    // Copies matter because throwing an object by name may copy it; the file name set afterwards
    // must survive that.
    const zel::VersionException copy = given;
    EXPECT_EQ(copy.fileName(), QStringLiteral("/data/a.utdata"));

    const zel::VersionException fatal(QStringLiteral("x"), 2, 1, zel::Exception::SeverityFatal);
    EXPECT_EQ(fatal.message(),
        QStringLiteral("Version mismatch for x (loading: v2, current: v1)\nBacktrace:\n")
            + zel::getBackTrace(10).join(QLatin1Char('\n')));
}

TEST(VersionCheckScope, OlderVersionsAreRefusedOnlyWhileTheInnermostScopeAsks)
{
    EXPECT_FALSE(zel::VersionCheckScope::rejectsOlder());
    EXPECT_EQ(checkOutcome(8, 8), 0);
    EXPECT_EQ(checkOutcome(9, 8), 4);
    EXPECT_EQ(checkOutcome(7, 8), 0);
    {
        zel::VersionCheckScope rejecting(true);
        EXPECT_EQ(checkOutcome(8, 8), 0);
        EXPECT_EQ(checkOutcome(7, 8), 3);
        EXPECT_EQ(checkOutcome(9, 8), 4);
        {
            zel::VersionCheckScope lenient(false);
            // The inner scope overrides the outer one for older versions only; a newer version is
            // still refused below.
            EXPECT_EQ(checkOutcome(7, 8), 0);
            EXPECT_EQ(checkOutcome(9, 8), 4);
        }
        EXPECT_EQ(checkOutcome(7, 8), 3);
    }
    EXPECT_EQ(checkOutcome(7, 8), 0);
}

TEST(VersionCheckScope, IsPerThread)
{
    zel::VersionCheckScope rejecting(true);
    // Both variables start with the value the test must not see, so a thread that never wrote them
    // would fail it.
    int otherOutcome = -1;
    bool otherRejects = true;
    std::thread other([&] {
        otherRejects = zel::VersionCheckScope::rejectsOlder();
        otherOutcome = checkOutcome(7, 8);
    });
    // The results are read only after the join, which orders the thread's writes before these
    // reads.
    other.join();
    EXPECT_FALSE(otherRejects);
    EXPECT_EQ(otherOutcome, 0);
    EXPECT_EQ(checkOutcome(7, 8), 3);
}

TEST(VersionCheckScope, EndingOutOfOrderRemovesItself)
{
    // Allocated on the heap because automatic objects end in reverse order, while this scope must
    // end before the one created after it. If its end merely restored the setting found at its
    // start, the inner scope's request would be lost.
    auto* outer = new zel::VersionCheckScope(false);
    zel::VersionCheckScope inner(true);
    delete outer;
    EXPECT_TRUE(zel::VersionCheckScope::rejectsOlder());
}

} // namespace
