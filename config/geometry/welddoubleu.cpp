/*
 * Makes a double U symmetrical by copying the left bevels over the right ones, at construction and
 * again on a notification. The right bevels are skipped on loading and hidden, since the next copy
 * would overwrite them.
 */
#include "config/geometry/welddoubleu.h"

namespace zel::config {

using param::Leaf;
using param::Param;
using param::Transaction;

WeldDoubleU::WeldDoubleU(param::Param* parent, const QString& name)
    : WeldAsymetricalDoubleU(parent, name)
{
    Transaction guard(false);
    // The left side is the one observed here, since tie() writes the right one.
    for (CurveBevel* bevel : {topLeftBevel(), bottomLeftBevel()}) {
        addDependency(bevel->width());
        addDependency(bevel->offset());
        addDependency(bevel->offsetX());
        addDependency(bevel->radius());
    }
    announceClass();
    tie();
}

WeldDoubleU::~WeldDoubleU() = default;

void WeldDoubleU::loadXml(const QDomElement& element)
{
    loadChildrenExcept(element, {QStringLiteral("topRightBevel"), QStringLiteral("bottomRightBevel")});
}

bool WeldDoubleU::isApplicable(const Param* child) const
{
    // With equal bevels the right root face comes out the same as the left, so faceLeft() stands
    // for both.
    if (child && (child == topRightBevel() || child == bottomRightBevel() || child == faceRight() ||
                  child == bottomWidth()))
        return false;
    return WeldAsymetricalDoubleU::isApplicable(child);
}

void WeldDoubleU::tie()
{
    copyBevel(topLeftBevel(), topRightBevel());
    copyBevel(bottomLeftBevel(), bottomRightBevel());
}

void WeldDoubleU::notifyDependencyAffected(const Param* dependency)
{
    // Copy first, so that the base class reacts to sides that already agree.
    tie();
    WeldAsymetricalDoubleU::notifyDependencyAffected(dependency);
}

enums::Weld::Type::Value WeldDoubleU::classEnum() const
{
    return enums::Weld::Type::Value(enums::Weld::Type::DoubleU);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WeldDoubleU, WeldAsymetricalDoubleU)

} // namespace zel::config
