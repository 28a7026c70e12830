#pragma once

#include <QPoint>

// What a view remembers of the user's pointer between events: whether a
// press grabbed a cursor or landed on the picture, where it landed, and the
// part of a wheel turn too small to count yet. The view and its kinds read
// it to tell a drag of the picture from a cursor's.
class Q_DECL_EXPORT YViewInput
{
public:
    // What the button held down is doing.
    enum MouseState { Idle = 0, OnPicture = 1, GrabbingCursor = 2 };

    // A press: on a cursor (which took it), with the right button (menus,
    // no drag), or elsewhere on the picture at pos.
    void pressed(bool onCursor, bool rightButton, const QPoint& pos);
    void released();
    MouseState mouseState() const { return mMouseState; }
    // Where the picture was pressed last; -1, -1 once released.
    int pressX() const { return mPressX; }
    int pressY() const { return mPressY; }
    // A drag of the picture moves the point it goes on from.
    void setPressPoint(int x, int y);
    // Adds a wheel delta; the whole notches of 120 it completes (signed),
    // the rest kept for the next delta.
    int wheelNotches(int delta);

private:
    MouseState mMouseState = Idle;
    int mPressX = -1;
    int mPressY = -1;
    int mWheelRemainder = 0;
};
