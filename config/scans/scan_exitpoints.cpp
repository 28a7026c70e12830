// Where each beam of a scan leaves the wedge: its strip of the contact
// surface, its points at the start and stop of the range, and its path
// through the part with the rebounds on the part's surfaces.
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/scans/sampleaxis.h"
#include "config/geometry/prefscontext.h"

#include "config/scans/scansamplingleaves.h"

#include "raycast/y3draycaster.h"
#include "paramsys/transform.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/framemaps.h"
#include "paramsys/transaction.h"
#include "paramsys/transformstack.h"
#include "ylib/ymath.h"

#include <QHash>
#include <QLineF>
#include <QVector3D>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace zel::config {

using param::Transaction;

namespace {

// Takes the angle in radians and fills all three fields in one go, so a zone or exit angle never
// stands beside the sine and cosine of another one.
void setAngle(double angle, double& value, double& cosine, double& sine)
{
    value = angle;
    cosine = std::cos(angle);
    sine = std::sin(angle);
}

// The angle counts from the z axis towards x, so the sine goes to x and the cosine to z, and y
// stays that of the exit point. From (10, 0, 0), a path of 20 at 30 degrees ends at (20, 0, 17.3).
datatype::Point3d along(const datatype::Point3d& exit, double path, double angle)
{
    return datatype::Point3d(
        exit.x() + path * std::sin(angle), exit.y(), exit.z() + path * std::cos(angle));
}

// The factor is not clamped: 0.5 gives the middle, while -0.5 and 1.5 give points half a step
// outside a and b. The outer zones of the first and last beam rely on that.
datatype::Point3d between(const datatype::Point3d& a, const datatype::Point3d& b, double f)
{
    return datatype::Point3d(
        a.x() + (b.x() - a.x()) * f, a.y() + (b.y() - a.y()) * f, a.z() + (b.z() - a.z()) * f);
}

} // namespace

// Works from the receiving half of the laws alone. The beam angles come first, then the zone
// borders between neighbouring beams, then the points at both ends of the range. Without laws the
// list is left empty and the result is false.
bool Scan::InterExitPointList::recalculate() const
{
    Transaction read(true);
    const Scan* scan = parent<Scan>();
    const QVector<flc::FocalLawTxRx>& laws = scan->focalLaws().focalLawList()->value();
    const int n = laws.size();
    // The entries are written over in place. Every field of every entry is assigned below, in the
    // branch for one beam as in that for several, so nothing of an earlier calculation stays
    // behind.
    QVector<InterExitPoint>& points = storedValue();
    points.resize(n);
    if (n == 0)
        return false;
    const double start = scan->paths().startPath()->value().value();
    const double stop = scan->paths().stopPath()->value().value();
    QVector<double> angle(n);
    for (int k = 0; k < n; ++k) {
        const flc::FocalLaw& half = laws[k].rx;
        // The x difference is the first argument, which makes this the angle from the z axis that
        // along() expects. A focus lying on the exit point gives 0, a beam straight along z.
        angle[k] = std::atan2(
            half.focusPoint.x() - half.exitPoint.x(), half.focusPoint.z() - half.exitPoint.z());
    }
    const auto exit = [&laws](int k) { return laws[k].rx.exitPoint; };
    // A single beam has no neighbour to share a border with, so its zone gets a half width: half
    // the index step when both axes are encoded, otherwise 0.5. With an index step of 2 and an
    // exit at x = 10 the zone runs from 9 to 11, and both borders are parallel to the beam.
    if (n == 1) {
        const ConfigContext& config = ConfigContext::in(this);
        const double w = config.encoderSetupLeaf()->value() == enums::Encoder::Setup::ScanAndIndexAxes
            ? config.indexStepLeaf()->value().value() / 2.0
            : 0.5;
        const datatype::Point3d e = exit(0);
        points[0].zoneStart = datatype::Point3d(e.x() - w, e.y(), e.z());
        points[0].zoneStop = datatype::Point3d(e.x() + w, e.y(), e.z());
        setAngle(angle[0], points[0].zoneStartAngle, points[0].zoneStartAngleCos, points[0].zoneStartAngleSin);
        setAngle(angle[0], points[0].zoneStopAngle, points[0].zoneStopAngleCos, points[0].zoneStopAngleSin);
    } else {
        // The first beam has no neighbour before it: its outer border mirrors the distance to the
        // middle between it and the second. Exits at 10 and 12 with angles of 40 and 42 degrees
        // give a border at 9 with 39 degrees.
        points[0].zoneStart = between(exit(0), exit(1), -0.5);
        setAngle(angle[0] - (angle[1] - angle[0]) * 0.5, points[0].zoneStartAngle, points[0].zoneStartAngleCos,
            points[0].zoneStartAngleSin);
        for (int k = 0; k + 1 < n; ++k) {
            // One border serves as the stop of beam k and the start of beam k + 1, so neighbouring
            // zones meet without gap or overlap.
            const datatype::Point3d middle = between(exit(k), exit(k + 1), 0.5);
            const double mid = (angle[k] + angle[k + 1]) * 0.5;
            points[k].zoneStop = middle;
            points[k + 1].zoneStart = middle;
            setAngle(mid, points[k].zoneStopAngle, points[k].zoneStopAngleCos, points[k].zoneStopAngleSin);
            setAngle(mid, points[k + 1].zoneStartAngle, points[k + 1].zoneStartAngleCos,
                points[k + 1].zoneStartAngleSin);
        }
        // The same half step outwards at the other end, counted from the last beam but one: exits
        // at 12 and 14 give a border at 15.
        points[n - 1].zoneStop = between(exit(n - 2), exit(n - 1), 1.5);
        setAngle(angle[n - 1] + (angle[n - 1] - angle[n - 2]) * 0.5, points[n - 1].zoneStopAngle,
            points[n - 1].zoneStopAngleCos, points[n - 1].zoneStopAngleSin);
    }
    // Both paths are measured from the exit point along the beam's own angle, not along the angles
    // of the zone borders.
    for (int k = 0; k < n; ++k) {
        InterExitPoint& point = points[k];
        setAngle(angle[k], point.exitAngle, point.exitAngleCos, point.exitAngleSin);
        point.startPathPoint = along(exit(k), start, angle[k]);
        point.stopPathPoint = along(exit(k), stop, angle[k]);
    }
    return true;
}

