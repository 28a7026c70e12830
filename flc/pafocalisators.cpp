#include "flc/pafocalisators.h"

#include "flc/vectoroperations.h"

#include <cmath>

namespace zel::flc {

namespace {

// A beam within 1e-9 rad of the horizontal (or rising) reaches no depth below
// its exit point: its focus would lie beyond any representable distance.
void checkReachesDepth(double verticalShareOfDirection)
{
    if (!(verticalShareOfDirection > 1e-9))
        throw Error::NoSolutionFound;
}

} // namespace

PhasedArrayFocalisator::PhasedArrayFocalisator(
    const FocalisationContext& context, Angles angles, Placement placement, bool wedge)
    : Focalisator(context)
    , mAngles(angles)
    , mPlacement(placement)
    , mWedge(wedge)
{
}

double PhasedArrayFocalisator::beamAngle(int i) const
{
    if (mAngles == Angles::Linear)
        return mScan->startAngle;
    if (mScan->startAngle > mScan->stopAngle)
        return mScan->startAngle - i * mScan->angularResolution;
    return mScan->startAngle + i * mScan->angularResolution;
}

void PhasedArrayFocalisator::compute()
{
    const int n = lawCount();
    FocalLawTxRx* laws = mLaws->data();
    for (int i = 0; i < n; ++i) {
        FocalLaw& rx = laws[i].rx;
        const double theta = beamAngle(i);
        if (mWedge)
            placeWithWedge(rx, theta);
        else
            placeWithoutWedge(rx, theta);
        // The offset check comes first: a beam that never reaches the offset
        // (its focus depth infinite, or undefined once turned) is the
        // mismatch, not a failed solution.
        if (mPlacement == Placement::Offset && !(rx.focusPoint.z() >= rx.exitPoint.z()))
            throw Error::FocusExitPointMismatch;
        checkFinite(rx);
    }
}

void PhasedArrayFocalisator::placeWithoutWedge(FocalLaw& rx, double theta) const
{
    const double D = mScan->focalDistance;
    const Point3d O = rx.origin;
    Point3d f;
    double angle = theta;
    switch (mPlacement) {
    case Placement::Path:
        f = Point3d(0, 0, D);
        rotateAboutY(f, theta);
        break;
    case Placement::Depth:
        checkReachesDepth(std::cos(theta));
        f = Point3d(D * std::tan(theta), 0, D);
        if (mAngles == Angles::Sectorial)
            angle = std::atan2(f.x(), f.z());
        break;
    case Placement::Offset: {
        const double sign = mAngles == Angles::Linear ? theta : mScan->startAngle;
        const double s = sign > 0 ? D : -D;
        f = Point3d(s, 0, s / std::tan(theta));
        if (mAngles == Angles::Sectorial)
            angle = std::atan2(f.x(), f.z());
        break;
    }
    }
    rx.beamAngle = angle;
    rx.exitPoint = O;
    rotateAboutX(f, -mScan->skewAngle);
    const double ty
        = (mAngles == Angles::Linear && mPlacement == Placement::Path) ? O.y() - mScan->indexOffset : O.y();
    rotateAboutZ(f, -mScan->rotationAngle, O.x(), ty, O.z());
    rx.focusPoint = f;
}

void PhasedArrayFocalisator::placeWithWedge(FocalLaw& rx, double theta) const
{
    const double D = mScan->focalDistance;
    const Point3d O = rx.origin;
    const double vW = probe(1).input().wedge.velocity;
    rx.beamAngle = theta;
    double tilt = 0;

    if (mPlacement == Placement::Path) {
        // The exit point follows the beam's direction, not its length: a
        // path of 0 puts the focus on the exit point.
        Point3d v(0, 0, 1);
        rotateAboutY(v, theta);
        const Point3d E = exitPoint(1, vW, O, v, tilt);
        rotateAboutY(v, tilt);
        v = scaled(v, D);
        rx.exitPoint = E;
        if (mAngles == Angles::Linear) {
            // Turned about the exit point, not about the aperture centre.
            rotateAboutX(v, -mScan->skewAngle);
            rotateAboutZ(v, -mScan->rotationAngle);
            rx.focusPoint = Point3d(E.x() + v.x(), E.y() + mScan->indexOffset + v.y(), E.z() + v.z());
            return;
        }
        const Point3d q = plus(E, v);
        Point3d p(q.x() - O.x(), q.y() - O.y(), q.z());
        rotateAboutX(p, -mScan->skewAngle);
        rotateAboutZ(p, -mScan->rotationAngle);
        rx.focusPoint = Point3d(O.x() + p.x(), O.y() + mScan->indexOffset + p.y(), p.z());
        return;
    }

    Point3d u(0, 0, 1);
    rotateAboutY(u, theta);
    const Point3d E = exitPoint(1, vW, O, u, tilt);
    rotateAboutY(u, tilt);
    Point3d q = plus(E, u);
    if (mPlacement == Placement::Depth) {
        checkReachesDepth(u.z() / norm(u));
        q = Point3d(xAtDepth(q, E, D), q.y(), D);
    } else {
        q = Point3d(D, q.y(), depthAtX(q, E, D));
    }
    rx.exitPoint = E;
    Point3d p(q.x() - O.x(), q.y() - O.y(), q.z());
    rotateAboutX(p, -mScan->skewAngle);
    rotateAboutZ(p, -mScan->rotationAngle);
    rx.focusPoint = Point3d(O.x() + p.x(), O.y() + mScan->indexOffset + p.y(), p.z());
}

} // namespace zel::flc
