/*
 * Stores live thickness columns at their encoder position and draws the curves over them segment
 * by segment. Slices come through an extractor, a gain transformer and a single cumulator; a
 * placement stage then puts the samples at their scan position, and a colour stage follows if the
 * B-scan is shown. The settings member fills in the gates and tells whether a reference gate is
 * selected. That flag is renewed by subscribeToParamSys, also on gate changes, and decides whether
 * the depth range starts at the reference.
 */
#include "views/class/kinds/ythicknessbscanenc.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/curvestages.h"
#include "views/draw/depthstages.h"
#include "views/draw/encodedstages.h"
#include "views/draw/viewproperties.h"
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

YThicknessBScanEnc::YThicknessBScanEnc(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YSinglePassEncodedView(zel::enums::View2dType::ThicknessBScanEnc, fileId, scanRefId, false, true,
        zel::cursor::Axis(zel::enums::Axis::ScanEncoder), zel::cursor::Axis(zel::enums::Axis::MetalPath),
        masterCursorName, steps())
    , mSettings(this)
{
    sizing().setKind(YViewSizing::Kind::EncodedFrames);
    // Needs the finished base, since it reads the view's entry and sets the view's flags.
    mSettings.setUp();
}

YThicknessBScanEnc::~YThicknessBScanEnc()
{
    // The feed first: the thread may still read what the watchers drive.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YThicknessBScanEnc::steps()
{
    using namespace zel::datasource;
    // The casts only drop the const of the shared creators to fit the list's type; the order is
    // the one the data follows.
    return {const_cast<ExtractorStepCreator*>(DepthThresholdBeamExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

QList<ViewPositionAxis> YThicknessBScanEnc::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::FocalLaw, zel::enums::Axis::IndexEncoder});
}

void YThicknessBScanEnc::computeLimits()
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        CalculateRatioEncoded(scanData(), renderRecord());
}

void YThicknessBScanEnc::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        // Scan limits exist only for one or two encoder axes. With any other count the scan branch
        // sets nothing, while the depth branch works without an encoder.
        const bool encoded = scanData().encoderAxisCount() == 1 || scanData().encoderAxisCount() == 2;
        if (isHorizontalOrientation()) {
            if (encoded)
                FindLimitsForScanAxis(scanData(), renderRecord(), first, second);
        } else if (isVerticalOrientation()) {
            FindLimitsForSoundPathWindow(scanData(), renderRecord(), first, second);
            YThicknessBScanSettings::referToReference(scanData().isThicknessReferenced(), first, second);
        }
    });
}

void YThicknessBScanEnc::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        const bool encoded = scanData().encoderAxisCount() == 1 || scanData().encoderAxisCount() == 2;
        if (isHorizontalOrientation()) {
            FindLimitsForSoundPathWindow(scanData(), renderRecord(), first, second);
            YThicknessBScanSettings::referToReference(scanData().isThicknessReferenced(), first, second);
        } else if (isVerticalOrientation()) {
            if (encoded)
                FindLimitsForScanAxis(scanData(), renderRecord(), first, second);
        }
    });
}

void YThicknessBScanEnc::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    // Unlike the view of recorded data, no shift by a column's reference detection is added here.
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYForEncodedScrolling(cursorPosValues(*pos), scanData(), renderRecord(), x, y);
    mirrorPoint(x, y);
}

void YThicknessBScanEnc::dataPointToPixel(ViewDataPoint& point)
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYFromDataPointForEncoded(scanData(), renderRecord(), point);
    mirrorPoint(point.x, point.y);
}

void YThicknessBScanEnc::clearBuffers()
{
    // Taken before the base clears, and kept until the new map is built, so that the feed's lock
    // covers both as one step.
    DatafeedMutexLocker lock(this);
    YSinglePassEncodedView::clearBuffers();
    BuildPixelMapForStripe(scanData(), renderRecord());
}

zel::cursor::Axis YThicknessBScanEnc::horizontalAxis() const
{
    return horizontalAxisForDepthPath();
}

zel::cursor::Axis YThicknessBScanEnc::verticalAxis() const
{
    return verticalAxisForDepthPath();
}

void YThicknessBScanEnc::appendPlacementStages(QList<RenderStage>& stages)
{
    stages.append(&placeSamplesAtScanPosition);
}

void YThicknessBScanEnc::appendColorStages(QList<RenderStage>& stages)
{
    // Without the B-scan nothing new is coloured.
    if (!mSettings.showBScan() || scanData().dataResolution() != 1)
        return;
    // The choice between colouring by depth and the plain encoded colouring is made when the
    // stages are listed, so a list built in one mode keeps that mode until it is rebuilt.
    if (renderData().depthMode())
        stages.append(&colorData16BitsForDepthCScan);
    else
        stages.append(&colorData16BitsForEncoded);
}

void YThicknessBScanEnc::appendOverlayStages(QList<RenderStage>& stages)
{
    YSinglePassEncodedView::appendOverlayStages(stages);
    // Appended after the base's overlays, and also when the B-scan is hidden: the curves do not
    // depend on that option.
    stages.append(&drawThicknessSegments);
}

void YThicknessBScanEnc::orientationChanged(int)
{
    // The map process is the same for every orientation, which is why the argument has no name.
    // Without view properties there is nowhere to set it.
    if (mViewProperties)
        mViewProperties->mSampleMapProcess = &BuildPixelMapForScrolling;
}

void YThicknessBScanEnc::extractorSettings(Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    // The base goes first because fillExtractorSettings passes the beam index found in the
    // settings on to cursorBeam and then overwrites it.
    mSettings.fillExtractorSettings(settings);
}

void YThicknessBScanEnc::subscribeToParamSys()
{
    YNCView::subscribeToParamSys();
    // The result leaves the block so that the transaction has ended before storeReferenced takes
    // the data lock. Holding both could leave this thread and the feed's waiting for each other.
    bool referenced = false;
    {
        Transaction guard;
        referenced = mSettings.rebuildDependencies();
    }
    mSettings.storeReferenced(referenced);
}

void YThicknessBScanEnc::updateParamSysBasic()
{
    YView::updateParamSysBasic();
    zel::logger::logExceptions(QStringLiteral("YThicknessBScanEnc::updateParamSysBasic"), [this] { refreshData(); });
}

void YThicknessBScanEnc::updateParamSysCritical()
{
    // The data lock is held through the whole base update, so a caller must not be inside a
    // transaction of its own; reconnect calls this after its rebuild has closed one.
    DatafeedMutexLocker lock(this);
    YView::updateParamSysCritical();
}

void YThicknessBScanEnc::reconnectGatesOptions()
{
    mSettings.reconnect(QStringLiteral("YThicknessBScanEnc::reconnectGatesOptions"), [this] {
        // This call renews the dependencies and also stores the new flag, so the flag is read back
        // from the view. It works because reconnect noted the old flag before calling here;
        // compared afterwards, the two would be equal and the critical update would be left out.
        subscribeToParamSys();
        return scanData().isThicknessReferenced();
    });
}

void YThicknessBScanEnc::changingBScanViewMode()
{
    // The text names the place in the log if the change throws.
    mSettings.changeViewMode(QStringLiteral("YThicknessBScanEnc::changingBScanViewMode"));
}
