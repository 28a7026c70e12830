/*
 * Turns a fan of angles, from a start angle to a stop angle in steps of a resolution, into a beam
 * count and the input of the focal law calculation. The stop angle the user sets is rounded up to
 * a whole number of steps, and the adjusted angle is what the beam count, the focal laws and the
 * zone angles work with. Leaves read each other through the scan and announce what they read as
 * dependencies, so a leaf has to be built after the ones it reads. The zone angles store nothing
 * of their own: they show beam numbers as angles, and writing them sets those numbers.
 */
#include "config/scans/sscan.h"

#include "config/curves/daccurvelist.h"
#include "config/curves/tcgcurvelist.h"
#include "config/geometry/devicesetupnotice.h"
#include "config/geometry/probe.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/wizardtcgparams.h"

#include "flc/scaninput.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "paramsys/watcher.h"
#include "ylib/logger.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace zel::config {

using param::Transaction;

namespace {

// A resolution that makes steps: above 0 and finite.
bool isStep(double resolution)
{
    // The first test also refuses NaN, as a comparison with NaN is false; the second refuses
    // infinity, by which a division would give 0 steps.
    return resolution > 0.0 && std::isfinite(resolution);
}

// The device follows the fan: a real change asks the file to re-synchronise
// it before the value is stored.
template <class Leaf, class T> bool setNotifying(Leaf* leaf, const T& v)
{
    // An equal value returns false before anything is sent, so writing the same angle twice does
    // not ask for a second synchronisation.
    Transaction guard(false);
    if (leaf->isEqual(leaf->value(), v))
        return false;
    // Sent while the leaf still holds its old value; the new one is stored below.
    DeviceSetupNotice::send(leaf);
    Transaction nested(false);
    // The qualified name bypasses virtual dispatch. The leaves' own setValue() calls this
    // function, so a plain call would come back here without end.
    return leaf->param::template LeafT<T>::setValue(v);
}

// The one path SkewAngle watches on the transmit probe's selection. It is a static built on first
// use, so the returned reference stays good for as long as the program runs.
const QList<QStringList>& probeTypePath()
{
    static const QList<QStringList> paths { { QStringLiteral("type") } };
    return paths;
}

} // namespace

// Builds the leaves, then links them to the beam count, focal laws, curves and calibrations that
// the base class already made. An input that gets used in a calculation here has to be linked as
// well, or a change of it leaves the result stale.
SScan::SScan(param::Param* parent, const QString& name)
    : ScanPA(parent, name)
{
    Transaction guard(false);
    mFocalisation = new Focalisation(this, QStringLiteral("focalisation"),
        enums::Scan::Focalisation::Value(enums::Scan::Focalisation::ConstantDepth));
    // Comes before the angles because their constructors add the resolution as a dependency. For
    // the same reason the start angle precedes the user's stop angle, and both precede the
    // adjusted one.
    mAngularResolution = new AngularResolution(this, QStringLiteral("angularResolution"), 0.5, true);
    mSkewAngle = new SkewAngle(this, QStringLiteral("skewAngle"));
    mStartAngle = new StartAngle(this, QStringLiteral("startAngle"));
    mStopAngleUser = new StopAngleUser(this, QStringLiteral("stopAngleUser"));
    mStopAngleAdj = new StopAngleAdj(this, QStringLiteral("stopAngleAdj"), true);
    mTiltAngle = new TiltAngle(this, QStringLiteral("tiltAngle"), 0.0, true);
    // The zone angles need the fan leaves above and the base class's sensitivity zone, whose beam
    // numbers they convert.
    mZoneAngleStart = new CalibrationZoneAngleStart(this, QStringLiteral("sensitivityZoneAngleStart"));
    mZoneAngleRange = new CalibrationZoneAngleRange(this, QStringLiteral("sensitivityZoneAngleRange"));
    mVelocityWizardParams = new wizard::velocity::sectorial::Params(this, QStringLiteral("velocityWizardParams"));
    announceClass();
    moveCalibrationChildrenToEnd();
    // These are the leaves getBeamQty() reads. The user's stop angle is not among them, since it
    // acts through the adjusted one.
    elements().beamQty()->addDependency(mStartAngle);
    elements().beamQty()->addDependency(mStopAngleAdj);
    elements().beamQty()->addDependency(mAngularResolution);
    // Both lists take the inputs that fillFlcStructs() below copies for the calculation. The tilt
    // angle is not copied there and so is not an input here.
    for (FocalLawList* list : { focalLaws().focalLawList(), ncFocalLawList() }) {
        // The casts give the braced list a single element type; with pointers to different leaf
        // classes it could not be deduced.
        for (param::Param* input : { static_cast<param::Param*>(mFocalisation),
                 static_cast<param::Param*>(mStartAngle), static_cast<param::Param*>(mStopAngleAdj),
                 static_cast<param::Param*>(mAngularResolution), static_cast<param::Param*>(mSkewAngle) })
            list->addInput(input);
    }
    for (param::Param* curves : { static_cast<param::Param*>(dac().dacCurveList()), static_cast<param::Param*>(tcg().tcgCurveList()) }) {
        curves->addDependency(mStartAngle);
        curves->addDependency(mStopAngleAdj);
    }
    // Any change of the fan or its focusing voids the calibrations measured
    // on it.
    for (CalibrationStatus* status :
        { static_cast<CalibrationStatus*>(sensitivityCalStatus()), static_cast<CalibrationStatus*>(wedgeDelayCalStatus()) }) {
        for (param::Param* input : { static_cast<param::Param*>(mFocalisation),
                 static_cast<param::Param*>(mAngularResolution), static_cast<param::Param*>(mSkewAngle),
                 static_cast<param::Param*>(mTiltAngle), static_cast<param::Param*>(mStartAngle),
                 static_cast<param::Param*>(mStopAngleAdj), static_cast<param::Param*>(elements().beamQty()) })
            status->guard()->addDependency(input);
    }
    // The TCG and DAC statuses watch the same leaves as the two above, except the beam count.
    for (CalibrationStatus* status : { static_cast<CalibrationStatus*>(tcg().tcg()->calStatus()), static_cast<CalibrationStatus*>(dac().dacCalStatus()) }) {
        for (param::Param* input : { static_cast<param::Param*>(mFocalisation),
                 static_cast<param::Param*>(mAngularResolution), static_cast<param::Param*>(mSkewAngle),
                 static_cast<param::Param*>(mStopAngleAdj), static_cast<param::Param*>(mTiltAngle),
                 static_cast<param::Param*>(mStartAngle) })
            status->guard()->addDependency(input);
    }
}

