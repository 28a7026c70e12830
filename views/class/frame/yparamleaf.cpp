/*
 * Reads and writes one parameter leaf for a widget, translating between T and QVariant through
 * LeafValue<T>. A call that touches the leaf's data opens a Transaction first and tests the
 * guarded pointer inside it. Variants coming in pass through fromVariant(), and display texts are
 * matched against the leaf's choices before any plain conversion. name(), unitString() and
 * widgetProperties() also refresh the base class fields on each call.
 */
#include "views/class/frame/yparamleaf.h"

#include "config/config.h"
#include "config/configuserstate.h"
#include "paramsys/leaft.h"
#include "paramsys/transaction.h"
#include "paramsys/unit.h"
#include "ylib/demangledname.h"

#include <QCoreApplication>

#include <type_traits>

namespace {

using zel::param::LeafKind;
using zel::param::Transaction;

using CalibrationStatus = zel::enums::CalibrationStatus::Value;

template <class T> constexpr bool isCalibrationStatus()
{
    // Being constexpr, this lets `if constexpr` discard the enumeration branches for the other
    // types, whose values need not offer toInt() or the enum's string table.
    return std::is_same<T, CalibrationStatus>::value;
}

} // namespace

template <class T>
YParamLeaf<T>::YParamLeaf(LeafType* leaf)
    : mLeaf(leaf)
{
    Transaction guard;
    // Copied once, so leafName() still answers after the leaf has been deleted.
    mLeafName = leaf ? leaf->objectName() : QStringLiteral("");
    // The two virtual calls resolve to this class's versions during construction; they are made
    // for their side effect of filling mName and mUnit.
    name();
    unitString();
}

template <class T> YParamLeaf<T>::~YParamLeaf() = default;

template <class T> T YParamLeaf<T>::fromVariant(const QVariant& value)
{
    using Value = zel::param::LeafValue<T>;
    if constexpr (Value::kind == LeafKind::Enumeration) {
        return Value::fromVariant(value);
    } else {
        const int type = Value::variantType();
        if (value.userType() == type)
            return Value::fromVariant(value);
        // convert() changes the variant in place, so it works on a copy. For a value type stored
        // as a double, the text "12.5" becomes 12.5, while "abc" fails to convert and gives the
        // type's default.
        QVariant converted(value);
        if (!converted.convert(type))
            return Value::defaultValue();
        return Value::fromVariant(converted);
    }
}

template <class T> bool YParamLeaf<T>::isNull() const
{
    return mLeaf.isNull();
}

template <class T> QString YParamLeaf<T>::helpFile() const
{
    Transaction guard(true);
    return mLeaf ? mLeaf->helpFile() : QString();
}

template <class T> QString YParamLeaf<T>::helpString() const
{
    Transaction guard(true);
    return mLeaf ? mLeaf->helpString() : QString();
}

// The enumeration's limits do not all come back as the same variant type: without a leaf the upper
// one is an int, with a leaf that is not stopped the lower one is, and the rest go through
// toVariant(). A caller must accept both forms.
template <class T> QVariant YParamLeaf<T>::limit(bool upper) const
{
    using Value = zel::param::LeafValue<T>;
    Transaction guard;
    LeafType* leaf = mLeaf.data();
    if (!leaf) {
        // The limits of an unconstrained leaf; the enumeration's upper one
        // is a plain int.
        if constexpr (isCalibrationStatus<T>()) {
            if (upper)
                return QVariant(Value::upper().toInt());
        }
        return Value::toVariant(upper ? Value::upper() : Value::lower());
    }
    // Stays false when the leaf is under no configuration, so such a leaf reports its current
    // limits. Only that exception is caught; others reach the caller.
    bool stopped = false;
    try {
        const zel::config::Config* config = zel::config::Config::configOf(leaf);
        stopped = config->userState()->value() == zel::enums::UserState::Stop;
    } catch (const zel::config::Config::NotOnConfigException&) {
        stopped = false;
    }
    if (stopped)
        return Value::toVariant(upper ? leaf->absoluteMax() : leaf->absoluteMin());
    const T current = upper ? leaf->max() : leaf->min();
    if constexpr (isCalibrationStatus<T>()) {
        // The enumeration's current minimum is reported as an int.
        if (!upper)
            return QVariant(current.toInt());
    }
    return Value::toVariant(current);
}

template <class T> QVariant YParamLeaf<T>::min() const
{
    return limit(false);
}

template <class T> QVariant YParamLeaf<T>::max() const
{
    return limit(true);
}

template <class T> QString YParamLeaf<T>::unitString()
{
    Transaction guard;
    mUnit = mLeaf ? zel::param::unitToString(mLeaf->unit(), false) : QString();
    return mUnit;
}

template <class T> QString YParamLeaf<T>::invalidReason() const
{
    Transaction guard(true);
    if (!mLeaf)
        return QString();
    // The result of isValid() is dropped, because only the text it leaves in the string matters
    // here.
    QString reason(QStringLiteral(""));
    mLeaf->isValid(reason);
    return reason;
}

template <class T> int YParamLeaf<T>::widgetProperties()
{
    Transaction guard;
    mWidgetProperties = mLeaf ? int(mLeaf->widgetProperties()) : 0;
    return mWidgetProperties;
}

