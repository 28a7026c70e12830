#pragma once

#include "config/scans/scanpa.h"

// The sectorial phased-array scan: one aperture steered through a fan of
// refracted angles, the kind a new configuration starts with.

namespace zel::config {

class SScan : public ScanPA
{
public:
    class Focalisation;
    class AngularResolution;
    class SkewAngle;
    class StartAngle;
    class StopAngleUser;
    class StopAngleAdj;
    class TiltAngle;
    class CalibrationZoneAngleStart;
    class CalibrationZoneAngleRange;

    SScan(param::Param* parent, const QString& name);
    ~SScan() override;
    enums::Scan::Type::Value classEnum() const override { return enums::Scan::Type::Sectorial; }
    // The beams of the fan; `ok` false while an angle is not valid or the
    // resolution is not above 0.
    unsigned getBeamQty(bool& ok) const override;
    // Adds the focalisation and the fan's angles, in radians.
    bool fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
        flc::ProbeWedgeInput& receiving, bool applyCorrection) const override;

    Focalisation* focalisation() const { return mFocalisation; }
    AngularResolution* angularResolution() const { return mAngularResolution; }
    SkewAngle* skewAngle() const { return mSkewAngle; }
    StartAngle* startAngle() const { return mStartAngle; }
    StopAngleUser* stopAngleUser() const { return mStopAngleUser; }
    StopAngleAdj* stopAngleAdj() const { return mStopAngleAdj; }
    TiltAngle* tiltAngle() const { return mTiltAngle; }
    CalibrationZoneAngleStart* sensitivityZoneAngleStart() const { return mZoneAngleStart; }
    CalibrationZoneAngleRange* sensitivityZoneAngleRange() const { return mZoneAngleRange; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    Focalisation* mFocalisation;
    AngularResolution* mAngularResolution;
    SkewAngle* mSkewAngle;
    StartAngle* mStartAngle;
    StopAngleUser* mStopAngleUser;
    StopAngleAdj* mStopAngleAdj;
    TiltAngle* mTiltAngle;
    CalibrationZoneAngleStart* mZoneAngleStart;
    CalibrationZoneAngleRange* mZoneAngleRange;
};

class SScan::Focalisation : public param::LeafInput<enums::Scan::Focalisation::Value>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY
};

#define ZEL_SSCAN_ANGLE_INPUT(Class)                                                                         \
    class SScan::Class : public param::LeafInput<datatype::Angle>                                            \
    {                                                                                                        \
    public:                                                                                                  \
        using LeafInput::LeafInput;                                                                          \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    };
#define ZEL_SSCAN_ANGLE_OUTPUT(Class)                                                                        \
    class SScan::Class : public param::LeafOutput<datatype::Angle>                                           \
    {                                                                                                        \
    public:                                                                                                  \
        using LeafOutput::LeafOutput;                                                                        \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    protected:                                                                                               \
        bool recalculate() override { return true; }                                                         \
    };

ZEL_SSCAN_ANGLE_INPUT(AngularResolution)
ZEL_SSCAN_ANGLE_INPUT(SkewAngle)
ZEL_SSCAN_ANGLE_INPUT(StartAngle)
ZEL_SSCAN_ANGLE_INPUT(StopAngleUser)
// The user's stop angle raised to a whole number of resolution steps.
class SScan::StopAngleAdj : public param::LeafOutput<datatype::Angle>
{
public:
    StopAngleAdj(SScan* scan, const QString& name, bool withUi);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};
ZEL_SSCAN_ANGLE_INPUT(TiltAngle)
ZEL_SSCAN_ANGLE_OUTPUT(CalibrationZoneAngleStart)
ZEL_SSCAN_ANGLE_OUTPUT(CalibrationZoneAngleRange)

#undef ZEL_SSCAN_ANGLE_INPUT
#undef ZEL_SSCAN_ANGLE_OUTPUT

} // namespace zel::config
