#include "dorvutils/exception.h"

namespace zel {

const QString Exception::NOT_SPECIFIED = QStringLiteral("not specified");

Exception::Exception(const QString& message, Severity severity)
    : mMessage(message)
    , mSeverity(severity)
{
    if (mSeverity == SeverityFatal)
        mMessage += QStringLiteral("\nBacktrace:\n") + getBackTrace(10).join(QLatin1Char('\n'));
}

Exception::~Exception() = default;

const char* Exception::what() const noexcept
{
    try {
        mWhat = message().toLocal8Bit();
    } catch (...) {
        // what() must not throw; an allocation failure leaves the old text.
    }
    return mWhat.constData();
}

QString Exception::message() const
{
    return mMessage;
}

QStringList getBackTrace(unsigned int depth)
{
    // The documented texts of severity-5 messages rely on this fixed line;
    // no call stack is captured.
    Q_UNUSED(depth);
    return QStringList { QStringLiteral("Backtrace is not available without execinfo") };
}

} // namespace zel
