// A typed leaf whose value is computed from other parameters, its inputs.
//
// A change of an input makes it dirty at once, inside the changing
// transaction, and passes on through every computed leaf that depends on it;
// nothing is computed until the value is read, and then by the reading thread
// under the transaction. It owns a watcher ("inputWatcher_" + its name) for
// inputs that should count only when their change stamp moves. It refuses
// values set from outside (one error line), reads nothing from documents,
// writes its value only into debug documents, does not count for the stored
// state, is never editable, and rolls back by becoming dirty again.
//
// Derived classes supply recalculate(), which writes mValue directly and
// returns true when the value is up to date.
#pragma once

#include "paramsys/leaft.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "paramsys/watcher.h"

namespace zel {
namespace param {

namespace leafidentity {

// The class name of an instance of one of the output and input leaf
// templates: "param::" + templateName + "<" + argument + ">", where the
// argument is the value type as the value leaf spells it; an enumeration's
// string list is written "&(list)", and two closing brackets stay apart.
QString templateInstanceName(const char* templateName, const QString& argument);
// A class tag: the base's tag followed by the bracketed class name.
QString extendedTag(const QString& baseTag, const QString& name);
// The line of a refused write to a computed leaf, logged at error level.
void logRefusedWrite(const Param* leaf, const QString& className, const QString& valueText);

} // namespace leafidentity

template <class T> class LeafOutput : public LeafT<T>
{
public:
    using Value = typename LeafT<T>::Value;

    // The value starts as T() and the leaf dirty; withUi gives it a
    // companion UI leaf.
    LeafOutput(Param* parent, const QString& name, bool withUi = false);
    ~LeafOutput() override;

    // --- Param ---
    void loadXml(const QDomElement& element) override;
    QDomElement saveXml(ParamDoc& doc) const override;
    bool isUiEnabled() const override;
    bool isStorable() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    void rollback() override;
    void commit() override;
    QString className() const override;
    QString classTag() const override;
    // Computed leaves roll back after every other parameter, when their
    // inputs hold their restored values.
    int rollbackPass() const override;

    // --- Leaf ---
    typename Leaf::TypeE leafType() const override;

    // --- LeafT ---
    // Recalculated first while dirty; the dirty mark is cleared only when the
    // recalculation succeeds. Callable from any thread.
    T value() const override;
    // Refused: logs one error line and gives false.
    bool setValue(const T& value) override;

    // Dirty, a new change stamp, affected, and every dependent notified,
    // on every call: however dirty the leaf is already, the change is told
    // on. That is what guarantees that each change reaches every dependent
    // below (a watcher acknowledged, a value read or a dependent that acts
    // since the last change would otherwise miss it); only a notification
    // that comes back round a cycle of dependencies ends here.
    void markDirty();
    bool isDirty() const;
    Watcher& inputWatcher() { return mInputWatcher; }
    const Watcher& inputWatcher() const { return mInputWatcher; }

    static const QString& staticClassName();
    static const QString& staticClassTag();

    // The offered value as the refused-write line quotes it.
    static QString refusedValueText(const T& value);

protected:
    // Computes mValue from the inputs; true on success. Called only by
    // value(), while dirty, with the transaction held.
    virtual bool recalculate() = 0;
    void setDirty(bool dirty) { mDirty = dirty; }

private:
    mutable bool mDirty = true;
    // Set while this leaf passes a notification on: a notification that
    // comes back round through a cycle of dependencies ends here instead of
    // recursing until the stack overflows.
    bool mMarkingDirty = false;
    Watcher mInputWatcher;
};

template <class T>
LeafOutput<T>::LeafOutput(Param* parent, const QString& name, bool withUi)
    : LeafT<T>(parent, name, T(), withUi)
    , mInputWatcher(this, QStringLiteral("inputWatcher_") + name)
{
    Transaction guard(false);
    this->addDependency(&mInputWatcher);
    this->markAffected(false);
}

template <class T> LeafOutput<T>::~LeafOutput() = default;

template <class T> void LeafOutput<T>::loadXml(const QDomElement&)
{
    // A computed value comes from its inputs, never from a document.
}

template <class T> QDomElement LeafOutput<T>::saveXml(ParamDoc& doc) const
{
    if (doc.role() > ParamDoc::replacement)
        return Leaf::saveXml(doc);
    return Param::saveXml(doc);
}

template <class T> bool LeafOutput<T>::isUiEnabled() const
{
    return false;
}

template <class T> bool LeafOutput<T>::isStorable() const
{
    return false;
}

template <class T> void LeafOutput<T>::notifyDependencyAffected(const Param*)
{
    markDirty();
}

template <class T> void LeafOutput<T>::markDirty()
{
    Transaction guard(false);
    mDirty = true;
    this->setChangeStamp(nextChangeStamp());
    if (mMarkingDirty)
        return;
    struct Marking
    {
        bool& flag;
        explicit Marking(bool& f)
            : flag(f)
        {
            flag = true;
        }
        ~Marking() { flag = false; }
    } marking(mMarkingDirty);
    this->markAffected(false);
}

template <class T> bool LeafOutput<T>::isDirty() const
{
    Transaction guard(true);
    return mDirty;
}

template <class T> void LeafOutput<T>::rollback()
{
    if (this->isAffected()) {
        mDirty = true;
        this->setChangeStamp(nextChangeStamp());
    }
    Param::rollback();
}

template <class T> void LeafOutput<T>::commit()
{
    // The committed value is never kept: a computed leaf has nothing to
    // restore.
    Param::commit();
}

template <class T> int LeafOutput<T>::rollbackPass() const
{
    return 2;
}

template <class T> typename Leaf::TypeE LeafOutput<T>::leafType() const
{
    return Leaf::TypeOutput;
}

template <class T> T LeafOutput<T>::value() const
{
    Transaction guard(true);
    if (mDirty && const_cast<LeafOutput*>(this)->recalculate())
        mDirty = false;
    return LeafT<T>::value();
}

template <class T> QString LeafOutput<T>::refusedValueText(const T& v)
{
    // Sizes and points are quoted with six significant digits, as a log line
    // needs no more.
    if constexpr (Value::kind == LeafKind::Size)
        return QStringLiteral("%1,%2").arg(v.first()).arg(v.second());
    else if constexpr (Value::kind == LeafKind::Point)
        return QStringLiteral("%1,%2,%3").arg(v.x()).arg(v.y()).arg(v.z());
    else
        return Value::toText(v);
}

template <class T> bool LeafOutput<T>::setValue(const T& v)
{
    // The instance's own name, also for objects of derived classes: the
    // line says which template refused.
    leafidentity::logRefusedWrite(this, staticClassName(), refusedValueText(v));
    return false;
}

template <class T> QString LeafOutput<T>::className() const
{
    return staticClassName();
}

template <class T> QString LeafOutput<T>::classTag() const
{
    return staticClassTag();
}

template <class T> const QString& LeafOutput<T>::staticClassName()
{
    static const QString name = leafidentity::templateInstanceName("LeafOutput", Value::className());
    return name;
}

template <class T> const QString& LeafOutput<T>::staticClassTag()
{
    static const QString tag = leafidentity::extendedTag(LeafT<T>::staticClassTag(), staticClassName());
    return tag;
}

} // namespace param
} // namespace zel

#define ZEL_PARAM_LEAFOUTPUT_EXTERN(T) extern template class ::zel::param::LeafOutput<T>;
ZEL_PARAM_LEAF_ALL(ZEL_PARAM_LEAFOUTPUT_EXTERN)
#undef ZEL_PARAM_LEAFOUTPUT_EXTERN
