/*
 * Declares the nested parameter classes behind the annotation settings, each a param::LeafInput
 * specialised for one value type. A class changes the behaviour of its leaf by overriding virtuals
 * such as the default, the limits or the widget, and whatever it leaves alone comes from
 * LeafInput. The two window classes and the two flags are stamped out by macros that are undefined
 * right after use. The classes are members of Inspection defined outside its body, so inspection.h
 * has to declare their names before this header can define them.
 */
#pragma once

#include "config/inspection/inspection.h"

#include "paramsys/leafinput.h"

// The settings the annotation of indications uses: depth and amplitude
// windows, the detection mode, the dB attenuation and its inversion, the
// bonding-ratio and encoded-axis references, and the gate alarm destination.

namespace zel::config {

// One class for both ends of a window: the minimum is bounded by 0 and the
// current maximum, the maximum by the current minimum and its ceiling.
#define ZEL_INSPECTION_THRESHOLD(Name, Type)                                                                 \
    class Inspection::Name : public param::LeafInput<Type>                                                  \
    {                                                                                                        \
    public:                                                                                                  \
        using Base = param::LeafInput<Type>;                                                                 \
        Name(Inspection* inspection, const QString& name, bool isMinimum);                                   \
        ~Name() override;                                                                                    \
        bool isMinimum() const { return mIsMinimum; }                                                        \
        Type defaultValue() const override;                                                                  \
        Type min() const override;                                                                           \
        Type max() const override;                                                                           \
        Type step() const override;                                                                          \
        int precision() const override;                                                                      \
        WidgetProps widgetProperties() const override;                                                       \
        QString uiNameShort() const override;                                                                \
        QString uiNameLong() const override;                                                                 \
        QString helpString() const override;                                                                 \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    private:                                                                                                 \
        Type sibling(const char* name, const Type& fallback) const;                                          \
        bool mIsMinimum;                                                                                     \
    };

// Both uses expand to the same members, so an edit to the macro changes the depth and the
// amplitude window together. The isMinimum flag given at construction tells which end an instance
// is, and the class has no setter for it. Keep line comments out of the macro body: lines are
// joined before comments are removed, so one would swallow the rest of the class.
ZEL_INSPECTION_THRESHOLD(AnnotationThresholdDepth, datatype::Length)
ZEL_INSPECTION_THRESHOLD(AnnotationThresholdAmpl, datatype::Percent)
#undef ZEL_INSPECTION_THRESHOLD

class Inspection::AnnotationDefectDetectMode
    : public param::LeafInput<enums::Inspection::AnnotationDefectDetectMode::Value>
{
public:
    using Base = param::LeafInput<enums::Inspection::AnnotationDefectDetectMode::Value>;
    // Takes any param::Param as parent, whereas the window classes above ask for an Inspection.
    AnnotationDefectDetectMode(param::Param* parent, const QString& name);
    ~AnnotationDefectDetectMode() override;
    // The only behaviour declared here beyond identity and vocabulary; the default mode is
    // whatever LeafInput supplies.
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// A flag adds just a name, an identity and a vocabulary to a bool leaf. Default value and widget
// stay those of LeafInput, so a flag that needs its own default has to become a written-out class.
#define ZEL_INSPECTION_FLAG(Name)                                                                            \
    class Inspection::Name : public param::LeafInput<BaseType<bool>>                                        \
    {                                                                                                        \
    public:                                                                                                  \
        Name(param::Param* parent, const QString& name);                                                     \
        ~Name() override;                                                                                    \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
        ZEL_PARAM_VOCABULARY                                                                                 \
    };

// Each flag is a distinct type although the bodies match, which lets each carry its own identity
// and vocabulary.
ZEL_INSPECTION_FLAG(AnnotationAmplAbsolute)
ZEL_INSPECTION_FLAG(AnnotationDbInverted)
#undef ZEL_INSPECTION_FLAG

// Shown in dB; the default is -6 dB.
class Inspection::AnnotationdbAtt : public param::LeafInput<datatype::RelativePercent>
{
public:
    using Base = param::LeafInput<datatype::RelativePercent>;
    AnnotationdbAtt(param::Param* parent, const QString& name);
    ~AnnotationdbAtt() override;
    // An amplitude ratio of -6 dB is 10^(-6/20), about 0.501, so the default stands for roughly
    // half of the reference amplitude. The return type is RelativePercent even though the leaf is
    // shown in dB.
    datatype::RelativePercent defaultValue() const override;
    // Both limits are overridden along with the default, so a change to one of the three has to
    // keep the default between min() and max().
    datatype::RelativePercent min() const override;
    datatype::RelativePercent max() const override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Inspection::BondingRatioReference : public param::LeafInput<datatype::Amplitude>
{
public:
    using Base = param::LeafInput<datatype::Amplitude>;
    BondingRatioReference(param::Param* parent, const QString& name);
    ~BondingRatioReference() override;
    datatype::Amplitude defaultValue() const override;
    // Only the lower limit is set by this class; the upper one is inherited from LeafInput.
    datatype::Amplitude min() const override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Inspection::EncodedAxisReference : public param::LeafInput<enums::Inspection::EncodedAxisReference::Value>
{
public:
    using Base = param::LeafInput<enums::Inspection::EncodedAxisReference::Value>;
    EncodedAxisReference(param::Param* parent, const QString& name);
    ~EncodedAxisReference() override;
    // The choice is an enumeration, so no limits are declared, and the default is inherited.
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Where gate alarms go; kept in documents but never edited in the
// interface. Older documents spelled "Off" in lower case.
class Inspection::GateAlarmState : public param::LeafInput<enums::Inspection::AlarmDestination::Value>
{
public:
    using Base = param::LeafInput<enums::Inspection::AlarmDestination::Value>;
    GateAlarmState(param::Param* parent, const QString& name);
    ~GateAlarmState() override;
    // Overridden for the older spelling of "Off" mentioned above; a change here must keep those
    // documents loading. Only reading is adapted, no override for writing is declared.
    void loadXml(const QDomElement& element) override;
    unsigned xmlVersion() const override;
    bool isUiEnabled() const override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

} // namespace zel::config
