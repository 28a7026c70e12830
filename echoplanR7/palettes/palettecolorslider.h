#pragma once

#include "echoplanR7/palettes/popupvalue.h"

#include <QColor>
#include <QWidget>

// The marker of one colour stop of the ramp editor: a box of the stop's
// colour with a pointer onto the band, and the value label above it (a
// sibling, so that it may reach past the marker).
class PaletteColorSlider : public QWidget
{
    Q_OBJECT
public:
    PaletteColorSlider(QWidget* parent, double value, const QColor& color);
    ~PaletteColorSlider() override;

    void setValue(double value);
    double value() const { return mValue; }
    QColor color() const { return mColor; }
    void setColor(const QColor& color);
    void setSliderGeometry(const QRect& rect);
    const PopupValue& label() const { return mLabel; }

public slots:
    // The value label, placed as setSliderGeometry places it.
    void showValue();
    void hideValue();
    void paintEvent(QPaintEvent* event) override;

private:
    void placeLabel();

    QColor mColor;
    double mValue = 0.0;
    PopupValue mLabel;
};
