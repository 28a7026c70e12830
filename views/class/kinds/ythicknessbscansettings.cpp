/*
 * Holds what the thickness views share: the link between their gates and options and the pictures
 * they draw. One watcher follows the gates, the B-scan switch and the line colours, the other the
 * B-scan switch alone; each calls a slot of the view, which comes back here through reconnect or
 * changeViewMode. fillExtractorSettings turns the current gates, colours and sample axis into
 * settings for the extractor. publishFractions and fraction pass the reference depths between
 * threads under their own mutex. The order matters throughout: a transaction is closed before the
 * data lock is taken.
 */
#include "views/class/kinds/ythicknessbscansettings.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/class/yview.h"
#include "views/draw/cursors/thicknessreading.h"
#include "views/process/viewlookups.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "datasource/slice/samplesearch.h"
#include "datasource/slice/slicelist.h"
#include "datasource/steps/extractorsettings.h"
#include "enums/catalogue.h"
#include "paramsys/transaction.h"
#include "paramsys/watcher.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "session/datafeedmutexlocker.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QMetaObject>

#include <cmath>

using zel::param::Transaction;

namespace {

// Null means either that nothing is selected or that the selected cursor is not a gate; callers
// treat both as having no gate.
zel::session::Gate* selectedGate(zel::session::View2dData* entry, zel::session::View2dData::GateSelection* selection)
{
    if (entry->isCursorUnset(selection))
        return nullptr;
    return dynamic_cast<zel::session::Gate*>(selection->cursorOrNull());
}

// Four points give 3. A cursor without points gives 0 instead of -1, so the index stays valid in
// form and the lookup of the point has to report that it is missing.
int lastPointIndex(zel::session::Cursor* cursor)
{
    return qMax(0, int(cursor->points()->count()) - 1);
}

// The gate's window: its first and last point's samples, cut to a beam of
// `samples` samples as the A-scan's gate reads them, its trigger and level;
// a gate without points leaves the window as it is.
void readGateWindow(zel::session::Gate* gate, quint32 samples, zel::datasource::GateWindow& window)
{
    // If a point is missing, the function returns from the handler, so mode and absolute keep
    // their values too.
    try {
        const zel::session::CursorPos* start = gate->startPoint();
        const zel::session::CursorPos* end = cursorPoint(gate, lastPointIndex(gate));
        const zel::datasource::SampleWindow onBeam
            = zel::datasource::windowOnBeam(pointValue(start->sample()), pointValue(end->sample()), samples);
        window.first = onBeam.first;
        window.last = onBeam.last;
        window.threshold = pointAmplitudeLevel(start);
    } catch (const zel::Exception&) {
        return;
    }
    using Trigger = zel::enums::GateTriggerReferenceType;
    // 1 stands for the leading flank, 0 for every other trigger type.
    window.mode = gate->triggeredBy()->value().toInt() == Trigger::LeadingFlank ? 1u : 0u;
    window.absolute = gate->isAbsoluteTriggered()->value().value();
}

// The gate's window leaves: `lastPoint` is the end point to follow.
void watchGate(zel::param::Watcher* watcher, zel::session::Gate* gate, int lastPoint)
{
    try {
        zel::session::CursorPos* start = gate->startPoint();
        watcher->addDependency(start->sample());
        watcher->addDependency(cursorPoint(gate, lastPoint)->sample());
        watcher->addDependency(start->amplitude());
    } catch (const zel::Exception&) {
        // A gate without its points has only its options to follow.
    }
    watcher->addDependency(gate->triggeredBy());
    watcher->addDependency(gate->isAbsoluteTriggered());
}

QString textOf(const zel::param::Param* option)
{
    return option->variantValue().toString();
}

} // namespace

YThicknessBScanSettings::YThicknessBScanSettings(YView* view)
    : mView(view)
{
    Transaction guard;
    // Both watchers have no parent, so the destructor has to delete them. The slots are found by
    // name at run time: each view that owns such an object must declare both.
    mGateWatcher = new zel::param::Watcher(nullptr, QStringLiteral("mGateWatcher"));
    mBscanColoringWatcher = new zel::param::Watcher(nullptr, QStringLiteral("mBscanColoringWatcher"));
    mGateWatcher->connectAffectedTo(view, SLOT(reconnectGatesOptions()));
    mBscanColoringWatcher->connectAffectedTo(view, SLOT(changingBScanViewMode()));
}

YThicknessBScanSettings::~YThicknessBScanSettings()
{
    // An exception leaving a destructor would end the program, so it is logged here.
    try {
        Transaction guard;
        delete mGateWatcher;
        delete mBscanColoringWatcher;
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Error deleting C-Scan breakers: %1").arg(e.message()));
    }
}

