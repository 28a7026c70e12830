#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"
#include "paramsys/polymorphicparamgroup.h"

#include "dorvutils/exception.h"

// The seam that an inspection examines inside the part, the one item of the
// part's list "weld". Its concrete class follows its type: choosing another
// type replaces the weld by an object of that type's class. The plain weld
// (type "None") has only its type and its direction on a pipe; the bevel
// shapes derive from it.

namespace zel::config {

class Part;

using WeldGroup = param::PolymorphicParamGroup<enums::Weld::Type::Value>;

class Weld : public WeldGroup
{
public:
    class Type;
    class Direction;

    Weld(param::Param* parent, const QString& name);
    ~Weld() override;

    Type* weldType() const { return mType; }
    Direction* direction() const { return mDirection; }

    // The weld type this class stands for.
    int classType() const { return classEnum().toInt(); }
    enums::Weld::Type::Value classEnum() const override;
    // A new shape starts from its own initial values: a replacement document
    // (the weld this one replaces) gives only its outside dependents.
    void loadXml(const QDomElement& element) override;

    // The part that holds `param` (a weld or one of its leaves): the first
    // ancestor of that class. A parameter outside a part is an internal
    // error: severity 5, "Can't get values from parent in " + `where`.
    static Part* partOf(const param::Param* param, const char* where);
    // The first ancestor of class T of `param`, with the same failure.
    template <class T>
    static T* ownerOf(const param::Param* param, const char* where)
    {
        const param::Param* p = param ? param->parentParam() : nullptr;
        for (; p; p = p->parentParam()) {
            if (auto* found = dynamic_cast<const T*>(p))
                return const_cast<T*>(found);
        }
        throwNoOwner(param, where, T::staticClassName());
    }
    [[noreturn]] static void throwNoOwner(const param::Param* param, const char* where, const QString& wanted);
    // The widget properties of the weld's leaves and of the bevel shapes'.
    static WidgetProps bevelLeafProperties();

    ZEL_PARAM_CLASS_IDENTITY

protected:
    // The closing step of every weld constructor: the type leaf shows the
    // class that is now complete.
    void announceClass();
    // True, after taking the outside dependents, for a replacement document.
    bool takesNoValuesFrom(const QDomElement& element);
    // The loading of the bevel shapes: every child but those named, from the
    // element of its name, without the weld's own attributes.
    void loadChildrenExcept(const QDomElement& element, const QStringList& skipped);

private:
    Type* mType;
    Direction* mDirection;
};

class Weld::Type : public WeldGroup::LeafType
{
public:
    Type(param::Param* parent, const QString& name);
    ~Type() override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// Shown and editable only on a pipe; "None" is never a valid direction.
class Weld::Direction : public param::LeafInput<enums::Weld::Direction::Value>
{
public:
    Direction(param::Param* parent, const QString& name);
    ~Direction() override;
    bool isShown() const override;
    bool isUiEnabled() const override;
    bool isValidValue(const enums::Weld::Direction::Value& value) const override;
    enums::Weld::Direction::Value defaultValue() const override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
