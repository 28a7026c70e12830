/*
 * Reduces a U weld to one bevel to set, the top left: tie() copies it to the top right and has the
 * inherited pinBottomBevels() set the bottom pair. Those three derived bevels are skipped on
 * loading.
 */
#include "config/geometry/weldsingleu.h"

namespace zel::config {

using param::Leaf;
using param::Param;
using param::Transaction;

WeldSingleU::WeldSingleU(param::Param* parent, const QString& name)
    : WeldAsymetricalSingleU(parent, name)
{
    Transaction guard(false);
    addDependency(topLeftBevel()->width());
    addDependency(topLeftBevel()->offset());
    addDependency(topLeftBevel()->offsetX());
    addDependency(topLeftBevel()->radius());
    announceClass();
    tie();
}

WeldSingleU::~WeldSingleU() = default;

void WeldSingleU::loadXml(const QDomElement& element)
{
    loadChildrenExcept(element, {QStringLiteral("topRightBevel"), QStringLiteral("bottomLeftBevel"),
                                 QStringLiteral("bottomRightBevel")});
}

bool WeldSingleU::isApplicable(const Param* child) const
{
    if (child && (child == topRightBevel() || child == faceRight()))
        return false;
    return WeldAsymetricalSingleU::isApplicable(child);
}

void WeldSingleU::tie()
{
    copyBevel(topLeftBevel(), topRightBevel());
    pinBottomBevels();
}

void WeldSingleU::notifyDependencyAffected(const Param* dependency)
{
    tie();
    // This calls the double U directly, past the immediate base class, so tie() has to pin the
    // bottom bevels itself. Anything added to the override in WeldAsymetricalSingleU would not run
    // for this class.
    WeldAsymetricalDoubleU::notifyDependencyAffected(dependency);
}

enums::Weld::Type::Value WeldSingleU::classEnum() const
{
    return enums::Weld::Type::Value(enums::Weld::Type::SingleU);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldSingleU, WeldAsymetricalSingleU)

} // namespace zel::config