int YThicknessBScanSettings::lineColor(const QString& text)
{
    // -1 means no line. It cannot clash with a colour, since the mask below leaves 24 bits and
    // never a negative number: 0xFF00FF00 becomes 0x00FF00. A name the palette does not know
    // becomes black.
    if (text == QLatin1String("None"))
        return -1;
    zel::enums::Color::E value;
    if (!zel::enums::Color::Value::fromString(value, text))
        return 0x000000;
    // The palette colours come opaque: the curves take the colour alone.
    return int(zel::enums::Color::rgb(int(value)) & 0xFFFFFFu);
}

void YThicknessBScanSettings::setUp()
{
    bool referenced = false;
    {
        Transaction guard;
        followShowBScan();
        referenced = rebuildDependencies();
    }
    // No lock: the thread renders nothing before the view is initialised,
    // and a constructor may run inside its caller's transaction.
    mView->setThicknessReferenced(referenced);
    mView->setDepthPathMode(zel::enums::viewoptions::DepthAmplitude::DepthMode);
}

void YThicknessBScanSettings::followShowBScan()
{
    zel::session::ViewOptions2dData* options = mView->viewEntry()->options();
    // Dropping the old dependencies first lets this run again without following an option twice.
    mBscanColoringWatcher->removeAllDependencies();
    mBscanColoringWatcher->addDependency(options->showBScan());
    mBscanColoringWatcher->acknowledge(zel::param::Param::nextChangeStamp());
    readShowBScan();
}

void YThicknessBScanSettings::readShowBScan()
{
    // The option is kept as a plain bool, so that the stage lists can ask for it without a
    // transaction. A new choice counts only after this has run again.
    mShowBScan = mView->viewEntry()->options()->showBScan()->variantValue().toBool();
}

// Starts from nothing each time, because the gates to follow depend on the current selection. The
// two selections are followed even when they are empty, so that choosing a gate later triggers a
// new rebuild. Returns whether a reference gate is selected; callers open the transaction.
bool YThicknessBScanSettings::rebuildDependencies()
{
    mGateWatcher->removeAllDependencies();
    zel::session::View2dData* entry = mView->viewEntry();
    if (zel::session::Gate* master = selectedGate(entry, entry->masterCursor())) {
        watchGate(mGateWatcher, master, lastPointIndex(master));
    }
    mGateWatcher->addDependency(entry->masterCursor());
    mGateWatcher->addDependency(entry->referenceCursor());
    zel::session::Gate* reference = selectedGate(entry, entry->referenceCursor());
    if (reference)
        watchGate(mGateWatcher, reference, 1);
    zel::session::ViewOptions2dData* options = entry->options();
    mGateWatcher->addDependency(options->showBScan());
    mGateWatcher->addDependency(options->curLineColor());
    mGateWatcher->addDependency(options->minLineColor());
    mGateWatcher->addDependency(options->maxLineColor());
    mGateWatcher->addDependency(options->avgLineColor());
    mGateWatcher->acknowledge(zel::param::Param::nextChangeStamp());
    return reference != nullptr;
}

void YThicknessBScanSettings::fillExtractorSettings(zel::datasource::ExtractorSettings& settings)
{
    // The beam comes from the cursor and is settled before the transaction below opens.
    settings.beamIndex = projectionsupport::cursorBeam(*mView, settings.beamIndex);
    Transaction guard(true);
    zel::session::View2dData* entry = mView->viewEntry();
    const quint32 samples = mView->scan()->sampling().bucketsPerBeam()->value().value();
    if (zel::session::Gate* master = selectedGate(entry, entry->masterCursor())) {
        settings.secondGate.enabled = true;
        readGateWindow(master, samples, settings.secondGate);
    }
    zel::session::Gate* reference = selectedGate(entry, entry->referenceCursor());
    // Without a reference gate the first gate is switched off explicitly, so no earlier state of
    // the settings survives.
    settings.firstGate.enabled = reference != nullptr;
    if (reference)
        readGateWindow(reference, samples, settings.firstGate);
    zel::session::ViewOptions2dData* options = entry->options();
    settings.depthAsAmplitude
        = options->depthPathMode()->value().toInt() == zel::enums::viewoptions::DepthAmplitude::AmplitudeMode;
    // The order is current, minimum, maximum, mean; setThicknessColors gets them by position.
    mView->setThicknessColors({lineColor(textOf(options->curLineColor())), lineColor(textOf(options->minLineColor())),
        lineColor(textOf(options->maxLineColor())), lineColor(textOf(options->avgLineColor()))});
    // Every beam's thickness down its own law, on the digitiser's axis.
    const zel::config::SampleAxis axis = zel::config::SampleAxis::of(mView->scan());
    settings.sampleStart = axis.start();
    settings.sampleSpacing = axis.spacing();
    const int beams = int(mView->scan()->elements().beamQty()->value().value());
    // A path along a beam times the cosine of its angle is a depth: 20 at 60 degrees gives 10. The
    // values are worked out once per beam here, indexed by beam number; a beam count of 0 leaves
    // the list empty.
    settings.beamCos.resize(qMax(0, beams));
    for (int k = 0; k < settings.beamCos.size(); ++k)
        settings.beamCos[k] = std::cos(mView->scanData().lawAngleRad(k));
}

