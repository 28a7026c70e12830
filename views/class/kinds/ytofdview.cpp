/*
 * Shows one index line of a recorded TOFD scan, frames against depth samples. The reader settings
 * ask for the whole line under the master cursor, the extractor settings place the straightening
 * gate and its bands, the transformer settings express the sample axis in time for the
 * lateral-wave removal, and the cumulator settings pass on the displayed window. Cursors convert
 * through the cached mTofdRelation, which both parameter updates invalidate before the base class
 * runs. A scan that is not TOFD keeps the base settings and gets no bands.
 */
#include "views/class/kinds/ytofdview.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/gridstages.h"
#include "views/draw/viewproperties.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"
#include "views/process/viewlookups.h"

#include "config/scans/sampleaxis.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/tofd.h"
#include "datasource/cumulators/funnelcumulator.h"
#include "datasource/extractors/beamextractor.h"
#include "datasource/transformers/lwremovertransformer.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/breaker.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

using zel::session::DatafeedMutexLocker;

YTOFDView::YTOFDView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YNCView(zel::enums::View2dType::TOFD, fileId, scanRefId, false, true,
        zel::cursor::Axis(zel::enums::Axis::ScanEncoder), zel::cursor::Axis(zel::enums::Axis::Z), masterCursorName,
        steps())
{
    sizing().setKind(YViewSizing::Kind::FrameBySample);
}

YTOFDView::~YTOFDView()
{
    // Done here, while mTofdRelation and this class's overrides still exist; from a base
    // destructor, virtual calls would no longer reach them.
    disconnectDataFeed();
}

// Static because the constructor passes the result to the base class before this object exists.
// Soft gain is listed ahead of the lateral-wave removal, and the funnel cumulator closes the list.
QList<zel::datasource::StepCreator*> YTOFDView::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(BeamExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<TransformerStepCreator*>(LWRemoverTransformer::creator()),
        const_cast<CumulatorStepCreator*>(FunnelCumulator::creator())};
}

QList<ViewPositionAxis> YTOFDView::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::IndexEncoder});
}

void YTOFDView::computeLimits()
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        CalculateRatioLinesSamples(scanData(), renderRecord());
}

// Horizontal orientation puts the scan axis across and vertical orientation puts depth there.
// verticalRange makes the opposite choice, so the two must change together. With neither
// orientation the lambda leaves first and second as they came.
void YTOFDView::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForScanAxis(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindVLimitsForTOFD(scanData(), renderRecord(), first, second);
    });
}

void YTOFDView::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindVLimitsForTOFD(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForScanAxis(scanData(), renderRecord(), first, second);
    });
}

void YTOFDView::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    zel::logger::logExceptions(QStringLiteral("YTOFDView::cursorPosToPixel"), [&] {
        zel::param::Transaction guard(true);
        const zel::interpolation::PiecewiseInterpolant* relation = mTofdRelation.get(*this);
        if (!relation || !mViewProperties)
            return;
        // The picture starts at the first displayed frame: with firstFrame 200, a cursor at frame
        // 250 gives 50. The inverse relation turns the cursor's depth back into a position along
        // the A-scan.
        const double frame = pointValue(pos->scanFrame()) - scanData().firstFrame();
        projectionsupport::tofdFramePixel(
            *this, frame, mViewProperties->mPixelsPerLine, relation->inverse(pointValue(pos->zScan())), x, y);
    });
    mirrorPoint(x, y);
}

void YTOFDView::dataPointToPixel(ViewDataPoint& point)
{
    // Frames along the scan axis, as the picture runs them.
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYFromDataPointForEncoded(scanData(), renderRecord(), point);
    mirrorPoint(point.x, point.y);
}

void YTOFDView::clearBuffers()
{
    // The frame calls this while the view thread's stages read the maps.
    DatafeedMutexLocker lock(this);
    // The one lock spans the base clear and the map build, so a stage holding the same lock cannot
    // run between them.
    YNCView::clearBuffers();
    if (isHorizontalOrientation() || isVerticalOrientation())
        BuildPixelMapForBScan(scanData(), renderRecord());
}

void YTOFDView::appendColorStages(QList<RenderStage>& stages)
{
    // Any other data resolution adds no colour stage here.
    if (scanData().dataResolution() == 1)
        stages.append(&colorAndDrawStripeList16Bits);
}

void YTOFDView::appendOverlayStages(QList<RenderStage>& stages)
{
    // The bands, not the grid.
    stages.append(&drawOverlayPolygons);
}

void YTOFDView::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    // Replaces whatever frame list the base class filled in, so this has to follow the base call.
    settings.frameIds = lineFrameIds();
}

