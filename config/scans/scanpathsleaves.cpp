/*
 * Works out where a scan records along the sound path and what follows from it. The wave mode
 * selects one of the part's velocities, start and range add up to the stop path, the stop and
 * range paths give the times of flight, and the exit points give the depths. Constructors declare
 * what each result depends on, and recalculate then rebuilds it from those leaves. Since
 * constructors fetch the leaves through the scan's paths(), a leaf must be built after the ones it
 * depends on: wave mode before velocity, start and range before stop. Edits of wave mode, start
 * and range notify the device before they are stored.
 */
#include "config/scans/scanpathsleaves.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/devicesetupnotice.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scaniftleaves.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel::config {

using param::Transaction;

namespace {

// The route from a probe to the three wedge angles that the wave mode's checks read. The list is
// built once and serves both the transmitting and the receiving probe.
const QList<QStringList>& wedgePaths()
{
    static const QList<QStringList> paths {
        { QStringLiteral("wedge"), QStringLiteral("#0"), QStringLiteral("cutAngle") },
        { QStringLiteral("wedge"), QStringLiteral("#0"), QStringLiteral("criticalAngleLw") },
        { QStringLiteral("wedge"), QStringLiteral("#0"), QStringLiteral("criticalAngleSw") },
    };
    return paths;
}

// The usual store after the device was told of a real change.
template <class L, class T> bool storeNotifying(L* leaf, const T& v)
{
    // Returns false without a notice when the value is unchanged, so setting the same value again
    // does not disturb the device.
    Transaction guard(false);
    if (leaf->isEqual(leaf->value(), v))
        return false;
    // Sent before the store, while the leaf still holds its old value.
    DeviceSetupNotice::send(leaf);
    // The qualified call goes straight to the base class's setter. A plain setValue would reach
    // the leaf's own override, which calls this function again without end.
    return leaf->L::LeafInput::setValue(v);
}

} // namespace

// --- wave mode ---

Scan::WaveMode::WaveMode(Scan* scan, const QString& name)
    : LeafInput(scan, name, enums::WaveMode::Value(enums::WaveMode::LWVelocity))
    , mTx(scan->elements().probeNameTx())
    , mRx(scan->elements().probeNameRx())
{
    // The mode's validity hangs on wedge angles, and wedges belong to the probes, so both
    // probe-name leaves are asked to watch them. The two velocities are dependencies because their
    // texts appear in the names of the choices.
    Transaction guard(false);
    mTx->registerWatcher(this, wedgePaths());
    mRx->registerWatcher(this, wedgePaths());
    const Part* part = ConfigContext::in(scan).part();
    addDependency(part->longWaveVelocity()->uiLeaf());
    addDependency(part->shearWaveVelocity()->uiLeaf());
}

// Withdraws the two registrations made in the constructor, so that the probe-name leaves do not
// keep a watcher that no longer exists.
Scan::WaveMode::~WaveMode()
{
    try {
        if (mTx)
            mTx->unregisterWatcher(this);
        if (mRx)
            mRx->unregisterWatcher(this);
    } catch (...) {
        // A destructor may not throw; the watched leaves may be gone already.
    }
}

QDomElement Scan::WaveMode::saveXml(param::ParamDoc& doc) const
{
    // Replacement documents carry the choice over without a value.
    if (doc.role() == param::ParamDoc::replacement)
        return Param::saveXml(doc);
    return LeafInput::saveXml(doc);
}

// A new velocity alters the text of the choices but not the chosen mode, so it is marked here and
// the general handling is left out. Any other dependency takes the usual way.
void Scan::WaveMode::notifyDependencyAffected(const Param* dependency)
{
    const Part* part = ConfigContext::in(this).part();
    if (dependency == part->longWaveVelocity()->uiLeaf() || dependency == part->shearWaveVelocity()->uiLeaf()) {
        markAffected(true);
        return;
    }
    Param::notifyDependencyAffected(dependency);
}

bool Scan::WaveMode::setValue(const enums::WaveMode::Value& v)
{
    return storeNotifying(this, v);
}

