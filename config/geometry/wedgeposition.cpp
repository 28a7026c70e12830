/*
 * Turns two entered offsets and a turn about Z into the translation and rotation matrices of a
 * wedge on a plate or a pipe. The offsets are lengths along the surface; the X, Y and Z
 * coordinates and the two tilts are recalculated from them and from surface(), the shared reading
 * of the part's shape. A probe that follows another has its offsets and turn set from the spacing
 * to its master instead. The constructor wires the dependencies, and these close a loop: the
 * spacing moves the offsets and is notified when the resulting translation changes. The flag mBusy
 * breaks that loop.
 */
#include "config/geometry/wedgeposition.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/part.h"
#include "config/geometry/leafnumbers.h"
#include "config/geometry/partreadings.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgepositionleaves.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/leafindex.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace zel::config {

using param::Transaction;

namespace {

using leafnumbers::fuzzyEqual;
using leafnumbers::stored;

// Gives the one-based number shown in the labels: an index leaf holding 0 reads "1". A position
// without a probe, or a probe without such a leaf, keeps index 0 and reads "1" too, so the number
// does not prove that the probe stands in a list.
QString probeNumber(const WedgePosition* position)
{
    Transaction guard(true);
    int index = 0;
    if (const Probe* probe = position->probe()) {
        if (auto* leaf = dynamic_cast<const param::ParamList::LeafIndex*>(probe->findChild(QStringLiteral("index"), 0)))
            index = int(leaf->value().value());
    }
    return QString::number(index + 1);
}

// The surface a placement formula divides by: none is refused.
bool hasRadius(const WedgePosition::Surface& s)
{
    // surface() takes the thickness off the radius for a convex wedge, so zero and negative values
    // do arrive here: radius 10 with thickness 10 leaves 0. NaN fails the comparison, infinity the
    // second test.
    return s.radius > 0 && std::isfinite(s.radius);
}

} // namespace

