#pragma once

#include <QLine>
#include <QRect>

class QPainter;

// The full-view lines of the cursors, drawn with the painter's pen exactly as
// QPainter::drawLines draws them, but cheaper: the raster engine strokes a
// one-pixel line at some 200 instructions a pixel, where a one-pixel wide
// rect costs little more than the blend of each pixel, and the Difference
// mode of the extractor cursor's lines, blended into the image directly,
// a few instructions a pixel.
namespace axislines {

// Draws the lines in order with the painter's pen and composition mode.
Q_DECL_EXPORT void draw(QPainter* painter, const QLine* lines, int count);

inline void draw(QPainter* painter, const QLine& line)
{
    draw(painter, &line, 1);
}

// The rect as QPainter::drawRect draws it with the painter's pen and brush,
// its fill and outline as one-pixel rects where the lines take that way: the
// stroker's outline of a label's box costs more than its fill.
Q_DECL_EXPORT void drawRect(QPainter* painter, const QRect& rect);

} // namespace axislines
