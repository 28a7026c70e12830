#include "config/inspection/encoderresetposition.h"

#include "config/inspection/encoder.h"
#include "config/inspection/inspectioncontext.h"
#include "paramsys/leaft.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::ResetPosition::ResetPosition(param::Param* parent, const QString& name)
    : param::Breaker(parent, name, false)
{
}

EncodersConfig::Encoder::ResetPosition::~ResetPosition() = default;

void EncodersConfig::Encoder::ResetPosition::notifyDependencyAffected(const param::Param* dependency)
{
    // The user's state is the only leaf of its configuration this follows.
    const auto* config = dynamic_cast<const InspectionContext*>(ConfigContext::of(dependency));
    if (!config || dependency != config->userStateLeaf())
        return;
    param::Transaction guard(false);
    const enums::UserState::E now = config->userStateLeaf()->value().value();
    if (config->committedUserState() == enums::UserState::Pause)
        return;
    if (now == enums::UserState::Play || now == enums::UserState::Record)
        setValue(BaseType<bool>(true));
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::ResetPosition, param::Breaker)

} // namespace zel::config
