#include "commonUI/widgets/ycumulwidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

YCumulWidget::YCumulWidget(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setMinimumHeight(16);
    setFixedHeight(16);
    setMaximum(100);
    // The cursor shape follows the pointer without a pressed button.
    setMouseTracking(true);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

YCumulWidget::~YCumulWidget() = default;

int YCumulWidget::stripWidth() const
{
    return frameRect().width();
}

int YCumulWidget::pixelOf(int value) const
{
    return mMaximum > 0 ? qRound(double(value) / mMaximum * stripWidth()) : 0;
}

int YCumulWidget::valueStepOf(int dx) const
{
    const int w = stripWidth();
    return w > 0 ? qRound(double(dx) / w * mMaximum) : 0;
}

void YCumulWidget::setRectInterval(int left, int right)
{
    mLeft = std::max(left, 0);
    mRight = std::min(right, mMaximum);
    // Without a range the strip is empty: no interval to draw.
    if (mMaximum <= 0) {
        mInsideRect.setLeft(0);
        mInsideRect.setWidth(0);
    } else {
        const int width = qRound(double(mRight - mLeft) / mMaximum * stripWidth());
        mInsideRect.moveLeft(pixelOf(mLeft));
        mInsideRect.setWidth(width);
    }
    update();
}

void YCumulWidget::setMaximum(int maximum)
{
    maximum = std::max(maximum, 0);
    if (maximum == mMaximum)
        return;
    mMaximum = maximum;
    mLeft = std::max(mLeft, 0);
    mRight = std::min(mRight, maximum);
    setRectInterval(mLeft, mRight);
}

void YCumulWidget::setHighlighted(bool on)
{
    mHighlighted = on;
    update();
}

YCumulWidget::DragMode YCumulWidget::zoneAt(int x, int y) const
{
    // The rectangle's top row is outside every zone.
    if (y <= mInsideRect.top() || y > mInsideRect.bottom())
        return None;
    const int l = mInsideRect.left();
    const int e = mInsideRect.left() + mInsideRect.width();
    if (x >= l - 7 && x <= l + 7)
        return LeftEdge;
    if (x >= e - 7 && x <= e + 7)
        return RightEdge;
    if (x >= l + 9 && x <= e - 9)
        return Move;
    return None;
}

void YCumulWidget::updateCursorShape(int x, int y)
{
    switch (zoneAt(x, y)) {
    case LeftEdge:
    case RightEdge: setCursor(Qt::SizeHorCursor); break;
    case Move: setCursor(Qt::SizeAllCursor); break;
    default: unsetCursor(); break;
    }
}

bool YCumulWidget::dragStep(int dx)
{
    int dv = valueStepOf(dx);
    if (dv == 0)
        return false;
    switch (mDragMode) {
    case Move: {
        mLeft += dv;
        mRight += dv;
        if (mLeft < 0) {
            mRight -= mLeft;
            dv -= mLeft;
            mLeft = 0;
            mRight = std::max(mRight, 0);
        } else if (mLeft > mRight) {
            mRight = mLeft;
        }
        if (mRight > mMaximum) {
            const int excess = mRight - mMaximum;
            mLeft -= excess;
            dv -= excess;
            mRight = mMaximum;
        }
        mInsideRect.translate(dv * (stripWidth() / mMaximum), 0);
        break;
    }
    case LeftEdge: {
        const int newLeft = mLeft + dv;
        if (newLeft > mRight)
            return false;
        mLeft = std::max(newLeft, 0);
        mInsideRect.setLeft(mInsideRect.left() + dx);
        break;
    }
    case RightEdge: {
        const int newRight = mRight + dv;
        if (newRight < mLeft)
            return false;
        mRight = std::min(newRight, mMaximum);
        mInsideRect.setRight(mInsideRect.right() + dx);
        break;
    }
    default:
        return false;
    }
    emit insideRectChanged(mLeft, mRight);
    update();
    return true;
}

void YCumulWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    const QPoint pos = mapFromGlobal(event->globalPos());
    mLastX = pos.x();
    if (mMaximum > 0) {
        const DragMode zone = zoneAt(std::clamp(pos.x(), 0, stripWidth()), pos.y());
        if (zone != None)
            mDragMode = zone;
    }
    event->accept();
}

void YCumulWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = mapFromGlobal(event->globalPos());
    if (mMaximum > 0 && mDragMode != None && dragStep(pos.x() - mLastX))
        mLastX = pos.x();
    if (mDragMode != RightEdge)
        updateCursorShape(pos.x(), pos.y());
    event->accept();
}

void YCumulWidget::mouseReleaseEvent(QMouseEvent* event)
{
    mDragMode = None;
    unsetCursor();
    if (mMaximum > 0)
        emit insideRectChanged(mLeft, mRight);
    event->accept();
}

void YCumulWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (mMaximum <= 0)
        return;
    setRectInterval(0, mMaximum);
    emit insideRectChanged(mLeft, mRight);
}

void YCumulWidget::paintEvent(QPaintEvent*)
{
    if (mMaximum <= 0)
        return;
    QPainter painter(this);
    painter.setBrush(mHighlighted ? QApplication::palette().brush(QPalette::Highlight) : QBrush(Qt::gray));
    painter.drawRect(mInsideRect);
    painter.setPen(Qt::black);
    const int l = mInsideRect.left();
    const int r = mInsideRect.right();
    for (int step = 0; step <= 6; step += 2) {
        painter.drawLine(l + step, 0, l + step, height());
        painter.drawLine(r - step, 0, r - step, height());
    }
}

void YCumulWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mInsideRect.setTop(0);
    mInsideRect.setHeight(frameRect().height());
    setRectInterval(mLeft, mRight);
}