// mProbe is set before the body runs because the constructor of MasterProbeName asks
// position->probe() for the list to choose from. With a parent that is not a Probe it stays null,
// and the methods here that use it test for that.
WedgePosition::WedgePosition(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mProbe(dynamic_cast<Probe*>(parent))
{
    Transaction guard(false);
    ProbeList* list = mProbe ? mProbe->probeList() : nullptr;
    Q_UNUSED(list);
    // Every leaf is created before the wiring starts, since the calls further down hand the leaves
    // to each other as pointers.
    mMasterProbeName = new MasterProbeName(this, QStringLiteral("masterProbeName"));
    mSlavePositionMode = new SlavePositionMode(this, QStringLiteral("slavePositionMode"));
    mProbeCenterSpacing = new ProbeCenterSpacing(this, QStringLiteral("probeCenterSpacing"));
    mIndexOffset = new IndexOffset(this, QStringLiteral("indexOffset"));
    mScanOffset = new ScanOffset(this, QStringLiteral("scanOffset"));
    mTranslateX = new TranslateX(this, QStringLiteral("translateX"));
    mTranslateY = new TranslateY(this, QStringLiteral("translateY"));
    mTranslateZ = new TranslateZ(this, QStringLiteral("translateZ"));
    mRotationX = new RotationX(this, QStringLiteral("rotationX"));
    mRotationY = new RotationY(this, QStringLiteral("rotationY"));
    mRotationZ = new RotationZ(this, QStringLiteral("rotationZ"));
    mTranslate = new MatrixTranslate(this, QStringLiteral("translate"));
    mRotate = new MatrixRot(this, QStringLiteral("rotate"));

    const Part* part = PartReadings::partOf(this);
    mProbeCenterSpacing->addDependency(mSlavePositionMode);
    mProbeCenterSpacing->addDependency(mMasterProbeName);
    // This closes a loop: the spacing sets the offsets, they change translateX and translateY,
    // those change the matrix, and the matrix notifies the spacing. ProbeCenterSpacing::setValue
    // holds mBusy while it moves the offsets so that its own move is not taken for a new position.
    // The dependency is still needed for moves that come from elsewhere, such as a loaded file.
    mProbeCenterSpacing->addDependency(mTranslate);
    // The master is chosen at run time, so its leaves cannot be named here; they are watched by
    // path inside the selected probe. The two paths must match the two leaves of the master that
    // ProbeCenterSpacing::notifyDependencyAffected compares with, or the follower would not move
    // along.
    mMasterProbeName->watchItemPaths(mProbeCenterSpacing,
                                     {QStringLiteral("wedgePos/translate"), QStringLiteral("wedgePos/rotationZ")});
    mIndexOffset->addDependency(mMasterProbeName);
    PartReadings::addDependencyOn(mIndexOffset, part, QStringLiteral("trueGeometry"));
    mScanOffset->addDependency(mMasterProbeName);
    mTranslateX->addDependency(mIndexOffset);
    PartReadings::addDependencyOn(mTranslateX, part, QStringLiteral("trueGeometry"));
    mTranslateY->addDependency(mScanOffset);
    PartReadings::addDependencyOn(mTranslateY, part, QStringLiteral("trueGeometry"));
    // Z reads translateX or translateY, depending on the weld's direction, so both have to be up
    // to date before it. The offsets it also reads reach it through the same two leaves.
    mTranslateZ->addDependency(mTranslateX);
    mTranslateZ->addDependency(mTranslateY);
    // The tilts compute from the offsets, not from the translations: rotationX reads scanOffset
    // and rotationY reads indexOffset. A change of an offset arrives through the translation that
    // depends on it.
    mRotationX->addDependency(mTranslateY);
    mRotationY->addDependency(mTranslateX);
    mRotationZ->addDependency(mMasterProbeName);
    // The default, the range, the step and the valid values of the turn differ between plate and
    // pipe.
    PartReadings::addDependencyOn(mRotationZ, part, QStringLiteral("partGeometry"));
    // The part's shape and weld enter every placement formula; the part
    // leaves exist whatever form the part has so far.
    for (param::Param* leaf : {static_cast<param::Param*>(mTranslateX), static_cast<param::Param*>(mTranslateY),
                               static_cast<param::Param*>(mTranslateZ), static_cast<param::Param*>(mRotationX),
                               static_cast<param::Param*>(mRotationY)}) {
        for (const char* name : {"partGeometry", "geometry", "radius", "thickness"})
            PartReadings::addDependencyOn(leaf, part, QString::fromLatin1(name));
        // The direction leaf may be null, unlike the named readings above, which are passed on by
        // name.
        if (param::Param* direction = PartReadings::weldDirectionLeaf(part))
            leaf->addDependency(direction);
    }
    for (param::Param* p : {static_cast<param::Param*>(mTranslateX), static_cast<param::Param*>(mTranslateY),
                            static_cast<param::Param*>(mTranslateZ)})
        mTranslate->addDependency(p);
    for (param::Param* p : {static_cast<param::Param*>(mRotationX), static_cast<param::Param*>(mRotationY),
                            static_cast<param::Param*>(mRotationZ)})
        mRotate->addDependency(p);
}

WedgePosition::~WedgePosition()
{
    // The spacing first: it leaves the master selection's watch list.
    delete mProbeCenterSpacing;
    // The spacing depends on both of these leaves, so they must outlive it.
    delete mSlavePositionMode;
    delete mMasterProbeName;
}

// The order is part of the result: the translations X, Y, Z, then the rotations X, Y, Z. The last
// one is an entered value, the other five are computed.
std::array<param::Param*, 6> WedgePosition::placementLeaves() const
{
    return {mTranslateX, mTranslateY, mTranslateZ, mRotationX, mRotationY, mRotationZ};
}

// Collects in one struct what the placement formulas need from the part and the wedge. The contact
// fields are filled in for a pipe with a probe and otherwise keep their initial values, so callers
// test pipe before they use them. Reading the wedge can throw, which checkValue catches.
WedgePosition::Surface WedgePosition::surface() const
{
    Transaction guard(true);
    Surface s;
    const Part* part = PartReadings::partOf(this);
    const int geometry = PartReadings::geometry(part);
    s.pipe = geometry != enums::Part::Geometry::Plate;
    s.outside = geometry == enums::Part::Geometry::OutsidePipe;
    s.axialWeld = PartReadings::isWeldAxial(part);
    s.thickness = PartReadings::thickness(part);
    s.radius = PartReadings::radius(part);
    if (s.pipe && mProbe) {
        const Wedge* wedge = mProbe->wedge();
        const Wedge::ContactSurface* c = wedge->contactSurface();
        s.contact = c->stored();
        s.convex = c->isConvex();
        s.axialContact = c->isAxial();
        s.circumferentialContact = c->isCircumferential();
        // A convex wedge touches the inner wall, so from here on the radius is that of the contact
        // surface: 100 with a thickness of 10 becomes 90. Callers must not subtract the thickness
        // again. A thickness as large as the radius leaves nothing to divide by, which hasRadius
        // refuses.
        if (s.convex)
            s.radius -= s.thickness;
    }
    return s;
}

// Resolves the selected name to the position of that probe. Null covers each way of having no
// master: a name that is not in the list, which item() reports by throwing, and an item that is
// not a Probe. hasMaster and the spacing rely on this instead of looking at the name.
WedgePosition* WedgePosition::masterPosition() const
{
    Transaction guard(true);
    try {
        auto* master = dynamic_cast<Probe*>(mMasterProbeName->item());
        return master ? master->wedgePos() : nullptr;
    } catch (const param::ChildNotFoundException&) {
        return nullptr;
    }
}

bool WedgePosition::hasMaster() const
{
    return masterPosition() != nullptr;
}

// Gives the point at distance s from the master, in the master's translated coordinates and not in
// offsets along the surface; placementFor replaces the coordinate that runs around a pipe. With
// the master at (10, 20) turned by 90 degrees and s = 50, Facing gives (60, 20) and Sider gives
// (10, 70). Without a master, or in another mode, the result is the origin.
QPointF WedgePosition::slavePosition(double s) const
{
    Transaction guard(true);
    const WedgePosition* master = masterPosition();
    if (!master)
        return QPointF();
    const double a = stored(master->translateX());
    const double b = stored(master->translateY());
    const double c = stored(master->rotationZ()) * M_PI / 180.0;
    switch (mSlavePositionMode->value().toInt()) {
    case enums::Probe::SlavePositionMode::Facing:
        return QPointF(a + s * std::sin(c), b + s * std::cos(c));
    case enums::Probe::SlavePositionMode::Sider:
        return QPointF(a - s * std::cos(c), b + s * std::sin(c));
    default:
        return QPointF();
    }
}

// A facing probe looks back at its master, half a turn away: 90 gives 270, and 270 gives 450,
// which fmod brings to 90. fmod keeps the sign, so a master at -270 gives -90. Side by side, both
// have the same turn.
double WedgePosition::slaveRotationZ() const
{
    Transaction guard(true);
    const WedgePosition* master = masterPosition();
    if (!master)
        return 0.0;
    const double c = stored(master->rotationZ());
    switch (mSlavePositionMode->value().toInt()) {
    case enums::Probe::SlavePositionMode::Facing:
        return std::fmod(c + 180.0, 360.0);
    case enums::Probe::SlavePositionMode::Sider:
        return c;
    default:
        return 0.0;
    }
}

// Refuses a pipe surface without a usable radius, because the recalculations return false there
// and keep their former values. A null reason means that the caller wants no text, so the message
// is appended to a non-null string only.
int WedgePosition::checkValue(QString& reason) const
{
    try {
        const Surface s = surface();
        if (s.pipe && !hasRadius(s)) {
            if (!reason.isNull())
                reason += QCoreApplication::translate("Parameter::WedgePosition",
                                                      "The wedge sits on a surface without radius (the part is as "
                                                      "thick as its radius).");
            return 0;
        }
    } catch (const Exception&) {
        // A probe without wedge reports itself.
    }
    return param::Param::checkValue(reason);
}

// Starts the chain at the rotation: its parent is the translation, and the translation's parent is
// the encoder frame or the reference. A point is therefore turned before it is moved.
param::TransformStack WedgePosition::transform(const param::Transform* reference) const
{
    return param::TransformStack(mRotate, reference);
}

// Reads both stored forms. Version 1 is rewritten in a copy to look like the present form and then
// goes through the same base loader as the others.
void WedgePosition::loadXml(const QDomElement& element)
{
    if (xmlVersionOf(element) != 1) {
        param::Param::loadXml(element);
        return;
    }
    // The first form stored the translations; the offsets are their inputs now.
    QDomElement copy = element.cloneNode(true).toElement();
    // The deep copy keeps the caller's element unchanged. New elements have to come from a
    // document, hence the owner document is fetched even though the copy is not inserted into it.
    QDomDocument doc = copy.ownerDocument();
    const QLocale c = QLocale::c();
    const std::pair<const char*, const char*> moves[] = {{"translateX", "indexOffset"}, {"translateY", "scanOffset"}};
    for (const auto& [from, to] : moves) {
        const QDomElement old = copy.firstChildElement(QString::fromLatin1(from));
        // An absent or empty translation adds no offset element, so the base loader sees none for
        // it.
        if (old.isNull() || !old.hasAttribute(QStringLiteral("leafValue")))
            continue;
        bool ok = false;
        double v = c.toDouble(old.attribute(QStringLiteral("leafValue")), &ok);
        // A stored value that is not a number becomes offset 0. Both directions use the C locale,
        // so a translateX of "12.5" becomes an indexOffset of "12.5" whatever decimal sign the
        // user's language has.
        if (!ok)
            v = 0.0;
        QDomElement offset = doc.createElement(QString::fromLatin1(to));
        offset.setAttribute(QStringLiteral("leafValue"), c.toString(v, 'g', 15));
        copy.appendChild(offset);
    }
    // These five are computed leaves, and their values come from the offsets and the part. They
    // are removed after the loop above because it still reads translateX and translateY. rotationZ
    // stays, being an input.
    for (const char* name : {"rotationX", "rotationY", "translateX", "translateY", "translateZ"}) {
        const QDomElement old = copy.firstChildElement(QString::fromLatin1(name));
        if (!old.isNull())
            copy.removeChild(old);
    }
    param::Param::loadXml(copy);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition, param::Param)

// --- master, mode and spacing ---

WedgePosition::MasterProbeName::MasterProbeName(WedgePosition* position, const QString& name)
    : Probe::ItemSelection(position, name, position->probe() ? position->probe()->probeList() : nullptr, Any, true)
    , mPosition(position)
{
}
// The number in the label is that of the following probe, not of the one selected here.
QString WedgePosition::MasterProbeName::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::MasterProbeName", "W%1 Follows").arg(probeNumber(mPosition));
}
QString WedgePosition::MasterProbeName::helpFile() const
{
    return QCoreApplication::translate("WedgePosition::MasterProbeName", "help/en/geometry_follows.html");
}
QString WedgePosition::MasterProbeName::helpString() const
{
    return QCoreApplication::translate("WedgePosition::MasterProbeName", "The probe to follow.");
}
bool WedgePosition::MasterProbeName::isShown() const
{
    Transaction guard(true);
    // With a single probe there is nobody to follow, and without a list there is nothing to count.
    return list() && list()->count() > 1;
}
int WedgePosition::MasterProbeName::checkValue(QString& reason) const
{
    Transaction guard(true);
    // Invalid without a text of its own: the owner is never offered as its
    // own master, so only a damaged document comes here.
    if (mPosition->probe() && value().value() == mPosition->probe()->objectName())
        return 0;
    return 2;
}
param::Leaf::ChoiceList WedgePosition::MasterProbeName::choices(bool validOnly) const
{
    ChoiceList result;
    // The entry for no master carries an empty string, which acceptsProbe also reads as following
    // nobody.
    result.append(Choice(QCoreApplication::translate("Parameter::MasterProbeName", "None"), QVariant(QString())));
    result.append(Probe::ItemSelection::choices(validOnly));
    return result;
}
// Keeps the probes in pairs: a master has one follower, and neither of the two is in another pair.
// Say probe 2 follows probe 1 and there is a probe 3. Probe 3 may choose neither 1, which is
// taken, nor 2, which follows; probe 1 may choose nobody, as it is followed; probe 2 may keep 1 or
// change to 3.
bool WedgePosition::MasterProbeName::acceptsProbe(const Probe* candidate) const
{
    Transaction guard(true);
    const Probe* owner = mPosition->probe();
    param::ParamList* probes = list();
    if (!candidate || !owner || !probes)
        return false;
    auto masterOf = [](const Probe* p) -> QString {
        const WedgePosition* position = p->wedgePos();
        // Null while that probe is still being built.
        return position && position->masterProbeName() ? position->masterProbeName()->value().value() : QString();
    };
    const QString ownerName = owner->objectName();
    const QString candidateName = candidate->objectName();
    const QList<param::Param*> items = probes->children();
    for (const param::Param* item : items) {
        // A probe that is followed cannot follow in turn. This prevents chains and also two probes
        // following each other, where each move would set off the next.
        if (auto* p = dynamic_cast<const Probe*>(item); p && masterOf(p) == ownerName)
            return false;
    }
    if (candidateName == ownerName)
        return false;
    for (const param::Param* item : items) {
        auto* p = dynamic_cast<const Probe*>(item);
        if (!p || p == candidate)
            continue;
        // Somebody already follows the candidate. That is accepted if it is the owner itself, so
        // that its present master remains among the choices.
        if (masterOf(p) == candidateName)
            return p->objectName() == ownerName;
    }
    const QString candidatesMaster = masterOf(candidate);
    // The candidate must not be a follower. A master name that no longer resolves to a probe in
    // the list does not count as following.
    return candidatesMaster.isEmpty() || !probes->findChild(candidatesMaster, 0);
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::MasterProbeName, Probe::ItemSelection)

