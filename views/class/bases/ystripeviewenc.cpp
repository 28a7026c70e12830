/*
 * Sets up an encoded stripe view: the stripe pixel map, the stage that places stripes at their
 * scan position, and the sample and beam ranges with the gate level. Subscribing makes the master
 * cursor's amplitude part of the critical watch. The critical update then runs the measure update,
 * which refreshes the ranges and threshold in the render record under the datafeed lock.
 */
#include "views/class/bases/ystripeviewenc.h"

#include "views/draw/encodedstages.h"
#include "views/draw/viewproperties.h"
#include "views/process/pixelmaps.h"
#include "views/process/viewlookups.h"

#include "paramsys/breaker.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/datafeedmutexlocker.h"
#include "ylib/logexceptions.h"


using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;

YStripeViewEnc::YStripeViewEnc(int type, const QString& fileId, const QString& scanRefId,
    const zel::cursor::Axis& vertical, const QString& masterCursorName,
    const QList<zel::datasource::StepCreator*>& steps)
    : YSinglePassEncodedView(type, fileId, scanRefId, false, false, zel::cursor::Axis(zel::enums::Axis::ScanEncoder),
        vertical, masterCursorName, steps)
{
    sizing().setKind(YViewSizing::Kind::Stripes);
}

YStripeViewEnc::~YStripeViewEnc()
{
    disconnectDataFeed();
}

void YStripeViewEnc::clearBuffers()
{
    DatafeedMutexLocker lock(this);
    // The base call creates the axis map and leaves the sample map full of zeros, so the stripe
    // map can only be built after it.
    YSinglePassEncodedView::clearBuffers();
    BuildPixelMapForStripe(scanData(), renderRecord());
}

void YStripeViewEnc::appendPlacementStages(QList<RenderStage>& stages)
{
    stages.append(&placeStripesAtScanPosition);
}

void YStripeViewEnc::orientationChanged(int)
{
    // Installs a map process where the base class would clear it. The properties may be absent, in
    // which case there is nothing to set.
    if (mViewProperties)
        mViewProperties->mSampleMapProcess = &BuildPixelMapForScrollingStripe;
}

void YStripeViewEnc::extractorSettings(Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    // Adds the square box to the common settings, a step that YScrollingStripe leaves out.
    extractSquareBox(t, settings);
}

void YStripeViewEnc::subscribeToParamSys()
{
    YNCView::subscribeToParamSys();
    zel::logger::logExceptions(QStringLiteral("YStripeViewEnc::subscribeToParamSys"), [this] {
        Transaction guard;
        try {
            zel::session::Cursor* cursor = masterCursor();
            // Follows the amplitude of the first cursor point, the same point from which
            // updateParamSysMeasure takes the threshold.
            if (cursor)
                watch().critical()->addDependency(cursorPoint(cursor, 0)->amplitude());
        } catch (const zel::param::ChildNotFoundException&) {
            // No master cursor point yet: no gate level to follow.
        }
    });
}

void YStripeViewEnc::updateParamSysCritical()
{
    DatafeedMutexLocker lock(this);
    YView::updateParamSysCritical();
    updateParamSysMeasure();
}

void YStripeViewEnc::updateParamSysMeasure()
{
    zel::logger::logExceptions(QStringLiteral("YStripeViewEnc::updateParamSysMeasure"), [this] {
        DatafeedMutexLocker lock(this);
        YView::updateParamSysMeasure();
        // Has to run before the stripe count is read for the sample range.
        sizing().apply();
        // The range includes both ends: 10 stripes give 0 to 9.
        renderRecord().setSampleRange(0, renderData().stripeCount() - 1);
        const double step = scanData().scanAxis().step;
        // The last beam index is the number of whole steps along the axis: 0 to 100 in steps of
        // 0.5 gives 200. A step of 0 or less gives 0 instead of a division by zero.
        renderRecord().setBeamRange(
            0, step > 0.0 ? int((scanData().scanAxis().end - scanData().scanAxis().start) / step) : 0);
        try {
            Transaction guard(true);
            zel::session::Cursor* cursor = masterCursor();
            // Without a cursor the threshold keeps its value, just as without a point.
            if (cursor) {
                renderRecord().setThreshold(pointAmplitudeLevel(cursorPoint(cursor, 0)));
            }
        } catch (const zel::param::ChildNotFoundException&) {
            // Without a point the previous gate level stays.
        }
        // Asks for a resize only; unlike YScrollingStripe, the measure update does not clear the
        // buffers itself.
        setResizePending();
    });
}
