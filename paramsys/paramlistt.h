// A list whose items are all of class T: the open files, the devices, the
// probes and scans of a configuration, the views and cursors of a session.
//
// It names, creates and checks its items by T: items are created through the
// class factory of T (none for some T: their owner adds the items itself), and
// an item of a foreign class makes the list invalid. Its ItemSelection selects
// only items of class T that a per-class test accepts.
#pragma once

#include "paramsys/factory.h"
#include "paramsys/itemselection.h"
#include "paramsys/paramlist.h"

#include "ylib/demangledname.h"

namespace zel {
namespace param {

template <class T>
class ParamListT : public ParamList
{
public:
    class ItemSelection;

    ParamListT(Param* parent, const QString& name, unsigned minQty = 0, unsigned maxQty = NoLimit)
        : ParamList(parent, name, 0, maxQty)
    {
        // Filled here, once this class's item name and factory apply.
        Transaction guard(false);
        setMinQty(minQty);
        fillToMinimum();
    }
    ~ParamListT() override = default;

    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    QString itemClassName() const override { return T::staticClassName(); }
    Factory* itemFactory() const override { return FactoryT<T>::instance(); }

    bool isListValid(bool recursive, QString& reason) const override
    {
        for (const Param* child : children()) {
            if (dynamic_cast<const T*>(child))
                continue;
            if (!reason.isNull())
                reason = QStringLiteral("object: \"%1\", of type %2 cannot sit in a list of %3")
                             .arg(child->objectName(), child->className(), itemClassName());
            return false;
        }
        return ParamList::isListValid(recursive, reason);
    }

    using ParamList::operator[];
    T* operator[](const QString& name) const
    {
        return static_cast<T*>((*const_cast<ParamListT*>(this)).Param::operator[](name));
    }
    T* at(unsigned index) const { return static_cast<T*>(ParamList::operator[](index)); }

    static const QString& staticClassName()
    {
        static const QString name = demangledName<ParamListT<T>>();
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag = ParamList::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
        return tag;
    }
};

template <class T>
class ParamListT<T>::ItemSelection : public ParamList::ItemSelection
{
public:
    ItemSelection(Param* parent, const QString& name) : ParamList::ItemSelection(parent, name) {}
    ItemSelection(Param* parent, const QString& name, ParamListT<T>* list, bool allowEmpty, bool acceptAnyName)
        : ParamList::ItemSelection(parent, name, list, allowEmpty, acceptAnyName)
    {
    }
    ~ItemSelection() override = default;

    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }

    // Only items of class T that isSelectableItem accepts.
    bool isItemValid(Param* item) const override
    {
        const T* typed = dynamic_cast<const T*>(item);
        if (!typed || !isSelectableItem(typed))
            return false;
        return ParamList::ItemSelection::isItemValid(item);
    }
    virtual bool isSelectableItem(const T*) const { return true; }

    T* item() const { return static_cast<T*>(ParamList::ItemSelection::item()); }

    static const QString& staticClassName()
    {
        static const QString name = demangledName<typename ParamListT<T>::ItemSelection>();
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag =
            ParamList::ItemSelection::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
        return tag;
    }
};

} // namespace param
} // namespace zel
