#pragma once

#include "config/scans/channelpower.h"

// The power one beam of a scan dissipates in the unit's input clipper:
// through its resistance, less its forward voltage; at most its rating.

class ClipperPowerDissipation : public ChannelPower
{
public:
    ClipperPowerDissipation(zel::param::Param* parent, const QString& name, bool phasedArray);
    ~ClipperPowerDissipation() override;
    bool isPhasedArray() const { return mPhasedArray; }

    QString uiNameShort() const override;
    double circuitResistance(const zel::device::UT::Power* limits) const override;
    double voltageDrop(const zel::device::UT::Power* limits) const override;
    // "clipMaxPwr"; 0 without a unit.
    zel::datatype::Power max() const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    QString limitMessage() const override;

private:
    bool mPhasedArray;
};