param::Leaf::ChoiceList Scan::WaveMode::choices(bool validOnly) const
{
    // Both waves whatever is asked: a shear wave held without a cut angle is
    // shown by its name with the invalid mark, and the inspector turns to
    // it before setting the wedge's angle.
    Q_UNUSED(validOnly);
    // The base class is asked for the unfiltered list, whatever the caller passed.
    ChoiceList list = LeafInput::choices(false);
    const Part* part = ConfigContext::in(this).part();
    for (Choice& choice : list) {
        // Only the longitudinal value is tested; whatever else the list holds is named as the
        // shear wave.
        if (choice.value == QVariant::fromValue(enums::WaveMode::E(enums::WaveMode::LWVelocity)))
            choice.name = QCoreApplication::translate("List_Member", "LW %1")
                              .arg(part->longWaveVelocity()->uiLeaf()->contentsString());
        else
            choice.name = QCoreApplication::translate("List_Member", "SW %1")
                              .arg(part->shearWaveVelocity()->uiLeaf()->contentsString());
        // Formed with the velocity: shown as it is, with the value's own number.
        choice.shown = choice.name;
    }
    return list;
}

// A shear wave needs an angled wedge on both probes: a cut angle within 1e-12 of zero on either
// one refuses it. The longitudinal wave skips this test and is left to the base class.
bool Scan::WaveMode::isValidValue(const enums::WaveMode::Value& v) const
{
    Transaction read(true);
    if (v == enums::WaveMode::SWVelocity) {
        try {
            const Scan* scan = parent<Scan>();
            if (std::fabs(scan->probeRx()->wedge()->cutAngle()->value().value()) <= 1e-12)
                return false;
            if (std::fabs(scan->probeTx()->wedge()->cutAngle()->value().value()) <= 1e-12)
                return false;
        } catch (const param::ChildNotFoundException&) {
            // Without a probe or wedge the cut angle cannot refuse the mode.
        }
    }
    return LeafInput::isValidValue(v);
}

// Adds to the base check whether the beam enters the material at all, for conventional and TOFD
// scans only. A result of 0 means the check failed; otherwise the base class's result is passed
// on. The receiving probe is looked at first, and the first probe that fails ends the check.
int Scan::WaveMode::checkValue(QString& reason) const
{
    Transaction read(true);
    const int r = LeafInput::checkValue(reason);
    if (r == 0)
        return 0;
    const Scan* scan = parent<Scan>();
    const int type = scan->scanType()->value().toInt();
    if (type != enums::Scan::Type::Conventional && type != enums::Scan::Type::TOFD)
        return r;
    try {
        const bool shear = value() == enums::WaveMode::SWVelocity;
        for (const Probe* probe : { static_cast<const Probe*>(scan->probeRx()), static_cast<const Probe*>(scan->probeTx()) }) {
            const Wedge* wedge = probe->wedge();
            // The limit belongs to the selected mode: each wedge has one critical angle for shear
            // and one for longitudinal waves.
            const double c
                = (shear ? wedge->criticalAngleSw() : wedge->criticalAngleLw())->value().value();
            const double a = wedge->cutAngle()->value().value();
            const double smaller = std::min(std::fabs(a), std::fabs(c));
            // The cut angle has to lie below the critical one. With a critical angle of 30, a cut
            // of 20 passes and 30 fails, as does a cut so little under 30 that only rounding
            // separates them. The tolerance scales with the smaller angle; when that is zero,
            // 1e-12 is used as it stands.
            if (a >= c || std::fabs(a - c) <= 1e-12 * (smaller == 0.0 ? 1.0 : smaller)) {
                // A null reason means the caller wants only the result, so the message is composed
                // only for a string that is not null.
                if (!reason.isNull())
                    reason += QCoreApplication::translate("Scan::WaveMode",
                        "Using selected wave mode, given the current wedge (%1) and the part velocities, the "
                        "refracted beam doesn't penetrate material.")
                                  .arg(wedge->uiNameShort());
                return 0;
            }
        }
    } catch (const param::ChildNotFoundException&) {
        // Without a probe or wedge the beam cannot be checked here.
    }
    return r;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::WaveMode, LeafInput)

// --- velocity ---

Scan::Velocity::Velocity(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    // Depends on both of the part's velocities although only one is in use, because the mode may
    // change later. notifyDependencyAffected drops the notices of the unused one.
    Transaction guard(false);
    const Part* part = ConfigContext::in(scan).part();
    addDependency(scan->paths().waveMode());
    addDependency(part->longWaveVelocity());
    addDependency(part->shearWaveVelocity());
}

// Copies the part's velocity for the current mode. A mode that is neither of the two leaves the
// former value in place.
bool Scan::Velocity::recalculate()
{
    const Scan* scan = parent<Scan>();
    const Part* part = ConfigContext::in(this).part();
    const int mode = scan->paths().waveMode()->value().toInt();
    if (mode == enums::WaveMode::SWVelocity)
        mValue = part->shearWaveVelocity()->value();
    else if (mode == enums::WaveMode::LWVelocity)
        mValue = part->longWaveVelocity()->value();
    return true;
}

