/*
 * Paints a cross-hair through one point, keeps it in step with the session cursor and publishes
 * thickness readings to the file's measurement pool. The session cursor holds the position:
 * updateGeometry writes a default into it, setPosFromData turns it into mPixelPos and hot zones,
 * and draw paints from mPixelPos. Readings take two steps: rebuildMeasurementList creates leaves
 * named after the cursor's short name, and writeThickness looks them up again for each slice list,
 * so it writes nothing until they exist.
 */
#include "views/draw/cursors/ycartesiancursor.h"

#include "views/draw/cursors/axislines.h"
#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursormeasurementleaves.h"
#include "views/draw/cursors/cursorzones.h"
#include "views/draw/cursors/thicknessreading.h"
#include "views/draw/cursors/ysinglepositiondisplay.h"
#include "views/draw/viewscandata.h"

#include "config/file.h"
#include "config/filemeasurementspool.h"
#include "config/inspection/materiallossvalue.h"
#include "config/inspection/measvalue.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "datasource/slice/slicelist.h"
#include "datasource/steps/steptypes.h"
#include "dorvutils/catchall.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logger.h"

#include <QPainter>

using cursormeasurements::readingWord;
using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;

namespace {
// writeThickness addresses its leaves by position in this array, so a new order here must be
// matched there. The stem is also the end of the leaf's name: a cursor with the short name C1 gets
// C1Min, C1Max, C1Avg and C1Cur.
const char* const kStems[] = {"Min", "Max", "Avg", "Cur"};
}

YCartesianCursor::YCartesianCursor(
    int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes, zel::enums::CursorType::E cursorType)
    : YViewCursor(layoutId, view, axes, cursorType, 1, false, QStringLiteral("Cursor"), true)
{
}

YCartesianCursor::~YCartesianCursor() = default;

void YCartesianCursor::Minimize() {}

