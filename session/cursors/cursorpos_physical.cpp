// The physical coordinate leaves of a cursor position: the scan frame, the
// encoder context matrix, the world and wedge frames, the user frame, the
// user encoder positions and the true depth.
#include "session/cursors/cursorpos.h"

#include "session/cursors/cursor.h"
#include "session/cursors/cursorfailurelevel.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionannotation.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/tofd.h"
#include "raycast/surface.h"
#include "raycast/y3draycaster.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "paramsys/transform.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <QCoreApplication>
#include <QVector3D>

#include <Eigen/Dense>

#include <cmath>
#include <limits>

namespace zel::session {

using datatype::Position;

namespace {

// Indexed by the axis numbers used throughout (0 x, 1 y, 2 z), so the order must not change. The
// names only build log messages, for example "XWorld" or "ZUser".
const char* const kAxisNames[] = {"X", "Y", "Z"};

// QVector3D holds floats, so the double leaf values lose precision here, and everything mapped
// from this point carries float precision, about seven significant digits.
QVector3D scanPoint(const CursorPos* p)
{
    return QVector3D(float(p->xScan()->value().value()), float(p->yScan()->value().value()),
        float(p->zScan()->value().value()));
}

// Any axis other than 0 or 1 yields z, so callers must pass only 0, 1 or 2.
double component(const QVector3D& v, int axis)
{
    return axis == 0 ? v.x() : axis == 1 ? v.y() : v.z();
}

// The distance around the pipe from R to Q, both in the scene frame; signed
// by the side of R that Q lies on.
double circumferentialDistance(config::Part* part, const QVector3D& r, const QVector3D& q)
{
    // Without a caster or a surface there is nothing to measure on, and this throws instead of
    // returning a number. The recalculate methods that call it catch the exception, log it and
    // return false.
    const i3d::Y3DRayCaster* caster = part->trueGeometry()->value();
    if (!caster || caster->surfaces().isEmpty())
        throw Exception(QCoreApplication::translate("CursorPos", "The part has no true geometry"),
            Exception::SeverityMinor);
    const i3d::Surface* surface = caster->surfaces().first();
    // Q may lie inside the wall. Its closest point on the first surface fixes the radius at which
    // the arc is measured, so the result is a length along that surface and not at the depth of Q.
    const QVector3D a3 = surface->closestPoint(q);
    const QVector3D b3 = surface->axisPoint(q);
    const QVector3D a = a3 - b3;
    // R is taken relative to the axis point that belongs to Q, so both vectors start at the same
    // place and the angle between them is the angle around the pipe.
    const QVector3D o = r - b3;
    const double radius = a.length();
    const double length = o.length();
    // Degenerate vectors (a point on the axis) have no angle around it.
    if (radius == 0.0 || length == 0.0)
        return 0.0;
    // The clamp matters when the two vectors are nearly parallel: rounding can give a quotient
    // such as 1.0000001, for which acos returns NaN.
    const double c = std::max(-1.0, std::min(1.0, (a.x() * o.x() + a.y() * o.y()) / (radius * length)));
    const double phi = std::acos(c);
    // acos gives only 0 to pi, so the sign comes from the cross product of o and a. With radius
    // 100, o = (0, 100) and a = (100, 0), the cosine is 0, the angle 1.5708 and the cross product
    // -10000, which gives +157.08. Swapping the two vectors gives -157.08.
    return (o.x() * a.y() - o.y() * a.x() < 0.0) ? phi * radius : -phi * radius;
}

// The ray of a focal law and the point on it at the position's metal path,
// in the scene frame; false without such a ray.
bool beamPoint(const CursorPos* p, i3d::ReboundRay& ray, QVector3D& point)
{
    // The focal law number is used as an index into the ray list, so with 32 rays only 0 to 31
    // pass. On failure neither output is touched, and callers must test the result before using
    // them.
    const int f = p->focalLaw()->value().value();
    const QList<i3d::ReboundRay>& rays = p->scan()->focalLaws().bouncePointList()->value();
    if (f < 0 || f >= rays.size())
        return false;
    // The ray is copied out, so the caller can go on using it without holding a reference into the
    // leaf's list.
    ray = rays[f];
    point = ray.pointAtPath(p->metalPath()->value().value());
    return true;
}

// Swaps y and z and negates both, which turns scene axes into the axes the transform chain works
// in: (1, 2, 3) becomes (1, -3, -2). The mapping is its own inverse, so toScene applies the same
// formula and returns (1, 2, 3).
Eigen::Vector3d toChain(const QVector3D& v)
{
    return Eigen::Vector3d(double(v.x()), -double(v.z()), -double(v.y()));
}

// Must stay the exact inverse of toChain. The circumferential code goes into the chain with one
// and comes back for the surface queries with the other, so changing a sign in one alone would
// mirror the points.
QVector3D toScene(const Eigen::Vector3d& v)
{
    return QVector3D(float(v.x()), float(-v.z()), float(-v.y()));
}

config::Part* partOf(const CursorPos* p)
{
    return config::Config::configOf(p->scan())->part();
}

} // namespace

// --- scan frame ---

// The depth says where a TOFD point lies outside the part; the world, wedge,
// user and true depths follow it.
#define ZEL_CURSORPOS_SCAN_LEAF(Class, field, label, depth)                                                  \
    CursorPos::Class::Class(CursorPos* position, const QString& name)                                        \
        : LeafLinkableAxis(position, name)                                                                   \
    {                                                                                                        \
    }                                                                                                        \
    CursorPos::Class::~Class() = default;                                                                    \
    int CursorPos::Class::checkValue(QString& reason) const                                                  \
    {                                                                                                        \
        if (mPosition->checkValue(reason) == 0 || (depth && !mPosition->isDepthInPart(reason)))              \
            return 0;                                                                                        \
        return LeafLinkableAxis::checkValue(reason);                                                         \
    }                                                                                                        \
    QString CursorPos::Class::uiNameShort() const                                                            \
    {                                                                                                        \
        return QCoreApplication::translate("Parameter::CursorPos", label);                                   \
    }                                                                                                        \
    bool CursorPos::Class::recalculate()                                                                     \
    {                                                                                                        \
        mValue = Position(mPosition->mState.field);                                                          \
        return true;                                                                                         \
    }                                                                                                        \
    ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::Class, CursorPos::LeafLinkableAxis<Position>)

