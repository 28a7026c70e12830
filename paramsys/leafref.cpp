// What the reference leaves share whatever their value type.
#include "paramsys/leafref.h"

#include "paramsys/paramlist.h"

namespace zel {
namespace param {
namespace leafref {

void leaveParentList(Param* leaf)
{
    if (auto* list = dynamic_cast<ParamList*>(leaf->parentParam()))
        leaf->removeFromList(list);
}

} // namespace leafref
} // namespace param
} // namespace zel
