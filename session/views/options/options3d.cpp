/*
 * Builds the options of a 3D view and keeps them in step with the display mode, the configuration
 * and the half-skip preference. The options reach one another through their parent group, so a
 * constructor can subscribe to a sibling, in most cases the display mode, once its base has stored
 * the parent. Later changes arrive in notifyDependencyAffected(), where the probe, scan and focal
 * law replace a value that no longer fits and the half-skip count copies the preference.
 * isApplicable() and isUiEnabled() keep no state and ask the siblings again at each call. A
 * Transaction takes false around changes and true around plain reads.
 */
#include "session/views/options/options3d.h"

#include "session/views/options/viewlookup.h"

#include "config/config.h"
#include "config/file.h"
#include "config/geometry/probelist.h"
#include "config/prefs.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace zel::session {

using param::Param;
using param::Transaction;
using options3d::Count;
using options3d::Flag;

namespace {

// Drops the const so that const queries such as isApplicable() can use the group's accessors,
// which hand out modifiable leaves. The callers use the result unchecked, so an option has to live
// under a ViewOptions3dModel.
ViewOptions3dModel* groupOf(const Param* option)
{
    return const_cast<Param*>(option)->parent<ViewOptions3dModel>();
}

// Returns a plain int because the callers compare it directly with the DM constants.
int displayModeOf(const Param* option)
{
    return groupOf(option)->displayMode()->value().toInt();
}

using DM = enums::Model3D::DisplayMode;

} // namespace

// Supplies the texts, the class identity and widgetProperties() that ZEL_VIEW3D_OPTION_COMMON
// declares, leaving the constructor and the remaining overrides to the class. Expand it once per
// class, or these members are defined twice. The expansion ends in a complete function body, so
// its uses carry no semicolon.
#define ZEL_VIEW3D_TEXTS(Class, props, shortName, longName, page, help)                                      \
    ZEL_PARAM_VOCABULARY_DEFINE(ViewOptions3dModel::Class, Base, #Class, shortName, longName, page, help)     \
    ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions3dModel::Class, Base)                                         \
    Param::WidgetProps ViewOptions3dModel::Class::widgetProperties() const { return WidgetProps(QFlag(props)); }

// An on/off switch: its constructor (following the display mode or not),
// its default and its texts.
#define ZEL_VIEW3D_FLAG_DEFINE(Class, followsMode, initial, shortName, longName, page, help)                 \
    ViewOptions3dModel::Class::Class(Param* parent, const QString& name)                                     \
        : Base(parent, name, Flag(false))                                                                    \
    {                                                                                                        \
        if (followsMode) {                                                                                   \
            Transaction guard(false);                                                                        \
            addDependency(groupOf(this)->displayMode());                                                     \
        }                                                                                                    \
    }                                                                                                        \
    Flag ViewOptions3dModel::Class::defaultValue() const { return Flag(initial); }                           \
    ZEL_VIEW3D_TEXTS(Class, 87, shortName, longName, page, help)

// --- display mode and orientation ---

ViewOptions3dModel::DisplayMode::DisplayMode(Param* parent, const QString& name)
    : Base(parent, name)
{
}
ZEL_VIEW3D_TEXTS(DisplayMode, 95, "Display Mode", "", "help/en/view_3d_display_mode.html",
                 "Sets a specific viewing mode for the 3D display.")

ViewOptions3dModel::ViewOrientation::ViewOrientation(Param* parent, const QString& name)
    : Base(parent, name)
{
    // The group's display mode must already exist at this point, since it is handed straight to
    // addDependency(). The same holds for the other options that follow the mode.
    Transaction guard(false);
    addDependency(groupOf(this)->displayMode());
}
ZEL_VIEW3D_TEXTS(ViewOrientation, 95, "Orientation", "", "help/en/view_3d_orientation.html",
                 "Point of view for the 3D display.")

// --- what is drawn ---

ZEL_VIEW3D_FLAG_DEFINE(PartDisplay, true, false, "Part", "", "help/en/view_3d_part.html", "Enable part display.")
ZEL_VIEW3D_FLAG_DEFINE(HazDisplay, true, false, "HAZ", "", "help/en/view_3d_haz.html", "Enable HAZ display.")
ZEL_VIEW3D_FLAG_DEFINE(WedgeDisplay, true, false, "Wedge", "", "help/en/view_3d_wedge.html", "Enable wedge display.")
ZEL_VIEW3D_FLAG_DEFINE(ElementDisplay, true, false, "Elements", "", "help/en/view_3d_elements.html",
                       "Enable element(s) display.")