// X and Y pass false for the depth check, so they stay valid for a point whose depth lies outside
// the part; only Z is refused, with the reason from isDepthInPart. All three leaves read their
// value from the position's mState, which is therefore the source of truth and not the leaf.
ZEL_CURSORPOS_SCAN_LEAF(XScan, x, "X", false)
ZEL_CURSORPOS_SCAN_LEAF(YScan, y, "Y", false)
ZEL_CURSORPOS_SCAN_LEAF(ZScan, z, "Z", true)

bool CursorPos::XScan::setValue(const Position& v)
{
    // An immovable position is refused before the guard is built or anything is stored, so a
    // refused call changes nothing.
    param::Transaction guard(false);
    if (!mPosition->isMovable())
        return false;
    // The guard lives until the method returns, so the store, the recalculation of the position
    // and markStale all fall within one move of this point.
    Cursor::PointMoveGuard move(mPosition->cursorOrNull(), mPosition->index());
    if (!storeValue(v))
        return false;
    // The new x goes in with the current y and z from mState, because the whole physical point is
    // placed at once. The leaf is marked stale afterwards, so that its value can be taken again
    // from mState, which may differ from the one requested.
    mPosition->calculateFromPhysPos(v.value(), mPosition->mState.y, mPosition->mState.z);
    markStale();
    return true;
}

// Works as the x setter does, with x and z held at their current state.
bool CursorPos::YScan::setValue(const Position& v)
{
    param::Transaction guard(false);
    if (!mPosition->isMovable())
        return false;
    Cursor::PointMoveGuard move(mPosition->cursorOrNull(), mPosition->index());
    if (!storeValue(v))
        return false;
    mPosition->calculateFromPhysPos(mPosition->mState.x, v.value(), mPosition->mState.z);
    markStale();
    return true;
}

// Unlike x and y, a new depth may also move x. When the cursor needs a valid focal law and one is
// set, the point slides along that law's beam; otherwise it moves straight in z.
bool CursorPos::ZScan::setValue(const Position& v)
{
    param::Transaction guard(false);
    CursorPos* p = mPosition;
    if (!p->isMovable())
        return false;
    Cursor::PointMoveGuard move(p->cursorOrNull(), p->index());
    if (!storeValue(v))
        return false;
    bool result = true;
    Cursor* cursor = p->cursorOrNull();
    if (cursor && cursor->requiresValidFocalLaw() && p->mState.focalLaw != -1) {
        // Along the focal law's beam to the new depth.
        try {
            config::Scan* s = p->scan();
            // There is one entry per focal law, each giving the start and stop of its path. An
            // empty or too short list ends in the catch below: the failure is logged, the point is
            // not placed and the call returns false.
            const QVector<config::Scan::InterExitPoint>& points = s->focalLaws().interExitPointList()->value();
            if (points.isEmpty())
                throw Exception(QCoreApplication::translate("CursorPos", "No exit points found"),
                    Exception::SeverityMinor);
            if (p->mState.focalLaw >= points.size())
                throw Exception(QCoreApplication::translate("CursorPos", "Not enough exit points"),
                    Exception::SeverityMinor);
            const config::Scan::InterExitPoint& r = points[p->mState.focalLaw];
            // Only a position locked in the scan area is held to the ends of the path, and a TOFD
            // scan is exempt even then. Otherwise the line through both ends is extended as far as
            // the depth asks.
            const bool confined = s->scanType()->value().toInt() != enums::Scan::Type::TOFD && p->isLockedInScanArea();
            double z = v.value();
            // The depth is clamped as well as t, because z itself is passed on to
            // calculateFromPhysPos. For a path from depth 0 to 20, a request of 30 becomes 20.
            if (confined)
                z = std::max(std::min(z, r.stopPathPoint.z()), r.startPathPoint.z());
            const double span = r.stopPathPoint.z() - r.startPathPoint.z();
            // Gives the fraction of the path at which the depth is reached. For a path from (x 0,
            // z 0) to (x 10, z 20), depth 5 gives t = 0.25 and x = 2.5; depth 30 unconfined gives
            // t = 1.5 and x = 15. A path with no depth span has no such fraction, so t = 0 selects
            // the x of its start.
            double t = span != 0.0 ? (z - r.startPathPoint.z()) / span : 0.0;
            if (confined) {
                if (t > 1.0)
                    t = 1.0;
                // Written as a negated comparison so that NaN, which fails every comparison, also
                // ends up as 0.
                if (!(t > 0.0))
                    t = 0.0;
            }
            p->calculateFromPhysPos(r.startPathPoint.x() + t * (r.stopPathPoint.x() - r.startPathPoint.x()),
                p->mState.y, z);
        } catch (const Exception& e) {
            p->logFailure("ZScan::setValue", e);
            result = false;
        }
    } else {
        p->calculateFromPhysPos(p->mState.x, p->mState.y, v.value());
    }
    // Reached after a failure too, so the leaf does not go on relying on the requested value when
    // the point could not be placed.
    markStale();
    return result;
}

