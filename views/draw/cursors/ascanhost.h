#pragma once

struct ViewDataPoint;

namespace zel::session {
class CursorPos;
}

// What the gate cursors ask of an A-scan beyond its CursorHost: its ranges
// and pixel mappings on the absolute sound path as well as on the shifted
// one that follows the interface gate. The A-scan implements it; a gate on
// any other view uses the view's own mappings.
class AScanHost
{
public:
    virtual void horizontalRange(float& first, float& second, bool absolute) = 0;
    virtual void verticalRange(float& first, float& second, bool absolute) = 0;
    virtual void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y, bool absolute) = 0;
    virtual void dataPointToPixel(ViewDataPoint& point, bool absolute) = 0;

protected:
    ~AScanHost() = default;
};
