// The companion UI leaf: the child "<leaf>_ui" ("<leaf>_world" for a point)
// through which the interface shows and edits a value leaf in display units.
//
// A reference leaf whose target is the leaf that created it. Its value is the
// target's value converted to the display unit (a length in inches under the
// imperial unit system, a one-based index, a frequency in MHz), and so are
// its limits, default and step; a value written to it reaches the target
// converted back. It depends on the leaves its conversion reads (the unit
// system, the nearest travel mode and velocity, a point's transforms), so it
// follows their changes. When the target's value is refused, its own check
// words the reason in display units.
//
// The members are defined in leafuiimpl.h, which only the instantiation
// sources include: every value type has its instance in the library.
#pragma once

#include "paramsys/leafref.h"
#include "paramsys/transaction.h"

namespace zel {
namespace param {

template <class T> class LeafUI : public LeafRef<T>
{
public:
    using ValueType = T;
    using Value = typename LeafT<T>::Value;

    // The companion of `target`, its child named `name`, connected to its
    // unit sources; `construction` holds the transaction until it is built.
    LeafUI(LeafT<T>* target, const QString& name, const Transaction& construction = Transaction(false));
    ~LeafUI() override;

    // --- Param ---
    // The target decides; when it refuses, this leaf's own check of the
    // shown value writes the reason, and when that passes the target writes
    // its own.
    int checkValue(QString& reason) const override;
    QString className() const override;
    QString classTag() const override;

    // --- Leaf ---
    int precision() const override;
    Unit unit() const override;
    // The shown value in the display unit, not the target's text.
    QString contentsString() const override;
    typename Leaf::TypeE leafType() const override;

    // --- LeafT ---
    // Converted back and written to the target; false when the target keeps
    // its value or the value cannot be converted (then nothing is written).
    bool setValue(const T& value) override;
    T defaultValue() const override;
    T max() const override;
    T min() const override;
    T absoluteMax() const override;
    T absoluteMin() const override;
    T step() const override;
    bool isValidValue(const T& value) const override;

    // A stored value in display units, and back. fromUi logs a value it
    // cannot convert and gives what the write would have carried (0, or the
    // origin for a point); `ok` tells the two apart.
    T toUi(const T& value) const;
    T fromUi(const T& value, bool* ok = nullptr) const;

    // Fixes the display unit (lapses, frequencies, velocities, relative
    // percentages); throws (severity 5) for a unit the type cannot be shown in.
    void forceUnit(const Unit& unit);
    Unit forcedUnit() const { return mForcedUnit; }

    // Makes the companion depend on the leaves its conversion reads; the
    // guard proves that the caller holds the transaction. Run once, by the
    // constructor.
    void connectUnitSources(const Transaction& lock);

    static const QString& staticClassName();
    static const QString& staticClassTag();

protected:
    // The target's value in display units.
    bool recalculate() override;

private:
    bool imperial() const;
    Unit mForcedUnit = UnitNone;
};

// Builds the companion of a leaf: a LeafUI child named after it with "_ui"
// ("_world" for a point).
template <class T> LeafUI<T>* createUiLeaf(LeafT<T>* leaf);

namespace leafui {

// The display units a type may be forced into.
template <class T> bool acceptsForcedUnit(const Unit& unit)
{
    if constexpr (std::is_same<T, datatype::Lapse>::value)
        return unit == UnitNanosecond || unit == UnitMicrosecond || unit == UnitSecond;
    else if constexpr (std::is_same<T, datatype::Frequency>::value)
        return unit == UnitMegahertz || unit == UnitKilohertz || unit == UnitHertz;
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

} // namespace param
} // namespace zel

#define ZEL_PARAM_LEAFUI_EXTERN(T) extern template class ::zel::param::LeafUI<T>;
ZEL_PARAM_LEAF_ALL(ZEL_PARAM_LEAFUI_EXTERN)
#undef ZEL_PARAM_LEAFUI_EXTERN