WedgePosition::SlavePositionMode::SlavePositionMode(WedgePosition* position, const QString& name)
    : LeafInput(position, name, enums::Probe::SlavePositionMode::Facing)
{
}
ZEL_PARAM_TEXT(WedgePosition::SlavePositionMode, uiNameShort, "SlavePositionMode", "Positioning")
ZEL_PARAM_TEXT(WedgePosition::SlavePositionMode, uiNameLong, "SlavePositionMode", "Positioning Mode")
ZEL_PARAM_TEXT(WedgePosition::SlavePositionMode, helpString, "SlavePositionMode",
               "Placement of the probe being followed.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::SlavePositionMode,
                                param::LeafInput<enums::Probe::SlavePositionMode::Value>)

WedgePosition::ProbeCenterSpacing::ProbeCenterSpacing(WedgePosition* position, const QString& name)
    : LeafRTInput(position, name, 0.0, true)
    , mPosition(position)
{
}
QString WedgePosition::ProbeCenterSpacing::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::ProbeCenterSpacing", "W%1 Spacing/PCS").arg(probeNumber(mPosition));
}
QString WedgePosition::ProbeCenterSpacing::uiNameLong() const
{
    return QCoreApplication::translate("Parameter::ProbeCenterSpacing", "W%1 Probe Center Spacing")
        .arg(probeNumber(mPosition));
}
ZEL_PARAM_TEXT(WedgePosition::ProbeCenterSpacing, helpFile, "ProbeCenterSpacing", "help/en/geometry_pcs.html")
ZEL_PARAM_TEXT(WedgePosition::ProbeCenterSpacing, helpString, "ProbeCenterSpacing",
               "Distance between interface center of each associated probe.")
