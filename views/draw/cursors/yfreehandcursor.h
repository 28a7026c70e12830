#pragma once

#include "views/draw/cursors/yviewcursor.h"

// A two-point cursor drawn as a segment between its points, with which the
// inspector measures a distance anywhere on a view; it publishes the
// segment's length in three dimensions. It is also the base of the gate,
// which draws and places its pixels through this class with ticks at the
// ends.
class Q_DECL_EXPORT YFreeHandCursor : public YViewCursor
{
    Q_OBJECT

public:
    // The session object is a "Gate", also for a free-hand cursor.
    YFreeHandCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes, const int& cursorType);
    ~YFreeHandCursor() override;

    void draw(QPainter* painter) override;
    // A never-placed cursor runs from 40 % / 60 % to 60 % / 40 % of the
    // visible ranges.
    void updateGeometry() override;
    void setPosFromData() override;
    void Maximize(int x, int y) override;
    void Minimize() override;
    void rebuildPosWidgets() override;

    // 1 or 2 circles, 3 ticks (the gate), anything else no marker.
    int endStyle() const { return mEndStyle; }

public slots:
    void rebuildMeasurementList() override;

protected:
    // The segment and its end markers, with the cursor's pen.
    void drawSegment(QPainter* painter);

    int mEndStyle = 2;
};
