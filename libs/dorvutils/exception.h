#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <exception>

namespace zel {

// The one exception type of the system: a message and a severity. Thrown by
// value, caught by reference across library boundaries (hence default
// visibility). Severity 5 marks broken invariants and gets a backtrace.
class Q_DECL_EXPORT Exception : public std::exception
{
public:
    // 1 (least severe) to 5 (most severe); stored unchanged.
    enum Severity : qint32 {
        SeverityLookup = 1,
        SeverityMinor = 2,
        SeverityError = 3,
        SeverityMissing = 4,
        SeverityFatal = 5
    };

    static const QString NOT_SPECIFIED;

    // The severity by its name only: a number (a literal, a constant, a
    // braced list) does not convert, so the compiler refuses it.
    Exception(const QString& message, Severity severity);
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() override;

    // The virtual message() in the local 8-bit encoding; valid until the next
    // call on this object or its destruction.
    const char* what() const noexcept override;
    virtual QString message() const;

    Severity severity() const { return mSeverity; }

private:
    mutable QByteArray mWhat;
    QString mMessage;
    Severity mSeverity;
};

// The lines of the current call stack, at most depth of them.
Q_DECL_EXPORT QStringList getBackTrace(unsigned int depth);

} // namespace zel
