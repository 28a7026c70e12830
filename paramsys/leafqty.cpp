/*
 * Reports a list's item count as a computed value and turns writes into resizes of that list. The
 * dependency made at construction marks the leaf dirty when the list changes, and the next read
 * counts again.
 */
#include "paramsys/leafqty.h"

#include "ylib/demangledname.h"

namespace zel {
namespace param {

using Base = LeafOutput<BaseType<unsigned int>>;

ParamList::LeafQty::LeafQty(Param* parent, const QString& name, ParamList* list) : Base(parent, name, false), mList(list)
{
    // The base constructor's own guard has already ended, so adding the dependency needs this one.
    Transaction guard(false);
    if (list)
        addDependency(list);
}

ParamList::LeafQty::~LeafQty() = default;

bool ParamList::LeafQty::recalculate()
{
    // Without a list the count is 0 and still succeeds, so value() clears the dirty mark.
    mValue = mList ? unsigned(mList->count()) : 0u;
    return true;
}

bool ParamList::LeafQty::setValue(const BaseType<unsigned int>& qty)
{
    if (!mList)
        return false;
    // mValue stays untouched here; the result is the list's answer.
    return mList->setQty(qty.value(), QString());
}

BaseType<unsigned int> ParamList::LeafQty::max() const
{
    return mList ? mList->maxQty() : 0u;
}

BaseType<unsigned int> ParamList::LeafQty::min() const
{
    return mList ? mList->minQty() : 0u;
}

QString ParamList::LeafQty::uiNameShort() const
{
    // Without a list, the untranslated text becomes " Qty".
    return QCoreApplication::translate("zel::param::Leaf", "%1 Qty").arg(mList ? mList->itemClassName() : QString());
}

bool ParamList::LeafQty::isUiEnabled() const
{
    // The base answers false because it refuses writes; this leaf accepts them.
    return true;
}

QString ParamList::LeafQty::helpString() const
{
    return QCoreApplication::translate("zel::param::Leaf", "Sets the quantity of %1")
        .arg(mList ? mList->itemClassName() : QString());
}

QString ParamList::LeafQty::className() const
{
    return staticClassName();
}

QString ParamList::LeafQty::classTag() const
{
    return staticClassTag();
}

const QString& ParamList::LeafQty::staticClassName()
{
    static const QString name = demangledName<ParamList::LeafQty>();
    return name;
}

const QString& ParamList::LeafQty::staticClassTag()
{
    static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace param
} // namespace zel
