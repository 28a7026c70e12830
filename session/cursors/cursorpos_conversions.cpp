// The conversions of a cursor position between its ultrasonic description
// (focal law and sample) and its physical one (x, y, z in the scan frame).
#include "session/cursors/cursorpos.h"

#include "session/cursors/cursor.h"

#include "config/file.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/tofd.h"
#include "paramsys/transaction.h"
#include "ylib/interpolation.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace zel::session {

namespace {

const double kDegreesPerRadian = double(180.0f) / M_PI;

template <class Leaf>
void restamp(Leaf* leaf)
{
    leaf->markStale();
    leaf->setChangeStamp(param::Param::nextChangeStamp());
    leaf->markAffected();
}

// A boundary ray of a sector in the x-z plane, direction (sin, cos).
struct Ray
{
    double bx, bz, cosine, sine;
};

Ray previousBoundary(const config::Scan::InterExitPoint& r)
{
    return Ray {r.zoneStart.x(), r.zoneStart.z(), r.zoneStartAngleCos, r.zoneStartAngleSin};
}

Ray nextBoundary(const config::Scan::InterExitPoint& r)
{
    return Ray {r.zoneStop.x(), r.zoneStop.z(), r.zoneStopAngleCos, r.zoneStopAngleSin};
}

double side(const Ray& ray, double x, double z)
{
    return ray.cosine * (x - ray.bx) - ray.sine * (z - ray.bz);
}

bool isBefore(const Ray& ray, double x, double z)
{
    return side(ray, x, z) < 0.0;
}

// The distance (mm) within which a point counts as on a line. A point that
// calculateFromUTPos put on a beam's start, or on the low edge of the scan,
// lies there only to rounding, a few ulps to either side.
constexpr double kOnLine = 1e-9;

// The share of a sample cell within which a point counts as on the cell's
// start edge: a sample is placed on that edge, and rounding can leave it a
// hair short of it, which truncation would give to the sample before.
constexpr double kOnCellEdge = 1e-6;

void projectOnto(const Ray& ray, double& x, double& z)
{
    const double t = (x - ray.bx) * ray.sine + (z - ray.bz) * ray.cosine;
    x = ray.bx + t * ray.sine;
    z = ray.bz + t * ray.cosine;
}

double distanceTo(const Ray& ray, double x, double z)
{
    return std::fabs(side(ray, x, z));
}

// Along the beam from a beam point: negative before it.
double along(const config::Scan::InterExitPoint& r, const datatype::Point3d& q, double x, double z)
{
    return (x - q.x()) * r.exitAngleSin + (z - q.z()) * r.exitAngleCos;
}

void projectAcross(const config::Scan::InterExitPoint& r, const datatype::Point3d& q, double& x, double& z)
{
    const double d = along(r, q, x, z);
    x -= d * r.exitAngleSin;
    z -= d * r.exitAngleCos;
}

interpolation::PiecewiseInterpolant tofdLaw(const CursorPos* pos, const config::Scan* scan)
{
    interpolation::PiecewiseInterpolant law;
    config::File* file = config::File::fileOf(pos);
    law.addTofdSegment(interpolation::Domain {0.0, 1.0}, file ? file->objectName() : QString(), scan->objectName(),
        false);
    return law;
}

// Where a sample lies in the scan's nominal window (0 at the start path, 1
// at the stop path): the window's geometry and the TOFD depth law are laid
// over that window, the samples where the digitiser puts them.
double windowFraction(const config::Scan* scan, double sample)
{
    const double range = scan->paths().rangePath()->value().value();
    if (range == 0.0)
        return 0.0;
    const double path = config::SampleAxis::of(scan).pathOf(sample);
    return (path - scan->paths().startPath()->value().value()) / range;
}

// The shares of the nominal window from the first sample to the end of the
// last: the samples may begin a little before the start path and end a
// little after the stop path, and the points reach as far as they do.
struct SampleReach
{
    double first, last;
};

SampleReach sampleReach(const config::Scan* scan, int buckets)
{
    return SampleReach {std::min(0.0, windowFraction(scan, 0.0)), std::max(1.0, windowFraction(scan, double(buckets)))};
}

// The point of a beam at a fraction of the nominal window.
datatype::Point3d pointAt(const config::Scan::InterExitPoint& r, double fraction)
{
    const datatype::Point3d& a = r.startPathPoint;
    const datatype::Point3d& b = r.stopPathPoint;
    return datatype::Point3d(a.x() + (b.x() - a.x()) * fraction, a.y() + (b.y() - a.y()) * fraction,
        a.z() + (b.z() - a.z()) * fraction);
}

// The sample whose cell holds a fraction of the nominal window, at most
// `buckets`; a point between the start path and the first sample belongs to
// the first.
int sampleOfFraction(const config::Scan* scan, double fraction, int buckets)
{
    const double path = scan->paths().startPath()->value().value() + fraction * scan->paths().rangePath()->value().value();
    const double sample = config::SampleAxis::of(scan).sampleAt(path) + kOnCellEdge;
    if (!(sample < double(buckets)))
        return buckets;
    return sample > 0.0 ? int(sample) : 0;
}

const config::Scan::InterExitPoint& exitPointOf(const QVector<config::Scan::InterExitPoint>& points, int focalLaw)
{
    // A focal law restored by a rollback, or kept while the list shrank, may
    // lie outside the list: never read there.
    if (focalLaw < 0 || focalLaw >= points.size())
        throw Exception(QCoreApplication::translate("CursorPos", "Focal law %1 is outside the %2 exit points")
                            .arg(focalLaw)
                            .arg(points.size()),
            Exception::SeverityMinor);
    return points[focalLaw];
}

} // namespace