QList<quint32> YTOFDView::lineFrameIds()
{
    // Stays empty without a master cursor or when a cursor child is not found; other exceptions
    // pass through to the caller.
    QList<quint32> ids;
    try {
        zel::param::Transaction guard(true);
        zel::session::Cursor* cursor = masterCursor();
        if (!cursor)
            return ids;
        // The whole index line; the funnel keeps the displayed window. A file
        // recorded in time has a single line of all its frames (its index
        // step stays at one frame).
        const qint64 line = qint64(pointValue(cursorPoint(cursor, 0)->indexFrame()));
        const qint64 n = qMax(scanData().framesPerIndexStep(), scanData().totalFrameCount());
        for (qint64 k = 0; k < n; ++k) {
            if (line * n + k >= 0)
                ids.append(quint32(line * n + k));
        }
    } catch (const zel::param::ChildNotFoundException&) {
        // No cursor point: no frame is read.
    }
    return ids;
}

void YTOFDView::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    // The base gives the beam and sample counts the extractor needs; the
    // TOFD settings come on top.
    YView::extractorSettings(t, settings);
    // Cleared before the scan type is checked, so old bands go even when the method returns early,
    // and repeated calls do not pile them up.
    renderRecord().clearOverlays();
    zel::param::Transaction guard(true);
    const zel::config::TOFD* tofd = TofdRelation::tofdScan(*this);
    if (!tofd) {
        reportNotTofd();
        return;
    }
    const double start = tofd->startTime()->value().value();
    const double stop = tofd->stopTime()->value().value();
    // The parameter t is a time here and hides the transaction of the same name.
    const auto fraction = [&](double t) { return projectionsupport::timeFraction(start, stop, t); };
    zel::datasource::GateWindow& sync = settings.iftGate;
    // Drops the gate the base class prepared; when straightening is off, the gate is left at its
    // defaults, disabled.
    sync = zel::datasource::GateWindow();
    sync.enabled = tofd->activateStraightening()->value().value();
    if (sync.enabled) {
        double lateral = tofd->lateralWavePosition()->value().value();
        double tolerance = tofd->lateralWaveIFTTolerance()->value().value();
        // Changes both values in place, so the gate window and the indicator band below are built
        // from the same position and tolerance.
        straighteningAt(*tofd, lateral, tolerance);
        const projectionsupport::StraighteningWindow window = projectionsupport::straighteningWindow(
            start, stop, lateral, tolerance, double(tofd->sampling().bucketsPerBeam()->value().value()));
        sync.first = window.first;
        sync.last = window.last;
        sync.reference = window.reference;
        // The threshold carries the peak's polarity as a sign: 1 for positive, -1 for any other
        // setting.
        sync.threshold = tofd->lateralWaveIFTPeakPolarity()->value().value() == zel::enums::LWPeakPolarity::Positive
            ? qint16(1)
            : qint16(-1);
        if (tofd->showStraighteningIndicators()->value().value()) {
            addOverlayBand(
                fraction(lateral - tolerance), fraction(lateral + tolerance), QColor(0, 128, 0, 64));
        }
    }
    // Independent of straightening: the removal zone gets its band when both the removal and its
    // indicators are on.
    if (tofd->lwRemovalActive()->value().value() && tofd->lwRemovalIndicators()->value().value()) {
        const double zoneStart = tofd->lwRemovalZoneStart()->value().value();
        const double zoneEnd = zoneStart + tofd->lwRemovalZoneRange()->value().value();
        addOverlayBand(fraction(zoneStart), fraction(zoneEnd), QColor(255, 165, 0, 80));
    }
}

void YTOFDView::straighteningAt(const zel::config::TOFD& tofd, double& lateral, double& tolerance)
{
    // The wave is looked for where the depths take it, with the tolerance
    // asked for kept inside the window, as the panel shows it.
    const double at = tofd.straighteningPosition();
    if (at == lateral)
        return;
    lateral = at;
    // With a window from 10 to 30, a position of 14 and a requested tolerance of 6, the result is
    // min(6, min(4, 16)) = 4, so the search starts no earlier than the window. The requested
    // tolerance is used because the placed one belongs to the other position.
    tolerance = qMin(tofd.lateralWaveIFTTolerance()->requested().value(),
        qMin(lateral - tofd.startTime()->value().value(), tofd.stopTime()->value().value() - lateral));
}

