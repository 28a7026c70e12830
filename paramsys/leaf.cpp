/*
 * Supplies the parts of a leaf that do not depend on its value type: lookup in choice lists, the
 * record of traits, displayed text, text input and the XML attributes. It works through the
 * virtual operations of Leaf, so parsing and formatting are left to fromString, toString and
 * valueString of the subclasses. Text from the interface goes through fromUiString to
 * setVariantValue, while text from a document goes through loadXml to fromString. Input, loading
 * and saving each hold a Transaction guard until they return.
 */
#include "paramsys/leaf.h"

#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "paramsys/validationfailureemitter.h"
#include "ylib/logger.h"

#include "ylib/demangledname.h"
#include "ylib/variantdeepequal.h"

#include <QCoreApplication>

namespace zel {
namespace param {

// --- ChoiceList ---

Leaf::ChoiceList Leaf::ChoiceList::fromSingle(const QString& name, const QVariant& value)
{
    ChoiceList list;
    list.append(Choice(name, value));
    return list;
}

int Leaf::ChoiceList::indexOf(const QVariant& value) const
{
    // The type of the searched value alone picks the comparison, not the types in the list. An
    // invalid variant has type id 0 and so takes this first branch.
    if (value.userType() < QMetaType::User) {
        for (int i = 0; i < size(); ++i) {
            if (at(i).value == value)
                return i;
        }
        return -1;
    }
    for (int i = 0; i < size(); ++i) {
        if (variantDeepEqual(at(i).value, value))
            return i;
    }
    return -1;
}

QString Leaf::Choice::text() const
{
    if (!shown.isEmpty())
        return shown;
    return QCoreApplication::translate("List_Member", name.toUtf8().constData());
}

QString Leaf::ChoiceList::nameOf(const QVariant& value) const
{
    const int index = indexOf(value);
    if (index < 0)
        return QString();
    return at(index).text();
}

QVariant Leaf::ChoiceList::valueOf(const QString& name, const QVariant& fallback) const
{
    for (const Choice& choice : *this) {
        if (choice.name == name)
            return choice.value;
    }
    return fallback;
}

QStringList Leaf::ChoiceList::names() const
{
    QStringList list;
    list.reserve(size());
    for (const Choice& choice : *this)
        list.append(choice.name);
    return list;
}

// --- Traits ---

Leaf::Traits::Traits() : mValues(5)
{
}

Leaf::Traits::Traits(const QVariant& min, const QVariant& max, const QVariant& defaultValue,
                     const QVariant& step, const QVariant& precision)
{
    mValues.reserve(5);
    // The order must match Traits::Index, because the accessors read by position: step goes in
    // fourth and is read back at StepIndex, 3.
    mValues << min << max << defaultValue << step << precision;
}

QVariant Leaf::Traits::toVariant() const
{
    return QVariant::fromValue(*this);
}

Leaf::Traits Leaf::Traits::fromVariant(const QVariant& variant)
{
    // value<>() converts where it can and gives the default record otherwise.
    return variant.value<Traits>();
}

// --- Leaf ---

Leaf::Leaf(Param* parent, const QString& name) : Param(parent, name)
{
}

Leaf::~Leaf() = default;

int Leaf::precision() const
{
    return 0;
}

Leaf::TypeE Leaf::leafType() const
{
    return TypeBasic;
}

QString Leaf::contentsString() const
{
    const QString value = valueString();
    // Without a unit the text is translated in the same context as the choice names; a value with
    // a unit is joined to its symbol untranslated.
    if (unit() == UnitNone)
        return QCoreApplication::translate("List_Member", value.toUtf8().constData());
    return withUnit(value);
}

QString Leaf::withUnit(const QString& value) const
{
    const Unit code = unit();
    if (code == UnitNone)
        return value;
    const QString symbol = unitToString(code, false);
    // With the value 45, UnitDegree puts the symbol straight after the number, while a unit
    // outside these three gets a space between. The two-argument arg fills both markers in one
    // pass, so a percent sign and digit inside the value are not taken for a marker.
    if (code == UnitPercent || code == UnitDegree || code == UnitDegreeCelsius)
        return tr("%1%2").arg(value, symbol);
    return tr("%1 %2").arg(value, symbol);
}

void Leaf::fromUiString(QString inNewValue)
{
    Transaction guard(false);
    // The match is on the untranslated name, so the caller must pass Choice::name and not the text
    // shown. With duplicate names the first choice wins.
    const ChoiceList list = choices(false);
    for (const Choice& choice : list) {
        if (choice.name == inNewValue) {
            setVariantValue(choice.value);
            return;
        }
    }
    setVariantValue(QVariant(inNewValue));
}

QDomElement Leaf::saveXml(ParamDoc& doc) const
{
    Transaction guard(true);
    QDomElement element = Param::saveXml(doc);
    if (element.isNull())
        return element;
    // A debug document records the value even when the leaf does not apply, with the last
    // committed text beside it. In other roles a leaf that does not apply gets no leafValue, and
    // loadXml then skips fromString.
    if (doc.role() == ParamDoc::debug) {
        element.setAttribute(leafValueAttribute(), toString());
        element.setAttribute(QStringLiteral("leafOldValue"), oldValueString());
    } else if (isApplicable(nullptr)) {
        element.setAttribute(leafValueAttribute(), toString());
    }
    return element;
}

// Applicability is tested again at load time, so a stored value is passed over when the leaf does
// not apply at that moment. The leafOldValue attribute is not read back.
void Leaf::loadXml(const QDomElement& element)
{
    Transaction guard(false);
    // A refused text is reported by the leaf itself; loading goes on.
    if (isApplicable(nullptr) && element.hasAttribute(leafValueAttribute()))
        fromString(element.attribute(leafValueAttribute()));
    Param::loadXml(element);
}

void Leaf::tellRefusal(const QString& reason) const
{
    logger::warn(path() + QStringLiteral(" refused a value: ") + reason);
    emit transactionPrivate::ValidationFailureEmitter::instance().failReason(reason, 0);
}

QString Leaf::uiNamePlusContents() const
{
    return uiNameShort() + QLatin1Char('\n') + contentsString();
}

Param::TypeE Leaf::type() const
{
    return LEAF;
}

bool Leaf::isStorable() const
{
    return true;
}

QString Leaf::className() const
{
    return staticClassName();
}

QString Leaf::classTag() const
{
    return staticClassTag();
}

const QString& Leaf::staticClassName()
{
    static const QString name = demangledName<Leaf>();
    return name;
}

const QString& Leaf::staticClassTag()
{
    static const QString tag = Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

const QString& Leaf::leafValueAttribute()
{
    static const QString name = QStringLiteral("leafValue");
    return name;
}

QString Leaf::leafTypeText(TypeE type)
{
    // The enumerator's number is the position in typeStrings: 5 gives "UI", while 6 falls outside
    // the six texts and gives "param::Leaf::TypeE::6(BAD)".
    const int index = int(type);
    if (index >= 0 && index < typeStrings.size())
        return typeStrings.at(index);
    return QStringLiteral("param::Leaf::TypeE::%1(BAD)").arg(index);
}

} // namespace param
} // namespace zel

// The texts must stay in enumerator order, since leafTypeText looks them up by number; one
// inserted in the middle would shift the names of the kinds after it.
ZEL_REGISTER_ENUMERATION_TABLE(zel::param::Leaf::TypeE, zel::param::Leaf::typeStrings, "Basic", "Input",
                               "RunTime-Input", "Output", "Ref", "UI")

namespace {
// The attribute name exists before any document is read or written.
[[maybe_unused]] const QString& gLeafValueAttribute = zel::param::Leaf::leafValueAttribute();
} // namespace
