#pragma once

#include "paramsys/unit.h"
#include "session/cursors/axis.h"
#include "ylib/interpolation.h"

#include <QColor>
#include <QFontMetrics>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <QVector>

class QPainter;

// The graduated scale that a view frame puts on each side of a 2D view: big
// ticks with value labels and minor ticks between them, up to five coloured
// indicators (markers or ranges) that the user may drag, and a signal when
// the big ticks move so that the frame draws its grid at the same places.
// The ruler does not know the view: the frame gives it the side, the axis,
// the unit, the fraction-to-value mapping and whether the scale is reversed.
class Q_DECL_EXPORT Ruler : public QFrame
{
    Q_OBJECT
public:
    enum Side : qint32 { Bottom = 0, Top = 1, Right = 2, Left = 3 };
    Q_ENUM(Side)
    // Five indicator slots; NoIndicator in hit results and the drag state.
    enum Indicator : qint32 { Indicator0 = 0, Indicator1, Indicator2, Indicator3, Indicator4, NoIndicator };
    Q_ENUM(Indicator)
    enum IndicatorShape : qint32 { Bar = 0, Dot = 1, Range = 2 };
    Q_ENUM(IndicatorShape)
    enum IndicatorPart : qint32 { StartHandle = 0, EndHandle = 1, Body = 2, NoPart = 3 };
    Q_ENUM(IndicatorPart)

    struct IndicatorState
    {
        bool visible = false;
        QColor color;
        // x: pixel along the ruler; y: the thickness minus 1 when it was set.
        QPointF start = QPointF(0, 0);
        QPointF end = QPointF(100, 0);
        bool movable = false;
        IndicatorShape shape = Bar;
    };

    // How the space between two big ticks is divided.
    struct Subdivision
    {
        int parts; // 8 or 10
        // Which of the ticks 1 to parts - 1 are medium (the others small).
        bool isMedium(int k) const { return everySecond ? k % 2 == 0 : k == parts / 2; }
        bool everySecond;
    };

    // What one paint draws, in the ruler's own coordinates (x along the
    // ruler): ticks by pixel and length, labels by their left end.
    struct Tick
    {
        int pixel;
        int length;
    };
    struct Label
    {
        int x;
        QString text;
        double value;
    };
    struct TickPlan
    {
        // False when no step fits the scale: only the background is drawn.
        bool scaled = false;
        QList<Tick> ticks;
        QList<Label> labels;
    };

    Ruler(QWidget* parent, Side side, const zel::cursor::Axis& axis);
    explicit Ruler(QWidget* parent = nullptr);
    ~Ruler() override;

    // Hides the ruler and tells the frame, which then drops its grid lines.
    virtual void hideRuler();
    virtual void drawBackground(QPainter* painter);
    // Whether a paint covers the whole ruler with opaque colour (it draws
    // nothing on an empty scale): then the frame paints nothing under it.
    virtual bool fillsBackground() const;

    void setSide(Side side);
    void setUnit(const zel::param::Unit& unit);
    void setInterpolant(const zel::interpolation::PiecewiseInterpolant& interpolant);
    void setAxis(const zel::cursor::Axis& axis);
    void setReversed(bool reversed);

    Side side() const { return Side(mSide); }
    zel::param::Unit unit() const { return mUnit; }
    zel::interpolation::PiecewiseInterpolant interpolant() const { return mInterpolant; }
    zel::cursor::Axis axis() const { return mAxis; }
    bool isReversed() const { return mReversed; }
    double startValue() const;
    double endValue() const;
    double valueSpan() const;
    QColor labelColor(double value) const;