// --- bounce points ---

namespace {

using param::FrameMaps;

// Where a ray starts and what it aims at, in the caster's axes.
struct RayKey
{
    QVector3D from;
    QVector3D to;
    // Compares bits, not numbers: 0.0 and -0.0 count as different. Such a miss costs one more
    // tracing and cannot return a wrong ray.
    bool operator==(const RayKey& other) const
    {
        return std::memcmp(this, &other, sizeof(RayKey)) == 0;
    }
};

// Hashes the same bytes that the comparison reads, so equal keys have equal hashes. A change to
// one of the two has to be made in the other.
uint qHash(const RayKey& key, uint seed = 0)
{
    return qHashBits(&key, sizeof(RayKey), seed);
}

// Padding between the members would hold arbitrary bytes, and two equal rays could then compare
// and hash as different.
static_assert(sizeof(RayKey) == 6 * sizeof(float), "RayKey is compared and hashed as plain bytes");

} // namespace

// What one recalculation traced, together with all the conditions it was traced under. It is kept
// in mTraced so that the next recalculation can decide whether the rays may be used again.
struct Scan::BouncePointList::Traced
{
    // What the rays were traced in.
    const i3d::Y3DRayCaster* geometry = nullptr;
    // Compared along with the pointer, which alone would not tell a caster that was changed in
    // place or built anew at the same address.
    quint64 geometryStamp = 0;
    int mode = 0;
    int most = 0;
    FrameMaps frame;
    // The caster the rays are set on, a copy of the part's.
    std::unique_ptr<i3d::Y3DRayCaster> caster;
    // Keyed by origin and end point in the caster's axes. The rays are stored finished, with their
    // points already mapped back, so a hit needs no further conversion.
    QHash<RayKey, i3d::ReboundRay> rays;

    explicit Traced(const param::TransformStack& stack)
        : frame(stack)
    {
    }
};

