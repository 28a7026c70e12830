// A user input leaf: a value leaf that the user sets and the system stores
// (configuration and data files, preferences, probe and wedge files) and
// undoes.
//
// It is the value leaf with the leaf kind "Input" and an identity of its own;
// everything else (setting under the transaction, validation, commit and
// rollback, the documents' "leafValue", the count towards the stored state,
// editing while it applies and is unlocked) is the value leaf's.
#pragma once

#include "paramsys/leafoutput.h"
#include "paramsys/leaft.h"

namespace zel {
namespace param {

template <class T> class LeafInput : public LeafT<T>
{
public:
    LeafInput(Param* parent, const QString& name, const T& value = T(), bool withUi = false)
        : LeafT<T>(parent, name, value, withUi)
    {
    }
    ~LeafInput() override = default;

    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    typename Leaf::TypeE leafType() const override { return Leaf::TypeInput; }

    static const QString& staticClassName()
    {
        static const QString name
            = leafidentity::templateInstanceName("LeafInput", LeafT<T>::Value::className());
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag = leafidentity::extendedTag(LeafT<T>::staticClassTag(), staticClassName());
        return tag;
    }
};

} // namespace param
} // namespace zel

#include "paramsys/leafinputinstances.h"

#define ZEL_PARAM_LEAFINPUT_EXTERN(T) extern template class ::zel::param::LeafInput<T>;
ZEL_PARAM_LEAFINPUT_ALL(ZEL_PARAM_LEAFINPUT_EXTERN)
#undef ZEL_PARAM_LEAFINPUT_EXTERN
