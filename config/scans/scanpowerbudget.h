#pragma once

#include "config/scans/scan.h"

// The scan's power budget: the inspection's pulser voltage that applies to
// it, the power it needs, the load on the power circuit per beam and its
// duty cycle. Callers reach the leaves through the scan's power().

namespace zel::config {

class ScanPowerBudget
{
public:
    ScanPowerBudget() = default;
    ScanPowerBudget(const ScanPowerBudget&) = delete;
    ScanPowerBudget& operator=(const ScanPowerBudget&) = delete;

    // The inspection's pulser voltage, phased-array or mono-element by the
    // scan's class.
    param::LeafT<datatype::ElectricPotential>* voltageLeaf() const { return mVoltageLeaf; }
    ::ScanPower* scanPower() const { return mScanPower; }
    ::ClipperPowerDissipation* clipperPerBeamPwrDiss() const { return mClipperPerBeamPwrDiss; }
    ::ScanDutyCycle* dutyCycle() const { return mDutyCycle; }

private:
    // The scan takes the voltage and builds the leaves, in the order of its
    // XML element.
    friend class Scan;
    param::LeafT<datatype::ElectricPotential>* mVoltageLeaf = nullptr;
    ::ScanPower* mScanPower = nullptr;
    ::ClipperPowerDissipation* mClipperPerBeamPwrDiss = nullptr;
    ::ScanDutyCycle* mDutyCycle = nullptr;
};

} // namespace zel::config
