#pragma once

#include "config/scans/scan.h"

// The leaves of a scan that place its echo window along the sound path: the
// wave mode and the velocity it gives, the travel mode, the start, range and
// stop paths, the times of flight and the depths the beams reach.

namespace zel::config {

class Scan::WaveMode : public param::LeafInput<enums::WaveMode::Value>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY

    // Vocabulary.
    ZEL_PARAM_VOCABULARY
    WidgetProps widgetProperties() const override { return WP_PLAYMODE_ENABLED; }
};

// The part's velocity of the chosen wave mode.
class Scan::Velocity : public param::LeafOutput<datatype::Velocity>
{
public:
    Velocity(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class Scan::TravelMode : public param::LeafInput<enums::TravelMode::Value>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::StartPath : public param::LeafInput<datatype::TravelLength>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::RangePath : public param::LeafInput<datatype::TravelLength>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::StopPath : public param::LeafOutput<datatype::TravelLength>
{
public:
    StopPath(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class Scan::DelayOffset : public param::LeafInput<datatype::Lapse>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY
};

ZEL_SCAN_PENDING_OUTPUT(TimeFlightOneBeamInWedgeMax, datatype::TravelLength)
ZEL_SCAN_PENDING_OUTPUT(TimeFlightOneBeamInMaterial, datatype::TravelLength)
ZEL_SCAN_PENDING_OUTPUT(TimeFlightOneBeamInAcquisition, datatype::TravelLength)
ZEL_SCAN_PENDING_OUTPUT(TimeFlightOneBeamMax, datatype::TravelLength)
ZEL_SCAN_PENDING_OUTPUT(MinimumDepthPosition, datatype::Position)
ZEL_SCAN_PENDING_OUTPUT(MaximumDepthPosition, datatype::Position)
ZEL_SCAN_PENDING_OUTPUT(MinimumRelativeDepthPosition, datatype::Position)
ZEL_SCAN_PENDING_OUTPUT(MaximumRelativeDepthPosition, datatype::Position)

} // namespace zel::config
