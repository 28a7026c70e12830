// The beam geometry of a scan object: the copied beams, the focal-law
// records with their element rays, and the spread of a single-element beam.

#include "i3d/scan/scanvtk.h"

#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/prefs.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "flc/focallaw.h"
#include "raycast/plane.h"
#include "raycast/y3draycaster.h"
#include "i3d/sceneconfig.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "paramsys/transformstack.h"

#include <cmath>
#include <vector>

namespace zel::i3d {

namespace {
// Scene axes to config axes: y and z swap places and both change sign, so (1, 2, 3) becomes (1,
// -3, -2). Applying the same mapping again gives (1, 2, 3) back, which is why sceneAxes below uses
// the identical formula. Frame maps work in config axes, so points go through here before them and
// through sceneAxes after.
datatype::Point3d configAxes(const QVector3D& p)
{
    return datatype::Point3d(p.x(), -p.z(), -p.y());
}
QVector3D sceneAxes(const datatype::Point3d& p)
{
    return QVector3D(float(p.x()), float(-p.z()), float(-p.y()));
}
// Same mapping as configAxes, in the vector type that the batched frame conversion of
// traceElementRays takes.
Eigen::Vector3d configVector(const QVector3D& p)
{
    return Eigen::Vector3d(p.x(), -p.z(), -p.y());
}
QVector3D sceneAxes(const Eigen::Vector3d& p)
{
    return QVector3D(float(p.x()), float(-p.z()), float(-p.y()));
}
bool finite(const QVector3D& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}
// The callers hold a read transaction while they use the returned probe.
config::Probe* sideProbe(config::Scan* scan, bool transmitter)
{
    return transmitter ? scan->elements().probeNameTx()->item() : scan->elements().probeNameRx()->item();
}
} // namespace

QVector3D ScanVTK::Frames::toReference(const QVector3D& p) const
{
    return sceneAxes(own.toReference(configAxes(p)));
}

QVector3D ScanVTK::Frames::fromReference(const QVector3D& p) const
{
    return sceneAxes(own.fromReference(configAxes(p)));
}

QVector3D ScanVTK::Frames::toReference(const QVector3D& p, bool transmitter) const
{
    return sceneAxes((transmitter ? transmit : receive).toReference(configAxes(p)));
}

// Looks up both wedges under one guard and copies their maps, so the result can be used after the
// guard has ended. fileExists is set before the scan is looked up: it says only that the file was
// found, and a missing scan leaves it true with default maps.
ScanVTK::Frames ScanVTK::frames() const
{
    Frames f;
    param::Transaction guard(true);
    try {
        sceneFile(mSnapshotFileName);
        f.fileExists = true;
        config::Scan* scan = sceneScan(mSnapshotFileName, mScanName);
        f.receive = param::FrameMaps(sideProbe(scan, false)->wedge()->transform(nullptr));
        f.transmit = param::FrameMaps(sideProbe(scan, true)->wedge()->transform(nullptr));
        f.own = mIsTransmitter ? f.transmit : f.receive;
    } catch (const param::ChildNotFoundException&) {
        // Points then pass unchanged, as the per-point conversions leave them.
    }
    return f;
}

// The side comes from the argument, not from mIsTransmitter, so either side can ask for the other
// one's frame. If the scan or a probe is missing, the point comes back unchanged.
QVector3D ScanVTK::toReference(const QVector3D& p, bool transmitter) const
{
    param::Transaction guard(true);
    try {
        config::Scan* scan = sceneScan(mSnapshotFileName, mScanName);
        return sceneAxes(sideProbe(scan, transmitter)->wedge()->transform(nullptr).mapToReference(configAxes(p)));
    } catch (const param::ChildNotFoundException&) {
        return p;
    }
}

QVector3D ScanVTK::fromReference(const QVector3D& p, bool transmitter) const
{
    param::Transaction guard(true);
    try {
        config::Scan* scan = sceneScan(mSnapshotFileName, mScanName);
        return sceneAxes(sideProbe(scan, transmitter)->wedge()->transform(nullptr).mapFromReference(configAxes(p)));
    } catch (const param::ChildNotFoundException&) {
        return p;
    }
}

// Builds a caster for the part of the snapshot file and, if maxPoints is given, stores the
// configured bounce limit in it. A missing child is thrown on to the caller, so callers check
// fileExists() first or catch the exception.
std::unique_ptr<Y3DRayCaster> ScanVTK::partCaster(unsigned* maxPoints, bool halfSkipView) const
{
    param::Transaction guard(true);
    config::Part* part = scenePart(mSnapshotFileName);
    const config::Prefs* prefs = scenePrefs();
    if (maxPoints)
        *maxPoints = prefs->nbBounceMax.value().value();
    const unsigned halfSkips = prefs->halfSkip.value().value();
    // The half-skip view replaces the real walls with two planes, the surface at y = 0 and one at
    // the depth of all half skips together. With a thickness of 10 and 3 half skips the lower
    // plane lies at y = -30, so a ray runs straight on where the real back wall would be. Pipes,
    // and settings of one half skip or less, keep the true geometry.
    if (halfSkipView && !part->isPipe() && halfSkips > 1) {
        const double t = part->thickness()->value().value();
        auto caster = std::make_unique<Y3DRayCaster>(
            QVector<Surface*> {new Plane(QVector3D(0, 0, 0), QVector3D(0, -1, 0)),
                               new Plane(QVector3D(0, float(-t * halfSkips), 0), QVector3D(0, 1, 0))},
            t * halfSkips);
        caster->setMode(1);
        return caster;
    }
    const Y3DRayCaster* geometry = part->trueGeometry()->value();
    // A copy of its own, because casting sets a ray on the caster while the part's geometry is
    // const and is read under a guard that ends here. A part without geometry gives an empty
    // caster.
    return geometry ? std::make_unique<Y3DRayCaster>(*geometry) : std::make_unique<Y3DRayCaster>();
}

namespace {
// The cast from `from` towards `to` into `out`, `first` in front, the
// points left in the part's frame. `out`'s storage is reused: a rebuild that
// casts into the rays of the last one allocates nothing once they are large
// enough.
void castRaw(Y3DRayCaster& caster, const QVector3D& from, const QVector3D& to, double length, unsigned maxPoints,
             const QVector3D* first, ReboundRay& out)
{
    // The old points go first and `first` is added before the input is checked. A refused cast
    // therefore leaves either an empty ray or one that holds only `first`, and nothing from the
    // previous rebuild.
    QVector<ReboundPoint>& points = out.points();
    points.clear();
    if (first)
        points.append(ReboundPoint {*first, 0, 0});
    // Nothing that is not finite reaches the caster.
    if (!finite(from) || !finite(to) || !(length > 0) || !std::isfinite(length) || from == to)
        return;
    caster.setRay(from, to, float(length));
    int count = int(maxPoints);
    if (!first) {
        // Straight into the ray: the caster fills the whole bound, which
        // the ray keeps as its capacity for the next rebuild.
        caster.cast(count, out);
        // The count comes back from the cast, and points beyond it are not part of the path. The
        // lower bound of 0 keeps a negative count from reaching resize.
        if (count < out.size())
            points.resize(std::max(count, 0));
        return;
    }
    // The caster fills the whole bound: one buffer serves every cast.
    thread_local ReboundRay cast;
    caster.cast(count, cast);
    const int n = std::min(count, cast.size());
    points.reserve(points.size() + n);
    for (int i = 0; i < n; ++i)
        points.append(cast.at(i));
}
} // namespace

// `from` and `to` are in the part's frame, but `first` is already in the wedge frame, so the
// conversion loop starts behind it. The ray is cut before the first point that is not finite after
// conversion, since the points after it could not be joined to the rest.
ReboundRay ScanVTK::castBack(Y3DRayCaster& caster, const Frames& f, const QVector3D& from,
                             const QVector3D& to, double length, unsigned maxPoints, const QVector3D* first) const
{
    ReboundRay out;
    castRaw(caster, from, to, length, maxPoints, first, out);
    for (int i = first ? 1 : 0; i < out.size(); ++i) {
        const QVector3D p = f.fromReference(out.at(i).point);
        if (!finite(p)) {
            out.resize(i);
            break;
        }
        out[i].point = p;
    }
    return out;
}

// --- beams and records ---

void ScanVTK::recalculateBeams()
{
    // The dirty flag is cleared only once the list is filled. After a failed look-up the list is
    // empty and still dirty, so the next getter tries again.
    mBeams.clear();
    try {
        param::Transaction guard(true);
        config::Scan* scan = sceneScan(mSnapshotFileName, mScanName);
        const QList<ReboundRay>& rays = scan->focalLaws().bouncePointList()->value();
        config::Probe* tx = sideProbe(scan, true);
        config::Probe* rx = sideProbe(scan, false);
        // The scan traces its beams in the receiving wedge's frame: the
        // transmit side of a two-probe set-up carries them into its own.
        if (mIsTransmitter && tx != rx) {
            // Each point goes from the receiving wedge into the part's frame and from there into
            // the transmitting wedge. The loop takes each ray by value, which leaves the scan's
            // own list untouched.
            const param::FrameMaps from(rx->wedge()->transform(nullptr));
            const param::FrameMaps to(tx->wedge()->transform(nullptr));
            for (ReboundRay ray : rays) {
                for (int i = 0; i < ray.size(); ++i)
                    ray[i].point = sceneAxes(to.fromReference(from.toReference(configAxes(ray.at(i).point))));
                mBeams.append(ray);
            }
        } else {
            mBeams = rays;
        }
        mBeamsDirty = false;
    } catch (const param::ChildNotFoundException& e) {
        mBeams.clear();
        logFailure(QStringLiteral("ScanVTK::recalculateVB"), e);
    }
}

// Fills the records from the focal laws but casts nothing. The records stay dirty on return,
// because the element rays are emptied here; only traceElementRays fills them and clears the flag.
// That lets setupMonoWindowProps refresh exit points and apertures without paying for a cast.
void ScanVTK::recalculateVB()
{
    // Refilled in place: the element lists and ray buffers of the last
    // rebuild serve this one instead of being freed and allocated again.
    mRecordsDirty = true;
    try {
        param::Transaction guard(true);
        config::Scan* scan = sceneScan(mSnapshotFileName, mScanName);
        QString reason;
        // An invalid scan counts as having no laws: the getters then report zero records instead
        // of outdated ones.
        if (!scan->isValid(reason)) {
            mRecords.clear();
            return;
        }
        const QVector<flc::FocalLawTxRx>& laws = scan->focalLaws().focalLawList()->value();
        const int n = laws.size();
        const auto element = [](const param::Param* leaf) { return leaf->variantValue().toUInt(); };
        unsigned first = mIsTransmitter ? element(scan->elements().firstActiveElementTx()) : element(scan->elements().firstActiveElementRx());
        unsigned last = mIsTransmitter ? element(scan->elements().lastActiveElementTx()) : element(scan->elements().lastActiveElementRx());
        mStartPath = scan->paths().startPath()->variantValue().toDouble();
        mStopPath = scan->paths().stopPath()->variantValue().toDouble();
        const bool singlePulseEcho = scan->scanType()->value().toInt() == enums::Scan::Type::Conventional
                                     && !scan->elements().pitchCatch()->variantValue().toBool();
        mRecords.resize(n);
        // With fewer than two laws, an inverted range falls back to element 0. With two or more
        // laws it stays inverted, for example first 5 and last 3, and then no element passes the
        // activity test below.
        if (n < 2 && last < first)
            first = last = 0;
        mFirstActive = first;
        mLastActive = last;
        for (int i = 0; i < n; ++i) {
            const flc::FocalLawTxRx& law = laws.at(i);
            const flc::FocalLaw& half = mIsTransmitter ? law.tx : law.rx;
            FocalLawRecord& r = mRecords[i];
            // Both exit points are kept whichever side this object shows; the other fields come
            // from its own half of the law. ownExitPoint picks the matching one later.
            r.rxExitPoint = sceneAxes(law.rx.exitPoint);
            r.txExitPoint = sceneAxes(law.tx.exitPoint);
            r.focalPoint = sceneAxes(half.focusPoint);
            r.apertureCentre = sceneAxes(half.origin);
            r.nearFieldLength = half.nearField;
            r.rayEnd = QVector3D();
            r.firstActive = r.lastActive = -1;
            r.elements.resize(half.elements.size());
            for (int j = 0; j < half.elements.size(); ++j) {
                const flc::FocalLawElement& source = half.elements.at(j);
                ElementRecord& e = r.elements[j];
                e.entryPoint = sceneAxes(source.exitPoint);
                e.centre = sceneAxes(source.position);
                // A negative delay marks an element that does not take part, even inside the
                // active range. Otherwise both delays are scaled by 100: 250 ns with a centre
                // delay of 50 ns gives 2.5 + 0.5 = 3.0.
                if (source.delay < 0) {
                    e.active = false;
                    e.delay = 0;
                } else {
                    e.delay = source.delay / 100.0 + half.centreDelay / 100.0;
                    e.active = first <= unsigned(j) && unsigned(j) <= last;
                }
                if (e.active) {
                    if (r.firstActive < 0)
                        r.firstActive = j;
                    r.lastActive = j;
                }
                // Needed for inactive elements too. Tracing skips them, but its way back converts
                // the points of every element's ray, so a ray left from the last rebuild would be
                // converted a second time.
                e.ray.points().clear();
            }
            // The middle is rounded down: first 4 and last 11 give 7 / 2 + 4 = 7. With no active
            // element both ends are -1 and the result is -1 as well.
            r.middleElement = r.elements.isEmpty() ? -1 : (r.lastActive - r.firstActive) / 2 + r.firstActive;
        }
        // A single-element pulse-echo beam ends at the stop path rather than at the law's focus.
        // The focal point is moved along its line from the exit point: at distance 20 with a stop
        // path of 50 it is scaled by 2.5. The spread, the fan and the element rays all read the
        // moved point.
        if (singlePulseEcho && n > 0) {
            FocalLawRecord& r = mRecords[0];
            const QVector3D x = ownExitPoint(r);
            const float d = (r.focalPoint - x).length();
            // A focal point on the exit point gives no direction: kept as it is.
            if (d > 0)
                r.focalPoint = x + (r.focalPoint - x) * (float(mStopPath) / d);
        }
    } catch (const param::ChildNotFoundException& e) {
        mRecords.clear();
        logFailure(QStringLiteral("ScanVTK::recalculateVB"), e);
    }
}

QVector3D ScanVTK::ownExitPoint(const FocalLawRecord& r) const
{
    return mIsTransmitter ? r.txExitPoint : r.rxExitPoint;
}

// Refills the records and then casts one ray per active element from its entry point to the focal
// point, in the part's frame. If the file is gone or the part cannot be read, the records keep
// empty rays and stay dirty, so the next getter repeats the attempt.
void ScanVTK::traceElementRays()
{
    recalculateVB();
    if (!fileExists())
        return;
    unsigned maxPoints = 0;
    std::unique_ptr<Y3DRayCaster> caster;
    try {
        caster = partCaster(&maxPoints);
    } catch (const param::ChildNotFoundException& e) {
        logFailure(QStringLiteral("ScanVTK::recalculateVB"), e);
        return;
    }
    // Both sides' frames once, not once per point; a law's points go
    // through them together.
    const Frames f = frames();
    std::vector<Eigen::Vector3d> batch;
    for (FocalLawRecord& r : mRecords) {
        // Slot 0 holds the focal point and the active entry points follow in element order. The
        // cast loop below must skip the same elements in the same order, or `next` would pair an
        // element with another one's entry point.
        batch.clear();
        batch.push_back(configVector(r.focalPoint));
        for (const ElementRecord& e : qAsConst(r.elements)) {
            if (e.active)
                batch.push_back(configVector(e.entryPoint));
        }
        f.own.toReference(batch.data(), batch.size());
        const QVector3D target = sceneAxes(batch.front());
        std::size_t next = 1;
        for (ElementRecord& e : r.elements) {
            if (!e.active)
                continue;
            const QVector3D origin = sceneAxes(batch[next++]);
            castRaw(*caster, origin, target, double((target - origin).length()), maxPoints, nullptr, e.ray);
        }
        // Back into the wedge frame; a ray ends before its first point that
        // is not finite there.
        batch.clear();
        // All rays of the law lie end to end in the batch, without separators; the loop after the
        // conversion splits them again by each ray's size.
        for (const ElementRecord& e : qAsConst(r.elements)) {
            for (const ReboundPoint& p : e.ray.points())
                batch.push_back(configVector(p.point));
        }
        f.own.fromReference(batch.data(), batch.size());
        next = 0;
        for (ElementRecord& e : r.elements) {
            const int n = e.ray.size();
            int kept = n;
            // `next` moves on for every point, even after the ray has been cut. Leaving the loop
            // early would shift all later rays of this law onto wrong points.
            for (int i = 0; i < n; ++i, ++next) {
                const QVector3D p = sceneAxes(batch[next]);
                if (kept == n && !finite(p))
                    kept = i;
                if (kept == n)
                    e.ray[i].point = p;
            }
            if (kept < n)
                e.ray.resize(kept);
        }
        // The law's end is the last point of its first active element's ray. Without such an
        // element, or with an empty ray, it stays at the zero vector set by recalculateVB.
        if (r.firstActive >= 0 && !r.elements.at(r.firstActive).ray.isEmpty()) {
            const ReboundRay& ray = r.elements.at(r.firstActive).ray;
            r.rayEnd = ray.at(ray.size() - 1).point;
        }
    }
    mRecordsDirty = false;
}

int ScanVTK::beamCount()
{
    if (mBeamsDirty)
        recalculateBeams();
    return mBeams.size();
}

// An index out of range gives an empty ray.
ReboundRay ScanVTK::beam(int i)
{
    if (mBeamsDirty)
        recalculateBeams();
    return mBeams.value(i);
}

int ScanVTK::recordCount()
{
    if (mRecordsDirty)
        traceElementRays();
    return mRecords.size();
}

// The reference points into storage that is refilled in place, so it must not be held across a
// call that may rebuild the records. An index out of range gives a shared empty record.
const ScanVTK::FocalLawRecord& ScanVTK::record(int i)
{
    static const FocalLawRecord none;
    if (mRecordsDirty)
        traceElementRays();
    return i >= 0 && i < mRecords.size() ? mRecords.at(i) : none;
}

// Two different results mean "none": 0 for a law that does not exist, -1 for a law without an
// active element.
int ScanVTK::firstActiveElement(int law)
{
    if (mRecordsDirty)
        traceElementRays();
    return law >= 0 && law < mRecords.size() ? mRecords.at(law).firstActive : 0;
}

int ScanVTK::lastActiveElement(int law)
{
    if (mRecordsDirty)
        traceElementRays();
    return law >= 0 && law < mRecords.size() ? mRecords.at(law).lastActive : 0;
}

double ScanVTK::elementDelay(int law, int element)
{
    if (mRecordsDirty)
        traceElementRays();
    if (law < 0 || law >= mRecords.size() || element < 0 || element >= mRecords.at(law).elements.size())
        return 0;
    const ElementRecord& e = mRecords.at(law).elements.at(element);
    // The sum can be negative although the element's own delay is not: 100 ns with a centre delay
    // of -300 ns gives -2, which is reported as 0.
    return e.active && e.delay >= 0 ? e.delay : 0;
}

// Checks the single-beam flag instead of the record flag, since the aperture centre needs the laws
// but no traced rays.
QVector3D ScanVTK::apertureCentre(int law)
{
    if (mMonoDirty)
        setupMonoWindowProps();
    return law >= 0 && law < mRecords.size() ? mRecords.at(law).apertureCentre : QVector3D();
}

double ScanVTK::nearFieldLength(int law)
{
    if (mMonoDirty)
        setupMonoWindowProps();
    return law >= 0 && law < mRecords.size() ? mRecords.at(law).nearFieldLength : 0;
}

// --- the spread of a single-element beam ---

void ScanVTK::setupMonoWindowProps()
{
    // Takes the snapshot of settings that the spread is computed from. If a look-up fails, the
    // flag stays set and a later getter reads the settings again.
    try {
        param::Transaction guard(true);
        config::Scan* scan = sceneScan(mSnapshotFileName, mScanName);
        config::Probe* probe = sceneProbe(mSnapshotFileName, mProbeName);
        const int type = scan->scanType()->value().toInt();
        const bool pitchCatch = scan->elements().pitchCatch()->variantValue().toBool();
        // Mode 1 is one conventional probe, mode 2 is a two-probe set-up and 0 is everything else.
        // Pitch-catch turns any scan into mode 2 unless its user type is LinearPC, so a
        // conventional pitch-catch scan ends as 2.
        mMode = type == enums::Scan::Type::Conventional ? 1 : type == enums::Scan::Type::TOFD ? 2 : 0;
        if (scan->userType()->value().toInt() != enums::Scan::UserType::LinearPC && pitchCatch)
            mMode = 2;
        mCircular = probe->shape()->value().toInt() == enums::Probe::Shape::Circular;
        mWedgeVelocity = probe->wedge()->lwVelocity()->variantValue().toDouble();
        mFrequency = probe->frequency()->variantValue().toDouble() / 1000000.0;
        mElementSize = probe->elementSizeDim1()->variantValue().toDouble();
        mPartVelocity = scan->paths().velocity()->variantValue().toDouble();
    } catch (const param::ChildNotFoundException& e) {
        logFailure(QStringLiteral("ScanVTK::setupMonoWindowProps"), e);
        return;
    }
    // The records must be current before the flag is cleared, because the spread, edges, fan and
    // two-probe line read record 0. All of them are then marked stale, as each depends on values
    // read here.
    recalculateVB();
    mMonoDirty = false;
    mDivergenceDirty = true;
    mFanDirty = true;
    mWindowEdgesDirty = true;
    mNearFieldEdgesDirty = true;
    mTwoProbeLineDirty = true;
}

// Computes the four corners of the spread in the wedge frame. A and B are where the two edges of
// the beam leave the wedge, at the height of the exit point; C and D are the points these edges
// aim at inside the part.
void ScanVTK::recalculateSpread()
{
    if (mMonoDirty)
        setupMonoWindowProps();
    // Cleared before the early returns, so that "no spread" is remembered as a result too:
    // mSpreadValid then stays false and the corners are not computed again on every call. The
    // edges and the fan are built on the corners and become stale with them.
    mDivergenceDirty = false;
    mFanDirty = true;
    mWindowEdgesDirty = true;
    mNearFieldEdgesDirty = true;
    mSpreadValid = false;
    if (mRecords.isEmpty())
        return;
    const FocalLawRecord& r = mRecords.at(0);
    const QVector3D X = ownExitPoint(r);
    const QVector3D F = r.focalPoint;
    const QVector3D E = r.apertureCentre;
    const double K = divergenceFactor();
    const double Vw = mWedgeVelocity;
    const double f = mFrequency;
    const double Dm = mElementSize;
    const double Vp = mPartVelocity;
    const bool angular = !mNoAngularWedge;
    // An arcsine outside [-1, 1] or a zero size, frequency or wedge velocity
    // has no spread: nothing is drawn of it.
    if (Dm == 0 || f == 0 || Vw == 0)
        return;
    const auto inRange = [](double v) { return v >= -1.0 && v <= 1.0; };
    // The angle of the beam axis in the wedge, measured from the vertical: an aperture centre 10
    // above and 10 beside the exit point gives 45 degrees.
    const double alpha = angular ? std::atan2(std::fabs(E.x() - X.x()), std::fabs(E.y() - X.y())) : 0.0;
    QVector3D a, b, c, d;
    // The element sits directly on the part, so there is no wedge to refract in and the edges open
    // from the element's ends. With the left end at -5, a depth of 20 and a half angle of 30
    // degrees, C lies at -5 - 20 * 0.577 = -16.5.
    if (E.y() == 0 && mMode == 1) {
        const double s = K * Vp / (Dm * f);
        if (!inRange(s))
            return;
        const double theta = std::asin(s);
        const double L = E.x() - Dm / 2;
        const double R = E.x() + Dm / 2;
        const double delta = std::fabs(X.y() - F.y());
        a = QVector3D(float(L), X.y(), X.z());
        b = QVector3D(float(R), X.y(), X.z());
        c = QVector3D(float(L - delta * std::tan(theta)), F.y(), F.z());
        d = QVector3D(float(R + delta * std::tan(theta)), F.y(), F.z());
    } else {
        const double s = (Vw / f) * K / Dm;
        if (!inRange(s))
            return;
        const double thetaW = std::asin(s);
        // On an angular wedge both edges start at the aperture centre, otherwise at the two ends
        // of the element.
        const double L = angular ? E.x() : E.x() - Dm / 2;
        const double R = angular ? E.x() : E.x() + Dm / 2;
        // Follows each edge down to the exit height. From L = R = 0 at a height of 10, with an
        // axis of 30 degrees and a half angle of 10, the edges meet it at 10 * tan 20 = 3.6 and 10
        // * tan 40 = 8.4.
        const double ax = L + (E.y() - X.y()) * std::tan(alpha - thetaW);
        const double bx = R + (E.y() - X.y()) * std::tan(alpha + thetaW);
        a = QVector3D(float(ax), X.y(), X.z());
        b = QVector3D(float(bx), X.y(), X.z());
        double beta1 = std::atan2(std::fabs(L - ax), std::fabs(E.y() - X.y()));
        const double beta2 = std::atan2(std::fabs(R - bx), std::fabs(E.y() - X.y()));
        if (angular) {
            // Snell's law at the exit surface; a sine out of range means that this edge does not
            // enter the part. beta1 changes its meaning here: from now on it is the refracted
            // angle measured from the surface, so a refracted sine of 0.6 gives 90 - 36.9 = 53.1
            // degrees.
            const double s1 = std::sin(beta1) * Vp / Vw;
            if (!inRange(s1))
                return;
            beta1 = M_PI / 2 - std::asin(s1);
        }
        const double rho = std::sin(beta2) * Vp / Vw;
        // Edge B is beyond the critical angle and has no refracted direction, so D is laid on the
        // surface at the focal point's x.
        if (rho > 1) {
            d = QVector3D(F.x(), 0, F.z());
        } else if (angular) {
            // The height at which the refracted edge crosses the vertical line through the focal
            // point. With an exit height of 0, bx = 2, a focal x of 12 and rho = 0.8 it is -10 *
            // 0.75 = -7.5. A crossing above the surface is moved to y = 0.
            const double v = std::fabs(X.y() - F.y()) - std::fabs(bx - F.x()) * std::tan(M_PI / 2 - std::asin(rho)) + F.y();
            d = QVector3D(F.x(), v <= 0 ? float(v) : 0.0f, F.z());
        } else {
            d = QVector3D(float(bx + std::fabs(X.y() - F.y()) * std::tan(beta2)), F.y(), F.z());
        }
        // Close to a right angle the tangent grows without bound, so C is taken as the mirror
        // image of D through the focal point instead.
        if (beta1 > 1.57 && beta1 < 1.571) {
            c = QVector3D(2 * F.x() - d.x(), 2 * F.y() - d.y(), F.z());
        } else if (angular) {
            const double w = std::fabs(ax - F.x()) * std::tan(beta1) - X.y();
            c = w < 0 ? QVector3D(float(ax), float(w), F.z()) : QVector3D(F.x(), float(-w), F.z());
        } else {
            c = QVector3D(float(ax - std::fabs(X.y() - F.y()) * std::tan(beta1)), F.y(), F.z());
        }
    }
    // Checked on the locals before anything is stored, so the members receive either a complete
    // usable set of corners or none.
    if (!finite(a) || !finite(b) || !finite(c) || !finite(d))
        return;
    mSpreadA = a;
    mSpreadB = b;
    mSpreadC = c;
    mSpreadD = d;
    mSpreadValid = true;
}

QVector<QVector3D> ScanVTK::spreadCorners()
{
    if (mMonoDirty || mDivergenceDirty)
        recalculateSpread();
    if (!mSpreadValid)
        return {};
    return {mSpreadA, mSpreadB, mSpreadC, mSpreadD};
}

// On an angular wedge C and D can lie above each other on the vertical through the focal point.
// This turns their height difference into a sideways one at focal depth: with a focal point at
// (12, -20), a corner at y = -15 moves to (17, -20). Flat wedges, two-probe modes and a C on the
// surface keep the stored corners.
void ScanVTK::adjustedCorners(QVector3D& c, QVector3D& d) const
{
    c = mSpreadC;
    d = mSpreadD;
    if (mNoAngularWedge || c.y() == 0 || mMode > 1 || mRecords.isEmpty())
        return;
    const QVector3D g = mRecords.at(0).focalPoint;
    // The x values must be set first, since they are derived from the old y values.
    c.setX(c.y() - g.y() + g.x());
    d.setX(d.y() - g.y() + g.x());
    c.setY(g.y());
    d.setY(g.y());
}

void ScanVTK::recalculateNearFieldEdges()
{
    if (mMonoDirty || mDivergenceDirty)
        recalculateSpread();
    mNearFieldEdgesDirty = false;
    mNearFieldEdges[0] = ReboundRay();
    mNearFieldEdges[1] = ReboundRay();
    if (mRecords.isEmpty() || !mSpreadValid || mRecords.at(0).nearFieldLength == 0)
        return;
    const double n = mRecords.at(0).nearFieldLength;
    const QVector3D e = mRecords.at(0).apertureCentre;
    QVector3D c, d;
    adjustedCorners(c, d);
    const QVector3D a = mSpreadA;
    const QVector3D b = mSpreadB;
    // The near field ends inside the wedge, so no cast is needed: each edge is cut on its way from
    // the aperture centre. A length of 6 on a 15 long edge stops at 0.4 of it.
    if (n < (e - a).length()) {
        for (int i = 0; i < 2; ++i) {
            const QVector3D corner = i == 0 ? a : b;
            const float l = (corner - e).length();
            mNearFieldEdges[i].append(ReboundPoint {e, 0, 0});
            if (l > 0)
                mNearFieldEdges[i].append(ReboundPoint {e + (corner - e) * float(n / l), 0, 0});
        }
        return;
    }
    if (!fileExists())
        return;
    unsigned maxPoints = 0;
    const std::unique_ptr<Y3DRayCaster> caster = partCaster(&maxPoints);
    const Frames f = frames();
    // The way through the wedge is already used up, so only the remaining length is cast in the
    // part. If nothing remains for an edge, castRaw refuses the cast and the edge holds just the
    // aperture centre.
    mNearFieldEdges[0] = castBack(*caster, f, f.toReference(a), f.toReference(c), n - (e - a).length(), maxPoints, &e);
    mNearFieldEdges[1] = castBack(*caster, f, f.toReference(b), f.toReference(d), n - (e - b).length(), maxPoints, &e);
}

ReboundRay ScanVTK::nearFieldEdge(int i)
{
    // Index 2 stands for the two-probe line, which has its own dirty flag and does not need the
    // spread.
    if (i == 2)
        return twoProbeLine();
    if (mMonoDirty || mDivergenceDirty || mNearFieldEdgesDirty)
        recalculateNearFieldEdges();
    return i == 0 || i == 1 ? mNearFieldEdges[i] : ReboundRay();
}

void ScanVTK::recalculateWindowEdges()
{
    if (mMonoDirty || mDivergenceDirty)
        recalculateSpread();
    mWindowEdgesDirty = false;
    mWindowEdges.clear();
    if (mRecords.isEmpty() || !mSpreadValid || !fileExists())
        return;
    unsigned maxPoints = 0;
    const std::unique_ptr<Y3DRayCaster> caster = partCaster(&maxPoints, true);
    const Frames f = frames();
    const QVector3D a = f.toReference(mSpreadA);
    const QVector3D b = f.toReference(mSpreadB);
    const QVector3D c = f.toReference(mSpreadC);
    const QVector3D d = f.toReference(mSpreadD);
    // Cast in the part's frame; taken back below.
    const Frames identity;
    ReboundRay rayA = castBack(*caster, identity, a, c, (a - c).length(), maxPoints, nullptr);
    ReboundRay rayB = castBack(*caster, identity, b, d, (b - d).length(), maxPoints, nullptr);
    // Edge B ends on the surface after one leg. It gets its end point once more and edge A is
    // brought to three points as well, the last one at B's x and A's own depth, so both edges have
    // the same number of points.
    if (rayB.size() == 2 && rayB.at(1).point.y() == 0 && rayA.size() > 1) {
        rayB.append(ReboundPoint {QVector3D(rayB.at(1).point.x(), 0, 0), 0, 0});
        const ReboundPoint a1 = rayA.at(1);
        rayA.resize(3);
        rayA[2] = ReboundPoint {QVector3D(rayB.at(2).point.x(), a1.point.y(), a1.point.z()), 0, 0};
    }
    const QVector3D e = mRecords.at(0).apertureCentre;
    // B comes first: windowEdge(0) is the edge through B, whereas nearFieldEdge(0) is the one
    // through A. The aperture centre is already in the wedge frame and is put in front without
    // conversion.
    for (const ReboundRay& ray : {rayB, rayA}) {
        ReboundRay back;
        back.append(ReboundPoint {e, 0, 0});
        for (ReboundPoint p : ray.points()) {
            p.point = f.fromReference(p.point);
            back.append(p);
        }
        mWindowEdges.append(back);
    }
}

ReboundRay ScanVTK::windowEdge(int i)
{
    if (mMonoDirty || mDivergenceDirty || mWindowEdgesDirty)
        recalculateWindowEdges();
    return mWindowEdges.value(i);
}

int ScanVTK::windowEdgeCount()
{
    // An empty list is computed again on each call, even when it is not marked stale; windowEdge()
    // relies on the flags alone.
    if (mMonoDirty || mDivergenceDirty || mWindowEdgesDirty || mWindowEdges.isEmpty())
        recalculateWindowEdges();
    return mWindowEdges.size();
}

void ScanVTK::recalculateFan()
{
    if (mMonoDirty || mDivergenceDirty)
        recalculateSpread();
    mFanDirty = false;
    mFanRays.clear();
    if (mRecords.isEmpty() || !mSpreadValid || !fileExists())
        return;
    const FocalLawRecord& r = mRecords.at(0);
    QVector3D c, d;
    adjustedCorners(c, d);
    const QVector3D a = mSpreadA;
    const QVector3D b = mSpreadB;
    const bool angular = !mNoAngularWedge;
    const QVector3D half(float(mElementSize / 2), 0, 0);
    // On an angular wedge both ends are the aperture centre, so all rays of the fan start from one
    // point; otherwise the starts are spread over the width of the element.
    const QVector3D e0 = angular ? r.apertureCentre : r.apertureCentre - half;
    const QVector3D e1 = angular ? r.apertureCentre : r.apertureCentre + half;
    const double length = (r.focalPoint - ownExitPoint(r)).length();
    // A span of zero length gives a zero vector instead of a division by zero, and every ray then
    // uses the same point of that span.
    const auto unit = [](const QVector3D& v) { return v.length() > 0 ? v / v.length() : QVector3D(); };
    const QVector3D u = unit(b - a);
    const QVector3D v = unit(d - c);
    const QVector3D w = unit(e1 - e0);
    unsigned maxPoints = 0;
    const std::unique_ptr<Y3DRayCaster> caster = partCaster(&maxPoints);
    const Frames f = frames();
    const int m = mFanRayCount;
    for (int k = 0; k < m; ++k) {
        // Runs from 0 at the A-C edge to 1 at the B-D edge: of 10 rays, the one with k = 3 lies at
        // 3 / 9 of the way. A single ray lies on the A-C edge.
        const float s = m > 1 ? float(k) / float(m - 1) : 0.0f;
        const QVector3D from = a + u * ((b - a).length() * s);
        const QVector3D to = c + v * ((d - c).length() * s);
        const QVector3D origin = e0 + w * ((e1 - e0).length() * s);
        mFanRays.append(castBack(*caster, f, f.toReference(from), f.toReference(to), length, maxPoints, &origin));
    }
}

ReboundRay ScanVTK::fanRay(int i)
{
    if (mMonoDirty || mDivergenceDirty || mFanDirty || mFanRays.isEmpty())
        recalculateFan();
    return mFanRays.value(i);
}

int ScanVTK::fanRayCount()
{
    if (mMonoDirty || mDivergenceDirty || mFanDirty || mFanRays.isEmpty())
        recalculateFan();
    return mFanRays.size();
}

// Builds the vertical line through the focal point of the first law, from the surface to the
// thickness of the part. Only mode 2 has one; in the other modes the line is left empty and counts
// as up to date.
void ScanVTK::recalculateTwoProbeLine()
{
    mTwoProbeLineDirty = false;
    mTwoProbeLine = ReboundRay();
    if (mRecords.isEmpty() || mMode != 2 || !fileExists())
        return;
    const QVector3D p = mRecords.at(0).focalPoint;
    double t = 0;
    {
        // The guard covers only the thickness look-up; partCaster and frames take their own.
        param::Transaction guard(true);
        t = scenePart(mSnapshotFileName)->thickness()->value().value();
    }
    unsigned maxPoints = 0;
    const std::unique_ptr<Y3DRayCaster> caster = partCaster(&maxPoints);
    const Frames f = frames();
    const QVector3D s = f.toReference(QVector3D(p.x(), 0, p.z()));
    const QVector3D q = f.toReference(QVector3D(p.x(), float(-t), p.z()));
    if (!finite(s) || !finite(q) || s == q)
        return;
    caster->setRay(s, q, (s - q).length());
    int count = int(maxPoints);
    ReboundRay ray;
    caster->castFrom(s, count, ray);
    for (int i = 0; i < std::min(count, ray.size()); ++i) {
        ReboundPoint point = ray.at(i);
        point.point = f.fromReference(point.point);
        // The line ends before the first point that cannot be converted, so the points that are
        // kept stay connected.
        if (!finite(point.point))
            break;
        mTwoProbeLine.append(point);
    }
}

ReboundRay ScanVTK::twoProbeLine()
{
    // Must come first: it sets the mode and the records that the line is built from, and marks the
    // line stale.
    if (mMonoDirty)
        setupMonoWindowProps();
    if (mTwoProbeLineDirty)
        recalculateTwoProbeLine();
    return mTwoProbeLine;
}

} // namespace zel::i3d