void YCartesianCursor::draw(QPainter* painter)
{
    painter->save();
    const AppSetupValues::CursorSetup& setup = AppSetupValues::instance().cursorSetup;
    mTargetHalfSize = int(setup.targetPixelSize);
    try {
        updateColor();
    } catch (...) {
        // A failure is logged and painting goes on with the colour mColor holds, so the restore at
        // the end is still reached.
        zel::reportCaught([&](const QString& message) { logDrawFailure("YCartesianCursor::draw", message); });
    }
    painter->setPen(QPen(QColor(mColor), int(setup.lineWidth) * (mIsCurrent ? 2 : 1), Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    const int x = mPixelPos[0];
    const int y = mPixelPos[1];
    axislines::draw(painter, QLine(x, 0, x, bufferHeight()));
    axislines::draw(painter, QLine(0, y, bufferWidth(), y));
    drawTarget(painter, x, y);
    drawLabels(painter, mIsCurrent && setup.autoShowCurPos);
    painter->restore();
}

void YCartesianCursor::updateGeometry()
{
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        // A position that came from the session or the user is never overwritten. While the buffer
        // has no width or height mDefaultPlaced stays false, so a later call can place the cursor
        // again with real ranges.
        if (mDefaultPlaced || cursor->wasPositioned()->value().value())
            return;
        CursorPos* p = (*cursor->points())[0];
        cursor->axes().horizontal.setValue(*p, horizontalValueAt(0.5));
        cursor->axes().vertical.setValue(*p, verticalValueAt(0.5));
        // Before the view has a drawing its ranges are not yet known.
        mDefaultPlaced = bufferWidth() > 0 && bufferHeight() > 0;
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: nothing to place.
    }
}

void YCartesianCursor::setPosFromData()
{
    try {
        Transaction guard;
        QMutexLocker lock(&cursorMutex);
        // When the point cannot be placed, no hot zone is added and no repaint is asked for.
        if (!placeOnFirstPoint(sessionCursor()))
            return;
        const int x = mPixelPos[0];
        const int y = mPixelPos[1];
        // The strips reach 3 pixels to either side of a line, so x = 100 gives 97 to 103. The
        // vertical line is grabbed for horizontal moves and the horizontal line for vertical ones.
        mHotZones.append(HotZone {GrabLastHorizontally, cursorzones::rect(x - 3, 0, x + 3, bufferHeight() - 1), 0});
        mHotZones.append(HotZone {GrabFirstVertically, cursorzones::rect(0, y - 3, bufferWidth() - 1, y + 3), 0});
        mView->askForWidgetUpdate();
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: the last position stays.
    }
}

void YCartesianCursor::rebuildMeasurementList()
{
    YViewCursor::rebuildMeasurementList();
    if (!hasThicknessValues(mView->viewType()))
        return;
    zel::param::ParamList* pool = nullptr;
    // Both variables live outside the try so that the handlers can close a children change that
    // was begun but not ended.
    bool open = false;
    try {
        {
            Transaction guard;
            const QString s = sessionCursor()->shortName()->value().value();
            pool = file()->measurementsPool();
            pool->beginChildrenChange();
            open = true;
            const QString depth = QString(QChar(0x21D3));
            // Nothing is measured before the first slice: a reading of 0
            // would pass for a measured one.
            for (const char* stem : kStems) {
                // A leaf starts without data and keeps that state until writeThickness has a slice
                // to read. The name must stay short name plus stem, because that is how the leaf
                // is found again.
                auto* leaf = new zel::config::MeasValue(pool, s + QLatin1String(stem));
                leaf->setUiNameShortKey(s + QLatin1Char(' ') + QLatin1String(stem) + QLatin1Char(' ') + depth);
                leaf->setNoData(true);
                mMeasurements.append(leaf);
            }
            auto* loss = new zel::config::MaterialLossValue(pool, s + QStringLiteral("ML"));
            loss->setUiNameShortKey(s + QLatin1Char(' ') + readingWord("Mat Loss"));
            loss->setNoData(true);
            mMeasurements.append(loss);
            // Cleared before the closing call, so that if that call throws, the handlers do not
            // end the same change a second time.
            open = false;
            pool->endChildrenChange();
        }
        // Sorting gets a transaction of its own, after the children change is closed and the first
        // transaction has ended.
        Transaction guard;
        pool->sortChildrenByName();
    } catch (const zel::param::ChildNotFoundException&) {
        if (open)
            pool->endChildrenChange();
    } catch (const zel::Exception& e) {
        if (open)
            pool->endChildrenChange();
        zel::logger::error(QStringLiteral("Can't create thickness measures for cursor: ") + e.message());
    }
}

void YCartesianCursor::calculatePeaks(const zel::datasource::SliceList& slices,
    zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType)
{
    // The base search runs even for an empty list or another view kind; only the thickness part is
    // skipped then.
    YViewCursor::calculatePeaks(slices, extractorType, cumulatorType);
    if (slices.slices.isEmpty() || !hasThicknessValues(mView->viewType()))
        return;
    try {
        writeThickness(slices, cumulatorType);
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: no thickness to write.
    }
}

void YCartesianCursor::writeThickness(
    const zel::datasource::SliceList& slices, zel::datasource::CumulatorType cumulatorType)
{
    Transaction guard;
    Cursor* cursor = sessionCursor();
    if (!cursor->wasPositioned()->value().value())
        return;
    // The slice to read: a single cumulator uses slice 0, a position-based or static one the
    // cursor's frame counted from the first frame, so frame 120 with first frame 100 reads slice
    // 20. With another cumulator the leaves are left untouched.
    int index = 0;
    if (cumulatorType == zel::datasource::PositionBasedCumulatorType
        || cumulatorType == zel::datasource::StaticCumulatorType)
        index = (*cursor->points())[0]->scanFrame()->value().value() - mView->scanData().firstFrame();
    else if (cumulatorType != zel::datasource::SingleCumulatorType)
        return;
    const QString s = cursor->shortName()->value().value();
    zel::param::ParamList* pool = file()->measurementsPool();
    zel::config::MeasValue* values[4] = {};
    for (int i = 0; i < 4; ++i) {
        // A leaf that is absent or of another type ends the call before anything is written, so
        // the four values are never updated in part for that reason.
        values[i] = dynamic_cast<zel::config::MeasValue*>(pool->findChild(s + QLatin1String(kStems[i]), 0));
        if (!values[i])
            return;
    }
    auto* loss = dynamic_cast<zel::config::MaterialLossValue*>(
        file()->measurementsPool()->entry(s, zel::config::File::MeasurementsPool::CursorEntry::MaterialLoss));
    if (!loss)
        return;
    // The cursor on a frame the list does not hold: no data there.
    if (index < 0 || index >= slices.slices.size()) {
        for (zel::config::MeasValue* value : values)
            value->setNoData(true);
        loss->setNoData(true);
        return;
    }

    const zel::config::SampleAxis axis = zel::config::SampleAxis::of(cursor->scan());
    const bool gateReferenced = mView->scanData().isThicknessReferenced();
    const double angle = mView->scanData().lawAngleRad((*cursor->points())[0]->focalLaw()->value().value());
    // The leading colons are needed: without them the name would mean this lambda, not the free
    // function it wraps.
    const auto thicknessOf = [&](double word) { return ::thicknessOf(axis, gateReferenced, word, angle); };
    const zel::datasource::DepthStats t = slices.slices.at(index).depthStats();
    // A window of no samples or a negative word gives no thickness; the
    // value shown before stays.
    // Over the beams each took its own law's angle (a sectorial fan reads
    // one wall one depth); the cursor's law reads its own beam.
    const auto write
        = [&](zel::config::MeasValue* leaf, double word, bool noData, const double* beams = nullptr) {
              if (t.beamSamples <= 0 || word < 0) {
                  leaf->setNoData(true);
                  return false;
              }
              leaf->setNoData(noData);
              // The per-beam thickness is used when the slice has one; otherwise the word is
              // converted with the angle of the cursor's own law.
              leaf->setValue(zel::datatype::Length(beams && t.hasThickness ? *beams : thicknessOf(word)));
              return true;
          };
    // Missing data hides these three only when their word is 0. With missing set, a minimum of 0
    // shows no data, while a minimum of 40 is still shown.
    write(values[0], t.minDepth, t.minDepth == 0 && t.missing, &t.minThickness);
    write(values[1], t.maxDepth, t.maxDepth == 0 && t.missing, &t.maxThickness);
    write(values[2], t.meanDepth, t.meanDepth == 0 && t.missing, &t.meanThickness);
    // The current reading and the loss are stricter: missing data hides them whatever the word is.
    values[3]->setNoData(t.missing);
    loss->setNoData(t.missing);
    if (t.missing)
        return;
    if (!write(values[3], t.windowLength, false)) {
        loss->setNoData(true);
        return;
    }
    const double current = thicknessOf(t.windowLength);
    const double part = mView->scanData().partThickness();
    // The loss needs a known part thickness, which also keeps the division from zero, and a
    // reading not referenced to a gate. A part of 20 with 15 left gives 25 percent; a reading of
    // 22 gives minus 10, as nothing is clamped.
    if (gateReferenced || part <= 0.0)
        loss->setNoData(true);
    else
        loss->setValue(zel::datatype::Percent((part - current) / part * 100.0));
}
