/*
 * Builds a scan's tree of settings and computed values, links the leaves that follow one another,
 * and answers for the scan as a whole: its type, probes, name, validity, applicable children,
 * frame and the reading of older XML. The constructor makes the part objects first, then creates
 * the leaves as children of the scan and stores each pointer in the part of its concern. A
 * concrete class closes its own constructor with announceClass(), because the type follows the
 * class. Later queries reach the leaves through the parts. A probe selection that finds nothing
 * throws, which the probe checks turn into an answer and transform() into a fallback.
 */
#include "config/scans/scan.h"

#include "config/curves/daccurvelist.h"
#include "config/curves/dgscurvelist.h"
#include "config/curves/tcgcurvelist.h"
#include "config/geometry/configcontext.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/productreadings.h"
#include "config/geometry/wedge.h"
#include "config/scans/calibrationinputswatch.h"
#include "config/scans/clipperpowerdissipation.h"
#include "config/scans/filtersselections.h"
#include "config/scans/scanaddtleaves.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scandutycycle.h"
#include "config/scans/scanlist.h"
#include "config/scans/scanpower.h"
#include "config/scans/sscan.h"
#include "config/scans/wizardtcgparams.h"
#include "config/scans/wizardvelocityparams.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QDomDocument>

namespace zel::param {

// An explicit specialisation must be declared before any use that would instantiate the general
// template, so it stands ahead of the scan's own code.
template <>
const QString& PolymorphicParamGroup<enums::Scan::Type::Value>::classNameOf(
    const enums::Scan::Type::Value& value)
{
    return config::Scan::UserScanType::classNameOf(value);
}

} // namespace zel::param