ZEL_VIEW3D_FLAG_DEFINE(BeamDisplay, true, false, "Beams", "", "help/en/view_3d_beams.html", "Enable beam(s) display.")
ZEL_VIEW3D_FLAG_DEFINE(DimensionDisplay, true, false, "Dimensions", "", "help/en/view_3d_dimensions.html",
                       "Enable dimensions display.")

ViewOptions3dModel::BeamDivergence::BeamDivergence(Param* parent, const QString& name)
    : Base(parent, name)
{
    Transaction guard(false);
    addDependency(groupOf(this)->displayMode());
}
ZEL_VIEW3D_TEXTS(BeamDivergence, 95, "Beam Divergence", "", "help/en/view_3d_beam_divergence.html",
                 "Beam divergence coefficient used by the TOFD beam representation.")

ZEL_VIEW3D_FLAG_DEFINE(WindowDisplay, false, false, "Scan Area", "", "help/en/view_3d_scan_area.html",
                       "Enable scan area display.")
ZEL_VIEW3D_FLAG_DEFINE(WireDisplay, true, true, "Wire Frame Display", "", "help/en/view_3d_wire_frame_display.html",
                       "Enable wire frame display. Shows only the contour of the wedge.")
ZEL_VIEW3D_FLAG_DEFINE(AxisDisplay, true, false, "XYZ Axis", "", "help/en/view_3d_xyz_axis.html",
                       "Enable axis display.")
ZEL_VIEW3D_FLAG_DEFINE(ScanAxisDisplay, true, false, "Scan Axis", "", "help/en/view_3d_scan_axis.html",
                       "Enable scan axis display.")
ZEL_VIEW3D_FLAG_DEFINE(LegendDisplay, true, false, "Legend", "", "help/en/view_3d_legend.html",
                       "Enable legend display.")
ZEL_VIEW3D_FLAG_DEFINE(PCSDisplay, true, false, "PCS", "Probe Center Spacing", "help/en/view_3d_pcs.html",
                       "Enable Probe Center Spacing display (TOFD only).")
ZEL_VIEW3D_FLAG_DEFINE(NearField, false, false, "Near Field", "", "help/en/view_3d_near_field.html",
                       "Enable near field display.")
ZEL_VIEW3D_FLAG_DEFINE(Delay, false, false, "Delay", "", "help/en/view_3d_delay.html", "Enable delay display.")
ZEL_VIEW3D_FLAG_DEFINE(StreamDirection, false, false, "Stream Direction", "", "help/en/view_3d_display_items.html",
                       "Enable Stream Direction display.")

namespace {
// The scan area and the near field mean something only with a divergence.
bool divergenceAllows(const Param* option)
{
    // Two cases allow the option: a coefficient other than Db0, or a divergence that does not
    // apply at the moment. So Db0 blocks only while the divergence is applicable; a Db0 left over
    // in an option that is switched off blocks nothing.
    Transaction guard(true);
    ViewOptions3dModel::BeamDivergence* divergence = groupOf(option)->beamDivergence();
    return divergence->value().toInt() != enums::Model3D::BeamDivergenceCoefficient::Db0
        || !divergence->isApplicable();
}
} // namespace

// The divergence affects only whether the interface offers the switch. The stored flag and
// isApplicable() are left alone, so the user's choice is still there when a divergence is picked
// again.
bool ViewOptions3dModel::WindowDisplay::isUiEnabled() const
{
    return isApplicable() && divergenceAllows(this);
}

bool ViewOptions3dModel::NearField::isUiEnabled() const
{
    return isApplicable() && divergenceAllows(this);
}

// --- half-skips ---

