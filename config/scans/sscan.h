#pragma once

#include "config/scans/scanpa.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/wizardvelocityparams.h"

#include <QPointer>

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
    // The beams of the fan; 1 with `ok` false while an angle is not valid or
    // the resolution makes no steps.
    unsigned getBeamQty(bool& ok) const override;
    // Adds the focalisation and the fan's angles, in radians.
    bool fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
        flc::ProbeWedgeInput& receiving, bool applyCorrection) const override;
    // The fan's angles first: a start above the stop, a resolution without steps.
    QString flcInputProblem() const override;
    QString beamQtyProblem(unsigned max) const override;

    Focalisation* focalisation() const { return mFocalisation; }
    AngularResolution* angularResolution() const { return mAngularResolution; }
    SkewAngle* skewAngle() const { return mSkewAngle; }
    StartAngle* startAngle() const { return mStartAngle; }
    StopAngleUser* stopAngleUser() const { return mStopAngleUser; }
    StopAngleAdj* stopAngleAdj() const { return mStopAngleAdj; }
    TiltAngle* tiltAngle() const { return mTiltAngle; }
    CalibrationZoneAngleStart* sensitivityZoneAngleStart() const { return mZoneAngleStart; }
    CalibrationZoneAngleRange* sensitivityZoneAngleRange() const { return mZoneAngleRange; }
    wizard::velocity::sectorial::Params* velocityWizardParams() const { return mVelocityWizardParams; }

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
    wizard::velocity::sectorial::Params* mVelocityWizardParams;
};

// How the beams focus; "None" is no valid focusing. A change re-synchronises
// the device.
class SScan::Focalisation : public param::LeafInput<enums::Scan::Focalisation::Value>
{
public:
    using LeafInput::LeafInput;
    using LeafInput::setValue;
    bool setValue(const enums::Scan::Focalisation::Value& v) override;
    bool isValidValue(const enums::Scan::Focalisation::Value& v) const override;
    WidgetProps widgetProperties() const override;
    enums::Scan::Focalisation::Value defaultValue() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class SScan::AngularResolution : public param::LeafInput<datatype::Angle>
{
public:
    using LeafInput::LeafInput;
    using LeafInput::setValue;
    bool setValue(const datatype::Angle& v) override;
    WidgetProps widgetProperties() const override;
    datatype::Angle defaultValue() const override { return 0.5; }
    datatype::Angle min() const override { return 0.05; }
    datatype::Angle max() const override { return 5.0; }
    datatype::Angle step() const override { return 0.1; }
    // Also refused, and so marked where the fix is, while the fan it
    // steps makes more beams than the device takes.
    int checkValue(QString& reason) const override;
    // Within its own limits, whatever the beams: what the fan is made of.
    bool withinLimits() const { return isValidValue(value()); }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// The skew of the fan's plane; only a matrix probe can skew it, so for any
// other probe it is hidden and kept at 0.
class SScan::SkewAngle : public param::LeafInput<datatype::Angle>
{
public:
    SkewAngle(SScan* scan, const QString& name);
    ~SkewAngle() override;
    bool isShown() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    // A skew that the transmit probe cannot take (any probe but a matrix
    // one) is stored as 0, with a log line: a file can hold one the
    // interface never shows.
    using LeafInput::setValue;
    bool setValue(const datatype::Angle& value) override;
    WidgetProps widgetProperties() const override;
    datatype::Angle defaultValue() const override { return 0.0; }
    datatype::Angle min() const override { return -89.0; }
    datatype::Angle max() const override { return 89.0; }
    datatype::Angle step() const override { return 0.05; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    bool isMatrixProbe(bool& found) const;

    QPointer<Scan::ProbeNameTx> mSelection;
};

class SScan::StartAngle : public param::LeafInput<datatype::Angle>
{
public:
    StartAngle(SScan* scan, const QString& name);
    using LeafInput::setValue;
    bool setValue(const datatype::Angle& v) override;
    WidgetProps widgetProperties() const override;
    datatype::Angle defaultValue() const override { return 35.0; }
    datatype::Angle min() const override { return -89.0; }
    datatype::Angle max() const override { return 89.0; }
    // The angular resolution.
    datatype::Angle step() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    SScan* mScan;
};

class SScan::StopAngleUser : public param::LeafInput<datatype::Angle>
{
public:
    StopAngleUser(SScan* scan, const QString& name);
    using LeafInput::setValue;
    bool setValue(const datatype::Angle& v) override;
    WidgetProps widgetProperties() const override;
    datatype::Angle defaultValue() const override { return 35.0; }
    // The start angle.
    datatype::Angle min() const override;
    datatype::Angle absoluteMin() const override { return -89.0; }
    datatype::Angle max() const override { return 89.0; }
    // The angular resolution.
    datatype::Angle step() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
private:
    SScan* mScan;
};

// The user's stop angle raised to a whole number of resolution steps from
// the start angle; no value while the resolution makes no steps.
class SScan::StopAngleAdj : public param::LeafOutput<datatype::Angle>
{
public:
    StopAngleAdj(SScan* scan, const QString& name, bool withUi);
    // Brings the value up to date; false while it cannot be computed.
    bool refresh() const;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class SScan::TiltAngle : public param::LeafInput<datatype::Angle>
{
public:
    using LeafInput::LeafInput;
    bool isApplicable(const Param* child = nullptr) const override;
    datatype::Angle defaultValue() const override { return 0.0; }
    datatype::Angle min() const override { return -89.0; }
    datatype::Angle max() const override { return 89.0; }
    datatype::Angle step() const override { return 0.05; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// The sensitivity zone's first beam as an angle: a view of the beam start,
// which setting it moves to the nearest beam.
class SScan::CalibrationZoneAngleStart : public param::LeafOutput<datatype::Angle>
{
public:
    CalibrationZoneAngleStart(SScan* scan, const QString& name);
    bool setValue(const datatype::Angle& v) override;
    datatype::Angle min() const override;
    datatype::Angle max() const override;
    datatype::Angle step() const override;
    bool isUiEnabled() const override { return false; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;

private:
    SScan* mScan;
};

// The sensitivity zone's angular width: a view of its beam range.
class SScan::CalibrationZoneAngleRange : public param::LeafOutput<datatype::Angle>
{
public:
    CalibrationZoneAngleRange(SScan* scan, const QString& name);
    bool setValue(const datatype::Angle& v) override;
    datatype::Angle min() const override;
    datatype::Angle max() const override;
    datatype::Angle step() const override;
    bool isUiEnabled() const override { return true; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;

private:
    SScan* mScan;
};

} // namespace zel::config
