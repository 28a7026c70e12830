#pragma once

#include "views/class/frame/ruler.h"

#include <QGradient>

class QMenu;

// The colour bar beside a 2D view: a ruler whose background is the view's
// colour palette and whose indicator 4 is the palette threshold, a range
// that the user drags, widens, narrows or resets. Ticks and labels are drawn
// in grey with the difference mode, readable on any colour.
class Q_DECL_EXPORT PaletteRuler : public Ruler
{
    Q_OBJECT
public:
    PaletteRuler(QWidget* parent, Side side, const zel::cursor::Axis& axis);
    explicit PaletteRuler(QWidget* parent = nullptr);
    ~PaletteRuler() override;

    // With halfRange the bar shows the upper half of the stops (values from
    // 0 instead of from -maxValue).
    void setPalette(const QGradientStops& stops, bool halfRange, double maxValue);
    using QWidget::setPalette;
    QGradientStops stops() const { return mStops; }
    double maxValue() const { return mMaxValue; }

    void drawBackground(QPainter* painter) override;
    bool fillsBackground() const override;

    // The tooltip texts of a threshold whose ends lie at the pixels `start`
    // and `end` of a ruler of length `length`: percent of the palette's
    // range for the unit percent, else the value in the unit.
    struct ThresholdTexts
    {
        QString start;
        QString end;
    };
    static ThresholdTexts thresholdTexts(Side side, zel::param::Unit unit, bool halfRange, double maxValue,
        double endValue, int length, double start, double end);
    // The tooltip shown while a part is dragged.
    static QString dragTooltip(IndicatorPart part, const ThresholdTexts& texts);

    // The context menu, built at each request; the entries of the main
    // window are disabled when no window above the ruler offers them.
    QMenu* createContextMenu(QWidget* parent);
    // The first ancestor that is the program's main window, or null.
    QWidget* mainWindow() const;

public slots:
    void resetIndicator();
    void expandIndicator();
    void shrinkIndicator();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void init();
    void widen(int pixels);

    QGradientStops mStops;
    bool mHalfRange = false;
    // 0 until setPalette: a tooltip before then reads 0.
    double mMaxValue = 0.0;
};
