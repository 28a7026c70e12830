/*
 * Shows a gated C-scan as a strip, one line per frame with a value per bucket stripe. The gate and
 * box settings live in mCScanSettings, which fills the extractor settings and subscribes to its
 * own parameters. Changed extractor settings also change the stripe count and the sizing, while a
 * measure change recomputes limits first and buffers second. Methods that read parameters open a
 * transaction, and those outside guardedRange also log exceptions instead of letting them escape.
 */
#include "views/class/kinds/yscrollingcscan.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/spacegatedzoneenvelopeextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

using zel::session::DatafeedMutexLocker;

YScrollingCScan::YScrollingCScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YScrollingStripe(zel::enums::View2dType::ScrollingCScan, fileId, scanRefId, zel::cursor::Axis(zel::enums::Axis::X),
        masterCursorName, steps())
    , mCScanSettings(this)
{
}

YScrollingCScan::~YScrollingCScan()
{
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YScrollingCScan::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(SpaceGatedZoneEnvelopeExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

void YScrollingCScan::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        // Opened inside the lambda, so the transaction covers just the limit lookup and ends
        // before guardedRange returns.
        zel::param::Transaction guard(true);
        if (isHorizontalOrientation())
            FindLimitsForScrollingView(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindVLimitsForCScan(scanData(), renderRecord(), first, second);
    });
}

void YScrollingCScan::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        zel::param::Transaction guard(true);
        if (isHorizontalOrientation())
            FindVLimitsForCScan(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForScrollingView(scanData(), renderRecord(), first, second);
    });
}

void YScrollingCScan::dataPointToPixel(ViewDataPoint& point)
{
    // One pixel line a frame, as the strip grows.
    projectionsupport::stripMarker(*this, true, point);
    mirrorPoint(point.x, point.y);
}

void YScrollingCScan::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    if (isHorizontalOrientation() || isVerticalOrientation()) {
        // If the conversion throws, the error is logged and the code carries on to the mirroring
        // with whatever x and y hold by then.
        zel::logger::logExceptions(QStringLiteral("YScrollingCScan::cursorPosToPixel"), [&] {
            zel::param::Transaction guard(true);
            FindXYForScrollingCScan(cursorPosValues(*pos), scanData(), renderRecord(), x, y);
        });
    }
    mirrorPoint(x, y);
}

void YScrollingCScan::appendColorStages(QList<RenderStage>& stages)
{
    // The colour stages offered here are 16-bit ones, so data of any other resolution gets no
    // stage from this method.
    if (scanData().dataResolution() != 1)
        return;
    // Depth mode is read when the list of stages is built; switching it later takes effect once
    // the list is built again.
    stages.append(renderData().depthMode() ? &colorData16BitsForDepthCScan : &colorData16Bits);
}

void YScrollingCScan::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YScrollingStripe::extractorSettings(t, settings);
    mCScanSettings.fillExtractorSettings(settings);
    // The order matters: the settings are filled, the stripes are counted, and the sizing is
    // applied last, when the new count is in place.
    calculateNbBucketStripes();
    sizing().apply();
}

void YScrollingCScan::subscribeToParamSys()
{
    // Keeps one transaction open across the base subscription and that of the C-scan settings.
    zel::param::Transaction guard;
    YScrollingStripe::subscribeToParamSys();
    mCScanSettings.subscribeToParamSys();
}

void YScrollingCScan::updateParamSysMeasure()
{
    // The gate level is the extractor's: no threshold of the view.
    zel::logger::logExceptions(QStringLiteral("YScrollingCScan::updateParamSysMeasure"), [this] {
        DatafeedMutexLocker lock(this);
        // Calls YView directly, so the measure handling of the classes in between is left out; the
        // steps it needs follow here.
        YView::updateParamSysMeasure();
        // Limits come before the buffers because clearBuffers should meet a render record that
        // already has the new scales.
        computeLimits();
        clearBuffers();
        setResizePending();
    });
}

void YScrollingCScan::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    settings.frameIds = projectionsupport::indexLineFrames(*this, true);
}
