#pragma once

#include "config/curves/calibrationstatus.h"

#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"

// The settings of a scan's TCG calibration wizard, its child "tcg": the
// wizard mode, whether its curve is active, the calibration gain, the
// amplitude tolerance, the constant-slope gain and the calibration status.

namespace zel::config::wizard::tcg::common {

class Params : public param::Param
{
public:
    Params(param::Param* parent, const QString& name);
    ~Params() override;

    param::LeafInput<enums::wizard::TcgWizardType::Value>* wizardType() const { return mWizardType; }
    param::LeafInput<BaseType<bool>>* active() const { return mActive; }
    param::LeafInput<datatype::Gain>* calGain() const { return mCalGain; }
    param::LeafInput<BaseType<bool>>* interpolate() const { return mInterpolate; }
    param::LeafInput<datatype::Amplitude>* refTolerance() const { return mRefTolerance; }
    param::LeafInput<datatype::GainPerTravelLength>* constantGainSlope() const { return mConstantGainSlope; }
    CalibrationStatus* calStatus() const { return mCalStatus; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    param::LeafInput<enums::wizard::TcgWizardType::Value>* mWizardType;
    param::LeafInput<BaseType<bool>>* mActive;
    param::LeafInput<datatype::Gain>* mCalGain;
    param::LeafInput<BaseType<bool>>* mInterpolate;
    param::LeafInput<datatype::Amplitude>* mRefTolerance;
    param::LeafInput<datatype::GainPerTravelLength>* mConstantGainSlope;
    CalibrationStatus* mCalStatus;
};

} // namespace zel::config::wizard::tcg::common