// The name follows the wave mode, so the leaf is labelled like the part's velocity it currently
// repeats.
QString Scan::Velocity::uiNameShort() const
{
    const Part* part = ConfigContext::in(this).part();
    Transaction read(true);
    if (parent<Scan>()->paths().waveMode()->value() == enums::WaveMode::SWVelocity)
        return part->shearWaveVelocity()->uiLeaf()->uiNameShort();
    return part->longWaveVelocity()->uiLeaf()->uiNameShort();
}

// Lets through only the changes that can alter the result. In longitudinal mode an edit of the
// part's shear velocity is ignored here, and the reverse holds in shear mode; without this the
// velocity and whatever depends on it would be disturbed for nothing.
void Scan::Velocity::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    const Part* part = ConfigContext::in(this).part();
    if (dependency == scan->paths().waveMode()) {
        // A wave mode older than the velocity's last change says nothing new.
        if (scan->paths().waveMode()->lastChangeStamp(false, false) < lastChangeStamp(false, false))
            return;
    } else if (dependency == part->shearWaveVelocity()) {
        if (scan->paths().waveMode()->value() != enums::WaveMode::SWVelocity)
            return;
    } else if (dependency == part->longWaveVelocity()) {
        if (scan->paths().waveMode()->value() != enums::WaveMode::LWVelocity)
            return;
    }
    // Reached by notices that passed the tests above and by dependencies they do not name.
    LeafOutput::notifyDependencyAffected(dependency);
}

ZEL_PARAM_TEXT(Scan::Velocity, helpString, "Velocity", "The current material velocity used by this scan.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Velocity, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::TravelMode, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::TravelMode, LeafInput, "TravelMode", "Travel Mode", "Travel Mode",
    "help/en/scan_travel_mode.html",
    "Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&-catch or tandem.")

namespace {

// The paths of a mono-element scan follow the user's edits live.
param::Param::WidgetProps pathFlags(const Scan* scan)
{
    // Start and range share these flags. A scan that is neither conventional nor TOFD gets them
    // without the live update.
    Transaction read(true);
    const int type = scan->scanType()->value().toInt();
    const bool mono = type == enums::Scan::Type::Conventional || type == enums::Scan::Type::TOFD;
    return param::Param::WP_SHORTMENU_VISIBLE | param::Param::WP_PLAYMODE_ENABLED
        | (mono ? param::Param::WP_LIVE_UPDATED : param::Param::WP_NONE);
}

} // namespace

// --- range ---

Scan::StartPath::StartPath(Scan* scan, const QString& name, double initial)
    : LeafInput(scan, name, initial, true)
{
    // This dependency is what brings a switch of iftActive to notifyDependencyAffected, where the
    // start is put to zero.
    Transaction guard(false);
    addDependency(scan->ift().iftActive());
}

bool Scan::StartPath::setValue(const datatype::TravelLength& v)
{
    return storeNotifying(this, v);
}

// While iftActive is on the start does not apply to the scan; it is set to zero when the switch
// arrives.
bool Scan::StartPath::isApplicable(const Param* child) const
{
    Transaction read(true);
    if (parent<Scan>()->ift().iftActive()->value().value())
        return false;
    return LeafInput::isApplicable(child);
}

void Scan::StartPath::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    // The order of the conditions matters: the store comes last and runs only when iftActive is
    // the sender and is on. If the start was already 0, setValue returns false and the general
    // handling below still takes place; after a real change it is left out.
    if (dependency == scan->ift().iftActive() && scan->ift().iftActive()->value().value()
        && setValue(datatype::TravelLength(0.0)))
        return;
    Param::notifyDependencyAffected(dependency);
}

param::Param::WidgetProps Scan::StartPath::widgetProperties() const
{
    return pathFlags(parent<Scan>());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::StartPath, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::StartPath, LeafInput, "StartPath", "Start Path", "Start Path",
    "help/en/scan_start_range_stop_path.html",
    "Distance at which your scan starts recording samples, for all beams.")

bool Scan::RangePath::setValue(const datatype::TravelLength& v)
{
    return storeNotifying(this, v);
}

param::Param::WidgetProps Scan::RangePath::widgetProperties() const
{
    return pathFlags(parent<Scan>());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::RangePath, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::RangePath, LeafInput, "RangePath", "Range Path", "Range Path",
    "help/en/scan_start_range_stop_path.html", "Length of the scan, for all beams.")