SScan::~SScan()
{
    // Deleted here, before the base class destructors run, so the wizard's parameters go while the
    // rest of the scan still exists.
    delete mVelocityWizardParams;
}

// Counts both ends of the fan: 35 to 70 degrees at 0.5 is 70 steps and therefore 71 beams. On
// failure it returns 1 with ok false, so a caller has to look at ok before trusting the number.
unsigned SScan::getBeamQty(bool& ok) const
{
    param::Transaction read(true);
    ok = false;
    // The resolution is asked for its limits only. Its checkValue() calls this method, so a full
    // check of it at this point could recurse.
    if (!mStopAngleAdj->isValid() || !mStartAngle->isValid() || !mAngularResolution->withinLimits())
        return 1;
    // Makes sure the stop angle was really calculated; after a failed calculation it merely
    // repeats the user's angle.
    if (!mStopAngleAdj->refresh())
        return 1;
    const double resolution = mAngularResolution->value().value();
    const double start = mStartAngle->value().value();
    const double stop = mStopAngleAdj->value().value();
    // The adjusted stop lies a whole number of steps from the start, so the quotient is whole but
    // for floating-point error, which the rounding removes.
    const double beams = roundHalfUp(std::fabs(stop - start) / resolution + 1.0);
    // The bound is the largest 32-bit unsigned value; converting a larger double, or NaN, to
    // unsigned would be undefined.
    if (!std::isfinite(beams) || beams > 4294967295.0)
        return 1;
    ok = true;
    return unsigned(beams);
}

// Adds the fan to what the base class filled in, with angles in radians. It stops at the first
// unfit leaf, and the fields written before that stay written, so after false the structures are
// not to be used.
bool SScan::fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
    flc::ProbeWedgeInput& receiving, bool applyCorrection) const
{
    if (!ScanPA::fillFlcStructs(scan, transmitting, receiving, applyCorrection))
        return false;
    param::Transaction read(true);
    if (!mFocalisation->isValid())
        return false;
    scan.focalisation = mFocalisation->value().toInt();
    if (!mStartAngle->isValid())
        return false;
    scan.startAngle = mStartAngle->value().toRadians();
    if (!mStopAngleUser->isValid())
        return false;
    // The adjusted angle is passed on, not the user's, so that the calculation ends on the same
    // last beam as getBeamQty() counts.
    scan.stopAngle = mStopAngleAdj->value().toRadians();
    if (!mAngularResolution->withinLimits())
        return false;
    scan.angularResolution = mAngularResolution->value().toRadians();
    if (!mSkewAngle->isValid())
        return false;
    scan.rotationAngle = mSkewAngle->value().toRadians();
    return true;
}

