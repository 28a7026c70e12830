#pragma once

#include "dorvutils/exception.h"

namespace zel {
namespace vorl {

/// Raised when a device is asked for while another user holds it.
class Q_DECL_EXPORT DeviceHeldException : public zel::Exception
{
public:
    static const QString sBaseMessage;

    DeviceHeldException(const QString& deviceName, const QString& holder);
};

} // namespace vorl
} // namespace zel
