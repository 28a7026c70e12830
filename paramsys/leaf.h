// The abstract base of every parameter that holds a value.
//
// One vocabulary of virtual operations through which item models, panels, XML
// documents, unit display and reports read, show, parse and limit any leaf
// without knowing its value type. The typed template LeafT<T> and its kinds
// (input, run-time input, output, reference and UI leaves) implement it; the
// base implements the displayed contents, text input from the interface and
// the XML value attributes, and carries the records that describe a value:
// its choices and its traits.
#pragma once

#include "paramsys/param.h"
#include "paramsys/unit.h"

#include "enums/enumregistry.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace zel {
namespace param {

class ParamList;

class Leaf : public Param
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ variantValue WRITE setVariantValue STORED false)
    Q_PROPERTY(QString contentsString READ contentsString WRITE fromString STORED false)
    Q_PROPERTY(bool isEnumerable READ isEnumerable STORED false)
    Q_PROPERTY(QVariant traits READ traitsProperty STORED false)

public:
    // The kinds of leaves; the texts are their display strings.
    // (Prefixed: Input and Output also name parameter templates of this namespace.)
    enum TypeE : qint32 { TypeBasic = 0, TypeInput = 1, TypeRunTimeInput = 2, TypeOutput = 3, TypeRef = 4, TypeUI = 5 };
    ZEL_ENUMERATION_STREAM_OPERATORS(TypeE)
    // "Basic", "Input", "RunTime-Input", "Output", "Ref", "UI".
    static QStringList typeStrings;

    // One selectable value of a leaf: its name (untranslated), the value
    // that choosing it gives the leaf, in the leaf's own value type, and,
    // for a choice whose text the leaf forms itself (a value in it, or two
    // names), that text, already in the interface's language.
    class Choice
    {
    public:
        Choice() = default;
        Choice(const QString& name, const QVariant& value) : name(name), value(value) {}
        Choice(const QString& name, const QVariant& value, const QString& shown)
            : name(name), value(value), shown(shown)
        {
        }

        // What a list or a menu shows: `shown` when set, else the name
        // translated in "List_Member". A formed text is never looked up
        // again: a catalogue entry for it would show its number another way.
        QString text() const;

        QString name;
        QVariant value;
        QString shown;
    };

    // The choices of a leaf in display order; empty when it offers none.
    class ChoiceList : public QList<Choice>
    {
    public:
        ChoiceList() = default;
        ChoiceList(const QList<Choice>& other) : QList<Choice>(other) {}
        ChoiceList(std::initializer_list<Choice> choices) : QList<Choice>(choices) {}

        static ChoiceList fromSingle(const QString& name, const QVariant& value);

        // The first choice whose value equals `value`: variant equality for
        // the built-in types, identical data-stream bytes for user types
        // (enumerations and other registered metatypes); -1 when none does.
        int indexOf(const QVariant& value) const;
        // The text of that choice (Choice::text); null when none.
        QString nameOf(const QVariant& value) const;
        // The value of the first choice named exactly `name`, else `fallback`.
        QVariant valueOf(const QString& name, const QVariant& fallback = QVariant()) const;
        // The untranslated names, in order.
        QStringList names() const;
    };

    // The five traits of a value, in this order: minimum, maximum, default
    // value, step, precision (an int). A default record holds five null values.
    class Traits
    {
    public:
        enum Index { MinIndex = 0, MaxIndex = 1, DefaultIndex = 2, StepIndex = 3, PrecisionIndex = 4 };

        Traits();
        Traits(const QVariant& min, const QVariant& max, const QVariant& defaultValue, const QVariant& step,
               const QVariant& precision);

        const QVariant& min() const { return mValues.at(MinIndex); }
        const QVariant& max() const { return mValues.at(MaxIndex); }
        const QVariant& defaultValue() const { return mValues.at(DefaultIndex); }
        const QVariant& step() const { return mValues.at(StepIndex); }
        const QVariant& precision() const { return mValues.at(PrecisionIndex); }
        const QVariant& at(int index) const { return mValues.at(index); }
        const QVariant& operator[](int index) const { return mValues.at(index); }
        int size() const { return mValues.size(); }

        bool operator==(const Traits& other) const { return mValues == other.mValues; }
        bool operator!=(const Traits& other) const { return !(*this == other); }

        QVariant toVariant() const;
        // The record a variant holds (converted when it holds another type),
        // or the default record when it holds none.
        static Traits fromVariant(const QVariant& variant);

    private:
        QVector<QVariant> mValues;
    };

    Leaf(Param* parent, const QString& name);
    ~Leaf() override;

    // --- the leaf vocabulary (this order is the slot order) ---
    // Parses and sets the value from its persistent text; false when refused.
    virtual bool fromString(const QString& text) = 0;
    // The value as persistent text (the XML attribute "leafValue").
    virtual QString toString() const = 0;
    // The last committed value as text.
    virtual QString oldValueString() const = 0;
    // Decimals of numbers, maximum length of texts.
    virtual int precision() const;
    // The unit of the value; UnitNone for none.
    virtual Unit unit() const = 0;
    virtual bool operator==(const QVariant& value) const = 0;
    // The value is chosen from a list.
    virtual bool isEnumerable() const = 0;
    // The value as displayed, with its unit.
    virtual QString contentsString() const;
    // The value as displayed, without unit.
    virtual QString valueString() const = 0;
    // A Traits record in a variant; absolute limits instead of the current ones
    // when asked.
    virtual QVariant traits(bool absoluteLimits) const = 0;
    virtual ChoiceList choices(bool validOnly) const = 0;
    // The companion that presents this leaf in interface units (the leaf itself
    // when it has none).
    virtual const Leaf* uiLeaf() const = 0;
    virtual Leaf* uiLeaf() = 0;
    virtual TypeE leafType() const;

    // --- overrides of Param ---
    // Inside Leaf and its subclasses TypeE names the leaf kinds: the parameter
    // kinds are Param::TypeE.
    void loadXml(const QDomElement& element) override;
    QDomElement saveXml(ParamDoc& doc) const override;
    QString uiNamePlusContents() const override;
    Param::TypeE type() const override;
    bool isStorable() const override;
    QString className() const override;
    QString classTag() const override;

    static const QString& staticClassName();
    static const QString& staticClassTag();
    // The attribute that carries leaf values, shared by every reader and writer.
    static const QString& leafValueAttribute();
    // The leaf kind's display text ("Basic" ... "UI").
    static QString leafTypeText(TypeE type);

    QVariant traitsProperty() const { return traits(true); }

public slots:
    // A text typed or chosen in the interface: the value of the choice of that
    // name, or else the text itself, through setVariantValue.
    void fromUiString(QString inNewValue);

protected:
    // A value refused before it was stored: the reason goes to the log with
    // the leaf's path and to the user on the channel of refused validations.
    void tellRefusal(const QString& reason) const;
    // A displayed number followed by the leaf's unit, as contentsString
    // writes it.
    QString withUnit(const QString& value) const;
};

} // namespace param
} // namespace zel

Q_DECLARE_METATYPE(zel::param::Leaf::Traits)
Q_DECLARE_METATYPE(zel::param::Leaf::TypeE)
