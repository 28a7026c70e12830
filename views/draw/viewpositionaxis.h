#pragma once

#include <QString>

// What a view hands a frame for its position containers: one axis of the
// master cursor's point.
struct ViewPositionAxis
{
    bool flag = false;
    int axisKind = 0;
    QString fileId;
    QString cursorName;
    int first = 0;
    int second = 0;
};
