/*
 * Keeps a flag that goes true when a dependency reports a change and stays true until its user
 * sets it false. Notifications enter through notifyDependencyAffected(), setValue() changes the
 * flag inside a transaction, and commit() picks how the change is finished. The second class
 * filters the notifications: its reset records the dependencies' texts, and it breaks only if they
 * differ later.
 */
#include "paramsys/breaker.h"

#include "ylib/demangledname.h"

#include <QSet>

namespace zel {
namespace param {

using Base = LeafRTInput<BaseType<bool>>;

Breaker::Breaker(Param* parent, const QString& name, const bool& value) : Base(parent, name, value, false)
{
}

Breaker::~Breaker() = default;

void Breaker::notifyDependencyAffected(const Param*)
{
    setValue(true);
}

bool Breaker::setValue(const BaseType<bool>& v)
{
    Transaction guard(false);
    if (v.value()) {
        // A lock blocks breaking only; the reset below works on a locked breaker too.
        if (isLocked() || mValue.value())
            return false;
        mValue = true;
        setChangeStamp(nextChangeStamp());
        markAffected();
        return true;
    }
    if (!mValue.value())
        return false;
    mValue = false;
    // Only the breaker joins the set: a reset tells nobody.
    markAffected(true);
    setChangeStamp(nextChangeStamp());
    return true;
}

void Breaker::commit()
{
    // Only a flag that was true at the last commit and is false now skips Param::commit(). Reset
    // and broken again in one transaction, it is true both times and takes the full commit.
    if (!mOldValue.value() || mValue.value()) {
        mOldValue = mValue;
        Param::commit();
        return;
    }
    mOldValue = mValue;
    clearAffected();
}

QString Breaker::className() const
{
    return staticClassName();
}

QString Breaker::classTag() const
{
    return staticClassTag();
}

const QString& Breaker::staticClassName()
{
    static const QString name = demangledName<Breaker>();
    return name;
}

const QString& Breaker::staticClassTag()
{
    static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

// --- ValueChangedBreaker ---

ValueChangedBreaker::ValueChangedBreaker(Param* parent, const QString& name) : Breaker(parent, name, true)
{
}

ValueChangedBreaker::~ValueChangedBreaker() = default;

ValueChangedBreaker::Snapshot ValueChangedBreaker::snapshot() const
{
    Snapshot shot;
    QList<Param*> pending = dependencySet();
    QSet<const Param*> seen;
    while (!pending.isEmpty()) {
        const Param* p = pending.takeFirst();
        // Forwarders may share dependencies or form a ring; skipping what was seen lets the loop
        // end.
        if (!p || seen.contains(p) || p->isOnDeathRow())
            continue;
        seen.insert(p);
        switch (p->type()) {
        case Param::LEAF: {
            const Leaf* leaf = dynamic_cast<const Leaf*>(p);
            shot.insert(p, leaf ? leaf->toString() : QString());
            break;
        }
        case Param::DEP_FWDER:
            shot.insert(p, QStringLiteral("depFwder"));
            pending.append(p->dependencySet());
            break;
        default:
            shot.insert(p, QString());
            break;
        }
    }
    return shot;
}

void ValueChangedBreaker::notifyDependencyAffected(const Param*)
{
    if (mValue.value())
        return;
    // Keys are compared as well as texts, so a dependency gained or lost also breaks it. A leaf
    // that went from 5 to 6 and is back at 5 does not.
    if (snapshot() != mSnapshot)
        Breaker::setValue(true);
}

bool ValueChangedBreaker::setValue(const BaseType<bool>& v)
{
    Transaction guard(false);
    // A reset retakes the snapshot even when the flag is already false and the call returns false.
    if (v.value())
        mSnapshot.clear();
    else
        mSnapshot = snapshot();
    return Breaker::setValue(v);
}

QString ValueChangedBreaker::className() const
{
    return staticClassName();
}

QString ValueChangedBreaker::classTag() const
{
    return staticClassTag();
}

const QString& ValueChangedBreaker::staticClassName()
{
    static const QString name = demangledName<ValueChangedBreaker>();
    return name;
}

const QString& ValueChangedBreaker::staticClassTag()
{
    static const QString tag = Breaker::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace param
} // namespace zel
