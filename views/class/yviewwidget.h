#pragma once

#include <QPointer>
#include <QWidget>

class QGestureEvent;
class QPanGesture;
class QPinchGesture;
class YView;

// The widget that shows one 2D view: it paints by asking the view to draw
// and hands the view its mouse, wheel, key, gesture, visibility and resize
// events. Its view's frame creates it; the view is set after loading.
class Q_DECL_EXPORT YViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit YViewWidget(QWidget* parent = nullptr);
    ~YViewWidget() override;

    YView* view() const { return mView; }
    void setView(YView* view) { mView = view; }
    // The view's own mark, set when its data feed is disconnected or by
    // setDestroying(); false without a view. Rendering stops once it is set.
    bool isDestroying() const;
    void setDestroying();
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    virtual bool gestureEvent(QGestureEvent* event);
    virtual void pinchTriggered(QPinchGesture* gesture);
    virtual void panTriggered(QPanGesture* gesture);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void handleKey(QKeyEvent* event);
    // Repaints what shows the focus: the view's cursors and the widgets that
    // take their focus from this one (its frame's rulers), not the frame.
    void updateFocusLook();

    YView* mView = nullptr;
    bool mKeyBusy = false;
};