// --- the encoder context ---

CursorPos::Matrix::Matrix(CursorPos* position, const QString& name)
    : config::EncodersConfig::ContextMatrix(position, name)
    , mPosition(position)
{
}

CursorPos::Matrix::~Matrix() = default;

// The encoder positions become a plain shift: the index encoder along x, the scan encoder along y,
// nothing along z. An index of 12 and a scan of 300 give the translation (12, 300, 0). The world
// and wedge coordinates hand this matrix to the cursor's transforms as their context.
bool CursorPos::Matrix::recalculate() const
{
    param::Transaction guard(true);
    storedValue() = translation(mPosition->indexEncoder()->value().value(), mPosition->scanEncoder()->value().value(), 0.0);
    return true;
}

// A failure to reach the configuration is reported as a null pointer and not as an exception, so
// callers have to test the result.
const config::ConfigContext* CursorPos::Matrix::contextConfig() const
{
    try {
        param::Transaction guard(true);
        return config::Config::configOf(mPosition->scan());
    } catch (const Exception&) {
        return nullptr;
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::Matrix, config::EncodersConfig::ContextMatrix)

// --- world and wedge frames ---

namespace {

// The same in the world and wedge frames.
QString surfaceName(const CursorPos* p, int axis)
{
    const int i = p->index();
    const int k = p->cursorType();
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools, which cannot see text
    // passed through a variable. The lookup itself happens in the translate call that follows.
    const char* plain = axis == 0   ? QT_TRANSLATE_NOOP("Parameter::CursorPos", "Surface Dist")
                        : axis == 1 ? QT_TRANSLATE_NOOP("Parameter::CursorPos", "Y Location")
                                    : QT_TRANSLATE_NOOP("Parameter::CursorPos", "Depth");
    const QString n = QCoreApplication::translate("Parameter::CursorPos", plain);
    // A negative index means the point has no place in the cursor, so it gets the plain name
    // without start, stop or letter.
    if (i < 0)
        return n;
    if (k == enums::CursorType::Freehand)
        return i == 0 ? n + QStringLiteral(" A") : i == 1 ? n + QStringLiteral(" B") : n;
    const auto tr = [](const char* text) { return QCoreApplication::translate("Parameter::CursorPos", text); };
    const char* const startDepth = QT_TRANSLATE_NOOP("Parameter::CursorPos", "Start Depth");
    const char* const stopDepth = QT_TRANSLATE_NOOP("Parameter::CursorPos", "Stop Depth");
    const char* const startDist = QT_TRANSLATE_NOOP("Parameter::CursorPos", "Start Surface Dist");
    const char* const stopDist = QT_TRANSLATE_NOOP("Parameter::CursorPos", "Stop Surface Dist");
    // Gates name only their depth by point: 0 is the start and 1 the stop. Their other axes fall
    // through to the plain name.
    if (axis == 2 && (k == enums::CursorType::Gate || k == enums::CursorType::IFTGate))
        return i == 0 ? tr(startDepth) : i == 1 ? tr(stopDepth) : n;
    // The four corners are numbered so that 0 and 1 share the start distance, while 0 and 2 share
    // the start depth. Corner 1 is thus "Start Surface Dist" with "Stop Depth", and corner 2 the
    // reverse. Renumbering the corners means changing both tests.
    if (k == enums::CursorType::Box || k == enums::CursorType::AngularBox) {
        if (axis == 0)
            return (i == 0 || i == 1) ? tr(startDist) : (i == 2 || i == 3) ? tr(stopDist) : n;
        if (axis == 2)
            return (i == 0 || i == 2) ? tr(startDepth) : (i == 1 || i == 3) ? tr(stopDepth) : n;
    }
    return n;
}

// The world and wedge coordinates of one axis (0 x, 1 y, 2 z) share these:
// the surface distance is not shown on a circumferential pipe; a coordinate
// is valid with its point and that axis's scan coordinate; a set value
// replaces that axis's component of the point.
bool coordinateShown(const CursorPos* p, int axis)
{
    return axis != 0 || !p->isCircumferentialPipe();
}

bool coordinateSourcesValid(const CursorPos* p, int axis, QString& reason)
{
    if (p->checkValue(reason) == 0)
        return false;
    // The leaves are of different classes, so the casts give the conditional one common pointer
    // type.
    const param::Param* scanLeaf = axis == 0 ? static_cast<param::Param*>(p->xScan())
        : axis == 1                          ? static_cast<param::Param*>(p->yScan())
                                             : static_cast<param::Param*>(p->zScan());
    return scanLeaf->isValid(reason);
}

void setComponent(QVector3D& point, int axis, double value)
{
    if (axis == 0)
        point.setX(float(value));
    else if (axis == 1)
        point.setY(float(value));
    else
        point.setZ(float(value));
}

} // namespace

CursorPos::FrameCoordinate::FrameCoordinate(CursorPos* position, const QString& name, int axis)
    : CursorPosOutput(position, name)
    , mAxis(axis)
{
}

CursorPos::FrameCoordinate::~FrameCoordinate() = default;

// World and wedge coordinates of the same axis get the same name, since it depends only on the
// axis, the cursor type and the point's index.
QString CursorPos::FrameCoordinate::uiNameShort() const
{
    return surfaceName(mPosition, mAxis);
}

// This affects the display alone. On a circumferential pipe the x value is still calculated, as a
// distance around the pipe.
bool CursorPos::FrameCoordinate::isUiEnabled() const
{
    return coordinateShown(mPosition, mAxis);
}

// The sources are checked first, so the reason reported is that of the point or the scan
// coordinate, before the leaf's own.
int CursorPos::FrameCoordinate::checkValue(QString& reason) const
{
    if (!coordinateSourcesValid(mPosition, mAxis, reason))
        return 0;
    return param::LeafOutput<Position>::checkValue(reason);
}

CursorPos::WorldCoordinate::~WorldCoordinate() = default;

// There are two ways to a value. On a circumferential pipe x is an arc length, measured from the
// scene origin to the beam point at the current metal path. In all other cases the scan point is
// mapped through the cursor's transform, with the encoder shift as context, and one component is
// kept. A missing beam returns false and leaves mValue unchanged.
bool CursorPos::WorldCoordinate::recalculate()
{
    try {
        param::Transaction guard(false);
        Cursor* cursor = mPosition->myCursor();
        if (mAxis == 0 && mPosition->isCircumferentialPipe()) {
            i3d::ReboundRay ray;
            QVector3D q;
            if (!beamPoint(mPosition, ray, q))
                return false;
            const Eigen::Vector3d w = cursor->transform(mPosition->encoderContextMatrix()).mapToReference(toChain(q));
            mValue = Position(circumferentialDistance(partOf(mPosition), QVector3D(0.0f, 0.0f, 0.0f), toScene(w)));
            return true;
        }
        const QVector3D w = cursor->transform(mPosition->encoderContextMatrix()).mapToReference(scanPoint(mPosition));
        mValue = Position(component(w, mAxis));
        return true;
    } catch (const Exception& e) {
        logger::error(QStringLiteral("FATAL UNHANDLED error in CursorPos::%1World::recalculate: ")
                .arg(QLatin1String(kAxisNames[mAxis]))
            + e.message());
        return false;
    }
}

bool CursorPos::WorldCoordinate::setValue(const Position& v)
{
    try {
        param::Transaction guard(false);
        // The pipe's x is an arc length and not a component of a point, so it cannot be put into
        // the vector below and mapped back.
        if (mAxis == 0 && mPosition->isCircumferentialPipe())
            return false;
        // All three world values are read because the inverse mapping needs a full point. Setting
        // z to 8 at (10, 20, 5) maps (10, 20, 8) back to the scan frame, and if the transform
        // rotates, more than one scan coordinate changes.
        QVector3D w(float(mPosition->xWorld()->value().value()), float(mPosition->yWorld()->value().value()),
            float(mPosition->zWorld()->value().value()));
        setComponent(w, mAxis, v.value());
        const QVector3D p = mPosition->myCursor()->transform(mPosition->encoderContextMatrix()).mapFromReference(w);
        mPosition->calculateFromPhysPos(p.x(), p.y(), p.z());
        return true;
    } catch (const Exception& e) {
        logger::error(QStringLiteral("FATAL UNHANDLED error in CursorPos::%1World::setValue: ")
                .arg(QLatin1String(kAxisNames[mAxis]))
            + e.message());
        return false;
    }
}

CursorPos::WedgeCoordinate::~WedgeCoordinate() = default;

// There is no direct mapping from scan to wedge: the point goes forward to the world frame and
// then backward through the wedge's own transform. Both steps must use the same encoder context,
// or the encoder shift would not match between them.
bool CursorPos::WedgeCoordinate::recalculate()
{
    try {
        param::Transaction guard(false);
        Cursor* cursor = mPosition->myCursor();
        const param::Transform* context = mPosition->encoderContextMatrix();
        if (mAxis == 0 && mPosition->isCircumferentialPipe()) {
            i3d::ReboundRay ray;
            QVector3D q;
            // The empty test is needed besides beamPoint because the ray's first point is the
            // origin of the distance below.
            if (!beamPoint(mPosition, ray, q) || ray.isEmpty())
                return false;
            // Both ends go through the same chain, so the arc runs from the ray's first point to
            // the beam point in one common frame. This differs from the world x, which starts at
            // the scene origin.
            const param::TransformStack chain = cursor->transform(nullptr);
            const Eigen::Vector3d w = chain.mapToReference(toChain(q));
            const Eigen::Vector3d e = chain.mapToReference(toChain(ray.at(0).point));
            mValue = Position(circumferentialDistance(partOf(mPosition), toScene(e), toScene(w)));
            return true;
        }
        const QVector3D world = cursor->transform(context).mapToReference(scanPoint(mPosition));
        const QVector3D wedge = cursor->transformWedgeToWorld(context).mapFromReference(world);
        mValue = Position(component(wedge, mAxis));
        return true;
    } catch (const Exception& e) {
        logger::error(QStringLiteral("FATAL UNHANDLED error in CursorPos::%1WedgeRef::recalculate: ")
                .arg(QLatin1String(kAxisNames[mAxis]))
            + e.message());
        return false;
    }
}

// Runs the steps of recalculate in reverse order: wedge to world, then world to scan. The point is
// placed through calculateFromPhysPos, as it is by the scan setters, so mState remains the one
// place that holds it.
bool CursorPos::WedgeCoordinate::setValue(const Position& v)
{
    try {
        param::Transaction guard(false);
        if (mAxis == 0 && mPosition->isCircumferentialPipe())
            return false;
        QVector3D e(float(mPosition->xWedgeRef()->value().value()), float(mPosition->yWedgeRef()->value().value()),
            float(mPosition->zWedgeRef()->value().value()));
        setComponent(e, mAxis, v.value());
        Cursor* cursor = mPosition->myCursor();
        const param::Transform* context = mPosition->encoderContextMatrix();
        const QVector3D w = cursor->transformWedgeToWorld(context).mapToReference(e);
        const QVector3D p = cursor->transform(context).mapFromReference(w);
        mPosition->calculateFromPhysPos(p.x(), p.y(), p.z());
        return true;
    } catch (const Exception& e) {
        logger::error(QStringLiteral("FATAL UNHANDLED error in CursorPos::%1WedgeRef::setValue: ")
                .arg(QLatin1String(kAxisNames[mAxis]))
            + e.message());
        return false;
    }
}

CursorPos::XWorld::~XWorld() = default;
CursorPos::YWorld::~YWorld() = default;
CursorPos::ZWorld::~ZWorld() = default;
CursorPos::XWedgeRef::~XWedgeRef() = default;
CursorPos::YWedgeRef::~YWedgeRef() = default;
CursorPos::ZWedgeRef::~ZWedgeRef() = default;
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::XWorld, param::LeafOutput<Position>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::YWorld, param::LeafOutput<Position>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::ZWorld, param::LeafOutput<Position>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::XWedgeRef, param::LeafOutput<Position>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::YWedgeRef, param::LeafOutput<Position>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::ZWedgeRef, param::LeafOutput<Position>)

