/*
 * Turns the geometry of a transmit and receive probe pair, the part's velocity and thickness and
 * the window's sound paths into times of flight, and turns times back into depths. The values sit
 * in leaves of the scan that register their sources as dependencies and are recalculated from
 * them. Wedge centres give the spacing, spacing and velocity give the theoretical times, and
 * depthLaw() gathers these with the measured lateral wave for the depth functions and for
 * straightening. Leaf constructors reach their siblings through the scan, so a leaf has to be
 * built after those it depends on. The scan itself fixes the settings that TOFD dictates, adds
 * focal distances to the calculator's input and checks that both probes suit.
 */
#include "config/scans/tofd.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanlist.h"

#include "flc/scaninput.h"
#include "raycast/surface.h"
#include "raycast/y3draycaster.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "paramsys/transformstack.h"

#include <QCoreApplication>
#include <QVector3D>

#include <algorithm>
#include <cmath>

namespace zel::config {

using param::Transaction;

namespace {

// Both probes' wedge centres, which every geometry leaf of the pair follows.
const QList<QStringList>& centrePaths()
{
    // Built once, on the first call, and handed out by reference, so the spacing and the 3D centre
    // watch the very same path and cannot drift apart.
    static const QList<QStringList> paths { { QStringLiteral("wedge"), QStringLiteral("#0"),
        QStringLiteral("center"), QStringLiteral("#0") } };
    return paths;
}

// The cast is unchecked: it holds for a leaf whose direct parent is the scan, as the constructors
// below arrange. A leaf nested one level deeper must not use it.
const TOFD* scanOf(const param::Param* leaf)
{
    return static_cast<const TOFD*>(leaf->parentParam());
}

// The result may be zero or not finite; the recalculations that divide by it ask usableVelocity()
// first.
double velocityOf(const TOFD* scan)
{
    return scan->paths().velocity()->value().value();
}

// Zero would divide to infinity, an infinite velocity would give a plausible-looking time of 0,
// and NaN fails both tests.
bool usableVelocity(double v)
{
    return std::isfinite(v) && v > 0.0;
}

// Works for any parameter inside a configuration, so depthFromTime() passes the scan itself rather
// than a leaf.
double thicknessOf(const param::Param* leaf)
{
    return ConfigContext::in(leaf).part()->thickness()->value().value();
}

bool analysing(const param::Param* leaf)
{
    return ConfigContext::in(leaf).analysisLeaf()->value().value();
}

// False for a null dependency, which two constructors below pass themselves, and for a leaf
// outside this scan such as the analysis switch. The notification handlers use it to tell a change
// within the scan from one that merely affects visibility.
bool isSibling(const param::Param* leaf, const param::Param* other)
{
    return other && other->parentParam() == leaf->parentParam();
}

// The whole number nearest to x, halves upwards, kept as a double so that
// no time is ever converted to an integer type.
double wholeNearest(double x)
{
    // For example 2.5 gives 3, and -2.5 gives -2 rather than -3.
    return std::floor(x + 0.5);
}

constexpr param::Param::WidgetProps shownAndPlayed
    = param::Param::WP_SHORTMENU_VISIBLE | param::Param::WP_PLAYMODE_ENABLED;
// For values that can be adjusted while recorded data is analysed, with the effect followed live.
constexpr param::Param::WidgetProps analysedLive = param::Param::WP_SHORTMENU_VISIBLE
    | param::Param::WP_PLAYMODE_ENABLED | param::Param::WP_LIVE_UPDATED
    | param::Param::WP_ANALYSISMODE_ENABLED;
// For the on/off leaves of straightening and lateral-wave removal: unlocked and usable in pause
// mode too, but without the live update that the adjustable values have.
constexpr param::Param::WidgetProps analysedSwitch = param::Param::WP_UNLOCKED
    | param::Param::WP_SHORTMENU_VISIBLE | param::Param::WP_PLAYMODE_ENABLED
    | param::Param::WP_PAUSEMODE_ENABLED | param::Param::WP_ANALYSISMODE_ENABLED;

} // namespace

// Texts in a context of its own spelling: the translations use it.
#define ZEL_TOFD_TEXT_OR_BASE(Class, Base, operation, context, text)                                         \
    QString Class::operation() const                                                                         \
    {                                                                                                        \
        return sizeof(text) > 1 ? QCoreApplication::translate(context, text) : Base::operation();            \
    }
// The texts must be string literals: sizeof then counts the characters and the terminator, so 1
// means empty and the base class's text is used. Given a pointer, sizeof would be the pointer's
// size and the fallback would never be taken.
#define ZEL_TOFD_VOCABULARY_IN(Class, Base, context, shortName, longName, helpPage, description)             \
    ZEL_TOFD_TEXT_OR_BASE(Class, Base, uiNameShort, context, shortName)                                      \
    ZEL_TOFD_TEXT_OR_BASE(Class, Base, uiNameLong, context, longName)                                        \
    ZEL_TOFD_TEXT_OR_BASE(Class, Base, helpFile, context, helpPage)                                          \
    ZEL_TOFD_TEXT_OR_BASE(Class, Base, helpString, context, description)
// The return type stands outside the class's scope and so is spelled in full; the flags are looked
// up inside the member function, where the inherited WP_ names need no prefix.
#define ZEL_TOFD_FLAGS(Class, flags)                                                                         \
    param::Param::WidgetProps Class::widgetProperties() const                                                \
    {                                                                                                        \
        return flags;                                                                                        \
    }

// --- the window as times of flight ---

TOFD::WindowTime::WindowTime(TOFD* scan, const QString& name, param::LeafT<datatype::TravelLength>* path)
    : LeafOutput(scan, name, true)
    , mPath(path)
{
    // Constructors here open the transaction with false before they register dependencies or set
    // values; functions that just read open it with true. New leaves should follow the same
    // pattern.
    Transaction guard(false);
    addDependency(path);
    addDependency(scan->paths().velocity());
}

bool TOFD::WindowTime::recalculate()
{
    const double v = velocityOf(scanOf(this));
    // No finite time without a velocity: the previous value stays.
    if (!usableVelocity(v))
        return false;
    // The path is one way and the time there and back, hence the factor 2: a path of 29.5 at a
    // velocity of 5.9 gives 59 / 5.9 = 10.
    mValue = 2.0 * mPath->value().value() / v;
    return true;
}

ZEL_TOFD_FLAGS(TOFD::WindowTime, shownAndPlayed)

TOFD::StartTime::StartTime(TOFD* scan)
    : WindowTime(scan, QStringLiteral("startTime"), scan->paths().startPath())
{
}
TOFD::StopTime::StopTime(TOFD* scan)
    : WindowTime(scan, QStringLiteral("stopTime"), scan->paths().stopPath())
{
}
TOFD::RangeTime::RangeTime(TOFD* scan)
    : WindowTime(scan, QStringLiteral("rangeTime"), scan->paths().rangePath())
{
}

// The three times share WindowTime's arithmetic and flags and differ in path and texts. The range
// is converted from its own path, not taken as stop minus start, which works because the
// conversion has no offset.
ZEL_PARAM_VOCABULARY_DEFINE(
    TOFD::StartTime, WindowTime, "StartTime", "Start Time", "Start Time", "", "Start Time")
ZEL_PARAM_VOCABULARY_DEFINE(TOFD::StopTime, WindowTime, "StopTime", "Stop Time", "Stop Time", "", "Stop Time")
ZEL_PARAM_VOCABULARY_DEFINE(
    TOFD::RangeTime, WindowTime, "RangeTime", "Range Time", "Range Time", "", "Range Time")

// --- time to depth ---

interpolation::TofdParameters TOFD::depthLaw() const
{
    // Reads the leaves afresh on each call and keeps no copy, so a caller gets the law for the
    // present window, velocity and spacing.
    Transaction guard(true);
    interpolation::TofdParameters p;
    p.timeScale = rangeTime()->value().value();
    p.timeOffset = startTime()->value().value();
    p.theoreticalLateralWaveTime = theoreticalTimeLateralWave()->value().value();
    // A lateral wave never placed inside the window is no measurement: its
    // position then sits just after the start time, and moving that onto the
    // theoretical time would push every depth down by the whole difference.
    // Until the user places it, the times are taken as they are.
    const bool measured = lateralWavePosition()->requested().value() > p.timeOffset;
    // The test above has to look at the requested position, not the adjusted one: adjust() lifts a
    // request at or before the start to just after it. With the start at 10 and a request of 0,
    // value() may read 10.01 and would pass for a measurement.
    p.lateralWaveTime = measured ? lateralWavePosition()->value().value() : p.theoreticalLateralWaveTime;
    p.velocity = paths().velocity()->value().value();
    // The law works with the distance from one probe to the midpoint between the two.
    p.halfProbeSpacing = probeCenterSpacing()->value().value() * 0.5;
    return p;
}

// The time around which straightening looks for the lateral wave: the ruler once it is placed,
// otherwise the theoretical time if that falls inside the window, and failing that the ruler
// again. With a window of 10 to 30 and an unplaced ruler at 10.01, a theoretical time of 16 gives
// 16, while one of 35 gives 10.01.
double TOFD::straighteningPosition() const
{
    Transaction guard(true);
    const double position = lateralWavePosition()->value().value();
    const interpolation::TofdParameters law = depthLaw();
    // Exact comparison is enough here, since for a placed ruler depthLaw() copies this same value.
    if (law.lateralWaveTime == position)
        return position;
    const double stop = stopTime()->value().value();
    // Both ends are excluded. A time that is NaN fails the comparisons and falls back to the ruler
    // as well.
    return law.lateralWaveTime > law.timeOffset && law.lateralWaveTime < stop ? law.lateralWaveTime : position;
}

// Lets the interpolation decide first and then widens its verdict by one sample period at either
// face. The caller must look at reach as well as depth, because a time outside the part still
// yields a result.
interpolation::TofdDepth TOFD::depthFromTime(double time) const
{
    Transaction guard(true);
    const interpolation::TofdParameters law = depthLaw();
    const double thickness = thicknessOf(this);
    interpolation::TofdDepth at = interpolation::tofdDepthFromTime(time, law, thickness);
    // Written as a negation so that a NaN velocity leaves here too, before the period is divided
    // by it.
    if (at.reach == interpolation::TofdReach::InPart || !(law.velocity > 0.0))
        return at;
    // A face is known to a sample: the sample that holds the lateral wave's
    // first half-cycle or the back wall's echo may lie a period beyond the
    // face's exact time, and still belongs to the part.
    const double period = 2.0 * SampleAxis::of(this).spacing() / law.velocity;
    if (at.reach == interpolation::TofdReach::BeforeLateralWave) {
        // The spacing is a one-way path, so twice it over the velocity is one sample's time. With
        // a spacing of 0.3 and a velocity of 6 the period is 0.1: for a lateral wave at 16, a time
        // of 15.95 counts as depth 0, while 15.85 stays before the part.
        if (time >= law.lateralWaveTime - period) {
            at.depth = 0.0;
            at.reach = interpolation::TofdReach::InPart;
        }
    } else if (interpolation::tofdDepthFromTime(time - period, law, thickness).reach
        != interpolation::TofdReach::BelowBackWall) {
        // The law is asked again for a time one period earlier, and if that is not below the back
        // wall the sample belongs to the part. Just the verdict changes; the depth stays as
        // computed for the real time and is not cut to the thickness.
        at.reach = interpolation::TofdReach::InPart;
    }
    return at;
}

// The sample number may be fractional. Its path is doubled and divided by the velocity as in
// WindowTime, so the time can be compared directly with the window and the lateral wave that the
// depth law holds.
interpolation::TofdDepth TOFD::depthOfSample(double sample) const
{
    Transaction guard(true);
    const double path = SampleAxis::of(this).pathOf(sample);
    return depthFromTime(2.0 * path / paths().velocity()->value().value());
}

// --- the lateral wave in the window ---

TOFD::LateralWavePosition::LateralWavePosition(TOFD* scan)
    : LeafInputAdj(scan, QStringLiteral("lateralWavePosition"), 0.0, true)
{
    // adjust() confines the position to the window, so a moved start or stop must bring the
    // request through it again.
    Transaction guard(false);
    addDependency(scan->startTime());
    addDependency(scan->stopTime());
}

datatype::Lapse TOFD::LateralWavePosition::adjust(const Lapse& requested) const
{
    const TOFD* scan = scanOf(this);
    const double start = scan->startTime()->value().value();
    const double stop = scan->stopTime()->value().value();
    const double w = requested.value();
    // Without finite limits there is nothing to clamp against, and arithmetic on NaN would spoil a
    // good request.
    if (!std::isfinite(start) || !std::isfinite(stop) || !std::isfinite(w))
        return requested;
    // From here on everything counts in steps of the last decimal. The comparisons are then
    // between whole numbers, and rounding noise in the window's times cannot tip them.
    const double a = std::pow(10.0, precision());
    const double s = wholeNearest(a * start);
    const double e = wholeNearest(a * stop);
    // The margin is rounded to steps too, so it is one step at two decimals but vanishes at one
    // decimal, where 0.1 rounds to 0.
    const double o = wholeNearest(a * 0.01);
    const double wanted = wholeNearest(a * w);
    // A request that merely rounds onto the start counts as before it and is moved inside as well.
    if (s >= wanted)
        return (s + o) / a;
    if (wanted < e - 2.0 * o)
        return wanted / a;
    return (e - 2.0 * o) / a;
}

ZEL_PARAM_VOCABULARY_DEFINE(TOFD::LateralWavePosition, LeafInputAdj, "LateralWavePosition", "Ruler LW Pos.",
    "Ruler Lateral Wave Position", "help/en/scan_ruler_lw_pos.html", "Measured position of the lateral wave.")
ZEL_TOFD_FLAGS(TOFD::LateralWavePosition, analysedLive | WP_UNLOCKED)

TOFD::LateralWaveIFTTolerance::LateralWaveIFTTolerance(TOFD* scan)
    : LeafInputAdj(scan, QStringLiteral("lateralWaveIFTTolerance"), 0.05, true)
{
    // The theoretical time is listed because straighteningPosition() falls back on it while the
    // ruler is not placed. The switch does not enter adjust(), but decides whether the leaf is
    // applicable.
    Transaction guard(false);
    addDependency(scan->lateralWavePosition());
    addDependency(scan->startTime());
    addDependency(scan->stopTime());
    addDependency(scan->activateStraightening());
    addDependency(scan->theoreticalTimeLateralWave());
}

// Kept inside the window around the place straightening looks at, so that
// the panel shows the tolerance the view uses.
datatype::Lapse TOFD::LateralWaveIFTTolerance::adjust(const Lapse& requested) const
{
    const TOFD* scan = scanOf(this);
    const double start = scan->startTime()->value().value();
    const double stop = scan->stopTime()->value().value();
    // Not the ruler's own value: until the ruler is placed, the centre may be the theoretical
    // time.
    const double position = scan->straighteningPosition();
    const double t = requested.value();
    if (!std::isfinite(start) || !std::isfinite(stop) || !std::isfinite(position) || !std::isfinite(t))
        return requested;
    const double a = std::pow(10.0, precision());
    const double s = wholeNearest(a * start);
    const double e = wholeNearest(a * stop);
    const double m = wholeNearest(a * position);
    const double wanted = wholeNearest(a * t);
    // The span from position minus tolerance to position plus tolerance must not cross a window
    // end; where it would, the tolerance shrinks to the distance left. At two decimals and a
    // window of 10 to 30, a tolerance of 0.05 around 10.03 becomes 0.03, and around 29.98 it
    // becomes 0.02.
    if (m - wanted < s)
        return (m - s) / a;
    if (e < m + wanted)
        return (e - m) / a;
    return wanted / a;
}

bool TOFD::LateralWaveIFTTolerance::isApplicable(const Param*) const
{
    Transaction read(true);
    return scanOf(this)->activateStraightening()->value().value();
}

// Separate from being applicable: during analysis with straightening off, the leaf is shown but
// does not apply.
bool TOFD::LateralWaveIFTTolerance::isShown() const
{
    Transaction read(true);
    return analysing(this);
}

ZEL_PARAM_VOCABULARY_DEFINE(TOFD::LateralWaveIFTTolerance, LeafInputAdj, "LateralWaveIFTTolerance",
    "LW Trig. Tolerance", "Lateral Wave Trigger Tolerance", "help/en/scan_lw_trig_tolerance.html",
    "The tolerance of the trigger used for signal straightening.")
ZEL_TOFD_FLAGS(TOFD::LateralWaveIFTTolerance, analysedLive)

// --- the probe pair ---

TOFD::ProbeCenterSpacing::ProbeCenterSpacing(TOFD* scan)
    : LeafOutput(scan, QStringLiteral("probeCenterSpacing"), true)
{
    // The centres lie beneath the probes, not the scan, so they are followed by path through a
    // watcher instead of by addDependency().
    mWatch.watch(scan, this, centrePaths());
}

TOFD::ProbeCenterSpacing::~ProbeCenterSpacing()
{
    // The watcher was given this leaf to notify, so the leaf withdraws before it goes.
    mWatch.unwatch(this);
}

// Straight-line distance in world coordinates, height included, so two wedges on different levels
// are measured along the slope. Offsets of 40 in x and 30 in y give 50.
bool TOFD::ProbeCenterSpacing::recalculate()
{
    const TOFD* scan = scanOf(this);
    try {
        const datatype::Point3d tx = wedgeCentreInWorld(scan->probeTx());
        const datatype::Point3d rx = wedgeCentreInWorld(scan->probeRx());
        const double dx = tx.x() - rx.x();
        const double dy = tx.y() - rx.y();
        const double dz = tx.z() - rx.z();
        mValue = std::sqrt(dx * dx + dy * dy + dz * dz);
    } catch (const param::ChildNotFoundException&) {
        // A missing probe is an answer and not a failure: the leaf becomes 0, and the theoretical
        // times that build on it are computed from 0.
        mValue = 0.0;
    }
    return true;
}

ZEL_PARAM_VOCABULARY_DEFINE(TOFD::ProbeCenterSpacing, LeafOutput, "ProbeCenterSpacing", "PCS",
    "Probe Center Spacing", "help/en/scan_pcs.html",
    "Distance between interface center of each probe used in this scan.")
ZEL_TOFD_FLAGS(TOFD::ProbeCenterSpacing, WP_SHORTMENU_VISIBLE)

TOFD::BeamIntersectionDepth::BeamIntersectionDepth(TOFD* scan)
    : LeafOutput(scan, QStringLiteral("beamIntersectionDepth"), true)
{
    // recalculate() does not read the spacing. It is listed because moving a wedge moves the focus
    // in the world, and the spacing follows the wedge centres.
    Transaction guard(false);
    addDependency(ConfigContext::in(scan).part());
    addDependency(scan->probeCenterSpacing());
    addDependency(scan->focalLaws().focalLawList());
}

// Takes the focus of the first focal law as the receiver has it, carries it from the wedge's frame
// to the world and on to the ray caster's axes, and measures its distance to the part's first
// surface. A missing probe or an empty law list gives 0; a part without a surface leaves the
// previous value.
bool TOFD::BeamIntersectionDepth::recalculate()
{
    const TOFD* scan = scanOf(this);
    const Probe* rx = nullptr;
    try {
        // Called for its exception alone: without a transmitting probe there is no intersection,
        // even though the calculation uses just the receiver.
        scan->probeTx();
        rx = scan->probeRx();
    } catch (const param::ChildNotFoundException&) {
        mValue = 0.0;
        return true;
    }
    // Brought up to date before the reference below is taken, so that the depth is not measured
    // from the laws of an earlier setup.
    scan->focalLaws().focalLawList()->recalculateIfDirty();
    const QVector<flc::FocalLawTxRx>& laws = scan->focalLaws().focalLawList()->value();
    if (laws.isEmpty()) {
        mValue = 0.0;
        return true;
    }
    const i3d::Y3DRayCaster* caster = ConfigContext::in(this).part()->trueGeometry()->value();
    // A part without a surface leaves nothing to measure the depth from.
    if (!caster || caster->surfaces().isEmpty() || !caster->surfaces().first())
        return false;
    // Single precision, as the ray caster works.
    const datatype::Point3d& focus = laws.first().rx.focusPoint;
    // The focus is given in the wedge's own frame; a transform up to nullptr leads to the
    // outermost one.
    const QVector3D world = rx->wedge()->transform(nullptr).mapToReference(
        QVector3D(float(focus.x()), float(focus.y()), float(focus.z())));
    // The ray caster's second axis is the world's negative z and its third the negative y: (10, 2,
    // -15) becomes (10, 15, -2). Swaps and sign changes keep lengths, so the distance needs no
    // converting back.
    const QVector3D q(world.x(), -world.z(), -world.y());
    const QVector3D projection = caster->surfaces().first()->closestPoint(q);
    // A length has no sign: a focus above the surface gives the same value as one equally far
    // below it.
    mValue = double((q - projection).length());
    return true;
}

// Qt finds a translation by context and source text together. A change to either here must also be
// made in the translation files, or the untranslated text appears.
ZEL_TOFD_VOCABULARY_IN(TOFD::BeamIntersectionDepth, LeafOutput, "Paremeter::BeamIntersectionDepth",
    "Beam Inter", "Beam Intersection", "", "Beam intersection depth.")

TOFD::BeamIntersectionDepthPct::BeamIntersectionDepthPct(TOFD* scan)
    : LeafOutput(scan, QStringLiteral("beamIntersectionDepthPct"), false)
{
    Transaction guard(false);
    addDependency(scan->beamIntersectionDepth());
    addDependency(ConfigContext::in(scan).part()->thickness());
}

bool TOFD::BeamIntersectionDepthPct::recalculate()
{
    const double thickness = thicknessOf(this);
    // Without a usable thickness there is no percentage, and the division is not attempted.
    if (!std::isfinite(thickness) || thickness <= 0.0)
        return false;
    // Not limited to 100: with a thickness of 20, a depth of 15 gives 75 and one of 25 gives 125,
    // a crossing below the back wall.
    mValue = scanOf(this)->beamIntersectionDepth()->value().value() / thickness * 100.0;
    return true;
}

ZEL_TOFD_VOCABULARY_IN(TOFD::BeamIntersectionDepthPct, LeafOutput, "Paremeter::BeamIntersectionDepthPct",
    "Beam Inter Pct", "Beam Intersection Percentage", "help/en/scan_beam_inter_pct.html",
    "Beam intersection depth percentage.")

TOFD::ProbeCenter3d::ProbeCenter3d(TOFD* scan)
    : LeafOutput(scan, QStringLiteral("probeCenter3d"), true)
{
    mWatch.watch(scan, this, centrePaths());
}

TOFD::ProbeCenter3d::~ProbeCenter3d()
{
    mWatch.unwatch(this);
}

// Takes the midpoint between the two wedge centres in world coordinates. If either probe is
// missing the result is the origin, and it still counts as a valid value.
bool TOFD::ProbeCenter3d::recalculate()
{
    const TOFD* scan = scanOf(this);
    try {
        const datatype::Point3d tx = wedgeCentreInWorld(scan->probeTx());
        const datatype::Point3d rx = wedgeCentreInWorld(scan->probeRx());
        const datatype::Point3d middle(
            (tx.x() + rx.x()) / 2.0, (tx.y() + rx.y()) / 2.0, (tx.z() + rx.z()) / 2.0);
        // The opposite direction to mapToReference(): the midpoint is brought from the world into
        // this leaf's own frame.
        mValue = transform(nullptr).mapFromReference(middle);
    } catch (const param::ChildNotFoundException&) {
        mValue = datatype::Point3d(0.0, 0.0, 0.0);
    }
    return true;
}

ZEL_PARAM_VOCABULARY_DEFINE(
    TOFD::ProbeCenter3d, LeafOutput, "ProbeCenter3d", "Probe Center (3D)", "Probe Center (3D)", "", "")

TOFD::TheoreticalTimeLateralWave::TheoreticalTimeLateralWave(TOFD* scan)
    : LeafOutput(scan, QStringLiteral("theoreticalTimeLateralWave"), true)
{
    Transaction guard(false);
    addDependency(scan->probeCenterSpacing());
    addDependency(scan->paths().velocity());
}

bool TOFD::TheoreticalTimeLateralWave::recalculate()
{
    const TOFD* scan = scanOf(this);
    const double v = velocityOf(scan);
    if (!usableVelocity(v))
        return false;
    // The lateral wave runs straight from one probe to the other, so the spacing counts once,
    // without the factor 2 of the window times. A spacing of 60 at a velocity of 5 gives 12.
    mValue = scan->probeCenterSpacing()->value().value() / v;
    return true;
}

ZEL_PARAM_VOCABULARY_DEFINE(TOFD::TheoreticalTimeLateralWave, LeafOutput, "TheoreticalTimeLateralWave",
    "Theo. Time LW", "Theoretical Time Lateral Wave", "help/en/scan_theo_time_lw.html",
    "Time distance that represents the position of the lateral wave (theoretical).")
ZEL_TOFD_FLAGS(TOFD::TheoreticalTimeLateralWave, shownAndPlayed)

TOFD::TheoreticalTimeBackwall::TheoreticalTimeBackwall(TOFD* scan)
    : LeafOutput(scan, QStringLiteral("theoreticalTimeBackwall"), true)
{
    Transaction guard(false);
    addDependency(scan->probeCenterSpacing());
    addDependency(scan->paths().velocity());
    addDependency(ConfigContext::in(scan).part()->thickness());
}

bool TOFD::TheoreticalTimeBackwall::recalculate()
{
    const TOFD* scan = scanOf(this);
    const double v = velocityOf(scan);
    if (!usableVelocity(v))
        return false;
    // By symmetry the echo returns from the back wall midway between the probes, so each leg is
    // the long side of a right triangle with half the spacing and the thickness as its short
    // sides.
    const double half = scan->probeCenterSpacing()->value().value() / 2.0;
    const double thickness = thicknessOf(this);
    // With a spacing of 60, a thickness of 40 and a velocity of 5 each leg is 50 and the time 20.
    // A thickness of 0 would give the lateral wave's own time.
    mValue = 2.0 * std::sqrt(half * half + thickness * thickness) / v;
    return true;
}

ZEL_PARAM_VOCABULARY_DEFINE(TOFD::TheoreticalTimeBackwall, LeafOutput, "TheoreticalTimeBackwall",
    "Theo. Time BW", "Theoretical Time Backwall", "help/en/scan_theo_time_bw.html",
    "Time distance that represents the position of the backwall (theoretical).")
ZEL_TOFD_FLAGS(TOFD::TheoreticalTimeBackwall, shownAndPlayed)

// --- straightening ---

TOFD::ActivateStraightening::ActivateStraightening(TOFD* scan)
    : LeafInput(scan, QStringLiteral("activateStraightening"), false, false)
{
}

bool TOFD::ActivateStraightening::isShown() const
{
    Transaction read(true);
    return analysing(this);
}

ZEL_PARAM_VOCABULARY_DEFINE(TOFD::ActivateStraightening, LeafInput, "ActivateStraightening",
    "Activate Straightening", "Activate Straightening", "help/en/scan_activate_straightening.html",
    "Activate the straightening feature. The straightened data is shown in the TOFD view.")
ZEL_TOFD_FLAGS(TOFD::ActivateStraightening, analysedSwitch)

TOFD::LateralWaveIFTPeakPolarity::LateralWaveIFTPeakPolarity(TOFD* scan)
    : LeafInput(scan, QStringLiteral("lateralWaveIFTPeakPolarity"),
        enums::LWPeakPolarity::Value(enums::LWPeakPolarity::Positive), false)
{
    // The polarity matters to straightening alone, so its applicability has to be judged again
    // when the switch changes.
    Transaction guard(false);
    addDependency(scan->activateStraightening());
}

bool TOFD::LateralWaveIFTPeakPolarity::isApplicable(const Param*) const
{
    Transaction read(true);
    return scanOf(this)->activateStraightening()->value().value();
}

bool TOFD::LateralWaveIFTPeakPolarity::isShown() const
{
    Transaction read(true);
    return analysing(this);
}

ZEL_PARAM_VOCABULARY_DEFINE(TOFD::LateralWaveIFTPeakPolarity, LeafInput, "LateralWaveIFTPeakPolarity",
    "LW Peak Polarity", "Lateral Wave Peak Polarity", "help/en/scan_lw_peak_polarity.html",
    "The peak polarity used for signal straightening.")
ZEL_TOFD_FLAGS(TOFD::LateralWaveIFTPeakPolarity, analysedLive)

TOFD::ShowStraighteningIndicators::ShowStraighteningIndicators(TOFD* scan)
    : LeafInput(scan, QStringLiteral("showStraighteningIndicators"), false, false)
{
    Transaction guard(false);
    addDependency(scan->activateStraightening());
}

bool TOFD::ShowStraighteningIndicators::isApplicable(const Param*) const
{
    Transaction read(true);
    return scanOf(this)->activateStraightening()->value().value();
}

bool TOFD::ShowStraighteningIndicators::isShown() const
{
    Transaction read(true);
    return analysing(this);
}

// The indicators follow the switch: turning straightening on shows them, turning it off hides
// them. A different choice by the user lasts until the next notification. The argument can be
// ignored because the switch is the one dependency registered above.
void TOFD::ShowStraighteningIndicators::notifyDependencyAffected(const Param*)
{
    setValue(scanOf(this)->activateStraightening()->value());
}

ZEL_PARAM_VOCABULARY_DEFINE(TOFD::ShowStraighteningIndicators, LeafInput, "ShowStraighteningIndicators",
    "Straight. Indicators", "Straightening Indicators", "help/en/scan_straightening_indicator.html",
    "Show the straightening indicators in the TOFD and A-Scan view.")
ZEL_TOFD_FLAGS(TOFD::ShowStraighteningIndicators, analysedSwitch)

// --- lateral-wave removal ---

// Shown, and read from a document, only while recorded data is analysed.
#define ZEL_TOFD_REMOVAL_LEAF(Class, reset)                                                                  \
    bool TOFD::Class::isShown() const                                                                        \
    {                                                                                                        \
        Transaction read(true);                                                                              \
        return analysing(this) && LeafInput::isShown();                                                      \
    }                                                                                                        \
    void TOFD::Class::loadXml(const QDomElement& element)                                                    \
    {                                                                                                        \
        if (isShown()) {                                                                                     \
            LeafInput::loadXml(element);                                                                     \
            return;                                                                                          \
        }                                                                                                    \
        setValue(reset);                                                                                     \
    }

TOFD::LwRemovalActive::LwRemovalActive(TOFD* scan)
    : LeafInput(scan, QStringLiteral("lwRemovalActive"), false, false)
{
}

// The generated loadXml() asks isShown() at the moment of loading, so the analysis state must be
// set before the document's leaves are read; otherwise the stored value is dropped for the reset
// one. The reset expression is evaluated on each such load, inside the member function, and may
// therefore use the scan.
ZEL_TOFD_REMOVAL_LEAF(LwRemovalActive, Flag(false))
ZEL_PARAM_VOCABULARY_DEFINE(TOFD::LwRemovalActive, LeafInput, "LwRemovalActive", "Activate LW Removal",
    "Activate Lateral Wave Removal", "help/en/scan_activate_lw_removal.html",
    "Activate the LW removal feature. The result is shown in the TOFD view.")
ZEL_TOFD_FLAGS(TOFD::LwRemovalActive, analysedSwitch)

TOFD::LWRemovalIndicators::LWRemovalIndicators(TOFD* scan)
    : LeafInput(scan, QStringLiteral("lWRemovalIndicators"), false, false)
{
    Transaction guard(false);
    addDependency(scan->lwRemovalActive());
    // Visibility hangs on the analysis state, which lies outside the scan.
    addDependency(ConfigContext::in(scan).analysisLeaf());
    LeafInput::notifyDependencyAffected(nullptr);
}

void TOFD::LWRemovalIndicators::notifyDependencyAffected(const Param* dependency)
{
    // The sibling test must come first: a change of the analysis state also arrives here, and
    // copying the switch then would overwrite the user's own choice. Once setValue() reports
    // success the base class is not called; otherwise the notification goes on to it.
    if (isSibling(this, dependency) && setValue(scanOf(this)->lwRemovalActive()->value()))
        return;
    LeafInput::notifyDependencyAffected(dependency);
}

ZEL_TOFD_REMOVAL_LEAF(LWRemovalIndicators, Flag(false))
ZEL_PARAM_VOCABULARY_DEFINE(TOFD::LWRemovalIndicators, LeafInput, "LWRemovalIndicators",
    "LW Removal Indicator", "LW Removal Indicator", "help/en/scan_lw_removal_indicator.html",
    "Show the lateral wave removal indicators in the TOFD and A-SCAN view.")
ZEL_TOFD_FLAGS(TOFD::LWRemovalIndicators, analysedSwitch)

TOFD::LWRemovalThreshold::LWRemovalThreshold(TOFD* scan)
    : LeafInput(scan, QStringLiteral("lwRemovalThreshold"), 90.0, false)
{
}

ZEL_TOFD_REMOVAL_LEAF(LWRemovalThreshold, defaultValue())
ZEL_PARAM_VOCABULARY_DEFINE(TOFD::LWRemovalThreshold, LeafInput, "LWRemovalThreshold", "LW Removal Factor",
    "Lateral Wave Removal Factor", "help/en/scan_lw_removal_factor.html",
    "The factor used to remove the lateral wave.")
ZEL_TOFD_FLAGS(TOFD::LWRemovalThreshold, analysedLive)

TOFD::LwRemovalZoneStart::LwRemovalZoneStart(TOFD* scan)
    : LeafInput(scan, QStringLiteral("lwRemovalZoneStart"), 0.0, true)
{
    Transaction guard(false);
    addDependency(scan->startTime());
    addDependency(scan->stopTime());
    addDependency(ConfigContext::in(scan).analysisLeaf());
    // With a null dependency the sibling branch is skipped, so this runs the base class's handling
    // alone and does not yet move the zone into the window.
    notifyDependencyAffected(nullptr);
}

// Limits are read from the window on each call, so they move with it and need no storing.
datatype::Lapse TOFD::LwRemovalZoneStart::min() const
{
    Transaction read(true);
    return scanOf(this)->startTime()->value();
}

datatype::Lapse TOFD::LwRemovalZoneStart::max() const
{
    Transaction read(true);
    return scanOf(this)->stopTime()->value();
}

// Pulls the zone's start back to the nearer end when the window leaves it behind. A start of 12
// becomes 15 in a window of 15 to 35, and 8 in a window of 5 to 8; inside the window it stays put.
// If nothing was set, the base class handles the notification.
void TOFD::LwRemovalZoneStart::notifyDependencyAffected(const Param* dependency)
{
    if (isSibling(this, dependency)) {
        const double start = min().value();
        const double stop = max().value();
        const double v = value().value();
        if (v < start && setValue(start))
            return;
        if (v > stop && setValue(stop))
            return;
    }
    LeafInput::notifyDependencyAffected(dependency);
}

// Resets to the window's start instead of 0, which may lie before the window.
ZEL_TOFD_REMOVAL_LEAF(LwRemovalZoneStart, scanOf(this)->startTime()->value())
ZEL_PARAM_VOCABULARY_DEFINE(TOFD::LwRemovalZoneStart, LeafInput, "LwRemovalZoneStart", "LW Zone Start",
    "Lateral Wave Zone Start", "help/en/scan_lw_zone_start.html",
    "The start position of the zone where LW removal is applied.")
ZEL_TOFD_FLAGS(TOFD::LwRemovalZoneStart, analysedLive)

TOFD::LwRemovalZoneRange::LwRemovalZoneRange(TOFD* scan)
    : LeafInput(scan, QStringLiteral("lwRemovalZoneRange"), 0.0, true)
{
    Transaction guard(false);
    // The window's start is not listed: it acts on the range through the zone's start, which
    // follows it.
    addDependency(scan->lwRemovalZoneStart());
    addDependency(scan->stopTime());
    addDependency(ConfigContext::in(scan).analysisLeaf());
    notifyDependencyAffected(nullptr);
}

datatype::Lapse TOFD::LwRemovalZoneRange::max() const
{
    Transaction read(true);
    const TOFD* scan = scanOf(this);
    // The room left between the zone's start and the window's stop: a start at 12 and a stop at 30
    // allow 18. A start past the stop, or a result that is NaN, allows 0, so the upper limit does
    // not turn negative.
    const double room = scan->stopTime()->value().value() - scan->lwRemovalZoneStart()->value().value();
    return room > 0.0 ? room : 0.0;
}

// Shrinks the range when the zone would overrun the window, and never widens it again. From a
// start of 12, a stop moved to 25 cuts a range of 15 to 13 but leaves one of 10 alone.
void TOFD::LwRemovalZoneRange::notifyDependencyAffected(const Param* dependency)
{
    if (isSibling(this, dependency)) {
        const TOFD* scan = scanOf(this);
        const double zoneStart = scan->lwRemovalZoneStart()->value().value();
        const double stop = scan->stopTime()->value().value();
        // Handled apart because the difference below would be zero or negative.
        if (zoneStart >= stop) {
            if (setValue(0.0))
                return;
        } else if (value().value() > stop - zoneStart && setValue(stop - zoneStart)) {
            return;
        }
    }
    LeafInput::notifyDependencyAffected(dependency);
}

// A range of 0 fits wherever the zone starts, so this reset does not depend on the other leaves.
ZEL_TOFD_REMOVAL_LEAF(LwRemovalZoneRange, Lapse(0.0))
ZEL_PARAM_VOCABULARY_DEFINE(TOFD::LwRemovalZoneRange, LeafInput, "LwRemovalZoneRange", "LW Zone Range",
    "Lateral Wave Zone Range", "help/en/scan_lw_zone_range.html",
    "The range of the zone where LW removal is applied.")
ZEL_TOFD_FLAGS(TOFD::LwRemovalZoneRange, analysedLive)

#undef ZEL_TOFD_REMOVAL_LEAF

// --- the scan ---

TOFD::TOFD(param::Param* parent, const QString& name)
    : ScanMono(parent, name)
    , mStartTime(this)
    , mStopTime(this)
    , mRangeTime(this)
    , mLateralWavePosition(this)
    , mProbeCenterSpacing(this)
    , mBeamIntersectionDepth(this)
    , mBeamIntersectionDepthPct(this)
    , mProbeCenter3d(this)
    , mTheoreticalTimeLateralWave(this)
    , mTheoreticalTimeBackwall(this)
    , mActivateStraightening(this)
    , mLateralWaveIFTTolerance(this)
    , mLateralWaveIFTPeakPolarity(this)
    , mShowStraighteningIndicators(this)
    , mLwRemovalActive(this)
    , mLwRemovalIndicators(this)
    , mLwRemovalThreshold(this)
    , mLwRemovalZoneStart(this)
    , mLwRemovalZoneRange(this)
{
    Transaction guard(false);
    // In the constructor's body the leaves exist and virtual calls reach this class's overrides;
    // from a base class's constructor they would not.
    announceClass();
    // Always two probes, the full time of flight, the raw signal.
    if (!elements().pitchCatch()->isLocked())
        elements().pitchCatch()->setValue(true);
    gain().signalRectification()->setValue(
        enums::Scan::SignalRectification::Value(enums::Scan::SignalRectification::None));
    // Like pitch-catch above, the travel mode is written just when it is not locked; a locked one
    // keeps its value. isApplicable() then withdraws all three settings from use.
    if (!paths().travelMode()->isLocked())
        paths().travelMode()->setValue(enums::TravelMode::Value(enums::TravelMode::FullTime));
}

TOFD::~TOFD() = default;

// Besides the three settings the constructor fixes, this withdraws smoothing and contouring.
// Leaves are compared by address, and a null child, which asks about the scan itself, goes
// straight to the base class.
bool TOFD::isApplicable(const Param* child) const
{
    if (child
        && (child == elements().pitchCatch() || child == paths().travelMode() || child == gain().signalRectification()
            || child == gain().smoothing() || child == gain().contouringEnabled() || child == gain().contouringDecayRate()))
        return false;
    return ScanMono::isApplicable(child);
}

bool TOFD::fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
    flc::ProbeWedgeInput& receiving, bool applyCorrection) const
{
    // The base class fills the same structure, so it has to run first for the focal distances
    // below to stand.
    if (!ScanMono::fillFlcStructs(scan, transmitting, receiving, applyCorrection))
        return false;
    Transaction read(true);
    const Wedge* rxWedge = probeRx()->wedge();
    const Wedge* txWedge = probeTx()->wedge();
    // A failure here tells the caller that the input is incomplete; the base class's part has
    // already been written by then.
    if (!mProbeCenterSpacing.isValid() || !rxWedge->center()->isValid())
        return false;
    const double half = mProbeCenterSpacing.value().value() / 2.0;
    // Each side's distance is half the spacing plus the offset of its own wedge centre along x,
    // whichever way that points. Half a spacing of 30 and a centre at -12 give 42.
    scan.focalDistance = half + std::fabs(rxWedge->center()->value().x());
    scan.focalDistanceTx = std::fabs(txWedge->center()->value().x()) + half;
    return true;
}

