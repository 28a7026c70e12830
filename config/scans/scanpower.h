#pragma once

#include "config/scans/channelpower.h"

// The power a scan's pulser channels draw through the unit's load.

class ScanPower : public ChannelPower
{
public:
    ScanPower(zel::param::Param* parent, const QString& name, bool phasedArray);
    ~ScanPower() override;
    bool isPhasedArray() const { return mPhasedArray; }
    ZEL_PARAM_CLASS_IDENTITY
private:
    bool mPhasedArray;
};