// --- user encoder positions ---

namespace {

// The receiving wedge's translation, brought up to date.
Eigen::Matrix4d wedgeTranslation(const CursorPos* p)
{
    // Only the first transform of the stack is used. If there is none, the identity makes the user
    // positions equal to the raw encoder positions.
    const param::TransformStack stack = p->myCursor()->transformWedgeTranslateToWorld(nullptr);
    return stack.first() ? stack.first()->value() : Eigen::Matrix4d(Eigen::Matrix4d::Identity());
}

// Applies a 4x4 matrix to a point in homogeneous form. A shift of 5 in x takes (12, 0, 0) to (17,
// 0, 0). The division is skipped for w = 1, where it would change nothing, and for w = 0, where it
// is impossible.
QVector3D mapped(const Eigen::Matrix4d& m, double x, double y, double z)
{
    const Eigen::Vector4d r = m * Eigen::Vector4d(x, y, z, 1.0);
    const double w = r.w();
    if (w != 1.0 && w != 0.0)
        return QVector3D(float(r.x() / w), float(r.y() / w), float(r.z() / w));
    return QVector3D(float(r.x()), float(r.y()), float(r.z()));
}

} // namespace

// One class serves both encoders: axis 0 stands for the index encoder, anything else for the scan
// encoder.
CursorPos::EncoderUser::EncoderUser(CursorPos* position, const QString& name, int axis)
    : CursorPosOutput(position, name, true)
    , mAxis(axis)
{
}

