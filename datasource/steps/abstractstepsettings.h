#pragma once

#include <QtGlobal>

namespace zel {
namespace datasource {

// Base of the four settings records that the views fill and send to their
// pipeline's thread by value.
class Q_DECL_EXPORT AbstractStepSettings
{
public:
    AbstractStepSettings() = default;
    AbstractStepSettings(const AbstractStepSettings&) = default;
    AbstractStepSettings& operator=(const AbstractStepSettings&) = default;
    virtual ~AbstractStepSettings();

    virtual bool isValid() const;
};

} // namespace datasource
} // namespace zel