ViewOptions3dModel::OverlayNbSkips::OverlayNbSkips(Param* parent, const QString& name)
    : Base(parent, name, Count(1u))
{
    // The leaf starts at 1 and takes over the preference if there is one. Without preferences it
    // keeps 1 and depends on the display mode alone.
    Transaction guard(false);
    addDependency(groupOf(this)->displayMode());
    if (config::Prefs* prefs = viewlookup::prefs()) {
        addDependency(&prefs->halfSkip);
        // Runs this class's own setValue(), even for classes derived from it, because a
        // constructor is executing. The value comes from the preference itself, so the comparison
        // there finds them equal and writes nothing back.
        setValue(prefs->halfSkip.value());
    }
}
ZEL_VIEW3D_TEXTS(OverlayNbSkips, 119, "Half Skip", "Half Skip Overlays", "help/en/view_3d_half_skip.html",
                 "Number of parts (half-skips) to display in 3D view.")

bool ViewOptions3dModel::OverlayNbSkips::setValue(const Count& value)
{
    // No range check here: validation reports values outside 1 to 50.
    {
        // This inner block ends the first guard before the preference is touched. If the base
        // refuses the value, the function leaves here and the preference keeps its old number.
        Transaction guard(false);
        if (!Base::setValue(value))
            return false;
    }
    // A second guard: without a caller's transaction the option's change is
    // committed before the preference follows.
    Transaction guard(false);
    // The comparison stops the two values from notifying each other without end. Example: the
    // option goes from 1 to 4, the preference is set to 4 and notifies the option, which sets 4
    // again; the preference already holds 4, so nothing more is written.
    config::Prefs* prefs = viewlookup::prefs();
    if (prefs && !prefs->halfSkip.isLocked() && prefs->halfSkip.value().value() != value.value())
        prefs->halfSkip.setValue(value);
    // Reports the option's own change, so the result is also true when the preference is absent or
    // locked and did not follow.
    return true;
}

// Does not look at which dependency changed, so a display mode change copies the preference as
// well. An option that differs from a locked preference therefore returns to the preference's
// number at the next notice.
void ViewOptions3dModel::OverlayNbSkips::notifyDependencyAffected(const Param* dependency)
{
    Transaction guard(false);
    if (config::Prefs* prefs = viewlookup::prefs())
        setValue(prefs->halfSkip.value());
    Base::notifyDependencyAffected(dependency);
}

// --- probe, scan and focal law ---

ViewOptions3dModel::ProbeSelection::ProbeSelection(Param* parent, const QString& name)
    : Base(parent, name, config::File::fileOf(parent)->config()->probes(), Base::Any, false)
{
    // The base is given the probe list of the file that owns the parent, and no step of that
    // lookup is checked, so the option can only be built inside a file with a configuration. The
    // default is set here so that a selection exists before the first notice arrives.
    Transaction guard(false);
    addDependency(groupOf(this)->displayMode());
    setValue(defaultValue());
}

// The wedge and probe views are about a probe, so the choice applies there unconditionally. In the
// other modes it applies only while the group's dimension flag is on.
bool ViewOptions3dModel::ProbeSelection::isApplicable(const Param*) const
{
    Transaction guard(true);
    ViewOptions3dModel* group = groupOf(this);
    const int mode = group->displayMode()->value().toInt();
    if (mode == DM::WedgeView || mode == DM::ProbeView)
        return true;
    return group->dimension()->value().value();
}

// Reacts to any notice, whichever dependency sent it, by testing whether the selection is still
// valid.
void ViewOptions3dModel::ProbeSelection::notifyDependencyAffected(const Param* dependency)
{
    Transaction guard(false);
    // The base gets the notice only if the selection stayed as it was, either because it is still
    // valid or because the default was refused. After a successful replacement the function ends
    // here.
    if (!isValid() && setValue(defaultValue()))
        return;
    Base::notifyDependencyAffected(dependency);
}

Param::WidgetProps ViewOptions3dModel::ProbeSelection::widgetProperties() const
{
    return WidgetProps(QFlag(95));
}
// The class declares helpFile() as its only text and has widgetProperties() written out above, so
// the single-text macro is used; ZEL_VIEW3D_TEXTS would define widgetProperties() a second time.
ZEL_PARAM_TEXT(ViewOptions3dModel::ProbeSelection, helpFile, "ProbeSelection", "help/en/view_3d_probe.html")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions3dModel::ProbeSelection, Base)

ViewOptions3dModel::ScanSelection::ScanSelection(Param* parent, const QString& name)
    : Base(parent, name, config::File::fileOf(parent)->config()->scans(), Base::Any)
{
    Transaction guard(false);
    addDependency(groupOf(this)->displayMode());
    setValue(defaultValue());
}