CursorPos::EncoderUser::~EncoderUser() = default;

// The value depends on the point and on the encoder of this axis; an invalid source stops the
// check before the leaf's own rules are applied, and its reason is passed on.
int CursorPos::EncoderUser::checkValue(QString& reason) const
{
    if (mPosition->checkValue(reason) == 0)
        return 0;
    const param::Param* source = mAxis == 0 ? static_cast<param::Param*>(mPosition->indexEncoder())
                                            : static_cast<param::Param*>(mPosition->scanEncoder());
    if (!source->isValid(reason))
        return 0;
    return checkOwnValue(reason);
}

// Gives the encoder position shifted by the wedge translation. With a shift of 5 in x, an index
// encoder at 12 reads 17 here.
bool CursorPos::EncoderUser::recalculate()
{
    try {
        param::Transaction guard(false);
        mPosition->encoderContextMatrix()->value();
        const QVector3D p = mapped(wedgeTranslation(mPosition), mPosition->indexEncoder()->value().value(),
            mPosition->scanEncoder()->value().value(), 0.0);
        mValue = Position(mAxis == 0 ? p.x() : p.y());
        return true;
    } catch (const Exception& e) {
        logger::error(QStringLiteral("FATAL UNHANDLED error in CursorPos::%1::recalculate: ")
                .arg(mAxis == 0 ? QStringLiteral("IndexEncoderUser") : QStringLiteral("ScanEncoderUser"))
            + e.message());
        return false;
    }
}

