/*
 * Builds the leaves that phased-array scans add to a scan, namely the focal distance and the
 * sensitivity and wedge delay calibrations with their zones, and keeps them consistent. The
 * constructor creates the leaves in the order in which they need each other and then registers
 * them as inputs of the focal laws and as guards of the calibrations. Loading brings elements of
 * the first XML version to the present names and accepts or drops the curves found there. The
 * checks refuse single-element probes before the base class looks at anything else. Changes that
 * affect the laws announce themselves to the device before the value is stored.
 */
#include "config/scans/scanpa.h"

#include "config/curves/daccurvelist.h"
#include "config/curves/tcgcurvelist.h"
#include "config/geometry/devicesetupnotice.h"
#include "config/geometry/probe.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/wizardtcgparams.h"

#include "flc/scaninput.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "paramsys/watcher.h"

#include <QCoreApplication>
#include <QDomElement>

namespace zel::config {

using param::Transaction;
using RefType = enums::wizard::ReferenceType;

ScanPA::ScanPA(param::Param* parent, const QString& name)
    : Scan(parent, name, true)
{
    Transaction guard(false);
    mFocalDistance = new FocalDistance(this, QStringLiteral("focalDistance"), 30.0, true);

    // From here on a leaf is built before those that take it as an argument: a status before its
    // curve, a reference type before its zone. Moving one below its user would hand over a pointer
    // that is not set yet.
    mSensitivityCalStatus = new SensitivityCalStatus(this, QStringLiteral("sensitivityCalStatus"));
    mSensitivityReferenceType = new SensitivityReferenceType(
        this, QStringLiteral("sensitivityReferenceType"), RefType::Value(RefType::Radius));
    mSensitivityAmplitudeTolerance
        = new SensitivityAmplitudeTolerance(this, QStringLiteral("sensitivityAmplitudeTolerance"), 5.0, true);
    mSensitivityAmpToleranceAdjLow
        = new SensitivityAmpToleranceAdjLow(this, QStringLiteral("sensitivityAmpToleranceAdjLow"));
    mSensitivityAmpToleranceAdjHi
        = new SensitivityAmpToleranceAdjHi(this, QStringLiteral("sensitivityAmpToleranceAdjHi"));
    mSensitivityCurve = new SensitivityCurve(this, QStringLiteral("sensitivityCurve"), mSensitivityCalStatus);
    mSensitivityCorrection = new SensitivityCorrection(this, QStringLiteral("sensitivityCorrection"));
    mSensitivityZone = makeZone(QStringLiteral("sensitivityZone"), mSensitivityReferenceType, false);

    mWedgeDelayCalStatus = new WedgeDelayCalStatus(this, QStringLiteral("wedgeDelayCalStatus"));
    mWedgeDelayReferenceType = new WedgeDelayReferenceType(
        this, QStringLiteral("wedgeDelayReferenceType"), RefType::Value(RefType::Radius));
    mWedgeDelayReference = new WedgeDelayReference(this, QStringLiteral("wedgeDelayReference"), 15.0, true);
    mWedgeDelayTolerance = new WedgeDelayTolerance(this, QStringLiteral("wedgeDelayTolerance"), 1.0, true);
    mWedgeDelayToleranceAdjLow
        = new WedgeDelayToleranceAdjLow(this, QStringLiteral("wedgeDelayToleranceAdjLow"));
    mWedgeDelayToleranceAdjHi
        = new WedgeDelayToleranceAdjHi(this, QStringLiteral("wedgeDelayToleranceAdjHi"));
    mWedgeDelayBucketsPerBeam = new param::LeafT<BaseType<unsigned int>>(
        this, QStringLiteral("wedgeDelayBucketsPerBeam"), 0u, false);
    mWedgeDelayStartPath
        = new param::LeafT<datatype::TravelLength>(this, QStringLiteral("wedgeDelayStartPath"), 0.0, true);
    mWedgeDelayRangePath
        = new param::LeafT<datatype::TravelLength>(this, QStringLiteral("wedgeDelayRangePath"), 0.0, true);
    mNcFocalLawList = new FocalLawList(this, QStringLiteral("ncFocalLawList"), false);
    mWedgeDelayCurve = new WedgeDelayCurve(this, QStringLiteral("wedgeDelayCurve"), mWedgeDelayCalStatus);
    mWedgeDelayCorrection = new WedgeDelayCorrection(this, QStringLiteral("wedgeDelayCorrection"));
    mWedgeDelayZone = makeZone(QStringLiteral("wedgeDelayZone"), mWedgeDelayReferenceType, false);

    // The wizard's reflector type, when its group has one.
    auto* reflector = dynamic_cast<ReferenceLeaf*>(tcg().tcg()->findChild(QStringLiteral("reflectorType"), 0));
    // The reflector is null when the group has no such leaf or has one of another type, and the
    // zone is then built with a null reference type.
    mTcgWizardZone = makeZone(QStringLiteral("tcgWizardZone"), reflector, true);

    markAffected();
    // checkValue judges the probes behind these two selections, so a change of either has to reach
    // the scan.
    addDependency(elements().probeNameTx());
    addDependency(elements().probeNameRx());
    // fillFlcStructs hands both the focal distance and the wedge delay correction to the law
    // calculation, so both count as inputs of this list.
    focalLaws().focalLawList()->addInput(mFocalDistance);
    focalLaws().focalLawList()->addInput(mWedgeDelayCorrection);
    // This second list takes the focal distance but not the wedge delay correction as an input.
    mNcFocalLawList->addInput(mFocalDistance);
    // Both calibrations fall back to None when a common calibration input
    // changes.
    mSensitivityWatch.watch(this, mSensitivityCalStatus->guard());
    mWedgeDelayWatch.watch(this, mWedgeDelayCalStatus->guard());
    // The pulser voltage and the focal distance invalidate the TCG and DAC
    // calibrations.
    for (CalibrationStatus* status :
        { static_cast<CalibrationStatus*>(tcg().tcg()->calStatus()), static_cast<CalibrationStatus*>(dac().dacCalStatus()) }) {
        status->guard()->addDependency(power().voltageLeaf());
        status->guard()->addDependency(mFocalDistance);
    }
}

// Builds one zone, its leaves named after the prefix, such as sensitivityZoneMin and
// sensitivityZoneBeamStart. The constructor arguments fix the order: the limits come first, then
// the start, which takes both of them, then the range, which takes the maximum and the start. The
// points come last because they take the start, the range and both beam leaves. The returned
// structure holds plain pointers, with the scan passed to each leaf as its parent.
ScanPA::Zone ScanPA::makeZone(const QString& prefix, ReferenceLeaf* referenceType, bool wizardZone)
{
    Zone zone;
    zone.min = new CalibrationZoneLimit(
        this, prefix + QStringLiteral("Min"), CalibrationZoneLimit::Minimum, wizardZone, referenceType);
    zone.max = new CalibrationZoneLimit(
        this, prefix + QStringLiteral("Max"), CalibrationZoneLimit::Maximum, wizardZone, referenceType);
    zone.start = new CalibrationZoneUserStart(
        this, prefix + QStringLiteral("Start"), referenceType, zone.min, zone.max);
    zone.range = new CalibrationZoneUserRange(
        this, prefix + QStringLiteral("Range"), referenceType, zone.max, zone.start);
    zone.beamStart = new CalibrationZoneBeamStart(this, prefix + QStringLiteral("BeamStart"));
    zone.beamRange = new CalibrationZoneBeamRange(this, prefix + QStringLiteral("BeamRange"), zone.beamStart);
    zone.points = new CalibrationZonePoints(this, prefix + QStringLiteral("Points"), wizardZone,
        referenceType, zone.start, zone.range, zone.beamStart, zone.beamRange);
    return zone;
}

// The guards are fetched from the two status leaves, which must therefore still exist. The
// destructor body runs before the base class is torn down, which is why the watches are taken off
// here.
ScanPA::~ScanPA()
{
    // The watches go before the children, the wedge delay's first; neither
    // throws nor touches a selection already gone.
    mWedgeDelayWatch.unwatch(mWedgeDelayCalStatus->guard());
    mSensitivityWatch.unwatch(mSensitivityCalStatus->guard());
}

void ScanPA::loadXml(const QDomElement& element)
{
    // From version 2 on the element already carries the present names and is loaded as it stands.
    if (xmlVersionOf(element) >= 2) {
        Scan::loadXml(element);
        return;
    }
    // Version 1 named the curves after their corrections; renamed on a copy,
    // so that the caller's document stays as it was.
    QDomElement copy = element.cloneNode(true).toElement();
    // Changing the tag name in place keeps an element's content and position. An element that is
    // absent comes back null and is skipped, so a file may hold one curve, both or neither.
    for (const auto& rename :
        { qMakePair(QStringLiteral("sensitivityCorrection"), QStringLiteral("sensitivityCurve")),
            qMakePair(QStringLiteral("wedgeDelayCorrection"), QStringLiteral("wedgeDelayCurve")) }) {
        QDomElement old = copy.firstChildElement(rename.first);
        if (!old.isNull())
            old.setTagName(rename.second);
    }
    Scan::loadXml(copy);
    Transaction guard(false);
    // Read after the load, because the curves have to be measured against the beams of the loaded
    // scan and not against those it had before.
    const unsigned beams = elements().beamQty()->value().value();
    const std::pair<ACCurveParam*, CalibrationStatus*> calibrations[]
        = { { mSensitivityCurve, mSensitivityCalStatus }, { mWedgeDelayCurve, mWedgeDelayCalStatus } };
    for (const auto& [curve, status] : calibrations) {
        // A curve needs one point per beam. With 61 beams, a curve of 61 points makes its
        // calibration Accepted, while one of 31 points is cleared and its status is left as the
        // load set it.
        if (unsigned(curve->value().size()) == beams)
            status->setValue(enums::CalibrationStatus::Value(enums::CalibrationStatus::Accepted));
        else
            curve->clearPoints();
    }
}

bool ScanPA::isApplicable(const Param* child) const
{
    // Averaging and signal reprocessing are ruled out for phased-array scans before the base class
    // is asked. A null child goes straight to the base class.
    if (child && (child == sampling().averaging() || child == sampling().signalReprocessing()))
        return false;
    return Scan::isApplicable(child);
}

namespace {

QString phasedArrayProbesText()
{
    return QCoreApplication::translate(
        "Parameter::ScanPA", "Incompatible Probe Selected. Phased-array scans require phased-array probes.");
}

// False, with the refusal's text, when the selection names a single-element
// probe; a missing probe is the base check's to name.
bool refusesMonoProbe(const Probe::ItemSelection* selection, QString& reason)
{
    // True lets the selection pass, so the callers can join this test to the base check with a
    // logical and. The cast relies on the selection's items being probes.
    try {
        if (!static_cast<const Probe*>(selection->item())->isMono())
            return true;
    } catch (const param::ChildNotFoundException&) {
        return true;
    }
    if (!reason.isNull())
        reason = phasedArrayProbesText();
    return false;
}

} // namespace

bool ScanPA::checkProbeTx(QString& reason) const
{
    Transaction read(true);
    // The kind of probe is tested first: a single-element probe gets its own text, and the base
    // check, which could replace it, does not run.
    return refusesMonoProbe(elements().probeNameTx(), reason) && Scan::checkProbeTx(reason);
}

bool ScanPA::checkProbeRx(QString& reason) const
{
    Transaction read(true);
    // Same order as for the transmitting probe, applied to the receiving selection.
    return refusesMonoProbe(elements().probeNameRx(), reason) && Scan::checkProbeRx(reason);
}

int ScanPA::checkValue(QString& reason) const
{
    Transaction read(true);
    // Appends to the reason, where the probe checks replace it, so text gathered earlier is kept.
    // The result 0 refuses the value.
    const auto phasedArrayText = [&reason] {
        if (!reason.isNull())
            reason += phasedArrayProbesText();
        return 0;
    };
    // Either look-up can throw when no probe is found. The base check is reached only once both
    // probes exist and neither is single-element.
    try {
        if (probeTx()->isMono())
            return phasedArrayText();
        if (probeRx()->isMono())
            return phasedArrayText();
    } catch (const param::ChildNotFoundException&) {
        if (!reason.isNull())
            reason += QCoreApplication::translate(
                "Parameter::Scan", "No probe selected or no appropriate probe available.");
        return 0;
    }
    return Scan::checkValue(reason);
}

bool ScanPA::fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
    flc::ProbeWedgeInput& receiving, bool applyCorrection) const
{
    // The base class goes first because the beam count in the structure is compared with the
    // correction table below.
    if (!Scan::fillFlcStructs(scan, transmitting, receiving, applyCorrection))
        return false;
    Transaction read(true);
    if (!mFocalDistance->isValid())
        return false;
    scan.focalDistance = scan.focalDistanceTx = mFocalDistance->value().value();
    // Cleared even when no correction is to be applied, so that delays from an earlier fill of the
    // same structure do not stay behind.
    scan.wedgeDelayCorrection.clear();
    if (applyCorrection && mWedgeDelayCorrection->isValid()) {
        const QList<datatype::Lapse>& table = mWedgeDelayCorrection->value();
        // An empty table stands for no correction and is accepted. Otherwise the table needs one
        // delay per beam: 30 delays for 31 beams would leave a beam without its own, so the fill
        // fails.
        if (!table.isEmpty() && unsigned(table.size()) != scan.beamQty)
            return false;
        scan.wedgeDelayCorrection.reserve(table.size());
        for (const datatype::Lapse& delay : table)
            scan.wedgeDelayCorrection.append(delay.value());
    }
    return true;
}

