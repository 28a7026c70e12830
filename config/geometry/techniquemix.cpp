/*
 * Reads from the product description whether both techniques may be combined, a missing flag
 * counting as no, and supplies the translated refusal.
 */
#include "config/geometry/techniquemix.h"

#include "config/geometry/productreadings.h"

#include <QCoreApplication>

namespace zel::config {

bool TechniqueMix::simultaneousAllowed(const param::Param* param)
{
    return ProductReadings::flag(param, QStringLiteral("limits/simultaneousPAUT"), false);
}

QString TechniqueMix::refusal()
{
    return QCoreApplication::translate("Parameter::PAUT", "This device does not support simultaneous PA and UT.");
}

} // namespace zel::config
