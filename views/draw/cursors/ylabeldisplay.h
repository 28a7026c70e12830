#pragma once

#include <QtGlobal>

class QPainter;
class QString;

// The abstract text label that a cursor draws beside itself; every label
// has one look: black text in a 10-point font on a half-transparent white
// box.
class Q_DECL_EXPORT YLabelDisplay
{
public:
    virtual ~YLabelDisplay();
    virtual void Draw(QPainter* painter) = 0;

    // The text with its base line starting at (x, y), on its box.
    static void drawLabel(QPainter* painter, int x, int y, const QString& text);
};
