#pragma once

#include "views/draw/cursors/ysinglepositiondisplay.h"

// The label of a gate: its first point's amplitude with the short name, and
// the peak amplitude or the flank position once the gate found one.
class Q_DECL_EXPORT YFHCPositionDisplay : public YSinglePositionDisplay
{
public:
    // Axis kind 5 (Amplitude) with the name shown.
    YFHCPositionDisplay(YViewCursor* cursor, const QString& cursorName, zel::session::CursorPos* firstPoint,
        int labelSlot);
    ~YFHCPositionDisplay() override;

    void Draw(QPainter* painter) override;
    // The text the next draw shows (GUI thread).
    QString text();

private:
    void placeBySegment();
};
