#include "config/inspection/encoderresetposition.h"

#include "config/inspection/encoder.h"
#include "config/configuserstate.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::ResetPosition::ResetPosition(param::Param* parent, const QString& name)
    : param::Breaker(parent, name, false)
{
}

EncodersConfig::Encoder::ResetPosition::~ResetPosition() = default;

void EncodersConfig::Encoder::ResetPosition::notifyDependencyAffected(const param::Param* dependency)
{
    const auto* state = dynamic_cast<const Config::UserState*>(dependency);
    if (!state)
        return;
    param::Transaction guard(false);
    const enums::UserState::E now = state->value().value();
    if (state->committedState() == enums::UserState::Pause)
        return;
    if (now == enums::UserState::Play || now == enums::UserState::Record)
        setValue(BaseType<bool>(true));
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::ResetPosition, param::Breaker)

} // namespace zel::config
