#pragma once

#include "dorvutils/exception.h"

#include <QString>

namespace zel {

// Raised when a stored format version does not fit the current one. The file
// loader attaches the path of the file being loaded before passing it on.
class Q_DECL_EXPORT VersionException : public Exception
{
public:
    // "Version mismatch for %1 (loading: v%2, current: v%3)". Severity 0
    // means: 4 for a newer stored version, else 3.
    VersionException(const QString& subject, unsigned int loadingVersion, unsigned int currentVersion,
        Severity severity = Severity(0));
    VersionException(
        const QString& subject, unsigned int loadingVersion, unsigned int currentVersion, int severity)
        : VersionException(subject, loadingVersion, currentVersion, static_cast<Severity>(severity))
    {
    }
    VersionException(const VersionException&) = default;
    VersionException& operator=(const VersionException&) = default;
    ~VersionException() override;

    void setFileName(const QString& fileName) { mFileName = fileName; }
    QString fileName() const { return mFileName; }

    // Returns when the versions fit; a newer stored version always throws,
    // an older one only while VersionCheckScope::rejectsOlder() is true.
    static void check(const QString& subject, unsigned int loadingVersion, unsigned int currentVersion,
        Severity severity = Severity(0));

private:
    QString mFileName;
};

} // namespace zel