    // Indicators; an index outside 0 to 4 is ignored (queries give defaults).
    void showIndicator(Indicator indicator);
    void hideIndicator(Indicator indicator);
    void hideAllIndicators();
    void setIndicatorColor(Indicator indicator, const QColor& color);
    void setIndicatorShape(Indicator indicator, IndicatorShape shape);
    void setIndicatorMovable(Indicator indicator, bool movable);
    void setIndicatorStart(Indicator indicator, double fraction);
    void setIndicatorEnd(Indicator indicator, double fraction);
    void setIndicatorStartValue(Indicator indicator, double value);
    void setIndicatorEndValue(Indicator indicator, double value);
    // The names the view frame uses: a value placed as the start, and the
    // shape by its number (0 bar, 1 dot, 2 range with two handles).
    void setIndicatorValue(Indicator indicator, double value) { setIndicatorStartValue(indicator, value); }
    void setIndicatorStyle(Indicator indicator, int style) { setIndicatorShape(indicator, IndicatorShape(style)); }
    // The stored pixel divided by the length: the on-screen fraction.
    double indicatorStart(Indicator indicator) const;
    double indicatorEnd(Indicator indicator) const;
    double indicatorStartValue(Indicator indicator) const;
    double indicatorEndValue(Indicator indicator) const;
    bool isIndicatorVisible(Indicator indicator) const;
    QColor indicatorColor(Indicator indicator) const;
    IndicatorShape indicatorShape(Indicator indicator) const;
    IndicatorState indicatorState(Indicator indicator) const;

    // The big-tick step near a value so that one step covers about `spacing`
    // pixels; 0 when no step of the table fits. With `fold`, the step is
    // kept within the interpolant's tick-step limit.
    double tickStep(double value, int spacing) const;
    double tickStep(double value, int spacing, bool fold) const;
    // Big-tick values from start to one beyond end (cached until the next
    // change); empty for an empty scale, a step of 0 or start > end.
    QList<double> bigTickValues(double step, double start, double end);
    // The big ticks' positions along the widget, and the signed pixels of one step.
    QList<double> bigTickPositions(double& stepPixels);
    QList<int> bigTickPixels();
    // The indicator and its part under a widget point; (NoIndicator, NoPart)
    // for none.
    QPair<Indicator, IndicatorPart> hitTest(int x, int y) const;
    // The ticks and labels that a paint draws now (measured in the font of
    // `metrics`); empty when the scale has no big ticks.
    TickPlan tickPlan(const QFontMetrics& metrics);

    // The width of "-0000.0mm" in the font of the first ruler that asks: the
    // target spacing of big ticks, shared by all rulers.
    int labelProbeWidth() const;
    static Subdivision subdivisionOf(double step, zel::param::Unit unit);
    // Fraction to pixel along the ruler (reversal applied), unrounded.
    double pixelOf(double fraction) const;
    // The length and thickness in the ruler's own coordinates.
    int rulerLength() const;
    int rulerThickness() const;
    QTransform tickTransform() const;
    QTransform labelTransform(const QFontMetrics& metrics) const;

    // The most big ticks a scale gets: a step that stops advancing ends the list.
    static constexpr int kMaxBigTicks = 5000;

signals:
    void signalIndicatorMoved(Ruler::Indicator indicator);
    void bigTicksChanged();

protected:
    // The step after a big tick at `value`; tickStep with the probe width.
    virtual double nextStep(double value, bool fold) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    bool isHorizontal() const { return mSide == Bottom || mSide == Top; }
    bool isFolded() const { return mInterpolant.isSymmetric(); }
    // The widget coordinate along the ruler.
    int along(const QPoint& point) const { return isHorizontal() ? point.x() : point.y(); }
    // The cursor for a part under the mouse, or none.
    void showCursorFor(IndicatorPart part);
    void clearBigTicks() { mBigTickValues.clear(); }
    void drawIndicator(QPainter* painter, const IndicatorState& indicator) const;
    static bool isValidIndicator(int indicator) { return indicator >= Indicator0 && indicator <= Indicator4; }
    // Logs a step that stopped advancing, once per ruler.
    void reportStalledStep(double value, double step) const;
    // Tells Qt whether the ruler paints all its pixels (fillsBackground).
    void updateOpacity();

    zel::cursor::Axis mAxis;
    zel::param::Unit mUnit;
    zel::interpolation::PiecewiseInterpolant mInterpolant;
    QColor mNegativeLabelColor;
    QColor mPositiveLabelColor;
    QColor mTickColor;
    qint32 mCompositionMode;
    qint32 mSide;
    bool mReversed;
    QList<double> mBigTickValues;
    qint32 mDragIndicator;
    qint32 mDragPart;
    QPoint mLastMousePos;
    QVector<IndicatorState> mIndicators;

private:
    void init();
    void updateMinimumSize();
    void addMinorTicks(TickPlan& plan, double d, double e, double g, double p, double step, double stepPixels,
        double limit) const;
    int minorTickPixel(double value, double pixel) const;

    mutable bool mStallReported = false;
};
