#pragma once

#include "config/curves/curvehostowner.h"
#include "config/scans/scancurvehost.h"
#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"
#include "paramsys/leafoutput.h"
#include "paramsys/paramlistt.h"
#include "paramsys/polymorphicparamgroup.h"

#include <memory>

// One scan of an inspection set-up, an item of the configuration's "scans":
// one group of beams fired by one transmit probe and received by one receive
// probe. Its concrete class (sectorial, linear, conventional, TOFD) follows
// its type; choosing another user scan type replaces the object in its list
// under the same name, carrying the common settings over. Every setting and
// computed value is a child of a class of its own, in a fixed order that is
// also the order of the scan's XML element.

class ScanPower;
class ClipperPowerDissipation;
class ScanDutyCycle;

namespace zel {
class DACRefCorrect;
class DGSRefCorrect;
} // namespace zel

namespace zel::device {
class UT;
} // namespace zel::device

namespace zel::flc {
struct ScanInput;
struct ProbeWedgeInput;
} // namespace zel::flc

namespace zel::config {

class FiltersSelections;
class TCGCurveList;
class DACCurveList;
class DGSCurveList;
class ScanList;
class Probe;
class ScanIft;
class ScanFocalLaws;
class ScanElements;
class ScanPaths;
class ScanSampling;
class ScanGain;
class ScanTcg;
class ScanDac;
class ScanDgs;
class ScanAddt;
class ScanPowerBudget;

namespace wizard::tcg::common {
class Params;
}
namespace wizard::velocity::common {
class Params;
}

using ScanGroup = param::PolymorphicParamGroup<enums::Scan::Type::Value>;

class Scan : public ScanGroup, public CurveHostOwner
{
public:
    // Probes, elements and beams.
    class Type;
    class UserScanType;
    class ItemSelection;
    class PitchCatch;
    class ProbeNameTx;
    class ProbeNameRx;
    class FirstActiveElementTx;
    class FirstActiveElementRx;
    class LastActiveElementId;
    class NbElementsUsed;
    class ActivatedElements;
    class BeamQty;
    class FocalLawList;
    class InterExitPointList;
    class FocalLawPolygons;
    class BouncePointList;
    class SamplePoints;
    class Translate;
    // Material, time base and paths.
    class WaveMode;
    class Velocity;
    class TravelMode;
    class StartPath;
    class RangePath;
    class StopPath;
    class DelayOffset;
    class TimeFlightOneBeamInWedgeMax;
    class TimeFlightOneBeamInMaterial;
    class TimeFlightOneBeamInAcquisition;
    class TimeFlightOneBeamMax;
    class MinimumDepthPosition;
    class MaximumDepthPosition;
    class MinimumRelativeDepthPosition;
    class MaximumRelativeDepthPosition;
    // Acquisition and sampling.
    class AcquisitionFreqSelect;
    class AcquisitionFreq;
    class PRF;
    class ActualPrfPeriod;
    class Duration;
    class SamplingStartDelay;
    class SubSamplingSelector;
    class SubSampling;
    class BucketsPerBeam;
    class SamplesPerBeam;
    class SamplesPerMm;
    class DataSize;
    class SignalReprocessing;
    class SignalReprocessingQty;
    class Averaging;
    // Gain and signal conditioning.
    class Gain;
    class GainRef;
    class GainOffset;
    class SoftwareGain;
    class GainInfo;
    class RefAmplitude;
    class TransferLoss;
    class SignalRectification;
    class Smoothing;
    class RejectMode;
    class RejectThreshold;
    class ContouringEnabled;
    class ContouringDecayRate;
    class Scaling;
    // Interface trigger.
    class IftActive;
    class IftGateStart;
    class IftGateRange;
    class IftGateThreshold;
    class IftGateType;
    // DAC and TCG curves.
    class DACOrTCGSelection;
    class DACActive;
    class DACAlarmActive;
    class DACInterpolate;
    class DACLinear;
    class DACSplit;
    class DACRefGain;
    class DACNbrSubdac;
    class DACUnits;
    class DACToleranceList;
    class DACToleranceItem;
    class DACCalStatus;
    class ComputedTCGAvailable;
    // DGS curves.
    class DGSActive;
    class DGSAlarmActive;
    class DGSInterpolate;
    class DGSSplit;
    class DGSRefGain;
    class DGSRefType;
    class DGSRefSize;
    class DGSRegLevel;
    class DGSNbrSubDGS;
    class DGSUnits;
    class DGSToleranceList;
    class DGSToleranceItem;
    class DGSCalStatus;
    class DGSTbAtt;
    class DGSTbVel;
    class DGSProbeSensitivity;
    class DGSDvk;
    class DGSNfl;
    class DGSPed;
    // ADDT depth method.
    class ADDTCalStatus;
    class ADDTDepthReference;
    class ADDTKFactor;
    class ADDTDepthCalculated;

    // One focal law's strip of the contact surface and its points at the
    // start and stop of the acquisition range.
    struct InterExitPoint;

    ~Scan() override = 0;

    // Phased array: type "Sectorial" or "Linear"; mono-element: the others.
    bool isPhasedArray() const;
    bool isMono() const;
    // The inputs whose change invalidates a calibration, added to a status's
    // guard, and the guard taken off the probe selections again. A status
    // that may outlive the scan's selections keeps its own guarded
    // CalibrationInputsWatch instead.
    void watchCalibrationInputs(param::Param* guard);
    void unwatchCalibrationInputs(param::Param* guard);
    // The flag the class was built with, fixed for the object's life.
    bool isPhasedArrayClass() const { return mPhasedArray; }
    int classType() const { return classEnum().toInt(); }
    ScanList* scanList() const;
    // The device selected in the inspection of the scan's configuration, or
    // null; throws as the inspection does for a scan on no configuration.
    device::UT* selectedDevice() const;