bool WedgePosition::ProbeCenterSpacing::isShown() const
{
    return mPosition->hasMaster();
}
// Around a pipe the spacing is a chord, and no chord is longer than the diameter: radius 100
// allows 200. On a plate or along the pipe the spacing is a straight line and has the fixed limit.
datatype::Length WedgePosition::ProbeCenterSpacing::max() const
{
    const Surface s = mPosition->surface();
    if (!s.pipe || s.axialContact)
        return 1000.0;
    return 2 * s.radius;
}
// Computes the offsets that a spacing leads to without changing anything, so setValue can refuse
// before it moves a leaf and standsAt can compare. False means that the spacing cannot be placed.
// True with both offsets unset means that there is no master and so nothing to place.
bool WedgePosition::ProbeCenterSpacing::placementFor(double spacing, Placement& out) const
{
    out = Placement();
    // No position follows from a spacing that is not a number.
    if (!std::isfinite(spacing))
        return false;
    WedgePosition* master = mPosition->masterPosition();
    if (!master)
        return true;
    const Surface s = mPosition->surface();
    const bool alongArc = s.pipe && !s.axialContact;
    // A chord longer than the diameter has no arc.
    if (alongArc && (!hasRadius(s) || spacing > 2 * s.radius))
        return false;
    const QPointF p = mPosition->slavePosition(spacing);
    // The spacing is the straight chord between the probes, while offsets are measured along the
    // surface. With radius 100, a chord of 100 gives 200 * asin(0.5), an arc of about 104.72. A
    // chord below minus the diameter passes the test above, but asin then yields NaN, which the
    // next test refuses.
    const double arc = alongArc ? 2 * s.radius * std::asin(spacing / (2 * s.radius)) : 0.0;
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(arc))
        return false;
    const double masterTurn = stored(master->rotationZ());
    if (!s.pipe) {
        out.index = p.x();
        out.scan = p.y();
    } else if (s.axialWeld) {
        // With an axial weld the index runs around the pipe and the scan along it. Contact along
        // the axis can take both coordinates straight from the point; otherwise the index has to
        // be the master's own offset plus the arc, since the point's x is a coordinate across the
        // circle and not a length on it.
        if (s.axialContact) {
            out.index = p.x();
        } else {
            const double i0 = stored(master->indexOffset());
            const double shift = fuzzyEqual(masterTurn, 90.0) ? arc : fuzzyEqual(masterTurn, 270.0) ? -arc : 0.0;
            out.index = i0 + shift;
        }
        out.scan = p.y();
    } else {
        // The same with the roles exchanged: around a circumferential weld it is the scan that
        // runs around the pipe, and the master is compared with 0 and 180 degrees instead of 90
        // and 270.
        if (s.axialContact) {
            out.scan = p.y();
        } else {
            const double s0 = stored(master->scanOffset());
            const double shift = fuzzyEqual(masterTurn, 0.0) ? arc : fuzzyEqual(masterTurn, 180.0) ? -arc : 0.0;
            out.scan = s0 + shift;
        }
        out.index = p.x();
    }
    return true;
}