// Gives the first problem that applies, from the fan's own to the base class's. The reversed fan
// is tested first because getBeamQty() takes the absolute difference of the angles and could still
// count beams for it.
QString SScan::flcInputProblem() const
{
    param::Transaction read(true);
    if (mStartAngle->isValid() && mStopAngleUser->value().value() < mStartAngle->value().value())
        return QCoreApplication::translate("Parameter::FocalLawList",
                                           "the start angle (%1) is above the stop angle (%2). Set a start angle "
                                           "below the stop angle on the Scan page.")
            .arg(mStartAngle->contentsString(), mStopAngleUser->contentsString());
    // Only ok matters here; the count itself is dropped.
    bool ok = false;
    getBeamQty(ok);
    if (mStartAngle->isValid() && (!ok || !mAngularResolution->withinLimits()))
        return QCoreApplication::translate("Parameter::FocalLawList",
                                           "the angular resolution (%1) makes no steps from the start angle (%2) "
                                           "to the stop angle (%3). Correct it on the Scan page.")
            .arg(mAngularResolution->contentsString(), mStartAngle->contentsString(),
                 mStopAngleUser->contentsString());
    return ScanPA::flcInputProblem();
}

// The first arg() call fills %1 to %3 in one pass. The two after it each fill the lowest marker
// left, so the beam count has to come before the maximum.
QString SScan::beamQtyProblem(unsigned max) const
{
    param::Transaction read(true);
    return QCoreApplication::translate("Parameter::BeamQty",
                                       "the angles from %1 to %2 at a resolution of %3 make %4 beams, more than "
                                       "the %5 the device takes. Raise the angular resolution or narrow the "
                                       "angles on the Scan page.")
        .arg(mStartAngle->contentsString(), mStopAngleUser->contentsString(), mAngularResolution->contentsString())
        .arg(elements().beamQty()->value().value())
        .arg(max);
}

// --- focalisation and the fan ---

bool SScan::Focalisation::setValue(const enums::Scan::Focalisation::Value& v)
{
    return setNotifying(this, v);
}

// None belongs to the enumeration but gives no focusing to calculate, so it is refused besides
// values out of range.
bool SScan::Focalisation::isValidValue(const enums::Scan::Focalisation::Value& v) const
{
    return v != enums::Scan::Focalisation::None && isInRange(v);
}

param::Param::WidgetProps SScan::Focalisation::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED;
}

// The same value the scan's constructor passes, so a reset agrees with a new scan.
enums::Scan::Focalisation::Value SScan::Focalisation::defaultValue() const
{
    return enums::Scan::Focalisation::Value(enums::Scan::Focalisation::ConstantDepth);
}

bool SScan::AngularResolution::setValue(const datatype::Angle& v)
{
    return setNotifying(this, v);
}

param::Param::WidgetProps SScan::AngularResolution::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED;
}

// Adds the device's beam limit to the ordinary check; 0 means refused. With angles of 35 and 70
// degrees, 0.5 makes 71 beams, which a maximum of 64 would refuse, while 1 makes 36 and passes.
int SScan::AngularResolution::checkValue(QString& reason) const
{
    Transaction read(true);
    const int r = LeafInput::checkValue(reason);
    if (r == 0)
        return 0;
    const auto* scan = static_cast<const SScan*>(parentParam());
    bool ok = false;
    const unsigned beams = scan->getBeamQty(ok);
    const unsigned most = scan->elements().beamQty()->max().value();
    // Without a count there is nothing to compare, so the ordinary result stands;
    // flcInputProblem() reports that case.
    if (!ok || beams <= most)
        return r;
    // A null string is left alone and so gets no message; an empty but non-null one is filled.
    if (!reason.isNull())
        reason = QStringLiteral("%1: %2").arg(uiNameShort(), scan->beamQtyProblem(most));
    return 0;
}

SScan::StartAngle::StartAngle(SScan* scan, const QString& name)
    : LeafInput(scan, name, 35.0, true)
    , mScan(scan)
{
    Transaction guard(false);
    // Needed because step() returns the resolution.
    addDependency(scan->angularResolution());
}

