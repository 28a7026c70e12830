#include "config/scans/scanpower.h"

ScanPower::ScanPower(zel::param::Param* parent, const QString& name, bool phasedArray)
    : ChannelPower(parent, name)
    , mPhasedArray(phasedArray)
{
}

ScanPower::~ScanPower() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPower, ChannelPower)
