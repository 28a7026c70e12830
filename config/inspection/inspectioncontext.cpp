#include "config/inspection/inspectioncontext.h"

namespace zel::config {

InspectionContext* InspectionContext::configOf(const QObject* object)
{
    // The root is the one configuration there is, and it implements both.
    return static_cast<InspectionContext*>(const_cast<ConfigContext*>(&ConfigContext::in(object)));
}

} // namespace zel::config
