/*
 * Decides whether a stored format version may be loaded and raises a mismatch as an exception. The
 * check compares the two numbers and consults the calling thread's VersionCheckScope for older
 * versions; the constructor then builds the message and settles the severity.
 */
#include "ylib/versionexception.h"

#include "ylib/versioncheckscope.h"

#include <QCoreApplication>

namespace zel {

namespace {
Exception::Severity mismatchSeverity(
    unsigned int loadingVersion, unsigned int currentVersion, Exception::Severity given)
{
    if (given != Exception::Severity(0))
        return given;
    // Loading 5 against current 4 gives SeverityMissing, loading 3 gives SeverityError.
    return loadingVersion > currentVersion ? Exception::SeverityMissing : Exception::SeverityError;
}
} // namespace

VersionException::VersionException(
    const QString& subject, unsigned int loadingVersion, unsigned int currentVersion, Severity severity)
    : Exception(QCoreApplication::translate(
                    "File Handling Error", "Version mismatch for %1 (loading: v%2, current: v%3)")
                    .arg(subject, QString::number(loadingVersion), QString::number(currentVersion)),
        mismatchSeverity(loadingVersion, currentVersion, severity))
{
}

VersionException::~VersionException() = default;

void VersionException::check(
    const QString& subject, unsigned int loadingVersion, unsigned int currentVersion, Severity severity)
{
    if (loadingVersion == currentVersion)
        return;
    // With no scope alive, loading 3 against current 4 returns quietly.
    if (loadingVersion > currentVersion || VersionCheckScope::rejectsOlder())
        throw VersionException(subject, loadingVersion, currentVersion, severity);
}

} // namespace zel
