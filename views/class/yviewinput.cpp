/*
 * Keeps the pointer state between events, a grabbed cursor taking precedence over the right
 * button.
 */
#include "views/class/yviewinput.h"

void YViewInput::pressed(bool onCursor, bool rightButton, const QPoint& pos)
{
    if (onCursor) {
        mMouseState = GrabbingCursor;
    } else if (rightButton) {
        mMouseState = Idle;
    } else {
        mMouseState = OnPicture;
        setPressPoint(pos.x(), pos.y());
    }
}

void YViewInput::released()
{
    mPressX = mPressY = -1;
    mMouseState = Idle;
}

void YViewInput::setPressPoint(int x, int y)
{
    mPressX = x;
    mPressY = y;
}

int YViewInput::wheelNotches(int delta)
{
    mWheelRemainder += delta;
    // Division truncates toward zero, so both directions behave alike: deltas of -70 and -70 give
    // 0, then -1 with -20 kept.
    const int notches = mWheelRemainder / 120;
    mWheelRemainder -= notches * 120;
    return notches;
}
