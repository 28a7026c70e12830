/*
 * Shows one beam as a strip that gains a line of samples per frame. The reader hook picks the
 * frames and the extractor hook picks the beam from the cursor; the samples then pass through gain
 * and a single-slice cumulator. Ranges, cursor conversion and the pixel map share the scan data
 * and the render record, and the orientation decides which screen axis carries the scan and which
 * the sound path.
 */
#include "views/class/kinds/yscrollingbscan.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/beamextractor.h"
#include "datasource/transformers/softgaintransformer.h"

using zel::session::DatafeedMutexLocker;

// steps() has to be static: its result is an argument of the base constructor, evaluated before
// this object exists.
YScrollingBScan::YScrollingBScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YScrollingView(zel::enums::View2dType::ScrollingBScan, fileId, scanRefId, true,
        zel::cursor::Axis(zel::enums::Axis::ScanEncoder), zel::cursor::Axis(zel::enums::Axis::MetalPath),
        masterCursorName, steps())
{
    sizing().setKind(YViewSizing::Kind::SampleByBeam);
}

YScrollingBScan::~YScrollingBScan()
{
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YScrollingBScan::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(BeamExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

QList<ViewPositionAxis> YScrollingBScan::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::FocalLaw, zel::enums::Axis::IndexEncoder});
}

void YScrollingBScan::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        // Standing the view on end swaps the two limit functions, and verticalRange mirrors this
        // choice. In any other orientation the lambda leaves first and second as they were.
        if (isHorizontalOrientation())
            FindLimitsForScrollingView(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForSoundPathWindow(scanData(), renderRecord(), first, second);
    });
}

void YScrollingBScan::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForSoundPathWindow(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForScrollingView(scanData(), renderRecord(), first, second);
    });
}

void YScrollingBScan::dataPointToPixel(ViewDataPoint& point)
{
    // One pixel line a frame, as the strip grows.
    projectionsupport::stripMarker(*this, false, point);
    // Mirroring comes last because it works on finished pixel positions, not on scan values.
    mirrorPoint(point.x, point.y);
}

void YScrollingBScan::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    // In any other orientation x and y keep the caller's values and only the mirroring below
    // touches them.
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYForScrollingBScan(cursorPosValues(*pos), scanData(), renderRecord(), x, y);
    mirrorPoint(x, y);
}

void YScrollingBScan::clearBuffers()
{
    // Held over both steps, so a thread taking the same lock cannot find cleared buffers with the
    // old pixel map.
    DatafeedMutexLocker lock(this);
    YScrollingView::clearBuffers();
    BuildPixelMapForScrolling(scanData(), renderRecord());
}

zel::cursor::Axis YScrollingBScan::horizontalAxis() const
{
    return horizontalAxisForDepthPath();
}

zel::cursor::Axis YScrollingBScan::verticalAxis() const
{
    return verticalAxisForDepthPath();
}

void YScrollingBScan::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    // The base has to run first: cursorBeam receives the beam index as the base left it, and its
    // result replaces that index.
    settings.beamIndex = projectionsupport::cursorBeam(*this, settings.beamIndex);
}

void YScrollingBScan::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    settings.frameIds = projectionsupport::indexLineFrames(*this, true);
}
