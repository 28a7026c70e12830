/*
 * Extends a feature with two text leaves, "method" and "type", which start without an explicit
 * value; flags and settings come from the base class.
 */
#include "device/utfilterstage.h"

namespace zel::device {

UT::FilterStage::FilterStage(param::Param* parent, const QString& name)
    : UT::Feature(parent, name)
    , mMethod(new param::LeafT<BaseType<QString>>(this, QStringLiteral("method")))
    , mType(new param::LeafT<BaseType<QString>>(this, QStringLiteral("type")))
{
}

UT::FilterStage::~FilterStage() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(UT::FilterStage, UT::Feature)

} // namespace zel::device
