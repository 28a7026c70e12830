/*
 * Feeds one beam per frame through extractor, gain and cumulator into a strip, and answers range
 * and cursor queries from the scan data and render record. The two range methods swap their limit
 * finders with the orientation, so time and sound path trade places together. Clearing the buffers
 * also rebuilds the scrolling pixel map from those same records.
 */
#include "views/tests/testscrollingview.h"

#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"
#include "views/tests/testncview.h"

#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/beamextractor.h"
#include "datasource/transformers/softgaintransformer.h"
#include "paramsys/transaction.h"

namespace {
QList<zel::datasource::StepCreator*> beamSteps()
{
    using namespace zel::datasource;
    return { const_cast<ExtractorStepCreator*>(BeamExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator()) };
}
} // namespace

TestScrollingView::TestScrollingView(
    const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YScrollingView(zel::enums::View2dType::ScrollingBScan, fileId, scanRefId, true,
        zel::cursor::Axis(zel::enums::Axis::ScanEncoder), zel::cursor::Axis(zel::enums::Axis::MetalPath),
        masterCursorName, beamSteps())
{
    sizing().setKind(YViewSizing::Kind::SampleByBeam);
}

TestScrollingView::~TestScrollingView()
{
    // Done here rather than left to the base, because once this destructor ends, virtual calls no
    // longer reach the overrides of this class.
    disconnectDataFeed();
}

void TestScrollingView::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForScrollingView(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForSoundPath(scanData(), renderRecord(), first, second);
    });
}

void TestScrollingView::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] {
        if (isHorizontalOrientation())
            FindLimitsForSoundPath(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            FindLimitsForScrollingView(scanData(), renderRecord(), first, second);
    });
}

void TestScrollingView::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    // A null position leaves x and y as the caller set them.
    if (!pos)
        return;
    FindXYForScrollingBScan(cursorPosValues(*pos), scanData(), renderRecord(), x, y);
    mirrorPoint(x, y);
}

void TestScrollingView::clearBuffers()
{
    // Held over both steps, so no other holder of this lock can run between the clearing and the
    // new pixel map.
    zel::session::DatafeedMutexLocker lock(this);
    YScrollingView::clearBuffers();
    BuildPixelMapForScrolling(scanData(), renderRecord());
}

void TestScrollingView::readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    // Set after the base call, so this list of every frame in the file is the one that stays.
    settings.frameIds = TestNcView::allFrameIds(this);
}
