/*
 * Shows the end view as a strip, each frame adding a line of envelope values along the depth. The
 * extractor takes the box set by extractSquareBox, and the box leaves are watched so that moving
 * the box triggers an update. Orientation swaps the strip and depth axes in both ranges, and the
 * colour stage depends on data resolution and depth mode.
 */
#include "views/class/kinds/yscrollingend.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/spaceenvelopezoneextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

using zel::session::DatafeedMutexLocker;

YScrollingEnd::YScrollingEnd(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YScrollingStripe(zel::enums::View2dType::ScrollingEnd, fileId, scanRefId, zel::cursor::Axis(zel::enums::Axis::Z),
        masterCursorName, steps())
{
}

YScrollingEnd::~YScrollingEnd()
{
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YScrollingEnd::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(SpaceEnvelopeZoneExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

void YScrollingEnd::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        zel::param::Transaction guard(true);
        // The end-view limits are looked up within a transaction that closes with the lambda, as
        // in verticalRange.
        if (isHorizontalOrientation())
            FindLimitsForScrollingView(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindVLimitsForEndView(scanData(), renderRecord(), first, second);
    });
}

void YScrollingEnd::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        zel::param::Transaction guard(true);
        if (isHorizontalOrientation())
            FindVLimitsForEndView(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForScrollingView(scanData(), renderRecord(), first, second);
    });
}

void YScrollingEnd::dataPointToPixel(ViewDataPoint& point)
{
    // One pixel line a frame, as the strip grows.
    projectionsupport::stripMarker(*this, true, point);
    // The marker is placed on the unmirrored strip first; flipping it earlier would leave
    // stripMarker's result unmirrored.
    mirrorPoint(point.x, point.y);
}

void YScrollingEnd::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    // A null position returns before the mirroring, so x and y stay exactly as the caller passed
    // them.
    if (!pos)
        return;
    if (isHorizontalOrientation() || isVerticalOrientation()) {
        // Parameter errors stop here and are logged, so a cursor that cannot be converted does not
        // break the caller's drawing.
        zel::logger::logExceptions(QStringLiteral("YScrollingEnd::cursorPosToPixel"), [&] {
            zel::param::Transaction guard(true);
            FindXYForScrollingEnd(cursorPosValues(*pos), scanData(), renderRecord(), x, y);
        });
    }
    mirrorPoint(x, y);
}

void YScrollingEnd::appendColorStages(QList<RenderStage>& stages)
{
    if (scanData().dataResolution() != 1)
        return;
    // Both choices are plain function pointers, so the stage carries no state of this view.
    stages.append(renderData().depthMode() ? &colorData16BitsForDepthEnd : &colorData16Bits);
}

void YScrollingEnd::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YScrollingStripe::extractorSettings(t, settings);
    // Runs after the base so that the box is written over the base's settings and not the other
    // way round.
    extractSquareBox(t, settings);
}

void YScrollingEnd::subscribeToParamSys()
{
    zel::param::Transaction guard;
    YScrollingStripe::subscribeToParamSys();
    // The box leaves join the measure watch here, whereas YProjectionView puts them in its
    // critical watch; a box change therefore arrives through updateParamSysMeasure.
    projectionsupport::watchBoxLeaves(*this, watch().measure());
}

void YScrollingEnd::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    // The base fills the general settings first; the frame list set next replaces its choice.
    YView::readerSettings(t, settings);
    settings.frameIds = projectionsupport::indexLineFrames(*this, true);
}
