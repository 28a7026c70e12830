#include "paramsys/itemselectionregistry.h"

#include "paramsys/itemselection.h"
#include "paramsys/transaction.h"

#include "ylib/logger.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <mutex>

namespace zel {
namespace param {

namespace {

using WatcherTable = QHash<Param*, QList<QStringList>>;
using SelectionTable = QHash<ParamList::ItemSelection*, WatcherTable>;

struct Registry
{
    std::mutex mutex;
    QHash<const ParamList*, SelectionTable> tables;
    // Watchers whose destruction we follow.
    QSet<const Param*> followed;
    // Scratch of one rebuild: dependencies to drop unless a kept entry needs them.
    QSet<QPair<Param*, Param*>> pendingRemoval;
};

Registry& registry()
{
    static Registry r;
    return r;
}

bool isListUsable(const ParamList* list)
{
    return list && Param::isLiveParam(list) && !list->isDestroying() && !list->isDying();
}

void notePair(Registry& r, bool keep, Param* watcher, Param* target)
{
    const QPair<Param*, Param*> pair(watcher, target);
    if (!keep) {
        r.pendingRemoval.insert(pair);
        return;
    }
    r.pendingRemoval.remove(pair);
    try {
        watcher->addDependency(target);
    } catch (const Exception& e) {
        // A cycle through the selected item: the watcher cannot follow it.
        logger::error(QStringLiteral("ItemSelectionRegistry: %1 cannot depend on %2: %3")
                          .arg(watcher->path(), target->path(), e.message()));
    }
}

// Drops the dependencies of the excluded entries (selection S, watcher W, or
// both) that no retained entry needs, and makes those of the retained ones.
// When the excluded entries had no dependency to drop, the retained ones are
// left as they are: a selection that names no item is told of every change of
// its list, and walking every other selection each time made a list that
// grows one item at a time cost the square of its watchers.
void rebuild(Registry& r, SelectionTable& table, ParamList::ItemSelection* S, Param* W)
{
    r.pendingRemoval.clear();
    for (const bool keep : {false, true}) {
        if (keep && (S || W) && r.pendingRemoval.isEmpty())
            break;
        for (auto sel = table.begin(); sel != table.end(); ++sel) {
            ParamList::ItemSelection* C = sel.key();
            // What item() gives, without its exception: a selection that
            // names no item is common while a list is being filled.
            ParamList* list = C->list();
            if (!list || list->isOnDeathRow())
                continue;
            // Through the list's name cache: a rebuild looks up every
            // selection of the list, and a list of measurements is long.
            // Items still to be made have no watchers to follow them yet,
            // and making them refreshes the selections (made here, under the
            // registry's lock, their notices would come back to it).
            Param* item = list->madeChildOrNull(C->value().value());
            if (!item || item->isDying())
                continue;
            for (auto w = sel.value().begin(); w != sel.value().end(); ++w) {
                Param* V = w.key();
                const bool excluded = (S == C && !W) || (W == V && !S) || (S == C && W == V);
                if (excluded == keep)
                    continue;
                if (!Param::isLiveParam(V) || V->isDying())
                    continue;
                for (const QStringList& path : w.value()) {
                    QStringList elements = path;
                    if (Param* target = item->resolvePath(elements))
                        notePair(r, keep, V, target);
                }
            }
        }
    }
    for (const QPair<Param*, Param*>& pair : qAsConst(r.pendingRemoval)) {
        if (Param::isLiveParam(pair.first) && Param::isLiveParam(pair.second))
            pair.first->removeDependency(pair.second);
    }
    r.pendingRemoval.clear();
}

void follow(Registry& r, Param* watcher)
{
    if (r.followed.contains(watcher))
        return;
    r.followed.insert(watcher);
    const Param* key = watcher;
    QObject::connect(watcher, &QObject::destroyed, [key]() { ItemSelectionRegistry::forgetWatcher(key); });
}

} // namespace

void ItemSelectionRegistry::addWatcher(ParamList::ItemSelection* selection, Param* watcher,
                                       const QList<QStringList>& paths)
{
    if (!selection || !watcher)
        return;
    Transaction guard(false);
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    ParamList* list = selection->list();
    if (!list)
        return;
    SelectionTable& table = r.tables[list];
    table[selection][watcher].append(paths);
    follow(r, watcher);
    rebuild(r, table, nullptr, nullptr);
}

void ItemSelectionRegistry::removeWatcher(ParamList::ItemSelection* selection, Param* watcher)
{
    if (!selection)
        return;
    Transaction guard(false);
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    ParamList* list = selection->list();
    if (!list)
        return;
    auto table = r.tables.find(list);
    if (table == r.tables.end())
        return;
    auto sel = table->find(selection);
    if (sel == table->end() || !sel->contains(watcher))
        return;
    if (isListUsable(list))
        rebuild(r, *table, selection, watcher);
    sel->remove(watcher);
    if (sel->isEmpty())
        table->erase(sel);
    if (table->isEmpty())
        r.tables.erase(table);
}

void ItemSelectionRegistry::removeSelection(ParamList::ItemSelection* selection)
{
    Transaction guard(false);
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Searched in every table: the selection's list may be gone already.
    for (auto table = r.tables.begin(); table != r.tables.end();) {
        if (!table->remove(selection)) {
            ++table;
            continue;
        }
        if (table->isEmpty()) {
            table = r.tables.erase(table);
            continue;
        }
        if (isListUsable(table.key()))
            rebuild(r, *table, nullptr, nullptr);
        ++table;
    }
}

void ItemSelectionRegistry::refreshSelection(ParamList::ItemSelection* selection, bool connect)
{
    if (!selection)
        return;
    Transaction guard(false);
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    ParamList* list = selection->list();
    if (!isListUsable(list))
        return;
    auto table = r.tables.find(list);
    if (table == r.tables.end())
        return;
    rebuild(r, *table, connect ? nullptr : selection, nullptr);
}

void ItemSelectionRegistry::removeList(const ParamList* list)
{
    Transaction guard(false);
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.tables.remove(list);
}

void ItemSelectionRegistry::forgetWatcher(const Param* watcher)
{
    Transaction guard(false);
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.followed.remove(watcher);
    for (auto table = r.tables.begin(); table != r.tables.end();) {
        for (auto sel = table->begin(); sel != table->end();) {
            sel->remove(const_cast<Param*>(watcher));
            if (sel->isEmpty())
                sel = table->erase(sel);
            else
                ++sel;
        }
        if (table->isEmpty())
            table = r.tables.erase(table);
        else
            ++table;
    }
}

bool ItemSelectionRegistry::hasTable(const ParamList* list)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.tables.contains(list);
}

bool ItemSelectionRegistry::isRegistered(const ParamList::ItemSelection* selection, const Param* watcher)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (const SelectionTable& table : qAsConst(r.tables)) {
        const auto sel = table.constFind(const_cast<ParamList::ItemSelection*>(selection));
        if (sel != table.constEnd() && sel->contains(const_cast<Param*>(watcher)))
            return true;
    }
    return false;
}

} // namespace param
} // namespace zel