void CursorPos::calculateFromUTPos(int sample, int focalLaw)
{
    if (sample == -1 || focalLaw == -1)
        return;
    param::Transaction guard(false);
    if (!isMovable())
        return;
    const Snapshot before = snapshot();
    try {
        config::Scan* s = scan();
        const QVector<config::Scan::InterExitPoint>& points = s->focalLaws().interExitPointList()->value();
        if (points.isEmpty())
            throw Exception(
                QCoreApplication::translate("CursorPos", "No exit points found"), Exception::SeverityMinor);
        mState.focalLaw = focalLaw;
        mState.sample = sample;
        const int n = int(s->sampling().bucketsPerBeam()->value().value());
        if (isLockedInScanArea())
            mState.sample = std::min(std::max(mState.sample, 0), n);
        if (isLockedInScanArea() || myCursor()->requiresValidFocalLaw()) {
            const int beams = int(s->elements().beamQty()->value().value());
            mState.focalLaw = std::min(std::max(mState.focalLaw, 0), beams - 1);
        }
        const double fraction = windowFraction(s, double(mState.sample));
        if (auto* tofd = dynamic_cast<config::TOFD*>(s)) {
            const datatype::Point3d center = tofd->probeCenter3d()->value();
            mState.x = center.x();
            mState.y = center.y();
            mState.z = tofdLaw(this, tofd).value(fraction);
        } else if (mState.focalLaw != -1) {
            if (mState.focalLaw >= points.size())
                mState.focalLaw = points.size() - 1;
            const config::Scan::InterExitPoint& r = exitPointOf(points, mState.focalLaw);
            const datatype::Point3d at = pointAt(r, fraction);
            mState.x = at.x();
            mState.z = at.z();
        }
        mIsComputed = true;
        mState.physicalPending = false;
    } catch (const Exception& e) {
        logFailure("calculateFromUTPos", e);
    }
    publishConversion(before, false);
}

void CursorPos::calculateFromPhysPos(double x, double y, double z, int apexLaw)
{
    param::Transaction guard(false);
    if (!isMovable())
        return;
    Cursor::PointMoveGuard move(cursorOrNull(), index());
    const Snapshot before = snapshot();
    mState.x = x;
    mState.y = y;
    mState.z = z;
    try {
        config::Scan* s = scan();
        if (s->focalLaws().interExitPointList()->value().isEmpty())
            throw Exception(
                QCoreApplication::translate("CursorPos", "No exit points found"), Exception::SeverityMinor);
        if (dynamic_cast<config::TOFD*>(s))
            searchTofd(s);
        else
            searchSector(s, apexLaw);
        mState.physicalPending = false;
    } catch (const Exception& e) {
        // The place stays what was asked for until the scan can convert it.
        mState.physicalPending = true;
        logFailure("calculateFromPhysPos", e);
    }
    publishConversion(before, true);
}

