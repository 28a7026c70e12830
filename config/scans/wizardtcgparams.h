#pragma once

#include "config/curves/calibrationstatus.h"
#include "config/scans/calibrationinputswatch.h"

#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"

// The settings of a scan's TCG calibration wizard, its child "tcg": the
// wizard mode, the kind of reference reflectors and their depths, whether
// the scan's TCG is on and shown, the calibration gain, the amplitude
// tolerance, the constant-slope gain and the calibration status.

namespace zel::config {
class Scan;
}

namespace zel::config::wizard::tcg::common {

class Params : public param::Param
{
public:
    class WizardType;
    class CalibrationType;
    class Active;
    class CalGain;
    class Hidden;
    class Interpolate;
    class RefTolerance;
    class ConstantGainSlope;
    class CalStatus;
    class ReflectorFirstDepth;
    class ReflectorInterval;
    class ReflectorZoneThickness;

    Params(param::Param* parent, const QString& name);
    // The members go in the reverse of their order.
    ~Params() override;

    // The scan the group belongs to.
    Scan* scan() const;

    WizardType* wizardType() const { return mWizardType; }
    CalibrationType* reflectorType() const { return mReflectorType; }
    Active* active() const { return mActive; }
    CalGain* calGain() const { return mCalGain; }
    Hidden* hidden() const { return mHidden; }
    Interpolate* interpolate() const { return mInterpolate; }
    RefTolerance* refTolerance() const { return mRefTolerance; }
    ConstantGainSlope* constantGainSlope() const { return mConstantGainSlope; }
    CalStatus* calStatus() const { return mCalStatus; }
    ReflectorFirstDepth* reflectorFirstDepth() const { return mReflectorFirstDepth; }
    ReflectorInterval* reflectorInterval() const { return mReflectorInterval; }
    ReflectorZoneThickness* reflectorDepthTolerance() const { return mReflectorDepthTolerance; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    WizardType* mWizardType = nullptr;
    CalibrationType* mReflectorType = nullptr;
    Active* mActive = nullptr;
    CalGain* mCalGain = nullptr;
    Hidden* mHidden = nullptr;
    Interpolate* mInterpolate = nullptr;
    RefTolerance* mRefTolerance = nullptr;
    ConstantGainSlope* mConstantGainSlope = nullptr;
    CalStatus* mCalStatus = nullptr;
    ReflectorFirstDepth* mReflectorFirstDepth = nullptr;
    ReflectorInterval* mReflectorInterval = nullptr;
    ReflectorZoneThickness* mReflectorDepthTolerance = nullptr;
};

// Automated, Manual or Constant dB; a mono-element scan has no automated
// mode and follows its scan's type.
class Params::WizardType : public param::LeafInput<enums::wizard::TcgWizardType::Value>
{
public:
    WizardType(Params* group, const QString& name);
    enums::wizard::TcgWizardType::Value defaultValue() const override;
    bool isValidValue(const enums::wizard::TcgWizardType::Value& mode) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    // Version 1 stored "Per Beam" and modes a scan no longer accepts.
    void loadXml(const QDomElement& element) override;
    unsigned xmlVersion() const override { return 2; }
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The reflectors of the TCG calibration: side-drilled holes or thicknesses;
// radius reflectors are refused.
class Params::CalibrationType : public param::LeafInput<enums::wizard::ReferenceType::Value>
{
public:
    using LeafInput::LeafInput;
    enums::wizard::ReferenceType::Value defaultValue() const override
    {
        return enums::wizard::ReferenceType::Value(enums::wizard::ReferenceType::DepthSDH);
    }
    bool isValidValue(const enums::wizard::ReferenceType::Value& kind) const override;
    // Version 1 stored side-drilled holes as "SDH".
    void loadXml(const QDomElement& element) override;
    unsigned xmlVersion() const override { return 2; }
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The scan's TCG on or off; off whenever the scan's curve type is not TCG.
class Params::Active : public param::LeafInput<BaseType<bool>>
{
public:
    Active(Params* group, const QString& name);
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// From 0 up to the scan gain's maximum.
class Params::CalGain : public param::LeafInput<datatype::Gain>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::Gain defaultValue() const override { return 0.0; }
    datatype::Gain min() const override;
    datatype::Gain max() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Params::Hidden : public param::LeafInput<BaseType<bool>>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override
    {
        return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_RECMODE_ENABLED | WP_PAUSEMODE_ENABLED;
    }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Params::Interpolate : public param::LeafInput<BaseType<bool>>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Params::RefTolerance : public param::LeafInput<datatype::Amplitude>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override
    {
        return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
    }
    datatype::Amplitude defaultValue() const override { return 10.0; }
    datatype::Amplitude min() const override { return 0.5; }
    datatype::Amplitude max() const override { return 50.0; }
    datatype::Amplitude step() const override { return 0.5; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// dB per mm of sound path, up to the device's TCG slope limit over the
// scan's velocity.
class Params::ConstantGainSlope : public param::LeafInput<datatype::GainPerTravelLength>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override
    {
        return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
    }
    datatype::GainPerTravelLength defaultValue() const override { return 0.01; }
    datatype::GainPerTravelLength min() const override { return 0.0; }
    // Without a device, or without a usable velocity, no upper limit.
    datatype::GainPerTravelLength max() const override;
    datatype::GainPerTravelLength step() const override { return 0.01; }
    int precision() const override { return 4; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Back to "None" on a change of the scan's common calibration inputs (and of
// what the scan classes add).
class Params::CalStatus : public CalibrationStatus
{
public:
    CalStatus(Params* group, const QString& name);
    ~CalStatus() override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
private:
    CalibrationInputsWatch mWatch;
};

class Params::ReflectorFirstDepth : public param::LeafInput<datatype::Length>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::Length defaultValue() const override { return 10.0; }
    datatype::Length min() const override { return 0.1; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Params::ReflectorInterval : public param::LeafInput<datatype::Length>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::Length defaultValue() const override { return 10.0; }
    datatype::Length min() const override { return 0.1; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The height of the zone of interest around a reflector, the object
// "reflectorDepthTolerance".
class Params::ReflectorZoneThickness : public param::LeafInput<datatype::Length>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::Length defaultValue() const override { return 5.0; }
    datatype::Length min() const override { return 0.1; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

} // namespace zel::config::wizard::tcg::common
