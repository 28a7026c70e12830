/*
 * Draws what lies on top of a view's picture: grid lines or crosses, overlay polygons and arrow
 * images. drawGridLines gathers its segments in one list and paints them with the given painter
 * or, without one, through the drawer. The two render stages hand their input samples on
 * unchanged, so the pass goes on after them. The arrow functions need only a painter and share one
 * set of images.
 */
#include "views/draw/gridstages.h"

#include "views/draw/gridflags.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/ydraw2d.h"

#include "ylib/appsetupvalues.h"

#include <QImage>
#include <QLine>
#include <QPaintDevice>
#include <QPainter>
#include <QVector>

namespace {

struct ZoomArrows
{
    QImage up;
    QImage down;
    QImage left;
    QImage right;
};

// Loaded once per process, on first use from any thread.
const ZoomArrows& zoomArrows()
{
    static const ZoomArrows arrows {QImage(QStringLiteral(":/images/view/zoom_up.png")),
        QImage(QStringLiteral(":/images/view/zoom_down.png")), QImage(QStringLiteral(":/images/view/zoom_left.png")),
        QImage(QStringLiteral(":/images/view/zoom_right.png"))};
    return arrows;
}

QPen gridPen()
{
    QPen pen(QColor::fromRgb(QRgb(AppSetupValues::instance().rulerGrid) | 0xFF000000u));
    // Width 0 makes the pen cosmetic: one pixel wide whatever scale the painter has.
    pen.setWidth(0);
    pen.setStyle(Qt::SolidLine);
    return pen;
}

} // namespace

void drawGridLines(const GridFlags* flags, Y2dDrawer* drawer, const ViewRenderData* state, QPainter* painter)
{
    if (!flags || !drawer || !state || !flags->any())
        return;
    const int width = state->width();
    const int height = state->height();
    // In a mirrored view 100 pixels wide, a tick at x 10 is drawn at 100 - 1 - 10 = 89, which the
    // mirroring brings back to 10 on screen.
    QVector<int> xs;
    QVector<int> ys;
    xs.reserve(state->horizontalTicks().size());
    ys.reserve(state->verticalTicks().size());
    // The image is drawn unmirrored; the ticks are where the screen shows them.
    for (int x : state->horizontalTicks())
        xs.append(y2dMirrorHorizontal(drawer) ? width - 1 - x : x);
    for (int y : state->verticalTicks())
        ys.append(y2dMirrorVertical(drawer) ? height - 1 - y : y);
    QVector<QLine> lines;
    if (flags->vertical)
        for (int x : xs)
            lines.append(QLine(x, 0, x, height));
    if (flags->horizontal)
        for (int y : ys)
            lines.append(QLine(0, y, width, y));
    // Where two ticks cross, two short lines form a plus: for x 20 and y 30 they run from (20, 29)
    // to (20, 31) and from (19, 30) to (21, 30).
    if (flags->dots) {
        for (int y : ys) {
            for (int x : xs) {
                lines.append(QLine(x, y - 1, x, y + 1));
                lines.append(QLine(x - 1, y, x + 1, y));
            }
        }
    }
    if (lines.isEmpty())
        return;
    // The painter keeps the grid pen afterwards, so a caller that goes on drawing with it must set
    // its own.
    if (painter) {
        painter->setPen(gridPen());
        painter->drawLines(lines);
        return;
    }
    y2dPaintLines(drawer, lines, gridPen());
}

void drawViewGrid(const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo*)
{
    if (state.grid())
        drawGridLines(state.grid(), state.drawer(), &state, nullptr);
    *samplesOut = samples;
    *countOut = count;
}

void drawOverlayPolygons(const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo*)
{
    if (state.drawer() && !state.overlayPolygons().isEmpty())
        y2dDrawPolygons(state.drawer(), state.overlayPolygons(), state.overlayColors());
    *samplesOut = samples;
    *countOut = count;
}

void drawVerticalZoomArrows(QPainter* painter)
{
    // A painter that is not active has no device, and the positions below are worked out from the
    // device's size.
    if (!painter || !painter->device())
        return;
    const ZoomArrows& arrows = zoomArrows();
    const int w = painter->device()->width();
    const int h = painter->device()->height();
    // Centred in whole pixels with a margin of 5: on a device 200 wide, an arrow 20 wide starts at
    // x 90.
    painter->drawImage(QPoint((w - arrows.up.width()) / 2, 5), arrows.up);
    painter->drawImage(QPoint((w - arrows.down.width()) / 2, h - arrows.down.height() - 5), arrows.down);
}

void drawHorizontalZoomArrows(QPainter* painter)
{
    if (!painter || !painter->device())
        return;
    const ZoomArrows& arrows = zoomArrows();
    const int w = painter->device()->width();
    const int h = painter->device()->height();
    painter->drawImage(QPoint(5, (h - arrows.left.height()) / 2), arrows.left);
    painter->drawImage(QPoint(w - arrows.right.width() - 5, (h - arrows.right.height()) / 2), arrows.right);
}
