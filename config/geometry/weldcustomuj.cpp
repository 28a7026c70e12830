/*
 * Leaves the four curved bevels of a U or J weld independent: no side is copied or pinned here,
 * and applicability and notifications go unchanged to the base class. The constructor observes the
 * four bevel widths.
 */
#include "config/geometry/weldcustomuj.h"

namespace zel::config {

using param::Leaf;
using param::Param;
using param::Transaction;

WeldCustomUJ::WeldCustomUJ(param::Param* parent, const QString& name)
    : WeldAsymetricalDoubleU(parent, name)
{
    Transaction guard(false);
    for (CurveBevel* bevel : {topLeftBevel(), topRightBevel(), bottomLeftBevel(), bottomRightBevel()})
        addDependency(bevel->width());
    announceClass();
    markAffected();
}

WeldCustomUJ::~WeldCustomUJ() = default;

void WeldCustomUJ::loadXml(const QDomElement& element)
{
    // The empty list excludes no child, whereas WeldDoubleU has to skip its copied right side.
    loadChildrenExcept(element, {});
}

bool WeldCustomUJ::isApplicable(const Param* child) const
{
    return WeldAsymetricalDoubleU::isApplicable(child);
}

void WeldCustomUJ::notifyDependencyAffected(const Param* dependency)
{
    WeldAsymetricalDoubleU::notifyDependencyAffected(dependency);
}

enums::Weld::Type::Value WeldCustomUJ::classEnum() const
{
    return enums::Weld::Type::Value(enums::Weld::Type::CustomUJ);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldCustomUJ, WeldAsymetricalDoubleU)

} // namespace zel::config
