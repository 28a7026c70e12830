/*
 * Holds the right bevels of a V weld equal to the left ones. Width and angle of the left bevels
 * are the observed inputs; a notification runs tie() and then the base class, which thus finds
 * both sides updated.
 */
#include "config/geometry/welddoublev.h"

namespace zel::config {

using param::Leaf;
using param::Param;
using param::Transaction;

WeldDoubleV::WeldDoubleV(param::Param* parent, const QString& name)
    : WeldAsymetricalDoubleV(parent, name)
{
    Transaction guard(false);
    addDependency(topLeftBevel()->width());
    addDependency(topLeftBevel()->angle());
    addDependency(bottomLeftBevel()->width());
    addDependency(bottomLeftBevel()->angle());
    announceClass();
    // A first copy, so that the sides agree from construction on.
    tie();
}

WeldDoubleV::~WeldDoubleV() = default;

void WeldDoubleV::loadXml(const QDomElement& element)
{
    loadChildrenExcept(element, {QStringLiteral("topRightBevel"), QStringLiteral("bottomRightBevel")});
}

bool WeldDoubleV::isApplicable(const Param* child) const
{
    if (child && (child == topRightBevel() || child == bottomRightBevel() || child == faceRight() ||
                  child == bottomWidth()))
        return false;
    return WeldAsymetricalDoubleV::isApplicable(child);
}

void WeldDoubleV::tie()
{
    // The left bevel is the source: a top left width of 4 gives 4 on the right as well, and a top
    // groove width of 8.
    copyBevel(topLeftBevel(), topRightBevel());
    copyBevel(bottomLeftBevel(), bottomRightBevel());
}

void WeldDoubleV::notifyDependencyAffected(const Param* dependency)
{
    tie();
    WeldAsymetricalDoubleV::notifyDependencyAffected(dependency);
}

enums::Weld::Type::Value WeldDoubleV::classEnum() const
{
    return enums::Weld::Type::Value(enums::Weld::Type::DoubleV);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldDoubleV, WeldAsymetricalDoubleV)

} // namespace zel::config