Scan::StopPath::StopPath(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    // Start and range must already have been built by the scan when this runs, as they are fetched
    // from paths().
    Transaction guard(false);
    addDependency(scan->paths().rangePath());
    addDependency(scan->paths().startPath());
}

// A start of 10 and a range of 50 stop at 60. The sum is not limited here.
bool Scan::StopPath::recalculate()
{
    const Scan* scan = parent<Scan>();
    mValue = scan->paths().startPath()->value().value() + scan->paths().rangePath()->value().value();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::StopPath, LeafOutput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::StopPath, LeafOutput, "StopPath", "Stop Path", "Stop Path",
    "help/en/scan_start_range_stop_path.html", "Distance at which your scan stops recording samples, for all beams.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DelayOffset, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::DelayOffset, LeafInput, "DelayOffset", "Zero", "Zero", "help/en/scan_zero.html",
    "Delay for fine tuning the starting position of the acquisition.")

// --- times of flight ---

Scan::TimeFlightOneBeamInWedgeMax::TimeFlightOneBeamInWedgeMax(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
}

bool Scan::TimeFlightOneBeamInWedgeMax::recalculate()
{
    mValue = 0.0;
    return true;
}

Scan::TimeFlightOneBeamInMaterial::TimeFlightOneBeamInMaterial(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    Transaction guard(false);
    addDependency(scan->paths().stopPath());
}

// Held as a travelled path and not in seconds: the sound goes down to the stop path and back, so a
// stop at 60 gives 120. The travel mode is not consulted.
bool Scan::TimeFlightOneBeamInMaterial::recalculate()
{
    mValue = 2.0 * parent<Scan>()->paths().stopPath()->value().value();
    return true;
}

Scan::TimeFlightOneBeamInAcquisition::TimeFlightOneBeamInAcquisition(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    Transaction guard(false);
    addDependency(scan->paths().rangePath());
}

// Counts only the recorded part, there and back: a range of 50 gives 100, wherever the window
// starts.
bool Scan::TimeFlightOneBeamInAcquisition::recalculate()
{
    mValue = 2.0 * parent<Scan>()->paths().rangePath()->value().value();
    return true;
}

Scan::TimeFlightOneBeamMax::TimeFlightOneBeamMax(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    // Both parts have to exist before the sum is built. A new start or range arrives here by way
    // of the stop path and the time in material.
    Transaction guard(false);
    addDependency(scan->paths().timeFlightOneBeamInWedgeMax());
    addDependency(scan->paths().timeFlightOneBeamInMaterial());
}

// The material part is already doubled for the way back, so the sum is not doubled again.
bool Scan::TimeFlightOneBeamMax::recalculate()
{
    const Scan* scan = parent<Scan>();
    mValue = scan->paths().timeFlightOneBeamInWedgeMax()->value().value()
        + scan->paths().timeFlightOneBeamInMaterial()->value().value();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::TimeFlightOneBeamInWedgeMax, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::TimeFlightOneBeamInMaterial, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::TimeFlightOneBeamInAcquisition, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::TimeFlightOneBeamMax, LeafOutput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::TimeFlightOneBeamInWedgeMax, LeafOutput, "TimeFlightOneBeamInWedgeMax",
    "Time Flight 1 Beam Wedge Max", "Time of Flight One Beam Max", "",
    "Max Distance/Time in the Wedge, depends on exit point, focal lense delay.")
ZEL_PARAM_VOCABULARY_DEFINE(Scan::TimeFlightOneBeamInMaterial, LeafOutput, "TimeFlightOneBeamInMaterial",
    "Time Flight 1 Beam Material", "Time of Flight One Beam In Material", "", "Distance/Time in material, stopPath x 2.")
ZEL_PARAM_VOCABULARY_DEFINE(Scan::TimeFlightOneBeamInAcquisition, LeafOutput, "TimeFlightOneBeamInAcquisition",
    "Time Flight 1 Beam Acquistion", "Time of Flight One Beam In Acquistion", "",
    "Max Distance/Time in the Wedge, depends on exit point, focal lense delay.")
ZEL_PARAM_VOCABULARY_DEFINE(Scan::TimeFlightOneBeamMax, LeafOutput, "TimeFlightOneBeamMax", "Time Flight 1 Beam Max",
    "Time of Flight One Beam Max", "",
    "Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.")

// --- depths ---

