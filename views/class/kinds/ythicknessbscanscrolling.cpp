/*
 * Draws live thickness columns as a strip that scrolls with the frames, for scans without an
 * encoder position. The strip axis takes its limits from the scrolling and the other axis from the
 * sound path window, and the two change places with the orientation. Gates, colours and the B-scan
 * option come from the settings member, whose watchers call the two slots at the end. A change of
 * the reference gate passes through subscribeToParamSys, which stores the flag that makes the
 * depth range start at 0.
 */
#include "views/class/kinds/ythicknessbscanscrolling.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/curvestages.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/depththresholdbeamextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;

YThicknessBScanScrolling::YThicknessBScanScrolling(
    const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YScrollingView(zel::enums::View2dType::ScrollingThicknessBScan, fileId, scanRefId, true,
        zel::cursor::Axis(zel::enums::Axis::ScanEncoder), zel::cursor::Axis(zel::enums::Axis::MetalPath),
        masterCursorName, steps())
    , mSettings(this)
{
    sizing().setKind(YViewSizing::Kind::SampleByBeam);
    // Runs in the body, as it uses the view through the pointer given to mSettings.
    mSettings.setUp();
}

YThicknessBScanScrolling::~YThicknessBScanScrolling()
{
    // The feed first: the thread may still read what the watchers drive.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YThicknessBScanScrolling::steps()
{
    using namespace zel::datasource;
    // The list wants mutable creators and the classes return const ones; the casts bridge that.
    return {const_cast<ExtractorStepCreator*>(DepthThresholdBeamExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

QList<ViewPositionAxis> YThicknessBScanScrolling::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::FocalLaw, zel::enums::Axis::IndexEncoder});
}

void YThicknessBScanScrolling::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation()) {
            // No encoder is asked for: the limits come from the scrolling strip itself, so they
            // are set whatever the number of encoder axes.
            FindLimitsForScrollingView(scanData(), renderRecord(), first, second);
        } else if (isVerticalOrientation()) {
            FindLimitsForSoundPathWindow(scanData(), renderRecord(), first, second);
            // Applied after the window is found, as it works on the finished pair of limits.
            YThicknessBScanSettings::referToReference(scanData().isThicknessReferenced(), first, second);
        }
    });
}

void YThicknessBScanScrolling::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation()) {
            FindLimitsForSoundPathWindow(scanData(), renderRecord(), first, second);
            YThicknessBScanSettings::referToReference(scanData().isThicknessReferenced(), first, second);
        } else if (isVerticalOrientation()) {
            FindLimitsForScrollingView(scanData(), renderRecord(), first, second);
        }
    });
}

void YThicknessBScanScrolling::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYForScrollingBScan(cursorPosValues(*pos), scanData(), renderRecord(), x, y);
    // Runs for any orientation, also when no position was computed above; only a null cursor
    // leaves x and y untouched.
    mirrorPoint(x, y);
}

void YThicknessBScanScrolling::clearBuffers()
{
    // Covers the base's clearing and the new pixel map together, so that the feed's lock is not
    // free between the two.
    DatafeedMutexLocker lock(this);
    YScrollingView::clearBuffers();
    BuildPixelMapForScrolling(scanData(), renderRecord());
}

zel::cursor::Axis YThicknessBScanScrolling::horizontalAxis() const
{
    return horizontalAxisForDepthPath();
}

zel::cursor::Axis YThicknessBScanScrolling::verticalAxis() const
{
    return verticalAxisForDepthPath();
}

void YThicknessBScanScrolling::appendColorStages(QList<RenderStage>& stages)
{
    // A hidden B-scan still gets a stage, colorDataAsFiltered, whatever the data resolution. A
    // shown one gets its colour stage only for resolution 1, and none otherwise.
    if (!mSettings.showBScan())
        stages.append(&colorDataAsFiltered);
    else if (scanData().dataResolution() == 1)
        stages.append(&colorData16Bits);
}

void YThicknessBScanScrolling::appendOverlayStages(QList<RenderStage>& stages)
{
    YScrollingView::appendOverlayStages(stages);
    stages.append(&drawThicknessSegments);
}

void YThicknessBScanScrolling::extractorSettings(Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    mSettings.fillExtractorSettings(settings);
}

void YThicknessBScanScrolling::subscribeToParamSys()
{
    YView::subscribeToParamSys();
    // Kept outside the block: the transaction has to end before the flag is stored, because
    // storing takes the data lock.
    bool referenced = false;
    {
        Transaction guard;
        referenced = mSettings.rebuildDependencies();
    }
    mSettings.storeReferenced(referenced);
}

void YThicknessBScanScrolling::updateParamSysBasic()
{
    YView::updateParamSysBasic();
    zel::logger::logExceptions(
        QStringLiteral("YThicknessBScanScrolling::updateParamSysBasic"), [this] { refreshData(); });
}

void YThicknessBScanScrolling::updateParamSysCritical()
{
    // Lock first, then the base update, the same order as in clearBuffers.
    DatafeedMutexLocker lock(this);
    YView::updateParamSysCritical();
}

void YThicknessBScanScrolling::reconnectGatesOptions()
{
    mSettings.reconnect(QStringLiteral("YThicknessBScanScrolling::reconnectGatesOptions"), [this] {
        // Subscribing already stores the new flag, so the lambda reads it back instead of
        // computing it again. The comparison in reconnect still holds, as the old flag was taken
        // before this ran.
        subscribeToParamSys();
        return scanData().isThicknessReferenced();
    });
}

void YThicknessBScanScrolling::changingBScanViewMode()
{
    // Ends in a rebuild of the render stages, which is when appendColorStages sees the new option.
    mSettings.changeViewMode(QStringLiteral("YThicknessBScanScrolling::changingBScanViewMode"));
}
