// The view's interaction: mouse, wheel and keys.
#include "views/class/yview.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

// Routes the widget's mouse, wheel and key input to the cursor manager or, in zoom-rectangle mode,
// to the view's own zooming. A press or release asks to leave that mode before the cursors get the
// event. Wheel turns and the zoom key in that mode both end in wheel().
bool YView::widgetHasFocus() const
{
    return mWidget && mWidget->hasFocus();
}

void YView::mousePress(QWidget* widget, QMouseEvent* event)
{
    setZoomRectMode(false);
    const bool onCursor = cursorManager().mousePress(widget, event);
    // Comes after the cursor manager, whose result it needs; mouseMove later reads mInput's state
    // to decide whether cursors get the moves.
    mInput.pressed(onCursor, event->button() == Qt::RightButton, event->pos());
}

void YView::mouseMove(QWidget* widget, QMouseEvent* event)
{
    // A recorded file has no acquisition state of its own: only stopped
    // live data ignores moves.
    if (!isStopped() && mInput.mouseState() != YViewInput::OnPicture)
        cursorManager().mouseMove(widget, event);
}

void YView::mouseRelease(QWidget* widget, QMouseEvent* event)
{
    setZoomRectMode(false);
    cursorManager().mouseRelease(widget, event);
    mInput.released();
}

void YView::mouseLeave(QWidget* widget)
{
    cursorManager().mouseLeave(widget);
}

void YView::mouseDoubleClick(QWidget* widget, QMouseEvent* event)
{
    cursorManager().mouseDoubleClick(widget, event);
}

void YView::wheelInput(QWidget* widget, QWheelEvent* event)
{
    const int notches = mInput.wheelNotches(event->angleDelta().y());
    if (notches == 0)
        return;
    // Qt counts 120 per wheel notch, so 2 notches become 240 and -1 becomes -120; the pixel delta
    // is left empty.
    QWheelEvent whole(event->position(), event->globalPosition(), QPoint(), QPoint(0, notches * 120),
        event->buttons(), event->modifiers(), event->phase(), event->inverted());
    wheel(widget, &whole);
}

void YView::cancelKey()
{
    if (zoomRectMode())
        setZoomRectMode(false);
    else
        cursorManager().cancel();
}

void YView::zoomKey(bool in)
{
    if (!zoomRectMode()) {
        cursorManager().zoom(in);
        return;
    }
    const QPointF centre(mData.width() / 2, mData.height() / 2);
    // One key press acts as one notch at the picture's centre, without passing through mInput.
    QWheelEvent event(centre, centre, QPoint(), QPoint(0, in ? 120 : -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    wheel(mWidget, &event);
}

void YView::stepKey(int steps, int direction)
{
    if (zoomRectMode()) {
        // Any direction but 1 is vertical; 3 steps give 15.0.
        if (direction == 1)
            zoomStepHorizontal(steps * 5.0);
        else
            zoomStepVertical(steps * 5.0);
        return;
    }
    cursorManager().stepKey(steps, direction);
}

void YView::setZoomRectMode(bool on)
{
    // Switching off is ignored here too, with no repaint.
    if (!mZoomRectAllowed)
        return;
    mData.setZoomRectMode(on);
    askForWidgetUpdate();
}
