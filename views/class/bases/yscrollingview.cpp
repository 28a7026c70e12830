/*
 * Prepares the render record and picks the stages for a strip of recent slices. computeLimits
 * derives the scrolling ratios, clearBuffers sizes the image and its sample map, and the append
 * methods choose colouring, scrolling and grid stages. The view-properties record is shared with
 * the view thread, so it is deleted only after the feed is disconnected.
 */
#include "views/class/bases/yscrollingview.h"

#include "views/draw/colorstages.h"
#include "views/draw/gridstages.h"
#include "views/draw/paintstages.h"
#include "views/draw/viewproperties.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

#include "session/datafeedmutexlocker.h"

using zel::session::DatafeedMutexLocker;

YScrollingView::YScrollingView(int type, const QString& fileId, const QString& scanRefId, bool cursorAxesFlag,
    const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical, const QString& masterCursorName,
    const QList<zel::datasource::StepCreator*>& steps)
    : YView(type, fileId, scanRefId, false, cursorAxesFlag, horizontal, vertical, masterCursorName, steps)
{
    YScrollingView::allocateExtendedProperties();
}

YScrollingView::~YScrollingView()
{
    // The thread goes before the record it renders with.
    disconnectDataFeed();
    // The render record does not own the properties, so its pointer is cleared before they are
    // deleted.
    renderRecord().setKindProperties(nullptr);
    delete mViewProperties;
    mViewProperties = nullptr;
}

void YScrollingView::allocateExtendedProperties()
{
    // The write position, scroll block and line widths come from the
    // ratios (computeLimits).
    auto* properties = new ViewProperties;
    // Replaces the pointer in the render record first and deletes the old properties afterwards;
    // on the first call there are none.
    renderRecord().setKindProperties(properties);
    delete mViewProperties;
    mViewProperties = properties;
}

void YScrollingView::computeLimits()
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        CalculateRatioScrolling(scanData(), renderRecord());
}

void YScrollingView::dataPointToPixel(ViewDataPoint& point)
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYFromDataPointForScrolling(scanData(), renderRecord(), point);
    // The position is worked out for the unmirrored image first and then mirrored in place, so the
    // caller receives the pixel as shown.
    mirrorPoint(point.x, point.y);
}

void YScrollingView::clearBuffers()
{
    // The view thread reads the map while it renders.
    DatafeedMutexLocker lock(this);
    // Sizing comes first, because the width and height read below have to be those of the new
    // image.
    sizing().apply();
    const int across = isVerticalOrientation() ? renderData().width() : renderData().height();
    // One entry per pixel across the strip is enough, as a slice fills a single line: a vertical
    // strip 300 wide and 500 high has 300 entries.
    renderRecord().setPixelSampleMap(QVector<int>(qMax(0, across), 0));
}

void YScrollingView::appendColorStages(QList<RenderStage>& stages)
{
    if (scanData().dataResolution() == 1)
        stages.append(&colorData16Bits);
}

void YScrollingView::appendDrawStages(QList<RenderStage>& stages)
{
    // Mode 0 stacks and mode 1 scrolls smoothly. With another mode or orientation no scrolling
    // stage is added.
    const int mode = scrollingMode();
    if (isHorizontalOrientation()) {
        if (mode == 0)
            stages.append(&scrollStackingHorizontal);
        else if (mode == 1)
            stages.append(&scrollSmoothHorizontal);
    } else if (isVerticalOrientation()) {
        if (mode == 0)
            stages.append(&scrollStackingVertical);
        else if (mode == 1)
            stages.append(&scrollSmoothVertical);
    }
}

void YScrollingView::appendOverlayStages(QList<RenderStage>& stages)
{
    stages.append(&drawViewGrid);
}
