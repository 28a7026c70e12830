// The one polymorphic object of an owner (the weld of a part, the wedge of a
// probe), kept in a list of exactly one item so that a change of its class can
// replace it in place.
#pragma once

#include "paramsys/paramlistt.h"

namespace zel {
namespace param {

template <class T>
class PolyParamHolder : public ParamListT<T>
{
public:
    // Filled with one item of class T, created through T's factory.
    PolyParamHolder(Param* parent, const QString& name) : ParamListT<T>(parent, name, 1, 1) {}
    ~PolyParamHolder() override = default;

    // The held object, or null while the holder is (invalidly) empty.
    T* item() const { return this->count() ? this->at(0) : nullptr; }

    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    static const QString& staticClassName()
    {
        static const QString name = demangledName<PolyParamHolder<T>>();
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
