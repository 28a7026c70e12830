/*
 * Turns Qt's events on the widget into calls on the attached view, which holds the zoom, cursor
 * and drawing state. Until setView() supplies a view the pointer is null, so the handlers test it
 * before use. Their calls into the view mainly go through logExceptions, since Qt does not support
 * exceptions leaving an event handler. Painting runs the other way: update() asks Qt for a
 * paintEvent, which lets the view draw. A resize also takes the view's datafeed lock, which keeps
 * it apart from a render.
 */
#include "views/class/yviewwidget.h"

#include "views/class/yview.h"

#include "dorvutils/exception.h"
#include "session/datafeedmutexlocker.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QApplication>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPanGesture>
#include <QPinchGesture>
#include <QScopeGuard>

namespace {
// Clears the key-busy mark on every way out of the key handler.
class BusyScope
{
public:
    // Sets the flag without looking at its old value, and the destructor clears it regardless. A
    // nested scope on the same flag would free it too early, which is why keyPressEvent tests the
    // flag before making one.
    explicit BusyScope(bool& flag)
        : mFlag(flag)
    {
        mFlag = true;
    }
    ~BusyScope() { mFlag = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& mFlag;
};
} // namespace

YViewWidget::YViewWidget(QWidget* parent)
    : QWidget(parent)
{
    grabGesture(Qt::PinchGesture);
    grabGesture(Qt::PanGesture);
    // Without tracking, Qt reports moves only while a button is held, and the view would not hear
    // of plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer fills the background before paintEvent, so covering the exposed region is left
    // to the view's drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setContentsMargins(0, 0, 0, 0);
}

YViewWidget::~YViewWidget() = default;

bool YViewWidget::isDestroying() const
{
    return mView && mView->widgetIsDestroying();
}

void YViewWidget::setDestroying()
{
    if (mView)
        mView->mDestroying.store(true);
}

void YViewWidget::setVisible(bool visible)
{
    // The base call comes first, so the widget's own visibility has already changed when the view
    // is frozen or unfrozen.
    QWidget::setVisible(visible);
    if (!mView)
        return;
    zel::logger::logExceptions(QStringLiteral("YViewWidget::setVisible"), [&] {
        if (visible)
            mView->unfreeze();
        else
            mView->freeze();
    });
}

bool YViewWidget::event(QEvent* event)
{
    // QWidget has no handler of its own for gesture events, so they are picked out here.
    if (event->type() == QEvent::Gesture)
        return gestureEvent(static_cast<QGestureEvent*>(event));
    return QWidget::event(event);
}

bool YViewWidget::gestureEvent(QGestureEvent* event)
{
    // One event can carry both gestures, hence two separate tests; a pinch is passed on before a
    // pan.
    if (QGesture* pinch = event->gesture(Qt::PinchGesture))
        pinchTriggered(static_cast<QPinchGesture*>(pinch));
    if (QGesture* pan = event->gesture(Qt::PanGesture))
        panTriggered(static_cast<QPanGesture*>(pan));
    return true;
}

void YViewWidget::pinchTriggered(QPinchGesture* gesture)
{
    if (mView)
        zel::logger::logExceptions(QStringLiteral("YViewWidget::pinchTriggered"), [&] { mView->pinchGesture(gesture); });
}

void YViewWidget::panTriggered(QPanGesture* gesture)
{
    if (mView)
        zel::logger::logExceptions(QStringLiteral("YViewWidget::panTriggered"), [&] { mView->panGesture(gesture); });
}

void YViewWidget::mousePressEvent(QMouseEvent* event)
{
    if (!mView) {
        // Ignored, the press travels on to the parent widget; release, move, double-click and
        // wheel are accepted even without a view.
        event->ignore();
        return;
    }
    zel::logger::logExceptions(QStringLiteral("YViewWidget::mousePressEvent"), [&] {
        // The mode ends before the view sees the press, so mousePress() runs with it off.
        mView->setZoomRectMode(false);
        mView->mousePress(this, event);
    });
}

void YViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (mView)
        zel::logger::logExceptions(QStringLiteral("YViewWidget::mouseReleaseEvent"), [&] {
            mView->setZoomRectMode(false);
            mView->mouseRelease(this, event);
        });
    event->accept();
}

void YViewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (mView)
        zel::logger::logExceptions(QStringLiteral("YViewWidget::mouseDoubleClickEvent"), [&] { mView->mouseDoubleClick(this, event); });
    event->accept();
}

void YViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (mView) {
        zel::logger::logExceptions(QStringLiteral("YViewWidget::mouseMoveEvent"), [&] { mView->mouseMove(this, event); });
        // Only a drag asks for a repaint here; plain hovering reaches the view without one.
        if (event->buttons() != Qt::NoButton)
            update();
    }
    event->accept();
}

void YViewWidget::wheelEvent(QWheelEvent* event)
{
    if (mView)
        zel::logger::logExceptions(QStringLiteral("YViewWidget::wheelEvent"), [&] {
            mView->setZoomRectMode(false);
            mView->wheelInput(this, event);
        });
    event->accept();
}

void YViewWidget::leaveEvent(QEvent*)
{
    if (mView)
        zel::logger::logExceptions(QStringLiteral("YViewWidget::leaveEvent"), [&] { mView->mouseLeave(this); });
}

void YViewWidget::focusInEvent(QFocusEvent* event)
{
    QWidget* frame = parentWidget();
    if (!frame)
        return;
    if (event->reason() == Qt::MouseFocusReason) {
        updateFocusLook();
    } else {
        event->ignore();
    }
}

void YViewWidget::focusOutEvent(QFocusEvent*)
{
    QWidget* frame = parentWidget();
    // By the time this event arrives, focusWidget() already names the new owner. Focus passing to
    // the frame's parent leaves the look alone and keeps the zoom rectangle.
    if (!frame || (frame->parentWidget() && QApplication::focusWidget() == frame->parentWidget()))
        return;
    updateFocusLook();
    if (mView)
        zel::logger::logExceptions(QStringLiteral("YViewWidget::focusOutEvent"), [&] { mView->cancelZoomRectangle(); });
}

void YViewWidget::updateFocusLook()
{
    update();
    QWidget* frame = parentWidget();
    if (!frame)
        return;
    for (QObject* child : frame->children()) {
        // children() also returns layouts and other non-widgets, for which the cast gives null.
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && sibling != this && sibling->focusProxy() == this && sibling->isVisible())
            sibling->update();
    }
}

void YViewWidget::keyPressEvent(QKeyEvent* event)
{
    // A key arriving while an earlier one is still being handled, for instance through a nested
    // event loop, is dropped.
    if (mKeyBusy)
        return;
    BusyScope busy(mKeyBusy);
    // The event starts as ignored and handleKey() accepts what it recognises, so other keys go on
    // to the parent.
    event->ignore();
    if (mView)
        zel::logger::logExceptions(QStringLiteral("YViewWidget::keyPressEvent"), [&] { handleKey(event); });
    update();
}

