#pragma once

#include <QList>
#include <QString>

// What the view options read of their view entry and of the program: the
// entry's stored view type, texts and scan, and the preferences. Every
// lookup answers a neutral value instead of throwing when the tree does not
// hold what it asks for.

namespace zel {
namespace config {
class Prefs;
class Scan;
} // namespace config
namespace param {
class Param;
class ParamList;
} // namespace param
namespace session {

class View2dData;

namespace viewlookup {

// The child of that name, or null (also for a null parent).
param::Param* childOrNull(const param::Param* parent, const QString& name);
// The view entry above an option group (the group's parent), or null.
View2dData* viewOfGroup(const param::Param* group);
// The stored 2D view type of the entry; -1 without one.
int storedViewType(const View2dData* view);
// The configuration scan whose object name is the entry's scan reference.
config::Scan* scanOf(const View2dData* view);
// The program's preferences, or null before the root exists.
config::Prefs* prefs();
// Every 2D view entry of every open file.
QList<View2dData*> allViews();
// The 2D view entries of the session that holds `view`.
QList<View2dData*> viewsOfSession(const param::Param* view);

} // namespace viewlookup
} // namespace session
} // namespace zel
