/*
 * Rebuilds a scrolling stripe view whenever its gate level or critical parameters change. The
 * critical update runs the measure update, which reads the level from the master cursor,
 * recomputes the limits and empties the buffers. The datafeed lock is held throughout, so
 * rendering does not meet a half-updated record.
 */
#include "views/class/bases/yscrollingstripe.h"

#include "views/process/pixelmaps.h"
#include "views/process/viewlookups.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/datafeedmutexlocker.h"
#include "ylib/logexceptions.h"

using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;

YScrollingStripe::YScrollingStripe(int type, const QString& fileId, const QString& scanRefId,
    const zel::cursor::Axis& vertical, const QString& masterCursorName,
    const QList<zel::datasource::StepCreator*>& steps)
    : YScrollingView(type, fileId, scanRefId, false, zel::cursor::Axis(zel::enums::Axis::ScanEncoder),
        vertical, masterCursorName, steps)
{
    // One slice is one row of stripe values.
    sizing().setKind(YViewSizing::Kind::ScrollingStripes);
}

YScrollingStripe::~YScrollingStripe()
{
    disconnectDataFeed();
}

void YScrollingStripe::clearBuffers()
{
    DatafeedMutexLocker lock(this);
    YScrollingView::clearBuffers();
    // Must come last: the base resizes the image and fills the map with zeros, and the stripe map
    // is then built for that new size.
    BuildPixelMapForScrollingStripe(scanData(), renderRecord());
}

void YScrollingStripe::extractorSettings(Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
}

void YScrollingStripe::updateParamSysCritical()
{
    // Held across both updates; updateParamSysMeasure takes it again within.
    DatafeedMutexLocker lock(this);
    YView::updateParamSysCritical();
    updateParamSysMeasure();
}

void YScrollingStripe::updateParamSysMeasure()
{
    zel::logger::logExceptions(QStringLiteral("YScrollingStripe::updateParamSysMeasure"), [this] {
        DatafeedMutexLocker lock(this);
        YView::updateParamSysMeasure();
        // The inner catch lets a missing cursor point through to the steps below, so limits and
        // buffers are still renewed. A null cursor likewise keeps the old threshold.
        try {
            Transaction guard(true);
            zel::session::Cursor* cursor = masterCursor();
            if (cursor) {
                renderRecord().setThreshold(pointAmplitudeLevel(cursorPoint(cursor, 0)));
            }
        } catch (const zel::param::ChildNotFoundException&) {
            // Without a point the previous gate level stays.
        }
        // The limits come before the clearing, which rebuilds the stripe map from the same render
        // record.
        computeLimits();
        clearBuffers();
        setResizePending();
    });
}