namespace {

// A spacing learned back from the placed points differs from the one that
// placed them by the rounding of the geometry between: an offset that close
// is where the spacing puts it.
bool placedAt(double offset, double stored)
{
    // The tolerance grows with the offset but does not fall below 1e-9: an offset of 500 may
    // differ by 5e-7, one of 0.2 by 1e-9.
    return std::fabs(offset - stored) <= 1e-9 * std::max(1.0, std::fabs(offset));
}

} // namespace

// Tells whether the follower already is where this spacing would put it, turn included. An
// impossible spacing counts as standing elsewhere, which makes notifyDependencyAffected measure a
// new one.
bool WedgePosition::ProbeCenterSpacing::standsAt(double spacing) const
{
    Placement at;
    if (!placementFor(spacing, at))
        return false;
    return (!at.index || placedAt(*at.index, stored(mPosition->indexOffset())))
        && (!at.scan || placedAt(*at.scan, stored(mPosition->scanOffset())))
        && fuzzyEqual(stored(mPosition->rotationZ()), mPosition->slaveRotationZ());
}
// Moves the follower first and stores the spacing last. An impossible spacing returns false before
// anything is touched, so the spacing and the placement keep agreeing. Without a master the value
// is just stored.
bool WedgePosition::ProbeCenterSpacing::setValue(const datatype::Length& value)
{
    Transaction guard(false);
    const double spacing = value.value();
    Placement at;
    if (!placementFor(spacing, at)) {
        logger::warn(QStringLiteral("%1: a spacing of %2 cannot be placed; the probe stays where it is")
                         .arg(path(), QString::number(spacing, 'g', 15)));
        return false;
    }
    if (mPosition->masterPosition()) {
        // While this is set, notifyDependencyAffected returns at once; otherwise the change of the
        // first offset could be measured as a new spacing while the second is still at its old
        // place. The guard clears the flag on leaving the block, also by an exception, and so
        // before the value is stored.
        mBusy = true;
        const auto clear = qScopeGuard([this] { mBusy = false; });
        // An offset already where the spacing puts it stays as it is, so
        // that placing again what an opened file holds moves nothing.
        if (at.index && !placedAt(*at.index, stored(mPosition->indexOffset())))
            mPosition->indexOffset()->setValue(*at.index);
        if (at.scan && !placedAt(*at.scan, stored(mPosition->scanOffset())))
            mPosition->scanOffset()->setValue(*at.scan);
        // The turn goes through follow, not setValue, so a locked turn stays as it is while the
        // offsets still move.
        mPosition->rotationZ()->follow(mPosition->slaveRotationZ());
    }
    return LeafRTInput::setValue(value);
}
// Decides which side gives way. When the master moves or turns, or the mode changes, the spacing
// holds and the follower moves. On other changes the spacing is adapted to the distance found,
// unless the follower already stands where the spacing puts it.
void WedgePosition::ProbeCenterSpacing::notifyDependencyAffected(const Param* dependency)
{
    if (mBusy)
        return;
    Transaction guard(false);
    if (WedgePosition* master = mPosition->masterPosition()) {
        if (dependency == master->translate() || dependency == master->rotationZ() ||
            dependency == mPosition->slavePositionMode()) {
            // Setting the same value again is not idle: setValue works out the offsets anew from
            // the master's present place.
            setValue(value());
        } else if (!standsAt(value().value())) {
            // The follower stands elsewhere than its spacing puts it (an
            // opened file learns the spacing from where the two probes
            // stand): the spacing is where it stands, and it stays there.
            const Eigen::Vector3d origin = Eigen::Vector3d::Zero();
            const Eigen::Vector3d a = master->translate()->map(origin);
            const Eigen::Vector3d b = mPosition->translate()->map(origin);
            // The straight distance between the two origins includes Z, so on a pipe it is the
            // chord that placementFor expects. The value goes through setValue, which also puts
            // the follower on the master's line: on a plate, with a facing master at (0, 0) turned
            // by 90 degrees, a follower at (30, 40) gives 50 and gets the offsets (50, 0).
            setValue((a - b).norm());
        }
    }
    LeafRTInput::notifyDependencyAffected(dependency);
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::ProbeCenterSpacing, param::LeafRTInput<datatype::Length>)

