#include "views/class/yascan.h"

#include "views/draw/ascanviewproperties.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/beamextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "ylib/logger.h"

YAScan::YAScan(const QString& fileName, const QString& scanName, const QString& masterCursorName)
    : YView(zel::enums::View2dType::AScan, fileName, scanName, true, true,
        zel::cursor::Axis(zel::enums::Axis::MetalPath), zel::cursor::Axis(zel::enums::Axis::Amplitude),
        masterCursorName, steps())
{
    allocateExtendedProperties();
    DataSizeChanged = &YView::DataSizeChangedSampleByBeam;
}

YAScan::~YAScan()
{
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> YAScan::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(BeamExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

void YAScan::allocateExtendedProperties()
{
    delete mData.mProperties;
    mData.mProperties = new AScanViewProperties;
}

void YAScan::computeLimits()
{
    CalculateRatioAScan(mScan, mData);
}

void YAScan::clearBuffers()
{
    BuildPixelMapForAScan(mScan, mData);
}

void YAScan::horizontalRange(float& first, float& second, bool absolute)
{
    try {
        if (isHorizontalOrientation())
            ConvertPixelRangeForAScan(mScan, mData, first, second, absolute);
        else if (isVerticalOrientation())
            FindVLimitsForAScan(mScan, mData, first, second);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("%1: no display limits: %2").arg(mViewName, e.message()));
    }
}

void YAScan::verticalRange(float& first, float& second, bool absolute)
{
    try {
        if (isHorizontalOrientation())
            FindVLimitsForAScan(mScan, mData, first, second);
        else if (isVerticalOrientation())
            ConvertPixelRangeForAScan(mScan, mData, first, second, absolute);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("%1: no display limits: %2").arg(mViewName, e.message()));
    }
}

void YAScan::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y, bool absolute)
{
    if (!pos)
        return;
    FindXYForAScan(cursorPosValues(*pos), mScan, mData, x, y, absolute);
    mirrorPoint(x, y);
}

void YAScan::dataPointToPixel(ViewDataPoint& point, bool absolute)
{
    const auto* p = mData.properties<AScanViewProperties>();
    // The process always adds the shift: take it out first.
    if (absolute && p)
        point.sample -= p->interfaceSample;
    FindXYFromDataPointForAScan(mScan, mData, point);
    if (absolute && p)
        point.sample += p->interfaceSample;
    mirrorPoint(point.x, point.y);
}
