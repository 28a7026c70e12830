/*
 * Places encoded A-scans at their scan positions and draws them either as a whole or scrolling
 * with the probe. `isEncodedScroll` makes that choice in `computeLimits`, `displayRange` and
 * `appendDrawStages`, which have to agree, or the scales would not fit the picture. The encoded
 * table is reached through `mViewProperties` and must survive a change of that record. Before
 * slices are rendered, the view thread asks the GUI thread to refresh the cursors, with an atomic
 * flag that merges requests.
 */
#include "views/class/kinds/yencodedbeamview.h"

#include "views/draw/encodedstages.h"
#include "views/draw/paintstages.h"
#include "views/draw/viewproperties.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "session/datafeedmutexlocker.h"
#include "ylib/logexceptions.h"

using zel::session::DatafeedMutexLocker;

YEncodedBeamView::YEncodedBeamView(int type, const QString& fileId, const QString& scanRefId,
    const zel::cursor::Axis& vertical, const QString& masterCursorName,
    const QList<zel::datasource::StepCreator*>& steps,
    void (*otherLimits)(const ViewScanData&, ViewRenderData&, float&, float&))
    : YSinglePassEncodedView(type, fileId, scanRefId, false, true, zel::cursor::Axis(zel::enums::Axis::ScanEncoder),
        vertical, masterCursorName, steps)
    , mOtherLimits(otherLimits)
{
    sizing().setKind(YViewSizing::Kind::EncodedFrames);
    // The base's constructor made YNCView's record: this one starts at three
    // pixels per frame.
    allocateExtendedProperties();
}

YEncodedBeamView::~YEncodedBeamView()
{
    // A subclass's destructor may have made this call already, so it has to bear being repeated.
    disconnectDataFeed();
}

void YEncodedBeamView::allocateExtendedProperties()
{
    // The encoded table stays the view's: the new record points at it too.
    qint16* buffer = mViewProperties ? mViewProperties->mEncodedBuffer : nullptr;
    // Read before the base call, which replaces the record. With no record yet, the table starts
    // as null with size 0.
    const int bufferSize = mViewProperties ? mViewProperties->mEncodedBufferSize : 0;
    YSinglePassEncodedView::allocateExtendedProperties();
    mViewProperties->mEncodedBuffer = buffer;
    mViewProperties->mEncodedBufferSize = bufferSize;
    mViewProperties->mSamplesPerPixel = 1.0f;
    // The ratios are reciprocal pairs and must change together: at 3 pixels per line, 300 pixels
    // hold 100 frames.
    mViewProperties->mLinesPerPixel = 1.0f / 3.0f;
    mViewProperties->mPixelsPerLine = 3.0f;
    mViewProperties->mPixelsPerSample = 1.0f;
}

void YEncodedBeamView::computeLimits()
{
    if (isEncodedScroll())
        CalculateRatioScrolling(scanData(), renderRecord());
    else
        CalculateRatioEncoded(scanData(), renderRecord());
}

void YEncodedBeamView::displayRange(bool horizontal, float& first, float& second)
{
    if (!isHorizontalOrientation() && !isVerticalOrientation())
        return;
    // True for the side that shows the sound path. In a horizontal orientation that is the
    // vertical side (false != true), in a vertical one the horizontal side (true != false). The
    // return above matters here: past it, "not horizontal" does mean vertical.
    if (horizontal != isHorizontalOrientation()) {
        mOtherLimits(scanData(), renderRecord(), first, second);
    } else if (isEncodedScroll()) {
        FindLimitsForEncodedScrolling(scanData(), renderRecord(), first, second);
    } else if (scanData().encoderAxisCount() != 0) {
        FindLimitsForScanAxis(scanData(), renderRecord(), first, second);
    }
    // Time-based data keeps its scan-axis limits.
}

void YEncodedBeamView::horizontalRange(float& first, float& second)
{
    guardedRange(first, second, [&] { displayRange(true, first, second); });
}

void YEncodedBeamView::verticalRange(float& first, float& second)
{
    guardedRange(first, second, [&] { displayRange(false, first, second); });
}

void YEncodedBeamView::dataPointToPixel(ViewDataPoint& point)
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        FindXYFromDataPointForEncoded(scanData(), renderRecord(), point);
    mirrorPoint(point.x, point.y);
}

void YEncodedBeamView::clearBuffers()
{
    // The lock covers the base's clearing, the new stripe map and the sizing, so code that takes
    // the mutex finds them in step.
    DatafeedMutexLocker lock(this);
    YSinglePassEncodedView::clearBuffers();
    BuildPixelMapForStripe(scanData(), renderRecord());
    sizing().apply();
}

void YEncodedBeamView::appendPlacementStages(QList<RenderStage>& stages)
{
    stages.append(&placeSamplesAtScanPosition);
}

void YEncodedBeamView::appendDrawStages(QList<RenderStage>& stages)
{
    // Scrolling replaces the base's draw stages instead of adding to them; in an orientation that
    // is neither horizontal nor vertical it adds none.
    if (!isEncodedScroll())
        YSinglePassEncodedView::appendDrawStages(stages);
    else if (isHorizontalOrientation())
        stages.append(&scrollEncodedHorizontalOnScanAxis);
    else if (isVerticalOrientation())
        stages.append(&scrollEncodedVerticalOnScanAxis);
}

void YEncodedBeamView::orientationChanged(int)
{
    // Stores the function that builds the sample map and does not run it here.
    if (mViewProperties)
        mViewProperties->mSampleMapProcess = &BuildPixelMapForScrolling;
}

void YEncodedBeamView::beforeRenderSlices(const zel::datasource::SliceList&)
{
    // The cursors are GUI objects; the view thread only asks.
    if (mCursorRefreshPending.exchange(true))
        return;
    QMetaObject::invokeMethod(this, "refreshCursorsQueued", Qt::QueuedConnection);
}

void YEncodedBeamView::refreshCursorsQueued()
{
    // Cleared before the refresh, not after it: a batch arriving meanwhile can then queue another
    // one, where a late clear would lose its request.
    mCursorRefreshPending.store(false);
    zel::logger::logExceptions(
        QStringLiteral("%1::refreshCursorsQueued").arg(QLatin1String(metaObject()->className())),
        [&] { cursorManager().refreshCursors(); });
    // Counted once the attempt is over, also when it ended in a logged error.
    mCursorRefreshes.fetch_add(1);
}

void YEncodedBeamView::updateParamSysCritical()
{
    zel::logger::logExceptions(
        QStringLiteral("%1::updateParamSysCritical").arg(QLatin1String(metaObject()->className())), [this] {
            // Taken inside the lambda, so an exception frees the mutex before it is logged. The
            // next call names `YView`, so an override in a class between the two is not run.
            DatafeedMutexLocker lock(this);
            YView::updateParamSysCritical();
        });
}
