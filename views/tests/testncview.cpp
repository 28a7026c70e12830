#include "views/tests/testncview.h"

#include "views/draw/colorstages.h"
#include "views/draw/viewproperties.h"
#include "views/draw/ydraw2d.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "config/config.h"
#include "config/file.h"
#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/scanextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "dorvutils/storage.h"
#include "paramsys/transaction.h"

TestNcView::TestNcView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName, int type)
    : YView(type, fileId, scanRefId, false, true,
        zel::cursor::Axis(zel::enums::Axis::MetalPath), zel::cursor::Axis(zel::enums::Axis::FocalLaw),
        masterCursorName, steps())
{
    DataSizeChanged = &YView::DataSizeChangedBeamBySample;
    allocateExtendedProperties();
}

TestNcView::~TestNcView()
{
    // The thread goes before the records it renders into.
    disconnectDataFeed();
}

QList<zel::datasource::StepCreator*> TestNcView::steps()
{
    using namespace zel::datasource;
    return {const_cast<ExtractorStepCreator*>(ScanExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

void TestNcView::allocateExtendedProperties()
{
    delete mData.mProperties;
    mData.mProperties = new ViewProperties;
}

void TestNcView::computeLimits()
{
    CalculateRatioNCSScan(mScan, mData);
    mData.mPixelSampleMap.fill(0, mData.mWidth * mData.mHeight);
    BuildPixelMapForNCSScan(mScan, mData);
}

void TestNcView::horizontalRange(float& first, float& second)
{
    first = mScan.mStartPath;
    second = mScan.mStopPath;
}

void TestNcView::verticalRange(float& first, float& second)
{
    first = 0.0f;
    second = float(mScan.mBeamCount - 1);
}

void TestNcView::cursorPosToPixel(zel::session::CursorPos*, int& x, int& y)
{
    x = y = 0;
    mirrorPoint(x, y);
}

void TestNcView::dataPointToPixel(ViewDataPoint& point)
{
    const int columns = qMax(1, mScan.mSamplesPerBeam);
    const int rows = qMax(1, mScan.mBeamCount);
    point.x = int(double(point.sample) / columns * mData.mWidth);
    point.y = int(double(point.beam) / rows * mData.mHeight);
    mirrorPoint(point.x, point.y);
}

void TestNcView::clearBuffers()
{
    if (mData.mDrawer)
        y2dClearBuffer(mData.mDrawer);
}

void TestNcView::stageBuilder4(QList<RenderStage>& stages)
{
    stages.append(&colorAndDrawData16Bits);
}

void TestNcView::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    if (!mPassFrames.isEmpty()) {
        settings.frameIds = mPassFrames;
        return;
    }
    zel::param::Transaction guard(true);
    const quint64 frames = file()->storage().frameQty();
    for (quint64 id = 0; id < frames; ++id)
        settings.frameIds.append(quint32(id));
}
