/*
 * Computes beam angle, exit point and focus for single-element scans and for tandem scans. The
 * single-element strategies fill just the receiving half of law 0 and leave the transmit focus to
 * FocusPointCalculator; the tandem strategy fills both halves of every law. On a wedge, the beam
 * direction gives the exit point, the focus is placed on the beam from there, and skew, rotation
 * and index offset are applied last. Impossible geometries are raised as Error codes.
 */
#include "flc/monofocalisators.h"

#include "flc/vectoroperations.h"

#include <cmath>

namespace zel::flc {

namespace {

// The refracted angle of a single-element wedge probe; raises
// Error::BeamReflectedBackIntoWedge when the beam cannot leave the wedge.
double refractedAngle(const ScanInput& scan, const WedgeInput& wedge)
{
    // Snell's law, angles in radians. With velocities 2000 in the wedge and 4000 in the part, a
    // cut angle of sine 0.25 gives sine 0.5, or 30 degrees; sine 0.6 would give 1.2, for which
    // asin is not a number.
    const double theta = std::asin(scan.velocity * std::sin(wedge.cutAngle) / wedge.velocity);
    if (!std::isfinite(theta))
        throw Error::BeamReflectedBackIntoWedge;
    return theta;
}

} // namespace

void MonoConventionalFocalisator::compute()
{
    if (lawCount() < 1)
        return;
    FocalLaw& rx = (*mLaws)[0].rx;
    const Point3d O = rx.origin;
    Point3d f(0, 0, mScan->focalDistance);
    rotateAboutX(f, -mScan->skewAngle);
    rotateAboutZ(f, -mScan->rotationAngle, O.x(), O.y(), O.z());
    rx.focusPoint = f;
    rx.beamAngle = 0;
    rx.exitPoint = O;
    checkFinite(rx);
}

// Places the focus at the focal distance measured along the refracted beam, not as a depth.
void MonoConventionalWithWedgeFocalisator::compute()
{
    if (lawCount() < 1)
        return;
    FocalLaw& rx = (*mLaws)[0].rx;
    const WedgeInput& wedge = probe(1).input().wedge;
    const double theta = refractedAngle(*mScan, wedge);
    const Point3d O = rx.origin;
    rx.beamAngle = theta;
    // The exit point follows the beam's direction, not its length.
    Point3d v(0, 0, 1);
    rotateAboutY(v, theta);
    double tilt = 0;
    const Point3d E = exitPoint(1, wedge.velocity, O, v, tilt);
    // The refracted angle is relative to the surface normal, so the direction is turned by the
    // normal's tilt at the exit point before it is scaled.
    rotateAboutY(v, tilt);
    v = scaled(v, mScan->focalDistance);
    // Taken relative to the element's origin in x and y, so that skew and rotation turn the focus
    // about the element; the origin is added back below.
    Point3d p(E.x() + v.x() - O.x(), E.y() + v.y() - O.y(), E.z() + v.z());
    rotateAboutX(p, -mScan->skewAngle);
    rotateAboutZ(p, -mScan->rotationAngle);
    rx.exitPoint = E;
    rx.focusPoint = Point3d(O.x() + p.x(), O.y() + p.y() + mScan->indexOffset, p.z());
    checkFinite(rx);
}

// Here the focal distance is the x coordinate of the focus, and the depth follows from where the
// beam reaches it.
void MonoTofdFocalisator::compute()
{
    if (lawCount() < 1)
        return;
    FocalLaw& rx = (*mLaws)[0].rx;
    const WedgeInput& wedge = probe(1).input().wedge;
    const double theta = refractedAngle(*mScan, wedge);
    const Point3d O = rx.origin;
    const double X = mScan->focalDistance;
    rx.beamAngle = theta;
    Point3d u(0, 0, 1);
    rotateAboutY(u, theta);
    double tilt = 0;
    const Point3d E = exitPoint(1, wedge.velocity, O, u, tilt);
    rotateAboutY(u, tilt);
    const Point3d q = plus(E, u);
    // A beam at 45 degrees towards +x that leaves the surface at x = 10 reaches X = 30 at depth
    // 20. The negated comparison below also rejects a depth that is not a number.
    const double z = depthAtX(q, E, X);
    // A focus x behind the exit point puts the focus above the surface, on
    // the backward extension of the beam: no solution.
    if (!(z >= E.z()))
        throw Error::NoSolutionFound;
    rx.exitPoint = E;
    Point3d p(X - O.x(), q.y() - O.y(), z);
    rotateAboutX(p, -mScan->skewAngle);
    rotateAboutZ(p, -mScan->rotationAngle);
    rx.focusPoint = Point3d(O.x() + p.x(), O.y() + p.y() + mScan->indexOffset, p.z());
    checkFinite(rx);
}

void TandemPaLinearConstantDepthFocalisator::resetSearch()
{
    mPreviousAngle = 0;
    mPassCount = 0;
}

// Compares angles in whole steps of 1e-4 rad: 0.78541 and 0.78546 both truncate to 7854 and end
// the search. Answers true at most four times after a reset, which limits compute() to five
// passes.
bool TandemPaLinearConstantDepthFocalisator::angleChanged(double angle)
{
    ++mPassCount;
    // Truncating first makes a search that ran into a non-finite angle fail.
    const int now = truncatedInt(angle * 10000);
    const int before = truncatedInt(mPreviousAngle * 10000);
    mPreviousAngle = angle;
    return mPassCount <= 4 && now != before;
}

void TandemPaLinearConstantDepthFocalisator::compute()
{
    resetSearch();
    const int n = lawCount();
    if (n < 1)
        return;
    FocalLawTxRx* laws = mLaws->data();
    // A new angle moves the exit points, which in turn alter the angle, hence the repetition. Law
    // 0 alone decides when to stop, but each pass updates all laws.
    for (;;) {
        for (int i = 0; i < n; ++i)
            pass(laws[i]);
        if (!mScan->tandemAutoFindAngle || !angleChanged(laws[0].rx.beamAngle))
            break;
    }
}

void TandemPaLinearConstantDepthFocalisator::pass(FocalLawTxRx& law) const
{
    FocalLaw& rx = law.rx;
    FocalLaw& tx = law.tx;
    const double DR = mScan->focalDistance;
    const double DT = mScan->focalDistanceTx;
    const bool autoFind = mScan->tandemAutoFindAngle;
    // When searching, the angles left by the previous pass are kept; the start angle is used only
    // while both are zero.
    if (!autoFind || (rx.beamAngle == 0 && tx.beamAngle == 0)) {
        rx.beamAngle = mScan->startAngle;
        tx.beamAngle = mScan->startAngle;
    }
    Point3d uR(0, 0, 1);
    Point3d uT(0, 0, 1);
    rotateAboutY(uR, rx.beamAngle);
    rotateAboutY(uT, tx.beamAngle);
    // Tandem scans use one probe: its wedge velocity serves both halves.
    const double vW = probe(1).input().wedge.velocity;
    double tiltR = 0, tiltT = 0;
    const Point3d ER = exitPoint(1, vW, rx.origin, uR, tiltR);
    const Point3d ET = exitPoint(0, vW, tx.origin, uT, tiltT);
    rotateAboutY(uR, tiltR);
    rotateAboutY(uT, tiltT);
    // Without a transmit exit point at smaller x and two different depths, the current angle is
    // kept.
    if (autoFind && ET.x() < ER.x() && DT != DR) {
        const double angle = tandemAngle(ET.x(), DT, ER.x(), DR);
        if (!std::isfinite(angle))
            throw Error::NoSolutionFound;
        // Both directions already carry the old angle, so only the difference is added.
        const double delta = angle - rx.beamAngle;
        rx.beamAngle = angle;
        tx.beamAngle = angle;
        rotateAboutY(uR, delta);
        rotateAboutY(uT, delta);
    }
    const double xR = xOnRayAtDepth(ER, DR, rx.beamAngle);
    const double xT = xOnRayAtDepth(ET, DT, tx.beamAngle);
    rx.focusPoint = Point3d(xR, ER.y() + uR.y(), DR);
    tx.focusPoint = Point3d(xT, ET.y() + uT.y(), DT);
    rx.exitPoint = ER;
    tx.exitPoint = ET;
    // The foci were rebuilt from the exit points above, so these turns do not add up over repeated
    // passes.
    for (FocalLaw* half : { &tx, &rx }) {
        const Point3d o = half->origin;
        Point3d p(half->focusPoint.x() - o.x(), half->focusPoint.y() - o.y(), half->focusPoint.z());
        rotateAboutX(p, -mScan->skewAngle);
        rotateAboutZ(p, -mScan->rotationAngle);
        half->focusPoint = Point3d(o.x() + p.x(), o.y() + mScan->indexOffset + p.y(), p.z());
        checkFinite(*half);
    }
}

} // namespace zel::flc
