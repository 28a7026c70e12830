/*
 * Provides a runtime flag that starts out false and adds nothing to its base but two captions.
 * Both go through Encoder::axisText(), so the leaves of the two axes can be told apart in the
 * interface.
 */
#include "config/inspection/encoderincalibration.h"

#include "config/inspection/encoder.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::InCalibration::InCalibration(param::Param* parent, const QString& name)
    : param::LeafRTInput<BaseType<bool>>(parent, name, BaseType<bool>(false))
{
}

EncodersConfig::Encoder::InCalibration::~InCalibration() = default;

ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::InCalibration, uiNameShort, "InCalibration", "%1 in cal.")
ZEL_ENCODER_AXIS_TEXT(EncodersConfig::Encoder::InCalibration, uiNameAbbrev, "InCalibration", "%1 in calibration")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::InCalibration, param::LeafRTInput<BaseType<bool>>)

} // namespace zel::config