bool SScan::StartAngle::setValue(const datatype::Angle& v)
{
    return setNotifying(this, v);
}

param::Param::WidgetProps SScan::StartAngle::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED;
}

datatype::Angle SScan::StartAngle::step() const
{
    return mScan->angularResolution()->value();
}

SScan::StopAngleUser::StopAngleUser(SScan* scan, const QString& name)
    : LeafInput(scan, name, 70.0, true)
    , mScan(scan)
{
    Transaction guard(false);
    // The start angle is this leaf's minimum and the resolution its step, so a change of either
    // alters what may be entered.
    addDependency(scan->startAngle());
    addDependency(scan->angularResolution());
}

bool SScan::StopAngleUser::setValue(const datatype::Angle& v)
{
    return setNotifying(this, v);
}

param::Param::WidgetProps SScan::StopAngleUser::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED;
}

datatype::Angle SScan::StopAngleUser::min() const
{
    return mScan->startAngle()->value();
}

datatype::Angle SScan::StopAngleUser::step() const
{
    return mScan->angularResolution()->value();
}

// Holds the angle of the last beam, the user's stop angle moved to the end of a whole step.
SScan::StopAngleAdj::StopAngleAdj(SScan* scan, const QString& name, bool withUi)
    : LeafOutput(scan, name, withUi)
{
    param::Transaction guard(false);
    addDependency(scan->startAngle());
    addDependency(scan->stopAngleUser());
    addDependency(scan->angularResolution());
}

// Reading the value is what triggers a pending calculation; a leaf that is still dirty afterwards
// could not be calculated.
bool SScan::StopAngleAdj::refresh() const
{
    value();
    return !isDirty();
}

// From 35 to 70 degrees at 2, 17.5 steps become 18 and the result is 71. At 0.5 the 70 steps fit
// exactly and 70 stays.
bool SScan::StopAngleAdj::recalculate()
{
    const auto* scan = static_cast<const SScan*>(parentParam());
    const double start = scan->startAngle()->value().value();
    const double stop = scan->stopAngleUser()->value().value();
    const double resolution = scan->angularResolution()->value().value();
    // A plain ceiling without tolerance: stored curves hold exactly one point
    // per beam of this count.
    const double steps = std::ceil(std::fabs(stop - start) / resolution);
    // The division above comes first, so a resolution of 0 has given infinity or NaN by now and is
    // caught here. The upper bound keeps the conversion to qint32 in range.
    if (!isStep(resolution) || !std::isfinite(steps) || steps > 2147483647.0) {
        // Shown where the user put it, but no fan is made of it.
        mValue = stop;
        return false;
    }
    mValue = start + resolution * double(qint32(steps));
    return true;
}

// --- skew and tilt ---

SScan::SkewAngle::SkewAngle(SScan* scan, const QString& name)
    : LeafInput(scan, name, 0.0, true)
    , mSelection(scan->elements().probeNameTx())
{
    Transaction guard(false);
    mSelection->registerWatcher(this, probeTypePath());
}

// Ends the watch so that the selection does not notify a leaf that is gone. The selection itself
// may already have been destroyed, hence the test.
SScan::SkewAngle::~SkewAngle()
{
    try {
        if (mSelection)
            mSelection->unregisterWatcher(this);
    } catch (...) {
        // Never out of a destructor.
    }
}

// Has three outcomes: a matrix probe, another probe, or no probe to ask, for which found is false.
// Callers that reset the angle must test found too, or a stored angle would be lost while the
// selection has no item.
bool SScan::SkewAngle::isMatrixProbe(bool& found) const
{
    found = false;
    if (!mSelection)
        return false;
    try {
        const Probe* probe = static_cast<const Probe*>(mSelection->item());
        found = true;
        return probe->classEnum() == enums::Probe::Class::Probe2d;
    } catch (const param::ChildNotFoundException&) {
        return false;
    }
}

bool SScan::SkewAngle::isShown() const
{
    Transaction read(true);
    bool found = false;
    if (!isMatrixProbe(found))
        return false;
    return LeafInput::isShown();
}

