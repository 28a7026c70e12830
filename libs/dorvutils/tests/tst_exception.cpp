#include "dorvutils/exception.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const char kFallback[] = "Backtrace is not available without execinfo";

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
    EXPECT_EQ(QByteArray(e.what()), QStringLiteral("Disk \u00b5 full").toLocal8Bit());
    EXPECT_EQ(e.severity(), zel::Exception::SeverityMissing);
    EXPECT_EQ(zel::Exception(QStringLiteral("x"), 4).severity(), 4);
}

TEST(Exception, SeverityFiveAppendsBacktrace)
{
    const zel::Exception e(QStringLiteral("x"), 5);
    EXPECT_EQ(e.message(), QStringLiteral("x\nBacktrace:\n") + QLatin1String(kFallback));
    EXPECT_STREQ(e.what(), (QByteArray("x\nBacktrace:\n") + kFallback).constData());
}

TEST(Exception, EmptyMessageGivesEmptyWhat)
{
    const zel::Exception e(QString(), 3);
    ASSERT_NE(e.what(), nullptr);
    EXPECT_STREQ(e.what(), "");
}

TEST(Exception, WhatFollowsOverriddenMessage)
{
    const RenamedException e;
    EXPECT_STREQ(e.what(), "overridden");
    try {
        throw e;
    } catch (const std::exception& caught) {
        EXPECT_STREQ(caught.what(), "overridden");
    }
}

TEST(Exception, CopiesAreIndependent)
{
    const zel::Exception a(QStringLiteral("a"), 2);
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
