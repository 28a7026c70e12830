#include "config/scans/scangainleaves.h"

#include "config/curves/daccurvelist.h"
#include "config/curves/dgscurvelist.h"
#include "config/curves/tcgcurvelist.h"
#include "config/geometry/configcontext.h"
#include "config/geometry/devicesetupnotice.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/geometry/prefscontext.h"
#include "config/scans/wizardtcgparams.h"

#include "device/utsubcircuit.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leafref.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"
#include "ylib/numbertext.h"

#include <QCoreApplication>
#include <QDomElement>

#include <cfloat>
#include <cmath>

namespace zel::config {

using param::Transaction;
using Rect = enums::Scan::SignalRectification;

namespace {

bool isFullyRectified(const Scan* scan)
{
    Transaction read(true);
    return scan->gain().signalRectification()->value() == Rect::Full;
}

bool sameDouble(double a, double b)
{
    double m = std::min(std::fabs(a), std::fabs(b));
    if (m == 0.0)
        m = 1.0;
    return std::fabs(a - b) <= 1e-12 * m;
}

using GainRefLeaf = param::LeafRef<datatype::Gain>;

} // namespace

// --- the applied gain and its pool reference ---

Scan::Gain::Gain(Scan* scan, const QString& name, const datatype::Gain& value)
    : LeafInput(scan, name, value)
{
    Transaction guard(false);
    addDependency(scan->gain().gainRef());
    addDependency(scan);
    publish();
}

void Scan::Gain::publish()
{
    // Published only on a file open in the tree.
    const ConfigContext* config = ConfigContext::of(this);
    param::ParamList* pool = config ? config->measurementsPool(true) : nullptr;
    if (!pool)
        return;
    const Scan* scan = parent<Scan>();
    mPoolRefName = scan->objectName() + QStringLiteral("_Gain");
    // A scan replaced by another class builds its gain while the old scan
    // still lives: its reference is taken over instead of doubled.
    for (param::Param* child : pool->children()) {
        if (child->objectName() != mPoolRefName || child->isOnDeathRow())
            continue;
        if (auto* existing = dynamic_cast<GainRefLeaf*>(child)) {
            existing->setTarget(this);
            return;
        }
    }
    pool->beginChildrenChange();
    new GainRefLeaf(pool, mPoolRefName, this, false, QString(), true, true);
    pool->endChildrenChange();
}

Scan::Gain::~Gain() = default;

void Scan::Gain::notifyDependencyAffected(const Param* dependency)
{
    const Param* scan = parentParam();
    if (dependency != scan || !scan) {
        Param::notifyDependencyAffected(dependency);
        return;
    }
    if (mPoolRefName.isEmpty())
        return;
    // On no file there is nothing to rename.
    const ConfigContext* config = ConfigContext::of(this);
    param::ParamList* pool = config ? config->measurementsPool(false) : nullptr;
    if (!pool)
        return;
    try {
        auto* ref = dynamic_cast<GainRefLeaf*>(pool->findChild(mPoolRefName, 0));
        if (!ref)
            return;
        Transaction guard(false);
        // The name the measurement lists show, in the interface language.
        const QString text = QCoreApplication::translate("Parameter::Gain", "%1 Gain").arg(scan->uiNameShort());
        if (ref->uiName() != text)
            ref->setUiName(text);
    } catch (const param::ChildNotFoundException&) {
        // The scan has no gain reference: nothing to rename.
    }
}

param::Param::WidgetProps Scan::Gain::widgetProperties() const
{
    return WP_UNLOCKED | WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_RECMODE_ENABLED | WP_LIVE_UPDATED;
}

datatype::Gain Scan::Gain::max() const
{
    return parent<Scan>()->gain().gainRef()->max();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Gain, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::Gain, LeafInput, "Gain", "Gain", "", "help/en/scan_reference_offset_gain.html",
    "Changes the level of amplification on each channel, for this scan.")

// --- the reference gain ---

Scan::GainRef::GainRef(Scan* scan, const QString& name, bool phasedArray)
    : LeafInput(scan, name, 10.0)
    , mPhasedArray(phasedArray)
{
    Transaction guard(false);
    mDevice = ConfigContext::in(scan).deviceSelection();
    mDevice->registerWatcher(this, QStringList{ mPhasedArray ? QStringLiteral("pa") : QStringLiteral("ut"),
                                       QStringLiteral("gainMax") });
}

Scan::GainRef::~GainRef()
{
    try {
        Transaction guard(false);
        if (mDevice)
            mDevice->unregisterWatcher(this);
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
}

param::Param::WidgetProps Scan::GainRef::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

datatype::Gain Scan::GainRef::max() const
{
    Transaction guard(true);
    try {
        if (!mDevice)
            return DBL_MAX;
        const auto* unit = static_cast<const device::UT*>(mDevice->item());
        const bool pa = parent<Scan>()->isPhasedArray();
        return (pa ? unit->pa() : unit->ut())->gainMax()->value();
    } catch (const param::ChildNotFoundException&) {
        return DBL_MAX;
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::GainRef, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::GainRef, LeafInput, "GainRef", "Ref Gain", "Ref Gain",
    "help/en/scan_reference_offset_gain.html", "The reference level of amplification on each channel, for this scan.")

// --- offset and summary ---

Scan::GainOffset::GainOffset(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(scan->gain().gainRef());
    addDependency(scan->gain().gain());
}

bool Scan::GainOffset::recalculate()
{
    Transaction guard(true);
    const Scan* scan = parent<Scan>();
    mValue = scan->gain().gain()->value().value() - scan->gain().gainRef()->value().value();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::GainOffset, LeafOutput)

Scan::SoftwareGain::SoftwareGain(Scan* scan, const QString& name)
    : LeafInput(scan, name, 0.0)
{
    Transaction guard(false);
    addDependency(ConfigContext::in(scan).analysisLeaf());
}

bool Scan::SoftwareGain::isApplicable(const Param*) const
{
    Transaction guard(true);
    return ConfigContext::in(this).analysisLeaf()->value().value();
}

void Scan::SoftwareGain::notifyDependencyAffected(const Param* dependency)
{
    if (dependency && dependency->objectName() == QLatin1String("analysis") && !isApplicable())
        setValue(defaultValue());
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SoftwareGain, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::SoftwareGain, LeafInput, "SoftwareGain", "Soft. Gain", "Software Gain",
    "help/en/scan_soft_gain.html", "Additional gain added by the software (Analysis only).")

Scan::GainInfo::GainInfo(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(scan->gain().gainRef());
    addDependency(scan->gain().gainOffset());
    addDependency(scan->gain().softwareGain());
}

bool Scan::GainInfo::recalculate()
{
    Transaction guard(true);
    const Scan* scan = parent<Scan>();
    const double offset = scan->gain().gainOffset()->value().value();
    const double reference = scan->gain().gainRef()->value().value();
    const double software = scan->gain().softwareGain()->value().value();
    // The sign is the shown offset's: one that rounds to zero reads "+0.0".
    const QString offsetText = datatype::fixedText(offset, 1);
    mValue = QStringLiteral("%1%2(%3)%4")
                 .arg(offsetText.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral("+"), offsetText,
                     datatype::fixedText(reference, 1),
                     std::fabs(software) > 1e-12 ? QStringLiteral("S") : QString());
    return true;
}

ZEL_PARAM_TEXT(Scan::GainInfo, uiNameShort, "GainInfo", "Gain")

param::Param::WidgetProps Scan::GainInfo::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::GainInfo, LeafOutput)

// --- reference amplitude and transfer loss ---

Scan::RefAmplitude::RefAmplitude(Scan* scan, const QString& name, const datatype::Amplitude& value)
    : LeafInput(scan, name, value, true)
{
    Transaction guard(false);
    // The settings of tests and of a program without configuration
    // preferences have no display range: 100 % then.
    if (PrefsContext* prefs = PrefsContext::ofSystem())
        addDependency(prefs->aScanDisplayRangeLeaf());
}

datatype::Amplitude Scan::RefAmplitude::max() const
{
    Transaction guard(true);
    const PrefsContext* prefs = PrefsContext::ofSystem();
    return prefs ? prefs->aScanPercentFsh() : 100.0;
}

bool Scan::RefAmplitude::setValue(const datatype::Amplitude& v)
{
    Transaction guard(false);
    if (sameDouble(v.value(), value().value()))
        return false;
    DeviceSetupNotice::send(this);
    return LeafInput::setValue(v);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::RefAmplitude, LeafInput)
ZEL_PARAM_TEXT(Scan::RefAmplitude, uiNameShort, "RefAmplitude", "Ref Amplitude")
ZEL_PARAM_TEXT(Scan::RefAmplitude, uiNameLong, "RefAmplitude", "Reference Amplitude")
ZEL_PARAM_TEXT(Scan::RefAmplitude, helpFile, "RefAmplitude", "help/en/scan_ref_amplitude.html")

QString Scan::RefAmplitude::helpString() const
{
    return QCoreApplication::translate("Parameter::RefAmplitude", "The desired reference amplitude.")
        + QLatin1Char(' ')
        + QCoreApplication::translate("Parameter::RefAmplitude", "(Used as reference for AWS, TCG and sensitivity)");
}

Scan::TransferLoss::TransferLoss(Scan* scan, const QString& name)
    : LeafInput(scan, name, 0.0)
{
    Transaction guard(false);
    addDependency(scan->gain().gain());
    addDependency(scan->dgs().dgsActive());
}

bool Scan::TransferLoss::isApplicable(const Param*) const
{
    Transaction guard(true);
    return parent<Scan>()->dgs().dgsActive()->value().value();
}

void Scan::TransferLoss::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    if (dependency == scan->gain().gain()) {
        bool dgs = false;
        {
            Transaction guard(true);
            dgs = scan->dgs().dgsActive()->value().value();
        }
        if (!dgs) {
            setValue(0.0);
            return;
        }
    }
    Param::notifyDependencyAffected(dependency);
}

datatype::Gain Scan::TransferLoss::min() const
{
    return -DBL_MAX;
}

datatype::Gain Scan::TransferLoss::max() const
{
    return DBL_MAX;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::TransferLoss, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::TransferLoss, LeafInput, "TransferLoss", "Transfer Loss", "Transfer Loss", "",
    "Transfer Loss - Gain compensation due to surface contact.")

// --- computed TCG ---

Scan::ComputedTCGAvailable::ComputedTCGAvailable(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    for (param::Param* input : { static_cast<param::Param*>(scan->tcg().tcg()->active()),
             static_cast<param::Param*>(scan->dac().dacActive()), static_cast<param::Param*>(scan->dac().dacSplit()),
             static_cast<param::Param*>(scan->dgs().dgsActive()), static_cast<param::Param*>(scan->dgs().dgsSplit()),
             static_cast<param::Param*>(scan->tcg().tcgCurveList()), static_cast<param::Param*>(scan->dac().dacCurveList()),
             static_cast<param::Param*>(scan->dgs().dgsCurveList()) })
        addDependency(input);
}

bool Scan::ComputedTCGAvailable::recalculate()
{
    Transaction guard(true);
    const Scan* scan = parent<Scan>();
    mValue = scan->tcg().tcg()->active()->value().value()
        || (scan->dac().dacActive()->value().value() && scan->dac().dacSplit()->value().value())
        || (scan->dgs().dgsActive()->value().value() && scan->dgs().dgsSplit()->value().value());
    return true;
}

// --- rectification and what follows it ---

bool Scan::SignalRectification::setValue(const enums::Scan::SignalRectification::Value& v)
{
    Transaction guard(false);
    if (value() == v)
        return false;
    DeviceSetupNotice::send(this);
    return LeafInput::setValue(v);
}

ZEL_PARAM_VOCABULARY_DEFINE(Scan::SignalRectification, LeafInput, "SignalRectification", "Signal Rectification",
    "Signal Rectification", "help/en/scan_signal_rectification.html", "Selects the way A-scan signals are rectified.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SignalRectification, LeafInput)

void Scan::Smoothing::notifyDependencyAffected(const Param* dependency)
{
    if (!isFullyRectified(parent<Scan>())
        && setValue(enums::Scan::Smoothing::Value(enums::Scan::Smoothing::None)))
        return;
    Param::notifyDependencyAffected(dependency);
}

void Scan::Smoothing::loadXml(const QDomElement& element)
{
    const unsigned version = xmlVersionOf(element);
    if (version == xmlVersion()) {
        LeafInput::loadXml(element);
        return;
    }
    QDomElement copy = element.cloneNode(true).toElement();
    if (version <= 1) {
        // The first documents stored an on/off flag.
        const bool on = copy.attribute(QStringLiteral("leafValue")) == QLatin1String("true");
        copy.setAttribute(QStringLiteral("leafValue"),
            enums::Scan::Smoothing::Value(on ? enums::Scan::Smoothing::High : enums::Scan::Smoothing::None)
                .toString());
    }
    LeafInput::loadXml(copy);
}

bool Scan::Smoothing::isUiEnabled() const
{
    return isFullyRectified(parent<Scan>()) && Param::isApplicable();
}

enums::Scan::Smoothing::Value Scan::Smoothing::defaultValue() const
{
    return enums::Scan::Smoothing::Value(
        isFullyRectified(parent<Scan>()) ? enums::Scan::Smoothing::High : enums::Scan::Smoothing::None);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Smoothing, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::Smoothing, LeafInput, "Smoothing", "Smoothing", "Smoothing",
    "help/en/scan_smoothing.html", "Selects signal smoothing intensity (Rectified signal only).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::RejectMode, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::RejectMode, LeafInput, "RejectMode", "Rejection", "Rejection",
    "help/en/scan_rejection.html", "Activates signal flattening when the signal is below the threshold.")

void Scan::RejectThreshold::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    if (scan->gain().rejectMode()->value() == enums::Scan::RejectMode::Disabled && setValue(defaultValue()))
        return;
    Param::notifyDependencyAffected(dependency);
}

bool Scan::RejectThreshold::isApplicable(const Param* child) const
{
    {
        Transaction guard(true);
        if (parent<Scan>()->gain().rejectMode()->value() == enums::Scan::RejectMode::Disabled)
            return false;
    }
    return LeafInput::isApplicable(child);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::RejectThreshold, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::RejectThreshold, LeafInput, "RejectThreshold", "Reject Threshold",
    "Rejection Threshold", "help/en/scan_rejection.html", "Signal threshold below which samples are rejected.")

void Scan::ContouringEnabled::notifyDependencyAffected(const Param* dependency)
{
    if (!isFullyRectified(parent<Scan>()) && setValue(false))
        return;
    Param::notifyDependencyAffected(dependency);
}

bool Scan::ContouringEnabled::isUiEnabled() const
{
    return isFullyRectified(parent<Scan>()) && Param::isApplicable();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ContouringEnabled, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::ContouringEnabled, LeafInput, "Contouring", "Contouring", "Contouring",
    "help/en/scan_contouring.html", "Activates signal contouring (Rectified signal only).")

bool Scan::ContouringDecayRate::isApplicable(const Param* child) const
{
    {
        Transaction guard(true);
        if (!parent<Scan>()->gain().contouringEnabled()->value().value())
            return false;
    }
    return Param::isApplicable(child);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ContouringDecayRate, LeafInput)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::ContouringDecayRate, LeafInput, "Contouring", "Cont. Decay Rate",
    "Contouring decay rate", "help/en/scan_contouring.html", "Contouring amplitude decay rate (higher means steeper).")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Scaling, LeafInput)

} // namespace zel::config