// --- focal distance, statuses, reference types ---

bool ScanPA::FocalDistance::setValue(const datatype::Length& v)
{
    Transaction guard(false);
    // A distance that isEqual takes for the present one ends here with false, so the device gets
    // no notice and nothing is stored.
    if (isEqual(value(), v))
        return false;
    // Sent before the value changes, so that the device is told while the old distance still
    // applies.
    DeviceSetupNotice::send(this);
    return LeafInput::setValue(v);
}

param::Param::WidgetProps ScanPA::FocalDistance::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED;
}

param::Param::WidgetProps ScanPA::SensitivityReferenceType::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED;
}

enums::wizard::ReferenceType::Value ScanPA::SensitivityReferenceType::defaultValue() const
{
    // The same type as the constructor passes for a new scan; change both together, or the initial
    // value and the default will differ.
    return RefType::Value(RefType::Radius);
}

bool ScanPA::WedgeDelayReferenceType::setValue(const enums::wizard::ReferenceType::Value& v)
{
    Transaction guard(false);
    // Choosing the present type again returns false and sends no notice, so a running device is
    // not stopped for nothing.
    if (v == value())
        return false;
    // As the reference does: a running device stops for the new laws and
    // starts again on them, instead of the change being refused.
    DeviceSetupNotice::send(this);
    return LeafInput::setValue(v);
}

