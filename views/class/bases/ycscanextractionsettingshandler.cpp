/*
 * Two watchers drive this code. mGateWatcher depends on the view's reference and master cursors,
 * and its slot reconnectGatesOptions rebuilds what mGateOptionsWatcher depends on: the points and
 * trigger options of the gates chosen now, and the depth path mode. A change there, or a rebuild,
 * leads to updateViewThreadSettingsProxy, which hands over to the view. fillExtractorSettings is
 * the reading side: it looks the gates up afresh and writes both windows and the beam order. What
 * readWindow takes from a gate and what watchGate follows must stay matched, or a change goes
 * unnoticed.
 */
#include "views/class/bases/ycscanextractionsettingshandler.h"

#include "views/class/yview.h"
#include "views/process/viewlookups.h"

#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "datasource/slice/samplesearch.h"
#include "datasource/steps/extractorsettings.h"
#include "enums/catalogue.h"
#include "paramsys/transaction.h"
#include "paramsys/watcher.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <cmath>

using zel::param::Transaction;

namespace {

// Borrowed pointers, looked up again for each use and never kept in the handler; null means no
// gate in that role.
struct ChosenGates
{
    zel::session::Gate* reference = nullptr;
    zel::session::Gate* master = nullptr;
};

// A cursor that is not a gate, a name without cursor or a view without its
// entry gives no gate.
ChosenGates chosenGates(YView* view)
{
    ChosenGates gates;
    try {
        zel::session::View2dData* entry = view->viewEntry();
        gates.reference = dynamic_cast<zel::session::Gate*>(entry->referenceCursor()->cursorOrNull());
        gates.master = dynamic_cast<zel::session::Gate*>(entry->masterCursor()->cursorOrNull());
    } catch (const zel::Exception&) {
        // A throw from the master lookup can come after the reference was found, so both are
        // cleared: one failed lookup drops the pair.
        gates = ChosenGates();
    }
    return gates;
}

// The samples of one beam of the view's scan; none without a scan.
quint32 beamSamples(YView* view)
{
    try {
        return view->scan()->sampling().bucketsPerBeam()->value().value();
    } catch (const zel::Exception&) {
        return 0;
    }
}

// The gate's window, cut to a beam of `samples` samples as the A-scan's
// gate reads it; false (nothing written) when a point is missing.
bool readWindow(zel::session::Gate* gate, quint32 samples, zel::datasource::GateWindow& window)
{
    try {
        // Everything that can be missing is read into locals before the first write to the window,
        // so a throw halfway leaves no mix of old and new values.
        const zel::session::CursorPos* start = gate->startPoint();
        const zel::session::CursorPos* end = gate->endPoint();
        const double first = pointValue(start->sample());
        const double last = pointValue(end->sample());
        const qint16 level = pointAmplitudeLevel(start);
        const bool absolute = gate->isAbsoluteTriggered()->value().value();
        const int trigger = int(gate->triggeredBy()->variantValue().toInt());
        const zel::datasource::SampleWindow onBeam = zel::datasource::windowOnBeam(first, last, samples);
        window.first = onBeam.first;
        window.last = onBeam.last;
        window.threshold = level;
        window.absolute = absolute;
        // Only the peak and the leading flank are triggers.
        using Trigger = zel::enums::GateTriggerReferenceType;
        // Any other trigger value leaves the mode as the caller passed it in.
        if (trigger == Trigger::Peak || trigger == Trigger::LeadingFlank)
            window.mode = quint32(trigger);
        return true;
    } catch (const zel::Exception&) {
        return false;
    }
}

// Does not touch the enabled flag; for the first gate fillExtractorSettings has already set it to
// false.
void setAbsent(zel::datasource::GateWindow& window)
{
    window.first = 0;
    window.last = 0;
    window.threshold = 0;
    window.absolute = false;
    window.mode = 1;
}

void watchGate(zel::param::Watcher* watcher, zel::session::Gate* gate)
{
    try {
        // Both points are fetched before either is followed, so a gate lacking one gets no point
        // dependencies at all. Of the amplitudes only the start point's is followed, since
        // readWindow takes the threshold from there.
        zel::session::CursorPos* start = gate->startPoint();
        zel::session::CursorPos* end = gate->endPoint();
        watcher->addDependency(start->sample());
        watcher->addDependency(end->sample());
        watcher->addDependency(start->amplitude());
    } catch (const zel::Exception&) {
        // A gate without its points has only its options to follow.
    }
    watcher->addDependency(gate->triggeredBy());
    watcher->addDependency(gate->isAbsoluteTriggered());
}

} // namespace

