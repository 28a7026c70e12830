#pragma once

#include <QString>

namespace zel {
namespace config {
class File;
class Scan;
} // namespace config
namespace session {
class View2dData;
}
} // namespace zel

// The tree objects the sectorial scene items find by the names their view
// gives them. The file and scan look-ups throw the tree's child-not-found
// exception when a name is gone; a view entry that is not a 2D view counts as
// missing. Call inside a transaction.
namespace slscanlookups {

Q_DECL_EXPORT zel::config::File* file(const QString& fileName);
Q_DECL_EXPORT zel::config::Scan* scan(zel::config::File* file, const QString& scanName);
// Null when the entry is not a 2D view; throws when there is none.
Q_DECL_EXPORT zel::session::View2dData* view(zel::config::File* file, const QString& viewName);

} // namespace slscanlookups
