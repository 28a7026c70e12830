// A range strip: a 16-pixel bar that shows an interval [left, right] of a
// range [0, maximum] as a grey rectangle with grips at both ends. Dragging
// the body moves the interval, dragging an end resizes it, a double click
// selects the whole range; every change is reported by insideRectChanged.
#pragma once

#include <QFrame>
#include <QRect>

class YCumulWidget : public QFrame
{
    Q_OBJECT
public:
    explicit YCumulWidget(QWidget* parent = nullptr);
    ~YCumulWidget() override;

    void setMaximum(int maximum);
    int maximum() const { return mMaximum; }
    int left() const { return mLeft; }
    int right() const { return mRight; }
    QRect insideRect() const { return mInsideRect; }
    // Draws the interval in the palette's highlight colour.
    void setHighlighted(bool on);

signals:
    void insideRectChanged(int start, int end);

public slots:
    // Emits nothing.
    void setRectInterval(int left, int right);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum DragMode { None = 0, Move = 1, LeftEdge = 2, RightEdge = 3 };

    // Width of the frame rectangle in pixels.
    int stripWidth() const;
    int pixelOf(int value) const;
    int valueStepOf(int dx) const;
    // The drag mode a press at x, y starts (None elsewhere) and the
    // cursor shape hovering there gives.
    DragMode zoneAt(int x, int y) const;
    void updateCursorShape(int x, int y);
    // One drag step of dx pixels; false when it changed nothing.
    bool dragStep(int dx);

    int mMaximum = 0;
    int mLeft = 10;
    int mRight = 30;
    QRect mInsideRect { 10, 0, 30, 16 };
    int mDragMode = None;
    bool mHighlighted = false;
    int mLastX = 0;
};