// --- offsets ---

WedgePositionOffset::WedgePositionOffset(WedgePosition* position, const QString& name, bool index)
    : LeafInput(position, name, 0.0, true)
    , mPosition(position)
    , mIndex(index)
{
}
// One class serves both offsets, with mIndex choosing the texts here and the direction in max().
QString WedgePositionOffset::uiNameShort() const
{
    return mIndex ? QCoreApplication::translate("Parameter::IndexOffset", "W%1 Index Off.").arg(probeNumber(mPosition))
                  : QCoreApplication::translate("Parameter::ScanOffset", "W%1 Scan Off.").arg(probeNumber(mPosition));
}
QString WedgePositionOffset::uiNameLong() const
{
    return mIndex ? QCoreApplication::translate("Parameter::IndexOffset", "Wedge %1 Index Offset")
                        .arg(probeNumber(mPosition))
                  : QCoreApplication::translate("Parameter::ScanOffset", "Wedge %1 Scan Offset").arg(probeNumber(mPosition));
}
QString WedgePositionOffset::helpFile() const
{
    return mIndex ? QCoreApplication::translate("Parameter::IndexOffset", "help/en/geometry_probe_scan_index_offset.html")
                  : QCoreApplication::translate("Parameter::ScanOffset", "help/en/geometry_probe_scan_index_offset.html");
}
QString WedgePositionOffset::helpString() const
{
    return mIndex ? QCoreApplication::translate("Parameter::IndexOffset",
                                                "Translate the probe in the x axis according to the origin (Center "
                                                "Line).")
                  : QCoreApplication::translate("Parameter::ScanOffset",
                                                "Translate the probe in the y axis according to the origin.");
}
bool WedgePositionOffset::isShown() const
{
    // A follower's offsets are set by its spacing, so they are not offered for entry.
    return !mPosition->hasMaster();
}
datatype::Position WedgePositionOffset::max() const
{
    const WedgePosition::Surface s = mPosition->surface();
    // The comparison picks the offset that runs around the pipe: the index for an axial weld, the
    // scan for a circumferential one. It may go one full turn either way, since min() mirrors this
    // value; radius 100 gives about 628.3. The other offset has the fixed limit.
    if (s.pipe && s.axialWeld == mIndex)
        return 2 * M_PI * s.radius;
    return 1000.0;
}
datatype::Position WedgePositionOffset::min() const
{
    return -max().value();
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::IndexOffset, WedgePositionOffset)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::ScanOffset, WedgePositionOffset)

// --- computed placement ---

WedgePositionPlacement::WedgePositionPlacement(WedgePosition* position, const QString& name, int axis)
    : LeafOutput(position, name)
    , mPosition(position)
    , mAxis(axis)
{
}
QString WedgePositionPlacement::uiNameShort() const
{
    switch (mAxis) {
    case 0:
        return QCoreApplication::translate("Parameter::TranslateX", "Translate X");
    case 1:
        return QCoreApplication::translate("Parameter::TranslateY", "Translate Y");
    default:
        return QCoreApplication::translate("Parameter::TranslateZ", "Translate Z");
    }
}
QString WedgePositionPlacement::helpFile() const
{
    switch (mAxis) {
    case 0:
        return QCoreApplication::translate("Parameter::TranslateX", "help/en/geometry_probe_scan_index_offset.html");
    case 1:
        return QCoreApplication::translate("Parameter::TranslateY", "help/en/geometry_probe_scan_index_offset.html");
    default:
        return QCoreApplication::translate("Parameter::TranslateZ", "help/en/geometry_probe_scan_index_offset.html");
    }
}
QString WedgePositionPlacement::helpString() const
{
    switch (mAxis) {
    case 0:
        return QCoreApplication::translate("Parameter::TranslateX",
                                           "Translate the probe in the x axis according to the origin (Center Line).");
    case 1:
        return QCoreApplication::translate("Parameter::TranslateY",
                                           "Translate the probe in the y axis according to the origin.");
    default:
        return QCoreApplication::translate("Parameter::TranslateZ",
                                           "Translate the probe in the z axis according to the origin.");
    }
}
param::Param::WidgetProps WedgePositionPlacement::widgetProperties() const
{
    // Z results from the other two coordinates and is left out of the short menu.
    return mAxis == 2 ? WidgetProps(WP_LIVE_UPDATED) : WidgetProps(WP_SHORTMENU_VISIBLE | WP_LIVE_UPDATED);
}

namespace {

// The arc length w on a circle of radius r, as the offset along the surface
// becomes a coordinate across it.
double acrossArc(double r, double w)
{
    // The angle is w / r in degrees, and the cosine shifted by 90 degrees is its sine, so the
    // result is r * sin(w / r). With radius 100, a quarter turn of w = 157.08 gives 100 and a half
    // turn of 314.16 gives 0. The result alone therefore does not tell the near half from the far
    // one.
    const double a = w / (M_PI * r) * 180.0;
    return r * std::cos((a - 90.0) * 0.017453292519943295);
}

} // namespace