Scan::BouncePointList::BouncePointList(Scan* scan, const QString& name)
    : Output(scan, name)
{
    Transaction guard(false);
    const ConfigContext& config = ConfigContext::in(scan);
    addInput(scan->focalLaws().focalLawList());
    addInput(scan->paths().startPath());
    addInput(scan->paths().stopPath());
    addInput(config.encoderSetupLeaf());
    addInput(config.indexStepLeaf());
    addInput(config.part()->trueGeometry());
    addInput(config.part()->nbrSkip());
    Transaction read(true);
    // The bound is an input only where system preferences exist; recalculate() makes the same test
    // and takes 0 bounces without them.
    if (PrefsContext* prefs = PrefsContext::ofSystem())
        addInput(prefs->bounceMaxLeaf());
}

// Defined after Traced, because deleting the record held in mTraced needs the complete type.
Scan::BouncePointList::~BouncePointList() = default;

// Gives one ray per law, in the order of the laws, from the receiving half. A ray whose end points
// are unchanged is taken from the previous run, the others are traced. Without laws, geometry or
// receiving probe the result is false.
bool Scan::BouncePointList::recalculate() const
{
    Transaction read(true);
    QList<i3d::ReboundRay>& rays = storedValue();
    rays.clear();
    const Scan* scan = parent<Scan>();
    const QVector<flc::FocalLawTxRx>& laws = scan->focalLaws().focalLawList()->value();
    if (laws.isEmpty())
        return false;
    unsigned bounces = 0;
    if (PrefsContext* prefs = PrefsContext::ofSystem())
        bounces = prefs->bounceMaxLeaf()->value().value();
    // The cap comes before the conversion and the addition, so neither can overflow: a preference
    // of 4294967295 becomes 1048577. With 3 bounces a ray may hold 4 points, with 0 bounces a
    // single one.
    const int most = int(std::min(bounces, 1u << 20)) + 1;
    try {
        const Part::TrueGeometry* trueGeometry = ConfigContext::in(this).part()->trueGeometry();
        const float stop = float(scan->paths().stopPath()->value().value());
        const i3d::Y3DRayCaster* geometry = trueGeometry->value();
        if (!geometry)
            return false;
        auto traced = std::make_unique<Traced>(scan->probeRx()->wedge()->transform(nullptr));
        traced->geometry = geometry;
        traced->geometryStamp = trueGeometry->changeStamp();
        traced->mode = geometry->mode();
        traced->most = most;
        // The rays of the last recalculation still hold when they were traced
        // in the same part, frame and bound.
        QHash<RayKey, i3d::ReboundRay> earlier;
        if (mTraced && mTraced->geometry == geometry && mTraced->geometryStamp == traced->geometryStamp
            && mTraced->mode == traced->mode && mTraced->most == most && mTraced->frame == traced->frame) {
            // The old record gives up its rays and its caster. Only rays that a law still asks for
            // are entered in the new record below, so those of vanished laws drop out and the
            // store does not grow from run to run.
            earlier.swap(mTraced->rays);
            traced->caster = std::move(mTraced->caster);
        }
        // Dropped before the tracing starts: should an exception leave the loop, no record emptied
        // by the swap is left for the next run to match against.
        mTraced.reset();
        rays.reserve(laws.size());
        traced->rays.reserve(laws.size());
        const FrameMaps& frame = traced->frame;
        for (const flc::FocalLawTxRx& law : laws) {
            const datatype::Point3d exit = frame.toReference(law.rx.exitPoint);
            const datatype::Point3d focus = frame.toReference(law.rx.focusPoint);
            // The caster's axes are (x, -z, -y) of the reference frame.
            const QVector3D a(float(exit.x()), float(-exit.z()), float(-exit.y()));
            const QVector3D b(float(focus.x()), float(-focus.z()), float(-focus.y()));
            const float d = (b - a).length();
            i3d::ReboundRay ray;
            // Written as a negated comparison so that NaN is caught as well; the second test
            // catches infinity. The division by d below depends on both.
            if (!(d >= 1e-9f) || !std::isfinite(d)) {
                // No direction: the ray is its origin alone.
                ray.append(i3d::ReboundPoint { a, 0.0, 0.0 });
                // A law without direction still gets its entry, which keeps the index of a ray
                // equal to the index of its law.
                rays.append(ray);
                continue;
            }
            // The ray ends at the stop path, not at the focus: with the focus 50 away and a stop
            // path of 80 the factor is 1.6. As the end point is part of the key, a changed stop
            // path leads to a new tracing.
            const QVector3D c = a + (stop / d) * (b - a);
            const RayKey key { a, c };
            const auto known = earlier.constFind(key);
            if (known != earlier.constEnd()) {
                ray = known.value();
            } else {
                // The caster is shared with the part; the ray is set on a
                // copy.
                if (!traced->caster)
                    traced->caster = std::make_unique<i3d::Y3DRayCaster>(*geometry);
                traced->caster->setRay(a, c, (a - c).length());
                // A copy for each law, so that the bound itself stays unchanged for the trimming
                // below and for the next ray.
                int count = most;
                traced->caster->traceRebounds(count, ray);
                if (ray.size() > most)
                    ray.resize(most);
                for (int i = 0; i < ray.size(); ++i) {
                    const QVector3D& p = ray[i].point;
                    // Swapping the axes is its own inverse: (1, 2, 3) becomes (1, -3, -2) and the
                    // same rule turns it back. The point goes from the caster's axes to the
                    // reference frame, from there into the wedge's frame, and is stored in the
                    // caster's axis order again.
                    const datatype::Point3d r = frame.fromReference(datatype::Point3d(p.x(), -p.z(), -p.y()));
                    ray[i].point = QVector3D(float(r.x()), float(-r.z()), float(-r.y()));
                }
            }
            traced->rays.insert(key, ray);
            rays.append(ray);
        }
        // Kept only once all laws are done, so a stored record is complete.
        mTraced = std::move(traced);
    } catch (const param::ChildNotFoundException&) {
        return false;
    }
    return true;
}

