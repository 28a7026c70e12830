/*
 * Registers dependencies by trying each name on each current child of the list; nothing is
 * remembered between calls, and an empty list of items or names adds nothing.
 */
#include "config/geometry/followitems.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/param.h"

#include <QLatin1String>

namespace zel::config {

void followItemLeaves(param::Param* follower, const param::Param* list, const QList<const char*>& names)
{
    for (param::Param* item : list->children()) {
        for (const char* name : names) {
            if (param::Param* leaf = item->findChild(QLatin1String(name), 0))
                follower->addDependency(leaf);
        }
    }
}

} // namespace zel::config
