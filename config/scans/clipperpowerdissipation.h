#pragma once

#include "config/scans/channelpower.h"

// The power one beam of a scan dissipates in the unit's clipper.

class ClipperPowerDissipation : public ChannelPower
{
public:
    ClipperPowerDissipation(zel::param::Param* parent, const QString& name, bool phasedArray);
    ~ClipperPowerDissipation() override;
    bool isPhasedArray() const { return mPhasedArray; }
    ZEL_PARAM_CLASS_IDENTITY
private:
    bool mPhasedArray;
};
