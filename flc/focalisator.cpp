/*
 * Holds what the focalisation strategies share: the tandem test, the number of laws to fill, and
 * exit point and result checks that turn non-finite numbers into error codes. The strategies
 * themselves supply compute().
 */
#include "flc/focalisator.h"

#include "flc/vectoroperations.h"

#include "enums/catalogue.h"

#include <algorithm>
#include <cmath>

namespace zel::flc {

bool isTandem(const FocalisationContext& context)
{
    const ScanInput& scan = *context.scanInput;
    return scan.tandemMode && scan.probeNameTx == scan.probeNameRx
        && scan.firstActiveElementTx != scan.firstActiveElementRx
        && scan.scanType == enums::Scan::Type::Linear;
}

// Only the raw pointers are stored, so the scan, law list and probe pair must outlive this object;
// the interface calculator is kept alive by shared ownership.
Focalisator::Focalisator(const ScanInput* scanInput, QVector<FocalLawTxRx>* focalLaws,
    const ProbePair* probes, QSharedPointer<InterfacePositionCalculator> interfaceCalculator)
    : mScan(scanInput)
    , mLaws(focalLaws)
    , mProbes(probes)
    , mInterfaceCalculator(interfaceCalculator)
{
}

Focalisator::Focalisator(const FocalisationContext& context)
    : Focalisator(context.scanInput, context.focalLaws, context.probes, context.interfaceCalculator)
{
}

Focalisator::~Focalisator() = default;

int Focalisator::lawCount() const
{
    // With beamQty 64 and 60 laws in the list the count is 60, which keeps loops inside the list.
    return int(std::min<qint64>(mScan->beamQty, mLaws->size()));
}

Point3d Focalisator::exitPoint(
    int i, double vW, const Point3d& origin, const Point3d& direction, double& tilt) const
{
    const ProbeGeometry& g = probe(i);
    const WedgeInput& wedge = g.input().wedge;
    const Point3d e = InterfacePositionCalculator::exitPoint(origin, wedge.contactSurface, vW,
        mScan->velocity, direction, tilt, g.output().curvatureCenter, wedge.radius);
    // The tilt is tested too, since a NaN or infinity in either would otherwise spread into the
    // law.
    if (!isFinite(e) || !std::isfinite(tilt))
        throw Error::BeamReflectedBackIntoWedge;
    return e;
}

void Focalisator::checkFinite(const FocalLaw& half)
{
    if (!isFinite(half.focusPoint) || !isFinite(half.exitPoint) || !std::isfinite(half.beamAngle))
        throw Error::NoSolutionFound;
}

} // namespace zel::flc
