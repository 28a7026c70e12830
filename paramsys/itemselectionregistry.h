// The process-wide registry through which parameters (watchers) depend on
// parameters inside whichever item a list selection currently selects.
//
// A watcher registers paths relative to the selected item; whenever the
// selection, its list or the set of watchers changes, the registry moves the
// watchers' dependencies to the parameters those paths reach in the items
// now selected. Nothing is owned: selections, watchers and lists remove their
// own entries when they are destroyed, so a later rebuild never touches a
// freed object. Every operation takes the transaction first, then the
// registry's own mutex.
#pragma once

#include "paramsys/paramlist.h"

#include <QList>
#include <QStringList>

namespace zel {
namespace param {

class ItemSelectionRegistry
{
public:
    // Appends the paths to the pair (selection, watcher) and connects every
    // watcher of the selection's list.
    static void addWatcher(ParamList::ItemSelection* selection, Param* watcher, const QList<QStringList>& paths);
    // Drops the pair and the dependencies only it needed.
    static void removeWatcher(ParamList::ItemSelection* selection, Param* watcher);
    // Drops the selection's entries, wherever they are.
    static void removeSelection(ParamList::ItemSelection* selection);
    // Without connect: drops the dependencies of this selection's watchers
    // (before its value changes); with connect: connects every watcher of its
    // list to the items now selected.
    static void refreshSelection(ParamList::ItemSelection* selection, bool connect);
    // A list that is destroyed forgets its table.
    static void removeList(const ParamList* list);
    // A watcher that is destroyed leaves every table.
    static void forgetWatcher(const Param* watcher);

    // For tests and inspection.
    static bool hasTable(const ParamList* list);
    static bool isRegistered(const ParamList::ItemSelection* selection, const Param* watcher);
};

} // namespace param
} // namespace zel
