/*
 * Keeps the conditioning leaves of a scan consistent with the settings they rest on. When a
 * dependency changes, smoothing and contouring look at the rectification and the reject threshold
 * at the reject mode, and each may overwrite its own value. If that store returns true the handler
 * stops there; otherwise the notification goes on to Param. Smoothing also converts its older XML
 * form while loading.
 */
#include "config/scans/scan_gain.h"

#include "config/scans/scan_elements.h"

#include "paramsys/transaction.h"

#include <QDomElement>

namespace zel::config {

using param::Transaction;
using Rect = enums::Scan::SignalRectification;

namespace {

bool isFullyRectified(const Scan* scan)
{
    Transaction read(true);
    return scan->signalRectification()->value() == Rect::Full;
}

} // namespace

Scan::Gain::~Gain() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Gain, LeafInput)

Scan::GainRef::GainRef(Scan* scan, const QString& name, bool phasedArray)
    : LeafInput(scan, name, 10.0)
    , mPhasedArray(phasedArray)
{
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::GainRef, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::GainOffset, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SoftwareGain, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::GainInfo, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::RefAmplitude, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::TransferLoss, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::SignalRectification, LeafInput)

void Scan::Smoothing::notifyDependencyAffected(const Param* dependency)
{
    // The rectification is tested first, so on a fully rectified signal setValue() is not called
    // and the user's smoothing stays.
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
    // A QDomElement is a handle on shared data, so the conversion works on a deep clone and the
    // caller's document keeps its old attribute.
    QDomElement copy = element.cloneNode(true).toElement();
    if (version <= 1) {
        // The first documents stored an on/off flag.
        const bool on = copy.attribute(QStringLiteral("leafValue")) == QLatin1String("true");
        // "true" becomes High; any other text, or a lacking attribute, becomes None. The result is
        // written as text because LeafInput::loadXml() then reads the clone like a current
        // element.
        copy.setAttribute(QStringLiteral("leafValue"),
            enums::Scan::Smoothing::Value(on ? enums::Scan::Smoothing::High : enums::Scan::Smoothing::None)
                .toString());
    }
    LeafInput::loadXml(copy);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Smoothing, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::RejectMode, LeafInput)

void Scan::RejectThreshold::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    // A threshold already changed by the user goes back to defaultValue() only in Disabled mode;
    // the other modes leave it alone.
    if (scan->rejectMode()->value() == enums::Scan::RejectMode::Disabled && setValue(defaultValue()))
        return;
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::RejectThreshold, LeafInput)

void Scan::ContouringEnabled::notifyDependencyAffected(const Param* dependency)
{
    if (!isFullyRectified(parent<Scan>()) && setValue(false))
        return;
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ContouringEnabled, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ContouringDecayRate, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Scaling, LeafInput)

} // namespace zel::config