bool CursorPos::EncoderUser::setValue(const Position& requested)
{
    try {
        param::Transaction guard(false);
        // Rounded to float first, the same precision that mapped returns in recalculate.
        const double v = double(float(requested.value()));
        // Undoes the shift that recalculate adds: with a shift of 5, a user value of 17 sets the
        // index encoder to 12. The value is written to the encoder leaf, not kept here, so this
        // leaf stays derived from the encoder.
        const Eigen::Matrix4d inverse = param::Transform::inverseOrIdentity(wedgeTranslation(mPosition));
        if (mAxis == 0)
            mPosition->indexEncoder()->setValue(Position(mapped(inverse, v, 0.0, 0.0).x()));
        else
            mPosition->scanEncoder()->setValue(Position(mapped(inverse, 0.0, v, 0.0).y()));
        return true;
    } catch (const Exception& e) {
        logger::error(QStringLiteral("FATAL UNHANDLED error in CursorPos::%1::setValue: ")
                .arg(mAxis == 0 ? QStringLiteral("IndexEncoderUser") : QStringLiteral("ScanEncoderUser"))
            + e.message());
        return false;
    }
}

// The limits are those of the encoder moved by the same translation: a range of 0 to 100 with a
// shift of 5 becomes 5 to 105. They are kept in mUserMin and mUserMax, so this has to run again
// whenever the wedge translation or the encoder's range changes.
void CursorPos::EncoderUser::updateLimits()
{
    try {
        param::Transaction guard(false);
        const Eigen::Matrix4d m = wedgeTranslation(mPosition);
        if (mAxis == 0) {
            mUserMin = mapped(m, mPosition->indexEncoder()->min().value(), 0.0, 0.0).x();
            mUserMax = mapped(m, mPosition->indexEncoder()->max().value(), 0.0, 0.0).x();
        } else {
            mUserMin = mapped(m, 0.0, mPosition->scanEncoder()->min().value(), 0.0).y();
            mUserMax = mapped(m, 0.0, mPosition->scanEncoder()->max().value(), 0.0).y();
        }
    } catch (const Exception&) {
        // The limits stay as they were.
    }
}

param::Unit CursorPos::EncoderUser::unit() const
{
    return mAxis == 0 ? mPosition->indexEncoder()->unit() : mPosition->scanEncoder()->unit();
}

// Returns the stored limit without working it out again, so it is only as current as the last
// updateLimits.
Position CursorPos::EncoderUser::max() const
{
    return Position(mUserMax);
}

Position CursorPos::EncoderUser::min() const
{
    return Position(mUserMin);
}

// A translation moves positions but not the distances between them, so the encoder's own step
// applies unchanged.
Position CursorPos::EncoderUser::step() const
{
    return mAxis == 0 ? mPosition->indexEncoder()->step() : mPosition->scanEncoder()->step();
}

CursorPos::IndexEncoderUser::~IndexEncoderUser() = default;
CursorPos::ScanEncoderUser::~ScanEncoderUser() = default;
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::IndexEncoderUser, param::LeafOutput<Position>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::ScanEncoderUser, param::LeafOutput<Position>)

// --- true depth ---

CursorPos::TrueDepthValue::TrueDepthValue(CursorPos* position, const QString& name)
    : CursorPosOutput(position, name, true)
{
}

CursorPos::TrueDepthValue::~TrueDepthValue() = default;

QString CursorPos::TrueDepthValue::uiNameShort() const
{
    return mPosition->pointName(QCoreApplication::translate("Parameter::CursorPos", "True Depth"),
        QCoreApplication::translate("Parameter::CursorPos", "True Start Depth"),
        QCoreApplication::translate("Parameter::CursorPos", "True Stop Depth"), NameRule::Depth, true);
}

