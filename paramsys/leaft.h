// The value leaf: a leaf that holds one value of type T and the value that the
// last transaction committed.
//
// Every value-holding parameter of the tree is a LeafT<T> or derives from one
// (computed, input, run-time input, reference and UI leaves, and the
// configuration, session and preference leaf classes). A value changes only
// inside the process-wide transaction: setValue stores it at once, stamps the
// leaf and marks it affected; the ending transaction validates it and then
// commits it or restores the committed value. Limits, default, step and
// validity are virtual, so that derived classes narrow them and everything
// built on them (validation, choices, traits) follows.
//
// The rules per value type live in LeafValue<T> (leaftvalue.h). The template
// is instantiated once, in the library, for every value type that the
// parameter system knows (leaftinstances.h, declared extern at the end of this
// header). Folders with enumerations of their own (the user state, the device
// enumerations) may use it directly: enumeration leaves never have a
// companion, so nothing more than this header is needed.
#pragma once

#include "paramsys/leaf.h"
#include "paramsys/leaftparsing.h"
#include "paramsys/leaftvalue.h"
#include "paramsys/transaction.h"

#include "dorvutils/exception.h"
#include "enums/configenums.h"
#include "enums/viewenums.h"
#include "ylib/logger.h"
#include "ylib/realparsing.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zel {
namespace param {

template <class T> class LeafT;
template <class T> class LeafUI;

namespace leafui {
// The companion UI leaf of a leaf, as LeafT's constructor makes it, and the
// forcing of its display unit (both defined with LeafUI, for the
// non-enumeration value types).
template <class T> Leaf* makeUiLeaf(LeafT<T>* leaf);
template <class T> void forceUnit(Leaf* uiLeaf, const Unit& unit);
} // namespace leafui

template <class T> class LeafT : public Leaf
{
public:
    using ValueType = T;
    using Value = LeafValue<T>;

    // With withUi the leaf gets a companion UI leaf, the child objectName() +
    // "_ui" (never for an enumeration); otherwise it is its own UI leaf. The
    // new leaf starts committed: value and committed value are `value`.
    LeafT(Param* parent, const QString& name, const T& value = T(), bool withUi = false);
    ~LeafT() override;

    // --- Param ---
    int variantType() const override;
    QVariant variantValue() const override;
    bool setVariantValue(const QVariant& value) override;
    QString typeString() const override;
    int checkValue(QString& reason) const override;
    bool validateChildren(QString& reason) const override;
    void rollback() override;
    void commit() override;
    QString className() const override;
    QString classTag() const override;

    // --- Leaf ---
    bool fromString(const QString& text) override;
    QString toString() const override;
    QString oldValueString() const override;
    int precision() const override;
    Unit unit() const override;
    bool operator==(const QVariant& value) const override;
    bool isEnumerable() const override;
    QString contentsString() const override;
    QString valueString() const override;
    QVariant traits(bool absoluteLimits) const override;
    ChoiceList choices(bool validOnly) const override;
    const Leaf* uiLeaf() const override;
    Leaf* uiLeaf() override;

    // --- LeafT (this order is the slot order) ---
    virtual T value() const;
    // True when the value changed; false for an equal value or a locked leaf.
    virtual bool setValue(const T& value);
    virtual T defaultValue() const;
    virtual T max() const;
    virtual T min() const;
    virtual T absoluteMax() const;
    virtual T absoluteMin() const;
    virtual T step() const;
    // By default isInRange.
    virtual bool isValidValue(const T& value) const;
    // Equal once both are rounded to the leaf's precision.
    virtual bool isEqual(const T& a, const T& b) const;
    // The value at the leaf's precision (texts: cut to precision() characters).
    virtual T rounded(const T& value) const;
    // What contentsString shows for another value than the leaf's, which
    // stays as it is: a reading drawn without being stored.
    QString contentsStringOf(const T& value) const;

    // The plain range rule, for derived isValidValue overrides: within min()
    // and max() (reals with the system's tolerance), texts no longer than
    // precision(), addresses not null; points and date-times always.
    bool isInRange(const T& value) const;
    bool operator==(const T& value) const { return Value::same(this->value(), value); }
    operator T() const { return value(); }
    // Fixes the display unit of the companion UI leaf; throws (severity 5)
    // when the leaf has none or the unit does not suit the type (leafui.h).
    void forceUiUnit(const Unit& unit);

    static const QString& staticClassName();
    static const QString& staticClassTag();
    static const ChoiceList& staticChoices();

protected:
    // The companion clears mUiLeaf of its target when it goes first.
    template <class> friend class LeafUI;

    // Writes the line of a refused stored text (or variant text) and keeps
    // the value.
    void logUnreadable(const QString& text) const;
    // For setters that compute what they store from a number: true, with
    // the reason told (tellRefusal), for a number the leaf cannot hold (not
    // a number, an infinity, or outside min() and max()). The variant form
    // also refuses a variant that does not read as a number, where the
    // plain setVariantValue of an integer leaf would store 0.
    bool refusesUnfit(const T& value) const;
    bool refusesUnfit(const QVariant& value) const;
    // Tells why a value is refused: out of the limits given, or invalid
    // without them.
    void tellUnfit(const QString& text, const T* lowest, const T* highest) const;

    Leaf* mUiLeaf;
    T mValue;
    T mOldValue;

private:
    QString limitText(const T& limit, bool atOwnBound) const;
    bool atLowerBound(const T& limit) const;
    bool atUpperBound(const T& limit) const;

    // Set while checkValue asks the companion: the companion's own check asks
    // this leaf again, which must then answer with its own reason.
    mutable bool mAskingUiLeaf = false;
};

// --- construction ---

template <class T>
LeafT<T>::LeafT(Param* parent, const QString& name, const T& value, bool withUi)
    : Leaf(parent, name)
    , mUiLeaf(this)
    , mValue(value)
    , mOldValue(value)
{
    // No enumeration leaf has a companion: the system never shows one in
    // another unit.
    if constexpr (Value::kind != LeafKind::Enumeration) {
        if (withUi) {
            if (Leaf* companion = leafui::makeUiLeaf<T>(this))
                mUiLeaf = companion;
        }
    } else {
        Q_UNUSED(withUi);
    }
}

template <class T> LeafT<T>::~LeafT()
{
    if (mUiLeaf && mUiLeaf != this)
        delete mUiLeaf;
    mUiLeaf = this;
}

template <class T> void LeafT<T>::forceUiUnit(const Unit& unit)
{
    if (mUiLeaf == this || !mUiLeaf)
        throw Exception(path() + QStringLiteral(" has no LeafUI instance"), Exception::SeverityFatal);
    if constexpr (Value::kind != LeafKind::Enumeration)
        leafui::forceUnit<T>(mUiLeaf, unit);
}

// --- value and change ---

template <class T> T LeafT<T>::value() const
{
    Transaction guard(true);
    return mValue;
}

template <class T> bool LeafT<T>::setValue(const T& v)
{
    Transaction guard(false);
    if (isDying()) {
        logger::warn(QStringLiteral("%1.setValue(%2) failure: object is dying!\nBacktrace:\n%3")
                         .arg(path(), Value::toText(v), getBackTrace(10).join(QLatin1Char('\n'))));
        return false;
    }
    if (isLocked())
        return false;
    if (Value::same(mValue, v))
        return false;
    mValue = v;
    setChangeStamp(nextChangeStamp());
    markAffected(false);
    return true;
}

template <class T> void LeafT<T>::commit()
{
    mOldValue = value();
    Param::commit();
}

template <class T> void LeafT<T>::rollback()
{
    if (isAffected()) {
        mValue = mOldValue;
        setChangeStamp(nextChangeStamp());
    }
    Param::rollback();
}

template <class T> void LeafT<T>::logUnreadable(const QString& text) const
{
    logger::error(
        QStringLiteral("Error in Leaf::fromString of %1, cannot load value \"%2\"").arg(path(), text));
}

template <class T> void LeafT<T>::tellUnfit(const QString& text, const T* lowest, const T* highest) const
{
    if (!lowest || !highest) {
        tellRefusal(QCoreApplication::translate("Leaf", "%1: \"%2\" is an invalid value").arg(uiNameShort(), text));
        return;
    }
    tellRefusal(QCoreApplication::translate("Leaf", "%1: \"%2\" is out of range (min:\"%3\", max:\"%4\")")
                    .arg(uiNameShort(), text, limitText(*lowest, atLowerBound(*lowest)),
                        limitText(*highest, atUpperBound(*highest))));
}

template <class T> bool LeafT<T>::refusesUnfit(const T& v) const
{
    constexpr LeafKind kind = Value::kind;
    if constexpr (kind == LeafKind::Real || kind == LeafKind::Integer || kind == LeafKind::Unsigned) {
        const double x = double(v.value());
        if (!std::isfinite(x)) {
            tellUnfit(QString::number(x), nullptr, nullptr);
            return true;
        }
        // The absolute limits hold where the present ones are open (no
        // probe chosen yet, say).
        const T lowest = absoluteMin();
        const T highest = absoluteMax();
        const auto within = [x](double lo, double hi) {
            return (x >= lo || leafvalue::realEqual(x, lo)) && (x <= hi || leafvalue::realEqual(x, hi));
        };
        if (!within(double(lowest.value()), double(highest.value()))) {
            tellUnfit(Value::toText(v), &lowest, &highest);
            return true;
        }
        if (isInRange(v))
            return false;
        const T lo = min();
        const T hi = max();
        tellUnfit(Value::toText(v), &lo, &hi);
        return true;
    } else {
        Q_UNUSED(v);
        return false;
    }
}

template <class T> bool LeafT<T>::refusesUnfit(const QVariant& v) const
{
    constexpr LeafKind kind = Value::kind;
    if constexpr (kind == LeafKind::Real || kind == LeafKind::Integer || kind == LeafKind::Unsigned) {
        bool ok = false;
        const double x = v.toDouble(&ok);
        if (!ok) {
            tellUnfit(v.toString(), nullptr, nullptr);
            return true;
        }
        if constexpr (kind == LeafKind::Real) {
            return refusesUnfit(T(x));
        } else {
            // Beyond what the integer holds is beyond the leaf's range too.
            using I = std::decay_t<decltype(Value::lower().value())>;
            const double r = std::round(x);
            if (std::isfinite(r) && r >= double(std::numeric_limits<I>::min())
                && r <= double(std::numeric_limits<I>::max()))
                return refusesUnfit(T(I(r)));
            tellUnfit(QString::number(x), nullptr, nullptr);
            return true;
        }
    } else {
        Q_UNUSED(v);
        return false;
    }
}

template <class T> bool LeafT<T>::fromString(const QString& text)
{
    constexpr LeafKind kind = Value::kind;
    if constexpr (kind == LeafKind::Enumeration) {
        // Two values may share a text (view types 4 and 5): the text of the
        // current value keeps it, so that a save and load changes nothing.
        if (text == Value::toText(value()))
            return false;
        typename Value::E e = static_cast<typename Value::E>(0);
        if (!T::fromString(e, text)) {
            logUnreadable(text);
            return false;
        }
        return setValue(T(e));
    } else if constexpr (kind == LeafKind::Flag) {
        return setValue(T(QVariant(text).toBool()));
    } else if constexpr (kind == LeafKind::Integer || kind == LeafKind::Unsigned) {
        // Stored files load such a text as 0 (or as the largest unsigned
        // value); that is kept, but a text that held no such number is
        // reported.
        bool ok = false;
        T v;
        if constexpr (kind == LeafKind::Integer)
            v = T(parseLeafInt(text, &ok));
        else
            v = T(parseLeafUInt(text, &ok));
        if (!ok)
            logUnreadable(text);
        return setValue(v);
    } else if constexpr (kind == LeafKind::Text) {
        return setValue(T(text));
    } else if constexpr (kind == LeafKind::Address) {
        QHostAddress address;
        if (!parseLeafHostAddress(text, address)) {
            logUnreadable(text);
            return false;
        }
        return setValue(T(address));
    } else if constexpr (kind == LeafKind::Real) {
        // A text without a number would load as 0; it is refused instead.
        if (!startsWithLeafNumber(text)) {
            logUnreadable(text);
            return false;
        }
        double x = 0.0;
        datatype::parseReal(x, text);
        return setValue(T(x));
    } else if constexpr (kind == LeafKind::Size) {
        const QStringList parts = text.split(QLatin1Char(','));
        bool okFirst = false;
        bool okSecond = false;
        if (parts.size() == 2) {
            const double first = parts.at(0).toDouble(&okFirst);
            const double second = parts.at(1).toDouble(&okSecond);
            if (okFirst && okSecond)
                return setValue(T(first, second));
        }
        logUnreadable(text);
        return false;
    } else if constexpr (kind == LeafKind::Point) {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        if (!datatype::parsePoint3d(x, y, z, text)) {
            logUnreadable(text);
            return false;
        }
        return setValue(T(x, y, z));
    } else {
        return setValue(T(QDateTime::fromString(text, Value::format())));
    }
}

template <class T> bool LeafT<T>::setVariantValue(const QVariant& v)
{
    constexpr LeafKind kind = Value::kind;
    if constexpr (kind == LeafKind::Enumeration) {
        if (v.userType() == Value::variantType())
            return setValue(Value::fromVariant(v));
        if (v.userType() == QMetaType::UInt && v.toUInt() <= quint32(Value::count - 1))
            return setValue(Value::make(int(v.toUInt())));
        // Every refusal says why, with the line of an unreadable value.
        logUnreadable(v.toString());
        return false;
    } else if constexpr (kind == LeafKind::Address) {
        return fromString(v.toString());
    } else if constexpr (kind == LeafKind::Integer || kind == LeafKind::Unsigned) {
        using I = std::decay_t<decltype(Value::lower().value())>;
        // A real number without a value of the integer is refused with its
        // reason, not stored as what the cast makes of it.
        if (!v.canConvert(Value::variantType()) || (leafvalue::holdsReal(v) && leafvalue::realOutside<I>(v))) {
            logUnreadable(v.toString());
            return false;
        }
        bool ok = false;
        T x;
        if constexpr (kind == LeafKind::Integer)
            x = T(v.toInt(&ok));
        else
            x = T(v.toUInt(&ok));
        if (!ok) {
            logUnreadable(v.toString());
            x = T(0);
        }
        return setValue(x);
    } else if constexpr (kind == LeafKind::Real) {
        if (!v.canConvert(QMetaType::Double)) {
            logUnreadable(v.toString());
            return false;
        }
        bool ok = false;
        const double x = v.toDouble(&ok);
        if (!ok) {
            logUnreadable(v.toString());
            return false;
        }
        return setValue(T(x));
    } else {
        // NaN and the infinities are no truth value, though Qt makes them true.
        const bool nonFinite
            = kind == LeafKind::Flag && leafvalue::holdsReal(v) && !std::isfinite(v.toDouble());
        if (nonFinite || !v.canConvert(Value::variantType())) {
            logUnreadable(v.toString());
            return false;
        }
        return setValue(Value::fromVariant(v));
    }
}

template <class T> Leaf* LeafT<T>::uiLeaf()
{
    return mUiLeaf;
}

template <class T> const Leaf* LeafT<T>::uiLeaf() const
{
    return mUiLeaf;
}

// --- limits and constants ---

template <class T> T LeafT<T>::defaultValue() const
{
    return Value::defaultValue();
}

template <class T> T LeafT<T>::max() const
{
    return Value::upper();
}

template <class T> T LeafT<T>::min() const
{
    return Value::lower();
}

template <class T> T LeafT<T>::absoluteMax() const
{
    return max();
}

template <class T> T LeafT<T>::absoluteMin() const
{
    return min();
}

template <class T> T LeafT<T>::step() const
{
    return Value::step();
}

template <class T> int LeafT<T>::precision() const
{
    return Value::precision();
}

template <class T> Unit LeafT<T>::unit() const
{
    return Value::unit();
}

template <class T> bool LeafT<T>::isEnumerable() const
{
    return Value::isEnumerable();
}

template <class T> int LeafT<T>::variantType() const
{
    return Value::variantType();
}

// --- range, rounding, equality ---

template <class T> bool LeafT<T>::isInRange(const T& v) const
{
    constexpr LeafKind kind = Value::kind;
    if constexpr (kind == LeafKind::Real) {
        const double x = v.value();
        const double lo = min().value();
        if (!(x >= lo) && !leafvalue::realEqual(x, lo))
            return false;
        const double hi = max().value();
        return x <= hi || leafvalue::realEqual(x, hi);
    } else if constexpr (kind == LeafKind::Text) {
        return v.value().size() <= precision();
    } else if constexpr (kind == LeafKind::Address) {
        return !v.value().isNull();
    } else if constexpr (kind == LeafKind::Point || kind == LeafKind::Moment) {
        Q_UNUSED(v);
        return true;
    } else if constexpr (kind == LeafKind::Size) {
        if (!(v >= min()))
            return false;
        return v <= max();
    } else if constexpr (kind == LeafKind::Enumeration) {
        if (min().toInt() > v.toInt())
            return false;
        return v.toInt() <= max().toInt();
    } else {
        if (min().value() > v.value())
            return false;
        return v.value() <= max().value();
    }
}

template <class T> bool LeafT<T>::isValidValue(const T& v) const
{
    return isInRange(v);
}

template <class T> T LeafT<T>::rounded(const T& v) const
{
    constexpr LeafKind kind = Value::kind;
    if constexpr (kind == LeafKind::Real) {
        return T(leafvalue::roundReal(v.value(), precision()));
    } else if constexpr (kind == LeafKind::Integer || kind == LeafKind::Unsigned) {
        return T(leafvalue::roundInteger(v.value(), precision()));
    } else if constexpr (kind == LeafKind::Text) {
        return T(v.value().left(precision()));
    } else if constexpr (kind == LeafKind::Size) {
        const int p = precision();
        return T(leafvalue::roundReal(v.first(), p), leafvalue::roundReal(v.second(), p));
    } else if constexpr (kind == LeafKind::Point) {
        const int p = precision();
        return T(
            leafvalue::roundReal(v.x(), p), leafvalue::roundReal(v.y(), p), leafvalue::roundReal(v.z(), p));
    } else {
        return v;
    }
}

template <class T> bool LeafT<T>::isEqual(const T& a, const T& b) const
{
    // A text is compared whole, not cut to the precision.
    if constexpr (Value::kind == LeafKind::Text)
        return Value::same(a, b);
    else
        return Value::same(rounded(a), rounded(b));
}

// --- validation ---

template <class T> bool LeafT<T>::atLowerBound(const T& limit) const
{
    if constexpr (Value::kind == LeafKind::Real)
        return leafvalue::realEqual(limit.value(), Value::lower().value());
    else
        return Value::same(limit, Value::lower());
}

template <class T> bool LeafT<T>::atUpperBound(const T& limit) const
{
    if constexpr (Value::kind == LeafKind::Real)
        return leafvalue::realEqual(limit.value(), Value::upper().value());
    else
        return Value::same(limit, Value::upper());
}

template <class T> QString LeafT<T>::limitText(const T& limit, bool atOwnBound) const
{
    // The type's own extreme says nothing worth its long text.
    const QString text = Value::toText(limit);
    const QString none = QCoreApplication::translate("Leaf", "none");
    constexpr LeafKind kind = Value::kind;
    if constexpr (kind == LeafKind::Real || kind == LeafKind::Integer || kind == LeafKind::Unsigned) {
        if (atOwnBound && (text.size() > 6 || text.contains(QLatin1Char('e'))))
            return none;
        // Written as the value is shown, in the leaf's precision and unit,
        // not with every digit of a unit conversion.
        return withUnit(Value::displayText(rounded(limit), precision()));
    } else {
        return atOwnBound && text.size() > 6 ? none : text;
    }
}

template <class T> int LeafT<T>::checkValue(QString& reason) const
{
    if (isValidValue(value()))
        return 2;
    if (reason.isNull())
        return 0;
    if (mUiLeaf != this && !mAskingUiLeaf) {
        // The companion speaks first, in display units. Its own check asks
        // this leaf again; the flag (set under the transaction, so one thread
        // at a time) makes that inner call answer with this leaf's reason.
        Transaction guard(true);
        struct Asking
        {
            bool& flag;
            explicit Asking(bool& f)
                : flag(f)
            {
                flag = true;
            }
            ~Asking() { flag = false; }
        } asking(mAskingUiLeaf);
        if (mUiLeaf->checkValue(reason) == 0)
            return 0;
    }
    const T v = value();
    if (isInRange(v)) {
        reason = QCoreApplication::translate("Leaf", "%1: \"%2\" is an invalid value")
                     .arg(uiNameShort(), contentsString());
        return 0;
    }
    const T lo = min();
    const T hi = max();
    const QString minText = limitText(lo, atLowerBound(lo));
    const QString maxText = limitText(hi, atUpperBound(hi));
    reason = QCoreApplication::translate("Leaf", "%1: \"%2\" is out of range (min:\"%3\", max:\"%4\")")
                 .arg(uiNameShort(), contentsString(), minText, maxText);
    return 0;
}

template <class T> bool LeafT<T>::validateChildren(QString&) const
{
    return true;
}

// --- variants and texts ---

template <class T> QVariant LeafT<T>::variantValue() const
{
    if constexpr (Value::kind == LeafKind::Address)
        return QVariant(Value::toText(value()));
    else
        return Value::toVariant(value());
}

template <class T> bool LeafT<T>::operator==(const QVariant& v) const
{
    constexpr LeafKind kind = Value::kind;
    if constexpr (kind == LeafKind::Size || kind == LeafKind::Point) {
        // Compared as the single-precision vectors that travel in variants.
        const QVariant mine = variantValue();
        QVariant other = v;
        if (other.userType() != mine.userType()) {
            if (!other.canConvert(mine.userType()) || !other.convert(mine.userType()))
                return false;
        }
        return mine == other;
    } else if constexpr (kind == LeafKind::Real) {
        // Exact: a comparison with a variant is no change detection.
        return value().value() == qvariant_cast<double>(v);
    } else {
        return Value::same(value(), Value::fromVariant(v));
    }
}

template <class T> QString LeafT<T>::typeString() const
{
    return Leaf::leafTypeText(leafType()) + QLatin1Char(':') + Value::typeName();
}

template <class T> QString LeafT<T>::toString() const
{
    return Value::toText(value());
}

template <class T> QString LeafT<T>::oldValueString() const
{
    Transaction guard(true);
    return Value::toText(mOldValue);
}

template <class T> QString LeafT<T>::valueString() const
{
    const int p = precision();
    return Value::displayText(rounded(value()), p);
}

template <class T> QString LeafT<T>::contentsStringOf(const T& v) const
{
    if constexpr (Value::kind == LeafKind::Flag)
        return v.value() ? QCoreApplication::translate("List_Member", "Yes")
                         : QCoreApplication::translate("List_Member", "No");
    const QString text = Value::displayText(rounded(v), precision());
    if (unit() == UnitNone)
        return QCoreApplication::translate("List_Member", text.toUtf8().constData());
    return withUnit(text);
}

template <class T> QString LeafT<T>::contentsString() const
{
    if constexpr (Value::kind == LeafKind::Flag)
        return value().value() ? QCoreApplication::translate("List_Member", "Yes")
                               : QCoreApplication::translate("List_Member", "No");
    else
        return Leaf::contentsString();
}

template <class T> QVariant LeafT<T>::traits(bool absoluteLimits) const
{
    if constexpr (Value::kind == LeafKind::Point) {
        // A point has no range an editor could offer.
        Q_UNUSED(absoluteLimits);
        return QVariant();
    } else {
        const QVariant p(precision());
        const QVariant st = Value::toVariant(step());
        const QVariant def = Value::toVariant(defaultValue());
        const QVariant hi = Value::toVariant(absoluteLimits ? absoluteMax() : max());
        const QVariant lo = Value::toVariant(absoluteLimits ? absoluteMin() : min());
        return Leaf::Traits(lo, hi, def, st, p).toVariant();
    }
}

template <class T> Leaf::ChoiceList LeafT<T>::choices(bool validOnly) const
{
    static const ChoiceList& all = staticChoices();
    if (!validOnly)
        return all;
    Transaction guard(true);
    ChoiceList valid;
    for (const Choice& choice : all) {
        if (isValidValue(Value::fromVariant(choice.value)))
            valid.append(choice);
    }
    return valid;
}

// --- identity ---

template <class T> QString LeafT<T>::className() const
{
    return staticClassName();
}

template <class T> QString LeafT<T>::classTag() const
{
    return staticClassTag();
}

template <class T> const QString& LeafT<T>::staticClassName()
{
    // A fixed text per class: it is stored (the "class" attribute) and keys
    // the class factories, so it must not follow the demangler's spelling.
    static const QString name = [] {
        const QString inner = Value::className();
        return QStringLiteral("param::LeafT<%1%2")
            .arg(inner, inner.endsWith(QLatin1Char('>')) ? QStringLiteral(" >") : QStringLiteral(">"));
    }();
    return name;
}

template <class T> const QString& LeafT<T>::staticClassTag()
{
    static const QString tag
        = Leaf::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

template <class T> const Leaf::ChoiceList& LeafT<T>::staticChoices()
{
    static const ChoiceList list = [] {
        ChoiceList l;
        if constexpr (Value::kind == LeafKind::Enumeration) {
            for (int i = 0; i < Value::count; ++i) {
                const T v = Value::make(i);
                l.append(Choice(v.toString(), Value::toVariant(v)));
            }
        } else if constexpr (Value::kind == LeafKind::Flag) {
            l.append(Choice(QStringLiteral("No"), QVariant(false)));
            l.append(Choice(QStringLiteral("Yes"), QVariant(true)));
        }
        return l;
    }();
    return list;
}

} // namespace param
} // namespace zel

#include "paramsys/leaftinstances.h"
