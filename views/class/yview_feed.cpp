// The view's data feed: the zone stripes, the view thread's settings and
// runs, the encoder positions.
#include "views/class/yview.h"

#include "views/class/viewthread.h"
#include "views/class/yviewvalues.h"
#include "session/views/options/options2d.h"
#include "views/draw/colorstages.h"
#include "views/draw/ydraw2d.h"
#include "views/process/squareboxprocess.h"
#include "views/process/viewlookups.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstop.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "datasource/steps/steptypes.h"
#include "paramsys/breaker.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>

using zel::param::Param;
using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;
using namespace yviewvalues;

namespace {
bool isMergedKind(int type)
{
    return type >= zel::enums::View2dType::MergedCScan && type <= zel::enums::View2dType::MergedEndEncoded;
}
} // namespace

namespace {
using zel::enums::View2dType;
bool isTopKind(int t) { return t == View2dType::Top || t == View2dType::ScrollingTop || t == View2dType::EncodedTop; }
bool isEndKind(int t) { return t == View2dType::End || t == View2dType::ScrollingEnd || t == View2dType::EncodedEnd; }
bool isMergedTopKind(int t) { return t == View2dType::MergedTop || t == View2dType::MergedTopEncoded; }
bool isCScanKind(int t)
{
    return t == View2dType::CScan || t == View2dType::ScrollingCScan || t == View2dType::EncodedCScan
        || t == View2dType::MergedCScanEncoded;
}
bool isCurveKind(int t) { return t >= View2dType::SensitivityCurve && t <= View2dType::WedgeDelayCurve; }

StripeAxis stripeAxisOf(int type)
{
    if (isTopKind(type))
        return StripeAxis::Top;
    if (isEndKind(type))
        return StripeAxis::End;
    if (isMergedTopKind(type))
        return StripeAxis::MergedTop;
    return StripeAxis::None;
}

// The master cursor's box; a cursor with fewer than four points throws the
// point list's exception.
SquareBox cornersOf(zel::session::Cursor* cursor)
{
    SquareBox box;
    box.x0 = numberOf(cursorPoint(cursor, 0)->xScan());
    box.x2 = numberOf(cursorPoint(cursor, 2)->xScan());
    box.z0 = numberOf(cursorPoint(cursor, 0)->zScan());
    box.z1 = numberOf(cursorPoint(cursor, 1)->zScan());
    return box;
}

// The box a top or end view extracts from: without a box cursor, the whole
// area the beams sample (a view opened with no cursor would show nothing).
SquareBox boxOf(zel::session::Cursor* cursor, zel::config::Scan* scan)
{
    return hasBoxCorners(cursor) ? cornersOf(cursor) : beamsArea(scan->focalLaws().interExitPointList()->value());
}

double indexLengthOf(zel::config::Config* config)
{
    zel::config::EncodersConfig::Encoder* axis = config->encoders()->indexAxis();
    return numberOf(axis->stop()) - numberOf(axis->start());
}

// The largest minus the smallest footprint boundary of the first and the
// last beam; 0 without exit records.
double exitPointSpan(const QVector<zel::config::Scan::InterExitPoint>& points)
{
    if (points.isEmpty())
        return 0.0;
    const auto& a = points.first();
    const auto& b = points.last();
    const double xs[] = {a.zoneStart.x(), a.zoneStop.x(), b.zoneStart.x(), b.zoneStop.x()};
    return *std::max_element(std::begin(xs), std::end(xs)) - *std::min_element(std::begin(xs), std::end(xs));
}
} // namespace