void YTOFDView::transformerSettings(zel::param::Transaction& t, zel::datasource::TransformerSettings& settings)
{
    YView::transformerSettings(t, settings);
    zel::param::Transaction guard(true);
    const zel::config::TOFD* tofd = TofdRelation::tofdScan(*this);
    if (!tofd)
        return;
    // The zone is given in microseconds: the samples' times must be too, not
    // sound paths in millimetres.
    // The samples' paths of the scan's axis carried onto the time window.
    const double startTime = tofd->startTime()->value().value();
    const double rangeTime = tofd->rangeTime()->value().value();
    const double startPath = tofd->paths().startPath()->value().value();
    const double rangePath = tofd->paths().rangePath()->value().value();
    // A zero path range gives a factor of 0 instead of a division by zero; the start then falls
    // back to startTime and the spacing becomes 0.
    const double perPath = rangePath != 0.0 ? rangeTime / rangePath : 0.0;
    const zel::config::SampleAxis axis = zel::config::SampleAxis::of(tofd);
    // With a path range of 60 over a time range of 20, perPath is 1/3: an axis starting 6 past
    // startPath begins 2 after startTime.
    settings.ascanStart = startTime + (axis.start() - startPath) * perPath;
    settings.ascanRange = rangeTime;
    settings.ascanSpacing = axis.spacing() * perPath;
    // One batch of all the line's A-scans, every frame read giving one slice:
    // the reference is the mean of the quiet ones among them. A batch of one
    // A-scan has no quieter one and would remove nothing.
    settings.lwBatchSize = qMax(1, lineFrameIds().size());
}

// The reader delivers the index line from its first frame, so the funnel is told how many slices
// to skip and how many to keep: firstFrame 40 and frameCount 200 skip 40 and keep 200.
void YTOFDView::cumulatorSettings(zel::param::Transaction&, zel::datasource::CumulatorSettings& settings)
{
    settings.skipQty = scanData().firstFrame();
    settings.sliceQty = scanData().frameCount();
    settings.lastRow = scanData().framesPerIndexStep();
}

void YTOFDView::subscribeToParamSys()
{
    YNCView::subscribeToParamSys();
    zel::logger::logExceptions(QStringLiteral("YTOFDView::subscribeToParamSys"), [this] {
        zel::param::Transaction guard;
        zel::config::TOFD* tofd = TofdRelation::tofdScan(*this);
        if (!tofd) {
            reportNotTofd();
            return;
        }
        // These parameters shape the gate and its band in extractorSettings, so they go on the
        // critical watcher; the depth relation only concerns cursors and goes on the measure
        // watcher.
        watch().critical()->addDependency(tofd->lateralWavePosition());
        watch().critical()->addDependency(tofd->activateStraightening());
        watch().critical()->addDependency(tofd->lateralWaveIFTTolerance());
        watch().critical()->addDependency(tofd->lateralWaveIFTPeakPolarity());
        watch().critical()->addDependency(tofd->showStraighteningIndicators());
        // The cursors' depth relation follows the part too.
        TofdRelation::watch(*this, watch().measure());
    });
}

void YTOFDView::updateParamSysCritical()
{
    // Invalidated before the base update, so that a cursor converted during it does not use the
    // relation from before the change. updateParamSysMeasure keeps the same order.
    mTofdRelation.invalidate();
    YNCView::updateParamSysCritical();
}

void YTOFDView::updateParamSysMeasure()
{
    mTofdRelation.invalidate();
    YNCView::updateParamSysMeasure();
}

// The fractions scale the depth side of the image while the band spans the full other side. In
// horizontal orientation, a height of 400 with a = 0.25 and b = 0.5 fills y from 100 to 200. The
// first corner is repeated to close the outline. The band is stored in pixels of the current image
// size.
void YTOFDView::addOverlayBand(double a, double b, const QColor& color)
{
    const double w = renderData().width();
    const double v = renderData().height();
    QPolygonF band;
    if (isHorizontalOrientation())
        band << QPointF(0, v * a) << QPointF(w, v * a) << QPointF(w, v * b) << QPointF(0, v * b) << QPointF(0, v * a);
    else if (isVerticalOrientation())
        band << QPointF(w * a, 0) << QPointF(w * a, v) << QPointF(w * b, v) << QPointF(w * b, 0) << QPointF(w * a, 0);
    else
        return;
    renderRecord().addOverlay(band, color);
}

void YTOFDView::reportNotTofd()
{
    if (mNotTofdReported)
        return;
    // Shared by extractorSettings, which can run many times, and subscribeToParamSys, so the log
    // gets one line per view object.
    mNotTofdReported = true;
    zel::logger::error(QStringLiteral("%1: the scan %2 is not a TOFD scan: no straightening and no bands")
                           .arg(viewName(), scanRefId()));
}