// Goes from the general to the particular: the base checks, both probes present, crystal type,
// wedges, then equal angles, and stops at the first problem. A text is written to reason just
// where the caller passed a non-null string; a null one means that the verdict alone is wanted.
bool TOFD::checkProbeTx(QString& reason) const
{
    if (!ScanMono::checkProbeTx(reason))
        return false;
    Transaction read(true);
    const Probe* rx = nullptr;
    const Probe* tx = nullptr;
    try {
        rx = probeRx();
        tx = probeTx();
    } catch (const param::ChildNotFoundException&) {
        if (!reason.isNull())
            reason = QCoreApplication::translate(
                "Parameter::ScanMonoTOFD", "TOFD scans require two probes and at least one is missing.");
        return false;
    }
    if (tx->userType()->value().toInt() == enums::Probe::UserType::DualCrystal) {
        if (!reason.isNull())
            reason = QCoreApplication::translate(
                "Parameter::ScanMonoTOFD", "Dual Crystal probes are not compatible with TOFD scans.");
        return false;
    }
    // The calculator places a TOFD pair's beams from their wedges: each
    // probe's check names its own missing wedge, so that the page marks the
    // selection to mend.
    if (!onWedge(tx, reason))
        return false;
    // A null string, so onWedge() gives its verdict without a text. A receiver without a wedge
    // passes here because checkProbeRx() reports it, and the angles cannot be compared without it.
    QString none;
    if (!onWedge(rx, none))
        return true;
    const double a = tx->wedge()->refractedAngle()->value().value();
    const double b = rx->wedge()->refractedAngle()->value().value();
    const double scale = std::max(std::fabs(a), std::fabs(b));
    // The tolerance grows with the angles and forgives rounding noise alone: at 60 it is 6e-11, so
    // 60 and 60.0000001 count as different. An angle that is NaN fails the comparison and is
    // refused.
    if (std::fabs(a - b) <= 1e-12 * (scale == 0.0 ? 1.0 : scale))
        return true;
    if (!reason.isNull())
        reason = QCoreApplication::translate(
            "Parameter::ScanMonoTOFD", "TOFD scans require identical Refracted Angles for both wedges.");
    return false;
}

