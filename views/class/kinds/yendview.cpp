#include "views/class/kinds/yendview.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/draw/ydraw2d.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "config/csv/viewdatacsvdoc.h"
#include "datasource/cumulators/staticcumulator.h"
#include "datasource/extractors/spaceenvelopezoneextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

using zel::session::DatafeedMutexLocker;

YEndView::YEndView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YNCView(zel::enums::View2dType::End, fileId, scanRefId, false, false,
        zel::cursor::Axis(zel::enums::Axis::ScanEncoder), zel::cursor::Axis(zel::enums::Axis::Z),
        masterCursorName, steps())
{
    DataSizeChanged = &YView::DataSizeChangedStripeFrames;
}

YEndView::~YEndView()
{
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YEndView::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(SpaceEnvelopeZoneExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(StaticCumulator::creator())};
}

QList<ViewPositionAxis> YEndView::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::Amplitude, zel::enums::Axis::IndexEncoder});
}

void YEndView::computeLimits()
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        CalculateRatioLinesSamples(mScan, mData);
}

void YEndView::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        zel::param::Transaction guard(true);
        if (isHorizontalOrientation())
            FindLimitsForScanAxis(mScan, mData, first, second);
        else if (isVerticalOrientation())
            FindVLimitsForEndView(mScan, mData, first, second);
    });
}

void YEndView::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        zel::param::Transaction guard(true);
        if (isHorizontalOrientation())
            FindVLimitsForEndView(mScan, mData, first, second);
        else if (isVerticalOrientation())
            FindLimitsForScanAxis(mScan, mData, first, second);
    });
}

void YEndView::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    if (isHorizontalOrientation() || isVerticalOrientation()) {
        zel::logger::logExceptions(QStringLiteral("YEndView::cursorPosToPixel"), [&] {
            zel::param::Transaction guard(true);
            FindXYForEndView(cursorPosValues(*pos), mScan, mData, x, y);
        });
    }
    mirrorPoint(x, y);
}

void YEndView::dataPointToPixel(ViewDataPoint& point)
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYFromDataPointForEndView(mScan, mData, point);
    mirrorPoint(point.x, point.y);
}

void YEndView::clearBuffers()
{
    // The frame calls this while the view thread's stages read the maps.
    DatafeedMutexLocker lock(this);
    YNCView::clearBuffers();
    if (isHorizontalOrientation() || isVerticalOrientation())
        BuildPixelMapForCScan(mScan, mData);
    if (mData.mDrawer)
        y2dClearBuffer(mData.mDrawer);
}

void YEndView::stageBuilder4(QList<RenderStage>& stages)
{
    if (mScan.mDataResolution != 1)
        return;
    stages.append(mData.mDepthMode ? &colorAndDrawStripeListDepthEnd16Bits : &colorAndDrawStripeList16Bits);
}

void YEndView::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    settings.frameIds = projectionsupport::indexLineFrames(*this);
}

void YEndView::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    boxExtractorSettings(t, settings);
}

void YEndView::cumulatorSettings(zel::param::Transaction&, zel::datasource::CumulatorSettings& settings)
{
    settings.sliceQty = mScan.mFrameCount;
}

void YEndView::subscribeToParamSys()
{
    zel::param::Transaction guard;
    YNCView::subscribeToParamSys();
    projectionsupport::watchBoxLeaves(*this, mCriticalBreaker);
}

void YEndView::updateParamSysCritical()
{
    zel::logger::logExceptions(QStringLiteral("YEndView::updateParamSysCritical"), [this] {
        DatafeedMutexLocker lock(this);
        YView::updateParamSysCritical();
        projectionsupport::refitStripes(*this);
        mResizePending.store(true);
    });
}

bool YEndView::exportToCSV(QString fileName)
{
    return projectionsupport::exportSlices(*this, fileName, [this](const zel::datasource::SliceList& slices)
        -> std::unique_ptr<zel::config::CSVDoc> {
        return std::make_unique<zel::config::ViewDataCSVDoc>(widget(), slices, 1);
    });
}
