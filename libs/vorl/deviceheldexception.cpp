/*
 * Fills both names into the message with one arg() call, so a "%2" inside a device name stays
 * literal.
 */
#include "vorl/deviceheldexception.h"

namespace zel {
namespace vorl {

const QString DeviceHeldException::sBaseMessage = QStringLiteral("Device '%1' is currently held by '%2'");

DeviceHeldException::DeviceHeldException(const QString& deviceName, const QString& holder)
    : zel::Exception(sBaseMessage.arg(deviceName, holder), SeverityMissing)
{
}

} // namespace vorl
} // namespace zel
