// A typed list whose items are known by their position: GPIO outputs and
// measurement-bar entries, DAC and DGS tolerance entries, cursor points.
//
// A document loads into it element by element in order, whatever the elements
// are named; items are added or removed so that one item stands per element.
#pragma once

#include "paramsys/paramlistt.h"

namespace zel {
namespace param {

template <class T>
class IndexedParamListT : public ParamListT<T>
{
public:
    IndexedParamListT(Param* parent, const QString& name, unsigned minQty = 0,
                      unsigned maxQty = ParamList::NoLimit)
        : ParamListT<T>(parent, name, minQty, maxQty)
    {
    }
    ~IndexedParamListT() override = default;

    void loadXml(const QDomElement& element) override { this->loadXmlByIndex(element); }

    // The item at a position; ChildNotFoundException when there is none.
    T* operator[](const unsigned& index) const { return static_cast<T*>(ParamList::operator[](index)); }
    T* operator[](int index) const { return (*this)[unsigned(index)]; }
    T* operator[](const QString& name) const { return ParamListT<T>::operator[](name); }
    T* first() const { return (*this)[0u]; }
    // For an empty list the index wraps, and the message names 4294967295.
    T* last() const { return (*this)[unsigned(this->count()) - 1u]; }

    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    static const QString& staticClassName()
    {
        static const QString name = demangledName<IndexedParamListT<T>>();
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag =
            ParamListT<T>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
        return tag;
    }
};

} // namespace param
} // namespace zel