bool ScanPA::WedgeDelayCalStatus::setValue(const enums::CalibrationStatus::Value& v)
{
    Transaction guard(false);
    // Only the notice depends on a change. Unlike the focal distance, an unchanged status is still
    // handed to the base class, whose result is returned.
    if (v != value())
        DeviceSetupNotice::send(this);
    return CalibrationStatus::setValue(v);
}

param::Param::WidgetProps ScanPA::WedgeDelayReferenceType::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED;
}

enums::wizard::ReferenceType::Value ScanPA::WedgeDelayReferenceType::defaultValue() const
{
    // Has to agree with the initial type given to this leaf in the ScanPA constructor, as for the
    // sensitivity's reference type.
    return RefType::Value(RefType::Radius);
}

param::Param::WidgetProps ScanPA::SensitivityAmplitudeTolerance::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
}

ZEL_PARAM_VOCABULARY_DEFINE(ScanPA::FocalDistance, LeafInput, "FocalDistance", "Focal Dist", "Focal Distance",
    "help/en/scan_focal_distance.html",
    "Focal distance, please refer to help for advice on setting focal distance for different inspections.")
ZEL_PARAM_VOCABULARY_DEFINE(ScanPA::SensitivityCalStatus, CalibrationStatus, "SensitivityCalStatus",
    "Sensitivity Cal Status", "Sensitivity Cal Status", "",
    "Calibration status of the Angular Corrected Gain.")
