// Thrown when a child looked up by name (or index) does not exist.
#pragma once

#include "dorvutils/exception.h"

#include <QString>

namespace zel {
namespace param {

class Param;

class ChildNotFoundException : public Exception
{
public:
    explicit ChildNotFoundException(const QString& message);
    // A miss its callers expect in some states (a selection that names no
    // item yet) says so with SeverityLookup.
    ChildNotFoundException(const QString& message, Severity severity);
    ChildNotFoundException(const Param* param, const QString& name);

    QString message() const override;

    // The parameter that was searched; it may have been deleted since.
    const Param* param() const { return mParam; }
    const QString& name() const { return mName; }

private:
    QString mStoredMessage;
    const Param* mParam = nullptr;
    QString mName;
    // Taken at construction: the parameter may be gone when the message is read.
    QString mPath;
};

} // namespace param
} // namespace zel
