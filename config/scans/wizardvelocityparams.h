#pragma once

#include "config/curves/calibrationstatus.h"

#include "paramsys/classidentity.h"
#include "paramsys/itemselection.h"
#include "paramsys/leafinput.h"

#include <QPointer>

// The settings of a scan's velocity calibration wizard: the common group,
// every scan's child "velocityWizard" (the reference reflectors, two gates
// that pick their echoes, the acquisition window and gain the wizard works
// with, the velocity it measured and its status), and the groups of the
// reference beam that linear and sectorial scans add as
// "velocityWizardParams".

namespace zel::config {
class Scan;
}

namespace zel::config::wizard::velocity::common {

class Params : public param::Param
{
public:
    class CalibrationType;
    class ReflectorOne;
    class ReflectorTwo;
    class GateOneStart;
    class GateOneRange;
    class GatesAmplitude;
    class GateTwoStart;
    class GateTwoRange;
    class CalStatus;

    Params(param::Param* parent, const QString& name);
    // The members go in the reverse of their order: the status first, the
    // calibration type last.
    ~Params() override;

    Scan* scan() const;

    CalibrationType* calibrationType() const { return mType; }
    ReflectorOne* firstReflector() const { return mFirstReflector; }
    ReflectorTwo* secondReflector() const { return mSecondReflector; }
    GateOneStart* firstGateStart() const { return mFirstGateStart; }
    GateOneRange* firstGateRange() const { return mFirstGateRange; }
    GatesAmplitude* firstGateAmplitude() const { return mFirstGateAmplitude; }
    GateTwoStart* secondGateStart() const { return mSecondGateStart; }
    GateTwoRange* secondGateRange() const { return mSecondGateRange; }
    GatesAmplitude* secondGateAmplitude() const { return mSecondGateAmplitude; }
    param::LeafInput<datatype::TravelLength>* rangePathWizard() const { return mRangePathWizard; }
    param::LeafInput<datatype::TravelLength>* startPathWizard() const { return mStartPathWizard; }
    param::LeafInput<datatype::Velocity>* wizardVelocity() const { return mWizardVelocity; }
    param::LeafInput<datatype::Gain>* gainWizard() const { return mGainWizard; }
    CalStatus* velocityCalibrationStatus() const { return mCalStatus; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    CalibrationType* mType = nullptr;
    ReflectorOne* mFirstReflector = nullptr;
    ReflectorTwo* mSecondReflector = nullptr;
    GateOneStart* mFirstGateStart = nullptr;
    GateOneRange* mFirstGateRange = nullptr;
    GatesAmplitude* mFirstGateAmplitude = nullptr;
    GateTwoStart* mSecondGateStart = nullptr;
    GateTwoRange* mSecondGateRange = nullptr;
    GatesAmplitude* mSecondGateAmplitude = nullptr;
    param::LeafInput<datatype::TravelLength>* mRangePathWizard = nullptr;
    param::LeafInput<datatype::TravelLength>* mStartPathWizard = nullptr;
    param::LeafInput<datatype::Velocity>* mWizardVelocity = nullptr;
    param::LeafInput<datatype::Gain>* mGainWizard = nullptr;
    CalStatus* mCalStatus = nullptr;
};

// The reference reflectors: radius reflectors need an angular wedge on the
// transmit probe, thickness reflectors refuse one. A kind the wedge makes
// invalid falls back to side-drilled holes, and an accepted calibration then
// becomes a failure.
class Params::CalibrationType : public param::LeafInput<enums::wizard::ReferenceType::Value>
{
public:
    CalibrationType(Params* group, const QString& name);
    ~CalibrationType() override;
    int checkValue(QString& reason) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    enums::wizard::ReferenceType::Value defaultValue() const override
    {
        return enums::wizard::ReferenceType::Value(enums::wizard::ReferenceType::DepthSDH);
    }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
private:
    // The wedge's refusal of the kind, with its text; empty when it accepts
    // it or cannot tell (no probe, no wedge).
    QString wedgeRefusal(const enums::wizard::ReferenceType::Value& kind) const;
    // Guarded: the selection may be destroyed first.
    QPointer<param::ParamList::ItemSelection> mProbeTx;
};

// The first reflector's position, named after the reflector kind.
class Params::ReflectorOne : public param::LeafInput<datatype::Length>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::Length defaultValue() const override { return 50.0; }
    datatype::Length min() const override { return 0.1; }
    datatype::Length step() const override { return 0.01; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Params::ReflectorTwo : public param::LeafInput<datatype::Length>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::Length defaultValue() const override { return 100.0; }
    datatype::Length min() const override { return 0.1; }
    datatype::Length step() const override { return 0.01; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Gate starts and ranges, as sound paths.
#define ZEL_VELOCITY_GATE_LEAF(Class, Default)                                                               \
    class Params::Class : public param::LeafInput<datatype::TravelLength>                                    \
    {                                                                                                        \
    public:                                                                                                  \
        using LeafInput::LeafInput;                                                                          \
        WidgetProps widgetProperties() const override                                                        \
        {                                                                                                    \
            return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;                             \
        }                                                                                                    \
        datatype::TravelLength defaultValue() const override { return Default; }                             \
        datatype::TravelLength min() const override { return 0.0; }                                          \
        datatype::TravelLength max() const override { return 32000.1; }                                      \
        datatype::TravelLength step() const override { return 0.25; }                                        \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
        ZEL_PARAM_VOCABULARY                                                                                 \
    };

ZEL_VELOCITY_GATE_LEAF(GateOneStart, 10.0)
ZEL_VELOCITY_GATE_LEAF(GateOneRange, 5.0)
ZEL_VELOCITY_GATE_LEAF(GateTwoStart, 30.0)
ZEL_VELOCITY_GATE_LEAF(GateTwoRange, 5.0)
#undef ZEL_VELOCITY_GATE_LEAF

// A gate's level: up to the A-scan's full-screen height, down to 0 % for a
// rectified signal or -100 % for an unrectified one; back to 25 % when a
// change of either leaves it outside.
class Params::GatesAmplitude : public param::LeafInput<datatype::Amplitude>
{
public:
    GatesAmplitude(Params* group, const QString& name);
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override
    {
        return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
    }
    datatype::Amplitude defaultValue() const override { return 25.0; }
    datatype::Amplitude min() const override;
    datatype::Amplitude max() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Back to "None" when the measured or the scan's velocity changes.
class Params::CalStatus : public CalibrationStatus
{
public:
    CalStatus(Params* group, const QString& name);
    WidgetProps widgetProperties() const override
    {
        return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
    }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

} // namespace zel::config::wizard::velocity::common

namespace zel::config::wizard::velocity::linear {

// A linear scan's reference beam: "extractor" (the beam number) and
// "angleWizard".
class Params : public param::Param
{
public:
    Params(param::Param* parent, const QString& name);
    ~Params() override;
    param::LeafInput<datatype::IntegerIndex>* extractor() const { return mExtractor; }
    param::LeafInput<datatype::Angle>* angleWizard() const { return mAngleWizard; }
    ZEL_PARAM_CLASS_IDENTITY
private:
    param::LeafInput<datatype::IntegerIndex>* mExtractor = nullptr;
    param::LeafInput<datatype::Angle>* mAngleWizard = nullptr;
};

// The reference beam kept within the scan's beams (1 to the beam count,
// the middle beam by default). The group keeps a plain leaf: a beam 0 that a
// new scan starts with would make it invalid.
class BeamExtractor : public param::LeafInput<datatype::IntegerIndex>
{
public:
    using LeafInput::LeafInput;
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override
    {
        return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
    }
    datatype::IntegerIndex defaultValue() const override;
    datatype::IntegerIndex max() const override;
    datatype::IntegerIndex min() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

} // namespace zel::config::wizard::velocity::linear

namespace zel::config::wizard::velocity::sectorial {

// A sectorial scan's reference beam: "extractor" (its angle),
// "startAngleWizard" and "stopAngleWizard".
class Params : public param::Param
{
public:
    Params(param::Param* parent, const QString& name);
    ~Params() override;
    param::LeafInput<datatype::Angle>* extractor() const { return mExtractor; }
    param::LeafInput<datatype::Angle>* startAngleWizard() const { return mStartAngleWizard; }
    param::LeafInput<datatype::Angle>* stopAngleWizard() const { return mStopAngleWizard; }
    ZEL_PARAM_CLASS_IDENTITY
private:
    param::LeafInput<datatype::Angle>* mExtractor = nullptr;
    param::LeafInput<datatype::Angle>* mStartAngleWizard = nullptr;
    param::LeafInput<datatype::Angle>* mStopAngleWizard = nullptr;
};

// The reference beam's angle kept within the scan's fan (the middle angle
// by default). The group keeps a plain leaf.
class BeamExtractor : public param::LeafInput<datatype::Angle>
{
public:
    using LeafInput::LeafInput;
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override
    {
        return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
    }
    datatype::Angle defaultValue() const override;
    datatype::Angle max() const override;
    datatype::Angle min() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

} // namespace zel::config::wizard::velocity::sectorial