void YView::calculateNbBucketStripes()
{
    const int step = firstStepType();
    if (step != zel::datasource::SpaceEnvelopeZoneExtractorType
        && step != zel::datasource::SpaceGatedZoneEnvelopeExtractorType) {
        mData.setStripeCount(1);
        return;
    }
    const int type = mViewType;
    const int limit = orientationLimit();
    try {
        Transaction guard(true);
        int n = mData.stripeCount();
        bool common = false;
        if (isCurveKind(type)) {
            n = intOf(scan()->elements().beamQty());
        } else if (isTopKind(type) || isEndKind(type)) {
            zel::session::Cursor* cursor = masterCursor();
            if (!cursor)
                throw zel::param::ChildNotFoundException(QStringLiteral("no master cursor"));
            const SquareBox box = boxOf(cursor, scan());
            n = boxStripeCount(isTopKind(type) ? box.width() : box.height(), limit);
            common = true;
        } else if (isMergedTopKind(type)) {
            n = std::max(1, limit);
            common = true;
        } else if (isCScanKind(type) || type == View2dType::MergedCScan) {
            zel::config::Scan* s = scan();
            const bool mono = s->isMono();
            const double span = exitPointSpan(s->focalLaws().interExitPointList()->value());
            const int samples = mono ? 1 : int(indexLengthOf(config()) + span);
            if (type == View2dType::MergedCScan) {
                n = mono ? intOf(config()->encoders()->indexAxis()->frameQty()) : std::max(1, limit);
                n = std::max(1, n);
                mData.setSampleRange(0, n - 1);
            } else {
                n = intOf(s->elements().beamQty());
                // The pixel lines one index position paints in a merged
                // encoded view: the probe's share of the index extent.
                if (samples > 0)
                    mData.setIndexBandLines(double(unsigned(span / samples * limit)));
            }
            mScan.setSamplesPerBeam(samples);
        }
        if (common)
            setStripeCount(std::max(1, n), true);
        else
            mData.setStripeCount(std::max(1, n));
    } catch (const zel::Exception& e) {
        // A box that is gone or has too few points counts as none.
        zel::logger::error(QStringLiteral("error in calculateNbBucketStripes: ") + e.message());
        mData.setStripeCount(1);
    }
}

void YView::setStripeCount(int count, bool samplesAreStripes)
{
    mData.setStripeCount(count);
    mData.setSampleRange(0, count - 1);
    if (samplesAreStripes)
        mScan.setSamplesPerBeam(count);
}

void YView::setThicknessReferenced(bool on)
{
    mScan.setThicknessReferenced(on);
}

void YView::extractSquareBox(Transaction&, zel::datasource::ExtractorSettings& settings)
{
    try {
        Transaction guard(true);
        zel::session::Cursor* cursor = masterCursor();
        if (!cursor)
            throw zel::param::ChildNotFoundException(QStringLiteral("no master cursor"));
        settings.amplitudeThreshold = pointAmplitudeLevel(cursorPoint(cursor, 0));
        settings.absoluteTrigger = cursor->isAbsoluteTriggered()->value().value();
        zel::config::Scan* s = scan();
        const int beams = intOf(s->elements().beamQty());
        const int buckets = intOf(s->sampling().bucketsPerBeam());
        const StripeAxis axis = stripeAxisOf(mViewType);
        // Only the kinds that cut stripes take the whole area for no box.
        const SquareBox box = axis == StripeAxis::None ? cornersOf(cursor) : boxOf(cursor, s);
        if (box.width() <= 0.0 || box.height() <= 0.0)
            return;
        mSizing.apply();
        const QVector<zel::config::Scan::InterExitPoint> points = s->focalLaws().interExitPointList()->value();
        // A scan being set up may have no exit points yet; the settings are
        // built again on every change, so one line per state of the scan.
        const QString cause = QStringLiteral("YView::extractSquareBox|%1|%2|%3")
                                  .arg(s->path())
                                  .arg(s->lastChangeStamp(true, true))
                                  .arg(beams);
        if (points.isEmpty()) {
            zel::logger::logOnce(zel::logger::LevelInfo, cause,
                QCoreApplication::translate("YView", "No exit points found, can't extract box."));
            settings.stripes.clear();
            return;
        }
        if (points.size() != beams) {
            zel::logger::logOnce(zel::logger::LevelWarn, cause,
                QCoreApplication::translate("YView", "Exit points not in sync with beamQty, can't extract box."));
            settings.stripes.clear();
            return;
        }
        const double indexLength = axis == StripeAxis::MergedTop ? indexLengthOf(config()) : 0.0;
        double depthStart = mData.colorAxisStart(), depthExtent = mData.colorAxisSpan();
        settings.stripes = boxBucketStripes(axis, box, mData.stripeCount(), points, buckets,
            zel::config::SampleAxis::of(s).alongWindow(
                s->paths().startPath()->value().value(), s->paths().rangePath()->value().value()),
            indexLength, depthStart, depthExtent);
        mData.setColorAxis(depthStart, depthExtent);
    } catch (const zel::Exception& e) {
        // The settings builders run from a slot: no exception leaves here. A
        // box with too few points counts as none.
        zel::logger::error(QStringLiteral("YView::extractSquareBox: ") + e.message());
        settings.stripes.clear();
    }
}

