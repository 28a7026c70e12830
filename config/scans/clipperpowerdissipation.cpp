#include "config/scans/clipperpowerdissipation.h"

ClipperPowerDissipation::ClipperPowerDissipation(
    zel::param::Param* parent, const QString& name, bool phasedArray)
    : ChannelPower(parent, name)
    , mPhasedArray(phasedArray)
{
}

ClipperPowerDissipation::~ClipperPowerDissipation() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ClipperPowerDissipation, ChannelPower)
