#include "config/inspection/inspectionannotation.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/unit.h"

#include <QCoreApplication>

namespace zel::config {

namespace {
constexpr param::Param::WidgetProps kThresholdFlags(
    param::Param::WP_SHORTMENU_VISIBLE | param::Param::WP_PLAYMODE_ENABLED | param::Param::WP_PAUSEMODE_ENABLED
    | param::Param::WP_LIVE_UPDATED | param::Param::WP_ANALYSISMODE_ENABLED);
constexpr param::Param::WidgetProps kAnnotationFlags(
    param::Param::WP_UNLOCKED | param::Param::WP_SHORTMENU_VISIBLE | param::Param::WP_PLAYMODE_ENABLED
    | param::Param::WP_PAUSEMODE_ENABLED | param::Param::WP_ANALYSISMODE_ENABLED);
} // namespace

// The pattern and the word are both translated in the class's context, so
// that a translation may place the word where its language wants it.
#define ZEL_INSPECTION_THRESHOLD_DEFINE(Name, Type, minName, maxName, initialMin, initialMax, ceiling, stepValue, \
                                        decimals, shortPattern, descriptionPattern)                                \
    Inspection::Name::Name(Inspection* inspection, const QString& name, bool isMinimum)                             \
        : Base(inspection, name, Type(isMinimum ? initialMin : initialMax), true)                                  \
        , mIsMinimum(isMinimum)                                                                                     \
    {                                                                                                               \
        param::Transaction guard(false);                                                                            \
        if (!isMinimum)                                                                                             \
            addDependency((*inspection)[QStringLiteral(minName)]);                                                  \
    }                                                                                                               \
    Inspection::Name::~Name() = default;                                                                            \
    Type Inspection::Name::sibling(const char* name, const Type& fallback) const                                   \
    {                                                                                                               \
        param::Transaction guard(true);                                                                             \
        try {                                                                                                       \
            const param::Param* group = parentParam();                                                              \
            const auto* other = group ? dynamic_cast<const Base*>((*group)[QLatin1String(name)]) : nullptr;         \
            return other ? other->value() : fallback;                                                               \
        } catch (const param::ChildNotFoundException&) {                                                            \
            return fallback;                                                                                        \
        }                                                                                                           \
    }                                                                                                               \
    Type Inspection::Name::defaultValue() const { return Type(mIsMinimum ? initialMin : initialMax); }             \
    Type Inspection::Name::min() const { return mIsMinimum ? Type(0.0) : sibling(minName, Type(0.0)); }             \
    Type Inspection::Name::max() const { return mIsMinimum ? sibling(maxName, Type(ceiling)) : Type(ceiling); }     \
    Type Inspection::Name::step() const { return Type(stepValue); }                                                 \
    int Inspection::Name::precision() const { return decimals; }                                                    \
    param::Param::WidgetProps Inspection::Name::widgetProperties() const { return kThresholdFlags; }                \
    QString Inspection::Name::uiNameShort() const                                                                   \
    {                                                                                                               \
        const char* context = "Parameter::" #Name;                                                                  \
        return QCoreApplication::translate(context, shortPattern)                                                   \
            .arg(QCoreApplication::translate(context, mIsMinimum ? "Min" : "Max"));                                 \
    }                                                                                                               \
    QString Inspection::Name::uiNameLong() const                                                                    \
    {                                                                                                               \
        const char* context = "Parameter::" #Name;                                                                  \
        return QCoreApplication::translate(context, shortPattern)                                                   \
            .arg(QCoreApplication::translate(context, mIsMinimum ? "Minimum" : "Maximum"));                         \
    }                                                                                                               \
    QString Inspection::Name::helpString() const                                                                    \
    {                                                                                                               \
        const char* context = "Parameter::" #Name;                                                                  \
        return QCoreApplication::translate(context, descriptionPattern)                                             \
            .arg(QCoreApplication::translate(context, mIsMinimum ? "Minimum" : "Maximum"));                         \
    }                                                                                                               \
    ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::Name, Inspection::Name::Base)

ZEL_INSPECTION_THRESHOLD_DEFINE(AnnotationThresholdDepth, datatype::Length, "annotationMinDepth",
                                "annotationMaxDepth", 0.0, 15.0, 9999.0, Base::step().value(), 2, "%1 Depth",
                                "Choose the annotation's %1 depth.")
ZEL_INSPECTION_THRESHOLD_DEFINE(AnnotationThresholdAmpl, datatype::Percent, "annotationMinAmpl", "annotationMaxAmpl",
                                0.0, 200.0, 200.0, 1.0, 1, "%1 Amplitude", "Choose the annotation's %1 amplitude.")
#undef ZEL_INSPECTION_THRESHOLD_DEFINE

// --- detection mode, flags, attenuation, references ---

Inspection::AnnotationDefectDetectMode::AnnotationDefectDetectMode(param::Param* parent, const QString& name)
    : Base(parent, name, enums::Inspection::AnnotationDefectDetectMode::Percent)
{
}
Inspection::AnnotationDefectDetectMode::~AnnotationDefectDetectMode() = default;
param::Param::WidgetProps Inspection::AnnotationDefectDetectMode::widgetProperties() const
{
    return kAnnotationFlags;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::AnnotationDefectDetectMode, Inspection::AnnotationDefectDetectMode::Base)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::AnnotationDefectDetectMode, Inspection::AnnotationDefectDetectMode::Base,
                            "AnnotationDefectDetectMode", "Defect Detect Mode", "Defect Detection Mode", "", "")