// Shared answer to a gate or option change. The rebuild callback renews the dependencies and
// returns the new reference flag; the heavier critical update follows only if that flag has
// changed.
void YThicknessBScanSettings::reconnect(const QString& where, const std::function<bool()>& rebuild)
{
    zel::logger::logExceptions(where, [&] {
        // Must be read before rebuild, since some callbacks store the new flag themselves.
        const bool before = mView->scanData().isThicknessReferenced();
        const bool referenced = rebuild();
        // Posted even when the flag stays the same, as a moved gate or a new colour changes the
        // settings too. Being queued, it runs from the event loop after this function is done.
        QMetaObject::invokeMethod(mView, "updateViewThreadSettings", Qt::QueuedConnection);
        if (referenced == before)
            return;
        storeReferenced(referenced);
        // After the transaction: the critical update takes the data lock.
        mView->updateParamSysCritical();
    });
}

void YThicknessBScanSettings::changeViewMode(const QString& where)
{
    zel::logger::logExceptions(where, [this] {
        {
            // The option is read before the stages are rebuilt; the other way round, the new list
            // would follow the old value.
            Transaction guard;
            readShowBScan();
        }
        mView->rebuildRenderStages();
        QMetaObject::invokeMethod(mView, "updateViewThreadSettings", Qt::QueuedConnection);
    });
}

void YThicknessBScanSettings::storeReferenced(bool referenced)
{
    // The render thread reads the flag, so it changes under the data lock. Call this with no
    // transaction open.
    zel::session::DatafeedMutexLocker lock(mView);
    mView->setThicknessReferenced(referenced);
}

void YThicknessBScanSettings::referToReference(bool referenced, float& first, float& second)
{
    if (referenced) {
        // The length has to be taken before first is overwritten: 5 to 30 becomes 0 to 25.
        second -= first;
        first = 0.0f;
    }
}

void YThicknessBScanSettings::publishFractions(const zel::datasource::SliceList& list, bool referenced)
{
    // Built in a local list, so the mutex is held for the final assignment alone. Without a
    // reference the empty list is published, and fraction answers 0 for each column.
    QVector<double> fractions;
    if (referenced) {
        // The origin is the depth of the reference detection's sample on the
        // digitiser's axis, down the view's law, as every point's own depth
        // is; the fraction places it over the range from the start path.
        zel::config::SampleAxis axis;
        double startPath = 0.0;
        double rangePath = 0.0;
        {
            Transaction read(true);
            zel::config::Scan* scan = mView->scan();
            axis = zel::config::SampleAxis::of(scan);
            startPath = scan->paths().startPath()->value().value();
            rangePath = scan->paths().rangePath()->value().value();
        }
        // One angle serves all columns, since the view shows a single beam.
        const double angle = mView->scanData().lawAngleRad(projectionsupport::cursorBeam(*mView, 0));
        fractions.reserve(list.slices.size());
        for (const zel::datasource::Slice& slice : list.slices) {
            const double origin
                = thicknessOf(axis, false, double(quint32(slice.depthStats().windowStart)), angle);
            // An origin of 12 with start 2 and range 40 gives 0.25. An empty slice or a range of 0
            // still appends a 0: leaving it out would move the later columns to wrong numbers.
            fractions.append(
                slice.sampleQty() == 0 || rangePath == 0.0 ? 0.0 : (origin - startPath) / rangePath);
        }
    }
    QMutexLocker lock(&mFractionMutex);
    mFractions = fractions;
}

double YThicknessBScanSettings::fraction(int column) const
{
    // Copied under the mutex and examined after it. The copy shares its data, so it costs little,
    // and the bounds check and the read see the same list even if a new one is published
    // meanwhile.
    QVector<double> fractions;
    {
        QMutexLocker lock(&mFractionMutex);
        fractions = mFractions;
    }
    return column >= 0 && column < fractions.size() ? fractions.at(column) : 0.0;
}
