#pragma once

#include "views/draw/cursors/yviewcursor.h"

// The drawn form of a corrected cursor, which only a stored layout restores:
// a target square on its session cursor's point, with a full-length line
// through it and a second segment.
class Q_DECL_EXPORT YCCursor : public YViewCursor
{
    Q_OBJECT

public:
    YCCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes);
    ~YCCursor() override;

    void draw(QPainter* painter) override;
    void setPosFromData() override;
    void Minimize() override;
};
