/*
 * Implements the plain weld, which is also the base of the bevel shapes, with its type and
 * direction leaves. A type value is mapped to the name of the class that represents it, and every
 * constructor in the chain ends by announcing its class. Loading first asks whether the element is
 * a replacement document, which gives attributes but no child values. Lookups of the enclosing
 * part throw a fatal exception when there is none.
 */
#include "config/geometry/weld.h"

#include "config/geometry/part.h"
#include "config/geometry/weldasymetricaldoubleu.h"
#include "config/geometry/weldasymetricaldoublev.h"
#include "config/geometry/weldcustomuj.h"
#include "config/geometry/welddoubleu.h"
#include "config/geometry/welddoublev.h"
#include "config/geometry/weldsingleu.h"
#include "config/geometry/weldsinglev.h"

namespace zel {
namespace param {

template <>
const QString& PolymorphicParamGroup<enums::Weld::Type::Value>::classNameOf(const enums::Weld::Type::Value& value)
{
    switch (value.toInt()) {
    case enums::Weld::Type::None:
        return config::Weld::staticClassName();
    case enums::Weld::Type::SingleV:
        return config::WeldSingleV::staticClassName();
    case enums::Weld::Type::DoubleV:
        return config::WeldDoubleV::staticClassName();
    // Enumerator and class are named differently here: CustomVBevel is represented by
    // WeldAsymetricalDoubleV.
    case enums::Weld::Type::CustomVBevel:
        return config::WeldAsymetricalDoubleV::staticClassName();
    case enums::Weld::Type::SingleU:
        return config::WeldSingleU::staticClassName();
    case enums::Weld::Type::DoubleU:
        return config::WeldDoubleU::staticClassName();
    case enums::Weld::Type::CustomUJ:
        return config::WeldCustomUJ::staticClassName();
    // Nothing is returned after the switch, so this branch relies on noClassDefined not coming
    // back.
    default:
        noClassDefined(Q_FUNC_INFO, value);
    }
}

} // namespace param

namespace config {

using param::Leaf;
using param::Param;
using param::Transaction;

namespace {
// Taken from the public function so that the leaves here and those of the bevel shapes share one
// set of flags.
const Param::WidgetProps kWeldLeafProps = Weld::bevelLeafProperties();
}

Param::WidgetProps Weld::bevelLeafProperties()
{
    return Param::WP_SHORTMENU_VISIBLE | Param::WP_PLAYMODE_ENABLED | Param::WP_ANALYSISMODE_ENABLED;
}

Weld::Weld(param::Param* parent, const QString& name)
    : WeldGroup(parent, name)
{
    Transaction guard(false);
    mType = new Type(this, QStringLiteral("weldtype"));
    mDirection = new Direction(this, QStringLiteral("direction"));
    // While this constructor runs, virtual calls still resolve to Weld, so classEnum answers None
    // even for a bevel shape. That is why a derived constructor has to announce again once its own
    // part is built.
    announceClass();
}

// The parameter base deletes the leaves, the last built first.
Weld::~Weld() = default;

enums::Weld::Type::Value Weld::classEnum() const
{
    return enums::Weld::Type::Value(enums::Weld::Type::None);
}

void Weld::loadXml(const QDomElement& element)
{
    if (takesNoValuesFrom(element))
        return;
    WeldGroup::loadXml(element);
}

bool Weld::takesNoValuesFrom(const QDomElement& element)
{
    if (param::ParamDoc::roleOf(element) != param::ParamDoc::replacement)
        return false;
    loadXmlAttributes(element);
    return true;
}

void Weld::loadChildrenExcept(const QDomElement& element, const QStringList& skipped)
{
    if (takesNoValuesFrom(element))
        return;
    // Iterates over a local list, so that loading a child cannot disturb the loop.
    const QList<Param*> kids = children();
    for (Param* child : kids) {
        // The empty name must be skipped: firstChildElement with an empty name returns the first
        // child element whatever its tag, and the child would load another one's data.
        if (child->objectName().isEmpty() || skipped.contains(child->objectName()))
            continue;
        const QDomElement childElement = element.firstChildElement(child->objectName());
        // A child without an element keeps the value it has.
        if (!childElement.isNull())
            child->loadXml(childElement);
    }
}

void Weld::announceClass()
{
    Transaction guard(false);
    mType->markDirty();
    markAffected();
}

Part* Weld::partOf(const param::Param* param, const char* where)
{
    return ownerOf<Part>(param, where);
}

void Weld::throwNoOwner(const param::Param* param, const char* where, const QString& wanted)
{
    // ownerOf passes its argument on unchanged, null included, so the message must not depend on a
    // path being available.
    const QString name = param ? param->path() : QStringLiteral("(null)");
    throw Exception(QStringLiteral("Can't get values from parent in ") + QString::fromUtf8(where)
            + QStringLiteral(" : ") + name + QStringLiteral(" lies in no ") + wanted,
        Exception::SeverityFatal);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Weld, WeldGroup)

// --- type ---

Weld::Type::Type(param::Param* parent, const QString& name) : LeafType(parent, name) {}
Weld::Type::~Type() = default;
Param::WidgetProps Weld::Type::widgetProperties() const { return kWeldLeafProps; }
ZEL_PARAM_VOCABULARY_DEFINE(Weld::Type, WeldGroup::LeafType, "Type", "Weld", "Weld Type",
                            "help/en/part_weld_type.html", "Shape of the weld.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Weld::Type, WeldGroup::LeafType)

// --- direction ---

Weld::Direction::Direction(param::Param* parent, const QString& name)
    : LeafInput(parent, name, enums::Weld::Direction::Value(enums::Weld::Direction::Axial))
{
    // The part is found through the parents, so a direction can only be built beneath a Part;
    // elsewhere partOf throws out of the constructor. The links then run both ways: the leaf
    // depends on the part's geometry and is itself an input of the true geometry.
    Transaction guard(false);
    Part* part = partOf(this, "config::Weld::Direction::Direction");
    addDependency(part->geometry());
    part->trueGeometry()->addInput(this);
}

Weld::Direction::~Direction() = default;

bool Weld::Direction::isShown() const
{
    return isUiEnabled();
}

bool Weld::Direction::isUiEnabled() const
{
    try {
        return partOf(this, "config::Weld::Direction::isUiEnabled")->isPipe();
    } catch (const Exception& e) {
        // A user interface query must not throw, so a missing part is logged and the leaf counts
        // as disabled. isShown asks the same question and hides it as well.
        logger::fatal(QStringLiteral("FATAL UNHANDLED ") + e.message());
        return false;
    }
}

bool Weld::Direction::isValidValue(const enums::Weld::Direction::Value& value) const
{
    return value.toInt() != enums::Weld::Direction::None;
}

// Differs from the value the leaf is built with, which the constructor sets to Axial.
enums::Weld::Direction::Value Weld::Direction::defaultValue() const
{
    return enums::Weld::Direction::Value(enums::Weld::Direction::Circumference);
}

Param::WidgetProps Weld::Direction::widgetProperties() const { return kWeldLeafProps; }
ZEL_PARAM_VOCABULARY_DEFINE(Weld::Direction, param::LeafInput<enums::Weld::Direction::Value>, "Direction",
                            "Direction", "Weld Direction", "", "Direction of the weld.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Weld::Direction, param::LeafInput<enums::Weld::Direction::Value>)

} // namespace config
} // namespace zel
