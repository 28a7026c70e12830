#pragma once

#include "enums/basetype.h"
#include "enums/catalogue.h"
#include "enums/datatype.h"

#include <QVector>

// What the sizing curves read and set of the scan they belong to: its range
// and sampling, its gain, its device, its transmit probe, the sub-curve
// settings of DAC and DGS, the TCG wizard's settings and the DGS reference.
// A part of the scan implements it, so that the curves need not include the
// scans, which stand above them; a list finds it through its parent, a
// CurveHostOwner.

namespace zel::device {
class UT;
}

namespace zel::param {
template <class T> class LeafT;
}

namespace zel::config {

class Probe;

class CurveHost
{
public:
    using ToleranceLeaves = QVector<param::LeafT<datatype::RelativePercent>*>;

    // --- range and sampling ---
    virtual param::LeafT<datatype::TravelLength>* startPathLeaf() const = 0;
    virtual param::LeafT<datatype::TravelLength>* stopPathLeaf() const = 0;
    // The samples of one focal law.
    virtual param::LeafT<BaseType<unsigned int>>* sampleQtyLeaf() const = 0;
    virtual param::LeafT<BaseType<unsigned int>>* beamQtyLeaf() const = 0;
    virtual param::LeafT<BaseType<unsigned int>>* subSamplingLeaf() const = 0;
    virtual param::LeafT<datatype::SamplePerLength>* samplesPerMmLeaf() const = 0;
    virtual param::LeafT<datatype::Velocity>* velocityLeaf() const = 0;
    virtual param::LeafT<datatype::Lapse>* delayOffsetLeaf() const = 0;
    virtual param::LeafT<enums::Scan::SignalRectification::Value>* rectificationLeaf() const = 0;
    // Where the digitiser puts the samples as the scan is set up now: the
    // path (mm) of the first sample and from one sample to the next.
    virtual void sampleAxis(double& start, double& spacing) const = 0;
    // The first and last beam angles of a sectorial scan; false for the
    // other kinds.
    virtual bool sectorAngles(double& start, double& stop) const = 0;

    // --- gain, device and probe ---
    virtual param::LeafT<datatype::Gain>* gainLeaf() const = 0;
    virtual param::LeafT<datatype::Gain>* gainRefLeaf() const = 0;
    virtual param::LeafT<datatype::Amplitude>* refAmplitudeLeaf() const = 0;
    // The sensitivity correction (dB) of a focal law; false where the scan
    // has none for it.
    virtual bool focalLawCorrection(int focalLaw, double& dB) const = 0;
    virtual bool isPhasedArray() const = 0;
    virtual bool isMono() const = 0;
    // The device selected for the scan, or null; throws as the inspection
    // does for a scan on no configuration.
    virtual device::UT* selectedDevice() const = 0;
    // The transmit probe; throws when the selection resolves to none.
    virtual Probe* probeTx() const = 0;

    // --- the TCG wizard ---
    virtual param::LeafT<enums::wizard::TcgWizardType::Value>* tcgWizardTypeLeaf() const = 0;
    virtual param::LeafT<datatype::Gain>* tcgCalGainLeaf() const = 0;
    virtual param::LeafT<datatype::Amplitude>* tcgRefToleranceLeaf() const = 0;
    virtual param::LeafT<datatype::GainPerTravelLength>* tcgConstantGainSlopeLeaf() const = 0;

    // --- DAC ---
    virtual param::LeafT<BaseType<unsigned int>>* dacSubCurveQtyLeaf() const = 0;
    virtual ToleranceLeaves dacToleranceLeaves() const = 0;
    virtual param::LeafT<BaseType<bool>>* dacLinearLeaf() const = 0;

    // --- DGS ---
    virtual param::LeafT<BaseType<unsigned int>>* dgsSubCurveQtyLeaf() const = 0;
    virtual ToleranceLeaves dgsToleranceLeaves() const = 0;
    virtual param::LeafT<datatype::Length>* dgsRegLevelLeaf() const = 0;
    virtual param::LeafT<datatype::Length>* dgsPedLeaf() const = 0;
    virtual param::LeafT<datatype::Length>* dgsNflLeaf() const = 0;
    virtual param::LeafT<enums::Scan::DGSRefType::Value>* dgsRefTypeLeaf() const = 0;
    virtual param::LeafT<datatype::Length>* dgsRefSizeLeaf() const = 0;
    virtual param::LeafT<datatype::Gain>* dgsDvkLeaf() const = 0;
    virtual param::LeafT<datatype::GainPerLength>* dgsTbAttLeaf() const = 0;
    virtual param::LeafT<datatype::Double>* dgsProbeSensitivityLeaf() const = 0;
    virtual param::LeafT<datatype::Gain>* dgsRefGainLeaf() const = 0;
    virtual param::LeafT<enums::ScanDGSUnits::Value>* dgsUnitsLeaf() const = 0;

protected:
    ~CurveHost() = default;
};

} // namespace zel::config