// Computes one coordinate, chosen by mAxis. Returning false for a surface without radius leaves
// mValue as it was.
bool WedgePositionPlacement::recalculate()
{
    const WedgePosition::Surface s = mPosition->surface();
    const double index = stored(mPosition->indexOffset());
    const double scan = stored(mPosition->scanOffset());
    if (mAxis == 0 || mAxis == 1) {
        // X bends around the pipe for an axial weld, Y for a circumferential one. The axis that
        // does not bend takes its offset unchanged.
        const bool bent = s.pipe && (mAxis == 0 ? s.axialWeld : !s.axialWeld);
        const double w = mAxis == 0 ? index : scan;
        if (!bent) {
            mValue = w;
            return true;
        }
        if (!hasRadius(s))
            return false;
        mValue = acrossArc(s.radius, w);
        return true;
    }
    if (!s.pipe) {
        mValue = 0.0;
        return true;
    }
    if (!hasRadius(s))
        return false;
    const double r = s.radius;
    const double A = M_PI * r / 2;
    const double B = 3 * M_PI * r / 2;
    // u is the coordinate across the circle and w the length along it that led there. Both are
    // needed: u gives the height up to its sign, w tells which half of the circle is meant.
    const double u = s.axialWeld ? stored(mPosition->translateX()) : stored(mPosition->translateY());
    const double w = s.axialWeld ? index : scan;
    // |u| never exceeds r by more than rounding; the root stays real.
    const double g = std::sqrt(std::max(0.0, r * r - u * u));
    // Height of the circle above its starting point. Between a quarter and three quarters of a
    // turn, either way, the point is on the far half. With r = 100, w = 0 gives 0 and w = 314.16
    // gives 200. Exactly at a quarter g is 0 and both forms give r, so the strict comparisons
    // leave no gap.
    double z = ((A < w && w < B) || (-B < w && w < -A)) ? r + g : r - g;
    // Turns the height into the part's Z by wall and side. For thickness 10 and offset 0, a convex
    // wedge on an outside pipe and a wedge that is not convex on an inside pipe start at 10, the
    // other two cases at 0. These are the same two cases that WedgePositionTilt turns over by 180
    // degrees.
    if (s.convex)
        z = s.outside ? z + s.thickness : -z;
    else if (!s.outside)
        z = s.thickness - z;
    mValue = z;
    return true;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::TranslateX, WedgePositionPlacement)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::TranslateY, WedgePositionPlacement)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::TranslateZ, WedgePositionPlacement)

WedgePositionTilt::WedgePositionTilt(WedgePosition* position, const QString& name, bool aboutY)
    : LeafOutput(position, name)
    , mPosition(position)
    , mAboutY(aboutY)
{
}
QString WedgePositionTilt::uiNameShort() const
{
    return mAboutY ? QCoreApplication::translate("Parameter::RotationY", "Y Rotation")
                   : QCoreApplication::translate("Parameter::RotationX", "X Rotation");
}
QString WedgePositionTilt::helpFile() const
{
    return mAboutY ? QCoreApplication::translate("Parameter::RotationY", "help/en/geometry_probe_rotation.html")
                   : QCoreApplication::translate("Parameter::RotationX", "help/en/geometry_probe_rotation.html");
}
QString WedgePositionTilt::helpString() const
{
    return mAboutY ? QCoreApplication::translate("Parameter::RotationY",
                                                 "Rotate the probe around the y axis relative to the origin.")
                   : QCoreApplication::translate("Parameter::RotationX",
                                                 "Rotate the probe around the x axis relative to the origin.");
}
bool WedgePositionTilt::recalculate()
{
    const WedgePosition::Surface s = mPosition->surface();
    if (!s.pipe) {
        mValue = 0.0;
        return true;
    }
    // The tilt follows the curvature across the weld's direction, and turns
    // over where the wedge's curvature opposes the pipe's side.
    const bool follows = mAboutY ? s.axialWeld : !s.axialWeld;
    // The tilt about the axis that does not follow the curvature is either none or half a turn. It
    // needs no radius, so it is settled before the radius is tested.
    if (!follows) {
        mValue = ((s.convex && s.outside) || (!s.convex && !s.outside)) ? 180.0 : 0.0;
        return true;
    }
    if (!hasRadius(s))
        return false;
    const double w = mAboutY ? stored(mPosition->indexOffset()) : stored(mPosition->scanOffset());
    // The arc as an angle: with radius 100, an offset of 157.08 is a quarter turn and gives -90.
    // The sign is then reversed for a convex wedge about Y, and for an outside pipe about X.
    double angle = -180.0 * w / (M_PI * s.radius);
    if (mAboutY ? s.convex : s.outside)
        angle = -angle;
    mValue = angle;
    return true;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::RotationX, WedgePositionTilt)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::RotationY, WedgePositionTilt)

// --- rotation about Z ---

WedgePosition::RotationZ::RotationZ(WedgePosition* position, const QString& name)
    : LeafInput(position, name, 0.0, true)
    , mPosition(position)
{
}
QString WedgePosition::RotationZ::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::RotationZ", "W%1 Rotation").arg(probeNumber(mPosition));
}
QString WedgePosition::RotationZ::uiNameLong() const
{
    return QCoreApplication::translate("Parameter::RotationZ", "Wedge %1 Rotation").arg(probeNumber(mPosition));
}
ZEL_PARAM_TEXT(WedgePosition::RotationZ, helpFile, "RotationZ", "help/en/geometry_probe_rotation.html")
ZEL_PARAM_TEXT(WedgePosition::RotationZ, helpString, "RotationZ",
               "Rotate the probe around the z axis relative to the origin.")