// Sets the angle to 0 once the probe is known not to be a matrix probe. If that changed the value,
// nothing more is done here; otherwise the ordinary handling follows.
void SScan::SkewAngle::notifyDependencyAffected(const Param* dependency)
{
    Transaction guard(false);
    bool found = false;
    // The call has to stand before found, because it is what sets it.
    if (!isMatrixProbe(found) && found && LeafInput::setValue(0.0))
        return;
    LeafInput::notifyDependencyAffected(dependency);
}

// A non-zero angle on a known non-matrix probe is stored as 0 with a warning, not refused. With no
// probe found it is stored as given, and 0 skips the lookup.
bool SScan::SkewAngle::setValue(const datatype::Angle& value)
{
    Transaction guard(false);
    bool found = false;
    if (value.value() != 0.0 && !isMatrixProbe(found) && found) {
        logger::warn(QStringLiteral("%1: a skew angle of %2 needs a matrix probe; set to 0")
                         .arg(path(), QString::number(value.value(), 'g', 15)));
        return LeafInput::setValue(0.0);
    }
    return LeafInput::setValue(value);
}

param::Param::WidgetProps SScan::SkewAngle::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

bool SScan::TiltAngle::isApplicable(const Param*) const
{
    return true;
}

// --- zone angles ---

SScan::CalibrationZoneAngleStart::CalibrationZoneAngleStart(SScan* scan, const QString& name)
    : LeafOutput(scan, name, true)
    , mScan(scan)
{
    Transaction guard(false);
    addDependency(scan->startAngle());
    addDependency(scan->stopAngleAdj());
    addDependency(scan->angularResolution());
    addDependency(scan->sensitivityZone().beamStart);
}

// Beams count from 0 here: beam 10 at 0.5 degrees from a start of 35 gives 40.
bool SScan::CalibrationZoneAngleStart::recalculate()
{
    mValue = mScan->sensitivityZone().beamStart->value().value() * mScan->angularResolution()->value().value()
        + mScan->startAngle()->value().value();
    return true;
}

// The inverse of recalculate(). With a start of 35 and a step of 0.5, 40.2 gives 10.4, so beam 10
// is stored and the leaf then reads 40. The fit is tested on the rounded angle, so 34.9 is taken
// as beam 0.
bool SScan::CalibrationZoneAngleStart::setValue(const datatype::Angle& v)
{
    Transaction guard(false);
    const double resolution = mScan->angularResolution()->value().value();
    if (!isStep(resolution))
        return false;
    const double start = mScan->startAngle()->value().value();
    const double beam = roundHalfUp((v.value() - start) / resolution);
    // An angle is taken to the nearest beam; one whose beam lies outside the
    // fan, or no number, is refused with the reason.
    if (refusesUnfit(datatype::Angle(start + beam * resolution)))
        return false;
    // No beam before the first, none beyond what an index holds.
    if (!std::isfinite(beam) || beam < 0.0 || beam > 4294967295.0)
        return false;
    // Only the beam number is written; the angle follows through the dependency on it.
    return mScan->sensitivityZone().beamStart->setValue(datatype::Index(unsigned(beam)));
}

datatype::Angle SScan::CalibrationZoneAngleStart::min() const
{
    return mScan->startAngle()->value();
}

datatype::Angle SScan::CalibrationZoneAngleStart::max() const
{
    Transaction read(true);
    return mScan->stopAngleAdj()->value();
}

datatype::Angle SScan::CalibrationZoneAngleStart::step() const
{
    return mScan->angularResolution()->value();
}

param::Param::WidgetProps SScan::CalibrationZoneAngleStart::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
}

SScan::CalibrationZoneAngleRange::CalibrationZoneAngleRange(SScan* scan, const QString& name)
    : LeafOutput(scan, name, true)
    , mScan(scan)
{
    Transaction guard(false);
    addDependency(scan->startAngle());
    addDependency(scan->stopAngleAdj());
    addDependency(scan->angularResolution());
    addDependency(scan->sensitivityZone().beamRange);
}

// A span has one step less than it has beams: 11 beams at 0.5 degrees cover 5. The conversion to
// double comes before the subtraction so that 0 beams cannot wrap around as an unsigned number.
bool SScan::CalibrationZoneAngleRange::recalculate()
{
    mValue = (double(mScan->sensitivityZone().beamRange->value().value()) - 1.0)
        * mScan->angularResolution()->value().value();
    return true;
}

