// A computed leaf that stands for another leaf of the same value type, its
// target.
//
// Its value is a cached copy of the target's, fetched at the first read after
// the target changed; a value written to it goes to the target. Its names,
// help, visibility, choices and value rules (check, limits, default, step,
// precision, unit) are asked of the target at every call, so a rebound or
// changed target shows at once. Owners use it to show one leaf a second time
// elsewhere in the tree, under a name of their own if they want, and to follow
// a target they may exchange (setTarget). List items built to leave with their
// target do so when the target goes on death row.
//
// While it has no live target (never bound, or the target destroyed) nothing
// reaches the target: writes are refused, the value stays as last fetched, and
// every forwarded answer is the one a plain computed leaf would give.
#pragma once

#include "paramsys/leafoutput.h"

#include <QPointer>

namespace zel {
namespace param {

namespace leafref {
// Asks the parent list of `leaf` to remove it; a leaf whose parent is no list
// stays where it is.
void leaveParentList(Param* leaf);
} // namespace leafref

template <class T> class LeafRef : public LeafOutput<T>
{
public:
    using Value = typename LeafT<T>::Value;

    // `uiName` replaces the target's short and long names unless it is null.
    // List items that mirror another leaf set both flags: they leave their
    // list with the target, and they are never editable in the interface.
    // The default `construction` guard holds the transaction until the whole
    // object is built, so that no transaction ends (and validates it) while
    // only its base parts exist.
    LeafRef(Param* parent, const QString& name, LeafT<T>* target, bool withUi = false,
        const QString& uiName = QString(), bool removeWithTarget = false, bool uiDisabled = false,
        const Transaction& construction = Transaction(false));
    // As above with a plain name and a deferred input watcher (see
    // LeafOutput::DeferredWatcher).
    LeafRef(Param* parent, const QString& name, LeafT<T>* target, typename LeafOutput<T>::DeferredWatcher deferred,
        const Transaction& construction = Transaction(false));
    ~LeafRef() override;

    // Binds the leaf to another target; the same target changes nothing. A
    // null target unbinds it.
    void setTarget(LeafT<T>* target);
    LeafT<T>* target() const { return mTarget.data(); }

    const QString& uiName() const { return mUiName; }
    // Views read the name again: the leaf is marked affected when it changed.
    void setUiName(const QString& name);

    // --- Param ---
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    Param::WidgetProps widgetProperties() const override;
    bool isShown() const override;
    bool isUiEnabled() const override;
    QString helpFile() const override;
    QString helpString() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    int checkValue(QString& reason) const override;
    QString className() const override;
    QString classTag() const override;

    // --- Leaf ---
    int precision() const override;
    Unit unit() const override;
    QString contentsString() const override;
    Leaf::ChoiceList choices(bool validOnly) const override;
    typename Leaf::TypeE leafType() const override;

    // --- LeafT ---
    // The target's answer; false without a target.
    bool setValue(const T& value) override;
    T defaultValue() const override;
    T max() const override;
    T min() const override;
    T absoluteMax() const override;
    T absoluteMin() const override;
    T step() const override;
    bool isValidValue(const T& value) const override;

    static const QString& staticClassName();
    static const QString& staticClassTag();

protected:
    // The target's value; false (the leaf stays dirty) without a target.
    bool recalculate() override;

private:
    QPointer<LeafT<T>> mTarget;
    QString mUiName;
    bool mRemoveWithTarget = false;
    bool mUiDisabled = false;
};

template <class T>
LeafRef<T>::LeafRef(Param* parent, const QString& name, LeafT<T>* target, bool withUi, const QString& uiName,
    bool removeWithTarget, bool uiDisabled, const Transaction&)
    : LeafOutput<T>(parent, name, withUi)
    , mTarget(target)
    , mUiName(uiName)
    , mRemoveWithTarget(removeWithTarget)
    , mUiDisabled(uiDisabled)
{
    if (target)
        this->addDependency(target);
}

template <class T>
LeafRef<T>::LeafRef(Param* parent, const QString& name, LeafT<T>* target,
    typename LeafOutput<T>::DeferredWatcher deferred, const Transaction&)
    : LeafOutput<T>(parent, name, false, deferred)
    , mTarget(target)
{
    if (target)
        this->addDependency(target);
}

template <class T> LeafRef<T>::~LeafRef() = default;

template <class T> void LeafRef<T>::setTarget(LeafT<T>* target)
{
    if (target == mTarget.data())
        return;
    Transaction guard(false);
    if (target)
        this->addDependency(target);
    if (LeafT<T>* old = mTarget.data())
        this->removeDependency(old);
    mTarget = target;
    this->markDirty();
}

template <class T> void LeafRef<T>::setUiName(const QString& name)
{
    if (name == mUiName && name.isNull() == mUiName.isNull())
        return;
    Transaction guard(false);
    mUiName = name;
    this->markAffected(false);
}

template <class T> void LeafRef<T>::notifyDependencyAffected(const Param* dependency)
{
    LeafT<T>* t = mTarget.data();
    if (t && t->isOnDeathRow()) {
        // The list may delete this leaf at once: nothing of it is touched
        // after the call.
        if (!this->isOnDeathRow() && mRemoveWithTarget)
            leafref::leaveParentList(this);
        return;
    }
    LeafOutput<T>::notifyDependencyAffected(dependency);
}

template <class T> bool LeafRef<T>::recalculate()
{
    LeafT<T>* t = mTarget.data();
    if (!t)
        return false;
    this->mValue = t->value();
    return true;
}

template <class T> bool LeafRef<T>::setValue(const T& v)
{
    LeafT<T>* t = mTarget.data();
    return t ? t->setValue(v) : false;
}

template <class T> typename Leaf::TypeE LeafRef<T>::leafType() const
{
    return Leaf::TypeRef;
}

template <class T> QString LeafRef<T>::uiNameShort() const
{
    if (!mUiName.isNull())
        return mUiName;
    const LeafT<T>* t = mTarget.data();
    return t ? t->uiNameShort() : LeafOutput<T>::uiNameShort();
}

template <class T> QString LeafRef<T>::uiNameLong() const
{
    if (!mUiName.isNull())
        return mUiName;
    const LeafT<T>* t = mTarget.data();
    return t ? t->uiNameLong() : LeafOutput<T>::uiNameLong();
}

template <class T> bool LeafRef<T>::isUiEnabled() const
{
    if (mUiDisabled)
        return false;
    const LeafT<T>* t = mTarget.data();
    return t ? t->isUiEnabled() : LeafOutput<T>::isUiEnabled();
}

template <class T> int LeafRef<T>::checkValue(QString& reason) const
{
    const LeafT<T>* t = mTarget.data();
    return t ? t->checkValue(reason) : LeafOutput<T>::checkValue(reason);
}

template <class T> Leaf::ChoiceList LeafRef<T>::choices(bool validOnly) const
{
    const LeafT<T>* t = mTarget.data();
    return t ? t->choices(validOnly) : LeafOutput<T>::choices(validOnly);
}

template <class T> bool LeafRef<T>::isValidValue(const T& v) const
{
    const LeafT<T>* t = mTarget.data();
    return t ? t->isValidValue(v) : LeafOutput<T>::isValidValue(v);
}

// The operations answered by the target alone.
#define ZEL_PARAM_LEAFREF_FORWARD(Result, name)                                                              \
    template <class T> Result LeafRef<T>::name() const                                                       \
    {                                                                                                        \
        const LeafT<T>* t = mTarget.data();                                                                  \
        return t ? t->name() : LeafOutput<T>::name();                                                        \
    }
ZEL_PARAM_LEAFREF_FORWARD(QString, uiNameAbbrev)
ZEL_PARAM_LEAFREF_FORWARD(Param::WidgetProps, widgetProperties)
ZEL_PARAM_LEAFREF_FORWARD(bool, isShown)
ZEL_PARAM_LEAFREF_FORWARD(QString, helpFile)
ZEL_PARAM_LEAFREF_FORWARD(QString, helpString)
ZEL_PARAM_LEAFREF_FORWARD(int, precision)
ZEL_PARAM_LEAFREF_FORWARD(Unit, unit)
ZEL_PARAM_LEAFREF_FORWARD(QString, contentsString)
ZEL_PARAM_LEAFREF_FORWARD(T, defaultValue)
ZEL_PARAM_LEAFREF_FORWARD(T, max)
ZEL_PARAM_LEAFREF_FORWARD(T, min)
ZEL_PARAM_LEAFREF_FORWARD(T, absoluteMax)
ZEL_PARAM_LEAFREF_FORWARD(T, absoluteMin)
ZEL_PARAM_LEAFREF_FORWARD(T, step)
#undef ZEL_PARAM_LEAFREF_FORWARD

template <class T> QString LeafRef<T>::className() const
{
    return staticClassName();
}

template <class T> QString LeafRef<T>::classTag() const
{
    return staticClassTag();
}

template <class T> const QString& LeafRef<T>::staticClassName()
{
    static const QString name = leafidentity::templateInstanceName("LeafRef", Value::className());
    return name;
}

template <class T> const QString& LeafRef<T>::staticClassTag()
{
    static const QString tag = leafidentity::extendedTag(LeafOutput<T>::staticClassTag(), staticClassName());
    return tag;
}

} // namespace param
} // namespace zel

#define ZEL_PARAM_LEAFREF_EXTERN(T) extern template class ::zel::param::LeafRef<T>;
ZEL_PARAM_LEAF_ALL(ZEL_PARAM_LEAFREF_EXTERN)
#undef ZEL_PARAM_LEAFREF_EXTERN
