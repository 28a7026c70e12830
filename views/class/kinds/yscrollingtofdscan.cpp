/*
 * Shows TOFD A-scans as a strip with depth across it. Samples are spaced in time while the cursor
 * gives a depth, so cursor conversion goes through mTofdRelation, inverted from depth to time.
 * That relation is shared state: both update slots drop it before the base reacts, and
 * subscribeToParamSys watches the parameters it depends on. The pixel map and ranges follow the
 * strip as in the other scrolling views.
 */
#include "views/class/kinds/yscrollingtofdscan.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"
#include "views/process/viewlookups.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/scanextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursorpos.h"
#include "ylib/logexceptions.h"

using zel::session::DatafeedMutexLocker;

YScrollingTOFDScan::YScrollingTOFDScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YScrollingView(zel::enums::View2dType::ScrollingTOFD, fileId, scanRefId, true,
        zel::cursor::Axis(zel::enums::Axis::ScanEncoder), zel::cursor::Axis(zel::enums::Axis::Z), masterCursorName,
        steps())
{
    // Samples run across the strip and frames along it, hence the same sizing kind as the
    // scrolling B-scan.
    sizing().setKind(YViewSizing::Kind::SampleByBeam);
}

YScrollingTOFDScan::~YScrollingTOFDScan()
{
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YScrollingTOFDScan::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(ScanExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

void YScrollingTOFDScan::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        // The scan limits go to the axis along which the strip grows, the TOFD depth limits to the
        // other one.
        if (isHorizontalOrientation())
            FindLimitsForScrollingView(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindVLimitsForTOFD(scanData(), renderRecord(), first, second);
    });
}

void YScrollingTOFDScan::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindVLimitsForTOFD(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForScrollingView(scanData(), renderRecord(), first, second);
    });
}

void YScrollingTOFDScan::dataPointToPixel(ViewDataPoint& point)
{
    // One pixel line a frame, as the strip grows.
    projectionsupport::stripMarker(*this, false, point);
    mirrorPoint(point.x, point.y);
}

void YScrollingTOFDScan::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    zel::logger::logExceptions(QStringLiteral("YScrollingTOFDScan::cursorPosToPixel"), [&] {
        zel::param::Transaction guard(true);
        const zel::interpolation::PiecewiseInterpolant* relation = mTofdRelation.get(*this);
        // Without a relation there is no pixel for the depth. This leaves the lambda, not the
        // method, so the mirroring still runs on the caller's x and y.
        if (!relation)
            return;
        const int frame = int(pointValue(pos->scanFrame()));
        // Takes the depth back to its time position, which tofdTimePixel then spreads over the
        // height, or over the width when the view stands on end.
        const double u = relation->inverse(pointValue(pos->zScan()));
        if (isHorizontalOrientation()) {
            x = frame;
            y = projectionsupport::tofdTimePixel(u, renderData().height());
        } else if (isVerticalOrientation()) {
            x = projectionsupport::tofdTimePixel(u, renderData().width());
            y = frame;
        }
    });
    mirrorPoint(x, y);
}

void YScrollingTOFDScan::clearBuffers()
{
    DatafeedMutexLocker lock(this);
    // The base clears first, then the map is rebuilt; both happen under one lock so that they
    // change together.
    YScrollingView::clearBuffers();
    BuildPixelMapForScrolling(scanData(), renderRecord());
}

void YScrollingTOFDScan::subscribeToParamSys()
{
    YScrollingView::subscribeToParamSys();
    // The base has subscribed before this point, outside the guard; an exception while watching
    // the relation's parameters is logged and leaves that subscription in place.
    zel::logger::logExceptions(QStringLiteral("YScrollingTOFDScan::subscribeToParamSys"), [this] {
        zel::param::Transaction guard;
        TofdRelation::watch(*this, watch().measure());
    });
}

void YScrollingTOFDScan::updateParamSysCritical()
{
    // Dropped before the base call, so that no conversion made during the update relies on the
    // relation of the old parameters.
    mTofdRelation.invalidate();
    YScrollingView::updateParamSysCritical();
}

void YScrollingTOFDScan::updateParamSysMeasure()
{
    // The relation's parameters are in the measure watch, so this slot has to drop it as well.
    mTofdRelation.invalidate();
    YScrollingView::updateParamSysMeasure();
}

void YScrollingTOFDScan::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    // Narrows the reader to the frames of a single index line, which the strip then takes in one
    // by one.
    settings.frameIds = projectionsupport::indexLineFrames(*this, true);
}