// The sources differ with the geometry, as in recalculate: a circumferential pipe takes the depth
// from the focal law and the metal path, other parts from the scan depth alone. The check must
// follow the same split, or a value could be called valid while its inputs are not.
int CursorPos::TrueDepthValue::checkValue(QString& reason) const
{
    if (mPosition->isCircumferentialPipe()) {
        if (!mPosition->focalLaw()->isValid(reason) || !mPosition->metalPath()->isValid(reason))
            return 0;
    } else if (!mPosition->zScan()->isValid(reason)) {
        return 0;
    }
    return checkOwnValue(reason);
}

namespace {

// The number of whole thicknesses in z, toward zero; false for a thickness
// that is not positive or a quotient beyond an int.
bool wholeThicknesses(double z, double t, int& a)
{
    // The negated comparison also rejects a NaN thickness.
    if (!(t > 0.0))
        return false;
    const double q = std::trunc(z / t);
    // Converting a double outside the range of int is undefined behaviour, so the range is tested
    // before the cast. NaN fails the test as well.
    if (!(q >= double(std::numeric_limits<int>::min()) && q <= double(std::numeric_limits<int>::max())))
        return false;
    a = int(q);
    return true;
}

} // namespace

// On a circumferential pipe the depth is the distance from the beam point to the nearest point of
// the first surface. On other parts the scan depth, which keeps growing as the beam bounces, is
// folded back into one wall thickness.
bool CursorPos::TrueDepthValue::recalculate()
{
    try {
        param::Transaction guard(false);
        if (mPosition->isCircumferentialPipe()) {
            i3d::ReboundRay ray;
            QVector3D p;
            if (!beamPoint(mPosition, ray, p))
                return false;
            Cursor* cursor = mPosition->myCursor();
            const Eigen::Vector3d P = toChain(p);
            // The surface lies in the world frame, so the beam point is mapped there for the
            // search and the point found is mapped back. The distance is then taken between two
            // points of the beam's own frame.
            const Eigen::Vector3d Q = cursor->transform(mPosition->encoderContextMatrix()).mapToReference(P);
            const i3d::Y3DRayCaster* caster = partOf(mPosition)->trueGeometry()->value();
            if (!caster || caster->surfaces().isEmpty())
                return false;
            const QVector3D R = caster->surfaces().first()->closestPoint(toScene(Q));
            const Eigen::Vector3d T
                = cursor->transform(mPosition->encoderContextMatrix()).mapFromReference(toChain(R));
            // A norm is never negative, so on a circumferential pipe the depth carries no sign,
            // unlike in the folded case below.
            mValue = Position((P - T).norm());
            return true;
        }
        const double z = mPosition->zScan()->value().value();
        const double t = partOf(mPosition)->thickness()->value().value();
        int a = 0;
        if (!wholeThicknesses(z, t, a))
            return false;
        // After an even number of thicknesses the beam runs away from the top again and the
        // remainder is the depth; after an odd number it is on its way back and the depth is
        // counted down. For thickness 10, depth 24 gives a = 2 and 4, depth 13 gives a = 1 and 20
        // - 13 = 7, and depth -13 gives a = -1 and -20 + 13 = -7.
        if (a % 2 == 0)
            mValue = Position(z - a * t);
        else
            mValue = Position((a > 0 ? 1.0 : -1.0) * (std::abs(double(a)) + 1.0) * t - z);
        return true;
    } catch (const Exception& e) {
        logger::error(QStringLiteral("FATAL UNHANDLED error in CursorPos::TrueDepth::recalculate: ") + e.message());
        return false;
    }
}

// Counts legs from 1, and from -1 downward for negative depths, so 0 never occurs on a flat part.
// With thickness 10, depth 3 is leg 1, depth 13 leg 2 and depth -13 leg -2; depth -3 truncates to
// a = 0 and is therefore leg 1. On a circumferential pipe the leg comes from the ray's index at
// the metal path.
bool CursorPos::TrueDepthValue::legNumber(int& leg) const
{
    param::Transaction guard(false);
    if (mPosition->isCircumferentialPipe()) {
        i3d::ReboundRay ray;
        QVector3D p;
        if (!beamPoint(mPosition, ray, p))
            return false;
        leg = ray.indexAtPath(mPosition->metalPath()->value().value()) + 1;
        return true;
    }
    int a = 0;
    if (!wholeThicknesses(mPosition->zScan()->value().value(), partOf(mPosition)->thickness()->value().value(), a))
        return false;
    leg = a >= 0 ? a + 1 : a - 1;
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::TrueDepthValue, param::LeafOutput<Position>)

CursorPos::TrueDepthString::TrueDepthString(CursorPos* position, const QString& name)
    : CursorPosOutput(position, name)
{
}

CursorPos::TrueDepthString::~TrueDepthString() = default;

// The text stands or falls with the numeric true depth, whose reason is passed on.
int CursorPos::TrueDepthString::checkValue(QString& reason) const
{
    if (!mPosition->trueDepthValue()->isValid(reason))
        return 0;
    return param::LeafOutput<BaseType<QString>>::checkValue(reason);
}