void YView::pushSettings()
{
    // A view whose feed has not started draws nothing yet: its first size
    // starts the feed with the settings of then. A frame shows its view
    // before it has one, and the thread was sent them twice.
    if (!mInitialising.load() && mDataFeedStarted.load())
        updateViewThreadSettings();
}

void YView::updateViewThreadSettings()
{
    if (widgetIsDestroying() || !mViewThread)
        return;
    zel::logger::logExceptions(QStringLiteral("YView::updateViewThreadSettings"), [this] {
        DatafeedMutexLocker lock(this);
        Transaction guard;
        mWatch.masterCursor()->setValue(false);
        zel::datasource::ReaderSettings reader;
        zel::datasource::ExtractorSettings extractor;
        zel::datasource::TransformerSettings transformer;
        zel::datasource::CumulatorSettings cumulator;
        const bool analysis = mScan.isAnalysis();
        if (analysis)
            readerSettings(guard, reader);
        extractorSettings(guard, extractor);
        transformerSettings(guard, transformer);
        cumulatorSettings(guard, cumulator);
        ViewThread* thread = mViewThread;
        const bool ok = analysis
            ? thread->post([=] { thread->setSettingsAnalysis(reader, extractor, transformer, cumulator); })
            : thread->post([=] { thread->setSettingsLive(extractor, transformer, cumulator); });
        if (!ok)
            zel::logger::error(QStringLiteral("Can't call setSettings slot of mViewThread"));
    });
    if (isMergedKind(mViewType))
        QMetaObject::invokeMethod(mRenderer.refreshTimer(), "start", Qt::QueuedConnection, Q_ARG(int, 500));
    else
        executeViewThread();
}

void YView::setEncoderPositionsQueued(double index, double scan)
{
    zel::logger::logExceptions(QStringLiteral("YView::setEncoderPositionsQueued"),
        [&] { setEncoderPositions(index, scan, mScan.thirdPosition()); });
}

void YView::executeViewThread()
{
    if (widgetIsDestroying() || !mViewThread)
        return;
    zel::logger::logExceptions(QStringLiteral("YView::executeViewThread"), [this] {
        DatafeedMutexLocker lock(this);
        if (!mScan.isAnalysis()) {
            replayShownFrame();
            return;
        }
        if (!QMetaObject::invokeMethod(mViewThread, "requestPipelineAnalysisExec", Qt::QueuedConnection))
            zel::logger::error(QStringLiteral("Can't call requestPipelineAnalysisExec slot of mViewThread"));
    });
    if (mScan.isAnalysis())
        refreshEncPos();
}

void YView::refreshData()
{
    refreshRecordedBy("requestCumulatedSlicesExec");
}

void YView::refreshCursorResults()
{
    // Recorded data: the picture stays as it is, and only the cursors search
    // the slices it shows again. Drawn anew for every cursor taken in, each
    // view drew twice as its cursors joined, and once more per step of a drag.
    refreshRecordedBy("requestCursorSearch");
}

void YView::refreshRecordedBy(const char* request)
{
    if (mInitialising.load() || widgetIsDestroying() || !mViewThread)
        return;
    if (mScan.isAnalysis()) {
        if (!QMetaObject::invokeMethod(mViewThread, request, Qt::QueuedConnection))
            zel::logger::error(
                QStringLiteral("Can't call %1 slot of mViewThread").arg(QLatin1String(request)));
        return;
    }
    replayShownFrame();
}

void YView::replayShownFrame()
{
    zel::session::Frame frame;
    int state = 0;
    {
        Transaction guard(true);
        state = config()->userState()->value().toInt();
        if (state == zel::enums::UserState::Pause)
            frame = session()->currentFrame();
    }
    ViewThread* thread = mViewThread;
    if (state == zel::enums::UserState::Pause)
        thread->post([thread, frame] { thread->executePipelineLive(frame); });
    else if (state == zel::enums::UserState::Stop)
        thread->post([thread] { thread->replayLastFrame(); });
}