// --- sample points and polygons ---

bool Scan::SamplePoints::recalculate() const
{
    Transaction read(true);
    const Scan* scan = parent<Scan>();
    const QVector<InterExitPoint>& points = scan->focalLaws().interExitPointList()->value();
    const unsigned n = scan->sampling().bucketsPerBeam()->value().value();
    const SampleAxis axis = SampleAxis::of(scan);
    const double start = scan->paths().startPath()->value().value();
    const double range = scan->paths().rangePath()->value().value();
    QList<QPointF>& samples = storedValue();
    // Each point of a list is an allocation of its own: the points already
    // there are written over, only the difference is added or dropped.
    const qint64 total = qint64(points.size()) * n;
    // The product is formed in 64 bits, since 70000 beams of 40000 samples already exceed what an
    // int index can address. The test stands before the first change to the list.
    if (total > qint64(std::numeric_limits<int>::max()))
        return false;
    while (samples.size() > total)
        samples.removeLast();
    samples.reserve(int(total));
    int i = 0;
    // The samples lie beam after beam, so sample k of beam b has the index b * n + k: with 100
    // samples per beam, sample 5 of beam 2 is number 205.
    for (const InterExitPoint& point : points) {
        const double x0 = point.startPathPoint.x();
        const double z0 = point.startPathPoint.z();
        const double x1 = point.stopPathPoint.x();
        const double z1 = point.stopPathPoint.z();
        for (unsigned k = 0; k < n; ++k) {
            // Each sample where the digitiser put it along the window.
            const double t = axis.fractionOf(k, start, range);
            // A fraction of 0 is the start point of the beam and 1 its stop point. The y of the
            // sample holds the z coordinate of the part.
            const QPointF sample(x0 + t * (x1 - x0), z0 + t * (z1 - z0));
            if (i < samples.size())
                samples[i] = sample;
            else
                samples.append(sample);
            ++i;
        }
    }
    return true;
}

// Passes on the validity of the law list and lets that list write the reason, so the user reads
// why there are no laws.
int Scan::SamplePoints::checkValue(QString& reason) const
{
    return parent<Scan>()->focalLaws().focalLawList()->isValid(reason) ? 1 : 0;
}