namespace zel::config {

using param::Transaction;

// The parts start without leaves and the body fills them in. The curve host receives a reference
// to a scan that has no leaves at this point, so they can be reached through it only once the body
// has run.
Scan::Scan(param::Param* parent, const QString& name, bool phasedArray)
    : ScanGroup(parent, name)
    , mPhasedArray(phasedArray)
    , mIft(std::make_unique<ScanIft>())
    , mFocalLaws(std::make_unique<ScanFocalLaws>())
    , mElements(std::make_unique<ScanElements>())
    , mPaths(std::make_unique<ScanPaths>())
    , mSampling(std::make_unique<ScanSampling>())
    , mGain(std::make_unique<ScanGain>())
    , mTcg(std::make_unique<ScanTcg>())
    , mDac(std::make_unique<ScanDac>())
    , mDgs(std::make_unique<ScanDgs>())
    , mAddt(std::make_unique<ScanAddt>())
    , mPower(std::make_unique<ScanPowerBudget>())
    , mCurveHost(std::make_unique<ScanCurveHost>(*this))
{
    // Spans the whole body, so that building and linking the leaves happens within one
    // transaction.
    Transaction guard(false);
    const ConfigContext& config = ConfigContext::in(parent);
    mPower->mVoltageLeaf = config.voltageLeaf(phasedArray);

    using Rect = enums::Scan::SignalRectification;
    // From here on the order of creation is the order of the children. Many constructors and links
    // below take leaves made earlier, so moving a line can both change the XML order and hand over
    // a pointer that is not set yet.
    mIndex = new param::ParamList::LeafIndex(this, QStringLiteral("index"));
    mType = new Type(this, QStringLiteral("type"));
    mSampling->mSignalReprocessing = new SignalReprocessing(this, QStringLiteral("signalReprocessing"),
        enums::Scan::SignalReprocessing::Value(enums::Scan::SignalReprocessing::Averaging));
    mSampling->mSignalReprocessingQty = new SignalReprocessingQty(this, QStringLiteral("signalReprocessingQty"), 1u);
    // The pattern used throughout: the leaf on the left follows the one passed in, so both must
    // exist before they are linked.
    mSampling->signalReprocessingQty()->addDependency(mSampling->signalReprocessing());
    mSampling->mAveraging = new Averaging(this, QStringLiteral("averaging"));
    mElements->mPitchCatch = new PitchCatch(this, QStringLiteral("pitchCatch"), false);
    mUserType = new UserScanType(this, QStringLiteral("userType"));
    mElements->mProbeNameTx = new ProbeNameTx(this, QStringLiteral("probeNameTx"));
    mElements->mProbeNameRx = new ProbeNameRx(this, QStringLiteral("probeNameRx"));
    mSampling->mAcquisitionFreqSelect = new AcquisitionFreqSelect(this, QStringLiteral("acquisitionFreqSelect"));
    mSampling->mAcquisitionFreq = new AcquisitionFreq(this, QStringLiteral("acquisitionFreq"));
    mPaths->mWaveMode = new WaveMode(this, QStringLiteral("waveMode"));
    mPaths->mVelocity = new Velocity(this, QStringLiteral("velocity"));
    mPaths->mTravelMode = new TravelMode(
        this, QStringLiteral("travelMode"), enums::TravelMode::Value(enums::TravelMode::HalfPath));
    mGain->mSignalRectification
        = new SignalRectification(this, QStringLiteral("signalRectification"), Rect::Value(Rect::Full));
    mDac->mDacOrTcgSelection = new DACOrTCGSelection(this, QStringLiteral("dacOrTcgSelection"),
        enums::Scan::CurveType::Value(enums::Scan::CurveType::Disabled));
    mDac->mDacActive = new DACActive(this, QStringLiteral("dacActive"), false);
    mDac->mDacSplit = new DACSplit(this, QStringLiteral("dacSplit"), false);
    mDac->dacSplit()->addDependency(mDac->dacActive());
    mDac->mDacLinear = new DACLinear(this, QStringLiteral("dacLinear"), false);
    mDac->dacLinear()->addDependency(mDac->dacActive());
    mDac->mDacAlarmActive = new DACAlarmActive(this, QStringLiteral("dacAlarmActive"), false);
    mDac->mDacInterpolate = new DACInterpolate(this, QStringLiteral("dacInterpolate"), false);
    mDac->mDacRefGain = new DACRefGain(this, QStringLiteral("dacRefGain"), 0.0);
    mDac->mDacNbrSubdac = new DACNbrSubdac(this, QStringLiteral("dacNbrSubdac"), 2u);
    mDac->mDacUnits = new DACUnits(this, QStringLiteral("dacUnits"));
    mDac->mDacTolerance = new DACToleranceList(this, QStringLiteral("dacTolerance"));
    mDac->mDacRefCorrect = new DACRefCorrect(this, QStringLiteral("dacRefCorrect"));
    mGain->mFiltersSelections = new FiltersSelections(this, QStringLiteral("filtersSelections"));
    mGain->mGainRef = new GainRef(this, QStringLiteral("gainRef"), phasedArray);
    mGain->mGain = new Gain(this, QStringLiteral("gain"), 10.0);
    mGain->mGainOffset = new GainOffset(this, QStringLiteral("gainOffset"));
    mGain->mSoftwareGain = new SoftwareGain(this, QStringLiteral("softwareGain"));
    mGain->mGainInfo = new GainInfo(this, QStringLiteral("gainInfo"));
    mGain->mRefAmplitude = new RefAmplitude(this, QStringLiteral("refAmplitude"), 80.0);
    mSampling->mPrf = new PRF(this, QStringLiteral("prf"), 1000.0);

    using Smooth = enums::Scan::Smoothing;
    mGain->mSmoothing = new Smoothing(this, QStringLiteral("smoothing"));
    // The link covers later changes of the rectification; the block below brings the starting
    // value into line with the present one.
    mGain->smoothing()->addDependency(mGain->signalRectification());
    {
        // A fully rectified signal is smoothed strongly, any other not.
        Rect::Value rectification;
        {
            // The read transaction has a block of its own, so it has ended before the smoothing is
            // written.
            Transaction read(true);
            rectification = mGain->signalRectification()->value();
        }
        // The rectification is built as Full above, so a new scan normally starts with High.
        const Smooth::Value wanted(rectification == Rect::Full ? Smooth::High : Smooth::None);
        // A locked leaf keeps its value, and an equal value is not written again, which saves
        // marking the leaf as affected for nothing.
        if (!mGain->smoothing()->isLocked() && mGain->smoothing()->value() != wanted) {
            // The qualified name calls the base's setter directly, past any override in Smoothing.
            // What the leaf needs told about the change is therefore announced by the explicit
            // markAffected() that follows.
            mGain->smoothing()->Smoothing::LeafInput::setValue(wanted);
            mGain->smoothing()->markAffected();
        }
    }
    mGain->mRejectMode = new RejectMode(this, QStringLiteral("rejectMode"),
        enums::Scan::RejectMode::Value(enums::Scan::RejectMode::Disabled));
    mGain->mRejectThreshold = new RejectThreshold(this, QStringLiteral("rejectThreshold"), 1.0, true);
    mGain->rejectThreshold()->addDependency(mGain->rejectMode());
    mGain->mContouringEnabled = new ContouringEnabled(this, QStringLiteral("contouringEnabled"), false);
    mGain->contouringEnabled()->addDependency(mGain->signalRectification());
    {
        Rect::Value rectification;
        {
            Transaction read(true);
            rectification = mGain->signalRectification()->value();
        }
        // Contouring may stay on only with a fully rectified signal. Here it can only be switched
        // off, never on: with Full the block leaves the leaf as it is.
        if (rectification != Rect::Full && !mGain->contouringEnabled()->isLocked()
            && mGain->contouringEnabled()->value().value()) {
            // Written through the base's setter and announced by hand, as for the smoothing above.
            mGain->contouringEnabled()->ContouringEnabled::LeafInput::setValue(false);
            mGain->contouringEnabled()->markAffected();
        }
    }
    mGain->mContouringDecayRate = new ContouringDecayRate(this, QStringLiteral("contouringDecayRate"), 2.0, true);
    mGain->contouringDecayRate()->addDependency(mGain->contouringEnabled());
    mGain->mScaling = new Scaling(this, QStringLiteral("scaling"), true);
    mIft->mIftActive = new IftActive(this, QStringLiteral("iftActive"), false);
    mPaths->mStartPath = new StartPath(this, QStringLiteral("startPath"), 0.0);
    mPaths->mRangePath = new RangePath(this, QStringLiteral("rangePath"), 60.0, true);
    mPaths->mStopPath = new StopPath(this, QStringLiteral("stopPath"));
    mIft->mIftGateStart = new IftGateStart(this, QStringLiteral("iftGateStart"));
    mIft->mIftGateRange = new IftGateRange(this, QStringLiteral("iftGateRange"));
    mIft->mIftGateThreshold = new IftGateThreshold(this, QStringLiteral("iftGateThreshold"));
    mIft->mIftGateType = new IftGateType(this, QStringLiteral("iftGateType"));
    // Two leaves share the class BucketsPerBeam and differ by its last argument: false for this
    // one, true for "bucketsPerBeam" further down.
    mSampling->mTheoBucketsPerBeam = new BucketsPerBeam(this, QStringLiteral("theoBucketsPerBeam"), false);
    mSampling->mSubSamplingSelector = new SubSamplingSelector(this, QStringLiteral("subSamplingSelector"),
        enums::Scan::SubSampling::Value(enums::Scan::SubSampling::Auto));
    mSampling->mSubSampling = new SubSampling(this, QStringLiteral("subSampling"));
    mPaths->mTimeFlightOneBeamInWedgeMax
        = new TimeFlightOneBeamInWedgeMax(this, QStringLiteral("timeFlightOneBeamInWedgeMax"));
    mPaths->mTimeFlightOneBeamInMaterial
        = new TimeFlightOneBeamInMaterial(this, QStringLiteral("timeFlightOneBeamInMaterial"));
    mPaths->mTimeFlightOneBeamInAcquisition
        = new TimeFlightOneBeamInAcquisition(this, QStringLiteral("timeFlightOneBeamInAcquisition"));
    mPaths->mTimeFlightOneBeamMax = new TimeFlightOneBeamMax(this, QStringLiteral("timeFlightOneBeamMax"));
    mElements->mTranslate = new Translate(this, QStringLiteral("translate"), 0.0);
    mSampling->mBucketsPerBeam = new BucketsPerBeam(this, QStringLiteral("bucketsPerBeam"), true);
    mSampling->mSamplesPerBeam = new SamplesPerBeam(this, QStringLiteral("samplesPerBeam"));
    mSampling->mSamplesPerMm = new SamplesPerMm(this, QStringLiteral("samplesPerMm"));
    mElements->mFirstActiveElementTx
        = new FirstActiveElementTx(this, QStringLiteral("firstActiveElementTx"), datatype::Index(0u), true);
    mElements->mLastActiveElementTx
        = new LastActiveElementId(this, QStringLiteral("lastActiveElementTx"), LastActiveElementId::Transmit);
    mElements->mFirstActiveElementRx = new FirstActiveElementRx(this, QStringLiteral("firstActiveElementRx"));
    mElements->mLastActiveElementRx
        = new LastActiveElementId(this, QStringLiteral("lastActiveElementRx"), LastActiveElementId::Receive);
    // Takes the first and last element leaves as pointers, so both pairs have to be built before
    // the two counts.
    mElements->mNbElementsUsedTx = new NbElementsUsed(
        this, QStringLiteral("nbElementsUsedTx"), mElements->firstActiveElementTx(), mElements->lastActiveElementTx());
    mElements->mNbElementsUsedRx = new NbElementsUsed(
        this, QStringLiteral("nbElementsUsedRx"), mElements->firstActiveElementRx(), mElements->lastActiveElementRx());
    mElements->mActivatedElements = new ActivatedElements(this, QStringLiteral("activatedElements"), phasedArray);
    mElements->mBeamQty = new BeamQty(this, QStringLiteral("beamQty"));
    mSampling->mDataSize = new DataSize(this, QStringLiteral("dataSize"));
    mFocalLaws->mFocalLawList = new FocalLawList(this, QStringLiteral("focalLawList"));
    mFocalLaws->mInterExitPointList = new InterExitPointList(this, QStringLiteral("interExitPointList"));
    mFocalLaws->mBouncePointList = new BouncePointList(this, QStringLiteral("bouncePointList"));
    mFocalLaws->mSamplePoints = new SamplePoints(this, QStringLiteral("samplePoints"));
    // Besides the beams, these are the leaves SampleAxis::of() reads: start path, frequency,
    // sub-sampling and velocity, plus range and bucket count for its fallback. A leaf newly read
    // there must be added here and to the polygons below, or the points would stay at their old
    // places when it changes.
    for (param::Param* input :
        { static_cast<param::Param*>(mFocalLaws->focalLawList()), static_cast<param::Param*>(mPaths->rangePath()),
            static_cast<param::Param*>(mPaths->startPath()),
            static_cast<param::Param*>(mSampling->bucketsPerBeam()),
            static_cast<param::Param*>(mSampling->acquisitionFreq()),
            static_cast<param::Param*>(mSampling->subSampling()), static_cast<param::Param*>(mPaths->velocity()) })
        mFocalLaws->samplePoints()->addInput(input);
    mFocalLaws->mFocalLawPolygons = new FocalLawPolygons(this, QStringLiteral("focalLawPolygons"));
    // The polygons take the beams by way of the inter-exit points, where the sample points take
    // the focal law list itself.
    mFocalLaws->focalLawPolygons()->addInput(mFocalLaws->interExitPointList());
    for (param::Param* input :
        { static_cast<param::Param*>(mPaths->startPath()), static_cast<param::Param*>(mPaths->rangePath()),
            static_cast<param::Param*>(mSampling->bucketsPerBeam()),
            static_cast<param::Param*>(mSampling->acquisitionFreq()),
            static_cast<param::Param*>(mSampling->subSampling()), static_cast<param::Param*>(mPaths->velocity()) })
        mFocalLaws->focalLawPolygons()->addInput(input);
    mSampling->mActualPrfPeriod = new ActualPrfPeriod(this, QStringLiteral("actualPrfPeriod"));
    mSampling->mDuration = new Duration(this, QStringLiteral("duration"));
    mPaths->mVelocityWizard = new wizard::velocity::common::Params(this, QStringLiteral("velocityWizard"));
    mTcg->mTcg = new wizard::tcg::common::Params(this, QStringLiteral("tcg"));
    // Uses the calibration status and interpolation leaves inside "tcg", which must therefore
    // exist first. The last argument is null where the DAC and DGS lists pass their split leaf.
    mTcg->mTcgCurveList = new TCGCurveList(
        this, QStringLiteral("tcgCurveList"), mTcg->tcg()->calStatus(), mTcg->tcg()->interpolate(), nullptr);
    mDac->mDacCalStatus = new DACCalStatus(this, QStringLiteral("dacCalStatus"));
    // The status, interpolation and split leaves are handed over as pointers, so all three precede
    // the list.
    mDac->mDacCurveList = new DACCurveList(
        this, QStringLiteral("dacCurveList"), mDac->dacCalStatus(), mDac->dacInterpolate(), mDac->dacSplit());
    // Built after the two loops that link the sample points and polygons, which is why its links
    // are added separately below rather than in those loops.
    mPaths->mDelayOffset = new DelayOffset(this, QStringLiteral("delayOffset"), 0.0);
    // The device rounds the delay with the start path: the samples move.
    mFocalLaws->samplePoints()->addInput(mPaths->delayOffset());
    // The polygons need the same link as the sample points, or the two would disagree after a
    // change of the delay.
    mFocalLaws->focalLawPolygons()->addInput(mPaths->delayOffset());
    mDgs->mDgsActive = new DGSActive(this, QStringLiteral("dgsActive"), false);
    mDgs->mDgsSplit = new DGSSplit(this, QStringLiteral("dgsSplit"), false);
    mDgs->dgsSplit()->addDependency(mDgs->dgsActive());
    mDgs->mDgsAlarmActive = new DGSAlarmActive(this, QStringLiteral("dgsAlarmActive"), false);
    mDgs->mDgsInterpolate = new DGSInterpolate(this, QStringLiteral("dgsInterpolate"), false);
    mDgs->mDgsRefGain = new DGSRefGain(this, QStringLiteral("dgsRefGain"));
    mDgs->mDgsTbVel = new DGSTbVel(this, QStringLiteral("dgsTbVel"), 3.23);
    mDgs->mDgsTbAtt = new DGSTbAtt(this, QStringLiteral("dgsTbAtt"));
    mDgs->mDgsProbeSensitivity = new DGSProbeSensitivity(this, QStringLiteral("dgsProbeSensitivity"));
    mDgs->mDgsDvk = new DGSDvk(this, QStringLiteral("dgsDVK"));
    mDgs->mDgsNfl = new DGSNfl(this, QStringLiteral("dgsNFL"), 30.0);
    mDgs->mDgsPed = new DGSPed(this, QStringLiteral("dgsPED"));
    mDgs->mDgsRefType = new DGSRefType(this, QStringLiteral("dgsRefType"));
    mDgs->mDgsRefSize = new DGSRefSize(this, QStringLiteral("dgsRefSize"));
    mDgs->mDgsRegLevel = new DGSRegLevel(this, QStringLiteral("dgsRegLevel"), 3.0);
    mGain->mTransferLoss = new TransferLoss(this, QStringLiteral("transferLoss"));
    mDgs->mDgsNbrSubDGS = new DGSNbrSubDGS(this, QStringLiteral("dgsNbrSubDGS"), 2u);
    mDgs->mDgsUnits = new DGSUnits(this, QStringLiteral("dgsUnits"));
    mDgs->mDgsTolerance = new DGSToleranceList(this, QStringLiteral("dgsTolerance"));
    mDgs->mDgsCalStatus = new DGSCalStatus(this, QStringLiteral("dgsCalStatus"));
    mDgs->mDgsCurveList = new DGSCurveList(
        this, QStringLiteral("dgsCurveList"), mDgs->dgsCalStatus(), mDgs->dgsInterpolate(), mDgs->dgsSplit());
    mDgs->mDgsRefCorrect = new DGSRefCorrect(this, QStringLiteral("dgsRefCorrect"));
    mTcg->mComputedTCGAvailable = new ComputedTCGAvailable(this, QStringLiteral("computedTCGAvailable"));
    mPaths->mMinimumDepthPosition = new MinimumDepthPosition(this, QStringLiteral("minimumDepthPosition"));
    mPaths->mMaximumDepthPosition = new MaximumDepthPosition(this, QStringLiteral("maximumDepthPosition"));
    mPaths->mMinimumRelativeDepthPosition
        = new MinimumRelativeDepthPosition(this, QStringLiteral("minimumRelativeDepthPosition"));
    mPaths->mMaximumRelativeDepthPosition
        = new MaximumRelativeDepthPosition(this, QStringLiteral("maximumRelativeDepthPosition"));
    // The power leaves come late in the order, long after the voltage leaf was put into their part
    // at the top of the body.
    mPower->mScanPower = new ::ScanPower(this, QStringLiteral("scanPower"), phasedArray);
    mPower->mClipperPerBeamPwrDiss
        = new ::ClipperPowerDissipation(this, QStringLiteral("clipperPerBeamPwrDiss"), phasedArray);
    mPower->mDutyCycle = new ::ScanDutyCycle(this, QStringLiteral("dutyCycle"));
    mAddt->mAddtCalStatus = new ADDTCalStatus(this, QStringLiteral("addtCalStatus"));
    mAddt->mAddtDepthReference = new ADDTDepthReference(this, QStringLiteral("addtDepthReference"), 0.0, true);
    // The reference depth follows both ends of the path window, so a change of either one reaches
    // it.
    mAddt->addtDepthReference()->addDependency(mPaths->startPath());
    mAddt->addtDepthReference()->addDependency(mPaths->stopPath());
    mAddt->mAddtKFactor = new ADDTKFactor(this, QStringLiteral("addtKFactor"));
    mAddt->mAddtDepthCalculated = new ADDTDepthCalculated(this, QStringLiteral("addtDepthCalculated"));

    // Links of the scan itself: checkValue() reads the number of probes and the full-aperture
    // leaf, so its verdict can change with them although no child of the scan has changed.
    addDependency(config.probes());
    addDependency(mIndex);
    addDependency(config.fullAperturePrLeaf());
    // isApplicable() refuses the gate leaves while the interface trigger is off. They must follow
    // the switch for that answer to be taken up again when it changes.
    for (param::Param* gate : { static_cast<param::Param*>(mIft->iftGateStart()),
             static_cast<param::Param*>(mIft->iftGateRange()), static_cast<param::Param*>(mIft->iftGateThreshold()),
             static_cast<param::Param*>(mIft->iftGateType()) })
        gate->addDependency(mIft->iftActive());
}

// Pure virtual in the header, which keeps the class abstract, yet it needs a body because the
// derived destructors call it. It also has to stand where the part types are complete, as the
// unique_ptr members delete them.
Scan::~Scan() = default;

// Cannot be done in the Scan constructor: while a base is being built, virtual calls stop at the
// base, so getBeamQty() would answer with the version below that knows no number.
void Scan::announceClass()
{
    Transaction guard(false);
    mType->markDirty();
    // Decided by the constructor's flag, not by isPhasedArray(), which reads the very leaf that
    // has just been marked dirty.
    if (mPhasedArray)
        mElements->beamQty()->markDirty();
    markAffected();
}

// Moves the children one at a time, each behind the one before, so they end up in the order of the
// list with "tcg" last. Changing the list changes the order of the children in the XML.
void Scan::moveCalibrationChildrenToEnd()
{
    // Children that a later part of the scan builds are skipped until then.
    static const char* const tail[] = { "sensitivityCurve", "wedgeDelayCurve", "dacCurveList", "tcgCurveList",
        "sensitivityCalStatus", "wedgeDelayCalStatus", "dacCalStatus", "tcg" };
    for (const char* name : tail) {
        if (const Param* child = findChild(QLatin1String(name), 0))
            moveChildToEnd(*child);
    }
}

// Goes by the value of the type leaf, whereas isPhasedArrayClass() gives the flag fixed at
// construction. Code that runs while the type is not yet computed needs the flag.
bool Scan::isPhasedArray() const
{
    const int type = mType->value().toInt();
    return type == enums::Scan::Type::Sectorial || type == enums::Scan::Type::Linear;
}

// Not simply the opposite of isPhasedArray(): a type outside the four named in these two methods
// gets false from both.
bool Scan::isMono() const
{
    const int type = mType->value().toInt();
    return type == enums::Scan::Type::Conventional || type == enums::Scan::Type::TOFD;
}

// The watch object lasts for this one statement, so the scan keeps no record of the guard. Whoever
// registers a guard has to pass the same one to unwatchCalibrationInputs().
void Scan::watchCalibrationInputs(param::Param* guard)
{
    CalibrationInputsWatch().watch(this, guard);
}

void Scan::unwatchCalibrationInputs(param::Param* guard)
{
    // A fresh watch knows no selections, so it must remember this scan's before it can take the
    // guard off them. Without remember() there would be nothing to unregister from.
    CalibrationInputsWatch watch;
    watch.remember(this);
    watch.unwatch(guard);
}

ScanList* Scan::scanList() const
{
    // Null when the scan has no parent or when its parent is another kind of param, so callers
    // have to test the result.
    return dynamic_cast<ScanList*>(const_cast<param::Param*>(parentParam()));
}

device::UT* Scan::selectedDevice() const
{
    return ConfigContext::in(this).selectedDevice();
}

// The base class knows no beams and reports failure. The returned 0 is a filler, not a count, so a
// caller must look at `ok` first.
unsigned Scan::getBeamQty(bool& ok) const
{
    ok = false;
    return 0;
}

Probe* Scan::probeTx() const
{
    return mElements->probeNameTx()->item();
}

Probe* Scan::probeRx() const
{
    return mElements->probeNameRx()->item();
}

namespace {

// The selection signals a missing probe by throwing, so the lookup is tried and its result
// dropped. Only ChildNotFoundException means "no probe"; any other exception goes on to the
// caller.
bool checkProbe(const Probe::ItemSelection* selection, QString& reason)
{
    try {
        selection->item();
        return true;
    } catch (const param::ChildNotFoundException&) {
        // A null string means the caller wants no text. An empty but non-null one, such as
        // QString(""), is filled. The text replaces what was there, while checkValue() appends.
        if (!reason.isNull())
            reason = QCoreApplication::translate(
                "Parameter::Scan", "No probe selected or no appropriate probe available.");
        return false;
    }
}

} // namespace

bool Scan::checkProbeTx(QString& reason) const
{
    return checkProbe(mElements->probeNameTx(), reason);
}

bool Scan::checkProbeRx(QString& reason) const
{
    return checkProbe(mElements->probeNameRx(), reason);
}

// The second scan of its list is shown as "S2 - " and the user type's text. Without a valid user
// type the bare number remains, and without a parent the name is empty.
QString Scan::uiNameShort() const
{
    const Param* parent = parentParam();
    if (!parent)
        return QString();
    QString reason;
    if (mUserType->isValid(reason)) {
        // The list holds non-const pointers, hence the cast; nothing is changed through it. A scan
        // its parent does not list gets position -1 and is shown as number 0.
        const int position = parent->children().indexOf(const_cast<Scan*>(this));
        const QString number = position < 0 ? QStringLiteral("0") : QString::number(position + 1);
        // Both places are filled by a single arg() call, so a percent sign in the type's text is
        // not taken for another placeholder.
        return QCoreApplication::translate("Parameter::Scan", "S%1 - %2")
            .arg(number, mUserType->contentsString());
    }
    return numberedName();
}

// Counts from one: position 0 gives "S1". Unlike uiNameShort(), a scan without a parent still gets
// a name, "S0".
QString Scan::numberedName() const
{
    const Param* parent = parentParam();
    const int position = parent ? parent->children().indexOf(const_cast<Scan*>(this)) : -1;
    const QString number = position < 0 ? QStringLiteral("0") : QString::number(position + 1);
    return QCoreApplication::translate("Parameter::Scan", "S%1").arg(number);
}

// Brings older XML to the present form step by step, then loads it as usual. The steps add up:
// version 3 passes through all three, version 5 or 6 only through the averaging step.
void Scan::loadXml(const QDomElement& element)
{
    const unsigned version = xmlVersionOf(element);
    // Has to stay in step with xmlVersion(). Any other number takes the path below, so a higher
    // one is copied, meets none of the conditions and is loaded unchanged.
    if (version == 7) {
        Param::loadXml(element);
        return;
    }
    // Older forms are converted on a copy: the caller's document stays as it
    // was.
    QDomElement copy = element.cloneNode(true).toElement();
    if (version < 5) {
        // The acquisition frequency belonged to the inspection before.
        const QDomElement root = element.ownerDocument().documentElement();
        // The configuration may be the document's root or a child of it. If it is neither, the
        // lookups that follow run on null elements and yield null, and nothing is added.
        const QDomElement config = root.tagName() == QLatin1String("config")
            ? root
            : root.firstChildElement(QStringLiteral("config"));
        const QDomElement frequency = config.firstChildElement(QStringLiteral("inspection"))
                                          .firstChildElement(QStringLiteral("acquisitionFreqSelect"));
        // Appending a node that already has a parent would move it. The clone leaves the
        // inspection's element in the caller's document, where the other scans still have to find
        // it.
        if (!frequency.isNull())
            copy.appendChild(frequency.cloneNode(true));
    }
    // The single filter of old files becomes the first entry of the list. The entry's tag comes
    // from the first existing child, so the list must not be empty.
    if (version < 4 && mGain->filtersSelections()->count() > 0) {
        QDomElement filters = copy.ownerDocument().createElement(QStringLiteral("filtersSelections"));
        copy.appendChild(filters);
        QDomElement old = copy.firstChildElement(QStringLiteral("filterSelect"));
        if (!old.isNull()) {
            // Renamed to the name of the list's first child, then moved from the scan's level into
            // the new element.
            old.setTagName(mGain->filtersSelections()->children().first()->objectName());
            filters.appendChild(old);
        }
    }
    // The old setting is stored as an exponent and becomes a plain count: a value of 3 gives 1 <<
    // 3 = 8, and 0 gives 1.
    if (version <= 6) {
        QDomElement averaging = copy.firstChildElement(QStringLiteral("averaging"));
        if (!averaging.isNull()) {
            enums::Scan::Averaging::E value = enums::Scan::Averaging::Disabled;
            // Text that is not recognised, or a value beyond Over32, leaves the "averaging"
            // element in place and adds no quantity.
            if (enums::Scan::Averaging::Value::fromString(
                    value, averaging.attribute(QStringLiteral("leafValue")))
                && int(value) <= enums::Scan::Averaging::Over32) {
                QDomElement quantity
                    = copy.ownerDocument().createElement(QStringLiteral("signalReprocessingQty"));
                quantity.setAttribute(QStringLiteral("leafValue"), QString::number(1u << int(value)));
                // The quantity takes the place of the old element, so the copy never carries both
                // forms of one setting.
                copy.appendChild(quantity);
                copy.removeChild(averaging);
            }
        }
    }
    Param::loadXml(copy);
}

// Rules on the interface trigger, its gate leaves and the published ADDT leaves. What is not
// refused here goes on to the base, which has the last word, except for the ADDT leaves.
bool Scan::isApplicable(const Param* child) const
{
    using T = enums::Scan::Type;
    if (child && child == mIft->iftActive()) {
        // Sectorial and TOFD scans have no interface trigger, and a linear one has it only without
        // pitch-catch. The remaining types leave the answer to the base.
        switch (mType->value().toInt()) {
        case T::Sectorial:
        case T::TOFD:
            return false;
        case T::Linear: {
            Transaction read(true);
            if (mElements->pitchCatch()->value().value())
                return false;
            break;
        }
        default:
            break;
        }
    } else if (mIft->isGateLeaf(child)) {
        Transaction read(true);
        if (!mIft->iftActive()->value().value())
            return false;
    } else if (mAddt->isPublishedLeaf(child)) {
        // Decided by the calibration status alone: until it is Accepted these leaves do not apply,
        // and the base is not asked.
        return mAddt->addtCalStatus()->value() == enums::CalibrationStatus::Accepted;
    }
    return Param::isApplicable(child);
}

// Returns 0 at the first condition that fails, so `reason` gains the text of one problem at a
// time. With none found the base decides.
int Scan::checkValue(QString& reason) const
{
    Transaction read(true);
    const ConfigContext& config = ConfigContext::in(this);
    if (config.probes()->count() == 0) {
        if (!reason.isNull())
            reason += path() + QLatin1Char('\n') + QStringLiteral("Requires at least 1 probe");
        return 0;
    }
    // The order of the tests matters: the search for a conflict runs only with full aperture off
    // and a valid focal law list.
    if (!config.fullAperturePrLeaf()->value().value() && mFocalLaws->focalLawList()->isValid()
        && hasTxRxMuxConflict()) {
        if (!reason.isNull())
            reason += QCoreApplication::translate("Parameter::NbElementsUsed",
                "Same channel is used as TX and RX but with two different muxes.");
        return 0;
    }
    // Only a limit of 0 counts here, meaning the product lacks that kind of scan altogether. The
    // number of scans is not compared with the limit in this method.
    const int paMax = ProductReadings::limit(this, QStringLiteral("limits/PA/scanQtyMax"), 4);
    const int utMax = ProductReadings::limit(this, QStringLiteral("limits/UT/scanQtyMax"), 2);
    if (paMax == 0 && isPhasedArray()) {
        if (!reason.isNull())
            reason += QCoreApplication::translate(
                "Product", "This product does not support Phased Array setups.");
        return 0;
    }
    if (utMax == 0 && isMono()) {
        if (!reason.isNull())
            reason += QCoreApplication::translate(
                "Product", "This product does not support Mono Element setups.");
        return 0;
    }
    return Param::checkValue(reason);
}

// The scan's frame is that of the receive probe's wedge, which matters when transmit and receive
// probes differ.
param::TransformStack Scan::transform(const param::Transform* reference) const
{
    try {
        return probeRx()->wedge()->transform(reference);
    } catch (const param::ChildNotFoundException& e) {
        // A missing receive probe is logged and not passed on, so callers still get a frame while
        // no probe is selected.
        logger::warn(
            QStringLiteral("virtual const zel::param::TransformStack zel::config::Scan::transform(const "
                           "zel::param::Transform*) const")
            + QStringLiteral(" exception: ") + e.message());
        // The fallback is the system's own transform to the same reference, read within a
        // transaction.
        Transaction read(true);
        return param::System::instance()->transform(reference);
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan, ScanGroup)

} // namespace zel::config
