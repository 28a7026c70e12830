/*
 * Implements the leaves of a wedge and the rules that tie them together. On a single-element probe
 * an entered refracted angle sets the cut through Snell's law, and an entered x offset sets block
 * sizes and the probe's place; the way back runs through notifyDependencyAffected, with mBusy
 * stopping a leaf from answering its own writes. The probe's place is held in ProbeCenterFromBack,
 * from which ProbeBackDistance and then the probe's matrix and centre are derived. Code that sets
 * leaves opens its Transaction with false; where reading code opens one, it passes true.
 */
#include "config/geometry/wedgeleaves.h"

#include "config/geometry/part.h"
#include "config/geometry/leafnumbers.h"
#include "config/geometry/partreadings.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgerequirement.h"

#include "paramsys/paramdoc.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QVector3D>

#include <cmath>

namespace zel::config {

using param::Transaction;

namespace {

constexpr double kDegree = M_PI / 180.0;

using leafnumbers::fuzzyEqual;
using leafnumbers::stored;

// The cut angle in radians, as the dimension rules read it.
double cutRadians(const Wedge* wedge)
{
    return stored(wedge->cutAngle()) * kDegree;
}

int contactOf(const Wedge* wedge)
{
    Transaction guard(true);
    return wedge->contactSurface()->stored();
}

} // namespace

// --- identification ---

Wedge::Type::Type(Wedge* wedge, const QString& name)
    : LeafType(wedge, name)
{
}
int Wedge::Type::checkValue(QString& reason) const
{
    const int verdict = LeafType::checkValue(reason);
    // 0 is the failing verdict: a failure the base type already found is returned as it is, and
    // the TOFD rule is not tried.
    if (verdict == 0)
        return verdict;
    Transaction guard(true);
    if (value().toInt() != enums::Wedge::Type::None)
        return verdict;
    // The calculator places a TOFD beam only from a wedge: the page where a
    // wedge is given marks the one a TOFD scan lacks.
    const Probe* probe = parent<Wedge>()->probe();
    if (!probe || !WedgeRequirement::needsWedge(probe))
        return verdict;
    // Text is added only to a string that is not null, so a null one yields the bare verdict. The
    // other checks here do the same.
    if (!reason.isNull())
        reason += QCoreApplication::translate("Parameter::ScanMonoTOFD", "TOFD probes must be on wedges.");
    return 0;
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::Type, WedgeGroup::LeafType, "Type", "", "Wedge Type",
                            "help/en/wedge_wedge_type.html", "The shape of the wedge (if any).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::Type, WedgeGroup::LeafType)

Wedge::Manufacturer::Manufacturer(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, QStringLiteral("Orvane"))
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::Manufacturer, param::LeafInput<BaseType<QString>>, "Manufacturer", "Manufacturer",
                            "Manufacturer", "help/en/wedge_identifiers.html",
                            "Wedge manufacturing company. Printed in the report.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::Manufacturer, param::LeafInput<BaseType<QString>>)

Wedge::Model::Model(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::Model, param::LeafInput<BaseType<QString>>, "Model", "Model #", "Model #",
                            "help/en/wedge_identifiers.html",
                            "Model number or brand of the wedge. Printed in the report.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::Model, param::LeafInput<BaseType<QString>>)

Wedge::Serial::Serial(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::Serial, param::LeafInput<BaseType<QString>>, "Serial", "Serial #", "Serial #",
                            "help/en/wedge_identifiers.html", "Serial number of the wedge. Printed in the report.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::Serial, param::LeafInput<BaseType<QString>>)

// --- acoustics ---

Wedge::LWVelocity::LWVelocity(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, 2.33, true)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::LWVelocity, param::LeafInput<datatype::Velocity>, "LWVelocity",
                            "Wedge Velocity LW", "Wedge Velocity LW", "help/en/wedge_velocity_lw.html",
                            "Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 "
                            "to 2.8 mm/µs. Water is 1.48 mm/µs.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::LWVelocity, param::LeafInput<datatype::Velocity>)

Wedge::WaveMode::WaveMode(Wedge* wedge, const QString& name, int initial)
    : LeafInput(wedge, name, enums::WaveMode::E(initial))
    , mWedge(wedge)
{
}
QDomElement Wedge::WaveMode::saveXml(param::ParamDoc& doc) const
{
    // A replacement wedge of another kind chooses its own wave mode.
    if (doc.role() == param::ParamDoc::replacement)
        return QDomElement();
    return LeafInput::saveXml(doc);
}
bool Wedge::WaveMode::isApplicable(const Param* child) const
{
    return mWedge->isMonoProbe() && LeafInput::isApplicable(child);
}
// Shear for an angular wedge, longitudinal otherwise. This has to agree with isValidValue, which
// refuses shear on the other kinds.
enums::WaveMode::Value Wedge::WaveMode::defaultValue() const
{
    Transaction guard(true);
    return mWedge->wedgeType()->value().toInt() == enums::Wedge::Type::Angular ? enums::WaveMode::SWVelocity
                                                                             : enums::WaveMode::LWVelocity;
}
bool Wedge::WaveMode::isValidValue(const enums::WaveMode::Value& v) const
{
    Transaction guard(true);
    if (mWedge->wedgeType()->value().toInt() != enums::Wedge::Type::Angular && v.toInt() == enums::WaveMode::SWVelocity)
        return false;
    return isInRange(v);
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::WaveMode, param::LeafInput<enums::WaveMode::Value>, "WaveMode", "Wave Mode",
                            "Wave Mode", "help/en/wedge_wave_mode.html",
                            "Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For "
                            "mono-element, set before setting Refracted Angle below.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::WaveMode, param::LeafInput<enums::WaveMode::Value>)

Wedge::RefractedAngle::RefractedAngle(Wedge* wedge, const QString& name)
    : LeafRTInput(wedge, name, 45.0, true)
    , mWedge(wedge)
{
}
// Entering the angle also cuts the wedge. Snell's law gives sin(cut) = sin(angle) * wedge velocity
// / part velocity: 45 degrees with 2.33 in the wedge and 3.24 in the part gives x = 0.509 and a
// cut of about 30.6 degrees.
bool Wedge::RefractedAngle::setValue(const datatype::Angle& v)
{
    Transaction guard(false);
    const double partVelocity = mWedge->partVelocityOfWaveMode();
    {
        // While the flag is up, notifyDependencyAffected ignores the cut written here; otherwise
        // it would work the angle out from that cut and call setValue again. The scope guard
        // lowers the flag on every way out of the block.
        mBusy = true;
        const auto clear = qScopeGuard([this] { mBusy = false; });
        const double w = stored(mWedge->lwVelocity());
        const double x = std::sin(v.value() * kDegree) * w / partVelocity;
        // Beyond the critical angle no cut refracts the beam: the steepest cut.
        const double cut = (x > 1.0 || !std::isfinite(x)) ? 89.0 : std::asin(x) / kDegree;
        mWedge->cutAngle()->setValue(cut);
    }
    return LeafRTInput::setValue(v);
}
void Wedge::RefractedAngle::notifyDependencyAffected(const Param* dependency)
{
    if (!mWedge->isMonoProbe() || mBusy)
        return;
    Transaction guard(false);
    // A changed cut moves the angle, by the same law solved the other way: a cut of 30.6 degrees
    // gives 45 again. setValue then rewrites the cut from that angle, which changes it by no more
    // than rounding.
    if (dependency == mWedge->cutAngle()) {
        const double x = mWedge->partVelocityOfWaveMode() * std::sin(cutRadians(mWedge)) / stored(mWedge->lwVelocity());
        // No refracted beam for this cut: the angle stays, and its check tells.
        if (std::isfinite(x) && x <= 1.0 && x >= -1.0)
            setValue(datatype::Angle::fromRadians(std::asin(x)));
    } else {
        // For any other change the angle is what stays: setting it to itself cuts the wedge anew
        // from the velocities and wave mode as they now stand.
        setValue(value());
    }
    LeafRTInput::notifyDependencyAffected(dependency);
}
int Wedge::RefractedAngle::checkValue(QString& reason) const
{
    Transaction guard(true);
    bool refracts = mWedge->cutAngle()->isValid();
    // A phased array needs only a valid cut; a single element must also have a refracted beam.
    // With 3.24 in the part and 2.33 in the wedge, a cut of 50 degrees gives x = 1.07 and fails.
    if (refracts && mWedge->isMonoProbe()) {
        const double x = mWedge->partVelocityOfWaveMode() * std::sin(cutRadians(mWedge)) / stored(mWedge->lwVelocity());
        refracts = std::isfinite(x) && x <= 1.0;
    }
    if (refracts)
        return LeafRTInput::checkValue(reason);
    if (!reason.isNull())
        reason += QCoreApplication::translate("Parameter::CutAngleOutput",
                                              "By using this wedge, ultrasounds would not penetrate the current part "
                                              "(Angles, velocities or wave mode incompatible with Snell law).");
    return 0;
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::RefractedAngle, param::LeafRTInput<datatype::Angle>, "RefractedAngle",
                            "Refracted Angle", "Refracted Angle", "help/en/wedge_refracted_angle.html",
                            "Defines the refracted angle of the beam in part (using part velocity).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::RefractedAngle, param::LeafRTInput<datatype::Angle>)

Wedge::CriticalAngle::CriticalAngle(Wedge* wedge, const QString& name, bool shear)
    : LeafOutput(wedge, name, true)
    , mWedge(wedge)
    , mShear(shear)
{
}
bool Wedge::CriticalAngle::recalculate()
{
    const double w = stored(mWedge->lwVelocity());
    const Part* part = mWedge->part();
    const double v = mShear ? PartReadings::shearWaveVelocity(part) : PartReadings::longWaveVelocity(part);
    // A part no faster than the wedge has no critical angle, and 90 degrees stands for that. The
    // test also keeps the argument of asin below 1. Otherwise 2.33 over 3.24 gives about 46
    // degrees, which CutAngleInput::max() uses as its limit.
    if (v <= w || fuzzyEqual(v, w))
        mValue = 90.0;
    else
        mValue = std::asin(w / v) / kDegree;
    return true;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::CriticalAngle, param::LeafOutput<datatype::Angle>)

// --- contact surface and dimensions ---

Wedge::ContactSurface::ContactSurface(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, enums::Wedge::ContactSurface::Planar)
    , mWedge(wedge)
{
}
bool Wedge::ContactSurface::isUiEnabled() const
{
    return mWedge->classType() != enums::Wedge::Type::None && LeafInput::isUiEnabled();
}
bool Wedge::ContactSurface::isValidValue(const enums::Wedge::ContactSurface::Value& v) const
{
    // The calculator bends only single elements to a curved surface.
    if (v.toInt() != enums::Wedge::ContactSurface::Planar && !mWedge->isMonoProbe())
        return false;
    return isInRange(v);
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::ContactSurface, param::LeafInput<enums::Wedge::ContactSurface::Value>,
                            "ContactSurface", "Contact Surface", "Contact Surface",
                            "help/en/wedge_contact_surface.html",
                            "Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam "
                            "weld = circumferential.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::ContactSurface, param::LeafInput<enums::Wedge::ContactSurface::Value>)

Wedge::Radius::Radius(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, 100.0, true)
    , mWedge(wedge)
{
}
// The radius of the wall the wedge faces: the part's own for a concave contact, the inner one for
// a convex contact. A part of radius 100 and thickness 10 gives 100 or 90. A planar contact gives
// 0, so min() and max() test for it first.
double Wedge::Radius::matchingPartRadius() const
{
    const Part* part = mWedge->part();
    const ContactSurface* c = mWedge->contactSurface();
    if (c->isConcave())
        return PartReadings::radius(part);
    if (c->isConvex())
        return PartReadings::radius(part) - PartReadings::thickness(part);
    return 0.0;
}
bool Wedge::Radius::isShown() const
{
    return !mWedge->contactSurface()->isPlanar() && LeafInput::isShown();
}
bool Wedge::Radius::isUiEnabled() const
{
    return !mWedge->contactSurface()->isPlanar() && LeafInput::isUiEnabled();
}
datatype::Length Wedge::Radius::max() const
{
    Transaction guard(true);
    // A curved contact may differ somewhat from the wall: a matching radius of 100 allows 70 to
    // 110. The planar range is fixed and contains the default of 100, so the unused radius is
    // within it.
    return mWedge->contactSurface()->isPlanar() ? 2000.0 : 1.1 * matchingPartRadius();
}
datatype::Length Wedge::Radius::min() const
{
    Transaction guard(true);
    return mWedge->contactSurface()->isPlanar() ? 10.0 : 0.7 * matchingPartRadius();
}
void Wedge::Radius::notifyDependencyAffected(const Param* dependency)
{
    Transaction guard(false);
    const Part* part = mWedge->part();
    if (dependency == mWedge->contactSurface()) {
        // A radius that is still valid for the new surface is kept; otherwise the wall's own
        // radius replaces it. For a convex contact with a matching radius of 90 the range is 63 to
        // 99, so the default 100 becomes 90.
        if (!isValid() && !mWedge->contactSurface()->isPlanar())
            setValue(matchingPartRadius());
    } else if (part && (dependency == PartReadings::leaf(part, QStringLiteral("radius")) ||
                        dependency == PartReadings::leaf(part, QStringLiteral("thickness")))) {
        // While hidden, the radius does not react to the part, and the base class is not notified
        // either.
        if (!isShown())
            return;
    }
    LeafInput::notifyDependencyAffected(dependency);
}
int Wedge::Radius::checkValue(QString& reason) const
{
    // A radius that does not apply gets 2 without a range check, so a value left from an earlier
    // surface cannot bring the failing 0.
    if (isApplicable())
        return LeafInput::checkValue(reason);
    return 2;
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::Radius, param::LeafInput<datatype::Length>, "Radius", "Radius", "Radius",
                            "help/en/wedge_radius.html", "The radius of curvature of the wedge.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::Radius, param::LeafInput<datatype::Length>)

Wedge::Height::Height(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, 26.0, true)
    , mWedge(wedge)
{
}
QString Wedge::Height::uiNameShort() const
{
    // On the flat kind the back height copies this one, so a single name is enough there.
    if (mWedge->classType() == enums::Wedge::Type::Angular)
        return QCoreApplication::translate("Parameter::Height", "Front Height");
    return QCoreApplication::translate("Parameter::Height", "Height");
}
ZEL_PARAM_TEXT(Wedge::Height, helpFile, "Height", "help/en/wedge_back_height_front_height_height.html")
ZEL_PARAM_TEXT(Wedge::Height, helpString, "Height", "Height of the wedge.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::Height, param::LeafInput<datatype::Length>)

Wedge::Width::Width(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, 29.2, true)
    , mWedge(wedge)
{
}
bool Wedge::Width::isShown() const
{
    Transaction guard(true);
    // A round probe on a flat block: the width follows the length.
    if (mWedge->wedgeType()->value().toInt() == enums::Wedge::Type::Flat &&
        mWedge->probe()->shape()->value().toInt() == enums::Probe::Shape::Circular &&
        mWedge->contactSurface()->isPlanar())
        return false;
    return LeafInput::isShown();
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::Width, param::LeafInput<datatype::Length>, "Width", "Width", "Width",
                            "help/en/wedge_width_length.html",
                            "Length of the wedge front. In most cases, this is the shortest dimension.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::Width, param::LeafInput<datatype::Length>)

Wedge::Length::Length(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, 52.3, true)
    , mWedge(wedge)
{
}
bool Wedge::Length::isShown() const
{
    // A circumferential length is not entered: XOffset::setValue makes it twice the offset.
    if (!mWedge->isCustomized() || mWedge->contactSurface()->isCircumferential())
        return false;
    return LeafInput::isShown();
}
datatype::Length Wedge::Length::max() const
{
    // Along a circumferential contact the length is a chord of the curve, which cannot exceed the
    // diameter: a radius of 100 allows 200.
    if (mWedge->contactSurface()->isCircumferential())
        return 2 * stored(mWedge->radius());
    return 500.0;
}
datatype::Length Wedge::Length::min() const
{
    // On a straight block the single element must fit within the length; a cut within 1e-12
    // radians of 0 counts as straight.
    if (mWedge->isMonoProbe() && std::fabs(cutRadians(mWedge)) <= 1e-12)
        return stored(mWedge->probe()->elementSizeDim1());
    return 0.0;
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::Length, param::LeafInput<datatype::Length>, "Length", "Length", "Length",
                            "help/en/wedge_width_length.html",
                            "Length of the wedge side. In most cases, this is the longest dimension.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::Length, param::LeafInput<datatype::Length>)

Wedge::BackHeight::BackHeight(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, 4.0, true)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::BackHeight, param::LeafInput<datatype::Length>, "BackHeight", "Back Height",
                            "Back Height", "help/en/wedge_back_height_front_height_height.html",
                            "Height of the Side-Left corner of the wedge.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::BackHeight, param::LeafInput<datatype::Length>)

Wedge::CutAngleInput::CutAngleInput(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, 35.0, true)
    , mWedge(wedge)
{
}
bool Wedge::CutAngleInput::isShown() const
{
    return !mWedge->isMonoProbe() && LeafInput::isShown();
}
datatype::Angle Wedge::CutAngleInput::min() const
{
    // Where the cut does not apply, as on a flat wedge, its fixed 0 must be in range; where it
    // applies, at least 1 degree is needed.
    return mWedge->isApplicable(this) ? 1.0 : 0.0;
}
datatype::Angle Wedge::CutAngleInput::max() const
{
    if (!mWedge->isMonoProbe() || !mWedge->isApplicable(this))
        return 60.0;
    Transaction guard(true);
    // Past the critical angle of the chosen wave mode no beam of that mode enters the part, so
    // that angle is the limit: about 46 degrees for shear at 3.24 in the part and 2.33 in the
    // wedge.
    const bool shear = mWedge->waveMode()->value().toInt() == enums::WaveMode::SWVelocity;
    return (shear ? mWedge->criticalAngleSw() : mWedge->criticalAngleLw())->value();
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::CutAngleInput, param::LeafInput<datatype::Angle>, "CutAngle", "Cut Angle",
                            "Cut Angle", "help/en/wedge_cut_angle.html",
                            "Defines actual machined angle of the wedge, excluding roof angle.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::CutAngleInput, param::LeafInput<datatype::Angle>)

Wedge::RoofAngle::RoofAngle(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, 0.0, true)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::RoofAngle, param::LeafInput<datatype::Angle>, "RoofAngle", "Roof Angle",
                            "Roof Angle", "help/en/wedge_roof_angle.html",
                            "Defines actual machined angle of the roof angle.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::RoofAngle, param::LeafInput<datatype::Angle>)

Wedge::ProbeSideDistance::ProbeSideDistance(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, 0.0, true)
    , mWedge(wedge)
{
}
void Wedge::ProbeSideDistance::notifyDependencyAffected(const Param* dependency)
{
    Transaction guard(false);
    // The distance set below centres the element across the wedge: a width of 29.2 and an element
    // of 10 give (29.2 - 10) / 2 = 9.6. A customized wedge keeps its entered distance, except with
    // a round probe on a flat block.
    const bool roundOnFlat = mWedge->wedgeType()->value().toInt() == enums::Wedge::Type::Flat &&
                             mWedge->probe()->shape()->value().toInt() == enums::Probe::Shape::Circular;
    // Where it does not apply (no wedge) the stored distance is kept as loaded.
    if ((!mWedge->isCustomized() || roundOnFlat) && mWedge->classType() != enums::Wedge::Type::None)
        setValue((stored(mWedge->width()) - stored(mWedge->probe()->elementSizeDim2())) * 0.5);
    LeafInput::notifyDependencyAffected(dependency);
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::ProbeSideDistance, param::LeafInput<datatype::Length>, "ProbeSideDistance",
                            "Probe Side Dist", "Probe Side Distance",
                            "help/en/wedge_probe_back_distance_side_distance.html",
                            "Probe offset on wedge,referenced from the side of the wedge.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::ProbeSideDistance, param::LeafInput<datatype::Length>)

Wedge::XOffset::XOffset(Wedge* wedge, const QString& name)
    : LeafRTInput(wedge, name, 10.0, true)
    , mWedge(wedge)
{
}
void Wedge::XOffset::notifyDependencyAffected(const Param* dependency)
{
    // Without a wedge there is no exit point to keep: the offset would
    // resize and move what the kind fixes.
    if (!mWedge->isMonoProbe() || mBusy || !mWedge->isApplicable(this))
        return;
    Transaction guard(false);
    // A wedge that follows the probe is sized by the probe or by entering the
    // offset itself, never by the offset's reactions: the offset is only
    // read again from the wedge, as a reopened file reads it.
    if (!mWedge->isCustomized()) {
        // The base class's setValue is used because this class's own would resize the block that
        // the offset has just been read from.
        LeafRTInput::setValue(offsetOfProbeCentre());
        LeafRTInput::notifyDependencyAffected(dependency);
        return;
    }
    const double L = stored(mWedge->length());
    // On a customized wedge the changed leaf decides what gives way. A moved probe yields a new
    // offset, and a new length puts the exit point at its middle. Anything else keeps the offset,
    // and setValue moves the probe to suit it.
    if (dependency == mWedge->probeCenterFromBack()) {
        setValue(offsetOfProbeCentre());
    } else if (dependency == mWedge->length()) {
        setValue(L * 0.5);
    } else {
        setValue(value());
    }
    LeafRTInput::notifyDependencyAffected(dependency);
}
double Wedge::XOffset::offsetOfProbeCentre() const
{
    Transaction guard(true);
    const double L = stored(mWedge->length());
    const double t = cutRadians(mWedge);
    const double p = stored(mWedge->probeCenterFromBack());
    // Without a cut the beam goes straight down, and the general formula would divide by sin(0)
    // and tan(0).
    if (t == 0.0)
        return L - p;
    const double G = stored(mWedge->backHeight()) +
                     contactSagitta(contactOf(mWedge), stored(mWedge->radius()), L, stored(mWedge->width()));
    // Equal to L - p / cos(t) - G * tan(t), where G is the back height with the curvature
    // included. With L 52.3, p 10, G 4 and a cut of 30 degrees: 52.3 - 11.55 - 2.31 = 38.44.
    // setValue solves the same equation for p, so the two must change together.
    return L - (p + G / std::sin(t)) / std::cos(t) + G / std::tan(t);
}
datatype::Length Wedge::XOffset::max() const
{
    Transaction guard(true);
    double result = 250.0;
    const double t = cutRadians(mWedge);
    if (mWedge->isCustomized() && mWedge->isApplicable(this) && t != 0.0) {
        const double L = stored(mWedge->length());
        const double e = stored(mWedge->probe()->elementSizeDim1());
        const double G = stored(mWedge->backHeight()) +
                         contactSagitta(contactOf(mWedge), stored(mWedge->radius()), L, stored(mWedge->width()));
        // The formula of offsetOfProbeCentre with p at half the element, where the element's rear
        // edge meets the back of the wedge. With L 52.3, G 4, a cut of 30 degrees and an element
        // of 10: 52.3 - 5.77 - 2.31 = 44.22.
        result = L - (e * 0.5 + G / std::sin(t)) / std::cos(t) + G / std::tan(t);
    }
    // Replaces the limit above. The length becomes twice the offset here, so it stays within one
    // radius, inside the two that Length::max() allows.
    if (mWedge->contactSurface()->isCircumferential())
        result = stored(mWedge->radius()) * 0.5;
    return result;
}
datatype::Length Wedge::XOffset::min() const
{
    // A straight block is made twice as long as the offset, so half the element is the offset at
    // which Length::min() is just met.
    if (cutRadians(mWedge) == 0.0 && mWedge->isApplicable(this))
        return stored(mWedge->probe()->elementSizeDim1()) * 0.5;
    return 0.0;
}
bool Wedge::XOffset::setValue(const datatype::Length& value)
{
    Transaction guard(false);
    if (!mWedge->isMonoProbe())
        return LeafRTInput::setValue(value);
    {
        // The writes below touch leaves this one reacts to. While the flag is up
        // notifyDependencyAffected returns at once, so half-updated sizes do not feed back into
        // the offset.
        mBusy = true;
        const auto clear = qScopeGuard([this] { mBusy = false; });
        const double v = value.value();
        const double t = cutRadians(mWedge);
        const int c = contactOf(mWedge);
        const double e = stored(mWedge->probe()->elementSizeDim1());
        const double R = stored(mWedge->radius());
        const double W = stored(mWedge->width());
        // A straight block has its exit point at mid-length, as far as the length's maximum
        // allows: with a maximum of 500, an offset of 20 gives 40 and one of 300 gives 500.
        if (t == 0.0)
            mWedge->length()->setValue(std::min(2 * v, double(mWedge->length()->max())));
        if (!mWedge->isCustomized()) {
            if (t == 0.0) {
                mWedge->height()->setValue(stored(mWedge->length()) * 0.5);
            } else {
                // Sizes an angled block that follows the probe. T links the half length r1 to a,
                // which becomes the back height before curvature. With offset 10, cut 30 degrees,
                // element 10 and contact 0: T = 0.577, m = 10, a = 5.77 and r1 = 10. The floor k0
                // keeps a tiny offset from shrinking the block to nothing.
                const double k0 = c == 0 ? 5.0 : 0.0;
                const double m = k0 > v ? k0 : v;
                const double T = std::tan((M_PI / 2 - t) / 2);
                // Half the element is the least a may be, so that the element fits on the cut
                // face. An element of 20 in the same example gives a = 10 and r1 = 17.32.
                const double a = e / 2 > m * T ? e / 2 : m * T;
                double r1 = a / T;
                const double halfMax = mWedge->length()->max() / 2;
                // Caps the half length at what Length::max() allows. Written as a negation, the
                // test also sends a NaN to the cap.
                if (!(halfMax > r1))
                    r1 = halfMax;
                mWedge->length()->setValue(2 * r1);
                // The curvature depends on the length, so the length is set first. Taking s off
                // here makes back height plus curvature equal a again, unless the back height is
                // held at 0.
                const double s = contactSagitta(c, R, stored(mWedge->length()), W);
                mWedge->backHeight()->setValue(std::max(a - s, 0.0));
                const double back = stored(mWedge->backHeight());
                // Below the floor the slope runs over the whole length; otherwise the cut face is
                // 2 * a long and rises by 2 * a * sin(t). The example gives 5.77 + 2 * 5.77 * 0.5
                // = 11.55.
                mWedge->height()->setValue(k0 > v ? back + 2 * r1 * std::tan(t) : back + 2 * a * std::sin(t));
            }
        }
        // With a nonzero contact code the exit point goes to mid-length, customized or not. This
        // comes before L is read, so that the probe is placed on the final length.
        if (c != 0)
            mWedge->length()->setValue(2 * v);
        const double L = stored(mWedge->length());
        double q;
        if (t == 0.0) {
            q = L - v;
        } else {
            const double G = stored(mWedge->backHeight()) + contactSagitta(c, R, L, W);
            // The equation of offsetOfProbeCentre solved for p. In the example, L 20, G 5.77 and v
            // 10 give 0.866 * (20 + 10 - 10) - 11.55 = 5.77, which is a: the probe's centre is as
            // far up the cut face as the back is high.
            q = std::cos(t) * (L + G / std::tan(t) - v) - G / std::sin(t);
        }
        // An offset too large for the length would put the probe's centre behind the wedge, so it
        // stops at the back edge.
        mWedge->probeCenterFromBack()->setValue(q < 0 ? 0.0 : q);
    }
    return LeafRTInput::setValue(value);
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::XOffset, param::LeafRTInput<datatype::Length>, "XOffset", "X Offset", "X Offset",
                            "help/en/wedge_xoffset.html", "The distance between the exit point and the wedge front.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::XOffset, param::LeafRTInput<datatype::Length>)

Wedge::ProbeInset::ProbeInset(Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, 0.0, true)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(Wedge::ProbeInset, param::LeafInput<datatype::Length>, "ProbeInset", "Probe Inset",
                            "Probe Inset", "help/en/wedge_probe_inset.html", "Depth of the probe insertion in the wedge.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::ProbeInset, param::LeafInput<datatype::Length>)

// --- centre and matrices ---

Wedge::Center::Center(Wedge* wedge, const QString& name)
    : LeafOutput(wedge, name)
    , mWedge(wedge)
{
}
bool Wedge::Center::recalculate()
{
    datatype::Point3d out = mValue;
    if (!mWedge->computeCenter(out))
        return false;
    const ContactSurface* c = mWedge->contactSurface();
    const double width = stored(mWedge->width());
    const double length = stored(mWedge->length());
    // A curved surface has its extreme line at the middle, across the width when axial and along
    // the length when circumferential, so the computed coordinate is replaced.
    if (c->isAxial())
        out.setY(width * 0.5);
    else if (c->isCircumferential())
        out.setX(length * 0.5);
    // The curvature height becomes the centre's z, and Matrix takes it off together with x and y.
    out.setZ(contactSagitta(contactOf(mWedge), stored(mWedge->radius()), length, width));
    mValue = out;
    return true;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::Center, param::LeafOutput<datatype::Point3d>)

Wedge::Matrix::Matrix(Wedge* wedge, const QString& name)
    : Transform(wedge, name)
    , mWedge(wedge)
{
}
bool Wedge::Matrix::recalculate() const
{
    Transaction guard(true);
    const datatype::Point3d c = mWedge->centerPrivate()->value();
    // Brings the centre to the origin, so that the wedge position places the wedge by its centre
    // and not by its back corner.
    storedValue() = translation(-c.x(), -c.y(), -c.z());
    return true;
}
const param::Transform* Wedge::Matrix::parentTransform(const param::Transform* reference) const
{
    WedgePosition* position = mWedge->wedgePosition();
    return position ? position->transform(reference).first() : reference;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::Matrix, param::Transform)

Wedge::ProbeMatrix::ProbeMatrix(Wedge* wedge, const QString& name)
    : Transform(wedge, name)
    , mWedge(wedge)
{
}
bool Wedge::ProbeMatrix::recalculate() const
{
    Transaction guard(true);
    const double cut = stored(mWedge->cutAngle());
    // The rightmost factor acts first: the probe's centre is set on the face, then come the roof,
    // the cut and the lift by the back height. With a cut of 30, back height 4, the centre 10 from
    // the back and no roof or inset, it ends at x = 8.66 and z = 9.
    Eigen::Matrix4d m = translation(0.0, 0.0, stored(mWedge->backHeight()));
    m = m * rotation(cut, Eigen::Vector3d(0.0, -1.0, 0.0));
    // The roof turns about the cut face's x axis, kept in single precision
    // as the stored geometry always was.
    const Eigen::Vector3d tilted = apply(rotation(cut, Eigen::Vector3d(0.0, 1.0, 0.0)), Eigen::Vector3d(1.0, 0.0, 0.0));
    const Eigen::Vector3d axis(float(tilted.x()), float(tilted.y()), float(tilted.z()));
    m = m * rotation(stored(mWedge->roofAngle()), axis);
    const Probe* probe = mWedge->probe();
    const double probeLength = probe->length()->value().value();
    const double probeWidth = probe->width()->value().value();
    m = m * translation(stored(mWedge->probeBackDistance()) + probeLength * 0.5,
                        probeWidth * 0.5 + stored(mWedge->probeSideDistance()), -stored(mWedge->probeInset()));
    storedValue() = m;
    return true;
}
const param::Transform* Wedge::ProbeMatrix::parentTransform(const param::Transform* reference) const
{
    return mWedge->transform(reference).first();
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::ProbeMatrix, param::Transform)

Wedge::ProbeCenter::ProbeCenter(Wedge* wedge, const QString& name)
    : LeafOutput(wedge, name)
    , mWedge(wedge)
{
}
bool Wedge::ProbeCenter::recalculate()
{
    // The image of the origin is the matrix's translation, which is the probe's centre in the
    // wedge's own coordinates.
    const Eigen::Vector3d p =
        param::Transform::apply(mWedge->matrixProbeTranslate()->value(), Eigen::Vector3d::Zero());
    mValue = datatype::Point3d(float(p.x()), float(p.y()), float(p.z()));
    return true;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Wedge::ProbeCenter, param::LeafOutput<datatype::Point3d>)

} // namespace zel::config

namespace zel {

using param::Transaction;
using config::stored;

CustomizeWedgeInput::CustomizeWedgeInput(param::Param* parent, const QString& name)
    : LeafInput(parent, name, false)
{
}
ZEL_PARAM_VOCABULARY_DEFINE(CustomizeWedgeInput, param::LeafInput<BaseType<bool>>, "CustomizeWedge",
                            "Customize Wedge?", "Customize Wedge?", "help/en/wedge_customize.html",
                            "Allow specification of the entire wedge geometry (only useful for 3d representation).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CustomizeWedgeInput, param::LeafInput<BaseType<bool>>)

CustomizeWedgeOutput::CustomizeWedgeOutput(param::Param* parent, const QString& name)
    : LeafOutput(parent, name)
{
}
bool CustomizeWedgeOutput::recalculate()
{
    // Depends on no other leaf. It carries the same key and texts as CustomizeWedgeInput, so both
    // kinds of probe present one parameter.
    mValue = true;
    return true;
}
ZEL_PARAM_VOCABULARY_DEFINE(CustomizeWedgeOutput, param::LeafOutput<BaseType<bool>>, "CustomizeWedge",
                            "Customize Wedge?", "Customize Wedge?", "help/en/wedge_customize.html",
                            "Allow specification of the entire wedge geometry (only useful for 3d representation).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CustomizeWedgeOutput, param::LeafOutput<BaseType<bool>>)

ProbeCenterFromBack::ProbeCenterFromBack(config::Wedge* wedge, const QString& name)
    : LeafInput(wedge, name, 0.0, true)
    , mWedge(wedge)
{
}
bool ProbeCenterFromBack::isShown() const
{
    // A single element is placed through the x offset, which writes this leaf, so it is not
    // offered there for entry.
    if (mWedge->isMonoProbe() || !mWedge->isCustomized())
        return false;
    return LeafInput::isShown();
}
void ProbeCenterFromBack::notifyDependencyAffected(const param::Param* dependency)
{
    Transaction guard(false);
    // Without a wedge there is no back to measure from, so the distance returns to its default of
    // 0.
    if (mWedge->wedgeType()->value().toInt() == enums::Wedge::Type::None)
        setValue(defaultValue());
    LeafInput::notifyDependencyAffected(dependency);
}
ZEL_PARAM_VOCABULARY_DEFINE(ProbeCenterFromBack, param::LeafInput<datatype::Length>, "ProbeCenterFromBack",
                            "Probe Center", "Probe Center From Wedge Back", "",
                            "Probe offset on wedge, referenced from the probe elements center to the back of the "
                            "wedge.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ProbeCenterFromBack, param::LeafInput<datatype::Length>)

ProbeBackDistance::ProbeBackDistance(config::Wedge* wedge, const QString& name)
    : LeafOutput(wedge, name, true)
    , mWedge(wedge)
{
}
double ProbeBackDistance::apertureCentre(const config::Probe* probe)
{
    Transaction guard(true);
    const double s = probe->elementSizeDim1()->value().value();
    // Signed: a probe without elements has its centre at the offset.
    const long long n = probe->nbElementsDim1()->value().value();
    const double p = probe->elementPitchDim1()->value().value();
    const double o = probe->elementOffsetDim1()->value().value();
    if (n == 0)
        return o;
    // Half the span of n elements and the n - 1 gaps between them, added to the offset. For 16
    // elements of 0.5 at pitch 0.6 and offset 1: 1 + 0.5 * (8 + 1.5) = 5.75.
    return o + 0.5 * (s * double(n) + double(n - 1) * (p - s));
}
bool ProbeBackDistance::recalculate()
{
    // Takes the aperture's centre off the stored centre: 10 - 5.75 = 4.25. A centre too close to
    // the back gives min() instead.
    const double r = stored(mWedge->probeCenterFromBack()) - apertureCentre(mWedge->probe());
    mValue = r > min().value() ? r : min().value();
    return true;
}
bool ProbeBackDistance::setValue(const datatype::Length& d)
{
    Transaction guard(false);
    if (refusesUnfit(d))
        return false;
    // Nothing is stored in this output itself: the distance is turned into a centre, 4.25 + 5.75 =
    // 10, and written to the input that recalculate() reads. The result is therefore the input's
    // own answer.
    return mWedge->probeCenterFromBack()->setValue(d.value() + apertureCentre(mWedge->probe()));
}
bool ProbeBackDistance::isShown() const
{
    return !mWedge->isMonoProbe() && LeafOutput::isShown();
}
ZEL_PARAM_VOCABULARY_DEFINE(ProbeBackDistance, param::LeafOutput<datatype::Length>, "ProbeBackDistance",
                            "Probe Back Dist", "Probe Back Distance",
                            "help/en/wedge_probe_back_distance_side_distance.html",
                            "Probe offset on wedge, referenced from the back of the wedge.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ProbeBackDistance, param::LeafOutput<datatype::Length>)

} // namespace zel
