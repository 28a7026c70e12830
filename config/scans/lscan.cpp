/*
 * Turns the settings of a linear phased-array scan into input for the focal-law calculation and
 * keeps leaves that depend on one another in step. Control runs down a chain: the tandem toggle
 * gates auto-find, and auto-find decides how the transmit focal distance is derived and whether
 * the angle applies. The scan's constructor registers these leaves as inputs of the law list, and
 * fillFlcStructs() hands their values over. In auto-find, data also flows back from the first
 * computed law into the angle, so a busy flag breaks the loop.
 */
#include "config/scans/lscan.h"

#include "config/curves/calibrationstatus.h"
#include "config/geometry/configcontext.h"
#include "config/geometry/devicesetupnotice.h"
#include "config/geometry/part.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/geometry/prefscontext.h"
#include "config/scans/wizardtcgparams.h"
#include "config/scans/wizardvelocityparams.h"

#include "flc/scaninput.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QCoreApplication>

#include <cmath>

namespace zel::config {

using param::Transaction;

namespace {

// The cast is unchecked, so the leaf's direct parent must be an LScan. AngleReadBack has a null
// parent and therefore keeps its own scan pointer.
const LScan* scanOf(const param::Param* leaf)
{
    return static_cast<const LScan*>(leaf->parentParam());
}

constexpr param::Param::WidgetProps shownAndPlayed
    = param::Param::WP_SHORTMENU_VISIBLE | param::Param::WP_PLAYMODE_ENABLED;

unsigned apertureOf(const LScan* scan)
{
    return scan->elements().activatedElements()->value().value();
}

} // namespace

// --- tandem ---

LScan::TandemModeToggle::TandemModeToggle(LScan* scan)
    : LeafInput(scan, QStringLiteral("tandemModeToggle"), false, false)
{
    Transaction guard(false);
    addDependency(scan->elements().pitchCatch());
    addDependency(scan->userType());
}

bool LScan::TandemModeToggle::isShown() const
{
    Transaction read(true);
    const LScan* scan = scanOf(this);
    return ConfigContext::in(this).fullAperturePrLeaf()->value().value()
        && scan->elements().pitchCatch()->value().value()
        && scan->userType()->value().toInt() == enums::Scan::UserType::LinearPC;
}

// Looser than isShown(): the full-aperture setting is not asked here, so the toggle can be
// applicable and yet hidden.
bool LScan::TandemModeToggle::isApplicable(const Param* child) const
{
    Transaction read(true);
    const LScan* scan = scanOf(this);
    if (!scan->elements().pitchCatch()->value().value()
        || scan->userType()->value().toInt() != enums::Scan::UserType::LinearPC)
        return false;
    return LeafInput::isApplicable(child);
}

void LScan::TandemModeToggle::notifyDependencyAffected(const Param* dependency)
{
    // Cleared before the base handles the change, so that a tandem mode the user can no longer see
    // does not stay on.
    if (!isShown())
        setValue(false);
    LeafInput::notifyDependencyAffected(dependency);
}

param::Param::WidgetProps LScan::TandemModeToggle::widgetProperties() const
{
    return shownAndPlayed;
}

ZEL_PARAM_VOCABULARY_DEFINE(LScan::TandemModeToggle, LeafInput, "TandemModeToggle", "Tandem", "Tandem mode",
    "", "Use to make tandem scan")

LScan::TandemAutoFindAngle::TandemAutoFindAngle(LScan* scan)
    : LeafInput(scan, QStringLiteral("tandemAutoFindAngle"), false, false)
{
    Transaction guard(false);
    addDependency(scan->tandemModeToggle());
}

bool LScan::TandemAutoFindAngle::isShown() const
{
    Transaction read(true);
    const LScan* scan = scanOf(this);
    const TandemModeToggle* tandem = scan->tandemModeToggle();
    // One probe transmits and receives.
    return tandem->value().value() && tandem->isShown()
        && scan->elements().probeNameTx()->value().value() == scan->elements().probeNameRx()->value().value();
}

bool LScan::TandemAutoFindAngle::isApplicable(const Param* child) const
{
    // Follows the toggle's applicability, not its value, so this leaf may apply while tandem mode
    // is off and isShown() is false.
    if (!scanOf(this)->tandemModeToggle()->isApplicable())
        return false;
    return LeafInput::isApplicable(child);
}

void LScan::TandemAutoFindAngle::notifyDependencyAffected(const Param* dependency)
{
    if (!isShown())
        setValue(false);
    LeafInput::notifyDependencyAffected(dependency);
}

param::Param::WidgetProps LScan::TandemAutoFindAngle::widgetProperties() const
{
    return shownAndPlayed;
}

ZEL_PARAM_VOCABULARY_DEFINE(LScan::TandemAutoFindAngle, LeafInput, "TandemAutoFindAngle", "Auto Find Angle",
    "Auto Find Angle mode", "", "Use to find the optimized angle in tandem mode")

// --- transmit focal distance ---

LScan::FocalDistanceTx::FocalDistanceTx(LScan* scan)
    : LeafOutput(scan, QStringLiteral("focalDistanceTx"), true)
{
    // The toggle and auto-find are taken from the scan while it is being constructed, so LScan
    // must declare both ahead of this member.
    Transaction guard(false);
    addDependency(scan->focalDistance());
    addDependency(scan->tandemModeToggle());
    // Whether auto-find is offered decides the value too.
    addDependency(scan->tandemAutoFindAngle());
    addDependency(ConfigContext::in(scan).part()->thickness());
}

// Without auto-find on offer the scan's focal distance is taken unchanged; otherwise it is
// mirrored. Whether auto-find is switched on is not asked, only whether it is shown. A false
// return leaves mValue untouched, and checkValue() then reports the leaf as invalid.
bool LScan::FocalDistanceTx::recalculate()
{
    const LScan* scan = scanOf(this);
    const double focal = scan->focalDistance()->value().value();
    if (!scan->tandemAutoFindAngle()->isShown()) {
        mValue = focal;
        return true;
    }
    {
        // The overlays then show the beam's first skip.
        Transaction guard(false);
        // Comes ahead of the thickness test, so it happens even when no distance can be computed.
        // Missing preferences, a locked leaf and a value already at 1 are passed over.
        PrefsContext* prefs = PrefsContext::ofSystem();
        param::LeafT<BaseType<unsigned int>>* halfSkip = prefs ? prefs->halfSkipLeaf() : nullptr;
        if (halfSkip && !halfSkip->isLocked() && halfSkip->value().value() != 1u)
            halfSkip->setValue(BaseType<unsigned int>(1u));
    }
    const double thickness = ConfigContext::in(this).part()->thickness()->value().value();
    // A plate without thickness has no next skip to mirror the focus about.
    if (!std::isfinite(thickness) || thickness <= 0.0 || !std::isfinite(focal))
        return false;
    // With thickness 10 and focal distance 25, skips is 2, the mirror plane lies at 30 and the
    // result is 35. A distance exactly on a multiple, such as 20, is mirrored about the following
    // one, 30, and gives 40.
    const double skips = std::trunc(focal / thickness);
    const double mirrored = 2.0 * thickness * (skips + 1.0) - focal;
    mValue = std::floor(100.0 * mirrored + 0.5) / 100.0;
    return true;
}

int LScan::FocalDistanceTx::checkValue(QString& reason) const
{
    Transaction read(true);
    // Asking for the value first gives recalculate() its chance; a leaf still dirty afterwards is
    // one it could not compute.
    value();
    if (isDirty()) {
        if (!reason.isNull())
            reason += QCoreApplication::translate("Parameter::FocalDistanceTx",
                "The transmit focal distance cannot be found without a part thickness above 0.");
        return 0;
    }
    return LeafOutput::checkValue(reason);
}

bool LScan::FocalDistanceTx::setValue(const datatype::Length& v)
{
    Transaction guard(false);
    // The notice goes out only for a real change, and the comparison has to come before the base
    // stores the new value.
    if (!isEqual(value(), v))
        DeviceSetupNotice::send(this);
    return LeafOutput::setValue(v);
}

ZEL_PARAM_VOCABULARY_DEFINE(LScan::FocalDistanceTx, LeafOutput, "FocalDistanceTx", "Focal Dist TX",
    "Focal Distance", "help/en/scan_focal_distance.html",
    "Focal distance, please refer to help for advice on setting focal distance for different inspections.")

// --- angle ---

LScan::Angle::Angle(LScan* scan)
    : LeafInput(scan, QStringLiteral("angle"), 0.0, true)
{
    Transaction guard(false);
    addDependency(scan->tandemAutoFindAngle());
    addDependency(scan->elements().activatedElements());
}

// Beyond the aperture test, auto-find withdraws the angle only while it is both on and shown; a
// hidden true leaves the angle applicable.
bool LScan::Angle::isApplicable(const Param*) const
{
    Transaction read(true);
    const LScan* scan = scanOf(this);
    // One element cannot steer.
    if (apertureOf(scan) <= 1)
        return false;
    const TandemAutoFindAngle* autoFind = scan->tandemAutoFindAngle();
    if (autoFind->value().value())
        return !autoFind->isShown();
    return true;
}

void LScan::Angle::notifyDependencyAffected(const Param* dependency)
{
    // An aperture change that leaves the angle inapplicable, such as going from 16 elements to 1,
    // resets it to 0. If that write returns true, the base is not called for this notification;
    // otherwise handling falls through to it.
    if (dependency == scanOf(this)->elements().activatedElements() && !isApplicable() && setValue(0.0))
        return;
    LeafInput::notifyDependencyAffected(dependency);
}

bool LScan::Angle::setValue(const datatype::Angle& v)
{
    Transaction guard(false);
    if (!isEqual(value(), v))
        DeviceSetupNotice::send(this);
    return LeafInput::setValue(v);
}

QString LScan::Angle::helpString() const
{
    QString text = QCoreApplication::translate("LScan::Angle", "L-Scan angle");
    if (!isApplicable())
        text += QCoreApplication::translate(
            "LScan::Angle", " (When only 1 element is used, no beam stearing is possible.)");
    return text;
}

ZEL_PARAM_TEXT(LScan::Angle, uiNameShort, "Angle", "Angle")
ZEL_PARAM_TEXT(LScan::Angle, uiNameLong, "Angle", "Angle")
ZEL_PARAM_TEXT(LScan::Angle, helpFile, "Angle", "help/en/scan_angle_lscan.html")

param::Param::WidgetProps LScan::Angle::widgetProperties() const
{
    return shownAndPlayed;
}

// --- double resolution ---

LScan::DoubleResolution::DoubleResolution(LScan* scan)
    : LeafInput(scan, QStringLiteral("doubleResolution"), false, false)
{
    Transaction guard(false);
    addDependency(scan->elements().activatedElements());
}

bool LScan::DoubleResolution::isUiEnabled() const
{
    Transaction read(true);
    return isApplicable() && !isLocked() && apertureOf(scanOf(this)) > 1;
}

void LScan::DoubleResolution::notifyDependencyAffected(const Param* dependency)
{
    if (apertureOf(scanOf(this)) == 1 && setValue(false))
        return;
    LeafInput::notifyDependencyAffected(dependency);
}

int LScan::DoubleResolution::checkValue(QString& reason) const
{
    Transaction read(true);
    // An aperture change to one element switches the option off, but setValue() below does not
    // test the aperture itself, so this check is what marks the combination as invalid.
    if (apertureOf(scanOf(this)) == 1 && value().value()) {
        if (!reason.isNull())
            reason += QCoreApplication::translate("Parameter::DoubleResolution",
                "Double Resolution cannot be active if only one element is used.");
        return 0;
    }
    return LeafInput::checkValue(reason);
}

bool LScan::DoubleResolution::setValue(const Flag& v)
{
    Transaction guard(false);
    if (!isEqual(value(), v))
        DeviceSetupNotice::send(this);
    return LeafInput::setValue(v);
}

param::Param::WidgetProps LScan::DoubleResolution::widgetProperties() const
{
    return shownAndPlayed;
}

ZEL_PARAM_VOCABULARY_DEFINE(LScan::DoubleResolution, LeafInput, "DoubleResolution", "Double Res",
    "Double Resolution", "help/en/scan_double_res.html",
    "Option to double the effective resolution of the array by applying alternate odd and even aperture "
    "sizes.")

// --- the angle read-back ---

LScan::AngleReadBack::AngleReadBack(LScan* scan)
    : Watcher(nullptr, QStringLiteral("angleReadBack"))
    , mScan(scan)
{
    Transaction guard(false);
    addDependency(scan->focalLaws().focalLawList());
}

void LScan::AngleReadBack::notifyDependencyAffected(const Param* input)
{
    // A scan on its way out writes nothing.
    if (mBusy || mScan->isDying() || mScan->isOnDeathRow())
        return;
    // The destructor clears the flag on every way out, an exception from the recalculation
    // included. A flag left set would silence the read-back for good.
    struct Busy
    {
        bool& flag;
        explicit Busy(bool& f)
            : flag(f)
        {
            flag = true;
        }
        ~Busy() { flag = false; }
    } busy(mBusy);
    const TandemAutoFindAngle* autoFind = mScan->tandemAutoFindAngle();
    if (autoFind->value().value() && autoFind->isShown()) {
        FocalLawList* laws = mScan->focalLaws().focalLawList();
        // Brought up to date before reading, or the angle could be copied from laws computed with
        // older inputs.
        laws->recalculateIfDirty();
        const QVector<flc::FocalLawTxRx>& list = laws->value();
        // An empty list leaves the angle as it is. Writing the angle changes an input of the laws,
        // and the notification this causes returns early on mBusy.
        if (!list.isEmpty())
            mScan->angle()->setValue(datatype::Angle::fromRadians(list.first().rx.beamAngle));
    }
    // Not marked affected: the watcher belongs to no branch, so it must never
    // wait in a transaction for a commit that may delete its scan first.
    Q_UNUSED(input)
}

// --- the scan ---

LScan::LScan(param::Param* parent, const QString& name)
    : ScanPA(parent, name)
    , mTandemModeToggle(this)
    , mTandemAutoFindAngle(this)
    , mFocalDistanceTx(this)
    , mAngle(this)
    , mDoubleResolution(this)
    , mVelocityWizardParams(
          new wizard::velocity::linear::Params(this, QStringLiteral("velocityWizardParams")))
    , mAngleReadBack(this)
{
    Transaction guard(false);
    announceClass();
    moveCalibrationChildrenToEnd();
    // getBeamQty() derives the count from exactly these four leaves, so a leaf newly read there
    // has to be added here too. The casts give the braced list the single element type that the
    // loop needs.
    for (param::Param* dependency :
        { static_cast<param::Param*>(&mDoubleResolution), static_cast<param::Param*>(elements().activatedElements()),
            static_cast<param::Param*>(elements().firstActiveElementTx()),
            static_cast<param::Param*>(elements().lastActiveElementTx()) })
        elements().beamQty()->addDependency(dependency);
    // All six are read in fillFlcStructs(); one used there but not listed here could change
    // without the law list learning of it.
    for (param::Param* input :
        { static_cast<param::Param*>(&mTandemModeToggle), static_cast<param::Param*>(&mTandemAutoFindAngle),
            static_cast<param::Param*>(&mAngle), static_cast<param::Param*>(elements().activatedElements()),
            static_cast<param::Param*>(&mDoubleResolution), static_cast<param::Param*>(&mFocalDistanceTx) })
        focalLaws().focalLawList()->addInput(input);
    for (param::Param* input : { static_cast<param::Param*>(&mAngle), static_cast<param::Param*>(elements().activatedElements()),
             static_cast<param::Param*>(&mDoubleResolution) })
        ncFocalLawList()->addInput(input);
    // The calibrations no longer hold once the beams change.
    for (param::Watcher* guardWatcher : { tcg().tcg()->calStatus()->guard(), dac().dacCalStatus()->guard() }) {
        for (param::Param* input :
            { static_cast<param::Param*>(&mAngle), static_cast<param::Param*>(elements().activatedElements()),
                static_cast<param::Param*>(&mDoubleResolution) })
            guardWatcher->addDependency(input);
    }
    // These two also follow the beam count, which can change with the first or last active element
    // while angle, aperture and double resolution stay the same.
    for (param::Watcher* guardWatcher : { sensitivityCalStatus()->guard(), wedgeDelayCalStatus()->guard() }) {
        for (param::Param* input :
            { static_cast<param::Param*>(&mAngle), static_cast<param::Param*>(elements().activatedElements()),
                static_cast<param::Param*>(&mDoubleResolution), static_cast<param::Param*>(elements().beamQty()) })
            guardWatcher->addDependency(input);
    }
}

LScan::~LScan()
{
    // Deleted in the body, so the group is destroyed while the scan's member leaves still exist.
    delete mVelocityWizardParams;
}

// Elements 1 to 64 with 16 to a beam give 64 - 1 - 16 + 2 = 49 positions, or 98 with double
// resolution. When `ok` comes back false, the returned 1 is no count.
unsigned LScan::getBeamQty(bool& ok) const
{
    Transaction read(true);
    if (!elements().lastActiveElementTx()->isValid() || !elements().firstActiveElementTx()->isValid()
        || !elements().activatedElements()->isValid()) {
        ok = false;
        return 1;
    }
    ok = true;
    const qint64 first = elements().firstActiveElementTx()->value().value();
    const qint64 last = elements().lastActiveElementTx()->value().value();
    const qint64 aperture = elements().activatedElements()->value().value();
    if (last < first)
        logger::error(QStringLiteral(
            "WTF lastActiveElementTx.value() < firstActiveElementTx.value() in LScan::getBeamQty()"));
    // In 64 bits: an aperture beyond the range gives a negative count, never
    // an overflow.
    qint64 count = last - first - aperture + 2;
    if (mDoubleResolution.value().value())
        count *= 2;
    // Here `ok` stays true: elements 1 to 10 with 16 to a beam give -5, which is answered with 1,
    // as is a count above 40 million. The upper limit also keeps the cast to unsigned from losing
    // digits.
    if (count < 0 || count > 40000000)
        return 1;
    return unsigned(count);
}

QString LScan::beamQtyProblem(unsigned max) const
{
    Transaction read(true);
    // Each arg() call fills the lowest placeholders left, so the calls must keep the order of
    // range, aperture, count and limit.
    return QCoreApplication::translate("Parameter::BeamQty",
                                       "the active elements %1 to %2, %3 to a beam, make %4 beams, more than the "
                                       "%5 the device takes. Use fewer active elements or more to a beam on the "
                                       "Scan page.")
        .arg(elements().firstActiveElementTx()->contentsString(), elements().lastActiveElementTx()->contentsString(),
             elements().activatedElements()->contentsString())
        .arg(elements().beamQty()->value().value())
        .arg(max);
}

bool LScan::fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
    flc::ProbeWedgeInput& receiving, bool applyCorrection) const
{
    // The base fills its share first, and later checks can still fail, so the structs are complete
    // only after a true return.
    if (!ScanPA::fillFlcStructs(scan, transmitting, receiving, applyCorrection))
        return false;
    Transaction read(true);
    scan.focalisation = enums::Scan::Focalisation::ConstantDepth;
    if (!mAngle.isValid() || !elements().activatedElements()->isValid() || !mDoubleResolution.isValid())
        return false;
    if (!mFocalDistanceTx.isValid())
        return false;
    scan.focalDistanceTx = mFocalDistanceTx.value().value();
    // Both flags count only while their leaf is shown, so a stored but hidden true does not reach
    // the calculation.
    scan.tandemMode = mTandemModeToggle.value().value() && mTandemModeToggle.isShown();
    scan.tandemAutoFindAngle = mTandemAutoFindAngle.value().value() && mTandemAutoFindAngle.isShown();
    // Start and stop are equal because the beams share one angle. The factor is pi / 180: 35
    // degrees become about 0.6109 radians.
    scan.startAngle = scan.stopAngle = mAngle.value().value() * 0.017453292519943295;
    scan.activatedElements = int(elements().activatedElements()->value().value());
    scan.doubleResolution = mDoubleResolution.value().value();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(LScan, ScanPA)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(LScan::TandemModeToggle, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(LScan::TandemAutoFindAngle, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(LScan::FocalDistanceTx, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(LScan::Angle, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(LScan::DoubleResolution, LeafInput)

} // namespace zel::config