// Narrower than the rule for the focal law, which also applies in the overall view. There the scan
// cannot be chosen, yet BeamId::max() goes on reading the scan selected here.
bool ViewOptions3dModel::ScanSelection::isApplicable(const Param*) const
{
    return displayModeOf(this) == DM::BeamView;
}

// Same rule as for the probe: an invalid selection becomes the default, and the base is told only
// when no replacement took place.
void ViewOptions3dModel::ScanSelection::notifyDependencyAffected(const Param* dependency)
{
    Transaction guard(false);
    if (!isValid() && setValue(defaultValue()))
        return;
    Base::notifyDependencyAffected(dependency);
}

Param::WidgetProps ViewOptions3dModel::ScanSelection::widgetProperties() const
{
    return WidgetProps(QFlag(95));
}
ZEL_PARAM_TEXT(ViewOptions3dModel::ScanSelection, helpFile, "ScanSelection", "help/en/view_3d_scan.html")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions3dModel::ScanSelection, Base)

ViewOptions3dModel::BeamId::BeamId(Param* parent, const QString& name)
    : Base(parent, name, datatype::IntegerIndex(0), true)
{
    // Both siblings must exist before this leaf, as scanItem() is dereferenced below. The display
    // mode is not a direct dependency here, although isApplicable() reads it.
    Transaction guard(false);
    ViewOptions3dModel* group = groupOf(this);
    addDependency(group->scanItem());
    addDependency(group->beam());
    // The dependency on the scan selection concerns which scan is chosen; the watched path
    // concerns the beam count within that scan, from which max() is derived. The list is the same
    // for all instances, so it is built once.
    static const QStringList paths {QStringLiteral("beamQty")};
    group->scanItem()->watchItemPaths(this, paths);
}

ViewOptions3dModel::BeamId::~BeamId()
{
    // The scan selection must not call a watcher that is gone.
    if (ViewOptions3dModel* group = dynamic_cast<ViewOptions3dModel*>(parentParam())) {
        // During teardown the group may be partly destroyed. Once its ViewOptions3dModel part is
        // gone the dynamic_cast above yields null, and the selection is tested separately before
        // use.
        if (group->scanItem())
            group->scanItem()->unregisterWatcher(this);
    }
}
ZEL_VIEW3D_TEXTS(BeamId, 127, "Focal Law", "Focal Law", "help/en/view_3d_focal_law.html",
                 "Beam to show in 3D view representation.")

bool ViewOptions3dModel::BeamId::isApplicable(const Param*) const
{
    if (!Base::isApplicable())
        return false;
    const int mode = displayModeOf(this);
    return mode == DM::BeamView || mode == DM::OverallView;
}

// Highest zero-based beam index of the selected scan: 16 beams give 15. With no usable scan the
// result is 0, which equals min() and leaves index 0 as the one value in range.
datatype::IntegerIndex ViewOptions3dModel::BeamId::max() const
{
    Transaction guard(true);
    try {
        auto* scan = dynamic_cast<config::Scan*>(groupOf(this)->scanItem()->item());
        if (!scan)
            return 0;
        // Signed 64-bit arithmetic lets a count of 0 become -1, which the clamp lifts to 0,
        // instead of wrapping round to a huge unsigned number. The upper clamp keeps the cast to
        // int within range.
        const qint64 last = qint64(scan->elements().beamQty()->value().value()) - 1;
        return int(std::clamp<qint64>(last, 0, std::numeric_limits<int>::max()));
    } catch (const param::ChildNotFoundException&) {
        return 0;
    }
}

void ViewOptions3dModel::BeamId::notifyDependencyAffected(const Param* dependency)
{
    Transaction guard(false);
    // Switching the beams on or off keeps the focal law, even out of range.
    if (dependency != groupOf(this)->beam()) {
        // An index out of range goes to the default 0, not to the nearest valid beam. Example: if
        // the scan shrinks from 32 to 16 beams, index 20 exceeds 15 and becomes 0, while index 10
        // stays.
        const int v = value().value();
        if (v < min().value() || v > max().value())
            setValue(defaultValue());
    }
    // Unlike the probe and scan selections, the base is notified even after the value was
    // replaced.
    Base::notifyDependencyAffected(dependency);
}

#undef ZEL_VIEW3D_FLAG_DEFINE
#undef ZEL_VIEW3D_TEXTS

} // namespace zel::session
