#pragma once

#include "config/scans/channelpower.h"

// The power a scan's pulsers draw from the unit's pulser supply, through its
// load, for all activated elements; at most the supply's power.

class ScanPower : public ChannelPower
{
public:
    ScanPower(zel::param::Param* parent, const QString& name, bool phasedArray);
    ~ScanPower() override;
    bool isPhasedArray() const { return mPhasedArray; }

    QString uiNameShort() const override;
    double circuitResistance(const zel::device::UT::Power* limits) const override;
    double voltageDrop(const zel::device::UT::Power*) const override { return 0.0; }
    // "psMaxPwr"; 0 without a unit.
    zel::datatype::Power max() const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;
    QString limitMessage() const override;

private:
    bool mPhasedArray;
};
