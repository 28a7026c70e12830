/*
 * Keeps the name of one item of a list in two strings: the value in effect, and the name last
 * asked for in mRequested, which outlives the value while no such item exists. Setting a name
 * stores both or, when the list lacks it, empties the value; each later notice from the list
 * compares the two again. Around a change of value the registry is called twice, first to drop the
 * watchers' dependencies on the old item and afterwards to connect them to the new one. Look-ups
 * go through a stamped cache, and a separate record of the item last told to dependents lets
 * unrelated list changes pass silently.
 */
#include "paramsys/itemselection.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/factory.h"
#include "paramsys/itemselectionregistry.h"
#include "paramsys/transaction.h"

#include "dorvutils/exception.h"
#include "ylib/demangledname.h"
#include "ylib/logger.h"

#include <QCoreApplication>

namespace zel {
namespace param {

using TextLeaf = LeafT<BaseType<QString>>;

namespace {
// A list holding "A" and "B" gives "A"; with allowEmpty, without a list or with an empty one the
// result is empty. No isItemValid() test is made: during construction the override of a derived
// selection could not be reached.
QString initialValue(const ParamList* list, bool allowEmpty)
{
    if (allowEmpty || !list || list->children().isEmpty())
        return QString();
    return list->children().first()->objectName();
}
} // namespace

ParamList::ItemSelection::ItemSelection(Param* parent, const QString& name) : TextLeaf(parent, name)
{
}

ParamList::ItemSelection::ItemSelection(Param* parent, const QString& name, ParamList* list, bool allowEmpty,
                                        bool acceptUnlisted)
    : TextLeaf(parent, name, initialValue(list, allowEmpty)), mList(list), mAllowEmpty(allowEmpty),
      mAcceptUnlisted(acceptUnlisted)
{
    // Value and request must start equal, or the first notice from the list would take them for a
    // selection waiting for its item.
    mRequested = currentValue();
    if (list)
        addDependency(list);
}

ParamList::ItemSelection::~ItemSelection()
{
    // The registry's tables are keyed by the raw pointer of this object, so the entries must go
    // before the memory does.
    ItemSelectionRegistry::removeSelection(this);
}

void ParamList::ItemSelection::setList(ParamList* list)
{
    Transaction guard(false);
    if (list == mList.data())
        return;
    mList = list;
    mItemCache = nullptr;
    forgetToldItem();
    if (!list)
        return;
    addDependency(list);
    // A name asked for while there was no list is still in mRequested and is not replaced by the
    // default; a later notice from the list makes it the value if an item bears that name.
    if (currentValue().isEmpty() && mRequested.isEmpty() && !mAllowEmpty)
        setValue(defaultValue());
}

Param* ParamList::ItemSelection::lookUpItem() const
{
    // The list's stamp moves with every change of its children.
    Param* cached = mItemCache.data();
    // The stamp is drawn after the look-up, so a greater stamp means the list has not changed
    // since. With the list last changed at 40 and the look-up stamped 41, the cache answers; a
    // child added at 42 forces a new look-up. mList is read without a test here: the callers check
    // it first.
    if (cached && mCacheStamp > mList->lastChangeStamp(false, false) && cached->parentParam() == mList.data() &&
        !cached->isDying())
        return cached;
    if (currentValue().isEmpty())
        return nullptr;
    Param* found = mList->cachedChildOrNull(currentValue());
    if (found) {
        // A dying item is returned but not cached, so that item() can tell a dying item from a
        // missing one.
        mItemCache = found->isDying() ? nullptr : found;
        mCacheStamp = nextChangeStamp();
    }
    return found;
}

Param* ParamList::ItemSelection::item() const
{
    if (!mList || mList->isOnDeathRow())
        throw ChildNotFoundException(path() + QStringLiteral(".item() target list doesn't exist anymore!"));
    Param* found = lookUpItem();
    if (found && !found->isDying())
        return found;
    // Nothing selected yet (a cursor made before its view is named) is a
    // lookup that finds nothing, not a broken tree: say which selection.
    if (currentValue().isEmpty())
        throw ChildNotFoundException(path() + QStringLiteral(".item() selects no item"), Exception::SeverityLookup);
    if (!found)
        throw ChildNotFoundException(mList.data(), currentValue());
    throw ChildNotFoundException(path() + QStringLiteral(".item() target item is dying"));
}

Param* ParamList::ItemSelection::itemOrNull() const
{
    if (!mList || mList->isOnDeathRow())
        return nullptr;
    Param* found = lookUpItem();
    return found && !found->isDying() ? found : nullptr;
}

Param* ParamList::ItemSelection::preTransactionItem() const
{
    if (!mList || mList->isOnDeathRow())
        throw ChildNotFoundException(path() +
                                     QStringLiteral(".preTransactionItem() target list doesn't exist anymore!"));
    return (*mList)[mOldValue.value()];
}

// As in preTransactionItem(), there is no isDying() test, unlike in item() and itemOrNull().
Param* ParamList::ItemSelection::preTransactionItemOrNull() const
{
    if (!mList || mList->isOnDeathRow())
        return nullptr;
    return mList->cachedChildOrNull(mOldValue.value());
}

// Leaves mRequested alone; the result tells the caller whether dependents were marked.
bool ParamList::ItemSelection::storeValue(const QString& name)
{
    if (isLocked() || currentValue() == name)
        return false;
    mValue = name;
    forgetToldItem();
    setChangeStamp(nextChangeStamp());
    markAffected();
    return true;
}

bool ParamList::ItemSelection::setValue(const BaseType<QString>& nameValue)
{
    const QString name = nameValue.value();
    Transaction guard(false);
    const bool same = name == mRequested;
    // Repeating the request is idle while a value stands. With an empty value the look-up is made
    // again, since the item may have appeared meanwhile.
    if (same && !currentValue().isEmpty() && mList)
        return false;
    // Must come before the value changes: the registry finds the dependencies to drop through the
    // item the value names at this moment.
    ItemSelectionRegistry::refreshSelection(this, false);
    mRequested = name;
    mItemCache = nullptr;
    forgetToldItem();
    if (!mList) {
        logger::error(QStringLiteral("%1.setValue(\"%2\") the list is gone!!!\nBackTrace:\n%3")
                          .arg(path(), name, getBackTrace(10).join(QLatin1Char('\n'))));
        return TextLeaf::setValue(QString());
    }
    if (mAcceptUnlisted || mList->hasChild(name)) {
        const bool changed = storeValue(name);
        ItemSelectionRegistry::refreshSelection(this, true);
        // storeValue() has just marked the dependents, so this item, or its absence for an
        // unlisted name, counts as told.
        if (changed)
            rememberToldItem(mList->cachedChildOrNull(name));
        return changed;
    }
    // No such item: the value empties, the requested name is kept.
    bool changed = false;
    // With items "A" and "B" and the value "A", setting "C" empties the value, keeps "C" as the
    // request and returns true. Setting "C" again finds the value empty, looks once more and
    // returns false.
    if (!isLocked() && !currentValue().isEmpty()) {
        mValue = QString();
        setChangeStamp(nextChangeStamp());
        markAffected();
        changed = true;
    }
    // The value was empty already or is locked, but checkValue() also depends on the request, so a
    // new request has to reach the dependents.
    if (!changed && !same)
        markAffected();
    return !same;
}

void ParamList::ItemSelection::notifyDependencyAffected(const Param* dependency)
{
    if (!mList || dependency != mList.data()) {
        Param::notifyDependencyAffected(dependency);
        return;
    }
    // Dropped at every notice from the list, before any of the returns below.
    mItemCache = nullptr;
    // Every selection of a list is told of every change of it: the list's
    // name cache answers the look-ups, not a walk of its items. Items the
    // list makes when first read are looked for once made (the list is
    // changed again then), so that marking the list makes none of them.
    if (currentValue() != mRequested && mList->madeChildOrNull(mRequested)) {
        forgetToldItem();
        // The requested item is back.
        Transaction guard(false);
        if (!isLocked() && currentValue() != mRequested) {
            mValue = mRequested;
            setChangeStamp(nextChangeStamp());
            markAffected();
        }
        ItemSelectionRegistry::refreshSelection(this, true);
        return;
    }
    Param* now = currentValue().isEmpty() ? nullptr : mList->madeChildOrNull(currentValue());
    const bool found = now != nullptr;
    if (mAcceptUnlisted || found) {
        // A selection that takes any name is valid whatever the list holds:
        // when its item is the one its dependents were told of, the change
        // concerns other items. Telling every dependent of every selection
        // of a list about each addition made a session's cursors and views
        // cost the square of their number.
        if (mAcceptUnlisted && currentValue() == mRequested && isToldItem(now))
            return;
        // A missing item drops this selection's watcher dependencies; a present one connects the
        // watchers of the whole list.
        ItemSelectionRegistry::refreshSelection(this, found);
        markAffected();
        rememberToldItem(now);
        return;
    }
    forgetToldItem();
    ItemSelectionRegistry::refreshSelection(this, false);
    // The base's setValue() is called on purpose: the one of this class would overwrite mRequested
    // with the empty text, and the item could not be taken up again when it returns.
    if (TextLeaf::setValue(QString()))
        return;
    markAffected();
}

bool ParamList::ItemSelection::isToldItem(const Param* item) const
{
    if (!mToldKnown)
        return false;
    // mToldPresent separates two cases that both leave mToldItem null: dependents were told there
    // is no item, or the item they were told of has since been deleted. Only the first matches a
    // null item.
    if (!item)
        return !mToldPresent;
    return mToldPresent && mToldItem.data() == item && !item->isDying();
}

void ParamList::ItemSelection::rememberToldItem(Param* item)
{
    mToldItem = item;
    mToldPresent = item != nullptr;
    mToldKnown = true;
}

// Returns 2 for an acceptable selection and 0 for a refused one. An explanation is appended only
// if the caller passes a reason that is not a null string; an empty but non-null one does receive
// text.
int ParamList::ItemSelection::checkValue(QString& reason) const
{
    if (mList && mList->isOnDeathRow())
        return TextLeaf::checkValue(reason);
    Transaction guard(true);
    if (!mList || mAcceptUnlisted)
        return 2;
    const QString value = currentValue();
    // An empty value passes when it is allowed or when the list offers nothing to choose.
    if (value.isEmpty() && (mAllowEmpty || mList->children().isEmpty()))
        return 2;
    // Tested before the look-up so that the message names the item asked for rather than the
    // emptied value.
    if (!mRequested.isEmpty() && mRequested != value) {
        if (!reason.isNull())
            reason += QCoreApplication::translate("Leaf", "available choices don't include \"%1\"").arg(mRequested);
        return 0;
    }
    try {
        Param* selected = item();
        if (isItemValid(selected))
            return 2;
        if (!reason.isNull())
            reason += QCoreApplication::translate("Leaf", "\"%1\" is not a valid selection").arg(selected->uiNameShort());
        return 0;
    } catch (const ChildNotFoundException&) {
        if (!reason.isNull())
            reason += QCoreApplication::translate("Leaf", "item \"%1\" not found on %2")
                          .arg(value.isEmpty() ? mRequested : value, mList->path());
        return 0;
    }
}

void ParamList::ItemSelection::rollback()
{
    // The watchers are released while the value being abandoned still names their item; the call
    // at the end connects them to the restored one.
    ItemSelectionRegistry::refreshSelection(this, false);
    if (isAffected()) {
        mValue = mOldValue;
        setChangeStamp(nextChangeStamp());
    }
    Param::rollback();
    // The request follows the restored value. Otherwise a name asked for in the undone transaction
    // would be taken up at the next notice from the list.
    mRequested = currentValue();
    mItemCache = nullptr;
    forgetToldItem();
    ItemSelectionRegistry::refreshSelection(this, true);
}

void ParamList::ItemSelection::die()
{
    Param::die();
}

bool ParamList::ItemSelection::isShown() const
{
    return TextLeaf::isShown() && (!mList || mList->isShown());
}

bool ParamList::ItemSelection::isEnumerable() const
{
    return true;
}

QString ParamList::ItemSelection::contentsString() const
{
    try {
        return item()->uiNameShort();
    } catch (const ChildNotFoundException&) {
        return TextLeaf::contentsString();
    }
}

Leaf::ChoiceList ParamList::ItemSelection::choices(bool validOnly) const
{
    Transaction guard(true);
    ChoiceList list;
    if (!mList)
        return list;
    for (Param* entry : mList->children()) {
        if (validOnly && !isItemValid(entry))
            continue;
        // The short display name is the label, while the object name is what gets stored as the
        // value.
        list.append(Choice(entry->uiNameShort(), QVariant(entry->objectName())));
    }
    return list;
}

BaseType<QString> ParamList::ItemSelection::defaultValue() const
{
    Transaction guard(true);
    if (!mList || mList->children().isEmpty())
        return QString();
    const ChoiceList valid = choices(true);
    if (!valid.isEmpty())
        return valid.first().value.toString();
    // With no valid item the first one is still returned. If a derived selection accepts just "B"
    // out of "A" and "B", the default is "B"; if it accepts neither, "A".
    return mList->children().first()->objectName();
}

bool ParamList::ItemSelection::isValidValue(const BaseType<QString>& nameValue) const
{
    const QString name = nameValue.value();
    if (mAcceptUnlisted || !mList)
        return true;
    // The same rule for empty names as in checkValue(), applied to a proposed name instead of the
    // current one.
    if (name.isEmpty())
        return mAllowEmpty || mList->children().isEmpty();
    try {
        return isItemValid((*mList)[name]);
    } catch (const ChildNotFoundException&) {
        return false;
    }
}

bool ParamList::ItemSelection::isItemValid(Param* entry) const
{
    if (!entry)
        return false;
    // The name must fit the leaf's text length: with a precision of 8, a name of 8 characters
    // passes and one of 9 is refused.
    return entry->objectName().size() <= precision();
}

// --- watchers ---

void ParamList::ItemSelection::watchItemPaths(Param* watcher, const QStringList& paths)
{
    QList<QStringList> lists;
    // Empty parts are skipped, so "a//b/" yields the same two elements as "a/b".
    for (const QString& p : paths)
        lists.append(p.split(QLatin1Char('/'), Qt::SkipEmptyParts));
    registerWatcher(watcher, lists);
}

void ParamList::ItemSelection::registerWatcher(Param* watcher, const QList<QStringList>& paths)
{
    if (!watcher)
        return;
    Transaction guard(false);
    // A selection may watch its own item, but is not made to depend on itself; unregisterWatcher()
    // makes the same exception.
    if (watcher != this)
        watcher->addDependency(this);
    ItemSelectionRegistry::addWatcher(this, watcher, paths);
}

void ParamList::ItemSelection::unregisterWatcher(Param* watcher)
{
    if (!watcher)
        return;
    Transaction guard(false);
    ItemSelectionRegistry::removeWatcher(this, watcher);
    if (watcher != this)
        watcher->removeDependency(this);
}

void ParamList::ItemSelection::enableWatchers(bool enable)
{
    ItemSelectionRegistry::refreshSelection(this, enable);
}

void ParamList::ItemSelection::forgetInRegistry()
{
    ItemSelectionRegistry::removeSelection(this);
}

void ParamList::ItemSelection::registryRemoveWatcher(Param* watcher)
{
    ItemSelectionRegistry::removeWatcher(this, watcher);
}

void ParamList::ItemSelection::registryAddWatcher(Param* watcher, const QList<QStringList>& paths)
{
    ItemSelectionRegistry::addWatcher(this, watcher, paths);
}

// --- identity ---

QString ParamList::ItemSelection::className() const
{
    return staticClassName();
}

QString ParamList::ItemSelection::classTag() const
{
    return staticClassTag();
}

const QString& ParamList::ItemSelection::staticClassName()
{
    static const QString name = demangledName<ParamList::ItemSelection>();
    return name;
}

const QString& ParamList::ItemSelection::staticClassTag()
{
    static const QString tag = TextLeaf::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

namespace {
// The initialiser runs during static initialisation and registers the class under its name, so
// that the factory can create selections from that name.
const bool gRegistered = [] {
    using Selection = ParamList::ItemSelection;
    FactoryT<Selection>::sFactory = new FactoryT<Selection>(Selection::staticClassName());
    FactoryT<Selection>::sFactory->Register(Selection::staticClassName(), &createParam<Selection>);
    return true;
}();
} // namespace

} // namespace param
} // namespace zel