#define ZEL_INSPECTION_FLAG_DEFINE(Name, shortName, description)                                             \
    Inspection::Name::Name(param::Param* parent, const QString& name)                                        \
        : param::LeafInput<BaseType<bool>>(parent, name, false)                                              \
    {                                                                                                        \
    }                                                                                                        \
    Inspection::Name::~Name() = default;                                                                     \
    ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::Name, param::LeafInput<BaseType<bool>>)                      \
    ZEL_PARAM_VOCABULARY_DEFINE(Inspection::Name, param::LeafInput<BaseType<bool>>, #Name, shortName, shortName, \
                                "", description)

ZEL_INSPECTION_FLAG_DEFINE(AnnotationAmplAbsolute, "Absolute Logic", "Process all amplitudes as absolute (positive).")
ZEL_INSPECTION_FLAG_DEFINE(AnnotationDbInverted, "Invert logic", "Invert dB defect detection logic.")
#undef ZEL_INSPECTION_FLAG_DEFINE

namespace {
// -6 dB: 100 × 10^(-6/20).
constexpr double kMinusSixDb = 50.11872336272722;
} // namespace

Inspection::AnnotationdbAtt::AnnotationdbAtt(param::Param* parent, const QString& name)
    : Base(parent, name, datatype::RelativePercent(kMinusSixDb), true)
{
    forceUiUnit(param::UnitDecibel);
}
Inspection::AnnotationdbAtt::~AnnotationdbAtt() = default;
datatype::RelativePercent Inspection::AnnotationdbAtt::defaultValue() const
{
    return datatype::RelativePercent(kMinusSixDb);
}
datatype::RelativePercent Inspection::AnnotationdbAtt::min() const
{
    return datatype::RelativePercent(0.0);
}
datatype::RelativePercent Inspection::AnnotationdbAtt::max() const
{
    return datatype::RelativePercent(200.0);
}
param::Param::WidgetProps Inspection::AnnotationdbAtt::widgetProperties() const
{
    return kAnnotationFlags;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::AnnotationdbAtt, Inspection::AnnotationdbAtt::Base)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::AnnotationdbAtt, Inspection::AnnotationdbAtt::Base, "AnnotationdbAtt",
                            "dB attenuation", "dB attenuation", "", "Choose the dB attenuation.")

Inspection::BondingRatioReference::BondingRatioReference(param::Param* parent, const QString& name)
    : Base(parent, name, datatype::Amplitude(50.0), true)
{
}
Inspection::BondingRatioReference::~BondingRatioReference() = default;
datatype::Amplitude Inspection::BondingRatioReference::defaultValue() const
{
    return datatype::Amplitude(50.0);
}
datatype::Amplitude Inspection::BondingRatioReference::min() const
{
    return datatype::Amplitude(0.0);
}
param::Param::WidgetProps Inspection::BondingRatioReference::widgetProperties() const
{
    return kAnnotationFlags;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::BondingRatioReference, Inspection::BondingRatioReference::Base)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::BondingRatioReference, Inspection::BondingRatioReference::Base,
                            "BondingRatioReference", "Bonding Ratio Ref.", "Bonding Ratio Reference", "",
                            "Choose the reference of the bonding ratio.")

Inspection::EncodedAxisReference::EncodedAxisReference(param::Param* parent, const QString& name)
    : Base(parent, name, enums::Inspection::EncodedAxisReference::WedgeReference)
{
}
Inspection::EncodedAxisReference::~EncodedAxisReference() = default;
param::Param::WidgetProps Inspection::EncodedAxisReference::widgetProperties() const
{
    return kAnnotationFlags;
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::EncodedAxisReference, Inspection::EncodedAxisReference::Base)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::EncodedAxisReference, Inspection::EncodedAxisReference::Base,
                            "EncodedAxisReference", "Encoded Axis Ref.", "Encoded Axis Reference",
                            "help/en/inspection_encoded_axis_ref.html", "Choose the reference of the encoded axis.")

// --- gate alarm destination ---

Inspection::GateAlarmState::GateAlarmState(param::Param* parent, const QString& name)
    : Base(parent, name, enums::Inspection::AlarmDestination::Off)
{
}
Inspection::GateAlarmState::~GateAlarmState() = default;

void Inspection::GateAlarmState::loadXml(const QDomElement& element)
{
    const unsigned version = xmlVersionOf(element);
    if (version == xmlVersion()) {
        Base::loadXml(element);
        return;
    }
    // Work on a copy: the caller's document stays as it is.
    QDomElement copy = element.cloneNode(true).toElement();
    const QString attribute = QStringLiteral("leafValue");
    if (version < 2 && copy.attribute(attribute) == QLatin1String("off"))
        copy.setAttribute(attribute, enums::Inspection::AlarmDestination::strings.value(0));
    Base::loadXml(copy);
}

unsigned Inspection::GateAlarmState::xmlVersion() const
{
    return 2;
}

bool Inspection::GateAlarmState::isUiEnabled() const
{
    return false;
}

param::Param::WidgetProps Inspection::GateAlarmState::widgetProperties() const
{
    return WidgetProps(WP_UNLOCKED | WP_PLAYMODE_ENABLED);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::GateAlarmState, Inspection::GateAlarmState::Base)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::GateAlarmState, Inspection::GateAlarmState::Base, "GateAlarmState", "Alarms",
                            "Alarms", "help/en/inspection_alarm.html", "Type of alarm indicator.")

} // namespace zel::config
