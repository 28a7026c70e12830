// A typed leaf set at run time (acquisition state, view state, breakers):
// changed inside transactions like any leaf, but never part of the stored
// state, so it appears only in replacement and debug documents.
#pragma once

#include "paramsys/leaft.h"
#include "paramsys/paramdoc.h"

#include "ylib/demangledname.h"

namespace zel {
namespace param {

template <class T>
class LeafRTInput : public LeafT<T>
{
public:
    LeafRTInput(Param* parent, const QString& name, const T& value = T(), bool withUi = false)
        : LeafT<T>(parent, name, value, withUi)
    {
    }
    ~LeafRTInput() override = default;

    bool isStorable() const override { return false; }
    typename Leaf::TypeE leafType() const override { return Leaf::TypeRunTimeInput; }
    QDomElement saveXml(ParamDoc& doc) const override
    {
        if (doc.role() != ParamDoc::replacement && doc.role() != ParamDoc::debug)
            return QDomElement();
        return LeafT<T>::saveXml(doc);
    }

    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    static const QString& staticClassName()
    {
        // A fixed text per class (stored and compared), built as LeafT builds its own.
        static const QString name = [] {
            const QString inner = LeafT<T>::Value::className();
            return QStringLiteral("param::LeafRTInput<%1%2")
                .arg(inner, inner.endsWith(QLatin1Char('>')) ? QStringLiteral(" >") : QStringLiteral(">"));
        }();
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag = LeafT<T>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
        return tag;
    }
};

} // namespace param
} // namespace zel
