#include "config/inspection/inspectionencodertrigger.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encodercoverage.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/inspectioncontext.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"

#include "paramsys/childnotfoundexception.h"

#include <QCoreApplication>

namespace zel::config {

namespace {
EncodersConfig::Encoder::Coverage* coverageOf(const InspectionContext* config)
{
    return config->encoders()->scanAxis()->coverage();
}
} // namespace

Inspection::EncoderTrigger::EncoderTrigger(param::Param* parent, const QString& name)
    : Base(parent, name)
    , mConfig(InspectionContext::configOf(parent))
{
    param::Transaction guard(false);
    addDependency(mConfig->scans());
    inputWatcher().addDependency(mConfig->encoders()->setup());
    inputWatcher().addDependency(coverageOf(mConfig));
    if (mConfig->scans()->count() > 0) {
        Scan* first = mConfig->scans()->at(0);
        inputWatcher().addDependency(first->sampling().signalReprocessingQty());
        inputWatcher().addDependency(first->gain().signalRectification());
    }
}

Inspection::EncoderTrigger::~EncoderTrigger() = default;

bool Inspection::EncoderTrigger::recalculate()
{
    mValue = coverageOf(mConfig)->value().value() != enums::Encoder::Coverage::Spots ? enums::Encoder::Trigger::PRF
                                                                                     : enums::Encoder::Trigger::GridPosition;
    return true;
}

bool Inspection::EncoderTrigger::setValue(const enums::Encoder::Trigger::Value& v)
{
    return coverageOf(mConfig)->setValue(v.value() != enums::Encoder::Trigger::GridPosition
                                             ? enums::Encoder::Coverage::Span
                                             : enums::Encoder::Coverage::Spots);
}

int Inspection::EncoderTrigger::checkValue(QString& reason) const
{
    param::Transaction guard(true);
    try {
        const ScanList* scans = mConfig->scans();
        const auto* first = static_cast<const Scan*>((*scans)[0u]);
        const enums::Encoder::Setup::E setup = mConfig->encoders()->setup()->value().value();
        if (value().value() == enums::Encoder::Trigger::PRF && setup != enums::Encoder::Setup::TimeBased) {
            const unsigned repeats = first->sampling().signalReprocessingQty()->value().value();
            const enums::Scan::Type::E kind = first->scanType()->value().value();
            const bool single = scans->count() == 1 && repeats <= 1
                                && first->gain().signalRectification()->value().value() == enums::Scan::SignalRectification::Full
                                && (kind == enums::Scan::Type::Conventional || kind == enums::Scan::Type::TOFD);
            if (!single) {
                if (!reason.isNull())
                    reason += QCoreApplication::translate(
                        "Parameter::Trigger", "\"At PRF\" only works using a single non-averaged rectified UT scan");
                return 0;
            }
            if (setup == enums::Encoder::Setup::ScanAndIndexAxes) {
                if (!reason.isNull())
                    reason += QCoreApplication::translate(
                        "Parameter::Trigger", "\"At PRF\" is restricted to single axis encoding (Scan Axis Only).");
                return 0;
            }
        }
    } catch (const param::ChildNotFoundException&) {
        // Without a first scan only the range check applies.
    }
    return Base::checkValue(reason);
}

bool Inspection::EncoderTrigger::isShown() const
{
    return coverageOf(mConfig)->isShown() && Base::isShown();
}

bool Inspection::EncoderTrigger::isUiEnabled() const
{
    return coverageOf(mConfig)->isUiEnabled() && isApplicable() && !isLocked();
}

param::Param::WidgetProps Inspection::EncoderTrigger::widgetProperties() const
{
    return WP_SHORTMENU_VISIBLE;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::EncoderTrigger, Inspection::EncoderTrigger::Base)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::EncoderTrigger, Inspection::EncoderTrigger::Base, "Trigger", "Trigger at",
                            "Trigger at", "help/en/encoder_scan_index_trigger_at.html",
                            "Trigger scan continuously or according to the encoder position.")

} // namespace zel::config