void CursorPos::publishConversion(const Snapshot& before, bool withY)
{
    markMirrorsStale();
    recalculateSecondaryMeasures();
    const Snapshot after = snapshot();
    if (same(before, after))
        return;
    setChangeStamp(nextChangeStamp());
    markAffected();
    if (after.x != before.x)
        mXScan->notifyDependencyAffected(this);
    if (withY && after.y != before.y)
        mYScan->notifyDependencyAffected(this);
    if (after.z != before.z)
        mZScan->notifyDependencyAffected(this);
    if (after.focalLaw != before.focalLaw)
        mFocalLaw->notifyDependencyAffected(this);
    if (after.sample != before.sample)
        mSample->notifyDependencyAffected(this);
}

void CursorPos::searchSector(config::Scan* s, int apexLaw)
{
    const QVector<config::Scan::InterExitPoint>& points = s->focalLaws().interExitPointList()->value();
    const int n = points.size();
    const bool locked = isLockedInScanArea();
    const bool confined = locked || myCursor()->requiresValidFocalLaw();
    const int buckets = int(s->sampling().bucketsPerBeam()->value().value());
    double& x = mState.x;
    double& z = mState.z;

    const bool ascending = n == 1 || points[n - 1].startPathPoint.x() >= points[0].startPathPoint.x();
    const Ray low = ascending ? previousBoundary(points[0]) : nextBoundary(points[n - 1]);
    const Ray high = ascending ? nextBoundary(points[n - 1]) : previousBoundary(points[0]);
    const auto highX = [&](int j) { return ascending ? nextBoundary(points[j]) : previousBoundary(points[j]); };
    const auto lowX = [&](int j) { return ascending ? previousBoundary(points[j]) : nextBoundary(points[j]); };

    const auto outsideScanArea = [&] {
        mState.focalLaw = -1;
        mState.sample = -1;
        mIsComputed = true;
    };
    // Where the two boundaries of the current law meet (the common exit
    // point of a fan without wedge, with a start path of 0) every law has the
    // point, and the edges would put it outside: it keeps its law, or takes
    // the one asked for.
    const int current = apexLaw >= 0 ? apexLaw : mState.focalLaw;
    const bool onApex = current >= 0 && current < n
        && distanceTo(previousBoundary(points[current]), x, z) <= kOnLine
        && distanceTo(nextBoundary(points[current]), x, z) <= kOnLine;
    int j = current;
    if (!onApex) {
        bool belowLow = false;
        if (side(low, x, z) < -kOnLine) {
            if (confined)
                projectOnto(low, x, z);
            else
                belowLow = true;
        }
        if (!isBefore(high, x, z)) {
            if (confined)
                projectOnto(high, x, z);
            else
                return outsideScanArea();
        }
        if (belowLow)
            return outsideScanArea();

        const double dLow = distanceTo(low, x, z);
        const double dHigh = distanceTo(high, x, z);
        const double d = dLow + dHigh;
        j = 0;
        if (d != 0.0) {
            const int beams = int(s->elements().beamQty()->value().value());
            j = int(beams * (ascending ? dLow : dHigh) / d);
            j = std::max(std::min(j, n - 1), 0);
            const int up = ascending ? 1 : -1;
            while (!isBefore(highX(j), x, z) && j + up >= 0 && j + up < n)
                j += up;
            while (isBefore(lowX(j), x, z) && j - up >= 0 && j - up < n)
                j -= up;
        }
    }
    mState.focalLaw = j;

    const config::Scan::InterExitPoint& r = exitPointOf(points, j);
    const auto [first, last] = sampleReach(s, buckets);
    const datatype::Point3d from = pointAt(r, first);
    const datatype::Point3d to = pointAt(r, last);
    bool beforeStart = false;
    if (along(r, from, x, z) < -kOnLine) {
        if (locked)
            projectAcross(r, from, x, z);
        else
            beforeStart = true;
    }
    if (!(along(r, to, x, z) < 0.0)) {
        if (locked)
            projectAcross(r, to, x, z);
        else
            beforeStart = true;
    }
    if (beforeStart) {
        mState.sample = -1;
        mIsComputed = true;
        return;
    }
    const double dS = std::fabs(along(r, from, x, z));
    const double dT = std::fabs(along(r, to, x, z));
    if (dS + dT == 0.0)
        mState.sample = 0;
    else
        mState.sample = sampleOfFraction(s, first + (last - first) * dS / (dS + dT), buckets);
    const QVector<flc::FocalLawTxRx>& laws = s->focalLaws().focalLawList()->value();
    if (!laws.isEmpty())
        mState.y = laws.first().rx.exitPoint.y();
    mIsComputed = true;
}

