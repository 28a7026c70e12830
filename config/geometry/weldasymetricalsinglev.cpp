/*
 * Keeps the bottom bevels of a V weld at half the root gap: the constructor pins them once, and a
 * notification pins them again before the base class reacts. They are neither read from XML nor
 * applicable, so what a document holds for them has no effect.
 */
#include "config/geometry/weldasymetricalsinglev.h"

namespace zel::config {

using param::Leaf;
using param::Param;
using param::Transaction;

WeldAsymetricalSingleV::WeldAsymetricalSingleV(param::Param* parent, const QString& name)
    : WeldAsymetricalDoubleV(parent, name)
{
    Transaction guard(false);
    addDependency(rootGap());
    announceClass();
    pinBottomBevels();
}

WeldAsymetricalSingleV::~WeldAsymetricalSingleV() = default;

void WeldAsymetricalSingleV::loadXml(const QDomElement& element)
{
    loadChildrenExcept(element, {QStringLiteral("bottomLeftBevel"), QStringLiteral("bottomRightBevel")});
}

bool WeldAsymetricalSingleV::isApplicable(const Param* child) const
{
    // A null child asks about the weld itself and goes straight to the base class.
    if (child && (child == bottomLeftBevel() || child == bottomRightBevel() || child == bottomWidth()))
        return false;
    return WeldAsymetricalDoubleV::isApplicable(child);
}

void WeldAsymetricalSingleV::notifyDependencyAffected(const Param* dependency)
{
    pinBottomBevels();
    WeldAsymetricalDoubleV::notifyDependencyAffected(dependency);
}

void WeldAsymetricalSingleV::pinBottomBevels()
{
    Transaction guard(false);
    // A gap of 3 gives 1.5 on either side, so the bottom groove width, their sum, is 3 again.
    const datatype::Length half(rootGap()->value().value() / 2.0);
    bottomRightBevel()->width()->setValue(half);
    bottomLeftBevel()->width()->setValue(half);
}

enums::Weld::Type::Value WeldAsymetricalSingleV::classEnum() const
{
    return enums::Weld::Type::Value(enums::Weld::Type::SingleV);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalSingleV, WeldAsymetricalDoubleV)

} // namespace zel::config
