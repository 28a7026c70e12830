/*
 * Ties a view to the parameter tree: breakers watch the leaves the view depends on, and the read
 * methods copy leaf values into the view's records. create() must come first, then
 * watchCommonLeaves() attaches leaves to breakers grouped by the kind of change, forgetAll()
 * detaches them and destroy() deletes the breakers. The read methods compare each new value with
 * the record before overwriting it, and report what changed. Which leaves are attached depends on
 * the encoder setup, the analysis flag and the scan's class at the time of the call, so a change
 * of those calls for detaching and watching again.
 */
#include "views/class/yviewwatch.h"

#include "views/class/yviewvalues.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/geometry/part.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderfirstframepos.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encoderinvert.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionannotation.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/inspectionframeqty.h"
#include "config/scans/lscan.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanfocallaws.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanpa.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"
#include "dorvutils/catchall.h"
#include "enums/catalogue.h"
#include "paramsys/breaker.h"
#include "paramsys/prefs.h"
#include "paramsys/transaction.h"
#include "session/cursors/axis.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/views/options/options2d.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logger.h"

using zel::param::Param;
using namespace yviewvalues;
using zel::param::Transaction;
using EncoderSetup = zel::enums::Encoder::Setup;

YViewWatch::~YViewWatch()
{
    destroy();
}

void YViewWatch::create()
{
    // A second call keeps the existing breakers and their dependencies.
    if (mMasterCursor)
        return;
    // The breakers are made with a null parent, so this object owns them and destroy() has to
    // delete them. The master cursor's is of a different type, one that follows changes of value,
    // which is why it is re-armed separately after watching.
    mMasterCursor = new zel::param::ValueChangedBreaker(nullptr, QStringLiteral("mMasterCursorBreaker"));
    mBasic = new zel::param::Breaker(nullptr, QStringLiteral("mBasicBreaker"), false);
    mCritical = new zel::param::Breaker(nullptr, QStringLiteral("mCriticalBreaker"), false);
    mMeasure = new zel::param::Breaker(nullptr, QStringLiteral("mMeasureBreaker"), false);
    mRuntime = new zel::param::Breaker(nullptr, QStringLiteral("mRuntimeBreaker"), false);
    mZoneParams = new zel::param::Breaker(nullptr, QStringLiteral("mZoneParamsBreaker"), false);
    mPalette = new zel::param::Breaker(nullptr, QStringLiteral("mPaletteBreaker"), false);
    mClear = new zel::param::Breaker(nullptr, QStringLiteral("mClearBreaker"), false);
}

void YViewWatch::destroy()
{
    // Makes a repeated call harmless, such as the destructor's after an explicit destroy().
    if (!mMasterCursor && !mBasic)
        return;
    zel::catchAll(
        [this] {
            // Declared first in the lambda, so the transaction is still open while each breaker is
            // deleted and closes after the last one.
            Transaction guard;
            delete mMasterCursor;
            delete mBasic;
            delete mCritical;
            delete mMeasure;
            delete mRuntime;
            delete mZoneParams;
            delete mClear;
            delete mPalette;
        },
        [](const QString& message) {
            zel::logger::error(QStringLiteral("Can't destroy master cursor breaker: %1").arg(message));
        });
    // Outside the guarded block, so the pointers are cleared even when a deletion reported an
    // error; create() can then build a new set and destroy() won't delete twice.
    mMasterCursor = nullptr;
    mBasic = mCritical = mMeasure = mRuntime = nullptr;
    mZoneParams = mClear = mPalette = nullptr;
}

void YViewWatch::forgetAll()
{
    // The pointers are used without a null test, so create() must have run and destroy() must not
    // have.
    zel::param::Breaker* breakers[] = {mMasterCursor, mBasic, mCritical, mMeasure, mRuntime, mClear, mZoneParams, mPalette};
    for (zel::param::Breaker* b : breakers)
        b->removeAllDependencies();
}