bool WedgePosition::RotationZ::isShown() const
{
    return !mPosition->hasMaster();
}
// 90 degrees is the turn at which MatrixRot adds no rotation about Z. Contact around the pipe
// starts at 0 instead.
datatype::Angle WedgePosition::RotationZ::defaultValue() const
{
    const Surface s = mPosition->surface();
    return s.pipe && s.circumferentialContact ? 0.0 : 90.0;
}
datatype::Angle WedgePosition::RotationZ::max() const
{
    const Surface s = mPosition->surface();
    if (!s.pipe || s.contact == 0)
        return 359.0;
    // The limits are the outermost values of the two lists in isValidValue, 180 for a matching
    // contact and 270 for the other, so a change there has to be made here too.
    return s.match() ? 180.0 : 270.0;
}
datatype::Angle WedgePosition::RotationZ::min() const
{
    return -max().value();
}
datatype::Angle WedgePosition::RotationZ::step() const
{
    // On a pipe half a turn leads from one permitted position to the next, as from 90 to 270 or
    // from 0 to 180.
    return mPosition->surface().pipe ? 180.0 : 0.5;
}
// On a plate, or with contact value 0, any angle within the limits is valid, and a value that
// rounding has put just past a limit still passes. Otherwise the angle must be one of the listed
// positions: 45 lies within the range on a pipe and is refused all the same.
bool WedgePosition::RotationZ::isValidValue(const datatype::Angle& v) const
{
    const Surface s = mPosition->surface();
    const double x = v.value();
    if (!s.pipe || s.contact == 0) {
        const double lo = min().value();
        const double hi = max().value();
        return (lo <= x || fuzzyEqual(lo, x)) && (x <= hi || fuzzyEqual(x, hi));
    }
    // On a curved surface the wedge sits only along or across the pipe.
    static const double along[] = {0.0, 180.0, -180.0};
    static const double across[] = {90.0, 270.0, -90.0, -270.0};
    if (s.match())
        return std::any_of(std::begin(along), std::end(along), [x](double a) { return fuzzyEqual(a, x); });
    return std::any_of(std::begin(across), std::end(across), [x](double a) { return fuzzyEqual(a, x); });
}
// Takes over the turn that follows from the master. It writes the value directly, without asking
// isValidValue, and therefore has to set the change stamp and mark the dependents itself; without
// that the rotation matrix would keep the old turn. A locked leaf or an equal angle changes
// nothing and notifies nobody.
void WedgePosition::RotationZ::follow(double degrees)
{
    Transaction guard(false);
    if (isLocked() || fuzzyEqual(degrees, mValue.value()))
        return;
    mValue = degrees;
    setChangeStamp(nextChangeStamp());
    markAffected();
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::RotationZ, param::LeafInput<datatype::Angle>)

// --- matrices ---

WedgePosition::MatrixTranslate::MatrixTranslate(WedgePosition* position, const QString& name)
    : Transform(position, name)
    , mPosition(position)
{
}
bool WedgePosition::MatrixTranslate::recalculate() const
{
    Transaction guard(true);
    storedValue() = translation(mPosition->translateX()->value().value(), mPosition->translateY()->value().value(),
                                mPosition->translateZ()->value().value());
    return true;
}
const param::Transform* WedgePosition::MatrixTranslate::parentTransform(const param::Transform* reference) const
{
    try {
        // Puts the encoder frame between the wedge and the reference, so the wedge's coordinates
        // are relative to that frame wherever there is a configuration.
        if (const ConfigContext* context = ConfigContext::of(this))
            return context->encoderFrame(reference);
    } catch (const Exception&) {
        // Outside a configuration the chain ends at the reference.
    }
    return reference;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::MatrixTranslate, param::Transform)

WedgePosition::MatrixRot::MatrixRot(WedgePosition* position, const QString& name)
    : Transform(position, name)
    , mPosition(position)
{
}
bool WedgePosition::MatrixRot::recalculate() const
{
    Transaction guard(true);
    Eigen::Matrix4d m = rotation(mPosition->rotationX()->value().value(), Eigen::Vector3d(1.0, 0.0, 0.0));
    m = m * rotation(mPosition->rotationY()->value().value(), Eigen::Vector3d(0.0, 1.0, 0.0));
    // As the rightmost factor this turn reaches a column vector first, then come Y and X; another
    // order would turn the wedge about axes that are already tilted. The angle is counted from 90
    // and backwards: an entered 90 gives no turn, an entered 0 gives 90.
    m = m * rotation(90.0 - mPosition->rotationZ()->value().value(), Eigen::Vector3d(0.0, 0.0, 1.0));
    storedValue() = m;
    return true;
}
const param::Transform* WedgePosition::MatrixRot::parentTransform(const param::Transform*) const
{
    // Makes the translation the next link whatever the reference is, so the wedge turns about its
    // own origin and not about that of the part.
    return mPosition->translate();
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgePosition::MatrixRot, param::Transform)

} // namespace zel::config
