#pragma once

#include "views/draw/cursors/yviewcursor.h"

// The drawn form of a corrected cursor, which only a stored layout restores:
// a target square with a line through it and a second segment. It is not
// linked to its session cursor's positions; every refresh says so in the log.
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