// Runs a key through two independent chains, zoom and step keys first, then cursor keys. In the
// first, the order of the tests counts: Ctrl with plus must come before plain plus, and Down with
// the keypad modifier, which zooms in, before plain Down, which steps.
void YViewWidget::handleKey(QKeyEvent* event)
{
    YView* v = mView;
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    const bool plus = key == Qt::Key_Plus || key == Qt::Key_Equal;
    const bool minus = key == Qt::Key_Minus || key == Qt::Key_Underscore;
    // Lends the rectangle mode to a single zoomKey() call: a mode that was off goes on and off
    // again, one already on stays on.
    auto zoomOnce = [v](bool in) {
        if (v->zoomRectMode()) {
            v->zoomKey(in);
        } else {
            v->setZoomRectMode(true);
            v->zoomKey(in);
            v->setZoomRectMode(false);
        }
    };
    bool matched = true;
    if (plus && control)
        zoomOnce(true);
    else if (key == Qt::Key_Down && keypad)
        v->zoomKey(true);
    else if (plus)
        v->zoomKey(true);
    else if (minus && control)
        zoomOnce(false);
    else if (key == Qt::Key_Up && keypad)
        v->zoomKey(false);
    else if (minus)
        v->zoomKey(false);
    else if (key == Qt::Key_Up)
        v->stepKey(-1, 2);
    else if (key == Qt::Key_Down)
        v->stepKey(1, 2);
    else if (key == Qt::Key_Right)
        v->stepKey(1, 1);
    else if (key == Qt::Key_Left)
        v->stepKey(-1, 1);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        v->cancelKey();
    else if ((key == Qt::Key_Z || key == Qt::Key_F17) && event->isAutoRepeat()) {
        // Reached by holding the key: the first press toggles the mode in the branch below, then a
        // repeat resets the zoom and leaves the mode off. Tested ahead of that branch, or each
        // repeat would toggle the mode.
        v->resetZoom();
        v->setZoomRectMode(false);
    } else if (key == Qt::Key_Z || key == Qt::Key_F17)
        v->setZoomRectMode(!v->zoomRectMode());
    else
        matched = false;
    // Delete and the paging keys match nothing above, so they also end the rectangle mode before
    // the cursor chain accepts them.
    if (matched)
        event->accept();
    else
        v->setZoomRectMode(false);

    YViewCursorManager& cursors = v->cursorManager();
    // Delete is accepted whatever the cursor count; the paging keys need at least one cursor and
    // otherwise stay ignored.
    if (key == Qt::Key_Delete) {
        cursors.deleteCurrentCursor();
        event->accept();
    } else if ((key == Qt::Key_PageDown || key == Qt::Key_C || key == Qt::Key_F12) && cursors.cursorCount() > 0) {
        cursors.nextCursor();
        event->accept();
    } else if (key == Qt::Key_PageUp && cursors.cursorCount() > 0) {
        cursors.previousCursor();
        event->accept();
    }
}

void YViewWidget::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    // While a key is held, Qt can send releases flagged as auto-repeat; resetting on those would
    // restart the step between repeats.
    if (mView && !event->isAutoRepeat()
        && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Right || key == Qt::Key_Left))
        mView->cursorManager().resetKeyStep();
    QWidget::keyReleaseEvent(event);
}

void YViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!mView)
        return;
    // Set before waiting for the lock: a render that starts meanwhile is
    // skipped, so the resize does not wait for a whole pass. Cleared before
    // the lock is let go: the pass the resize asks for may render as soon as
    // the lock is free, and skipping that render would leave the view empty.
    mView->setWidgetResizing(true);
    zel::logger::logExceptions(QStringLiteral("YViewWidget::resizeEvent"), [&] {
        zel::session::DatafeedMutexLocker lock(mView);
        // Declared after the lock and so destroyed before it, which clears the mark with the lock
        // still held, also when resize() throws.
        const auto applied = qScopeGuard([this] { mView->setWidgetResizing(false); });
        mView->resize(width(), height(), this);
    });
    // Covers a lock that throws before the guard exists; otherwise the mark is already clear.
    mView->setWidgetResizing(false);
}

void YViewWidget::paintEvent(QPaintEvent* event)
{
    event->accept();
    if (!mView)
        return;
    if (mView->isFrozen() || !updatesEnabled()) {
        zel::logger::warn(QStringLiteral("YViewWidget::paintEvent cancelled"));
        return;
    }
    // Made outside the logged call, so the painter outlives paintArea() and ends normally even if
    // that throws.
    QPainter painter(this);
    zel::logger::logExceptions(
        QStringLiteral("YViewWidget::paintEvent"), [&] { mView->paintArea(&painter, event->region()); });
}
