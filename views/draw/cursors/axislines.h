#pragma once

#include <QLine>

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

} // namespace axislines