void YViewWatch::watch(zel::param::Breaker* breaker, std::initializer_list<Param*> leaves)
{
    for (Param* leaf : leaves) {
        // Null entries are skipped, so callers can list leaves that may not exist without testing
        // each one.
        if (leaf)
            breaker->addDependency(leaf);
    }
}

// Only adds dependencies: those of an earlier call stay until forgetAll() removes them. The
// pointers in sources are used unchecked, apart from the probe's wedge position, so they must be
// set and the tree readable during the call.
void YViewWatch::watchCommonLeaves(const Sources& sources)
{
    zel::config::Config* cfg = sources.config;
    zel::config::Scan* s = sources.scan;
    zel::session::ViewOptions2dData* options = sources.options;
    zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs();
    zel::config::EncodersConfig* encoders = cfg->encoders();
    zel::config::EncodersConfig::Encoder* scanAxis = encoders->scanAxis();
    zel::config::EncodersConfig::Encoder* indexAxis = encoders->indexAxis();
    // Read once to choose the leaves below; the setup leaf itself is watched by mBasic, because
    // another setup makes this choice out of date.
    const int setup = encoders->setup()->value().toInt();
    const bool encoded = setup == EncoderSetup::ScanAxisOnly || setup == EncoderSetup::ScanAndIndexAxes;
    const bool analysed = cfg->analysis()->value().value();
    // Without system preferences the palette and unit system go unwatched, and the rest is still
    // attached.
    if (prefs) {
        watch(mCritical, {&prefs->uiPalette()});
        watch(mMeasure, {&prefs->unitSystem()});
    }
    watch(mCritical, {cfg->inspection()->encodedAxisReference()});
    watch(mCritical, {options->partOverlay(), options->nbSkips(), options->orientation(),
        options->scrollingMode(), options->encodedScrollingMode(), options->depthPathMode(), options->depthPath()});
    // In analysis the frame window decides what is drawn, so it is critical here and is attached
    // to mRuntime as well further down.
    if (analysed)
        watch(mCritical, {options->frameStart(), options->frameRange()});
    watch(mCritical, {s->paths().startPath(), s->paths().rangePath(), s->sampling().bucketsPerBeam(), s->sampling().samplesPerBeam(), s->elements().beamQty(),
        s->gain().signalRectification()});
    // Where the samples lie: the clock, the ratio and the rounded start.
    watch(mCritical, {s->sampling().acquisitionFreq(), s->sampling().subSampling(), s->paths().delayOffset()});
    // The casts pick out the leaves that only one class of scan has; for other classes they give
    // null and nothing is added. The skew angle goes to mMeasure because readMeasures() is what
    // copies it.
    if (auto* sectorial = dynamic_cast<zel::config::SScan*>(s)) {
        watch(mCritical, {sectorial->startAngle(), sectorial->stopAngleAdj(), sectorial->angularResolution()});
        watch(mMeasure, {sectorial->skewAngle()});
    }
    if (auto* linear = dynamic_cast<zel::config::LScan*>(s))
        watch(mCritical, {linear->angle()});
    // A conventional scan's angle is its first focal law's: a new wedge or
    // probe moves the depth scale as the sectorial angles do.
    if (s->classType() == zel::enums::Scan::Type::Conventional)
        watch(mCritical, {s->focalLaws().focalLawList()});
    watch(mBasic, {encoders->setup()});
    // mRuntime follows the leaves that place frames along the encoder axes. With neither an
    // encoded axis nor analysis, it gets no dependency here.
    if (encoded) {
        watch(mRuntime, {scanAxis->start(), scanAxis->stop()});
        if (analysed)
            watch(mRuntime, {options->frameStart(), options->frameRange()});
        watch(mRuntime, {scanAxis->step(), scanAxis->invert()});
        // The index axis has a meaning only when two axes are encoded; with ScanAxisOnly its
        // leaves are left out.
        if (setup == EncoderSetup::ScanAndIndexAxes)
            watch(mRuntime, {indexAxis->start(), indexAxis->stop(), indexAxis->step(), indexAxis->invert()});
    } else if (analysed) {
        watch(mRuntime, {scanAxis->start(), scanAxis->step(), scanAxis->stop()});
        watch(mRuntime, {options->frameStart(), options->frameRange()});
    }
    // A probe may have no wedge position, in which case there is no rotation to follow.
    if (sources.probe->wedgePos())
        watch(mMeasure, {sources.probe->wedgePos()->rotationZ()});
    watch(mMeasure, {s->paths().travelMode(), s->paths().velocity()});
    watch(mMeasure, {options->aspectRatioModeToggle()});
    watch(mBasic, {s->gain().gain()});
    watch(mBasic, {cfg->part()->thickness()});
    for (int kind : sources.positionAxisKinds) {
        // Outside analysis the cursor's positions along the scan, index and frame axes are not
        // watched, so moving it along them does not trip this breaker. The depth and other axes
        // are watched in both cases.
        if (!analysed
            && (kind == zel::enums::Axis::ScanEncoder || kind == zel::enums::Axis::IndexEncoder
                || kind == zel::enums::Axis::Frame))
            continue;
        const zel::cursor::Axis axis(kind);
        // Each point of the master cursor contributes its own leaf for the axis. The static_cast
        // relies on every child of points() being a CursorPos.
        for (Param* point : sources.master->points()->children()) {
            // An axis kind without a leaf in the point gives null and is passed over.
            if (zel::param::Leaf* leaf = axis.leafOf(*static_cast<zel::session::CursorPos*>(point)))
                mMasterCursor->addDependency(leaf);
        }
    }
    // The gate, culling, software gain and lateral wave leaves share the master cursor's breaker,
    // so a change of any of them is signalled like a cursor move.
    watch(mMasterCursor,
        {s->ift().iftActive(), s->ift().iftGateStart(), s->ift().iftGateRange(), s->ift().iftGateThreshold()});
    watch(mMasterCursor, {options->iftCulling()});
    watch(mMasterCursor, {s->gain().softwareGain()});
    if (auto* tofd = dynamic_cast<zel::config::TOFD*>(s))
        watch(mMasterCursor, {tofd->lwRemovalActive(), tofd->lwRemovalIndicators(), tofd->lwRemovalThreshold(),
            tofd->lwRemovalZoneStart(), tofd->lwRemovalZoneRange()});
    auto* phased = dynamic_cast<zel::config::ScanPA*>(s);
    // The zones exist only on phased array scans, and are watched only if the caller asked for
    // calibration zones.
    if (phased && sources.calibrationZones) {
        const zel::config::ScanPA::Zone& sensitivity = phased->sensitivityZone();
        const zel::config::ScanPA::Zone& wedgeDelay = phased->wedgeDelayZone();
        const zel::config::ScanPA::Zone& tcg = phased->tcgWizardZone();
        watch(mZoneParams, {sensitivity.start, sensitivity.range, wedgeDelay.start, wedgeDelay.range, tcg.start,
            tcg.range, sensitivity.beamStart, sensitivity.beamRange});
    }
    watch(mPalette, {options->palette(), options->lowThreshold(), options->highThreshold()});
    // A re-armed value breaker records what it now watches.
    mMasterCursor->setValue(false);
}