template <class T> bool YParamLeaf<T>::isUiEnabled()
{
    Transaction guard;
    return mLeaf && mLeaf->isUiEnabled();
}

template <class T> bool YParamLeaf<T>::isEnumerable()
{
    Transaction guard;
    return mLeaf && mLeaf->isEnumerable();
}

template <class T> bool YParamLeaf<T>::isValid()
{
    Transaction guard;
    // A missing leaf counts as valid, although it is neither shown nor enabled.
    return !mLeaf || mLeaf->isValid();
}

template <class T> bool YParamLeaf<T>::isShown()
{
    Transaction guard;
    return mLeaf && mLeaf->isShown();
}

template <class T> int YParamLeaf<T>::precision() const
{
    Transaction guard;
    return mLeaf ? mLeaf->precision() : 0;
}

template <class T> QVariant YParamLeaf<T>::step() const
{
    Transaction guard;
    // Without a leaf the step is a plain int 1, not a variant made from T.
    return mLeaf ? zel::param::LeafValue<T>::toVariant(mLeaf->step()) : QVariant(1);
}

template <class T> QString YParamLeaf<T>::name()
{
    Transaction guard;
    mName = mLeaf ? mLeaf->uiNameShort() : QString();
    return mName;
}

template <class T> int YParamLeaf<T>::variantType() const
{
    Transaction guard;
    return mLeaf ? zel::param::LeafValue<T>::variantType() : int(QMetaType::UnknownType);
}

template <class T> QVariant YParamLeaf<T>::value()
{
    using Value = zel::param::LeafValue<T>;
    Transaction guard;
    return Value::toVariant(mLeaf ? mLeaf->value() : Value::defaultValue());
}

template <class T> void YParamLeaf<T>::setValue(const QVariant& value)
{
    Transaction guard;
    // A variant that cannot be converted reaches the leaf as the type's default. isValidValue()
    // converts in the same way, so both calls judge the same T.
    if (mLeaf)
        mLeaf->setValue(fromVariant(value));
}

template <class T> bool YParamLeaf<T>::isValidValue(const QVariant& value)
{
    Transaction guard;
    return mLeaf && mLeaf->isValidValue(fromVariant(value));
}

template <class T> bool YParamLeaf<T>::isEqual(const QVariant& a, const QVariant& b)
{
    // Both sides are converted first, so for a numeric type the text "5" equals the number 5.
    return fromVariant(a).value() == fromVariant(b).value();
}

template <class T> zel::param::Leaf::ChoiceList YParamLeaf<T>::choices() const
{
    Transaction guard;
    return mLeaf ? mLeaf->choices(true) : zel::param::Leaf::ChoiceList();
}

template <class T> void YParamLeaf<T>::setReceiver(QObject* receiver)
{
    Transaction guard;
    mReceiver = receiver;
    // SLOT() turns the slot's name into a string, so the compiler does not notice when a receiver
    // lacks or renames it.
    if (mLeaf && receiver)
        mLeaf->connectAffectedTo(receiver, SLOT(changeValueSlot()));
}

template <class T> QString YParamLeaf<T>::leafName()
{
    return mLeafName;
}

template <class T> QVariant YParamLeaf<T>::fromString(const QString& text) const
{
    Transaction guard;
    if (mLeaf) {
        for (const zel::param::Leaf::Choice& choice : mLeaf->choices(false)) {
            // If two choices share a text, the first one wins.
            if (choice.text() == text)
                return choice.value;
        }
    }
    return QVariant(text);
}

template <class T> QString YParamLeaf<T>::toString(const QVariant& value) const
{
    using Value = zel::param::LeafValue<T>;
    {
        // The inner block ends the transaction before the fallback below, which needs only the
        // variant and not the leaf.
        Transaction guard;
        if (mLeaf) {
            for (const zel::param::Leaf::Choice& choice : mLeaf->choices(false)) {
                if (choice.value == value)
                    return choice.text();
            }
        }
    }
    if constexpr (isCalibrationStatus<T>()) {
        using E = zel::enums::CalibrationStatus::E;
        // A variant of another type is read as 0 and so gets the first string of the table.
        const int v = value.userType() == qMetaTypeId<E>() ? int(value.value<E>()) : 0;
        if (v >= 0 && v < zel::enums::CalibrationStatus::strings.size())
            return zel::enums::CalibrationStatus::strings.at(v);
        // Reached for a number outside the table: with 4 strings, the value 4 gives the enum's
        // type name followed by "::4(BAD)".
        return QCoreApplication::translate("YParam", "%1::%2(BAD)").arg(zel::demangledName<E>(false)).arg(v);
    } else {
        return Value::toText(fromVariant(value));
    }
}

// The member definitions live in this .cpp, so a further value type needs a line here and a
// matching extern line in the header, or its users fail to link.
template class YParamLeaf<zel::enums::CalibrationStatus::Value>;
template class YParamLeaf<zel::BaseType<QString>>;
template class YParamLeaf<zel::BaseType<bool>>;
template class YParamLeaf<zel::datatype::IntegerIndex>;
template class YParamLeaf<zel::datatype::TravelLength>;
template class YParamLeaf<zel::datatype::Angle>;
template class YParamLeaf<zel::datatype::Length>;
template class YParamLeaf<zel::datatype::Percent>;
template class YParamLeaf<zel::datatype::Position>;
template class YParamLeaf<zel::datatype::Amplitude>;
