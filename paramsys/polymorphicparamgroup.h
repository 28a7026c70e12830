// The root template of the parameter families whose whole make-up follows one
// choice: scans (sectorial, linear, conventional, TOFD), welds (bevel shapes),
// probes, wedges, session cursors and views.
//
// Every concrete class of a family stands for one value of the enumeration E
// and reports it through classEnum(); the value count of E marks an incomplete
// (intermediate) class. Setting the family's type leaf replaces the group, in
// the list that holds it, by an object of the class of the new value, carrying
// the settings and the outside dependents over. The group writes its class
// name into its XML element, so that a document restores the right class.
#pragma once

#include "paramsys/leafoutput.h"
#include "paramsys/paramdoc.h"
#include "paramsys/paramlist.h"
#include "paramsys/transaction.h"

#include "dorvutils/exception.h"
#include "ylib/demangledname.h"
#include "ylib/logger.h"

#include <QCoreApplication>

namespace zel {
namespace param {

template <class E>
class PolymorphicParamGroup : public Param
{
public:
    class LeafType;

    // The value of E that marks an incomplete class.
    static constexpr int incompleteValue() { return E::count(); }

    PolymorphicParamGroup(Param* parent, const QString& name) : Param(parent, name) {}
    // Pure: only classes of a family are ever created.
    ~PolymorphicParamGroup() override = 0;

    // The value of the concrete class; incomplete classes keep the count of E.
    virtual E classEnum() const { return E(incompleteValue()); }

    // The class name of the class that stands for a value. Each family defines
    // it for its E; a value without class fails through noClassDefined().
    static const QString& classNameOf(const E& value);
    // The severity-5 failure of classNameOf; `signature` names the operation.
    [[noreturn]] static void noClassDefined(const char* signature, const E& value)
    {
        throw Exception(QStringLiteral("%1 no class defined for enum value \"%2\"")
                            .arg(QString::fromUtf8(signature), value.toString()),
            Exception::SeverityFatal);
    }

    // The element carries the concrete class name in "class".
    QDomElement saveXml(ParamDoc& doc) const override
    {
        Transaction guard(true);
        QDomElement element = Param::saveXml(doc);
        if (!element.isNull())
            element.setAttribute(QStringLiteral("class"), className());
        return element;
    }
    Param::TypeE type() const override { return GROUP; }
    QString typeString() const override
    {
        const int value = classEnum().toInt();
        if (value > incompleteValue() - 1)
            return QStringLiteral("Incomplete Class");
        return classEnum().toString();
    }
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    static const QString& staticClassName()
    {
        static const QString name = demangledName<PolymorphicParamGroup<E>>();
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag = Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
        return tag;
    }
};

template <class E>
PolymorphicParamGroup<E>::~PolymorphicParamGroup() = default;

// The type leaf of a family: shows the group's class value, and replaces the
// group when it is set. Families may derive their own to add vocabulary.
template <class E>
class PolymorphicParamGroup<E>::LeafType : public LeafOutput<E>
{
public:
    using Group = PolymorphicParamGroup<E>;

    LeafType(Param* parent, const QString& name) : LeafOutput<E>(parent, name) {}
    ~LeafType() override = default;

    QString uiNameShort() const override
    {
        return QCoreApplication::translate("Parameter::LeafType", "Type");
    }
    // Applicability is not consulted: only a lock disables the choice.
    bool isUiEnabled() const override { return !this->isLocked(); }

    // Replaces the group by one of the class of `v`; true once the list has
    // done so. After that the leaf belongs to the replaced group (which may be
    // deleted already): callers find the new group by its place in the list.
    bool setValue(const E& v) override
    {
        Transaction guard(false);
        if (this->isLocked())
            return false;
        if (this->isDying()) {
            logger::warn(QStringLiteral("%1.setValue(%2) failure: object is dying!\nBacktrace:\n%3")
                             .arg(this->path(), v.toString(), getBackTrace(10).join(QLatin1Char('\n'))));
            return false;
        }
        const QString leafPath = this->path();
        try {
            if (this->value() == v)
                return false;
            Group* group = this->template parent<Group>();
            Param* owner = group->parentParam();
            if (!owner)
                throw Exception(group->path() + QStringLiteral(".parent<>() ") + group->objectName()
                        + QStringLiteral(" has no parent"),
                    Exception::SeverityError);
            // Only a list can replace one of its items.
            auto* list = dynamic_cast<ParamList*>(owner);
            if (!list)
                throw Exception(group->path()
                        + QStringLiteral(" is not held by a parameter list, its type "
                                         "cannot change"),
                    Exception::SeverityError);
            const QString& name = Group::classNameOf(v);
            list->replaceChild(group, name);
            return true;
        } catch (const Exception& e) {
            logger::error(leafPath + QStringLiteral(".setValue(") + v.toString() + QStringLiteral(" exception: ") +
                          e.message());
            return false;
        }
    }

    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    static const QString& staticClassName()
    {
        static const QString name = demangledName<typename PolymorphicParamGroup<E>::LeafType>();
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag =
            LeafOutput<E>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
        return tag;
    }

protected:
    // The group's class value; false for an incomplete class, so that it is
    // read anew at every call.
    bool recalculate() override
    {
        const E v = this->template parent<Group>()->classEnum();
        this->mValue = v;
        return v.toInt() != Group::incompleteValue();
    }
};

} // namespace param
} // namespace zel
