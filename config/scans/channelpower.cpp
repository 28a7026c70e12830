#include "config/scans/channelpower.h"

ChannelPower::ChannelPower(zel::param::Param* parent, const QString& name)
    : LeafOutput(parent, name)
{
}

ChannelPower::~ChannelPower() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ChannelPower, LeafOutput)