// Copies angles, path window, counts and signal settings from the scan into the records. The
// returned flags cover only the two counts, the same two that YViewSizing::followsSamples() and
// followsBeams() ask about; changes of angle or window are not reported.
YViewWatch::ShapeChanges YViewWatch::readScanShape(
    zel::config::Config& config, zel::config::Scan& scan, ViewScanData& record, ViewRenderData& data)
{
    zel::config::Scan* s = &scan;
    ShapeChanges changes;
    // Stored first, since the conventional case below tests the record's scan type.
    record.setScanType(s->classType());
    // The window the samples span, where the digitiser took them: the view
    // maps its samples and paths over it.
    const zel::config::SampleAxis axis = zel::config::SampleAxis::of(s);
    // The window ends at the path of the bucket count, raised to at least 1 so that an empty count
    // still asks for a position past the first sample.
    record.setPathWindow(float(axis.start()), float(axis.pathOf(qMax(1, intOf(s->sampling().bucketsPerBeam())))));
    if (const auto* sectorial = dynamic_cast<const zel::config::SScan*>(s)) {
        record.setAngles(float(numberOf(sectorial->startAngle())), float(numberOf(sectorial->stopAngleAdj())));
    } else if (const auto* linear = dynamic_cast<const zel::config::LScan*>(s)) {
        const float angle = float(numberOf(linear->angle()));
        // A linear scan has one angle for its beams, so the start and stop angles are equal.
        record.setAngles(angle, angle);
    } else if (record.scanType() == zel::enums::Scan::Type::Conventional) {
        // The one beam's angle, in degrees in the first focal law; no law
        // computed keeps the angles the view had. A TOFD view keeps its own.
        const QVector<zel::flc::FocalLawTxRx>& laws = s->focalLaws().focalLawList()->value();
        if (!laws.isEmpty()) {
            const double degrees = laws.first().tx.refractedAngle;
            record.setAngles(float(degrees), float(degrees));
            // The factor is pi / 180, so 45 degrees is stored as about 0.785 radians.
            const float radians = float(degrees * 0.017453292519943295);
            record.setAnglesRad(radians, radians);
        }
    }
    const int samples = qMax(1, intOf(s->sampling().bucketsPerBeam()));
    // The sample range is reset to the full span only when the count changes: 500 samples give 0
    // to 499. With an unchanged count, a range set elsewhere is kept.
    if (samples != record.samplesPerBeam()) {
        record.setSamplesPerBeam(samples);
        data.setSampleRange(0, samples - 1);
        changes.samples = true;
    }
    // At least one beam, so the beam range never ends below 0.
    const int beams = qMax(1, intOf(s->elements().beamQty()));
    if (beams != record.beamCount()) {
        record.setBeamCount(beams);
        data.setBeamRange(0, beams - 1);
        changes.beams = true;
    }
    // Must precede the test below, which reads the resolution and rectification back from the
    // record.
    record.setSignal(intOf(s->gain().signalRectification()), intOf(config.inspection()->dataRes()));
    if (record.dataResolution() == 1) {
        // An unrectified signal swings both ways, hence -16376 to 16376; a rectified one starts at
        // 0. With another resolution the previous range stays and an error is logged.
        data.setAmplitudeRange(
            record.rectification() == zel::enums::Scan::SignalRectification::None ? -16376 : 0, 16376);
    } else {
        zel::logger::error(QStringLiteral("Unsupported DataResolution"));
    }
    return changes;
}

