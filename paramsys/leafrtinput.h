// A typed leaf set at run time (acquisition state, view state, breakers):
// changed, validated and rolled back inside transactions like any leaf, but
// never part of the stored state. It appears only in replacement and debug
// documents, and its changes neither move a document's stamp nor record an
// undo step.
#pragma once

#include "paramsys/leafoutput.h"
#include "paramsys/leaft.h"
#include "paramsys/paramdoc.h"

namespace zel {
namespace param {

template <class T> class LeafRTInput : public LeafT<T>
{
public:
    LeafRTInput(Param* parent, const QString& name, const T& value = T(), bool withUi = false)
        : LeafT<T>(parent, name, value, withUi)
    {
    }
    ~LeafRTInput() override = default;

    // Nothing (not even the children) in unknown, normal and extended
    // documents.
    QDomElement saveXml(ParamDoc& doc) const override
    {
        if (doc.role() <= ParamDoc::extended)
            return QDomElement();
        return LeafT<T>::saveXml(doc);
    }
    bool isStorable() const override { return false; }
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    typename Leaf::TypeE leafType() const override { return Leaf::TypeRunTimeInput; }

    static const QString& staticClassName()
    {
        static const QString name
            = leafidentity::templateInstanceName("LeafRTInput", LeafT<T>::Value::className());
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

// The user state's instance belongs to the configuration folder, which owns
// that enumeration.
#define ZEL_PARAM_LEAFRTINPUT_TYPES(X)                                                                       \
    X(::zel::enums::Axis::Value)                                                                             \
    X(::zel::enums::Prefs::AScanDisplayRange::Value)                                                         \
    X(::zel::enums::View2dType::Value)                                                                       \
    X(::zel::BaseType<QString>)                                                                              \
    X(::zel::BaseType<bool>)                                                                                 \
    X(::zel::BaseType<int>)                                                                                  \
    X(::zel::BaseType<unsigned int>)                                                                         \
    X(::zel::datatype::Angle)                                                                                \
    X(::zel::datatype::Double)                                                                               \
    X(::zel::datatype::Index)                                                                                \
    X(::zel::datatype::Lapse)                                                                                \
    X(::zel::datatype::Length)                                                                               \
    X(::zel::datatype::Percent)                                                                              \
    X(::zel::datatype::Position)                                                                             \
    X(::zel::datatype::TravelLength)

#define ZEL_PARAM_LEAFRTINPUT_EXTERN(T) extern template class ::zel::param::LeafRTInput<T>;
ZEL_PARAM_LEAFRTINPUT_TYPES(ZEL_PARAM_LEAFRTINPUT_EXTERN)
#undef ZEL_PARAM_LEAFRTINPUT_EXTERN
