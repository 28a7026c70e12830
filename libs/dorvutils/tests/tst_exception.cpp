/*
 * Pins down what an exception reports: its message, its severity, the text of what(), and the
 * backtrace added at severity five. It then sends failures of several kinds through catchAll and
 * reportCaught, which turn whatever was thrown into one text for a report function. The backtrace
 * tests expect the fixed text given where no stack can be captured.
 */
#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"

#include <gtest/gtest.h>

#include <type_traits>

#include <cstring>
#include <functional>
#include <stdexcept>

namespace {

const char kFallback[] = "Backtrace is not available without execinfo";

// The stored and the overridden text differ, so a test can tell which of them what() was built
// from.
class RenamedException : public zel::Exception
{
public:
    RenamedException()
        : zel::Exception(QStringLiteral("stored"), SeverityError)
    {
    }
    QString message() const override { return QStringLiteral("overridden"); }
};

} // namespace

TEST(Exception, KeepsMessageAndSeverityBelowFive)
{
    const zel::Exception e(QStringLiteral("Disk \u00b5 full"), zel::Exception::SeverityMissing);
    EXPECT_EQ(e.message(), QStringLiteral("Disk \u00b5 full"));
    // The message is Unicode but what() is in the local 8-bit encoding, hence the conversion
    // before comparing.
    EXPECT_EQ(QByteArray(e.what()), QStringLiteral("Disk \u00b5 full").toLocal8Bit());
    EXPECT_EQ(e.severity(), zel::Exception::SeverityMissing);
    EXPECT_EQ(zel::Exception(QStringLiteral("x"), zel::Exception::SeverityMissing).severity(), 4);
}

// A severity is given by its name: a number, held in a constant or braced,
// does not compile, so no check of the sources has to count commas.
static_assert(std::is_constructible_v<zel::Exception, QString, zel::Exception::Severity>);
static_assert(!std::is_constructible_v<zel::Exception, QString, int>);
static_assert(!std::is_constructible_v<zel::Exception, QString, const int&>);
static_assert(!std::is_convertible_v<int, zel::Exception::Severity>);

TEST(Exception, SeverityFiveAppendsBacktrace)
{
    const zel::Exception e(QStringLiteral("x"), zel::Exception::SeverityFatal);
    EXPECT_EQ(e.message(), QStringLiteral("x\nBacktrace:\n") + QLatin1String(kFallback));
    EXPECT_STREQ(e.what(), (QByteArray("x\nBacktrace:\n") + kFallback).constData());
}

TEST(Exception, EmptyMessageGivesEmptyWhat)
{
    const zel::Exception e(QString(), zel::Exception::SeverityError);
    // A null message must still give a valid pointer, because callers pass what() on as a C
    // string.
    ASSERT_NE(e.what(), nullptr);
    EXPECT_STREQ(e.what(), "");
}

TEST(Exception, WhatFollowsOverriddenMessage)
{
    const RenamedException e;
    EXPECT_STREQ(e.what(), "overridden");
    try {
        // The thrown copy keeps its own type, so the override still counts when it is caught as
        // std::exception. A text fixed in the base constructor would read "stored" here.
        throw e;
    } catch (const std::exception& caught) {
        EXPECT_STREQ(caught.what(), "overridden");
    }
}

TEST(Exception, CopiesAreIndependent)
{
    const zel::Exception a(QStringLiteral("a"), zel::Exception::SeverityMinor);
    zel::Exception b = a;
    EXPECT_STREQ(b.what(), "a");
    EXPECT_EQ(b.severity(), 2);
    EXPECT_EQ(zel::Exception::NOT_SPECIFIED, QStringLiteral("not specified"));
}

TEST(Exception, BacktraceIgnoresDepthWithoutCapture)
{
    const QStringList expected { QLatin1String(kFallback) };
    EXPECT_EQ(zel::getBackTrace(0), expected);
    EXPECT_EQ(zel::getBackTrace(1000), expected);
}

// Every kind of failure reaches the report with its text, through the guard
// and through a catch (...) clause of a block's own.
TEST(Exception, GuardReportsEveryFailureOnce)
{
    const struct
    {
        const char* what;
        std::function<void()> fail;
        QString text;
    } cases[] = {
        { "echoplan exception", [] { throw RenamedException(); }, QStringLiteral("overridden") },
        { "standard exception", [] { throw std::runtime_error("disk \xc2\xb5"); },
            QString::fromLocal8Bit("disk \xc2\xb5") },
        { "anything else", [] { throw 42; }, QStringLiteral("unknown exception") },
    };
    // Each failure is raised twice, once inside catchAll and once inside a hand-written try block,
    // and both ways must report the same single text.
    for (const auto& c : cases) {
        QStringList reported;
        zel::catchAll(c.fail, [&](const QString& message) { reported << message; });
        EXPECT_EQ(reported, QStringList { c.text }) << c.what;
        reported.clear();
        try {
            // None of the three failures is a std::logic_error, so each one goes past the block's
            // own clause to the general one.
            c.fail();
        } catch (const std::logic_error&) {
            reported << QStringLiteral("own clause");
        } catch (...) {
            // It is handed only the report function and finds the exception through the one being
            // handled, so it must be called inside a catch clause.
            zel::reportCaught([&](const QString& message) { reported << message; });
        }
        EXPECT_EQ(reported, QStringList { c.text }) << c.what;
    }
    QStringList reported;
    zel::catchAll([] {}, [&](const QString& message) { reported << message; });
    EXPECT_TRUE(reported.isEmpty());
}