void CursorPos::searchTofd(config::Scan* s)
{
    auto* tofd = static_cast<config::TOFD*>(s);
    if (mState.z <= 0.0)
        mState.z = 0.0;
    double t = tofdLaw(this, tofd).inverse(mState.z);
    const int n = int(tofd->sampling().bucketsPerBeam()->value().value());
    const auto [first, last] = sampleReach(s, n);
    if (isLockedInScanArea()) {
        if (t > last)
            t = last;
        if (!(t > first))
            t = first;
    }
    const double startTime = tofd->startTime()->value().value();
    const double stopTime = tofd->stopTime()->value().value();
    const double time = startTime + t * (stopTime - startTime);
    const datatype::Point3d center = tofd->probeCenter3d()->value();
    mState.x = center.x();
    mState.y = center.y();
    mState.focalLaw = 0;
    mState.sample = (t < first || std::isnan(t)) ? n : sampleOfFraction(s, t, n);
    mState.metalPath = time * myCursor()->velocity()->value().value();
    mMetalPath->markStale();
    mIsComputed = true;
}

bool CursorPos::LawGeometry::operator==(const LawGeometry& o) const
{
    return valid == o.valid && focalLaw == o.focalLaw && laws == o.laws && buckets == o.buckets
        && axisStart == o.axisStart && axisSpacing == o.axisSpacing && std::equal(beam, beam + 12, o.beam);
}

CursorPos::LawGeometry CursorPos::lawGeometry(const config::Scan* scan, int focalLaw) const
{
    LawGeometry g;
    if (!scan || dynamic_cast<const config::TOFD*>(scan))
        return g;
    const QVector<config::Scan::InterExitPoint>& points = scan->focalLaws().interExitPointList()->value();
    if (focalLaw < 0 || focalLaw >= points.size())
        return g;
    const config::Scan::InterExitPoint& r = points[focalLaw];
    g.valid = true;
    g.focalLaw = focalLaw;
    g.laws = points.size();
    g.buckets = int(scan->sampling().bucketsPerBeam()->value().value());
    const config::SampleAxis axis = config::SampleAxis::of(scan);
    g.axisStart = axis.start();
    g.axisSpacing = axis.spacing();
    int k = 0;
    for (const datatype::Point3d* q : {&r.zoneStart, &r.zoneStop, &r.startPathPoint, &r.stopPathPoint}) {
        g.beam[k++] = q->x();
        g.beam[k++] = q->y();
        g.beam[k++] = q->z();
    }
    return g;
}

void CursorPos::recalculateSecondaryMeasures()
{
    param::Transaction guard(false);
    mIsComputed = true;
    const double oldPath = mState.metalPath;
    const double oldAngle = mState.angle;
    const bool oldInArea = mState.inScanArea;
    const bool typedAngle = mState.angleTyped;
    mState.angleTyped = false;
    mState.angle = 0.0;
    mState.metalPath = 0.0;
    mState.geometry = LawGeometry();
    if (mState.focalLaw == -1 || mState.sample == -1) {
        mState.inScanArea = false;
    } else {
        mState.inScanArea = true;
        try {
            config::Scan* s = scan();
            if (auto* tofd = dynamic_cast<config::TOFD*>(s)) {
                mState.angle = std::atan(mState.z / (tofd->probeCenterSpacing()->value().value() * 0.5))
                    * kDegreesPerRadian;
            } else {
                const QVector<config::Scan::InterExitPoint>& points = s->focalLaws().interExitPointList()->value();
                if (points.isEmpty())
                    throw Exception(QCoreApplication::translate("CursorPos", "No exit points found"),
                        Exception::SeverityMinor);
                mState.angle = exitPointOf(points, mState.focalLaw).exitAngle * kDegreesPerRadian;
                mState.geometry = lawGeometry(s, mState.focalLaw);
            }
            mState.metalPath = config::SampleAxis::of(s).pathOf(mState.sample);
        } catch (const Exception& e) {
            logFailure("recalculateSecondaryMeasures", e);
        }
    }
    if (mState.metalPath != oldPath)
        mMetalPath->notifyDependencyAffected(this);
    if (mState.inScanArea != oldInArea)
        restamp(mIsInScanArea);
    if (mState.angle != oldAngle || typedAngle)
        restamp(mAngle);
}

} // namespace zel::session
