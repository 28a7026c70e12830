// An adjusted input leaf: a computed leaf whose child "realLeaf" keeps the
// value the user asked for (the request); the value used is derived from it
// by adjust(), for example clamped to limits that other parameters set.
//
// Reads give the used value, writes set the request. The request is stored
// and undone with the real leaf, so a value clamped by a narrow limit comes
// back to the request when the limit widens again.
#pragma once

#include "paramsys/leafinput.h"
#include "paramsys/leafoutput.h"

#include <cmath>

namespace zel {
namespace param {

template <class T> class LeafInputAdj : public LeafOutput<T>
{
public:
    // The request: a user input leaf with the value type's own limits and
    // the decimals of its adjusted leaf.
    class RealLeaf : public LeafInput<T>
    {
    public:
        RealLeaf(Param* parent, const QString& name, const T& value)
            : LeafInput<T>(parent, name, value, false)
        {
        }
        ~RealLeaf() override = default;

        QString className() const override { return staticClassName(); }
        QString classTag() const override { return staticClassTag(); }
        // Throws (severity 3) without a parent.
        int precision() const override { return this->template parent<LeafInputAdj>()->precision(); }

        static const QString& staticClassName()
        {
            static const QString name = leafidentity::templateInstanceName("LeafInputAdj", LeafT<T>::Value::className())
                + QStringLiteral("::RealLeaf");
            return name;
        }
        static const QString& staticClassTag()
        {
            static const QString tag
                = leafidentity::extendedTag(LeafInput<T>::staticClassTag(), staticClassName());
            return tag;
        }
    };

    LeafInputAdj(Param* parent, const QString& name, const T& requested, bool withUi = false)
        : LeafOutput<T>(parent, name, withUi)
        , mRealLeaf(this, QStringLiteral("realLeaf"), requested)
    {
        Transaction guard(false);
        this->addDependency(&mRealLeaf);
    }
    ~LeafInputAdj() override = default;

    // The Param reader: the element's own "leafValue" is not read, the
    // request comes back through "realLeaf".
    void loadXml(const QDomElement& element) override { Param::loadXml(element); }
    // Offered for editing always, even while the real leaf is locked: the
    // refusal then comes from setValue.
    bool isUiEnabled() const override { return true; }
    QString typeString() const override { return QStringLiteral("inputAdj:") + LeafT<T>::typeString(); }
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }

    // Sets the request (the real leaf's own setValue); true when the request
    // changed, whether or not the used value does.
    // Not-a-number and the infinities are refused with a logged line: they
    // have no nearest limit to be adjusted to.
    bool setValue(const T& value) override
    {
        if constexpr (LeafT<T>::Value::kind == LeafKind::Real) {
            if (!std::isfinite(value.value())) {
                this->logUnreadable(QString::number(value.value()));
                return false;
            }
        }
        return mRealLeaf.LeafT<T>::setValue(value);
    }

    RealLeaf& realLeaf() { return mRealLeaf; }
    const RealLeaf& realLeaf() const { return mRealLeaf; }
    T requested() const { return mRealLeaf.LeafT<T>::value(); }

    static const QString& staticClassName()
    {
        static const QString name
            = leafidentity::templateInstanceName("LeafInputAdj", LeafT<T>::Value::className());
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag
            = leafidentity::extendedTag(LeafOutput<T>::staticClassTag(), staticClassName());
        return tag;
    }

protected:
    bool recalculate() override
    {
        const T request = requested();
        this->mValue = adjust(request);
        return true;
    }
    // The used value for a request; may read other parameters (the caller
    // holds the transaction).
    virtual T adjust(const T& requested) const = 0;

private:
    RealLeaf mRealLeaf;
};

// The beam range a calibration zone can use: the request, or what is left of
// the beam quantity after the start beam when the request goes beyond it
// (0 when the start beam is at or beyond the quantity; the caller's minimum
// then applies). Computed without unsigned wrap-around.
inline unsigned int adjustedBeamRange(unsigned int requested, unsigned int startBeam, unsigned int beamQty)
{
    if (quint64(startBeam) + quint64(requested) <= quint64(beamQty))
        return requested;
    return startBeam < beamQty ? beamQty - startBeam : 0u;
}

} // namespace param
} // namespace zel

#define ZEL_PARAM_LEAFINPUTADJ_TYPES(X)                                                                      \
    X(::zel::BaseType<unsigned int>)                                                                         \
    X(::zel::datatype::Lapse)                                                                                \
    X(::zel::datatype::Length)

// (An instance brings its real leaf with it.)
#define ZEL_PARAM_LEAFINPUTADJ_EXTERN(T) extern template class ::zel::param::LeafInputAdj<T>;
ZEL_PARAM_LEAFINPUTADJ_TYPES(ZEL_PARAM_LEAFINPUTADJ_EXTERN)
#undef ZEL_PARAM_LEAFINPUTADJ_EXTERN
