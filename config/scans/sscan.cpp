#include "config/scans/sscan.h"

#include "config/scans/scan_elements.h"

#include "flc/scaninput.h"
#include "paramsys/transaction.h"

#include <algorithm>
#include <cmath>

namespace zel::config {

SScan::SScan(param::Param* parent, const QString& name)
    : ScanPA(parent, name)
{
    param::Transaction guard(false);
    mFocalisation = new Focalisation(this, QStringLiteral("focalisation"),
        enums::Scan::Focalisation::Value(enums::Scan::Focalisation::ConstantDepth));
    mAngularResolution = new AngularResolution(this, QStringLiteral("angularResolution"), 0.5, true);
    mSkewAngle = new SkewAngle(this, QStringLiteral("skewAngle"), 0.0, true);
    mStartAngle = new StartAngle(this, QStringLiteral("startAngle"), 35.0, true);
    mStopAngleUser = new StopAngleUser(this, QStringLiteral("stopAngleUser"), 70.0, true);
    mStopAngleAdj = new StopAngleAdj(this, QStringLiteral("stopAngleAdj"), true);
    mTiltAngle = new TiltAngle(this, QStringLiteral("tiltAngle"), 0.0, true);
    mZoneAngleStart = new CalibrationZoneAngleStart(this, QStringLiteral("sensitivityZoneAngleStart"), true);
    mZoneAngleRange = new CalibrationZoneAngleRange(this, QStringLiteral("sensitivityZoneAngleRange"), true);
    moveCalibrationChildrenToEnd();
    announceClass();
    beamQty()->addDependency(mStartAngle);
    beamQty()->addDependency(mStopAngleAdj);
    beamQty()->addDependency(mAngularResolution);
    for (param::Param* input : { static_cast<param::Param*>(mFocalisation), static_cast<param::Param*>(mStartAngle),
             static_cast<param::Param*>(mStopAngleAdj), static_cast<param::Param*>(mAngularResolution),
             static_cast<param::Param*>(mSkewAngle) })
        focalLawList()->addInput(input);
}

unsigned SScan::getBeamQty(bool& ok) const
{
    param::Transaction read(true);
    const double resolution = mAngularResolution->value().value();
    // A resolution of 0 (or less) gives no fan at all.
    if (!mStopAngleAdj->isValid() || !mStartAngle->isValid() || !mAngularResolution->isValid()
        || !(resolution > 0.0)) {
        ok = false;
        return 1;
    }
    ok = true;
    const double start = mStartAngle->value().value();
    const double stop = mStopAngleAdj->value().value();
    return unsigned(std::floor(std::fabs(stop - start) / resolution + 1.0 + 0.5));
}

bool SScan::fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
    flc::ProbeWedgeInput& receiving, bool applyCorrection) const
{
    if (!ScanPA::fillFlcStructs(scan, transmitting, receiving, applyCorrection))
        return false;
    param::Transaction read(true);
    const double degree = M_PI / 180.0;
    if (!mFocalisation->isValid())
        return false;
    scan.focalisation = mFocalisation->value().toInt();
    if (!mStartAngle->isValid())
        return false;
    scan.startAngle = mStartAngle->value().value() * degree;
    if (!mStopAngleUser->isValid())
        return false;
    scan.stopAngle = mStopAngleAdj->value().value() * degree;
    if (!mAngularResolution->isValid())
        return false;
    scan.angularResolution = mAngularResolution->value().value() * degree;
    if (!mSkewAngle->isValid())
        return false;
    scan.rotationAngle = mSkewAngle->value().value() * degree;
    return true;
}

SScan::StopAngleAdj::StopAngleAdj(SScan* scan, const QString& name, bool withUi)
    : LeafOutput(scan, name, withUi)
{
    param::Transaction guard(false);
    addDependency(scan->startAngle());
    addDependency(scan->stopAngleUser());
    addDependency(scan->angularResolution());
}

bool SScan::StopAngleAdj::recalculate()
{
    const auto* scan = static_cast<const SScan*>(parentParam());
    const double start = scan->startAngle()->value().value();
    const double stop = scan->stopAngleUser()->value().value();
    const double resolution = scan->angularResolution()->value().value();
    const double steps = std::ceil(std::fabs(stop - start) / resolution);
    // A resolution of 0 leaves the stop angle where the user put it.
    if (!std::isfinite(steps)) {
        mValue = stop;
        return true;
    }
    mValue = start + resolution * double(qint32(std::clamp(steps, -2147483648.0, 2147483647.0)));
    return true;
}

SScan::~SScan() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan, ScanPA)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::Focalisation, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::AngularResolution, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::SkewAngle, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::StartAngle, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::StopAngleUser, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::StopAngleAdj, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::TiltAngle, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::CalibrationZoneAngleStart, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(SScan::CalibrationZoneAngleRange, LeafOutput)

} // namespace zel::config