// Rounds to whole steps and adds the closing beam: 5.2 at 0.5 gives 10 steps, hence 11 beams, and
// reads back as 5.
bool SScan::CalibrationZoneAngleRange::setValue(const datatype::Angle& v)
{
    Transaction guard(false);
    const double resolution = mScan->angularResolution()->value().value();
    if (!isStep(resolution))
        return false;
    const double beams = roundHalfUp(v.value() / resolution) + 1.0;
    if (refusesUnfit(datatype::Angle((beams - 1.0) * resolution)))
        return false;
    // Protects the conversion to unsigned below, which is undefined for NaN and for values out of
    // range.
    if (!std::isfinite(beams) || beams < 0.0 || beams > 4294967295.0)
        return false;
    return mScan->sensitivityZone().beamRange->setValue(BaseType<unsigned int>(unsigned(beams)));
}

// One step, which is a zone of two beams.
datatype::Angle SScan::CalibrationZoneAngleRange::min() const
{
    return mScan->angularResolution()->value();
}

// The whole fan: 35 degrees for 35 to 70, which at 0.5 is all 71 beams.
datatype::Angle SScan::CalibrationZoneAngleRange::max() const
{
    Transaction read(true);
    return mScan->stopAngleAdj()->value().value() - mScan->startAngle()->value().value();
}

datatype::Angle SScan::CalibrationZoneAngleRange::step() const
{
    return mScan->angularResolution()->value();
}

param::Param::WidgetProps SScan::CalibrationZoneAngleRange::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
}

ZEL_PARAM_VOCABULARY_DEFINE(SScan::StartAngle, LeafInput, "StartAngle", "Start Angle", "Start Angle",
    "help/en/scan_start_stop_angle.html", "Angle of the first beam.")
ZEL_PARAM_VOCABULARY_DEFINE(SScan::Focalisation, LeafInput, "Focalisation", "Focalisation", "Focalisation",
    "help/en/scan_focalisation.html", "The measurement used to define the focalisation pattern.")
ZEL_PARAM_VOCABULARY_DEFINE(SScan::StopAngleUser, LeafInput, "StopAngleUser", "Stop Angle", "Stop Angle",
    "help/en/scan_start_stop_angle.html", "Angle of the last beam.")
ZEL_PARAM_VOCABULARY_DEFINE(SScan::AngularResolution, LeafInput, "AngularResolution", "Resolution", "Resolution",
    "help/en/scan_resolution.html", "Angular resolution. Defines the step between each angle.")
ZEL_PARAM_VOCABULARY_DEFINE(SScan::SkewAngle, LeafInput, "SkewAngle", "Skew Angle", "Skew Angle",
    "help/en/scan_skew_tilt_angle.html",
    "Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.")
ZEL_PARAM_VOCABULARY_DEFINE(SScan::TiltAngle, LeafInput, "TiltAngle", "Tilt Angle", "Tilt Angle",
    "help/en/scan_skew_tilt_angle.html", "Angle at which the S-scan plane is tilted.")

// The zone angles translate in their class paths, not under "Parameter::".
QString SScan::CalibrationZoneAngleStart::uiNameShort() const
{
    // Context and text together are the key of the translation, so changing either one loses the
    // translated name.
    return QCoreApplication::translate("SScan::CalibrationZoneAngleStart", "Zone Angle Start");
}
QString SScan::CalibrationZoneAngleStart::uiNameLong() const
{
    return uiNameShort();
}
QString SScan::CalibrationZoneAngleStart::helpFile() const
{
    return LeafOutput::helpFile();
}
QString SScan::CalibrationZoneAngleStart::helpString() const
{
    return QCoreApplication::translate("SScan::CalibrationZoneAngleStart", "Calibration zone starting angle.");
}
QString SScan::CalibrationZoneAngleRange::uiNameShort() const
{
    return QCoreApplication::translate("SScan::CalibrationZoneAngleRange", "Zone Angle Range");
}
QString SScan::CalibrationZoneAngleRange::uiNameLong() const
{
    return uiNameShort();
}
QString SScan::CalibrationZoneAngleRange::helpFile() const
{
    return LeafOutput::helpFile();
}
QString SScan::CalibrationZoneAngleRange::helpString() const
{
    return QCoreApplication::translate("SScan::CalibrationZoneAngleRange", "Calibration zone angle range.");
}

// Pairs each class with its direct base.
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan, ScanPA)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::Focalisation, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::AngularResolution, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::SkewAngle, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::StartAngle, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::StopAngleUser, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::StopAngleAdj, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::TiltAngle, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::CalibrationZoneAngleStart, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::CalibrationZoneAngleRange, LeafOutput)

} // namespace zel::config
