#pragma once

#include "config/curves/curvehost.h"

// The scan's side of its sizing curves: what the curves read and set of it
// (the leaves of its other parts, its sampling and sector, its device and
// transmit probe), and which curve's table the device gets. The scan owns
// it and hands it out as curveHost(), which is also how its curve lists
// reach it.

namespace zel::config {

class Scan;

class ScanCurveHost final : public CurveHost
{
public:
    explicit ScanCurveHost(const Scan& scan)
        : mScan(scan)
    {
    }
    ScanCurveHost(const ScanCurveHost&) = delete;
    ScanCurveHost& operator=(const ScanCurveHost&) = delete;

    // The device table of the sizing curve in effect (TCG, then a split DAC,
    // then a split DGS), in the layout of that curve list's gain table; null
    // when none applies.
    const quint8* activeCurveTable() const;

    // --- range and sampling ---
    param::LeafT<datatype::TravelLength>* startPathLeaf() const override;
    param::LeafT<datatype::TravelLength>* stopPathLeaf() const override;
    param::LeafT<BaseType<unsigned int>>* sampleQtyLeaf() const override;
    param::LeafT<BaseType<unsigned int>>* beamQtyLeaf() const override;
    param::LeafT<BaseType<unsigned int>>* subSamplingLeaf() const override;
    param::LeafT<datatype::SamplePerLength>* samplesPerMmLeaf() const override;
    param::LeafT<datatype::Velocity>* velocityLeaf() const override;
    param::LeafT<datatype::Lapse>* delayOffsetLeaf() const override;
    param::LeafT<enums::Scan::SignalRectification::Value>* rectificationLeaf() const override;
    void sampleAxis(double& start, double& spacing) const override;
    bool sectorAngles(double& start, double& stop) const override;

    // --- gain, device and probe ---
    param::LeafT<datatype::Gain>* gainLeaf() const override;
    param::LeafT<datatype::Gain>* gainRefLeaf() const override;
    param::LeafT<datatype::Amplitude>* refAmplitudeLeaf() const override;
    bool focalLawCorrection(int focalLaw, double& dB) const override;
    bool isPhasedArray() const override;
    bool isMono() const override;
    device::UT* selectedDevice() const override;
    Probe* probeTx() const override;

    // --- the TCG wizard ---
    param::LeafT<enums::wizard::TcgWizardType::Value>* tcgWizardTypeLeaf() const override;
    param::LeafT<datatype::Gain>* tcgCalGainLeaf() const override;
    param::LeafT<datatype::Amplitude>* tcgRefToleranceLeaf() const override;
    param::LeafT<datatype::GainPerTravelLength>* tcgConstantGainSlopeLeaf() const override;

    // --- DAC ---
    param::LeafT<BaseType<unsigned int>>* dacSubCurveQtyLeaf() const override;
    ToleranceLeaves dacToleranceLeaves() const override;
    param::LeafT<BaseType<bool>>* dacLinearLeaf() const override;

    // --- DGS ---
    param::LeafT<BaseType<unsigned int>>* dgsSubCurveQtyLeaf() const override;
    ToleranceLeaves dgsToleranceLeaves() const override;
    param::LeafT<datatype::Length>* dgsRegLevelLeaf() const override;
    param::LeafT<datatype::Length>* dgsPedLeaf() const override;
    param::LeafT<datatype::Length>* dgsNflLeaf() const override;
    param::LeafT<enums::Scan::DGSRefType::Value>* dgsRefTypeLeaf() const override;
    param::LeafT<datatype::Length>* dgsRefSizeLeaf() const override;
    param::LeafT<datatype::Gain>* dgsDvkLeaf() const override;
    param::LeafT<datatype::GainPerLength>* dgsTbAttLeaf() const override;
    param::LeafT<datatype::Double>* dgsProbeSensitivityLeaf() const override;
    param::LeafT<datatype::Gain>* dgsRefGainLeaf() const override;
    param::LeafT<enums::ScanDGSUnits::Value>* dgsUnitsLeaf() const override;

private:
    const Scan& mScan;
};

} // namespace zel::config
