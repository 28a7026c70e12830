/*
 * Keeps the base's destructor out of line and accepts every record by default.
 */
#include "datasource/steps/abstractstepsettings.h"

namespace zel {
namespace datasource {

AbstractStepSettings::~AbstractStepSettings() = default;

bool AbstractStepSettings::isValid() const
{
    return true;
}

} // namespace datasource
} // namespace zel
