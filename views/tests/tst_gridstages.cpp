/*
 * Runs the grid drawing stage on small in-memory views and checks single pixels, an ink count and
 * a golden image. Each grid test sets the grid flags and tick positions on the fixture's state
 * before running the stage, since both decide what is drawn. The zoom arrows are checked apart
 * from that, first as image resources and then painted onto a plain image.
 */
#include "stagefixture.h"

#include "views/draw/gridstages.h"

#include <QPainter>

TEST(Grid, TicksAreMirroredWithTheView)
{
    StageFixture f(200, 20);
    f.clear(0xFF000000u);
    f.state.setGrid(&f.grid);
    f.grid.vertical = true;
    f.state.setTicks(true, {10, 50});
    y2dSetMirror(f.drawer.get(), true, false);
    f.run(drawViewGrid, nullptr, 0);
    const QRgb grid = 0xFF938888u;
    // Ticks are given unmirrored; in a view 200 wide, tick 10 lands on column 200 - 1 - 10 = 189
    // and tick 50 on 149.
    EXPECT_EQ(f.pixel(189, 5), grid);
    EXPECT_EQ(f.pixel(149, 5), grid);
    EXPECT_EQ(f.pixel(10, 5), 0xFF000000u);
    f.grid.horizontal = true;
    f.state.setTicks(false, {4, 12});
    // Wipes the first run's lines; mirroring and the vertical flag stay on, so the golden image
    // holds both directions.
    f.clear(0xFF000000u);
    f.run(drawViewGrid, nullptr, 0);
    f.expectGolden(QStringLiteral("mirrored-grid"));
}

TEST(Grid, DotsAndNoFlags)
{
    StageFixture f(20, 20);
    f.clear(0xFF000000u);
    f.state.setGrid(&f.grid);
    f.grid.dots = true;
    f.state.setTicks(true, {5, 15});
    f.state.setTicks(false, {5, 15});
    f.run(drawViewGrid, nullptr, 0);
    int inked = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            inked += f.pixel(x, y) != 0xFF000000u ? 1 : 0;
    // Two ticks per axis give four crossings with five pixels each; (15, 14) belongs to the one at
    // (15, 15).
    EXPECT_EQ(inked, 4 * 5);
    EXPECT_EQ(f.pixel(15, 14), 0xFF938888u);

    // No flags: nothing drawn and nothing locked (a locked buffer would
    // block the stage).
    StageFixture g(20, 20);
    g.state.setGrid(&g.grid);
    g.state.setTicks(true, {5});
    y2dLock(g.drawer.get());
    g.run(drawViewGrid, nullptr, 0);
    y2dUnlock(g.drawer.get());
    g.state.setGrid(nullptr);
    g.run(drawViewGrid, nullptr, 0);
    // This view is never cleared, so the pixel must still hold its colour from before both runs.
    EXPECT_EQ(g.pixel(5, 5), 0xFF123456u);
}

TEST(ZoomArrows, ImagesAndPlaces)
{
    for (const char* name : {"zoom_up", "zoom_down", "zoom_left", "zoom_right"}) {
        SCOPED_TRACE(name);
        const QImage image(QStringLiteral(":/images/view/%1.png").arg(QLatin1String(name)));
        // An image that fails to load has size 0 x 0, so this stops the test before any pixel is
        // read.
        ASSERT_EQ(image.size(), QSize(20, 20));
        // The middle is the arrow's white, the corner transparent.
        EXPECT_EQ(image.pixel(10, 10), 0xFFFFFFFFu);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
    QImage device(101, 60, QImage::Format_ARGB32);
    // A new QImage has undefined contents, and the alpha checks need a transparent start.
    device.fill(Qt::transparent);
    QPainter p(&device);
    drawVerticalZoomArrows(&p);
    drawHorizontalZoomArrows(&p);
    p.end();
    // zoom_up at x = (101 - 20) / 2 = 40, y = 5: its apex column is 50.
    EXPECT_EQ(qAlpha(device.pixel(39, 20)), 0);
    EXPECT_NE(qAlpha(device.pixel(50, 14)), 0);
    // The lower arrow's middle: 5 pixels of margin and half of its 20 pixel height up from the
    // bottom edge, row 45.
    EXPECT_NE(qAlpha(device.pixel(50, 60 - 5 - 10)), 0);
    EXPECT_NE(qAlpha(device.pixel(5 + 10, 30)), 0);
    EXPECT_NE(qAlpha(device.pixel(101 - 5 - 10, 30)), 0);
}