// Leaves differing refracted angles to checkProbeTx(), so that one mismatch is not reported on
// both selections.
bool TOFD::checkProbeRx(QString& reason) const
{
    if (!ScanMono::checkProbeRx(reason))
        return false;
    Transaction read(true);
    try {
        return onWedge(probeRx(), reason);
    } catch (const param::ChildNotFoundException&) {
        if (!reason.isNull())
            reason = QCoreApplication::translate(
                "Parameter::ScanMonoTOFD", "TOFD scans require two probes and at least one is missing.");
        return false;
    }
}

bool TOFD::onWedge(const Probe* probe, QString& reason)
{
    const Wedge* wedge = nullptr;
    try {
        // Throws when the probe has no wedge; the exception's own message then serves as the
        // reason.
        wedge = probe->wedge();
    } catch (const Exception& e) {
        // "Probe %1 currently has no wedge!"
        if (!reason.isNull())
            reason = e.message();
        return false;
    }
    // A wedge object may be present and yet be of type None, which counts as having no wedge.
    if (wedge->wedgeType()->value().toInt() != enums::Wedge::Type::None)
        return true;
    if (!reason.isNull())
        reason = QCoreApplication::translate("Parameter::ScanMonoTOFD", "TOFD probes must be on wedges.");
    return false;
}