// Builds one four-cornered strip per beam: two sides along the zone borders, two ends across the
// beam. No beams give an empty list and true, unlike the list of exit points, which reports false.
bool Scan::FocalLawPolygons::recalculate() const
{
    Transaction read(true);
    const Scan* scan = parent<Scan>();
    const QVector<InterExitPoint>& points = scan->focalLaws().interExitPointList()->value();
    QVector<QPolygonF>& polygons = storedValue();
    polygons.clear();
    if (points.isEmpty())
        return true;
    // Beams may run towards rising or falling x. In the second case the two borders change places
    // below, so that the offset towards lower x is applied to the border on that side.
    const bool increasing = points.last().startPathPoint.x() >= points.first().startPathPoint.x();
    const bool sectorial = scan->scanType()->value().toInt() == enums::Scan::Type::Sectorial;
    // Where two lines are parallel the corner is the start or stop point.
    const auto corner = [](const QLineF& a, const QLineF& b, const QPointF& fallback) {
        QPointF at;
        return math::intersectLines(a, b, at) && std::isfinite(at.x()) && std::isfinite(at.y()) ? at : fallback;
    };
    // A beam's strip spans its samples where the digitiser takes them: the
    // view lays the samples along it.
    const SampleAxis axis = SampleAxis::of(scan);
    const double startPath = scan->paths().startPath()->value().value();
    const double rangePath = scan->paths().rangePath()->value().value();
    const double buckets = scan->sampling().bucketsPerBeam()->value().value();
    // Both ends as fractions of the way from start to stop point. With a start of 10 and a range
    // of 40, a first sample at 10.5 gives 0.0125. A range of zero cannot be divided by and takes
    // the whole way, 0 to 1.
    const double first = rangePath != 0.0 ? (axis.pathOf(0.0) - startPath) / rangePath : 0.0;
    const double last = rangePath != 0.0 ? (axis.pathOf(buckets) - startPath) / rangePath : 1.0;
    for (const InterExitPoint& point : points) {
        const double sinB = point.exitAngleSin;
        const double cosB = point.exitAngleCos;
        const QPointF a(point.startPathPoint.x(), point.startPathPoint.z());
        const QPointF b(point.stopPathPoint.x(), point.stopPathPoint.z());
        const QPointF start = a + (b - a) * first;
        const QPointF stop = a + (b - a) * last;
        // The beam runs along (sin, cos), so (-cos, sin) is at right angles to it: the strip is
        // cut off square to the beam at both ends.
        const QLineF l1(start, start + QPointF(-cosB, sinB));
        const QLineF l2(stop, stop + QPointF(-cosB, sinB));
        const auto boundary = [](const datatype::Point3d& p, double angle) {
            const QPointF at(p.x(), p.z());
            return QLineF(at, at + QPointF(std::sin(angle), std::cos(angle)));
        };
        const QLineF previous = boundary(point.zoneStart, point.zoneStartAngle);
        const QLineF next = boundary(point.zoneStop, point.zoneStopAngle);
        const QLineF& l3 = increasing ? previous : next;
        const QLineF& l4 = increasing ? next : previous;
        // Both sides are pushed outwards by 0.0035, so strips sharing a border overlap slightly.
        // In a sectorial scan the shift is across the beam, which may be steeply inclined;
        // otherwise it is along x.
        const QPointF offsetA = sectorial ? QPointF(-cosB, sinB) * 0.0035 : QPointF(-0.0035, 0.0);
        const QPointF offsetB = sectorial ? QPointF(cosB, -sinB) * 0.0035 : QPointF(0.0035, 0.0);
        QPolygonF polygon;
        // The corners go round the strip, down one side and up the other; another order would make
        // the outline cross itself.
        polygon << corner(l1, l3, start) + offsetA << corner(l2, l3, stop) + offsetA
                << corner(l2, l4, stop) + offsetB << corner(l1, l4, start) + offsetB;
        polygons.append(polygon);
    }
    return true;
}

int Scan::FocalLawPolygons::checkValue(QString& reason) const
{
    return parent<Scan>()->focalLaws().interExitPointList()->isValid(reason) ? 1 : 0;
}

// --- translate ---

bool Scan::Translate::isShown() const
{
    Transaction read(true);
    const Scan* scan = parent<Scan>();
    if (scan->classType() == enums::Scan::Type::TOFD)
        return false;
    try {
        const Probe* probe = scan->probeTx();
        if (probe->classEnum().toInt() == enums::Probe::Class::Probe2d) {
            const Wedge* wedge = probe->wedge();
            if (wedge->wedgeType()->value().toInt() != int(enums::Wedge::Type::None))
                return true;
        }
        // Reached by probes that are not 2D and by 2D probes without a wedge: for them only
        // pitch-and-catch shows the value.
        return scan->elements().pitchCatch()->value().value();
    } catch (const Exception&) {
        // With a probe or wedge that cannot be read the value stays visible.
        return true;
    }
}

} // namespace zel::config
