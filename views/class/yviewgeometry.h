#pragma once

#include "session/cursors/axis.h"

class ViewScanData;

// The data axes a view was made with and how it lays them out: which one
// lies along the picture's width and height in each orientation, the axes
// a cursor's position is read on in depth mode, their display units and the
// mirroring of a point. The view and its kinds ask it with their current
// orientation and encoder axis count.
class Q_DECL_EXPORT YViewGeometry
{
public:
    YViewGeometry(const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical, bool cursorAxesFlag);

    // The axes as made, before any orientation.
    const zel::cursor::Axis& horizontalDataAxis() const { return mHorizontal; }
    const zel::cursor::Axis& verticalDataAxis() const { return mVertical; }
    void setHorizontalDataAxis(const zel::cursor::Axis& axis) { mHorizontal = axis; }
    // Whether the view's cursors keep to the scanned area.
    bool cursorAxesFlag() const { return mCursorAxesFlag; }

    // The axis along the width and along the height: the data axes, swapped
    // in the vertical orientations; an unencoded scan axis shows frames.
    zel::cursor::Axis horizontalAxis(int orientation, int encoderAxes) const;
    zel::cursor::Axis verticalAxis(int orientation, int encoderAxes) const;
    // In depth mode the axis a position is read on along the width or the
    // height: the shown axis, metal path read as depth.
    zel::cursor::Axis depthPositionAxis(bool alongWidth, int orientation, int encoderAxes) const;
    // The axis read as depth: metal path becomes Z, any other stays.
    static zel::cursor::Axis metalPathAsDepth(const zel::cursor::Axis& axis);
    // The unit an axis is shown in for the scan's unit system, travel mode
    // and encoding.
    static int axisUnit(const zel::cursor::Axis& axis, const ViewScanData& scan);
    // Mirrors a pixel of a width x height picture.
    static void mirror(int& x, int& y, int width, int height, bool horizontally, bool vertically);

private:
    zel::cursor::Axis mHorizontal;
    zel::cursor::Axis mVertical;
    bool mCursorAxesFlag;
};
