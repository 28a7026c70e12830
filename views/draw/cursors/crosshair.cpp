/*
 * Draws two dashed lines and the position labels at a pixel position derived from the session
 * cursor's first point. updateGeometry gives that point a value while the cursor is still
 * unplaced, setPosFromData converts it into mPixelPos once the cursor counts as positioned, and
 * draw works from those stored pixels. The two methods therefore test wasPositioned in opposite
 * senses.
 */
#include "views/draw/cursors/crosshair.h"

#include "views/draw/cursors/axislines.h"
#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/ysinglepositiondisplay.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logger.h"

#include <QPainter>

using zel::param::Transaction;

Crosshair::Crosshair(CursorHost* view, const zel::cursor::AxisPair& axes, const int& cursorType, int layoutId)
    : YViewCursor(layoutId, view, axes, zel::enums::CursorType::E(cursorType), 1, false,
        QStringLiteral("Cursor"), false)
{
    setVisible(false);
}

Crosshair::~Crosshair() = default;

void Crosshair::Minimize() {}

void Crosshair::calculatePeaks(const zel::datasource::SliceList& slices,
    zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType)
{
    if (isVisible())
        YViewCursor::calculatePeaks(slices, extractorType, cumulatorType);
}

void Crosshair::readyPeakSearch() {}

void Crosshair::rebuildMeasurementList() {}

void Crosshair::deferMeasurementList()
{
}

void Crosshair::draw(QPainter* painter)
{
    painter->save();
    try {
        // A zel::Exception from the colour update is logged here and goes no further, so the lines
        // are still drawn in the colour mColor holds and the painter's save() meets its restore().
        updateColor();
    } catch (const zel::Exception& e) {
        logDrawFailure("Crosshair::draw", e.message());
    }
    painter->setPen(QPen(QColor(mColor), int(AppSetupValues::instance().cursorSetup.lineWidth), Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    const int x = mPixelPos[0];
    const int y = mPixelPos[1];
    axislines::draw(painter, QLine(x, 0, x, bufferHeight()));
    axislines::draw(painter, QLine(0, y, bufferWidth(), y));
    for (int slot = 0; slot < 3; ++slot) {
        // A slot may hold no label. The third label's name is switched off again on each draw,
        // just before it is painted.
        if (YSinglePositionDisplay* label = mPosDisplays[slot]) {
            if (slot == 2)
                label->setShowName(false);
            label->Draw(painter);
        }
    }
    painter->restore();
}

void Crosshair::updateGeometry()
{
    try {
        Transaction guard;
        zel::session::Cursor* cursor = sessionCursor();
        // A placed cursor keeps its position. The count test must come before the first point is
        // taken below.
        if (cursor->wasPositioned()->value().value() || cursor->points()->count() < 1)
            return;
        zel::session::CursorPos* p0 = (*cursor->points())[0];
        const zel::cursor::AxisPair& axes = cursor->axes();
        axes.horizontal.setValue(*p0, horizontalValueAt(0.5));
        axes.vertical.setValue(*p0, verticalValueAt(0.5));
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: nothing to place.
    }
}

void Crosshair::setPosFromData()
{
    try {
        Transaction guard;
        // Taken after the transaction opens, so reverse destruction releases the mutex before the
        // transaction ends.
        QMutexLocker lock(&cursorMutex);
        zel::session::Cursor* cursor = sessionCursor();
        // An unplaced cursor or one without points leaves mPixelPos as it was and asks for no
        // repaint.
        if (!cursor->wasPositioned()->value().value() || cursor->points()->count() < 1)
            return;
        pixelPosition((*cursor->points())[0], mPixelPos[0], mPixelPos[1]);
        mView->askForWidgetUpdate();
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: the last position stays.
    }
}
