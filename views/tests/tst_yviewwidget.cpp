// The view widget's key table and input forwarding.
#include "viewfixture.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace viewtest {
namespace {

// Records the view operations the widget calls.
class KeyView : public TestNcView
{
public:
    KeyView(const QString& fileId, const QString& scanRefId)
        : TestNcView(fileId, scanRefId)
    {
        // The key table sets and toggles zoom mode, so the view has to permit it from the start.
        setZoomRectAllowed(true);
    }
    // Records the zoom mode as it is during the call. This is how the table sees a mode that is
    // switched on for one step and off again before the key handler returns.
    void zoomKey(bool in) override { calls << QStringLiteral("zoom %1 %2").arg(in).arg(zoomRectMode()); }
    void stepKey(int steps, int direction) override { calls << QStringLiteral("step %1 %2").arg(steps).arg(direction); }
    void resetZoom() override { calls << QStringLiteral("reset"); }
    void cancelKey() override { calls << QStringLiteral("cancel"); }
    QStringList calls;
};

class ViewWidget : public ViewFixture
{
protected:
    // sendEvent() delivers at once, so the view's calls are recorded when this returns. The result
    // tells whether the widget kept the key or left it to others.
    static bool press(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
        QCoreApplication::sendEvent(w, &event);
        return event.isAccepted();
    }
};

TEST_F(ViewWidget, TheKeyTableCallsTheViewsOperations)
{
    config::File* file = dataFile(QStringLiteral("keys"), 1);
    KeyView* view = makeView<KeyView>(file);
    YViewWidget* w = widgetOf(view);
    struct Case { const char* what; int key; Qt::KeyboardModifiers modifiers; bool repeat; bool zoomBefore;
        QStringList calls; bool zoomAfter; bool accepted; };
    // In a recorded zoom the first number is 1 for in and 0 for out, the second the mode during
    // the call. Ctrl + starts and ends outside zoom mode but records "zoom 1 1", so the mode was
    // on just for that step. The keypad modifier alone turns Down from a step into a zoom.
    const Case cases[] = {
        {"Ctrl + without zoom mode zooms one step in it", Qt::Key_Plus, Qt::ControlModifier, false, false,
            {QStringLiteral("zoom 1 1")}, false, true},
        {"Ctrl - in zoom mode", Qt::Key_Minus, Qt::ControlModifier, false, true, {QStringLiteral("zoom 0 1")}, true, true},
        {"keypad Down zooms in", Qt::Key_Down, Qt::KeypadModifier, false, false, {QStringLiteral("zoom 1 0")}, false, true},
        {"Up steps", Qt::Key_Up, Qt::NoModifier, false, false, {QStringLiteral("step -1 2")}, false, true},
        {"Right steps", Qt::Key_Right, Qt::NoModifier, false, false, {QStringLiteral("step 1 1")}, false, true},
        {"Return cancels", Qt::Key_Return, Qt::NoModifier, false, false, {QStringLiteral("cancel")}, false, true},
        {"Z toggles zoom mode", Qt::Key_Z, Qt::NoModifier, false, false, {}, true, true},
        {"Z held resets the zoom and leaves the mode", Qt::Key_Z, Qt::NoModifier, true, true,
            {QStringLiteral("reset")}, false, true},
        {"C without cursors does nothing and leaves zoom mode", Qt::Key_C, Qt::NoModifier, false, true, {}, false, false},
        {"another key leaves zoom mode", Qt::Key_Q, Qt::NoModifier, false, true, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one view, so each sets its own starting mode. The list is cleared after
        // that, leaving just what the key itself causes.
        view->setZoomRectMode(c.zoomBefore);
        view->calls.clear();
        EXPECT_EQ(press(w, c.key, c.modifiers, c.repeat), c.accepted);
        EXPECT_EQ(view->calls, c.calls);
        EXPECT_EQ(view->zoomRectMode(), c.zoomAfter);
    }
}

TEST_F(ViewWidget, OnlyTheLastArrowReleaseResetsTheStepAcceleration)
{
    config::File* file = dataFile(QStringLiteral("arrows"), 1);
    TestNcView* view = makeView(file);
    YViewWidget* w = widgetOf(view);
    // Steps reach the manager's current cursor; without one nothing moves.
    ASSERT_FALSE(view->cursorManager().addCCursor(-1).isEmpty());
    // The first press is a fresh one and the other four are auto-repeats, as from a held key. Each
    // of the five multiplies the factor by 1.08, which gives about 1.469.
    for (int i = 0; i < 5; ++i)
        press(w, Qt::Key_Left, Qt::NoModifier, i > 0);
    const double grown = view->cursorManager().stepFactor();
    EXPECT_NEAR(grown, std::pow(1.08, 5), 1e-9);
    // A held key also sends releases marked as repeats; were they to reset the factor, a held
    // arrow would not speed up.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(w, &repeated);
    EXPECT_EQ(view->cursorManager().stepFactor(), grown);
    QKeyEvent last(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &last);
    EXPECT_EQ(view->cursorManager().stepFactor(), 1.0);
}

TEST_F(ViewWidget, WithoutAViewAPressPropagatesAndTheRestIsAccepted)
{
    YViewWidget w;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &press);
    // Events start out accepted, so the widget must have ignored this one, which lets Qt offer it
    // to a parent. The key press below is ignored too, while the release stays accepted.
    EXPECT_FALSE(press.isAccepted());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &release);
    EXPECT_TRUE(release.isAccepted());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &key);
    EXPECT_FALSE(key.isAccepted());
}

} // namespace
} // namespace viewtest