void YView::restartDataFeed()
{
    {
        DatafeedMutexLocker lock(this);
        if (mData.width() == 0 || mData.height() == 0)
            return;
        updateParamSysCritical();
        // What a peak derives from besides the data may have changed.
        cursorManager().forgetWrittenPeaks();
        rebuildRenderStages();
        computeLimits();
        clearBuffers();
        updateViewThreadSettings();
        mDataFeedStarted.store(true);
        notify(0);
    }
    // Qt has no priority of its own on Linux to inherit: the default.
    if (mViewThread && !mViewThread->isRunning())
        mViewThread->start();
}

void YView::setViewThreadPriority(QThread::Priority priority)
{
    if (mViewThread)
        mViewThread->setPriority(priority);
}

void YView::readerSettings(Transaction&, zel::datasource::ReaderSettings& settings)
{
    Transaction guard(true);
    settings.storage = &file()->storage();
}

void YView::extractorSettings(Transaction&, zel::datasource::ExtractorSettings& settings)
{
    Transaction guard(true);
    bool culling = false;
    try {
        // Options without the culling choice cull nothing.
        if (const Param* choice = viewEntry()->options()->iftCulling())
            culling = valueOf(choice).toBool();
    } catch (const zel::Exception&) {
        // Nor does a view whose entry is gone.
    }
    YViewFeed::scanExtractorSettings(*scan(), culling, settings);
}

void YView::transformerSettings(Transaction&, zel::datasource::TransformerSettings& settings)
{
    Transaction guard(true);
    YViewFeed::scanTransformerSettings(*scan(), mScan.rectification(), settings);
}

void YView::setEncoderPositions(double index, double scan, double third)
{
    bool indexOnly = false;
    for (const ViewPositionAxis& a : positionAxes()) {
        if (a.axisKind == zel::enums::Axis::IndexEncoder)
            indexOnly = true;
    }
    for (const ViewPositionAxis& a : positionAxes()) {
        if (a.axisKind == zel::enums::Axis::ScanEncoder)
            indexOnly = false;
    }
    if (indexOnly && !mScan.isAnalysis()) {
        // Read, end the transaction, then lock: the data-feed lock comes first.
        bool otherLine = false;
        {
            Transaction guard(true);
            // The encoder's own grid: a frame's line reaches half a step to
            // either side of it.
            const zel::config::EncodersConfig::Encoder* indexAxis = config()->encoders()->indexAxis();
            otherLine = indexAxis->frameIndexAt(mScan.indexAxis().position) != indexAxis->frameIndexAt(index);
        }
        if (otherLine)
            clearLockedBuffer();
    }
    {
        DatafeedMutexLocker lock(this);
        mScan.setEncoderPositions(index, scan, third);
    }
    notify(9);
    notify(0);
}

void YView::clearLockedBuffer()
{
    DatafeedMutexLocker lock(this);
    if (mData.drawer())
        y2dClearBuffer(mData.drawer());
    clearDisplay();
    // The colours go, the buffer keeps its size: the new line's slices colour
    // into it. A buffer of no elements would paint every later column in
    // the fill colour (black) until the next resize.
    resizeColorBuffer(mData, mData.colorBufferSize(), 0);
}

void YView::refreshEncPos()
{
    zel::logger::logExceptions(QStringLiteral("YView::refreshEncPos"), [this] {
        if (mScan.isAnalysis()) {
            double index = 0.0, scanPos = 0.0;
            bool found = false;
            {
                Transaction guard;
                zel::session::Cursor* cursor = masterCursor();
                if (cursor && !cursor->points()->children().isEmpty()) {
                    auto* point = static_cast<zel::session::CursorPos*>(cursor->points()->children().first());
                    index = numberOf(point->indexEncoder());
                    scanPos = numberOf(point->scanEncoder());
                    found = true;
                }
            }
            if (found)
                setEncoderPositions(index, scanPos, 0.0);
        }
    });
    notify(9);
}