ZEL_PARAM_VOCABULARY_DEFINE(ScanPA::WedgeDelayCalStatus, CalibrationStatus, "WedgeDelayCalStatus",
    "Wedge Delay Cal Status", "Wedge Delay Cal Status", "", "Calibration status of wedge delay.")
ZEL_PARAM_VOCABULARY_DEFINE(ScanPA::SensitivityReferenceType, LeafInput, "SensitivityReferenceType",
    "Ref Type", "Reference Type", "", "Sensitivity reference type.")
ZEL_PARAM_VOCABULARY_DEFINE(ScanPA::WedgeDelayReferenceType, LeafInput, "WedgeDelayReferenceType", "Ref Type",
    "Reference Type", "", "Wedge delay reference type.")
ZEL_PARAM_VOCABULARY_DEFINE(ScanPA::SensitivityAmplitudeTolerance, LeafInput, "SensitivityAmplitudeTolerance",
    "Amp Tolerance", "Amplitude Tolerance", "",
    "The acceptable tolerance around the desired reference amplitude.")

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA, Scan)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::FocalDistance, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::SensitivityCalStatus, CalibrationStatus)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::WedgeDelayCalStatus, CalibrationStatus)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::SensitivityReferenceType, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::WedgeDelayReferenceType, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::SensitivityAmplitudeTolerance, LeafInput)

} // namespace zel::config