// Each change is worked out before setMeasures() overwrites the old values; storing first would
// make the flags false. The skew angle is stored but has no flag, and is 0 for a scan that is not
// sectorial.
YViewWatch::MeasureChanges YViewWatch::readMeasures(zel::config::Scan& scan, ViewScanData& record)
{
    zel::config::Scan* s = &scan;
    MeasureChanges changes;
    const zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs();
    // Without preferences the record's own unit system is used again, so no change of units is
    // reported.
    const int unitSystem = prefs ? intOf(&prefs->unitSystem()) : record.unitSystem();
    changes.units = unitSystem != record.unitSystem();
    const int travel = intOf(s->paths().travelMode());
    changes.travel = travel != record.travelMode();
    const double velocity = numberOf(s->paths().velocity());
    // An exact comparison, so the smallest difference in velocity counts as a change.
    changes.velocity = velocity != record.velocity();
    const auto* sectorial = dynamic_cast<const zel::config::SScan*>(s);
    record.setMeasures(unitSystem, travel, velocity, sectorial ? float(numberOf(sectorial->skewAngle())) : 0.0f);
    return changes;
}

// Fills the record's scan and index axes, frame counts and encoding, and returns true when the
// number of frames or positions differs from what the record held. Three cases: neither encoded
// nor analysed, analysed by frame number, and encoded.
bool YViewWatch::readEncoderAxes(
    zel::config::Config& config, const zel::session::ViewOptions2dData& viewOptions, ViewScanData& record)
{
    zel::config::Config* cfg = &config;
    const zel::session::ViewOptions2dData* options = &viewOptions;
    const zel::config::EncodersConfig* encoders = cfg->encoders();
    const int setup = intOf(encoders->setup());
    const bool encoded = setup == EncoderSetup::ScanAxisOnly || setup == EncoderSetup::ScanAndIndexAxes;
    const bool analysed = cfg->analysis()->value().value();
    // Starts from a copy of the record's axis, so its old count is still there to compare with and
    // fields not set below are kept.
    EncoderAxisRange scanAxis = record.scanAxis();
    const int frames = intOf(options->frameRange());
    if (!encoded) {
        // With no encoder and no analysis nothing is written, so the record keeps its earlier axes
        // and frames.
        if (!analysed)
            return false;
        const int first = intOf(options->frameStart());
        // A step of 1 makes positions plain frame numbers: a first frame of 10 and 50 frames give
        // a start of 10 and an end of 60.
        scanAxis.step = 1.0;
        scanAxis.start = first * scanAxis.step;
        scanAxis.end = frames * scanAxis.step + scanAxis.start;
        // Taken before setFrames() replaces the count it compares with.
        const bool due = frames != record.frameCount();
        record.setFrames(first, intOf(cfg->inspection()->frameQty()), frames);
        // One scan position per frame shown: the ratios and pixel maps count
        // the lines of the picture from it.
        scanAxis.count = qMax(1, frames);
        record.setScanAxis(scanAxis);
        return due;
    }
    const zel::config::EncodersConfig::Encoder* encoder = encoders->scanAxis();
    const double step = numberOf(encoder->step());
    const double firstPos = numberOf(encoder->firstFramePos());
    scanAxis.step = step;
    int first = 0;
    if (!analysed) {
        scanAxis.start = firstPos;
        // The end is the position of the last frame, hence the -1: 101 frames at step 0.5 from 10
        // end at 60.
        scanAxis.end = (intOf(encoder->frameQty()) - 1) * step + firstPos;
    } else {
        first = intOf(options->frameStart());
        // The analysed window is offset from the first frame's position: with step 0.5 and a first
        // position of 10, frame 20 starts at 20, and 11 frames end at 25.
        scanAxis.start = first * step + firstPos;
        scanAxis.end = (frames - 1) * step + scanAxis.start;
    }
    const int total = intOf(encoder->frameQty());
    // The positions the picture holds, from start to end; a frame id moves
    // one index line every scan axis' frames.
    const int positions = analysed ? frames : total;
    // Outside analysis the positions follow the encoder's frame quantity and not the frame range,
    // so both are compared. This must stay ahead of the two writes that follow it.
    const bool due = frames != record.frameCount() || positions != scanAxis.count;
    record.setFrames(first, total, frames);
    scanAxis.count = qMax(1, positions);
    record.setScanAxis(scanAxis);
    int axes = 1;
    // With one axis the record's index axis is left as it was; the axis count of 1 stored below
    // tells readers that it does not apply.
    if (setup == EncoderSetup::ScanAndIndexAxes) {
        const zel::config::EncodersConfig::Encoder* indexAxis = encoders->indexAxis();
        EncoderAxisRange index = record.indexAxis();
        index.start = numberOf(indexAxis->start());
        index.step = numberOf(indexAxis->step());
        index.end = numberOf(indexAxis->stop());
        index.count = qMax(1, intOf(indexAxis->frameQty()));
        record.setIndexAxis(index);
        axes = 2;
    }
    // The total is raised to at least 1, so a frame id can be divided by it to find its index
    // line.
    record.setEncoding(axes, qMax(1, total));
    return due;
}
