// The parts a view is made of, on their own: what the pointer state keeps
// between events, how the geometry lays the data axes out, and what the
// feed's shared state expects and logs.
#include "views/class/yviewfeed.h"
#include "views/class/yviewgeometry.h"
#include "views/class/yviewinput.h"
#include "views/draw/viewscandata.h"

#include "enums/catalogue.h"
#include "enums/viewenums.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using AxisKind = zel::enums::Axis;

// In these cases a press point is kept for a drag of the picture and nothing else: a cursor grab
// and a right press leave both coordinates at -1, the value released() also puts back.
TEST(YViewParts, InputTellsACursorGrabFromADragOfThePicture)
{
    struct Case
    {
        const char* what;
        bool onCursor;
        bool right;
        YViewInput::MouseState state;
        int x, y;
    };
    const Case cases[] = {
        {"on a cursor", true, false, YViewInput::GrabbingCursor, -1, -1},
        {"right button", false, true, YViewInput::Idle, -1, -1},
        {"on the picture", false, false, YViewInput::OnPicture, 12, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        YViewInput input;
        input.pressed(c.onCursor, c.right, QPoint(12, 34));
        EXPECT_EQ(input.mouseState(), c.state);
        EXPECT_EQ(input.pressX(), c.x);
        EXPECT_EQ(input.pressY(), c.y);
        input.released();
        EXPECT_EQ(input.mouseState(), YViewInput::Idle);
        EXPECT_EQ(input.pressX(), -1);
        EXPECT_EQ(input.pressY(), -1);
    }
}

TEST(YViewParts, InputAddsWheelDeltasUpToWholeNotches)
{
    struct Case
    {
        const char* what;
        std::vector<int> deltas;
        // notches[i] is what wheelNotches() must return for deltas[i], so both lists have the same
        // length.
        std::vector<int> notches;
    };
    // A notch is 120 units, and what is left over waits for the next delta. 250 gives 2 and leaves
    // 10, and 10 + 110 = 120 gives 1. Steps of 30 give 0 until the fourth reaches 120, and the
    // fifth starts again at 30. The rest is signed: -60 and 60 cancel, so the next 120 counts
    // once.
    const Case cases[] = {
        {"whole notches", {120, -240}, {1, -2}},
        {"a touchpad's small steps", {30, 30, 30, 30, 30}, {0, 0, 0, 1, 0}},
        {"a rest carried over", {250, 110}, {2, 1}},
        {"a turn back cancels the rest", {-60, 60, 120}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One input serves all deltas of a case, since the rest lives in it, and the next case
        // starts with none.
        YViewInput input;
        std::vector<int> got;
        for (int delta : c.deltas)
            got.push_back(input.wheelNotches(delta));
        EXPECT_EQ(got, c.notches);
    }
}

TEST(YViewParts, GeometryLaysTheDataAxesOutByOrientation)
{
    using O = zel::enums::viewoptions::Orientation;
    const YViewGeometry geometry(
        zel::cursor::Axis(AxisKind::ScanEncoder), zel::cursor::Axis(AxisKind::MetalPath), false);
    struct Case
    {
        const char* what;
        int orientation;
        int encoderAxes;
        int horizontal, vertical;
        int depthWidth, depthHeight;
    };
    // With no encoder axis, Frame takes the place of the scan axis given to the constructor. The
    // vertical orientations swap the two data axes, and Z swaps sides with them. An unknown
    // orientation such as 7 gets the data axes of the horizontal layout, but X for both depth
    // axes.
    const Case cases[] = {
        {"left, encoded", O::HorizontalLeft, 1, AxisKind::ScanEncoder, AxisKind::MetalPath, AxisKind::ScanEncoder,
            AxisKind::Z},
        {"right, time based", O::HorizontalRight, 0, AxisKind::Frame, AxisKind::MetalPath, AxisKind::Frame,
            AxisKind::Z},
        {"top, encoded", O::VerticalTop, 1, AxisKind::MetalPath, AxisKind::ScanEncoder, AxisKind::Z,
            AxisKind::ScanEncoder},
        {"bottom, time based", O::VerticalBottom, 0, AxisKind::MetalPath, AxisKind::Frame, AxisKind::Z,
            AxisKind::Frame},
        {"unknown", 7, 1, AxisKind::ScanEncoder, AxisKind::MetalPath, AxisKind::X, AxisKind::X},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(zel::enums::viewoptions::isVertical(c.orientation),
            c.orientation == O::VerticalTop || c.orientation == O::VerticalBottom);
        EXPECT_EQ(geometry.horizontalAxis(c.orientation, c.encoderAxes).kind(), c.horizontal);
        EXPECT_EQ(geometry.verticalAxis(c.orientation, c.encoderAxes).kind(), c.vertical);
        EXPECT_EQ(geometry.depthPositionAxis(true, c.orientation, c.encoderAxes).kind(), c.depthWidth);
        EXPECT_EQ(geometry.depthPositionAxis(false, c.orientation, c.encoderAxes).kind(), c.depthHeight);
    }
    int x = 0, y = 9;
    // Mirroring counts from the last pixel: x = 100 - 1 - 0 = 99 and y = 10 - 1 - 9 = 0.
    YViewGeometry::mirror(x, y, 100, 10, true, true);
    EXPECT_EQ(x, 99);
    EXPECT_EQ(y, 0);
}

TEST(YViewParts, FeedChecksSixteenBitSlicesAndLogsEachMismatchOnce)
{
    YViewFeed feed;
    EXPECT_EQ(feed.sliceBytes(), 0);
    // Two bytes a value: 300 values make 600 bytes.
    feed.expectSliceValues(300, 1, "test");
    EXPECT_EQ(feed.sliceBytes(), 600);
    // Other resolutions are not checked: the expectation stays.
    feed.expectSliceValues(5, 0, "test");
    EXPECT_EQ(feed.sliceBytes(), 600);
    // Twice the largest int does not fit an int, so the expectation becomes -1 instead of a
    // wrapped size.
    feed.expectSliceValues(std::numeric_limits<int>::max(), 1, "test");
    EXPECT_EQ(feed.sliceBytes(), -1);
    EXPECT_EQ(YViewFeed::checkedSize(-1, "test"), -1);

    // A mismatch is known by its pair of sizes: the same pair is silent the second time, while 402
    // in place of 400 is reported again.
    EXPECT_TRUE(feed.shouldLogSizeMismatch(600, 400));
    EXPECT_FALSE(feed.shouldLogSizeMismatch(600, 400));
    EXPECT_TRUE(feed.shouldLogSizeMismatch(600, 402));
}

} // namespace