YCScanExtractionSettingsHandler::YCScanExtractionSettingsHandler(YView* view)
    : mView(view)
{
    {
        Transaction guard;
        mGateWatcher = new zel::param::Watcher(nullptr, QStringLiteral("mCScanGateWatcher"));
        mGateOptionsWatcher = new zel::param::Watcher(nullptr, QStringLiteral("mCScanGateOptionsWatcher"));
        mGateWatcher->connectAffectedTo(this, SLOT(reconnectGatesOptions()));
        mGateOptionsWatcher->connectAffectedTo(this, SLOT(updateViewThreadSettingsProxy()));
    }
    // Queued because reconnectGatesOptions emits while its transaction is still open: the slot
    // runs later from the event loop, when that guard is gone.
    connect(this, &YCScanExtractionSettingsHandler::signalUpdateViewThreadSettingsProxy, this,
        &YCScanExtractionSettingsHandler::updateViewThreadSettingsProxy, Qt::QueuedConnection);
    reconnectGatesOptions();
}

YCScanExtractionSettingsHandler::~YCScanExtractionSettingsHandler()
{
    // A destructor is noexcept by default, so a zel::Exception leaving it would terminate the
    // program; it is logged instead.
    try {
        Transaction guard;
        delete mGateWatcher;
        delete mGateOptionsWatcher;
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Error deleting C-Scan breakers: %1").arg(e.message()));
    }
}

void YCScanExtractionSettingsHandler::subscribeToParamSys()
{
    zel::logger::logExceptions(
        QStringLiteral("YCScanExtractionSettingsHandler::subscribeToParamSys"), [this] {
            {
                Transaction guard;
                // Clearing first lets a repeated call replace the old cursors rather than add to
                // them. If viewEntry() then throws, the watcher stays without dependencies and the
                // reconnect below is skipped.
                mGateWatcher->removeAllDependencies();
                zel::session::View2dData* entry = mView->viewEntry();
                mGateWatcher->addDependency(entry->referenceCursor());
                mGateWatcher->addDependency(entry->masterCursor());
                mGateWatcher->acknowledge(zel::param::Param::nextChangeStamp());
            }
            reconnectGatesOptions();
        });
}

void YCScanExtractionSettingsHandler::reconnectGatesOptions()
{
    zel::logger::logExceptions(
        QStringLiteral("YCScanExtractionSettingsHandler::reconnectGatesOptions"), [this] {
            Transaction guard;
            mGateOptionsWatcher->removeAllDependencies();
            const ChosenGates gates = chosenGates(mView);
            if (gates.reference)
                watchGate(mGateOptionsWatcher, gates.reference);
            if (gates.master)
                watchGate(mGateOptionsWatcher, gates.master);
            try {
                mGateOptionsWatcher->addDependency(mView->viewEntry()->options()->depthPathMode());
            } catch (const zel::Exception&) {
                // A view leaving its session has no options to follow.
            }
            mGateWatcher->acknowledge(zel::param::Param::nextChangeStamp());
            emit signalUpdateViewThreadSettingsProxy();
        });
}

void YCScanExtractionSettingsHandler::updateViewThreadSettingsProxy()
{
    zel::logger::logExceptions(
        QStringLiteral("YCScanExtractionSettingsHandler::updateViewThreadSettingsProxy"),
        [this] { mView->updateViewThreadSettings(); });
}

void YCScanExtractionSettingsHandler::fillExtractorSettings(zel::datasource::ExtractorSettings& settings)
{
    Transaction guard(true);
    const ChosenGates gates = chosenGates(mView);
    const quint32 samples = beamSamples(mView);

    // The null test comes first, so readWindow never receives a null gate. No gate and a gate with
    // a missing point end alike: disabled and blanked.
    settings.firstGate.enabled = gates.reference && readWindow(gates.reference, samples, settings.firstGate);
    if (!settings.firstGate.enabled)
        setAbsent(settings.firstGate);

    if (!gates.master || !readWindow(gates.master, samples, settings.secondGate)) {
        setAbsent(settings.secondGate);
    } else {
        // Starts as depth mode, which keeps the mode readWindow left. A master gate set to
        // LeadingFlank thus keeps that trigger in depth mode but gets 0 in amplitude mode.
        int depthMode = zel::enums::viewoptions::DepthAmplitude::DepthMode;
        try {
            depthMode = mView->viewEntry()->options()->depthPathMode()->variantValue().toInt();
        } catch (const zel::Exception&) {
            // No such option: depth mode stands.
        }
        // Amplitude mode extracts the peak whatever the gate's trigger.
        if (depthMode == zel::enums::viewoptions::DepthAmplitude::AmplitudeMode)
            settings.secondGate.mode = 0;
    }
    mGateOptionsWatcher->acknowledge(zel::param::Param::nextChangeStamp());

    // Set before the lookup, so that a throw or an empty list leaves the beams unreversed.
    settings.reverseBeams = false;
    try {
        const QVector<zel::config::Scan::InterExitPoint> points
            = mView->scan()->focalLaws().interExitPointList()->value();
        // An empty list has no order.
        if (!points.isEmpty()) {
            // Compares where the first point starts with where the last one stops: x from 40 to 10
            // gives true, 10 to 40 or equal ends give false. A single point is compared with its
            // own stop. An infinite or NaN end never reverses.
            const double first = points.first().startPathPoint.x();
            const double last = points.last().stopPathPoint.x();
            settings.reverseBeams = std::isfinite(first) && std::isfinite(last) && first > last;
        }
    } catch (const zel::Exception&) {
        // No scan: no order.
    }
}