    // The first four of the scan's own virtual operations stand in this
    // order; peers reach them by their place.
    // The number of beams; `ok` false when it cannot be computed.
    virtual unsigned getBeamQty(bool& ok) const;
    // Fills the calculator's records from the scan, its probes and their
    // wedges; false when an input is not valid. Each class adds its fields
    // after its base's.
    virtual bool fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
        flc::ProbeWedgeInput& receiving, bool applyCorrection) const;
    // Whether the transmit (receive) selection resolves to a probe; a failure
    // replaces a non-null reason.
    virtual bool checkProbeTx(QString& reason) const;
    virtual bool checkProbeRx(QString& reason) const;
    // Why the scan makes more than `max` beams, as a translated sentence
    // that names the inputs that make them, with their values, and the page
    // to correct them on.
    virtual QString beamQtyProblem(unsigned max) const;
    // Why fillFlcStructs refuses the inputs, as a translated sentence that
    // names the value and the page to correct it on; empty when it does not.
    virtual QString flcInputProblem() const;
    // A channel used for transmit and receive through two multiplexer
    // positions.
    bool hasTxRxMuxConflict() const;
    // The probes the selections resolve to; ChildNotFoundException when not.
    Probe* probeTx() const;
    Probe* probeRx() const;

    // --- Param ---
    QString uiNameShort() const override;
    // "S1", "S2" in the interface language: the scan's number as the panels
    // name it, which the report's view captions carry too.
    QString numberedName() const;
    void loadXml(const QDomElement& element) override;
    bool isApplicable(const Param* child = nullptr) const override;
    int checkValue(QString& reason) const override;
    param::TransformStack transform(const param::Transform* reference) const override;
    unsigned xmlVersion() const override { return 7; }

    param::ParamList::LeafIndex* index() const { return mIndex; }
    Type* scanType() const { return mType; }
    UserScanType* userType() const { return mUserType; }

    // --- the parts, each over the leaves of one concern ---
    const ScanIft& ift() const { return *mIft; }
    const ScanFocalLaws& focalLaws() const { return *mFocalLaws; }
    const ScanElements& elements() const { return *mElements; }
    const ScanPaths& paths() const { return *mPaths; }
    const ScanSampling& sampling() const { return *mSampling; }
    const ScanGain& gain() const { return *mGain; }
    const ScanTcg& tcg() const { return *mTcg; }
    const ScanDac& dac() const { return *mDac; }
    const ScanDgs& dgs() const { return *mDgs; }
    const ScanAddt& addt() const { return *mAddt; }
    const ScanPowerBudget& power() const { return *mPower; }
    // The scan's side of its sizing curves, which its curve lists read.
    const ScanCurveHost& curveHost() const override { return *mCurveHost; }

    ZEL_PARAM_CLASS_IDENTITY

protected:
    Scan(param::Param* parent, const QString& name, bool phasedArray);

    // The closing step of every concrete class's constructor: "type" (and
    // "beamQty") follow the class.
    void announceClass();
    // The phased-array classes keep the calibration children last, in the
    // order the XML relies on.
    void moveCalibrationChildrenToEnd();

private:
    const bool mPhasedArray;
    // Made before the leaves, which the scan hands to them as it builds them.
    const std::unique_ptr<ScanIft> mIft;
    const std::unique_ptr<ScanFocalLaws> mFocalLaws;
    const std::unique_ptr<ScanElements> mElements;
    const std::unique_ptr<ScanPaths> mPaths;
    const std::unique_ptr<ScanSampling> mSampling;
    const std::unique_ptr<ScanGain> mGain;
    const std::unique_ptr<ScanTcg> mTcg;
    const std::unique_ptr<ScanDac> mDac;
    const std::unique_ptr<ScanDgs> mDgs;
    const std::unique_ptr<ScanAddt> mAddt;
    const std::unique_ptr<ScanPowerBudget> mPower;
    const std::unique_ptr<ScanCurveHost> mCurveHost;

    param::ParamList::LeafIndex* mIndex = nullptr;
    Type* mType = nullptr;
    UserScanType* mUserType = nullptr;
};

// A plain input leaf of a scan: what it adds to its base comes with its
// vocabulary and behaviour.
#define ZEL_SCAN_INPUT(Class, T)                                                                             \
    class Scan::Class : public param::LeafInput<T>                                                           \
    {                                                                                                        \
    public:                                                                                                  \
        using LeafInput::LeafInput;                                                                          \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    };

// A computed leaf of a scan that keeps its value until its computation is
// built.
#define ZEL_SCAN_PENDING_OUTPUT(Class, T)                                                                    \
    class Scan::Class : public param::LeafOutput<T>                                                          \
    {                                                                                                        \
    public:                                                                                                  \
        using LeafOutput::LeafOutput;                                                                        \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    protected:                                                                                               \
        bool recalculate() override { return true; }                                                         \
    };

} // namespace zel::config

// The parts name the leaf classes above, so they follow the scan.
#include "config/scans/scanift.h"
#include "config/scans/scanfocallaws.h"
#include "config/scans/scanelements.h"
#include "config/scans/scanpaths.h"
#include "config/scans/scansampling.h"
#include "config/scans/scangain.h"
#include "config/scans/scantcg.h"
#include "config/scans/scandac.h"
#include "config/scans/scandgs.h"
#include "config/scans/scanaddt.h"
#include "config/scans/scanpowerbudget.h"
