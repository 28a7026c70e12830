/*
 * Leaves the top left bevel as the one to set in a V weld: the top right is a copy of it and the
 * bottom pair follows the root gap, which the base constructor observes.
 */
#include "config/geometry/weldsinglev.h"

namespace zel::config {

using param::Leaf;
using param::Param;
using param::Transaction;

WeldSingleV::WeldSingleV(param::Param* parent, const QString& name)
    : WeldAsymetricalSingleV(parent, name)
{
    Transaction guard(false);
    addDependency(topLeftBevel()->width());
    addDependency(topLeftBevel()->angle());
    announceClass();
    tie();
}

WeldSingleV::~WeldSingleV() = default;

void WeldSingleV::loadXml(const QDomElement& element)
{
    loadChildrenExcept(element, {QStringLiteral("topRightBevel"), QStringLiteral("bottomLeftBevel"),
                                 QStringLiteral("bottomRightBevel")});
}

bool WeldSingleV::isApplicable(const Param* child) const
{
    if (child && (child == topRightBevel() || child == faceRight()))
        return false;
    // The base class goes on to refuse the bottom bevels and the bottom width.
    return WeldAsymetricalSingleV::isApplicable(child);
}

void WeldSingleV::tie()
{
    copyBevel(topLeftBevel(), topRightBevel());
    pinBottomBevels();
}

void WeldSingleV::notifyDependencyAffected(const Param* dependency)
{
    tie();
    // The immediate base class is passed over; its pinning has already been done by tie(), before
    // the double V reacts.
    WeldAsymetricalDoubleV::notifyDependencyAffected(dependency);
}

enums::Weld::Type::Value WeldSingleV::classEnum() const
{
    return enums::Weld::Type::Value(enums::Weld::Type::SingleV);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldSingleV, WeldAsymetricalSingleV)

} // namespace zel::config
