#pragma once

#include <QPointer>

class QScrollBar;

// Reads and sets the position of one scroll bar of the sectorial scene view
// as a fraction of its range, for the view options.
class Q_DECL_EXPORT ScrollBar
{
public:
    explicit ScrollBar(QScrollBar* scrollBar);
    virtual ~ScrollBar();
    // The value plus delta, truncated toward zero.
    virtual void scrollBy(double delta);
    // (value − minimum) / (maximum − minimum); 0 for an empty range.
    virtual double position() const;
    // Exactly 0 leaves the bar where it is.
    virtual void setPosition(double fraction);

private:
    QPointer<QScrollBar> mScrollBar;
};
