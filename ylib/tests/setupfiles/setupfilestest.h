// Shared helpers of the setup file tests: the log lines an action writes, and
// small files in a temporary folder.
#pragma once

#include "dorvutils/exception.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace setupfiles {

// The texts of the lines (warnings, errors, unshown boxes) that `action`
// writes, without the level word and the thread part.
template <class F> QStringList logTexts(F&& action)
{
    testing::internal::CaptureStderr();
    action();
    const QString all = QString::fromStdString(testing::internal::GetCapturedStderr());
    // A line that does not start with a level word continues a message.
    static const QRegularExpression head(QStringLiteral("^(TRACE|DEBUG|INFO|WARN|ERROR|FATAL) thread:\"[^\"]*\" - "));
    QStringList texts;
    for (const QString& line : all.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = head.match(line);
        if (match.hasMatch())
            texts.append(line.mid(match.capturedLength()));
        else if (!texts.isEmpty())
            texts.last() += QLatin1Char('\n') + line;
    }
    // The line feed that ends the last message.
    if (!texts.isEmpty() && texts.last().endsWith(QLatin1Char('\n')))
        texts.last().chop(1);
    return texts;
}

// The text of the box that an error box without widget application logs.
inline QString boxLog(const QString& text)
{
    return QStringLiteral("message box not shown (no widget application): ") + text;
}

// The message of the zel::Exception that `action` throws; null when none.
template <class F> QString thrownMessage(F&& action)
{
    try {
        action();
    } catch (const zel::Exception& e) {
        EXPECT_EQ(int(e.severity()), 4);
        return e.message();
    }
    return QString();
}

inline QString writeFile(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace setupfiles
