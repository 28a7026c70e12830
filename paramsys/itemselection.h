// A text leaf whose value is the object name of one item of a list: the probe
// a scan uses, the scan a 3D view shows, the cursor a view follows.
//
// It offers the items as its choices, becomes empty when the selected item
// disappears (unless it accepts names that are not in the list), takes the
// requested name again as soon as an item of that name is back, and lets other
// parameters, its watchers, depend on parts of whatever item is selected
// (through the item-selection registry).
#pragma once

#include "paramsys/leaft.h"
#include "paramsys/paramlist.h"

#include <QPointer>

namespace zel {
namespace param {

class ParamList::ItemSelection : public LeafT<BaseType<QString>>
{
public:
    ItemSelection(Param* parent, const QString& name);
    ItemSelection(Param* parent, const QString& name, ParamList* list, bool allowEmpty, bool acceptUnlisted);
    ~ItemSelection() override;

    ParamList* list() const { return mList.data(); }
    void setList(ParamList* list);
    const QString& requestedName() const { return mRequested; }

    // The selected item; throws ChildNotFoundException when the list is gone,
    // no item has the value's name, or the item is dying.
    Param* item() const;
    // The selected item, or null where item() would throw: for callers that
    // ask often while nothing is selected yet.
    Param* itemOrNull() const;
    // The item named by the committed value.
    Param* preTransactionItem() const;
    // As preTransactionItem(), null where it would throw.
    Param* preTransactionItemOrNull() const;

    // Watchers: parameters that depend on the selection and on the parts of the
    // selected item that the paths ("a/b") name.
    void watchItemPaths(Param* watcher, const QStringList& paths);
    void registerWatcher(Param* watcher, const QList<QStringList>& paths);
    void registerWatcher(Param* watcher, const QStringList& pathElements)
    {
        registerWatcher(watcher, QList<QStringList>{pathElements});
    }
    void unregisterWatcher(Param* watcher);

    // The registry's operations on this selection's entries: without a list
    // they do nothing.
    void enableWatchers(bool enable);
    void forgetInRegistry();
    void registryRemoveWatcher(Param* watcher);
    void registryAddWatcher(Param* watcher, const QList<QStringList>& paths);

    // --- overrides ---
    bool isShown() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    int checkValue(QString& reason) const override;
    void rollback() override;
    void die() override;
    QString className() const override;
    QString classTag() const override;
    bool isEnumerable() const override;
    QString contentsString() const override;
    ChoiceList choices(bool validOnly) const override;
    using LeafT<BaseType<QString>>::setValue;
    bool setValue(const BaseType<QString>& name) override;
    BaseType<QString> defaultValue() const override;
    bool isValidValue(const BaseType<QString>& name) const override;

    // Whether an item may be selected: not null and its name a valid text.
    // Typed selections narrow it to their item class.
    virtual bool isItemValid(Param* item) const;
    // The test never changes the item.
    bool isSelectable(const Param* item) const { return isItemValid(const_cast<Param*>(item)); }

    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    // The child the value names, through the cache, dying or not; null when
    // the value is empty or names none. The list must be there.
    Param* lookUpItem() const;
    QString currentValue() const { return mValue.value(); }
    // value := name, a fresh stamp, affected; nothing when locked or equal.
    bool storeValue(const QString& name);
    // The item the dependents were last told of: a list change that leaves
    // it in place tells them nothing new.
    bool isToldItem(const Param* item) const;
    void rememberToldItem(Param* item);
    void forgetToldItem() { mToldKnown = false; }

    QPointer<ParamList> mList;
    QString mRequested;
    bool mAllowEmpty = false;
    bool mAcceptUnlisted = false;
    // Guarded, as the told item below: an item deleted and another made at
    // its address is no match, and reading the guard costs less than asking
    // the registry of live parameters at every look-up.
    mutable QPointer<Param> mItemCache;
    mutable quint64 mCacheStamp = 0;
    // Guarded: an item deleted and another made at its address is no match.
    QPointer<Param> mToldItem;
    bool mToldKnown = false;
    bool mToldPresent = false;
};

} // namespace param
} // namespace zel