namespace {

// The smallest start-path or the largest stop-path depth of the exit
// points; false while they are not valid or hold no record.
bool exitPointDepth(const Scan* scan, bool deepest, double& depth)
{
    // Shared by the two depth leaves. On failure the caller's depth is left unwritten, so it may
    // be read only after a true result.
    Transaction read(true);
    const Scan::InterExitPointList* list = scan->focalLaws().interExitPointList();
    // Only the answer is wanted here; the string meets the signature and is not read afterwards.
    QString none;
    if (!list->isValid(none))
        return false;
    const QVector<Scan::InterExitPoint>& points = list->value();
    // Without this test an empty list would pass on the infinity that the search starts from.
    if (points.isEmpty())
        return false;
    // The search begins at the infinity that any finite depth beats, so the first point replaces
    // it. For beams covering 2 to 20 and 5 to 30 the smallest start is 2 and the largest stop is
    // 30.
    depth = deepest ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    for (const Scan::InterExitPoint& point : points)
        depth = deepest ? std::max(depth, point.stopPathPoint.z()) : std::min(depth, point.startPathPoint.z());
    return true;
}

} // namespace

Scan::MinimumDepthPosition::MinimumDepthPosition(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    // The exit points are the only source of this depth, so no path leaf is named as a dependency.
    Transaction guard(false);
    addDependency(scan->focalLaws().interExitPointList());
}

bool Scan::MinimumDepthPosition::recalculate()
{
    // Left without a value on purpose of the helper's contract: it is written whenever the helper
    // returns true, and a false result leaves before it is read.
    double depth;
    if (!exitPointDepth(parent<Scan>(), false, depth))
        return false;
    mValue = depth;
    return true;
}

Scan::MaximumDepthPosition::MaximumDepthPosition(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    Transaction guard(false);
    addDependency(scan->focalLaws().interExitPointList());
}

// The counterpart of the minimum, taken from the stop points. Without valid exit points it fails
// and mValue keeps its former content.
bool Scan::MaximumDepthPosition::recalculate()
{
    double depth;
    if (!exitPointDepth(parent<Scan>(), true, depth))
        return false;
    mValue = depth;
    return true;
}

Scan::MinimumRelativeDepthPosition::MinimumRelativeDepthPosition(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
}

// The relative scale begins at zero, so this needs no dependency. MaximumRelativeDepthPosition
// adds the span of the depths to it.
bool Scan::MinimumRelativeDepthPosition::recalculate()
{
    mValue = 0.0;
    return true;
}

Scan::MaximumRelativeDepthPosition::MaximumRelativeDepthPosition(Scan* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    // The three leaves named here must be built before this one.
    Transaction guard(false);
    addDependency(scan->paths().minimumRelativeDepthPosition());
    addDependency(scan->paths().minimumDepthPosition());
    addDependency(scan->paths().maximumDepthPosition());
}

bool Scan::MaximumRelativeDepthPosition::recalculate()
{
    const Scan* scan = parent<Scan>();
    // Both depths fail when there are no exit points. Testing them first keeps a span from being
    // formed out of values left from an earlier calculation.
    if (!scan->paths().minimumRelativeDepthPosition()->isValid() || !scan->paths().minimumDepthPosition()->isValid()
        || !scan->paths().maximumDepthPosition()->isValid())
        return false;
    // The span between the deepest stop and the shallowest start, moved to the relative origin:
    // depths of 2 and 30 give 0 + 28 = 28.
    mValue = scan->paths().minimumRelativeDepthPosition()->value().value()
        + (scan->paths().maximumDepthPosition()->value().value() - scan->paths().minimumDepthPosition()->value().value());
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::MinimumDepthPosition, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::MaximumDepthPosition, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::MinimumRelativeDepthPosition, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::MaximumRelativeDepthPosition, LeafOutput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::MinimumDepthPosition, LeafOutput, "MinimumDepthPosition", "Min Depth Pos",
    "Minimum Depth Position", "", "")
ZEL_PARAM_VOCABULARY_DEFINE(Scan::MaximumDepthPosition, LeafOutput, "MaximumDepthPosition", "Max Depth Pos",
    "Maximum Depth Position", "", "")
ZEL_PARAM_VOCABULARY_DEFINE(Scan::MinimumRelativeDepthPosition, LeafOutput, "MinimumRelativeDepthPosition",
    "Min Rel Depth Pos", "Minimum Relative Depth Position", "", "")
ZEL_PARAM_VOCABULARY_DEFINE(Scan::MaximumRelativeDepthPosition, LeafOutput, "MaximumRelativeDepthPosition",
    "Max Rel Depth Pos", "Maximum Relative Depth Position", "", "")

} // namespace zel::config
