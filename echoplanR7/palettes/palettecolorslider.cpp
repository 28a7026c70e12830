/*
 * Draws one marker and keeps its value label centred above it. The label is a member of the marker
 * but a child of the marker's parent, so it is placed in the parent's coordinates and has to be
 * moved whenever the marker is. The marker handles no mouse events, so Qt passes them on to the
 * ramp.
 */
#include "echoplanR7/palettes/palettecolorslider.h"

#include "ylib/logexceptions.h"

#include <QPainter>
#include <QPolygon>

PaletteColorSlider::PaletteColorSlider(QWidget* parent, double value, const QColor& color)
    : QWidget(parent)
    , mLabel(parent)
{
    setValue(value);
    setColor(color);
}

PaletteColorSlider::~PaletteColorSlider() = default;

void PaletteColorSlider::setValue(double value)
{
    mValue = value;
    mLabel.setValue(value);
    mLabel.show();
    mLabel.raise();
    update();
}

void PaletteColorSlider::setColor(const QColor& color)
{
    mColor = color;
}

void PaletteColorSlider::placeLabel()
{
    // The x may be negative: a marker 20 wide with a label 30 wide gives 10 - 15 = -5.
    const QPoint at(width() / 2 - mLabel.width() / 2, 17 - mLabel.height());
    mLabel.move(parentWidget() ? mapToParent(at) : at);
}

void PaletteColorSlider::setSliderGeometry(const QRect& rect)
{
    setGeometry(rect);
    placeLabel();
    update();
}

void PaletteColorSlider::showValue()
{
    placeLabel();
    mLabel.show();
    mLabel.raise();
}

void PaletteColorSlider::hideValue()
{
    mLabel.hide();
}

void PaletteColorSlider::paintEvent(QPaintEvent*)
{
    zel::logger::logExceptions(QStringLiteral("PaletteColorSlider::paintEvent"), [this] {
        const int w = width();
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setBrush(mColor);
        painter.drawPolygon(QPolygon({ QPoint(5, 17), QPoint(w - 6, 17), QPoint(w - 6, 25), QPoint(5, 25) }));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygon({ QPoint(5, 25), QPoint(w - 6, 25), QPoint(w / 2, 35) }));
        // The line carries the pointer on down to the marker's lower edge, across the band.
        painter.drawLine(QPoint(w / 2, 35), QPoint(w / 2, height() - 1));
    });
}
