// The free-hand cursor on a FakeView: placement, hot zones, drags, its one
// measurement, its label and its pen.
#include "views/tests/cursorkindsfixture.h"

#include "views/draw/cursors/yfreehandcursor.h"
#include "views/draw/cursors/ysinglepositiondisplay.h"

using namespace cursortest;

// Adds two helpers to the fixture: one makes the cursor through the view's manager, the other
// picks a hot zone for a pixel.
class FreeHandCursorTest : public CursorKindsFixture
{
protected:
    // The manager hands back a name, so the cursor is looked up by index and cast. A cursor of
    // another type gives null, hence the ASSERT_TRUE(c) in each test.
    YFreeHandCursor* addFreeHand(FakeView* view)
    {
        const QString name = view->cursorManager().addFreeHandCursor(-1);
        const int index = view->cursorManager().indexOfCursor(name);
        return dynamic_cast<YFreeHandCursor*>(view->cursorManager().cursorAt(index));
    }
    // Returns null where no zone holds the point. The result points into the caller's list, which
    // must outlive it.
    static const YViewCursor::HotZone* zoneAt(const QList<YViewCursor::HotZone>& zones, QPoint p)
    {
        const YViewCursor::HotZone* best = nullptr;
        for (const YViewCursor::HotZone& z : zones) {
            // Overlaps go to the larger grabMode, so the numeric order of the modes decides the
            // winner; on a tie the earlier zone stays.
            if (z.polygon.containsPoint(p, Qt::OddEvenFill) && (!best || z.grabMode > best->grabMode))
                best = &z;
        }
        return best;
    }
};

// A sound path lands on the sample nearest to it, where the digitiser
// took that sample: within a sample (0.03 mm here) of the place asked.
constexpr double kOnASample = 0.05;

TEST_F(FreeHandCursorTest, NewSegmentRunsFrom40And60PercentOfTheVisibleRanges)
{
    FakeView* view = makeView(VT::NonCorrectedSScan, AK::MetalPath, AK::FocalLaw);
    YFreeHandCursor* c = addFreeHand(view);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->endStyle(), 2);
    view->cursorManager().refreshCursors();
    // Sound path 10 to 50 across, focal laws 0 to 60 down.
    EXPECT_NEAR(value(view, c, true, 0), 26.0, kOnASample);
    // The vertical runs the other way: the first end is at 60 % of 0 to 60, which is 36, and the
    // second at 40 %, 24. Across, 10 + 0.4 x 40 = 26 and 10 + 0.6 x 40 = 34.
    EXPECT_DOUBLE_EQ(value(view, c, false, 0), 36.0);
    EXPECT_NEAR(value(view, c, true, 1), 34.0, kOnASample);
    EXPECT_DOUBLE_EQ(value(view, c, false, 1), 24.0);
    {
        Transaction guard(true);
        EXPECT_TRUE(sessionCursorOf(c)->wasPositioned()->value().value());
        EXPECT_TRUE(dynamic_cast<session::Gate*>(sessionCursorOf(c)));
    }
    // A placed segment stays where it is.
    place(view, c, 12.0, 30.0, 0);
    // A second refresh must not repeat the first placement, which would put this end back at 26.
    view->cursorManager().refreshCursors();
    EXPECT_NEAR(value(view, c, true, 0), 12.0, kOnASample);
}

