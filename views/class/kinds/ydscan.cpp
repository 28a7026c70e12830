/*
 * Shows one beam of one index line as scan position against sound path. The master cursor picks
 * the data: its index line decides which frames are read and its beam decides what is extracted
 * from them, after which soft gain is applied and the slices are accumulated. Limits, cursor
 * pixels and data point pixels treat the horizontal and vertical orientations as transposes of
 * each other, and a change to one of them has to be matched in the others. Mirroring comes as a
 * separate last step, on pixels already computed.
 */
#include "views/class/kinds/ydscan.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/ydraw2d.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "config/csv/viewdatacsvdoc.h"
#include "datasource/cumulators/staticcumulator.h"
#include "datasource/extractors/beamextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"

using zel::session::DatafeedMutexLocker;

YDScan::YDScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YNCView(zel::enums::View2dType::DScan, fileId, scanRefId, false, true,
        zel::cursor::Axis(zel::enums::Axis::ScanEncoder), zel::cursor::Axis(zel::enums::Axis::MetalPath),
        masterCursorName, steps())
{
    sizing().setKind(YViewSizing::Kind::FrameBySample);
}

YDScan::~YDScan()
{
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YDScan::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(BeamExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(StaticCumulator::creator())};
}

// These are the coordinates that select data instead of spanning the picture: the index line ends
// up in `readerSettings`, the beam in `extractorSettings`.
QList<ViewPositionAxis> YDScan::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::FocalLaw, zel::enums::Axis::IndexEncoder});
}

// In an orientation that is neither horizontal nor vertical, the ratios keep their previous
// values.
void YDScan::computeLimits()
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        CalculateRatioLinesSamples(scanData(), renderRecord());
}

// In a horizontal orientation the scan axis runs across and the sound path down; a vertical one
// swaps them. `verticalRange` has to remain the exact opposite of this choice, or both sides would
// show the same axis.
void YDScan::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForScanAxis(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForSoundPath(scanData(), renderRecord(), first, second);
    });
}

void YDScan::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForSoundPath(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForScanAxis(scanData(), renderRecord(), first, second);
    });
}

void YDScan::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    // Without a position, `x` and `y` stay as the caller set them and are not mirrored either.
    if (!pos)
        return;
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYForDScan(cursorPosValues(*pos), scanData(), renderRecord(), x, y);
    mirrorPoint(x, y);
}

void YDScan::dataPointToPixel(ViewDataPoint& point)
{
    // Frames run along the line axis, as the cursors' pixels have them.
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYFromDataPointForEncoded(scanData(), renderRecord(), point);
    mirrorPoint(point.x, point.y);
}

void YDScan::clearBuffers()
{
    // Held through all the steps, so that code taking the same mutex can't meet emptied buffers
    // together with the old pixel map.
    DatafeedMutexLocker lock(this);
    YNCView::clearBuffers();
    if (isHorizontalOrientation() || isVerticalOrientation())
        BuildPixelMapForBScan(scanData(), renderRecord());
    // A view that has no drawer has no picture to wipe, but its buffers and map are still renewed.
    if (renderData().drawer())
        y2dClearBuffer(renderData().drawer());
}

// The axis comes from the base's depth path helper and not straight from the constructor's
// arguments; `verticalAxis` uses the matching helper, so the two should change together.
zel::cursor::Axis YDScan::horizontalAxis() const
{
    return horizontalAxisForDepthPath();
}

zel::cursor::Axis YDScan::verticalAxis() const
{
    return verticalAxisForDepthPath();
}

void YDScan::appendColorStages(QList<RenderStage>& stages)
{
    // Data of another resolution gets no colour stage from here.
    if (scanData().dataResolution() == 1)
        stages.append(&colorAndDrawStripeList16Bits);
}

void YDScan::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    // Replaces the frames chosen by the base, so it must follow the base call.
    settings.frameIds = projectionsupport::indexLineFrames(*this);
}

void YDScan::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    // The beam index set by the base is handed to `cursorBeam`, so the base call has to come
    // first.
    settings.beamIndex = projectionsupport::cursorBeam(*this, settings.beamIndex);
}

void YDScan::cumulatorSettings(zel::param::Transaction&, zel::datasource::CumulatorSettings& settings)
{
    // One slice for each frame: a scan of 500 frames asks for 500 slices.
    settings.sliceQty = scanData().frameCount();
}

bool YDScan::exportToCSV(QString fileName)
{
    // The trailing return type makes the lambda hand back the base class pointer, although it
    // creates a `ViewDataCSVDoc`.
    return projectionsupport::exportSlices(*this, fileName, [this](const zel::datasource::SliceList& slices)
        -> std::unique_ptr<zel::config::CSVDoc> {
        return std::make_unique<zel::config::ViewDataCSVDoc>(widget(), slices, 1);
    });
}
