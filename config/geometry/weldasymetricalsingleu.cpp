#include "config/geometry/weldasymetricalsingleu.h"

namespace zel::config {

using param::Leaf;
using param::Param;
using param::Transaction;

WeldAsymetricalSingleU::WeldAsymetricalSingleU(param::Param* parent, const QString& name)
    : WeldAsymetricalDoubleU(parent, name)
{
    Transaction guard(false);
    addDependency(rootGap());
    announceClass();
    pinBottomBevels();
}

WeldAsymetricalSingleU::~WeldAsymetricalSingleU() = default;

void WeldAsymetricalSingleU::loadXml(const QDomElement& element)
{
    loadChildrenExcept(element, {QStringLiteral("bottomLeftBevel"), QStringLiteral("bottomRightBevel")});
}

bool WeldAsymetricalSingleU::isApplicable(const Param* child) const
{
    if (child && (child == bottomLeftBevel() || child == bottomRightBevel() || child == bottomWidth()))
        return false;
    return WeldAsymetricalDoubleU::isApplicable(child);
}

void WeldAsymetricalSingleU::notifyDependencyAffected(const Param* dependency)
{
    pinBottomBevels();
    WeldAsymetricalDoubleU::notifyDependencyAffected(dependency);
}

void WeldAsymetricalSingleU::pinBottomBevels()
{
    Transaction guard(false);
    const datatype::Length half(rootGap()->value().value() / 2.0);
    const datatype::Length back(-half.value());
    bottomRightBevel()->width()->setValue(half);
    bottomLeftBevel()->width()->setValue(half);
    bottomRightBevel()->radius()->setValue(half);
    bottomLeftBevel()->radius()->setValue(half);
    bottomRightBevel()->offsetX()->setValue(back);
    bottomLeftBevel()->offsetX()->setValue(back);
}

enums::Weld::Type::Value WeldAsymetricalSingleU::classEnum() const
{
    return enums::Weld::Type::Value(enums::Weld::Type::SingleU);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldAsymetricalSingleU, WeldAsymetricalDoubleU)

} // namespace zel::config
