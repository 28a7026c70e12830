/*
 * Converts a scroll bar's integer value to a fraction of its range and back; the QPointer turns
 * null when the bar is deleted, and each method checks it first.
 */
#include "views/class/yslscan/scrollbar.h"

#include <QScrollBar>

#include <cmath>

ScrollBar::ScrollBar(QScrollBar* scrollBar)
    : mScrollBar(scrollBar)
{
}

ScrollBar::~ScrollBar() = default;

void ScrollBar::scrollBy(double delta)
{
    if (mScrollBar && std::isfinite(delta))
        mScrollBar->setValue(int(std::trunc(mScrollBar->value() + delta)));
}

double ScrollBar::position() const
{
    if (!mScrollBar || mScrollBar->minimum() >= mScrollBar->maximum())
        return 0.0;
    return double(mScrollBar->value() - mScrollBar->minimum()) / (mScrollBar->maximum() - mScrollBar->minimum());
}

void ScrollBar::setPosition(double fraction)
{
    if (!mScrollBar || fraction == 0.0 || !std::isfinite(fraction))
        return;
    const int lo = mScrollBar->minimum();
    const int hi = mScrollBar->maximum();
    // With a range of 10 to 110, 0.256 gives 35.6 and so 35; setValue clamps 1.5 to 110.
    mScrollBar->setValue(int(std::trunc(lo + fraction * (hi - lo))));
}