TEST_F(FreeHandCursorTest, ZonesBandAndHandlesWithTheHandleWinning)
{
    FakeView* view = makeView();
    YFreeHandCursor* c = addFreeHand(view);
    ASSERT_TRUE(c);
    // A horizontal segment from pixel (100, 150) to (300, 150).
    place(view, c, 20.0, 30.0, 0);
    place(view, c, 40.0, 30.0, 1);
    // Brings the pixel geometry in line with the placed points before it is read. Here 10 pixels
    // are one unit across, starting at 10, and 5 pixels one unit down: 20 gives x 100 and 30 gives
    // y 150.
    c->setPosFromData();
    EXPECT_EQ(c->pixelLine(), QLine(100, 150, 300, 150));
    EXPECT_EQ(c->pixelPos(), QPoint(298, 154));
    const QList<YViewCursor::HotZone> zones = c->hotZones();
    ASSERT_EQ(zones.size(), 3);
    EXPECT_EQ(zones[0].grabMode, YViewCursor::GrabWhole);
    // The band reaches 4 pixels past the line on both sides and beyond both ends: 100 - 4 = 96,
    // 300 + 4 = 304, 150 ± 4.
    EXPECT_EQ(zones[0].polygon,
        QPolygon({QPoint(96, 154), QPoint(96, 146), QPoint(304, 146), QPoint(304, 154)}));
    EXPECT_EQ(zones[1].grabMode, YViewCursor::GrabPointUnderPointer);
    EXPECT_EQ(zones[1].pointIndex, 0);
    EXPECT_EQ(zones[2].pointIndex, 1);
    // A handle reaches 5 pixels each way from its end, one more than the band.
    EXPECT_EQ(zones[2].polygon.boundingRect(), QRect(QPoint(295, 145), QPoint(305, 155)));

    // At the end the handle wins over the band; in the middle only the band.
    EXPECT_EQ(zoneAt(zones, QPoint(299, 151))->grabMode, YViewCursor::GrabPointUnderPointer);
    EXPECT_EQ(zoneAt(zones, QPoint(200, 151))->grabMode, YViewCursor::GrabWhole);

    // The handle moves only its end; the band moves both.
    c->mouseMoveTo(YViewCursor::GrabPointUnderPointer, 340, 100, 1);
    // A dragged end takes the pointer's own place: 10 + 340 / 10 = 44.
    EXPECT_NEAR(value(view, c, true, 1), 44.0, kOnASample);
    EXPECT_NEAR(value(view, c, true, 0), 20.0, kOnASample);
    // A band drag is measured from this press: 100 to 120 is 20 pixels, or 2 units, so the ends go
    // from 20 to 22 and from 44 to 46.
    c->startMouseMove(100, 150, 0);
    c->mouseMoveTo(YViewCursor::GrabWhole, 120, 150, 0);
    EXPECT_NEAR(value(view, c, true, 0), 22.0, kOnASample);
    EXPECT_NEAR(value(view, c, true, 1), 46.0, kOnASample);

    // A slanted segment: the band's corners 6 pixels out at 45 degrees.
    place(view, c, 20.0, 30.0, 0);
    place(view, c, 40.0, 50.0, 1);
    c->setPosFromData();
    const QPolygon band = c->hotZones().at(0).polygon;
    // The ends are now (100, 150) and (300, 250), with (200, 200) half-way. The next point lies
    // inside the bounding box but 50 pixels above the line, so a plain rectangle would fail.
    EXPECT_TRUE(band.containsPoint(QPoint(200, 200), Qt::OddEvenFill));
    EXPECT_FALSE(band.containsPoint(QPoint(200, 150), Qt::OddEvenFill));
}

TEST_F(FreeHandCursorTest, PublishesOneLengthLeafAndShowsItInTheLabel)
{
    FakeView* view = makeView();
    YFreeHandCursor* c = addFreeHand(view);
    ASSERT_TRUE(c);
    place(view, c, 20.0, 30.0, 0);
    place(view, c, 40.0, 30.0, 1);
    const QString s = [&] {
        Transaction guard(true);
        return sessionCursorOf(c)->shortName()->value().value();
    }();
    EXPECT_EQ(s, QStringLiteral("FH1"));
    EXPECT_EQ(namesStartingWith(s), QStringList {QStringLiteral("FH1length")});
    EXPECT_EQ(poolDisplay(QStringLiteral("FH1length")), QStringLiteral("FH1 Length"));
    // Rebuilding must replace the leaf, not add a second one.
    c->rebuildMeasurementList();
    EXPECT_EQ(namesStartingWith(s), QStringList {QStringLiteral("FH1length")});

    // The label exists at index 2 only; 0 and 1 give null.
    YSinglePositionDisplay* label = c->positionDisplay(2);
    ASSERT_TRUE(label);
    EXPECT_FALSE(c->positionDisplay(0));
    EXPECT_FALSE(c->positionDisplay(1));
    const QString length = [&] {
        Transaction guard(true);
        return sessionCursorOf(c)->abs3dLength()->contentsString();
    }();
    // With an empty length the comparison below would pass on the bare "FH1: ".
    EXPECT_FALSE(length.isEmpty());
    EXPECT_EQ(label->composeText(), QStringLiteral("FH1: ") + length);

    view->cursorManager().deleteAllCursors();
    EXPECT_TRUE(namesStartingWith(s).isEmpty());
}

TEST_F(FreeHandCursorTest, CurrentSegmentIsDrawnTwiceAsWide)
{
    FakeView* view = makeView();
    YFreeHandCursor* c = addFreeHand(view);
    ASSERT_TRUE(c);
    {
        Transaction guard;
        // This red is drawn as 0xFF3333, the exact value that the pixel checks below look for.
        sessionCursorOf(c)->color()->setValue(enums::Color::Value(enums::Color::Red));
    }
    place(view, c, 20.0, 30.0, 0);
    place(view, c, 40.0, 30.0, 1);
    c->setPosFromData();
    // Counts the red pixels in one column half-way along the segment at y 150, clear of the end
    // circles, so the count is the pen's width.
    const auto thickness = [&] {
        const QImage image = view->drawnCursors();
        int n = 0;
        for (int y = 140; y < 160; ++y)
            n += rgbAt(image, 200, y) == 0xFF3333 ? 1 : 0;
        return n;
    };
    c->setCurrent(false);
    EXPECT_EQ(thickness(), 1);
    c->setCurrent(true);
    EXPECT_EQ(thickness(), 2);
    // The end circles of side 2c around both points.
    c->setCurrent(false);
    const QImage image = view->drawnCursors();
    // Five pixels above the end, where the line itself does not reach, so only the circle can
    // colour it.
    EXPECT_EQ(rgbAt(image, 100, 145), 0xFF3333u);
    EXPECT_EQ(rgbAt(image, 300, 145), 0xFF3333u);
}
