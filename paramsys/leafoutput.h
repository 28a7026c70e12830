// A typed leaf whose value is computed from other parameters, its inputs.
//
// A change of an input makes it dirty at once, inside the changing
// transaction, and passes on through every computed leaf that depends on it;
// nothing is computed until the value is read, and then by the reading thread
// under the transaction. It owns a watcher ("inputWatcher_" + its name) for
// inputs that should count only when their change stamp moves; a leaf built
// by the hundred can defer it to its first use (DeferredWatcher). It refuses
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

#include <atomic>
#include <optional>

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

namespace deferredwatcher {
// Gives a watcher made after its leaf what it would have had when made with
// it: the change stamp taken then, the place after the leaf's companion, the
// death-row mark of its siblings, the leaf's thread, and the leaf's
// dependency on it. The watcher is made without a parent.
// `companion` is the leaf's companion child, or null.
void adopt(Param* leaf, const Param* companion, Watcher* watcher, quint64 builtStamp);
} // namespace deferredwatcher

template <class T> class LeafOutput : public LeafT<T>
{
public:
    using Value = typename LeafT<T>::Value;

    // The value starts as T() and the leaf dirty; withUi gives it a
    // companion UI leaf.
    LeafOutput(Param* parent, const QString& name, bool withUi = false);
    // As above, with the input watcher made at the first call of
    // inputWatcher() rather than now: nothing can listen to a watcher before
    // it exists, and one without inputs never tells its leaf anything. Once
    // made it is the watcher the leaf would have been built with.
    struct DeferredWatcher
    {
    };
    LeafOutput(Param* parent, const QString& name, bool withUi, DeferredWatcher);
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
    // Made now if it was deferred and has not been made yet; any thread.
    Watcher& inputWatcher() { return madeInputWatcher(); }
    const Watcher& inputWatcher() const { return const_cast<LeafOutput*>(this)->madeInputWatcher(); }
    // Whether the watcher exists yet: a look that makes none.
    bool hasInputWatcher() const { return mWatcherMade.load(std::memory_order_acquire); }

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
    // Set last when the watcher is made, so that a thread that sees it set
    // reads a finished watcher.
    std::atomic<bool> mWatcherMade {false};
    // The stamp a deferred watcher takes when made: the one it would have had.
    quint64 mWatcherStamp = 0;
    std::optional<Watcher> mInputWatcher;

    Watcher& madeInputWatcher();
};

template <class T>
LeafOutput<T>::LeafOutput(Param* parent, const QString& name, bool withUi)
    : LeafT<T>(parent, name, T(), withUi)
{
    Transaction guard(false);
    mInputWatcher.emplace(this, QStringLiteral("inputWatcher_") + name);
    mWatcherMade.store(true, std::memory_order_release);
    this->addDependency(&*mInputWatcher);
    this->markAffected(false);
}

template <class T>
LeafOutput<T>::LeafOutput(Param* parent, const QString& name, bool withUi, DeferredWatcher)
    : LeafT<T>(parent, name, T(), withUi)
    , mWatcherStamp(nextChangeStamp())
{
    Transaction guard(false);
    this->markAffected(false);
}

template <class T> Watcher& LeafOutput<T>::madeInputWatcher()
{
    if (mWatcherMade.load(std::memory_order_acquire))
        return *mInputWatcher;
    Transaction guard(false);
    if (!mWatcherMade.load(std::memory_order_relaxed)) {
        mInputWatcher.emplace(nullptr, QStringLiteral("inputWatcher_") + this->objectName());
        try {
            deferredwatcher::adopt(
                this, this->mUiLeaf == this ? nullptr : this->mUiLeaf, &*mInputWatcher, mWatcherStamp);
        } catch (...) {
            mInputWatcher.reset();
            throw;
        }
        mWatcherMade.store(true, std::memory_order_release);
    }
    return *mInputWatcher;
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
