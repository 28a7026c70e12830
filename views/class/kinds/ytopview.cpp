#include "views/class/kinds/ytopview.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/draw/ydraw2d.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "config/csv/thicknesscsvdoc.h"
#include "config/csv/viewdatacsvdoc.h"
#include "datasource/cumulators/staticcumulator.h"
#include "datasource/extractors/spaceenvelopezoneextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

using zel::session::DatafeedMutexLocker;

YTopView::YTopView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YNCView(zel::enums::View2dType::Top, fileId, scanRefId, false, false,
        zel::cursor::Axis(zel::enums::Axis::ScanEncoder), zel::cursor::Axis(zel::enums::Axis::X),
        masterCursorName, steps())
{
    DataSizeChanged = &YView::DataSizeChangedStripeFrames;
}

YTopView::~YTopView()
{
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YTopView::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(SpaceEnvelopeZoneExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(StaticCumulator::creator())};
}

QList<ViewPositionAxis> YTopView::positionAxes() const
{
    return projectionsupport::entries(*this, {zel::enums::Axis::Amplitude, zel::enums::Axis::IndexEncoder});
}

void YTopView::computeLimits()
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        CalculateRatioLinesSamples(mScan, mData);
}

void YTopView::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        zel::param::Transaction guard(true);
        if (isHorizontalOrientation())
            FindLimitsForScanAxis(mScan, mData, first, second);
        else if (isVerticalOrientation())
            FindVLimitsForTopView(mScan, mData, first, second);
    });
}

void YTopView::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        zel::param::Transaction guard(true);
        if (isHorizontalOrientation())
            FindVLimitsForTopView(mScan, mData, first, second);
        else if (isVerticalOrientation())
            FindLimitsForScanAxis(mScan, mData, first, second);
    });
}

void YTopView::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    if (isHorizontalOrientation() || isVerticalOrientation()) {
        zel::logger::logExceptions(QStringLiteral("YTopView::cursorPosToPixel"), [&] {
            zel::param::Transaction guard(true);
            FindXYForTopView(cursorPosValues(*pos), mScan, mData, x, y);
        });
    }
    mirrorPoint(x, y);
}

void YTopView::dataPointToPixel(ViewDataPoint& point)
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYFromDataPointForTopView(mScan, mData, point);
    mirrorPoint(point.x, point.y);
}

void YTopView::clearBuffers()
{
    // The frame calls this while the view thread's stages read the maps.
    DatafeedMutexLocker lock(this);
    YNCView::clearBuffers();
    if (isHorizontalOrientation() || isVerticalOrientation())
        BuildPixelMapForCScan(mScan, mData);
    if (mData.mDrawer)
        y2dClearBuffer(mData.mDrawer);
}

void YTopView::stageBuilder4(QList<RenderStage>& stages)
{
    if (mScan.mDataResolution != 1)
        return;
    stages.append(mData.mDepthMode ? &colorAndDrawStripeListDepthTop16Bits : &colorAndDrawStripeList16Bits);
}

void YTopView::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    settings.frameIds = projectionsupport::indexLineFrames(*this);
    projectionsupport::followCursorEncoders(*this);
}

void YTopView::extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    boxExtractorSettings(t, settings);
}

void YTopView::cumulatorSettings(zel::param::Transaction&, zel::datasource::CumulatorSettings& settings)
{
    settings.sliceQty = mScan.mFrameCount;
}

void YTopView::subscribeToParamSys()
{
    zel::param::Transaction guard;
    YNCView::subscribeToParamSys();
    projectionsupport::watchBoxLeaves(*this, mCriticalBreaker);
}

void YTopView::updateParamSysCritical()
{
    zel::logger::logExceptions(QStringLiteral("YTopView::updateParamSysCritical"), [this] {
        DatafeedMutexLocker lock(this);
        YView::updateParamSysCritical();
        projectionsupport::refitStripes(*this);
        mResizePending.store(true);
    });
}

bool YTopView::exportToCSV(QString fileName)
{
    return projectionsupport::exportSlices(*this, fileName, [this](const zel::datasource::SliceList& slices)
        -> std::unique_ptr<zel::config::CSVDoc> {
        if (mData.mDepthMode)
            return std::make_unique<zel::config::ThicknessCSVDoc>(widget(), slices, mData.mColorAxisStart, mData.mColorAxisSpan);
        return std::make_unique<zel::config::ViewDataCSVDoc>(widget(), slices, 0);
    });
}
