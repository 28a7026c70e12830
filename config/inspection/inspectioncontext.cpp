#include "config/inspection/inspectioncontext.h"

namespace zel::config {

InspectionContext* InspectionContext::configOf(const QObject* object)
{
    // The root is the one configuration there is, and it implements both.
    return static_cast<InspectionContext*>(ConfigContext::configOf(object));
}

} // namespace zel::config
