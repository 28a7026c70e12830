// The members of the companion UI leaf, for the sources that instantiate it.
#pragma once

#include "paramsys/leafui.h"
#include "paramsys/unitconversion.h"

#include "ylib/logger.h"

#include <climits>
#include <cmath>

namespace zel {
namespace param {

namespace leafui {

// Converts between the value a target leaf stores and the value its companion shows. Reading runs
// from recalculate through toUi into mValue; writing runs from setValue through fromUi into the
// target's own setValue, so the target keeps the stored value. The branches are picked by value
// type at compile time, while the unit system, forced unit and travel mode are read at each call.
// For that reason toUi, fromUi, unit and precision have to be changed together. Limits, default
// and step start from the target too, and the constructor connects the leaves whose changes must
// refresh the display.
template <class T, class U> constexpr bool isType = std::is_same<T, U>::value;

// Types shown in the length unit of the unit system, and those shown per
// length.
template <class T> constexpr bool isLengthLike = isType<T, datatype::Length> || isType<T, datatype::Position>;
// These convert the opposite way to a length: 1 per millimetre is 25.4 per inch, so toUi
// multiplies where a length divides.
template <class T>
constexpr bool isPerLength
    = isType<T,
          datatype::
              GainPerLength> || isType<T, datatype::SamplePerLength> || isType<T, datatype::TickPerLength>;
template <class T> constexpr bool isIndex = isType<T, datatype::Index> || isType<T, datatype::IntegerIndex>;
// For these types the unit depends on the travel mode as well as the unit system: a distance in
// some modes, a time in others, which also needs a velocity.
template <class T>
constexpr bool isTravel = isType<T, datatype::TravelLength> || isType<T, datatype::GainPerTravelLength>;

// The logged texts of a failed travel-mode look-up.
void logTravelFailure(const Param* uiLeaf, const char* ending);
// The logged text of a refused write of a value that has no stored form.
void logUnconvertible(const Param* uiLeaf, const QString& valueText);
void logPointWrite();

// A length-typed target that states another unit than the stored
// millimetres holds no length (an encoder position that counts frames in a
// time-based set-up): its companion shows it as it stands, in that unit.
template <class T> bool holdsLength(const LeafT<T>* target)
{
    // A missing target counts as holding a length, so the unit system then applies. Callers may
    // therefore dereference the target once this has returned false.
    return !target || target->unit() == LeafValue<T>::unit();
}

template <class T> Leaf* makeUiLeaf(LeafT<T>* leaf)
{
    return createUiLeaf<T>(leaf);
}

template <class T> void forceUnit(Leaf* uiLeaf, const Unit& unit)
{
    // The cast is unchecked: uiLeaf must be a companion of exactly this T, since a leaf of another
    // type would be undefined behaviour.
    static_cast<LeafUI<T>*>(uiLeaf)->forceUnit(unit);
}

} // namespace leafui

template <class T> LeafUI<T>* createUiLeaf(LeafT<T>* leaf)
{
    // A point's companion shows it in world coordinates.
    const QString suffix
        = leafui::isType<T, datatype::Point3d> ? QStringLiteral("_world") : QStringLiteral("_ui");
    // A leaf named "gain" gets "gain_ui", a point named "origin" gets "origin_world". No
    // transaction is passed on, so the constructor's default argument applies.
    return new LeafUI<T>(leaf, leaf->objectName() + suffix);
}

template <class T>
LeafUI<T>::LeafUI(LeafT<T>* target, const QString& name, const Transaction& construction)
    : LeafRef<T>(target, name, target, false, QString(), false, false, construction)
{
    // Called from the body because it needs the finished base: it searches the tree from this leaf
    // and asks target().
    connectUnitSources(construction);
}

template <class T> LeafUI<T>::~LeafUI()
{
    // A companion removed on its own leaves its target without one, not with
    // a dangling one.
    if (LeafT<T>* t = this->target()) {
        // Resets the pointer only while it still names this companion, so that another one
        // registered since is left alone. A target without a companion points at itself, not at
        // null.
        if (t->mUiLeaf == this)
            t->mUiLeaf = t;
    }
}

template <class T> typename Leaf::TypeE LeafUI<T>::leafType() const
{
    return Leaf::TypeUI;
}

template <class T> bool LeafUI<T>::imperial() const
{
    return unitconversion::isImperial(this);
}

// --- conversions ---

template <class T> T LeafUI<T>::toUi(const T& v) const
{
    using namespace unitconversion;
    // Under the imperial system 50.8 mm shows as 2 inches. A target that counts something other
    // than millimetres passes unchanged, matching the unit that unit() reports for it.
    if constexpr (leafui::isLengthLike<T>) {
        return imperial() && leafui::holdsLength(this->target()) ? T(v.value() / kMillimetresPerInch) : v;
    } else if constexpr (leafui::isType<T, datatype::Area>) {
        return imperial() ? T(v.value() / kSquareMillimetresPerSquareInch) : v;
    } else if constexpr (leafui::isPerLength<T>) {
        return imperial() ? T(v.value() * kMillimetresPerInch) : v;
    } else if constexpr (leafui::isType<T, datatype::Velocity>) {
        return T(velocityToUi(v.value(), unit()));
    } else if constexpr (leafui::isType<T, datatype::Lapse>) {
        // Passes the forced unit itself, UnitNone until forceUnit has run, where the velocity and
        // frequency branches pass the resolved unit(). fromUi does the same, which keeps the two
        // directions paired.
        return T(lapseToUi(v.value(), mForcedUnit));
    } else if constexpr (leafui::isType<T, datatype::Frequency>) {
        return T(frequencyToUi(v.value(), unit()));
    } else if constexpr (leafui::isType<T, datatype::RelativePercent>) {
        return T(relativePercentToUi(v.value(), unit()));
    } else if constexpr (leafui::isType<T, datatype::DataSize>) {
        // The unit follows the target's present value and not v, so a limit passed through here
        // comes out in the same unit as the shown value.
        return T(dataSizeToUi(v.value(), unit()));
    } else if constexpr (leafui::isType<T, datatype::Index>) {
        // Stored 0 shows as 1. The largest unsigned index wraps to 0, the one shown value that
        // fromUi refuses for this type.
        return T(v.value() + 1u);
    } else if constexpr (leafui::isType<T, datatype::IntegerIndex>) {
        // The largest index wraps as the stored integer does, without
        // overflowing.
        return T(static_cast<int>(static_cast<unsigned int>(v.value()) + 1u));
    } else if constexpr (leafui::isType<T, datatype::DateTime>) {
        // Changes the time zone of the representation, not the moment it stands for; fromUi goes
        // back to UTC.
        return T(v.value().toTimeSpec(Qt::LocalTime));
    } else if constexpr (leafui::isTravel<T>) {
        // Taken before the look-up so that mode and velocity are read under one guard. The flag
        // true in the look-up goes with needing the velocity; unit() and precision() pass false
        // because they use the mode alone.
        Transaction guard(true);
        int mode = 0;
        double velocity = 0.0;
        // A velocity of 0 or not finite would show inf or NaN: treated as
        // no velocity found.
        if (!travelContext(this, true, mode, velocity)
            || (isTimeMode(mode) && (velocity == 0.0 || !std::isfinite(velocity)))) {
            leafui::logTravelFailure(
                this, " failed to find a valid travelMode and/or velocity leaf to make calculations");
            return T(0.0);
        }
        const bool distance = !isTimeMode(mode);
        if constexpr (leafui::isType<T, datatype::TravelLength>) {
            // Inches apply to distances alone. In a time mode the stored length must stay as it
            // is, because it is divided by the stored velocity below.
            const double b = distance && imperial() ? v.value() / kMillimetresPerInch : v.value();
            // Modes 0 and 2 show twice the stored length, and modes 2 and 3 divide by the
            // velocity. In metric display with 10 stored and a velocity of 5, mode 0 shows 20,
            // mode 2 shows 4, mode 3 shows 2 and any other mode 10.
            switch (mode) {
            case 0:
                return T(2.0 * b);
            case 2:
                return T(2.0 * b / velocity);
            case 3:
                return T(b / velocity);
            default:
                return T(b);
            }
        } else {
            const double b = distance && imperial() ? v.value() * kMillimetresPerInch : v.value();
            // A gain per length becomes a gain per time by multiplying: 0.5 per millimetre at
            // velocity 6 shows as 3. The factor of two used for travel lengths has no part here.
            return T(distance ? b : b * velocity);
        }
    } else if constexpr (leafui::isType<T, datatype::Point3d>) {
        const LeafT<T>* t = this->target();
        // Without a target there is no transform to map through, so the point is returned as
        // given.
        if (!t)
            return v;
        Transaction guard(true);
        return t->transform(nullptr).mapToReference(v);
    } else {
        return v;
    }
}

template <class T> T LeafUI<T>::fromUi(const T& v, bool* ok) const
{
    using namespace unitconversion;
    // Set first, so that the branches touch it only to refuse. It may be null; the caller then has
    // the log alone to tell a refusal from a real result.
    if (ok)
        *ok = true;
    if constexpr (leafui::isLengthLike<T>) {
        // Inverse of toUi under the same condition: 2 inches are stored as 50.8 mm. If the two
        // conditions differed, a value written back unchanged would alter the target.
        return imperial() && leafui::holdsLength(this->target()) ? T(v.value() * kMillimetresPerInch) : v;
    } else if constexpr (leafui::isType<T, datatype::Area>) {
        return imperial() ? T(v.value() * kSquareMillimetresPerSquareInch) : v;
    } else if constexpr (leafui::isPerLength<T>) {
        return imperial() ? T(v.value() / kMillimetresPerInch) : v;
    } else if constexpr (leafui::isType<T, datatype::Velocity>) {
        return T(velocityFromUi(v.value(), unit()));
    } else if constexpr (leafui::isType<T, datatype::Lapse>) {
        return T(lapseFromUi(v.value(), mForcedUnit));
    } else if constexpr (leafui::isType<T, datatype::Frequency>) {
        return T(frequencyFromUi(v.value(), unit()));
    } else if constexpr (leafui::isType<T, datatype::RelativePercent>) {
        return T(relativePercentFromUi(v.value(), unit()));
    } else if constexpr (leafui::isType<T, datatype::DataSize>) {
        // The unit still comes from the value the target holds before the write, which is the unit
        // the entered number was shown in. The new value may select another unit afterwards.
        return T(dataSizeFromUi(v.value(), unit()));
    } else if constexpr (leafui::isType<T, datatype::Index>) {
        // The interface counts from 1: 0 has no stored index (it would wrap
        // to the largest one).
        if (v.value() == 0u) {
            if (ok)
                *ok = false;
            leafui::logUnconvertible(this, QStringLiteral("0"));
            return v;
        }
        return T(v.value() - 1u);
    } else if constexpr (leafui::isType<T, datatype::IntegerIndex>) {
        // toUi wraps a stored INT_MAX to INT_MIN, so this shown value can occur, but subtracting 1
        // from it would overflow a signed integer. A shown 0 is accepted here and gives -1, unlike
        // for the unsigned index.
        if (v.value() == INT_MIN) {
            if (ok)
                *ok = false;
            leafui::logUnconvertible(this, QString::number(v.value()));
            return v;
        }
        return T(v.value() - 1);
    } else if constexpr (leafui::isType<T, datatype::DateTime>) {
        return T(v.value().toTimeSpec(Qt::UTC));
    } else if constexpr (leafui::isTravel<T>) {
        Transaction guard(true);
        int mode = 0;
        double velocity = 0.0;
        // Refused rather than stored as inf or NaN (in Stop nothing would
        // validate it).
        if (!travelContext(this, true, mode, velocity)
            || (isTimeMode(mode) && (velocity == 0.0 || !std::isfinite(velocity)))) {
            leafui::logTravelFailure(
                this, " failed to find a valid travelMode and/or velocity leaf to make calculations");
            if (ok)
                *ok = false;
            return T(0.0);
        }
        const bool distance = !isTimeMode(mode);
        if constexpr (leafui::isType<T, datatype::TravelLength>) {
            const double b = distance && imperial() ? v.value() * kMillimetresPerInch : v.value();
            // Undoes the switch in toUi case by case: in mode 2 a shown 4 at velocity 5 gives 4 *
            // 0.5 * 5 = 10. A mode changed in one switch has to be changed in the other.
            switch (mode) {
            case 0:
                return T(b * 0.5);
            case 2:
                return T(b * 0.5 * velocity);
            case 3:
                return T(b * velocity);
            default:
                return T(b);
            }
        } else {
            const double b = distance && imperial() ? v.value() / kMillimetresPerInch : v.value();
            // The division is reached in time modes alone, for which a velocity of 0 or a
            // non-finite one was refused above.
            return T(distance ? b : b / velocity);
        }
    } else if constexpr (leafui::isType<T, datatype::Point3d>) {
        // A point's companion is for display: with ok cleared here, setValue and isValidValue both
        // give false for each point they pass on.
        leafui::logPointWrite();
        if (ok)
            *ok = false;
        return T(0.0, 0.0, 0.0);
    } else {
        return v;
    }
}

// --- value and writes ---

template <class T> bool LeafUI<T>::recalculate()
{
    LeafT<T>* t = this->target();
    if (!t)
        return false;
    // Assigned straight to mValue, because setValue would convert the number back and write it to
    // the target. Without a target the last shown value stays and false is returned.
    this->mValue = toUi(t->value());
    return true;
}

template <class T> bool LeafUI<T>::setValue(const T& v)
{
    LeafT<T>* t = this->target();
    if (!t)
        return false;
    // Starts from the shown value and leaves mValue alone; the display is refreshed by
    // recalculate. The result is the target's own answer, so false can also mean that the target
    // kept its value.
    bool ok = true;
    const T stored = fromUi(v, &ok);
    // Decided at compile time because isfinite applies to the real types alone. Testing ok first
    // avoids a second log entry for a value that fromUi has already refused and logged.
    if constexpr (Value::kind == LeafKind::Real) {
        // A shown value that is not finite has no stored form, even where the
        // conversion gives one (-inf dB would be stored as 0 %).
        if (ok && !std::isfinite(v.value())) {
            leafui::logUnconvertible(this, Value::toText(v));
            return false;
        }
    }
    // A value without a stored form is refused, not written as 0.
    return ok ? t->setValue(stored) : false;
}

template <class T> bool LeafUI<T>::isValidValue(const T& v) const
{
    const LeafT<T>* t = this->target();
    if (!t)
        return LeafT<T>::isValidValue(v);
    // The target judges the converted value, so its rules need no copy in display units. The
    // question goes through fromUi, so a value without a stored form is logged here as well.
    bool ok = true;
    const T stored = fromUi(v, &ok);
    return ok && t->isValidValue(stored);
}

template <class T> int LeafUI<T>::checkValue(QString& reason) const
{
    const LeafT<T>* t = this->target();
    if (!t)
        return LeafT<T>::checkValue(reason);
    // Nonzero means the value passes and 0 means it is refused. The target's text is dropped at
    // first because its numbers would be in stored units; reason is filled only after a refusal,
    // by this leaf's own check where possible.
    QString verdictOnly;
    const int verdict = t->checkValue(verdictOnly);
    if (verdict != 0)
        return verdict;
    if (LeafT<T>::checkValue(reason) == 0)
        return 0;
    // The shown value passes: the refusal is the target's own rule. The
    // target, already asking this leaf, then answers with its own reason
    // instead of asking again.
    return t->checkValue(reason);
}

// --- display ---

template <class T> Unit LeafUI<T>::unit() const
{
    using namespace unitconversion;
    if constexpr (leafui::isLengthLike<T>) {
        const LeafT<T>* t = this->target();
        // Dereferencing is valid here: holdsLength returns true for a null target, so this branch
        // implies there is one.
        if (!leafui::holdsLength(t))
            return t->unit();
        return imperial() ? UnitInch : UnitMillimetre;
    } else if constexpr (leafui::isType<T, datatype::Area>) {
        return imperial() ? UnitSquareInch : UnitSquareMillimetre;
    } else if constexpr (leafui::isType<T, datatype::GainPerLength>) {
        return imperial() ? UnitDecibelPerInch : UnitDecibelPerMillimetre;
    } else if constexpr (leafui::isType<T, datatype::SamplePerLength>) {
        return imperial() ? UnitSamplePerInch : UnitSamplePerMillimetre;
    } else if constexpr (leafui::isType<T, datatype::TickPerLength>) {
        return imperial() ? UnitTicksPerInch : UnitTicksPerMillimetre;
    } else if constexpr (leafui::isType<T, datatype::Velocity>) {
        return velocityUnit(mForcedUnit, imperial());
    } else if constexpr (leafui::isType<T, datatype::Lapse>) {
        return lapseUnit(mForcedUnit);
    } else if constexpr (leafui::isType<T, datatype::Frequency>) {
        const LeafT<T>* t = this->target();
        // Chosen from the target's maximum and not from its value, so the unit stays put while the
        // value moves. Without a target the type's own upper bound decides.
        return frequencyUnit(mForcedUnit, t ? t->max().value() : Value::upper().value());
    } else if constexpr (leafui::isType<T, datatype::RelativePercent>) {
        return relativePercentUnit(mForcedUnit, imperial());
    } else if constexpr (leafui::isType<T, datatype::DataSize>) {
        const LeafT<T>* t = this->target();
        // Unlike a frequency, a data size picks its unit by the current value, so the unit can
        // change from one value to the next.
        return dataSizeUnit(t ? t->value().value() : 0.0);
    } else if constexpr (leafui::isTravel<T>) {
        Transaction guard(true);
        int mode = 0;
        double velocity = 0.0;
        if (!travelContext(this, false, mode, velocity)) {
            leafui::logTravelFailure(this, " failed to find a valid travelMode leaf to determine Unit");
            return UnitNone;
        }
        // Time modes show microseconds whatever the unit system, since the inch factor is applied
        // to distances alone in toUi and fromUi.
        const bool distance = !isTimeMode(mode);
        if constexpr (leafui::isType<T, datatype::TravelLength>)
            return distance ? (imperial() ? UnitInch : UnitMillimetre) : UnitMicrosecond;
        else
            return distance ? (imperial() ? UnitDecibelPerInch : UnitDecibelPerMillimetre)
                            : UnitDecibelPerMicrosecond;
    } else if constexpr (Value::kind == LeafKind::Enumeration) {
        return UnitNone;
    } else if constexpr (leafui::isType<T, datatype::Amplitude>) {
        // The conversions pass an amplitude through unchanged; only its label is set here.
        return UnitPercent;
    } else {
        return Value::unit();
    }
}

template <class T> int LeafUI<T>::precision() const
{
    using namespace unitconversion;
    const LeafT<T>* t = this->target();
    if constexpr (Value::kind == LeafKind::Size || Value::kind == LeafKind::Point) {
        // Fixed for sizes and points; the target's precision is not asked.
        return 2;
    } else if constexpr (leafui::isType<T, datatype::DataSize>) {
        return dataSizePrecision(unit());
    } else {
        if (!t)
            return LeafT<T>::precision();
        const int p = t->precision();
        if constexpr (leafui::isLengthLike<T>) {
            // The same length is a smaller number in inches, so it gets one decimal more: with p =
            // 1, 12.7 mm becomes 0.50 inch.
            return imperial() && leafui::holdsLength(t) ? p + 1 : p;
        } else if constexpr (leafui::isType<T, datatype::Area>) {
            return imperial() ? p + 1 : p;
        } else if constexpr (leafui::isType<T, datatype::GainPerLength>) {
            // Per inch the number is 25.4 times larger, so one decimal less is enough: with p = 2,
            // 0.12 per millimetre becomes 3.0 per inch.
            return imperial() ? p - 1 : p;
        } else if constexpr (leafui::isType<T, datatype::Velocity>) {
            return velocityPrecision(p, unit());
        } else if constexpr (leafui::isType<T, datatype::Frequency>) {
            return frequencyPrecision(p, unit());
        } else if constexpr (leafui::isType<T, datatype::RelativePercent>) {
            return relativePercentPrecision(p, unit());
        } else if constexpr (leafui::isTravel<T>) {
            Transaction guard(true);
            int mode = 0;
            double velocity = 0.0;
            if (!travelContext(this, false, mode, velocity)) {
                leafui::logTravelFailure(
                    this, " failed to find a valid travelMode leaf to make calculations");
                return 1;
            }
            // A travel length gains a decimal in inches and keeps p in time modes. A gain per
            // travel length loses one in both cases.
            const bool distance = !isTimeMode(mode);
            if constexpr (leafui::isType<T, datatype::TravelLength>)
                return distance && imperial() ? p + 1 : p;
            else
                return imperial() || !distance ? p - 1 : p;
        } else {
            return p;
        }
    }
}

template <class T> QString LeafUI<T>::contentsString() const
{
    if constexpr (leafui::isType<T, BaseType<QHostAddress>>) {
        // The address of the last recalculation, copied under the lock; no
        // recalculation for a text.
        QHostAddress address;
        {
            Transaction guard(true);
            address = this->mValue.value();
        }
        // The inner block has ended the guard by now, so the formatting works on the copy without
        // holding it.
        return address.toString();
    } else {
        return LeafT<T>::contentsString();
    }
}

// --- limits, default and step ---

namespace leafui {

// A limit that is the type's own bound marks "no limit": it is shown as it
// stands, in any unit.
template <class T> bool isBound(const T& limit, const T& bound)
{
    using Value = LeafValue<T>;
    if constexpr (Value::kind == LeafKind::Real)
        return leafvalue::realEqual(limit.value(), bound.value());
    else
        return Value::same(limit, bound);
}

} // namespace leafui

// absolute: the outer limits, which alone test the bounds of sizes and
// points; lower: the limits that an index shifts by one without a test.
#define ZEL_PARAM_LEAFUI_LIMIT(name, bound, absolute, lower)                                                 \
    template <class T> T LeafUI<T>::name() const                                                             \
    {                                                                                                        \
        const LeafT<T>* t = this->target();                                                                  \
        if (!t)                                                                                              \
            return LeafT<T>::name();                                                                         \
        constexpr bool structured = Value::kind == LeafKind::Size || Value::kind == LeafKind::Point;         \
        if constexpr (structured && !(absolute)) {                                                           \
            return t->name();                                                                                \
        } else if constexpr (leafui::isIndex<T> && (lower)) {                                                \
            return toUi(t->name());                                                                          \
        } else {                                                                                             \
            if (leafui::isBound(t->name(), Value::bound()))                                                  \
                return Value::bound();                                                                       \
            if constexpr (leafui::isType<T, datatype::Size2d>)                                               \
                return t->name();                                                                            \
            else                                                                                             \
                return toUi(t->name());                                                                      \
        }                                                                                                    \
    }
// Each line defines one limit that asks the target's method of the same name. Under the imperial
// system a maximum of 254 mm shows as 10 inches, while one equal to the type's upper bound is
// returned as it is. For an index that test keeps an unlimited maximum from being raised by one,
// whereas a minimum of 0 is shifted to 1. The plain limits of a point stay in the target's
// coordinates; its absolute ones are mapped unless they equal the bound.
ZEL_PARAM_LEAFUI_LIMIT(max, upper, false, false)
ZEL_PARAM_LEAFUI_LIMIT(min, lower, false, true)
ZEL_PARAM_LEAFUI_LIMIT(absoluteMax, upper, true, false)
ZEL_PARAM_LEAFUI_LIMIT(absoluteMin, lower, true, true)
#undef ZEL_PARAM_LEAFUI_LIMIT

template <class T> T LeafUI<T>::defaultValue() const
{
    const LeafT<T>* t = this->target();
    if (!t)
        return LeafT<T>::defaultValue();
    // Sizes and points keep the target's default unconverted. Other types are rounded after the
    // conversion, because a plain 10 mm turns into 0.3937... inches.
    if constexpr (Value::kind == LeafKind::Size || Value::kind == LeafKind::Point)
        return t->defaultValue();
    else
        return this->rounded(toUi(t->defaultValue()));
}

template <class T> T LeafUI<T>::step() const
{
    constexpr LeafKind kind = Value::kind;
    // These kinds have no step to convert, so the type's own is used and no target is needed.
    if constexpr (kind == LeafKind::Text || kind == LeafKind::Address || kind == LeafKind::Moment) {
        return Value::step();
    } else if constexpr (kind == LeafKind::Flag) {
        return T(true);
    } else {
        const LeafT<T>* t = this->target();
        if (!t)
            return LeafT<T>::step();
        // A step is a difference, not a position: passing an index step of 1 through toUi would
        // add one and make it 2.
        if constexpr (kind == LeafKind::Size || kind == LeafKind::Point || leafui::isIndex<T>) {
            return t->step();
        } else if constexpr (
            leafui::isType<T, datatype::GainPerLength> || leafui::isType<T, datatype::GainPerTravelLength>) {
            // A step of 25 per inch, not 25.4: round numbers in the editor.
            return imperial() ? T(t->step().value() * 25.0) : t->step();
        } else if constexpr (leafui::isType<T, datatype::RelativePercent>) {
            // Depends on the display unit alone; the target's step is not used.
            return T(unitconversion::relativePercentStep(unit()));
        } else {
            // A converted step can fall below what the display resolves. A step of 0.1 mm is about
            // 0.004 inch; with two decimals shown, p is 0.01 and is returned instead, so that a
            // step still changes the visible number.
            const T r = this->rounded(toUi(t->step()));
            const double p = std::pow(10.0, -double(precision()));
            if constexpr (kind == LeafKind::Real) {
                return p > r.value() ? T(p) : r;
            } else {
                // Truncated toward zero like the value types; a floor beyond
                // the type's range stops at its largest value.
                const long long q = p >= double(INT_MAX) ? INT_MAX : static_cast<long long>(p);
                // With precision 0, q is 1 and a step that was rounded to 0 becomes 1. With two
                // decimals p is 0.01, q is 0 and a positive step stays as it is.
                if constexpr (kind == LeafKind::Enumeration) {
                    return q > r.toInt() ? Value::make(int(q)) : r;
                } else {
                    using Int = std::decay_t<decltype(r.value())>;
                    return q > static_cast<long long>(r.value()) ? T(static_cast<Int>(q)) : r;
                }
            }
        }
    }
}

// --- forced units and unit sources ---

template <class T> void LeafUI<T>::forceUnit(const Unit& unit)
{
    // Checked before anything is stored, so a refused unit leaves the earlier one in force.
    // UnitNone is in none of the accepted lists: a forced unit can be replaced but not withdrawn.
    if (!leafui::acceptsForcedUnit<T>(unit)) {
        const char* ending = leafui::isType<T, datatype::Lapse> ? ") invalid unit for Lapse"
            : leafui::isType<T, datatype::Frequency>            ? ") invalid unit for frequency"
            : leafui::isType<T, datatype::Velocity>             ? ") invalid unit for Velocity"
            : leafui::isType<T, datatype::RelativePercent>      ? ") invalid unit for RelativePercent"
                                                                : ") invalid unit";
        throw Exception(
            this->path() + QStringLiteral(".forceUnit(") + unitToString(unit, false) + QLatin1String(ending),
            Exception::SeverityFatal);
    }
    // Only the unit is stored here; the shown value is converted with it at the next
    // recalculate().
    mForcedUnit = unit;
}

template <class T> void LeafUI<T>::connectUnitSources(const Transaction&)
{
    using namespace unitconversion;
    // Has to cover each type whose conversion or unit asks imperial(). A type left out would go on
    // showing its old value after the unit system changes.
    constexpr bool followsUnitSystem
        = leafui::isLengthLike<
              T> || leafui::isType<T, datatype::Area> || leafui::isPerLength<T> || leafui::isType<T, datatype::Velocity> || leafui::isTravel<T> || leafui::isType<T, datatype::RelativePercent>;
    if constexpr (followsUnitSystem) {
        // Without preferences (a tree built apart from the System root) the
        // display stays metric and nothing is connected.
        if (Param* system = unitSystemLeaf(this))
            this->addDependency(system);
    }
    if constexpr (leafui::isTravel<T>) {
        const Param* from = this;
        // The cast gives null both when no leaf of that name is found and when the one found has
        // another type. Either case is logged and the rest is still connected.
        if (auto* velocity
            = dynamic_cast<LeafT<datatype::Velocity>*>(nearestNamed(from, QStringLiteral("velocity"))))
            this->addDependency(velocity);
        else
            leafui::logTravelFailure(this, " failed to find a valid velocity leaf to connect to");
        if (auto* mode = dynamic_cast<LeafT<enums::TravelMode::Value>*>(
                nearestNamed(from, QStringLiteral("travelMode"))))
            this->addDependency(mode);
        else
            leafui::logTravelFailure(this, " failed to find a valid travelMode leaf to connect to");
    } else if constexpr (leafui::isType<T, datatype::RelativePercent>) {
        auto* dac = dynamic_cast<LeafT<enums::ScanDACUnits::Value>*>(
            nearestNamed(this, QStringLiteral("dacUnits")));
        // Without a leaf for the first unit the second is not looked for, and nothing is logged,
        // unlike for the travel types.
        if (!dac)
            return;
        this->addDependency(dac);
        if (auto* dgs = dynamic_cast<LeafT<enums::ScanDGSUnits::Value>*>(
                nearestNamed(this, QStringLiteral("dgsUnits"))))
            this->addDependency(dgs);
    } else if constexpr (leafui::isType<T, datatype::Point3d>) {
        // Registered from the other side: the transform takes this leaf as its dependent. It is
        // the same transform that toUi maps through, so moving it refreshes the world coordinates.
        if (const LeafT<T>* t = this->target())
            t->transform(nullptr).addDependent(this);
    }
}

// --- identity ---

template <class T> QString LeafUI<T>::className() const
{
    return staticClassName();
}

template <class T> QString LeafUI<T>::classTag() const
{
    return staticClassTag();
}

template <class T> const QString& LeafUI<T>::staticClassName()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Each value type has its own string.
    static const QString name = leafidentity::templateInstanceName("LeafUI", Value::className());
    return name;
}

template <class T> const QString& LeafUI<T>::staticClassTag()
{
    // Extends the tag of LeafRef with this class's name, so the tag carries the base class as
    // well.
    static const QString tag = leafidentity::extendedTag(LeafRef<T>::staticClassTag(), staticClassName());
    return tag;
}

} // namespace param
} // namespace zel
