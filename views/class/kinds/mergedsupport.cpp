/*
 * Derives the numbers the merged views share from the lateral coverage of a probe's first and last
 * beam. The index range functions and fillCumulatorSettings both choose exit or path coverage and
 * widen it through atLeastOneStep, so the axis limits and the grid rest on the same rule. The
 * range functions open their own transaction, while the settings and watch functions work inside
 * the caller's. Once slices exist, fitToGrid adapts the view's stripes, scales and pixel map to
 * the grid that was really built.
 */
#include "views/class/kinds/mergedsupport.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/process/pixelmaps.h"
#include "views/process/viewlookups.h"

#include "config/config.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderfirstframepos.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encodersconfigframeqty.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "config/scans/scanelementsleaves.h"
#include "datasource/steps/cumulatorsettings.h"
#include "datasource/steps/readersettings.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "paramsys/breaker.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "ylib/logger.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace mergedsupport {
namespace {

// Takes the extremes of all four values, so beams listed from right to left or zones whose start
// lies beyond their stop still give a width of zero or more. For example 4, 6, -5, -3 gives min
// -5, max 6 and width 11.
Coverage coverageOf(double a, double b, double c, double d)
{
    const double xs[] = {a, b, c, d};
    return {*std::min_element(std::begin(xs), std::end(xs)), *std::max_element(std::begin(xs), std::end(xs))};
}

// Start and end are assigned only after every read has succeeded, so an exception on the way
// leaves both at the caller's values. With an index axis from 0 to 100 and a coverage of -5 to 6
// the result is -5 to 106.
void indexRange(const ViewScanData& layout, bool path, float& start, float& end)
{
    try {
        zel::param::Transaction guard(true);
        const QVector<zel::config::Scan::InterExitPoint> points = viewExitPoints(layout);
        const Coverage c = atLeastOneStep(path ? pathCoverage(points) : exitCoverage(points),
            indexEncoderStep(layout));
        double s = 0.0, e = 0.0;
        indexEncoderRange(layout, s, e);
        start = float(s + c.min);
        end = float(e + c.max);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("No index range for the merged view: ") + e.message());
    }
}

} // namespace

// Only the two outer beams count; the beams between them are not looked at. With a single point,
// first and last are the same beam and its own cell is the coverage.
Coverage exitCoverage(const QVector<zel::config::Scan::InterExitPoint>& points)
{
    if (points.isEmpty())
        return {};
    const auto& a = points.first();
    const auto& b = points.last();
    return coverageOf(a.zoneStart.x(), a.zoneStop.x(), b.zoneStart.x(), b.zoneStop.x());
}

Coverage pathCoverage(const QVector<zel::config::Scan::InterExitPoint>& points)
{
    if (points.isEmpty())
        return {};
    const auto& a = points.first();
    const auto& b = points.last();
    return coverageOf(a.startPathPoint.x(), a.stopPathPoint.x(), b.startPathPoint.x(), b.stopPathPoint.x());
}

// The minimum never moves. A coverage of 2 to 2 with a step of 1 becomes 2 to 3, and the 0 to 0 of
// an empty point list becomes 0 to 1; a width equal to the step stays as it is.
Coverage atLeastOneStep(Coverage coverage, double indexStep)
{
    // Widened past the end only: the passes' data start at their beams.
    if (coverage.width() < indexStep)
        coverage.max = coverage.min + indexStep;
    return coverage;
}

void exitIndexRange(const ViewScanData& layout, ViewRenderData&, float& start, float& end)
{
    indexRange(layout, false, start, end);
}

void pathIndexRange(const ViewScanData& layout, ViewRenderData&, float& start, float& end)
{
    indexRange(layout, true, start, end);
}

// With 500 pixels, a width of 10 and a range of 0 to 90 the share is 500 * 10 / 100 = 50 points.
quint32 resampleCount(double pixels, double width, double start, double stop)
{
    const double denominator = stop - start + width;
    // Written as a negation so that a NaN denominator is caught together with zero and negative
    // ones.
    if (!(denominator > 0.0))
        return 1;
    const double n = std::trunc(pixels * width / denominator);
    // The range is tested before the cast because converting a double outside quint32 is
    // undefined; a NaN fails the comparison and gives 1.
    return n >= 1.0 && n < 4294967295.0 ? quint32(n) : 1;
}

