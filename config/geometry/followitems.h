#pragma once

#include <QList>

namespace zel::param {
class Param;
}

// Makes the named leaves of every item of a list dependencies of `follower`.
// Items without such a leaf add nothing. Callers run it again whenever the
// list changes, so that items added later are watched too.

namespace zel::config {

void followItemLeaves(param::Param* follower, const param::Param* list, const QList<const char*>& names);

} // namespace zel::config