// Searches the configuration's scans for a TOFD scan that names this probe on either side. The
// answer is not stored, so it holds just until a scan or a selection changes.
bool TOFD::usesProbe(const Probe* probe)
{
    // A probe outside a configuration serves no scan.
    const ConfigContext* config = ConfigContext::of(probe);
    if (!config || !config->scans())
        return false;
    // Scans refer to probes by name, so the comparison is by name as well and does not need the
    // selection to resolve to a probe.
    const QString name = probe->objectName();
    for (const param::Param* item : config->scans()->children()) {
        const auto* scan = dynamic_cast<const Scan*>(item);
        // The list may hold children that are not scans, and a scan being destroyed may still be
        // among them; neither counts as a user of the probe.
        if (!scan || scan->isDying() || scan->scanType()->value().toInt() != enums::Scan::Type::TOFD)
            continue;
        if (scan->elements().probeNameTx()->value().value() == name || scan->elements().probeNameRx()->value().value() == name)
            return true;
    }
    return false;
}

// The second argument names the base in the class identity. The three window times give LeafOutput
// there and pass over WindowTime, which has no entry of its own in this list.
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD, ScanMono)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::StartTime, param::LeafOutput<datatype::Lapse>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::StopTime, param::LeafOutput<datatype::Lapse>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::RangeTime, param::LeafOutput<datatype::Lapse>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::LateralWavePosition, LeafInputAdj)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::ProbeCenterSpacing, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::BeamIntersectionDepth, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::BeamIntersectionDepthPct, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::ProbeCenter3d, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::TheoreticalTimeLateralWave, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::TheoreticalTimeBackwall, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::ActivateStraightening, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::LateralWaveIFTTolerance, LeafInputAdj)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::LateralWaveIFTPeakPolarity, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::ShowStraighteningIndicators, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::LwRemovalActive, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::LWRemovalIndicators, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::LWRemovalThreshold, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::LwRemovalZoneStart, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(TOFD::LwRemovalZoneRange, LeafInput)

} // namespace zel::config
