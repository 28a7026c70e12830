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
#include "config/scans/scan_elements.h"
#include "config/scans/scan_gain.h"
#include "config/scans/scan_ift.h"
#include "config/scans/scan_paths.h"
#include "config/scans/scan_sampling.h"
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
    if (mMasterCursor)
        return;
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
    if (!mMasterCursor && !mBasic)
        return;
    zel::catchAll(
        [this] {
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
    mMasterCursor = nullptr;
    mBasic = mCritical = mMeasure = mRuntime = nullptr;
    mZoneParams = mClear = mPalette = nullptr;
}

void YViewWatch::forgetAll()
{
    zel::param::Breaker* breakers[] = {mMasterCursor, mBasic, mCritical, mMeasure, mRuntime, mClear, mZoneParams, mPalette};
    for (zel::param::Breaker* b : breakers)
        b->removeAllDependencies();
}

void YViewWatch::watch(zel::param::Breaker* breaker, std::initializer_list<Param*> leaves)
{
    for (Param* leaf : leaves) {
        if (leaf)
            breaker->addDependency(leaf);
    }
}

void YViewWatch::watchCommonLeaves(const Sources& sources)
{
    zel::config::Config* cfg = sources.config;
    zel::config::Scan* s = sources.scan;
    zel::session::ViewOptions2dData* options = sources.options;
    zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs();
    zel::config::EncodersConfig* encoders = cfg->encoders();
    zel::config::EncodersConfig::Encoder* scanAxis = encoders->scanAxis();
    zel::config::EncodersConfig::Encoder* indexAxis = encoders->indexAxis();
    const int setup = encoders->setup()->value().toInt();
    const bool encoded = setup == EncoderSetup::ScanAxisOnly || setup == EncoderSetup::ScanAndIndexAxes;
    const bool analysed = cfg->analysis()->value().value();
    if (prefs) {
        watch(mCritical, {&prefs->uiPalette()});
        watch(mMeasure, {&prefs->unitSystem()});
    }
    watch(mCritical, {cfg->inspection()->encodedAxisReference()});
    watch(mCritical, {options->partOverlay(), options->nbSkips(), options->orientation(),
        options->scrollingMode(), options->encodedScrollingMode(), options->depthPathMode(), options->depthPath()});
    if (analysed)
        watch(mCritical, {options->frameStart(), options->frameRange()});
    watch(mCritical, {s->paths().startPath(), s->paths().rangePath(), s->sampling().bucketsPerBeam(), s->sampling().samplesPerBeam(), s->elements().beamQty(),
        s->gain().signalRectification()});
    // Where the samples lie: the clock, the ratio and the rounded start.
    watch(mCritical, {s->sampling().acquisitionFreq(), s->sampling().subSampling(), s->paths().delayOffset()});
    if (auto* sectorial = dynamic_cast<zel::config::SScan*>(s)) {
        watch(mCritical, {sectorial->startAngle(), sectorial->stopAngleAdj(), sectorial->angularResolution()});
        watch(mMeasure, {sectorial->skewAngle()});
    }
    if (auto* linear = dynamic_cast<zel::config::LScan*>(s))
        watch(mCritical, {linear->angle()});
    watch(mBasic, {encoders->setup()});
    if (encoded) {
        watch(mRuntime, {scanAxis->start(), scanAxis->stop()});
        if (analysed)
            watch(mRuntime, {options->frameStart(), options->frameRange()});
        watch(mRuntime, {scanAxis->step(), scanAxis->invert()});
        if (setup == EncoderSetup::ScanAndIndexAxes)
            watch(mRuntime, {indexAxis->start(), indexAxis->stop(), indexAxis->step(), indexAxis->invert()});
    } else if (analysed) {
        watch(mRuntime, {scanAxis->start(), scanAxis->step(), scanAxis->stop()});
        watch(mRuntime, {options->frameStart(), options->frameRange()});
    }
    if (sources.probe->wedgePos())
        watch(mMeasure, {sources.probe->wedgePos()->rotationZ()});
    watch(mMeasure, {s->paths().travelMode(), s->paths().velocity()});
    watch(mMeasure, {options->aspectRatioModeToggle()});
    watch(mBasic, {s->gain().gain()});
    watch(mBasic, {cfg->part()->thickness()});
    for (int kind : sources.positionAxisKinds) {
        if (!analysed
            && (kind == zel::enums::Axis::ScanEncoder || kind == zel::enums::Axis::IndexEncoder
                || kind == zel::enums::Axis::Frame))
            continue;
        const zel::cursor::Axis axis(kind);
        for (Param* point : sources.master->points()->children()) {
            if (zel::param::Leaf* leaf = axis.leafOf(*static_cast<zel::session::CursorPos*>(point)))
                mMasterCursor->addDependency(leaf);
        }
    }
    watch(mMasterCursor,
        {s->ift().iftActive(), s->ift().iftGateStart(), s->ift().iftGateRange(), s->ift().iftGateThreshold()});
    watch(mMasterCursor, {options->iftCulling()});
    watch(mMasterCursor, {s->gain().softwareGain()});
    if (auto* tofd = dynamic_cast<zel::config::TOFD*>(s))
        watch(mMasterCursor, {tofd->lwRemovalActive(), tofd->lwRemovalIndicators(), tofd->lwRemovalThreshold(),
            tofd->lwRemovalZoneStart(), tofd->lwRemovalZoneRange()});
    auto* phased = dynamic_cast<zel::config::ScanPA*>(s);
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

YViewWatch::ShapeChanges YViewWatch::readScanShape(
    zel::config::Config& config, zel::config::Scan& scan, ViewScanData& record, ViewRenderData& data)
{
    zel::config::Scan* s = &scan;
    ShapeChanges changes;
    record.mScanType = s->classType();
    // The window the samples span, where the digitiser took them: the view
    // maps its samples and paths over it.
    const zel::config::SampleAxis axis = zel::config::SampleAxis::of(s);
    record.mStartPath = float(axis.start());
    record.mStopPath = float(axis.pathOf(qMax(1, intOf(s->sampling().bucketsPerBeam()))));
    if (const auto* sectorial = dynamic_cast<const zel::config::SScan*>(s)) {
        record.mStartAngle = float(numberOf(sectorial->startAngle()));
        record.mStopAngle = float(numberOf(sectorial->stopAngleAdj()));
    } else if (const auto* linear = dynamic_cast<const zel::config::LScan*>(s)) {
        record.mStartAngle = record.mStopAngle = float(numberOf(linear->angle()));
    }
    record.mStartAngleRad = record.mStartAngle * 0.017453292f;
    record.mStopAngleRad = record.mStopAngle * 0.017453292f;
    const int samples = qMax(1, intOf(s->sampling().bucketsPerBeam()));
    if (samples != record.mSamplesPerBeam) {
        record.mSamplesPerBeam = samples;
        data.mFirstSample = 0;
        data.mLastSample = samples - 1;
        changes.samples = true;
    }
    const int beams = qMax(1, intOf(s->elements().beamQty()));
    if (beams != record.mBeamCount) {
        record.mBeamCount = beams;
        data.mFirstBeam = 0;
        data.mLastBeam = beams - 1;
        changes.beams = true;
    }
    record.mRectification = intOf(s->gain().signalRectification());
    record.mDataResolution = intOf(config.inspection()->dataRes());
    if (record.mDataResolution == 1) {
        record.mAmplitudeLevels = 16377;
        data.mAmplitudeMin = record.mRectification == zel::enums::Scan::SignalRectification::None ? -16376 : 0;
        data.mAmplitudeMax = 16376;
    } else {
        zel::logger::error(QStringLiteral("Unsupported DataResolution"));
    }
    return changes;
}

YViewWatch::MeasureChanges YViewWatch::readMeasures(zel::config::Scan& scan, ViewScanData& record)
{
    zel::config::Scan* s = &scan;
    MeasureChanges changes;
    const zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs();
    const int unitSystem = prefs ? intOf(&prefs->unitSystem()) : record.mUnitSystem;
    if (unitSystem != record.mUnitSystem) {
        record.mUnitSystem = unitSystem;
        changes.units = true;
    }
    const int travel = intOf(s->paths().travelMode());
    if (travel != record.mTravelMode) {
        record.mTravelMode = travel;
        changes.travel = true;
    }
    const double velocity = numberOf(s->paths().velocity());
    if (velocity != record.mVelocity) {
        record.mVelocity = velocity;
        changes.velocity = true;
    }
    const auto* sectorial = dynamic_cast<const zel::config::SScan*>(s);
    record.mSkew = sectorial ? float(numberOf(sectorial->skewAngle())) : 0.0f;
    record.mSkewRad = record.mSkew * 0.017453292f;
    return changes;
}

bool YViewWatch::readEncoderAxes(
    zel::config::Config& config, const zel::session::ViewOptions2dData& viewOptions, ViewScanData& record)
{
    zel::config::Config* cfg = &config;
    const zel::session::ViewOptions2dData* options = &viewOptions;
    bool due = false;
    const zel::config::EncodersConfig* encoders = cfg->encoders();
    const int setup = intOf(encoders->setup());
    const bool encoded = setup == EncoderSetup::ScanAxisOnly || setup == EncoderSetup::ScanAndIndexAxes;
    const bool analysed = cfg->analysis()->value().value();
    if (!encoded) {
        if (!analysed)
            return false;
        record.mFirstFrame = intOf(options->frameStart());
        record.mScanAxis.step = 1.0;
        record.mScanAxis.start = record.mFirstFrame * record.mScanAxis.step;
        record.mScanAxis.end = intOf(options->frameRange()) * record.mScanAxis.step + record.mScanAxis.start;
        record.mLineCount = 1;
        record.mTotalFrameCount = intOf(cfg->inspection()->frameQty());
        const int frames = intOf(options->frameRange());
        due = frames != record.mFrameCount;
        record.mFrameCount = frames;
        // One scan position per frame shown: the ratios and pixel maps count
        // the lines of the picture from it.
        record.mScanAxis.count = qMax(1, frames);
        return due;
    }
    const zel::config::EncodersConfig::Encoder* scanAxis = encoders->scanAxis();
    const double step = numberOf(scanAxis->step());
    const double firstPos = numberOf(scanAxis->firstFramePos());
    record.mScanAxis.step = step;
    if (!analysed) {
        record.mFirstFrame = 0;
        record.mScanAxis.start = firstPos;
        record.mScanAxis.end = (intOf(scanAxis->frameQty()) - 1) * step + firstPos;
    } else {
        record.mFirstFrame = intOf(options->frameStart());
        record.mScanAxis.start = record.mFirstFrame * step + firstPos;
        record.mScanAxis.end = (intOf(options->frameRange()) - 1) * step + record.mScanAxis.start;
    }
    record.mEncodedAxisFlag = 1;
    record.mLineCount = 1;
    record.mTotalFrameCount = intOf(scanAxis->frameQty());
    const int frames = intOf(options->frameRange());
    // The positions the picture holds, from start to end; a frame id moves
    // one index line every scan axis' frames.
    const int positions = analysed ? frames : record.mTotalFrameCount;
    due = frames != record.mFrameCount || positions != record.mScanAxis.count;
    record.mFrameCount = frames;
    record.mScanAxis.count = qMax(1, positions);
    record.mFramesPerIndexStep = qMax(1, record.mTotalFrameCount);
    record.mEncoderAxisCount = 1;
    if (setup == EncoderSetup::ScanAndIndexAxes) {
        const zel::config::EncodersConfig::Encoder* indexAxis = encoders->indexAxis();
        record.mIndexAxis.start = numberOf(indexAxis->start());
        record.mIndexAxis.step = numberOf(indexAxis->step());
        record.mIndexAxis.end = numberOf(indexAxis->stop());
        record.mIndexAxis.count = qMax(1, intOf(indexAxis->frameQty()));
        record.mEncoderAxisCount = 2;
    }
    return due;
}
