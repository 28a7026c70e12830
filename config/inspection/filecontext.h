#pragma once

#include "dorvutils/exception.h"

// What the parts of an open file ask of the file they lie in: the warning
// rules, which lie beside its configuration, and the inspection's
// measurement bar. The file implements it, so that the inspection need not
// include what stands above it.

class QObject;

namespace zel::param {
class Leaf;
template <class T> class ParamListT;
} // namespace zel::param

namespace zel::config {

class InspectionContext;

class FileContext
{
public:
    class NotOnFileException : public Exception
    {
    public:
        explicit NotOnFileException(const QString& path);
    };

    // The file `object` lies in: severity 5 for null, NotOnFileException
    // when it lies in none.
    static FileContext* fileOf(const QObject* object);

    // The file's configuration.
    virtual InspectionContext* configuration() const = 0;
    // The measurements the file's views offer, which the measurement bar
    // picks from.
    virtual param::ParamListT<param::Leaf>* measurementList() const = 0;

protected:
    ~FileContext() = default;
};

} // namespace zel::config
