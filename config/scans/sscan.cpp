#include "config/scans/sscan.h"

#include "paramsys/transaction.h"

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
