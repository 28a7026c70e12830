// The companion UI leaf: the child "<leaf>_ui" through which the interface
// shows and edits a value leaf in display units.
//
// It reads its value from its target leaf (recalculated when the target
// changes), offers the target's limits, step and precision, writes edits back
// to the target, and speaks first when the target's value is refused, so that
// the reason names the value as the user sees it. Display-unit conversion
// comes with the unit layer; until then display and storage units are one.
#pragma once

#include "paramsys/leafoutput.h"
#include "paramsys/leaft.h"
#include "paramsys/transaction.h"
#include "paramsys/unit.h"

#include "dorvutils/exception.h"

#include <QPointer>

namespace zel {
namespace param {

template <class T> class LeafUI : public LeafOutput<T>
{
public:
    using ValueType = T;

    // The companion of `target`, its child named `name`.
    LeafUI(LeafT<T>* target, const QString& name);
    ~LeafUI() override;

    // --- the target's vocabulary, as shown ---
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    int precision() const override;
    Unit unit() const override;
    T defaultValue() const override;
    T max() const override;
    T min() const override;
    T absoluteMax() const override;
    T absoluteMin() const override;
    T step() const override;
    typename Leaf::TypeE leafType() const override { return Leaf::TypeUI; }

    // Edits go to the target.
    bool setValue(const T& value) override;

    // The target's check decides; when it refuses, this leaf's own check on
    // the shown value writes the reason, and when that passes the target
    // writes its own.
    int checkValue(QString& reason) const override;

    // Fixes the display unit; throws (severity 5) for a unit the type cannot
    // be shown in.
    void forceUnit(const Unit& unit);
    Unit forcedUnit() const { return mForcedUnit; }

    // Makes the companion depend on the leaves its unit conversion reads; the
    // guard proves that the caller holds the transaction.
    void connectUnitSources(const Transaction& lock);

    LeafT<T>* target() const { return mTarget.data(); }

    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    static const QString& staticClassName();
    static const QString& staticClassTag();

protected:
    bool recalculate() override;

private:
    QPointer<LeafT<T>> mTarget;
    // Reference part: a text shown instead of the target's names (null for
    // none), removal together with the target, disabling of the interface.
    QString mNameOverride;
    bool mRemoveWithTarget = false;
    bool mDisablesUi = false;
    Unit mForcedUnit = UnitNone;
};

// Builds the companion of a leaf: a LeafUI child named after it with "_ui"
// ("_world" for a point), connected to its unit sources inside a transaction
// of its own.
template <class T> LeafUI<T>* createUiLeaf(LeafT<T>* leaf)
{
    // One transaction around the whole construction, so that the validation
    // it may end in sees a complete companion.
    Transaction lock(false);
    // A point's companion shows it in world coordinates.
    const QString suffix
        = std::is_same<T, datatype::Point3d>::value ? QStringLiteral("_world") : QStringLiteral("_ui");
    auto* companion = new LeafUI<T>(leaf, leaf->objectName() + suffix);
    companion->connectUnitSources(lock);
    return companion;
}

namespace leafui {

template <class T> Leaf* makeUiLeaf(LeafT<T>* leaf)
{
    return createUiLeaf<T>(leaf);
}

template <class T> void forceUnit(Leaf* uiLeaf, const Unit& unit)
{
    static_cast<LeafUI<T>*>(uiLeaf)->forceUnit(unit);
}

// The display units a type may be forced into.
template <class T> bool acceptsForcedUnit(const Unit& unit)
{
    if constexpr (std::is_same<T, datatype::Lapse>::value)
        return unit == UnitNanosecond || unit == UnitMicrosecond || unit == UnitSecond;
    else if constexpr (std::is_same<T, datatype::Velocity>::value)
        return unit == UnitMillimetrePerMicrosecond || unit == UnitMillimetrePerSecond
            || unit == UnitInchPerMicrosecond || unit == UnitInchPerSecond || unit == UnitMicrosecond
            || unit == UnitSecond;
    else if constexpr (std::is_same<T, datatype::RelativePercent>::value)
        return unit == UnitMillimetre || unit == UnitInch || unit == UnitDecibel || unit == UnitPercent;
    else
        return false;
}

} // namespace leafui

template <class T>
LeafUI<T>::LeafUI(LeafT<T>* target, const QString& name)
    : LeafOutput<T>(target, name, false)
    , mTarget(target)
{
    Transaction guard(false);
    this->addDependency(target);
}

template <class T> LeafUI<T>::~LeafUI()
{
    // A companion removed on its own leaves its target without one, not with
    // a dangling one.
    if (LeafT<T>* t = mTarget.data()) {
        if (t->mUiLeaf == this)
            t->mUiLeaf = t;
    }
}

template <class T> bool LeafUI<T>::recalculate()
{
    LeafT<T>* t = mTarget.data();
    if (!t)
        return false;
    this->mValue = t->value();
    return true;
}

template <class T> bool LeafUI<T>::setValue(const T& value)
{
    LeafT<T>* t = mTarget.data();
    return t ? t->setValue(value) : false;
}

template <class T> int LeafUI<T>::checkValue(QString& reason) const
{
    LeafT<T>* t = mTarget.data();
    if (!t)
        return LeafT<T>::checkValue(reason);
    QString verdictOnly;
    const int verdict = t->checkValue(verdictOnly);
    if (verdict != 0)
        return verdict;
    if (LeafT<T>::checkValue(reason) == 0)
        return 0;
    // The shown value passes: the refusal is the target's own rule, and the
    // target, already asking this leaf, answers with its own reason.
    return t->checkValue(reason);
}

template <class T> QString LeafUI<T>::uiNameShort() const
{
    if (!mNameOverride.isNull())
        return mNameOverride;
    LeafT<T>* t = mTarget.data();
    return t ? t->uiNameShort() : LeafOutput<T>::uiNameShort();
}

template <class T> QString LeafUI<T>::uiNameLong() const
{
    if (!mNameOverride.isNull())
        return mNameOverride;
    LeafT<T>* t = mTarget.data();
    return t ? t->uiNameLong() : LeafOutput<T>::uiNameLong();
}

#define ZEL_PARAM_LEAFUI_FORWARD(Result, name)                                                               \
    template <class T> Result LeafUI<T>::name() const                                                        \
    {                                                                                                        \
        LeafT<T>* t = mTarget.data();                                                                        \
        return t ? t->name() : LeafOutput<T>::name();                                                        \
    }
ZEL_PARAM_LEAFUI_FORWARD(int, precision)
ZEL_PARAM_LEAFUI_FORWARD(Unit, unit)
ZEL_PARAM_LEAFUI_FORWARD(T, defaultValue)
ZEL_PARAM_LEAFUI_FORWARD(T, max)
ZEL_PARAM_LEAFUI_FORWARD(T, min)
ZEL_PARAM_LEAFUI_FORWARD(T, absoluteMax)
ZEL_PARAM_LEAFUI_FORWARD(T, absoluteMin)
ZEL_PARAM_LEAFUI_FORWARD(T, step)
#undef ZEL_PARAM_LEAFUI_FORWARD

template <class T> void LeafUI<T>::forceUnit(const Unit& unit)
{
    if (!leafui::acceptsForcedUnit<T>(unit)) {
        const QString typeName = LeafValue<T>::className().remove(QStringLiteral("datatype::"));
        throw Exception(this->path() + QStringLiteral(".forceUnit(") + unitToString(unit, false)
                + QStringLiteral(") invalid unit for ") + typeName,
            Exception::SeverityFatal);
    }
    mForcedUnit = unit;
}

template <class T> void LeafUI<T>::connectUnitSources(const Transaction&)
{
    // No display-unit conversion reads other leaves yet.
}

template <class T> const QString& LeafUI<T>::staticClassName()
{
    static const QString name = [] {
        const QString inner = LeafValue<T>::className();
        return QStringLiteral("param::LeafUI<%1%2")
            .arg(inner, inner.endsWith(QLatin1Char('>')) ? QStringLiteral(" >") : QStringLiteral(">"));
    }();
    return name;
}

template <class T> const QString& LeafUI<T>::staticClassTag()
{
    static const QString tag
        = LeafOutput<T>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace param
} // namespace zel

#define ZEL_PARAM_LEAFUI_EXTERN(T) extern template class ::zel::param::LeafUI<T>;
ZEL_PARAM_LEAF_NON_ENUMS(ZEL_PARAM_LEAFUI_EXTERN)
#undef ZEL_PARAM_LEAFUI_EXTERN
