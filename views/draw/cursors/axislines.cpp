#include "views/draw/cursors/axislines.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace axislines {

namespace {

// Whether the raster engine would draw this painter's lines with its
// cosmetic stroker at full coverage, one pixel per step, both end pixels
// included: a solid one-pixel (or zero-width) pen with a plain colour and a
// square or round cap, no antialiasing and a whole-pixel translation at most.
// A wider pen, dashes, a scale (which also thins the coverage of a
// one-pixel pen) or another engine keeps the engine's own stroke.
bool fillsLikeStroke(const QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter->testRenderHint(QPainter::Antialiasing))
        return false;
    const QPen& pen = painter->pen();
    const qreal width = pen.widthF();
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern
        || pen.capStyle() == Qt::FlatCap || (width != 0.0 && width != 1.0))
        return false;
    const QTransform& t = painter->deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx())
        && t.dy() == std::floor(t.dy());
}

// Far beyond any view, where the rect's size could overflow: stroked.
bool withinReach(const QLine& line)
{
    constexpr int kReach = 1 << 24;
    const auto near = [](int v) { return v > -kReach && v < kReach; };
    return near(line.x1()) && near(line.x2()) && near(line.y1()) && near(line.y2());
}

} // namespace

void draw(QPainter* painter, const QLine* lines, int count)
{
    if (!fillsLikeStroke(painter)) {
        painter->drawLines(lines, count);
        return;
    }
    const QColor color = painter->pen().color();
    for (int i = 0; i < count; ++i) {
        const QLine& l = lines[i];
        const bool vertical = l.x1() == l.x2();
        const bool horizontal = l.y1() == l.y2();
        // A point is the stroker's own case; a slanted line is a stroke.
        if (vertical == horizontal || !withinReach(l)) {
            painter->drawLine(l);
            continue;
        }
        const QPoint from(qMin(l.x1(), l.x2()), qMin(l.y1(), l.y2()));
        const QPoint to(qMax(l.x1(), l.x2()), qMax(l.y1(), l.y2()));
        painter->fillRect(QRect(from, to), color);
    }
}

} // namespace axislines