bool CursorPos::TrueDepthString::recalculate()
{
    try {
        param::Transaction guard(false);
        int leg = 0;
        if (!mPosition->trueDepthValue()->legNumber(leg))
            return false;
        // The depth text is taken from the leaf meant for display, so the string matches what the
        // user sees for the number itself. The character U+22BB and the leg number follow it.
        const param::Leaf* ui = mPosition->trueDepthValue()->uiLeaf();
        // Both arguments go into one arg call, which replaces them in a single pass; chained calls
        // could replace a percent sequence that came in with the depth text.
        mValue = QStringLiteral("%1%2").arg(ui->contentsString(), QString(QChar(0x22BB)) + QString::number(leg));
        return true;
    } catch (const Exception& e) {
        logger::error(QStringLiteral("FATAL UNHANDLED error in CursorPos::TrueDepth::recalculate: ") + e.message());
        return false;
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::TrueDepthString, param::LeafOutput<BaseType<QString>>)

// --- user frame ---

CursorPos::UserCoordinate::UserCoordinate(CursorPos* position, const QString& name, int axis)
    : param::LeafRef<Position>(position, name,
        axis == 0 ? static_cast<param::LeafT<Position>*>(position->xWorld())
            : axis == 1 ? static_cast<param::LeafT<Position>*>(position->yWorld())
                        : static_cast<param::LeafT<Position>*>(position->zWorld()),
        param::LeafOutput<Position>::DeferredWatcher())
    , mPosition(position)
    , mAxis(axis)
    , mCompanion(true)
{
    // The leaf starts on the world coordinate of its axis and registers for changes of the axis
    // reference, which later decides the target. If that fails the leaf is still constructed and
    // keeps its world target.
    try {
        param::Transaction guard(false);
        addDependency(config::Config::configOf(position->scan())->inspection()->encodedAxisReference());
    } catch (const Exception& e) {
        // A cursor made on a view without a scan has no configuration yet:
        // it is not a fault.
        const QString message = QStringLiteral("%1User could not find config? ").arg(QLatin1String(kAxisNames[axis]))
            + e.message();
        logger::logAt(cursorFailureLevel(position->cursorOrNull(), e), message);
    }
}

CursorPos::UserCoordinate::~UserCoordinate() = default;

void CursorPos::UserCoordinate::refreshTargetLeaf()
{
    try {
        param::Transaction guard(false);
        config::Config* config = config::Config::configOf(mPosition->scan());
        if (!config)
            return;
        // On a circumferential pipe the user's depth is the true depth whichever reference is set,
        // so this case must come before the switch.
        if (mAxis == 2 && mPosition->isCircumferentialPipe()) {
            setTarget(mPosition->trueDepthValue());
            return;
        }
        // Chooses between the wedge and the world leaf of the same axis. An unknown reference
        // leaves the present target in place.
        switch (config->inspection()->encodedAxisReference()->value().toInt()) {
        case enums::Inspection::EncodedAxisReference::WedgeReference:
            setTarget(mAxis == 0 ? static_cast<param::LeafT<Position>*>(mPosition->xWedgeRef())
                    : mAxis == 1 ? static_cast<param::LeafT<Position>*>(mPosition->yWedgeRef())
                                 : static_cast<param::LeafT<Position>*>(mPosition->zWedgeRef()));
            break;
        case enums::Inspection::EncodedAxisReference::PartReference:
            setTarget(mAxis == 0 ? static_cast<param::LeafT<Position>*>(mPosition->xWorld())
                    : mAxis == 1 ? static_cast<param::LeafT<Position>*>(mPosition->yWorld())
                                 : static_cast<param::LeafT<Position>*>(mPosition->zWorld()));
            break;
        default:
            break;
        }
    } catch (const param::ChildNotFoundException&) {
        // No configuration yet: the target stays.
    } catch (const Exception& e) {
        // Exceptions of this severity are expected here and pass without a log entry; the target
        // stays as it was.
        if (e.severity() == 1)
            return;
        logger::error(QStringLiteral("FATAL UNHANDLED error in CursorPos::%1User::refreshTargetLeaf: ")
                .arg(QLatin1String(kAxisNames[mAxis]))
            + e.message());
    }
}

void CursorPos::UserCoordinate::notifyDependencyAffected(const param::Param* dependency)
{
    // A new value of the leaf shown (every move of the point) never changes
    // which leaf is shown: that follows the configuration alone.
    if (!dependency || dependency != target())
        refreshTargetLeaf();
    // The base class is told last, so that it already works with the refreshed target.
    param::LeafRef<Position>::notifyDependencyAffected(dependency);
}

int CursorPos::UserCoordinate::checkValue(QString& reason) const
{
    if (mPosition->checkValue(reason) == 0)
        return 0;
    // Validity is that of the leaf currently shown, so it changes together with the reference.
    // With no target there is no value to show, and the result is 0, as for an invalid point.
    param::LeafT<Position>* t = target();
    return t ? t->checkValue(reason) : 0;
}

CursorPos::XUser::~XUser() = default;
CursorPos::YUser::~YUser() = default;
CursorPos::ZUser::~ZUser() = default;
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::XUser, param::LeafRef<Position>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::YUser, param::LeafRef<Position>)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(CursorPos::ZUser, param::LeafRef<Position>)

} // namespace zel::session
