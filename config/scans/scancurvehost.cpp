/*
 * Answers what the sizing curves ask about a scan by forwarding to the scan's own parts, so curve
 * code works with LeafT pointers, numbers and flags rather than with Scan. This class stores no
 * results: each call goes through mScan, a reference, so the host must not outlive its scan. That
 * reference is const but the leaf pointers are not, which is how a curve can set a leaf as well as
 * read it. A few methods do more than forward: they choose the device table, gather tolerance
 * leaves, or check the kind of scan before filling output arguments.
 */
#include "config/scans/scancurvehost.h"

#include "config/curves/daccurvelist.h"
#include "config/curves/dgscurvelist.h"
#include "config/curves/tcgcurvelist.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanpa.h"
#include "config/scans/sscan.h"
#include "config/scans/wizardtcgparams.h"

#include "paramsys/transaction.h"

namespace zel::config {

namespace {

// A template because the DAC and DGS lists have different item types; both offer count(), at() and
// an item with tol(). The list is dereferenced unchecked, so it must already be built. Leaves keep
// the list's order: entry 0 is the tol() of item 0. An empty list gives an empty result.
template <class List> CurveHost::ToleranceLeaves toleranceLeavesOf(const List* list)
{
    CurveHost::ToleranceLeaves leaves;
    const int count = int(list->count());
    leaves.reserve(count);
    for (int i = 0; i < count; ++i)
        leaves.append(list->at(unsigned(i))->tol());
    return leaves;
}

} // namespace

const quint8* ScanCurveHost::activeCurveTable() const
{
    param::Transaction read(true);
    if (mScan.tcg().tcg()->active()->value().value())
        return mScan.tcg().tcgCurveList()->gainTable();
    // Being active is not enough here. A DAC that is active but not split falls through, so an
    // active, split DGS can still supply the table. TCG above needs its active switch alone.
    if (mScan.dac().dacActive()->value().value() && mScan.dac().dacSplit()->value().value())
        return mScan.dac().dacCurveList()->gainTable();
    if (mScan.dgs().dgsActive()->value().value() && mScan.dgs().dgsSplit()->value().value())
        return mScan.dgs().dgsCurveList()->gainTable();
    return nullptr;
}

param::LeafT<datatype::TravelLength>* ScanCurveHost::startPathLeaf() const
{
    return mScan.paths().startPath();
}
param::LeafT<datatype::TravelLength>* ScanCurveHost::stopPathLeaf() const
{
    return mScan.paths().stopPath();
}
// The curves' sample quantity is the scan's bucketsPerBeam leaf, so a value set through this
// pointer changes the scan's sampling.
param::LeafT<BaseType<unsigned int>>* ScanCurveHost::sampleQtyLeaf() const
{
    return mScan.sampling().bucketsPerBeam();
}
param::LeafT<BaseType<unsigned int>>* ScanCurveHost::beamQtyLeaf() const
{
    return mScan.elements().beamQty();
}
param::LeafT<BaseType<unsigned int>>* ScanCurveHost::subSamplingLeaf() const
{
    return mScan.sampling().subSampling();
}
param::LeafT<datatype::SamplePerLength>* ScanCurveHost::samplesPerMmLeaf() const
{
    return mScan.sampling().samplesPerMm();
}
param::LeafT<datatype::Velocity>* ScanCurveHost::velocityLeaf() const
{
    return mScan.paths().velocity();
}
param::LeafT<datatype::Lapse>* ScanCurveHost::delayOffsetLeaf() const
{
    return mScan.paths().delayOffset();
}

param::LeafT<enums::Scan::SignalRectification::Value>* ScanCurveHost::rectificationLeaf() const
{
    return mScan.gain().signalRectification();
}

void ScanCurveHost::sampleAxis(double& start, double& spacing) const
{
    // Both outputs come from one SampleAxis, so start and spacing belong to the same state of the
    // scan.
    const SampleAxis axis = SampleAxis::of(&mScan);
    start = axis.start();
    spacing = axis.spacing();
}

bool ScanCurveHost::sectorAngles(double& start, double& stop) const
{
    // The cast decides whether the scan has a sector at all. For another kind of scan the result
    // is false and both outputs keep the caller's values, so test the result before using them.
    const auto* sectorial = dynamic_cast<const SScan*>(&mScan);
    if (!sectorial)
        return false;
    start = sectorial->startAngle()->value().value();
    stop = sectorial->stopAngleAdj()->value().value();
    return true;
}

param::LeafT<datatype::Gain>* ScanCurveHost::gainLeaf() const
{
    return mScan.gain().gain();
}
param::LeafT<datatype::Gain>* ScanCurveHost::gainRefLeaf() const
{
    return mScan.gain().gainRef();
}
param::LeafT<datatype::Amplitude>* ScanCurveHost::refAmplitudeLeaf() const
{
    return mScan.gain().refAmplitude();
}

bool ScanCurveHost::focalLawCorrection(int focalLaw, double& dB) const
{
    // False means no correction is available: the scan is not a ScanPA, it has no correction leaf,
    // or the focal law lies outside the table. In these cases dB is left untouched, not set to
    // zero.
    const auto* pa = dynamic_cast<const ScanPA*>(&mScan);
    if (!pa || !pa->sensitivityCorrection())
        return false;
    const QList<datatype::Gain> table = pa->sensitivityCorrection()->value();
    // Focal laws count from 0. With a table of 16 entries, 0 to 15 are accepted while -1 and 16
    // return false; QList::at() must not be called with an index out of range.
    if (focalLaw < 0 || focalLaw >= table.size())
        return false;
    dB = table.at(focalLaw).value();
    return true;
}

bool ScanCurveHost::isPhasedArray() const
{
    return mScan.isPhasedArray();
}
bool ScanCurveHost::isMono() const
{
    return mScan.isMono();
}
device::UT* ScanCurveHost::selectedDevice() const
{
    return mScan.selectedDevice();
}
Probe* ScanCurveHost::probeTx() const
{
    return mScan.probeTx();
}

param::LeafT<enums::wizard::TcgWizardType::Value>* ScanCurveHost::tcgWizardTypeLeaf() const
{
    return mScan.tcg().tcg()->wizardType();
}
param::LeafT<datatype::Gain>* ScanCurveHost::tcgCalGainLeaf() const
{
    return mScan.tcg().tcg()->calGain();
}
param::LeafT<datatype::Amplitude>* ScanCurveHost::tcgRefToleranceLeaf() const
{
    return mScan.tcg().tcg()->refTolerance();
}

param::LeafT<datatype::GainPerTravelLength>* ScanCurveHost::tcgConstantGainSlopeLeaf() const
{
    return mScan.tcg().tcg()->constantGainSlope();
}

param::LeafT<BaseType<unsigned int>>* ScanCurveHost::dacSubCurveQtyLeaf() const
{
    return mScan.dac().dacNbrSubdac();
}
// Returns a leaf for each item in the list, whatever the sub-curve quantity is. With a quantity of
// 2 and the three items of a new list, three leaves come back, so the caller has to combine this
// with dacSubCurveQtyLeaf().
CurveHost::ToleranceLeaves ScanCurveHost::dacToleranceLeaves() const
{
    return toleranceLeavesOf(mScan.dac().dacTolerance());
}
// Converting the result to its LeafT base needs the full definition of Scan::DACLinear, which
// scandacleaves.h provides; a forward declaration would not compile.
param::LeafT<BaseType<bool>>* ScanCurveHost::dacLinearLeaf() const
{
    return mScan.dac().dacLinear();
}

param::LeafT<BaseType<unsigned int>>* ScanCurveHost::dgsSubCurveQtyLeaf() const
{
    return mScan.dgs().dgsNbrSubDGS();
}
CurveHost::ToleranceLeaves ScanCurveHost::dgsToleranceLeaves() const
{
    return toleranceLeavesOf(mScan.dgs().dgsTolerance());
}
param::LeafT<datatype::Length>* ScanCurveHost::dgsRegLevelLeaf() const
{
    return mScan.dgs().dgsRegLevel();
}
param::LeafT<datatype::Length>* ScanCurveHost::dgsPedLeaf() const
{
    return mScan.dgs().dgsPED();
}
param::LeafT<datatype::Length>* ScanCurveHost::dgsNflLeaf() const
{
    return mScan.dgs().dgsNFL();
}
param::LeafT<enums::Scan::DGSRefType::Value>* ScanCurveHost::dgsRefTypeLeaf() const
{
    return mScan.dgs().dgsRefType();
}
param::LeafT<datatype::Length>* ScanCurveHost::dgsRefSizeLeaf() const
{
    return mScan.dgs().dgsRefSize();
}
param::LeafT<datatype::Gain>* ScanCurveHost::dgsDvkLeaf() const
{
    return mScan.dgs().dgsDVK();
}
param::LeafT<datatype::GainPerLength>* ScanCurveHost::dgsTbAttLeaf() const
{
    return mScan.dgs().dgsTbAtt();
}
param::LeafT<datatype::Double>* ScanCurveHost::dgsProbeSensitivityLeaf() const
{
    return mScan.dgs().dgsProbeSensitivity();
}
param::LeafT<datatype::Gain>* ScanCurveHost::dgsRefGainLeaf() const
{
    return mScan.dgs().dgsRefGain();
}
param::LeafT<enums::ScanDGSUnits::Value>* ScanCurveHost::dgsUnitsLeaf() const
{
    return mScan.dgs().dgsUnits();
}

} // namespace zel::config
