#include "views/class/kinds/ycscan.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/draw/ydraw2d.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "config/csv/depthcscancsvdoc.h"
#include "config/csv/viewdatacsvdoc.h"
#include "session/views/view2ddata.h"
#include "datasource/cumulators/staticcumulator.h"
#include "datasource/extractors/spacegatedzoneenvelopeextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

using zel::session::DatafeedMutexLocker;

YCScan::YCScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YNCView(zel::enums::View2dType::CScan, fileId, scanRefId, false, true,
        zel::cursor::Axis(zel::enums::Axis::ScanEncoder), zel::cursor::Axis(zel::enums::Axis::X), masterCursorName,
        steps())
    , mCScanSettings(this)
{
    DataSizeChanged = &YView::DataSizeChangedFrameByBeam;
}

YCScan::~YCScan()
{
    // The thread goes before the handler and the records it reads.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YCScan::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(SpaceGatedZoneEnvelopeExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(StaticCumulator::creator())};
}

QList<ViewPositionAxis> YCScan::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::IndexEncoder});
}

void YCScan::computeLimits()
{
    CalculateRatioCScan(mScan, mData);
}

void YCScan::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForScanAxis(mScan, mData, first, second);
        else if (isVerticalOrientation())
            FindVLimitsForCScan(mScan, mData, first, second);
    });
}

void YCScan::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindVLimitsForCScan(mScan, mData, first, second);
        else if (isVerticalOrientation())
            FindLimitsForScanAxis(mScan, mData, first, second);
    });
}

void YCScan::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    zel::logger::logExceptions(QStringLiteral("YCScan::cursorPosToPixel"), [&] {
        zel::param::Transaction guard(true);
        FindXYForCScan(cursorPosValues(*pos), mScan, mData, x, y);
    });
    mirrorPoint(x, y);
}

void YCScan::dataPointToPixel(ViewDataPoint& point)
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYFromDataPoint(mScan, mData, point);
    mirrorPoint(point.x, point.y);
}

void YCScan::clearBuffers()
{
    DatafeedMutexLocker lock(this);
    YNCView::clearBuffers();
    if (isHorizontalOrientation() || isVerticalOrientation())
        BuildPixelMapForCScan(mScan, mData);
    if (mData.mDrawer)
        y2dClearBuffer(mData.mDrawer);
}

void YCScan::stageBuilder4(QList<RenderStage>& stages)
{
    if (mScan.mDataResolution != 1)
        return;
    stages.append(mData.mDepthMode ? &colorAndDrawStripeListDepthCScan16Bits : &colorAndDrawStripeList16Bits);
}

void YCScan::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    settings.frameIds = projectionsupport::indexLineFrames(*this);
    projectionsupport::followCursorEncoders(*this);
}

void YCScan::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    mCScanSettings.fillExtractorSettings(settings);
    calculateNbBucketStripes();
    callDataSizeChanged();
}

void YCScan::cumulatorSettings(zel::param::Transaction&, zel::datasource::CumulatorSettings& settings)
{
    settings.sliceQty = mScan.mFrameCount;
}

void YCScan::subscribeToParamSys()
{
    zel::param::Transaction guard;
    YNCView::subscribeToParamSys();
    mCScanSettings.subscribeToParamSys();
}

bool YCScan::exportToCSV(QString fileName)
{
    return projectionsupport::exportSlices(*this, fileName, [this](const zel::datasource::SliceList& slices)
        -> std::unique_ptr<zel::config::CSVDoc> {
        if (mData.mDepthMode) {
            bool unset = true;
            {
                zel::param::Transaction guard(true);
                zel::session::View2dData* entry = viewEntry();
                unset = entry->isCursorUnset(entry->referenceCursor());
            }
            return std::make_unique<zel::config::DepthCScanCSVDoc>(widget(), slices, unset);
        }
        return std::make_unique<zel::config::ViewDataCSVDoc>(widget(), slices, 0);
    });
}
