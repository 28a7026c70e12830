#pragma once

#include "views/draw/cursors/ylabeldisplay.h"

#include <QPointer>
#include <QString>

class YViewCursor;

namespace zel::session {
class CursorPos;
}

// The label of one coordinate of one cursor position: the horizontal value
// at the bottom edge, the vertical value at the left edge or a value beside
// the cursor. It reads its text from the tree at every draw and keeps no
// value of its own.
class Q_DECL_EXPORT YSinglePositionDisplay : public YLabelDisplay
{
public:
    // Label slot 0 horizontal, 1 vertical, 2 value; axis a zel::enums::Axis
    // value (9 "Other").
    YSinglePositionDisplay(YViewCursor* cursor, const QString& cursorName, zel::session::CursorPos* position,
        int labelSlot, int axis, bool showName);
    // The label of the session cursor's peak, asked for at every draw: a
    // peak is made when first asked for, and a label never drawn (a hidden
    // crosshair's) needs none.
    struct OfPeak
    {
    };
    YSinglePositionDisplay(YViewCursor* cursor, const QString& cursorName, OfPeak, int labelSlot, int axis,
        bool showName);
    ~YSinglePositionDisplay() override;

    void Draw(QPainter* painter) override;
    virtual void setMode(int labelSlot);

    int labelX() const { return mLabelX; }
    int labelY() const { return mLabelY; }
    int labelSlot() const { return mLabelSlot; }
    int axis() const { return mAxis; }
    bool showsName() const { return mShowName; }
    void setShowName(bool show) { mShowName = show; }
    // The text the next draw shows, as it composes it (GUI thread).
    QString composeText();

protected:
    int mLabelX = 0;
    int mLabelY = 0;
    YViewCursor* mCursor;
    QString mCursorName;
    QPointer<zel::session::CursorPos> mPosition;
    bool mOfPeak = false;
    int mLabelSlot;
    int mAxis;
    bool mShowName;

private:
    QString depthText(zel::session::CursorPos* position);
    void placeAnchor(int scanType);
};
