/*
 * Derives a speed limit from the sibling resolution alone: the finer the resolution, the lower the
 * speed. The result is kept in mm/µs, while the constructor forces the display to seconds.
 */
#include "config/inspection/encoderencodingspeedbfmax.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderresolution.h"
#include <cmath>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::EncodingSpeedBFMax::EncodingSpeedBFMax(param::Param* parent, const QString& name)
    : param::LeafOutput<datatype::Velocity>(parent, name, true)
{
    forceUiUnit(param::UnitSecond);
}

EncodersConfig::Encoder::EncodingSpeedBFMax::~EncodingSpeedBFMax() = default;

bool EncodersConfig::Encoder::EncodingSpeedBFMax::recalculate()
{
    const double resolution = parent<Encoder>()->resolution()->value().value();
    // Dividing by 1000000 turns mm/s into mm/µs: 10 ticks per mm give 0.1 * 162337 / 1000000 =
    // 0.0162337 mm/µs, or 16233.7 mm/s.
    const double speed = (1.0 / resolution) * 162337.0 / 1000000.0;
    // The division has already run, so this test catches its bad results: a zero, negative or NaN
    // resolution fails the first part, and one so small that the quotient overflows fails the
    // second.
    mValue = datatype::Velocity((resolution > 0.0 && std::isfinite(speed)) ? speed : 0.0);
    return true;
}

ZEL_PARAM_TEXT(EncodersConfig::Encoder::EncodingSpeedBFMax, uiNameShort, "EncodingSpeedBFMax", "Max BF Encod Speed")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::EncodingSpeedBFMax, uiNameLong, "EncodingSpeedBFMax", "Max Beamformer Encoding Speed")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::EncodingSpeedBFMax, helpFile, "EncodingSpeedBFMax", "")
ZEL_PARAM_TEXT(EncodersConfig::Encoder::EncodingSpeedBFMax, helpString, "EncodingSpeedBFMax", "Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::Encoder::EncodingSpeedBFMax, param::LeafOutput<datatype::Velocity>)

} // namespace zel::config
