#pragma once

#include "config/inspection/rule.h"

// Warns when the encoder may move faster than the beam former can follow.

namespace zel::config {

class BeamformerEncoderMaxSpeed : public Rule
{
public:
    BeamformerEncoderMaxSpeed(param::Param* parent, const QString& name);
    ~BeamformerEncoderMaxSpeed() override;
    QStringList generalMessages() const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;
};

} // namespace zel::config