void readWholeFile(YView& view, zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    // The qualified name runs YView's own version whatever the view's class overrides, so an
    // override can call this helper without recursing into itself.
    view.YView::readerSettings(t, settings);
    // The base settings are kept except for their frame selection, which is replaced by ids 0 to n
    // - 1.
    settings.frameIds.clear();
    const quint32 n = view.config()->encoders()->frameQty()->value().value();
    settings.frameIds.reserve(int(n));
    for (quint32 id = 0; id < n; ++id)
        settings.frameIds.append(id);
    projectionsupport::followCursorEncoders(view);
}

void fillCumulatorSettings(
    YView& view, bool path, bool indexFramesWhenMono, zel::datasource::CumulatorSettings& settings)
{
    zel::config::Config* config = view.config();
    zel::config::EncodersConfig* encoders = config->encoders();
    zel::config::EncodersConfig::Encoder* scanAxis = encoders->scanAxis();
    zel::config::EncodersConfig::Encoder* indexAxis = encoders->indexAxis();
    zel::config::Scan* scan = view.scan();
    const bool mono = scan->isMono();
    const QVector<zel::config::Scan::InterExitPoint> points = scan->focalLaws().interExitPointList()->value();
    // Uses the same coverage and widening as indexRange; changing one without the other would make
    // the grid's extent and the displayed index limits disagree.
    settings.indexExtent
        = atLeastOneStep(path ? pathCoverage(points) : exitCoverage(points), indexAxis->step()->value().value())
              .width();
    settings.columnQty = mono && indexFramesWhenMono ? double(indexAxis->frameQty()->value().value())
                                                     : double(view.orientationLimit());
    // The frame counts are unsigned, the settings signed: 3000000000 is capped at 2147483647
    // instead of turning negative.
    settings.sliceQty = qint32(qMin<quint32>(encoders->frameQty()->value().value(), 2147483647u));
    settings.lastRow = qint32(qMin<quint32>(scanAxis->frameQty()->value().value(), 2147483647u));
    settings.scanStart = scanAxis->firstFramePos()->value().value();
    settings.scanStep = scanAxis->step()->value().value();
    settings.indexStart = indexAxis->firstFramePos()->value().value();
    settings.indexStep = indexAxis->step()->value().value();
    settings.indexLength = indexAxis->stop()->value().value() - indexAxis->start()->value().value();
    // The cast gives null without a master cursor as well as for a cursor that is not a gate, and
    // either turns depth mode off. A gate also needs the view in depth mode and the leading flank
    // as its trigger.
    const auto* gate = dynamic_cast<zel::session::Gate*>(view.masterCursor());
    settings.depthMode = gate && view.renderData().depthMode()
        && gate->triggeredBy()->value().toInt() == zel::enums::GateTriggerReferenceType::LeadingFlank;
    settings.emitPeriodically = !mono;
}

void watchIndexFrame(YView& view, zel::param::Breaker* breaker)
{
    if (!breaker)
        return;
    try {
        if (zel::session::Cursor* cursor = view.masterCursor())
            breaker->addDependency(cursorPoint(cursor, 0)->indexFrame());
    } catch (const zel::param::ChildNotFoundException&) {
        // No point yet: nothing to follow.
    }
}

// Does nothing for an empty list, an unknown orientation or a grid that already matches. If the
// grid was built 800 samples wide and the view now has 600 stripes, the view goes back to 800.
void fitToGrid(YView& view, ViewRenderData& state, const zel::datasource::SliceList& list,
    void (*scales)(const ViewScanData&, ViewRenderData&), bool samplesAreStripes)
{
    if (list.slices.isEmpty() || !zel::enums::viewoptions::isKnownOrientation(view.renderData().orientation()))
        return;
    const quint32 width = list.slices.first().sampleQty();
    // The upper limit is tested before the width is cast to int for the comparison and for
    // setStripeCount.
    if (width == 0 || width > quint32(std::numeric_limits<int>::max()) || int(width) == view.renderData().stripeCount())
        return;
    // On the view thread, while the GUI thread's cursors may read them.
    QMutexLocker maps(&view.renderMapsLock());
    // Stripe count, scales and pixel map change in this order under one lock, so a reader holding
    // the same lock never meets a mixture of old and new.
    view.setStripeCount(int(width), samplesAreStripes);
    scales(view.scanData(), state);
    BuildPixelMapForCScan(view.scanData(), state);
}

} // namespace mergedsupport
