#include "views/class/kinds/yncsscan.h"

#include "views/draw/ydraw2d.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/scanextractor.h"
#include "datasource/transformers/softgaintransformer.h"

using zel::session::DatafeedMutexLocker;

YNCSScan::YNCSScan(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YNCView(zel::enums::View2dType::NonCorrectedSScan, fileId, scanRefId, false, true,
        zel::cursor::Axis(zel::enums::Axis::MetalPath), zel::cursor::Axis(zel::enums::Axis::FocalLaw),
        masterCursorName, steps())
{
    DataSizeChanged = &YView::DataSizeChangedBeamBySample;
}

YNCSScan::~YNCSScan()
{
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YNCSScan::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(ScanExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

void YNCSScan::computeLimits()
{
    CalculateRatioNCSScan(mScan, mData);
}

void YNCSScan::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForSoundPath(mScan, mData, first, second);
        else if (isVerticalOrientation())
            FindLimitsForScanAxis(mScan, mData, first, second);
    });
}

void YNCSScan::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForScanAxis(mScan, mData, first, second);
        else if (isVerticalOrientation())
            FindLimitsForSoundPath(mScan, mData, first, second);
    });
}

void YNCSScan::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos)
        return;
    FindXYForNCSScan(cursorPosValues(*pos), mScan, mData, x, y);
    mirrorPoint(x, y);
}

void YNCSScan::dataPointToPixel(ViewDataPoint& point)
{
    FindXYFromDataPoint(mScan, mData, point);
    mirrorPoint(point.x, point.y);
}

void YNCSScan::clearBuffers()
{
    // The frame calls this while the view thread's stages read the maps.
    DatafeedMutexLocker lock(this);
    YNCView::clearBuffers();
    if (isHorizontalOrientation() || isVerticalOrientation())
        BuildPixelMapForNCSScan(mScan, mData);
    if (mData.mDrawer)
        y2dClearBuffer(mData.mDrawer);
}
