#include "config/inspection/inspectionframeqty.h"

#include "config/inspection/encodersconfig.h"
#include "config/inspection/encodersconfigframeqty.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/inspectioncontext.h"

namespace zel::config {

Inspection::FrameQty::FrameQty(param::Param* parent, const QString& name)
    : param::LeafRTInput<BaseType<unsigned int>>(parent, name, 0u)
{
    param::Transaction guard(false);
    InspectionContext* config = InspectionContext::configOf(parent);
    addDependency(config->encoders()->setup());
    addDependency(config->encoders()->frameQty());
    addDependency(config->analysisLeaf());
}

Inspection::FrameQty::~FrameQty() = default;

bool Inspection::FrameQty::isApplicable(const param::Param* child) const
{
    if (child != this)
        return param::LeafRTInput<BaseType<unsigned int>>::isApplicable(child);
    param::Transaction guard(true);
    try {
        return InspectionContext::configOf(this)->encoders()->setup()->isEncoded();
    } catch (const Exception&) {
        return false;
    }
}

bool Inspection::FrameQty::isUiEnabled() const
{
    return false;
}

void Inspection::FrameQty::notifyDependencyAffected(const param::Param* dependency)
{
    param::Transaction guard(false);
    InspectionContext* config = InspectionContext::configOf(this);
    if (config->encoders()->setup()->isEncoded())
        setValue(config->encoders()->frameQty()->value());
    else if (!config->analysisLeaf()->value().value())
        setValue(0u);
    param::LeafRTInput<BaseType<unsigned int>>::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::FrameQty, param::LeafRTInput<BaseType<unsigned int>>)

} // namespace zel::config
