// Shared fixture of the value-leaf tests: a root parameter under which the
// tests build their leaves, and the capture of the error lines they log.
#pragma once

#include "paramsys/leaft.h"
#include "paramsys/transaction.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failure output for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace leaftest {

class LeafTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zel::param::Transaction guard;
        root = std::make_unique<zel::param::Param>(nullptr, QStringLiteral("root"));
    }
    void TearDown() override
    {
        zel::param::Transaction guard;
        root.reset();
    }

    // The logged lines (standard error) that `action` writes.
    template <class F> static QStringList errorLines(F&& action)
    {
        testing::internal::CaptureStderr();
        action();
        const QString text = QString::fromStdString(testing::internal::GetCapturedStderr());
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The standard line of a refused stored text.
    static QString unreadableLine(const zel::param::Param& leaf, const QString& text)
    {
        return QStringLiteral("Error in Leaf::fromString of %1, cannot load value \"%2\"")
            .arg(leaf.path(), text);
    }

    // The reason of a failed check, or a null text when the check passes.
    static QString reasonOf(const zel::param::Param& leaf)
    {
        QString reason(QLatin1String(""));
        return leaf.checkValue(reason) == 2 ? QString() : reason;
    }

    std::unique_ptr<zel::param::Param> root;
};

} // namespace leaftest
