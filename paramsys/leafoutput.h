// A typed leaf whose value is computed from other parameters, its inputs.
//
// Like the computed outputs it owns a watcher ("inputWatcher_" + its name) on
// which it depends; a change of an input makes it dirty, and it recalculates
// when its value is next read, by whichever thread holds the transaction. It
// is not stored, refuses values set from outside, and rolls back by becoming
// dirty again.
#pragma once

#include "paramsys/leaft.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "paramsys/watcher.h"

#include "ylib/demangledname.h"
#include "ylib/logger.h"

namespace zel {
namespace param {

template <class T>
class LeafOutput : public LeafT<T>
{
public:
    LeafOutput(Param* parent, const QString& name, bool withUi = false)
        : LeafT<T>(parent, name, T(), withUi), mInputWatcher(this, QStringLiteral("inputWatcher_") + name)
    {
        Transaction guard(false);
        this->addDependency(&mInputWatcher);
        this->markAffected(false);
    }
    ~LeafOutput() override = default;

    // Recalculated first while dirty; the dirty mark is cleared only when the
    // recalculation succeeds.
    T value() const override
    {
        Transaction guard(true);
        if (mDirty && const_cast<LeafOutput*>(this)->recalculate())
            mDirty = false;
        return this->mValue;
    }

    // Refused: an output's value comes from its inputs.
    bool setValue(const T& value) override
    {
        logger::error(this->path() + QLatin1Char('.') + this->className() + QStringLiteral("::setValue(") +
                      LeafT<T>::Value::toText(value) + QStringLiteral(") called!"));
        return false;
    }

    void notifyDependencyAffected(const Param*) override
    {
        mDirty = true;
        this->setChangeStamp(nextChangeStamp());
        this->markAffected();
    }

    void rollback() override
    {
        if (this->isAffected()) {
            mDirty = true;
            this->setChangeStamp(nextChangeStamp());
        }
        Param::rollback();
    }

    bool isStorable() const override { return false; }
    typename Leaf::TypeE leafType() const override { return Leaf::TypeOutput; }
    int rollbackPass() const override { return 2; }

    // The value only in debug documents; the plain element otherwise.
    QDomElement saveXml(ParamDoc& doc) const override
    {
        if (doc.role() == ParamDoc::debug)
            return Leaf::saveXml(doc);
        return Param::saveXml(doc);
    }
    void loadXml(const QDomElement&) override {}

    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    static const QString& staticClassName()
    {
        // A fixed text per class (stored and compared), built as LeafT builds its own.
        static const QString name = [] {
            const QString inner = LeafT<T>::Value::className();
            return QStringLiteral("param::LeafOutput<%1%2")
                .arg(inner, inner.endsWith(QLatin1Char('>')) ? QStringLiteral(" >") : QStringLiteral(">"));
        }();
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag = LeafT<T>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
        return tag;
    }

    bool isDirty() const { return mDirty; }
    Watcher& inputWatcher() { return mInputWatcher; }
    const Watcher& inputWatcher() const { return mInputWatcher; }

protected:
    // Computes mValue from the inputs; true on success.
    virtual bool recalculate() = 0;
    void setDirty(bool dirty) { mDirty = dirty; }

private:
    mutable bool mDirty = true;
    Watcher mInputWatcher;
};

} // namespace param
} // namespace zel
