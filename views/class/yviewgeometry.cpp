/*
 * Answers which data axis is drawn along the picture's width and height, in which unit, and where
 * a mirrored pixel lands. The answers come from the two stored axes plus the orientation and
 * encoder axis count that the caller passes in, so a change of either needs no update here. The
 * helpers shownAs() and depthAware() apply the substitutions after the orientation has picked an
 * axis.
 */
#include "views/class/yviewgeometry.h"

#include "views/draw/viewscandata.h"

#include "enums/catalogue.h"
#include "enums/viewenums.h"

using zel::enums::viewoptions::isHorizontal;
using zel::enums::viewoptions::isVertical;

namespace {
zel::cursor::Axis shownAs(const zel::cursor::Axis& axis, int encodedAxes)
{
    // With no encoded axis the scan position is just a frame number, so the axis is replaced; with
    // one or two encoded axes it stays ScanEncoder.
    if (axis.kind() == zel::enums::Axis::ScanEncoder && encodedAxes == 0)
        return zel::cursor::Axis(zel::enums::Axis::Frame);
    return axis;
}

zel::cursor::Axis depthAware(const zel::cursor::Axis& data, int encodedAxes)
{
    return YViewGeometry::metalPathAsDepth(shownAs(data, encodedAxes));
}
} // namespace

zel::cursor::Axis YViewGeometry::metalPathAsDepth(const zel::cursor::Axis& axis)
{
    if (axis.kind() == zel::enums::Axis::MetalPath)
        return zel::cursor::Axis(zel::enums::Axis::Z);
    return axis;
}

YViewGeometry::YViewGeometry(const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical, bool cursorAxesFlag)
    : mHorizontal(horizontal)
    , mVertical(vertical)
    , mCursorAxesFlag(cursorAxesFlag)
{
}

zel::cursor::Axis YViewGeometry::horizontalAxis(int orientation, int encoderAxes) const
{
    if (isVertical(orientation))
        return shownAs(mVertical, encoderAxes);
    if (isHorizontal(orientation))
        return shownAs(mHorizontal, encoderAxes);
    // An orientation that is neither vertical nor horizontal gets the axis as made, without the
    // frame substitution.
    return mHorizontal;
}

zel::cursor::Axis YViewGeometry::verticalAxis(int orientation, int encoderAxes) const
{
    if (isVertical(orientation))
        return shownAs(mHorizontal, encoderAxes);
    if (isHorizontal(orientation))
        return shownAs(mVertical, encoderAxes);
    return mVertical;
}

zel::cursor::Axis YViewGeometry::depthPositionAxis(bool alongWidth, int orientation, int encoderAxes) const
{
    // For a horizontal MetalPath axis, alongWidth gives Z here, while in a vertical orientation
    // the same axis is found along the height.
    if (isHorizontal(orientation))
        return depthAware(alongWidth ? mHorizontal : mVertical, encoderAxes);
    if (isVertical(orientation))
        return depthAware(alongWidth ? mVertical : mHorizontal, encoderAxes);
    return zel::cursor::Axis(zel::enums::Axis::X);
}

int YViewGeometry::axisUnit(const zel::cursor::Axis& axis, const ViewScanData& scan)
{
    const bool imperial = scan.unitSystem() == zel::enums::Prefs::UnitSystem::Imperial;
    switch (axis.kind()) {
    case zel::enums::Axis::ScanEncoder:
        // Tested before the unit system, so an unencoded scan axis has the same unit in metric and
        // imperial.
        if (scan.encoderAxisCount() == 0)
            return 44;
        return imperial ? 8 : 2;
    case zel::enums::Axis::MetalPath:
        // These two travel modes also override the unit system; in other modes the path shares the
        // unit of the X, Y and Z axes.
        if (scan.travelMode() == zel::enums::TravelMode::FullTime
            || scan.travelMode() == zel::enums::TravelMode::HalfTime)
            return 21;
        return imperial ? 8 : 2;
    case zel::enums::Axis::X:
    case zel::enums::Axis::Y:
    case zel::enums::Axis::Z:
    case zel::enums::Axis::IndexEncoder:
        return imperial ? 8 : 2;
    default:
        return axis.unit();
    }
}

void YViewGeometry::mirror(int& x, int& y, int width, int height, bool horizontally, bool vertically)
{
    // The -1 keeps the result inside 0 to width - 1: with a width of 100, pixel 0 becomes 99 and
    // 99 becomes 0. Mirroring twice restores the point.
    if (horizontally)
        x = width - 1 - x;
    if (vertically)
        y = height - 1 - y;
}
