// What the sizing curves read of their scan: its own leaves, seen through
// the curves' interface.
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scan_dac.h"
#include "config/scans/scan_dgs.h"
#include "config/scans/scan_elements.h"
#include "config/scans/scan_gain.h"
#include "config/scans/scan_paths.h"
#include "config/scans/scan_sampling.h"
#include "config/scans/scanpa.h"
#include "config/scans/sscan.h"
#include "config/scans/wizardtcgparams.h"

namespace zel::config {

namespace {

// Serves both the DAC and the DGS list, since it needs only count(), at() and an item whose tol()
// converts to the leaf type. The result holds plain pointers in list order; the items still own
// the leaves, so a result must not be used after its items are gone.
template <class List> CurveHost::ToleranceLeaves toleranceLeavesOf(const List* list)
{
    CurveHost::ToleranceLeaves leaves;
    // The count is taken once as a signed number for reserve() and the loop, and each position is
    // cast back to unsigned for at().
    const int count = int(list->count());
    leaves.reserve(count);
    for (int i = 0; i < count; ++i)
        leaves.append(list->at(unsigned(i))->tol());
    return leaves;
}

} // namespace

// The accessors from here on forward to the scan's member groups without a null check, so a group
// must exist before a curve asks for one of its leaves.
param::LeafT<datatype::TravelLength>* Scan::startPathLeaf() const { return mPaths->startPath(); }
param::LeafT<datatype::TravelLength>* Scan::stopPathLeaf() const { return mPaths->stopPath(); }
// What the curves call the sample quantity is the sampling group's buckets per beam.
param::LeafT<BaseType<unsigned int>>* Scan::sampleQtyLeaf() const { return mSampling->bucketsPerBeam(); }
param::LeafT<BaseType<unsigned int>>* Scan::beamQtyLeaf() const { return mElements->beamQty(); }
param::LeafT<BaseType<unsigned int>>* Scan::subSamplingLeaf() const { return mSampling->subSampling(); }
param::LeafT<datatype::SamplePerLength>* Scan::samplesPerMmLeaf() const { return mSampling->samplesPerMm(); }
param::LeafT<datatype::Velocity>* Scan::velocityLeaf() const { return mPaths->velocity(); }
param::LeafT<datatype::Lapse>* Scan::delayOffsetLeaf() const { return mPaths->delayOffset(); }

param::LeafT<enums::Scan::SignalRectification::Value>* Scan::rectificationLeaf() const
{
    return mGain->signalRectification();
}

// The axis is worked out anew on each call, and both results come from the same SampleAxis, so
// start and spacing belong together.
void Scan::sampleAxis(double& start, double& spacing) const
{
    const SampleAxis axis = SampleAxis::of(this);
    start = axis.start();
    spacing = axis.spacing();
}

// Only a sectorial scan has angles to give. For another scan the result is false and both
// arguments keep what the caller put in them.
bool Scan::sectorAngles(double& start, double& stop) const
{
    const auto* sectorial = dynamic_cast<const SScan*>(this);
    if (!sectorial)
        return false;
    start = sectorial->startAngle()->value().value();
    // The stop angle comes from the adjusted leaf, stopAngleAdj().
    stop = sectorial->stopAngleAdj()->value().value();
    return true;
}

param::LeafT<datatype::Gain>* Scan::gainLeaf() const { return mGain->gain(); }
param::LeafT<datatype::Gain>* Scan::gainRefLeaf() const { return mGain->gainRef(); }
param::LeafT<datatype::Amplitude>* Scan::refAmplitudeLeaf() const { return mGain->refAmplitude(); }

// Returns false and leaves dB untouched when the scan is not phased array, has no sensitivity
// correction, or has no table entry for the focal law.
bool Scan::focalLawCorrection(int focalLaw, double& dB) const
{
    const auto* pa = dynamic_cast<const ScanPA*>(this);
    if (!pa || !pa->sensitivityCorrection())
        return false;
    // The table is held in a local, so the bounds check and the read below use the same list.
    const QList<datatype::Gain> table = pa->sensitivityCorrection()->value();
    // Focal laws count from 0: with a table of 3 entries, law 2 reads the last one, while 3 and -1
    // are refused.
    if (focalLaw < 0 || focalLaw >= table.size())
        return false;
    dB = table.at(focalLaw).value();
    return true;
}

// The TCG leaves lie one level deeper than the others: mTcg leads to tcg(), and both must exist.
param::LeafT<enums::wizard::TcgWizardType::Value>* Scan::tcgWizardTypeLeaf() const { return mTcg->tcg()->wizardType(); }
param::LeafT<datatype::Gain>* Scan::tcgCalGainLeaf() const { return mTcg->tcg()->calGain(); }
param::LeafT<datatype::Amplitude>* Scan::tcgRefToleranceLeaf() const { return mTcg->tcg()->refTolerance(); }

param::LeafT<datatype::GainPerTravelLength>* Scan::tcgConstantGainSlopeLeaf() const
{
    return mTcg->tcg()->constantGainSlope();
}

param::LeafT<BaseType<unsigned int>>* Scan::dacSubCurveQtyLeaf() const { return mDac->dacNbrSubdac(); }
// The pointers are collected anew on each call, so a caller that keeps the result does not see
// items added to the list later.
CurveHost::ToleranceLeaves Scan::dacToleranceLeaves() const { return toleranceLeavesOf(mDac->dacTolerance()); }
param::LeafT<BaseType<bool>>* Scan::dacLinearLeaf() const { return mDac->dacLinear(); }

param::LeafT<BaseType<unsigned int>>* Scan::dgsSubCurveQtyLeaf() const { return mDgs->dgsNbrSubDGS(); }
CurveHost::ToleranceLeaves Scan::dgsToleranceLeaves() const { return toleranceLeavesOf(mDgs->dgsTolerance()); }
param::LeafT<datatype::Length>* Scan::dgsRegLevelLeaf() const { return mDgs->dgsRegLevel(); }
param::LeafT<datatype::Length>* Scan::dgsPedLeaf() const { return mDgs->dgsPED(); }
param::LeafT<datatype::Length>* Scan::dgsNflLeaf() const { return mDgs->dgsNFL(); }
param::LeafT<enums::Scan::DGSRefType::Value>* Scan::dgsRefTypeLeaf() const { return mDgs->dgsRefType(); }
param::LeafT<datatype::Length>* Scan::dgsRefSizeLeaf() const { return mDgs->dgsRefSize(); }
param::LeafT<datatype::Gain>* Scan::dgsDvkLeaf() const { return mDgs->dgsDVK(); }
param::LeafT<datatype::GainPerLength>* Scan::dgsTbAttLeaf() const { return mDgs->dgsTbAtt(); }
param::LeafT<datatype::Double>* Scan::dgsProbeSensitivityLeaf() const { return mDgs->dgsProbeSensitivity(); }
param::LeafT<datatype::Gain>* Scan::dgsRefGainLeaf() const { return mDgs->dgsRefGain(); }
param::LeafT<enums::ScanDGSUnits::Value>* Scan::dgsUnitsLeaf() const { return mDgs->dgsUnits(); }

} // namespace zel::config
