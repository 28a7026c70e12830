/*
 * Each test draws into a drawer held by a StageFixture and compares the pixels, rectangles, pens
 * or log text that come out. The drawer owns two images, image and frameLayer: drawing lands in
 * image, always unmirrored, and the mirror flags take effect when y2dBlit or y2dBlitArea copies it
 * to a painter. Raw pixel access, y2dSetImage, the swap and y2dShowFrameLayer run between y2dLock
 * and y2dUnlock, while the pen-drawing calls have to stay outside that pair. The drawer also
 * gathers what changed, both for the widget (y2dTakeChanged) and for restoring the image from the
 * frame layer.
 */
#include "stagefixture.h"

#include <QPainter>

#include <functional>

namespace {

// The image as a painter shows it through y2dBlit onto a canvas.
QImage blitted(Y2dDrawer* drawer, int width, int height, int w = -1, int h = -1)
{
    QImage canvas(width, height, QImage::Format_RGB32);
    // Opaque black goes down first, so a pixel the blit leaves out can be told from one it draws.
    canvas.fill(0xFF000000u);
    QPainter p(&canvas);
    // With w and h left at -1 the whole image is drawn.
    EXPECT_TRUE(y2dBlit(drawer, 0, 0, w, h, &p));
    return canvas;
}

} // namespace

TEST(Y2dDrawer, BlitsTheWholeImageOrItsTopLeftPart)
{
    StageFixture f(40, 30);
    f.clear(0xFFFFFFFFu);
    EXPECT_EQ(blitted(f.drawer.get(), 40, 30).pixel(39, 29), 0xFFFFFFFFu);
    // A part of 10 by 20 ends at pixel (9, 19). Column 10 and row 20 are the first ones outside it
    // and keep the canvas's black.
    const QImage part = blitted(f.drawer.get(), 40, 30, 10, 20);
    EXPECT_EQ(part.pixel(9, 19), 0xFFFFFFFFu);
    EXPECT_EQ(part.pixel(10, 19), 0xFF000000u);
    EXPECT_EQ(part.pixel(9, 20), 0xFF000000u);
}

TEST(Y2dDrawer, MirrorsTheBlitByOrientation)
{
    // Orientation: mirror flags of the view (1 left to right, 3 upside down).
    const struct {
        // Used only to label a failure; the drawer is given the two flags.
        int orientation;
        bool horizontal;
        bool vertical;
        // Where the canvas shows image pixel (1, 2) of a 10 by 6 image. Mirrored left to right, x
        // becomes 10 - 1 - 1 = 8; upside down, y becomes 6 - 1 - 2 = 3.
        QPoint shown;
    } cases[] = {{0, false, false, {1, 2}}, {1, true, false, {8, 2}}, {2, false, false, {1, 2}}, {3, false, true, {1, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        StageFixture f(10, 6);
        f.clear(0xFF000000u);
        f.drawer->image->setPixel(1, 2, 0xFFFF0000u);
        y2dSetMirror(f.drawer.get(), c.horizontal, c.vertical);
        EXPECT_EQ(blitted(f.drawer.get(), 10, 6).pixel(c.shown), 0xFFFF0000u);
        // The image itself stays in the one orientation every stage draws in.
        EXPECT_EQ(f.pixel(1, 2), 0xFFFF0000u);
    }
}

// What the widget must show again after each kind of drawing, in the
// widget's orientation; taking it forgets it.
TEST(Y2dDrawer, TellsThePartOfTheWidgetADrawingChanged)
{
    const QRect all(0, 0, 10, 6);
    const struct {
        const char* what;
        bool horizontal;
        bool vertical;
        std::function<void(Y2dDrawer*)> draw;
        QRect changed;
    } cases[] = {
        { "nothing", false, false, [](Y2dDrawer*) {}, QRect() },
        { "a clear", false, false, [](Y2dDrawer* d) { y2dClearBuffer(d); }, all },
        { "raw pixels, part named", false, false,
            [](Y2dDrawer* d) {
                y2dLock(d);
                // The pixels are one run of rows, so row 2, column 1 of an image 10 wide is index
                // 2 * 10 + 1 = 21.
                y2dPixels(d)[2 * 10 + 1] = 0xFFFF0000u;
                y2dDeclareChanged(d, QRect(1, 2, 1, 1));
                y2dUnlock(d);
            },
            QRect(1, 2, 1, 1) },
        { "raw pixels, nothing changed", false, false,
            [](Y2dDrawer* d) {
                y2dLock(d);
                (void)y2dPixels(d);
                // An empty rectangle is an answer too: it says that nothing changed. Leaving the
                // call out makes the unlock count the whole widget as changed, as the case after
                // this one shows.
                y2dDeclareChanged(d, QRect());
                y2dUnlock(d);
            },
            QRect() },
        { "raw pixels, part not named", false, false,
            [](Y2dDrawer* d) {
                y2dLock(d);
                y2dPixels(d)[0] = 0xFFFF0000u;
                y2dUnlock(d);
            },
            all },
        { "axis lines", false, false,
            [](Y2dDrawer* d) { y2dPaintLines(d, { QLine(2, 1, 2, 3) }, QPen(QColor(Qt::red), 1)); },
            QRect(2, 1, 1, 3) },
        { "mirrored left to right", true, false,
            [](Y2dDrawer* d) {
                y2dLock(d);
                // Nothing is painted here, since the declared rectangle alone decides the result.
                // Image columns 1 to 3 show at 8 down to 6, so the left edge becomes 10 - 1 - 3 =
                // 6 and the width stays 3.
                y2dDeclareChanged(d, QRect(1, 2, 3, 1));
                y2dUnlock(d);
            },
            QRect(6, 2, 3, 1) },
        { "upside down", false, true,
            [](Y2dDrawer* d) {
                y2dLock(d);
                // Rows 0 and 1 show at rows 5 and 4, so the top edge becomes 6 - 0 - 2 = 4.
                y2dDeclareChanged(d, QRect(1, 0, 1, 2));
                y2dUnlock(d);
            },
            QRect(1, 4, 1, 2) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StageFixture f(10, 6);
        f.clear(0xFF000000u);
        // The mirror is set before the first take, which throws away what the clear has marked.
        // Otherwise every case would report the whole widget.
        y2dSetMirror(f.drawer.get(), c.horizontal, c.vertical);
        (void)y2dTakeChanged(f.drawer.get());
        c.draw(f.drawer.get());
        EXPECT_EQ(y2dTakeChanged(f.drawer.get()), c.changed);
        // A second take with no drawing in between must come back empty.
        EXPECT_EQ(y2dTakeChanged(f.drawer.get()), QRect());
    }
}

// A blit of part of the widget draws that part alone, mirrored as the whole
// blit shows it.
TEST(Y2dDrawer, BlitsAnAreaAsTheWholeBlitShowsIt)
{
    for (const bool mirrored : { false, true }) {
        SCOPED_TRACE(mirrored);
        StageFixture f(10, 6);
        f.clear(0xFF000000u);
        // Every pixel gets a colour of its own, so a shift by a single pixel shows. The largest
        // parts, 20 * 9 = 180 and 40 * 5 = 200, still fit a byte, and the constant blue of 7 keeps
        // all of them apart from the magenta canvas.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 10; ++x)
                f.drawer->image->setPixel(x, y, qRgb(20 * x, 40 * y, 7));
        y2dSetMirror(f.drawer.get(), mirrored, mirrored);
        const QImage whole = blitted(f.drawer.get(), 10, 6);
        // The area lies off centre from left to right: its columns 2 to 4 show image columns 7 to
        // 5 once mirrored, so taking the area for image coordinates would give wrong colours.
        const QRect area(2, 1, 3, 4);
        QImage canvas(10, 6, QImage::Format_RGB32);
        canvas.fill(0xFFFF00FFu);
        {
            // The inner block ends the painter before the canvas is read.
            QPainter p(&canvas);
            EXPECT_TRUE(y2dBlitArea(f.drawer.get(), QRegion(area), &p));
        }
        // Inside the area the pixels match the whole blit; outside it the magenta must have
        // survived.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 10; ++x)
                EXPECT_EQ(canvas.pixel(x, y), area.contains(x, y) ? whole.pixel(x, y) : 0xFFFF00FFu) << x << "," << y;
    }
}

TEST(Y2dDrawer, PenSettings)
{
    StageFixture f;
    // A colour with an alpha of zero is taken as opaque, so 0x00FF0000 reads back as 0xFFFF0000.
    // The half-transparent 0x8000FF00 further down keeps its alpha.
    y2dSetPenSettings(f.drawer.get(), 0x00FF0000u, 1, false);
    EXPECT_TRUE(y2dPen(f.drawer.get()).isCosmetic());
    EXPECT_EQ(y2dPen(f.drawer.get()).color().rgba(), 0xFFFF0000u);
    EXPECT_EQ(y2dPen(f.drawer.get()).style(), Qt::SolidLine);
    y2dSetPenSettings(f.drawer.get(), 0x8000FF00u, 3, true);
    EXPECT_EQ(y2dPen(f.drawer.get()).width(), 3);
    EXPECT_EQ(y2dPen(f.drawer.get()).color().rgba(), 0x8000FF00u);
    EXPECT_EQ(y2dPen(f.drawer.get()).style(), Qt::DashLine);
    // This copy of the pen is independent of the drawer, so the settings that follow cannot alter
    // it, and restoring it has to bring back colour, width and dashes together.
    const QPen saved = y2dPen(f.drawer.get());
    y2dSetPenSettings(f.drawer.get(), 0, 1, false);
    y2dRestorePen(f.drawer.get(), saved);
    EXPECT_EQ(y2dPen(f.drawer.get()), saved);
}

TEST(Y2dDrawer, DrawsPolylinesBoxesAndArcs)
{
    StageFixture f(50, 50);
    f.clear(0xFF000000u);
    y2dSetPenSettings(f.drawer.get(), 0xFFFFFF, 1, false);
    // Each y2dDrawLine starts where the previous call ended, so the two lines form a corner: (0,
    // 0) to (10, 0), then down to (10, 10).
    y2dMoveTo(f.drawer.get(), 0, 0);
    y2dDrawLine(f.drawer.get(), 10, 0);
    y2dDrawLine(f.drawer.get(), 10, 10);
    EXPECT_EQ(f.pixel(5, 0), 0xFFFFFFFFu);
    EXPECT_EQ(f.pixel(10, 5), 0xFFFFFFFFu);
    // The box covers 5 columns and 4 rows, outline included, so its far corner is (24, 23) and
    // column 25 is already outside. Only the outline is drawn: (22, 21) in the interior stays
    // black.
    y2dDrawBox(f.drawer.get(), 20, 20, 5, 4);
    EXPECT_EQ(f.pixel(24, 23), 0xFFFFFFFFu);
    EXPECT_EQ(f.pixel(25, 23), 0xFF000000u);
    EXPECT_EQ(f.pixel(22, 21), 0xFF000000u);

    StageFixture arc(50, 50);
    arc.clear(0xFF000000u);
    y2dSetPenSettings(arc.drawer.get(), 0xFFFFFF, 1, false);
    // A quarter circle from 3 o'clock to 12 o'clock (1/64 degree).
    y2dDrawArc(arc.drawer.get(), 25, 25, 20, 0, 5760);
    // The angle counts in 1/64 degree, so 5760 is 90 degrees, running counterclockwise. Since y
    // grows downwards, the upper right quarter is x >= 25 and y <= 25, with the centre lines
    // included because the arc ends on them at (45, 25) and (25, 5).
    int upperRight = 0;
    int elsewhere = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if (arc.pixel(x, y) == 0xFFFFFFFFu)
                (x >= 25 && y <= 25 ? upperRight : elsewhere)++;
    EXPECT_GT(upperRight, 20);
    EXPECT_EQ(elsewhere, 0);
    EXPECT_EQ(arc.pixel(45, 25), 0xFFFFFFFFu);
    EXPECT_EQ(arc.pixel(25, 5), 0xFFFFFFFFu);
}

TEST(Y2dDrawer, MirroredTextReadsCorrectlyAfterTheBlit)
{
    // The same text drawn plainly and drawn for a mirrored view: after the
    // mirrored blit the second shows the first's pixels.
    StageFixture plain(80, 30);
    plain.clear(0xFF000000u);
    y2dSetPenSettings(plain.drawer.get(), 0xFFFFFF, 1, false);
    y2dDrawText(plain.drawer.get(), 5, 20, "Fy7");
    const QImage expected = blitted(plain.drawer.get(), 80, 30);

    StageFixture mirrored(80, 30);
    mirrored.clear(0xFF000000u);
    y2dSetPenSettings(mirrored.drawer.get(), 0xFFFFFF, 1, false);
    // The mirror has to be set before the text is drawn: the text goes into the image already
    // reversed, and the blit then turns it back into readable form.
    y2dSetMirror(mirrored.drawer.get(), true, false);
    y2dDrawText(mirrored.drawer.get(), 5, 20, "Fy7");
    const QImage shown = blitted(mirrored.drawer.get(), 80, 30);

    // Text at x = 5 lands at 80 - 1 - 5 - width on the screen: compare the
    // inked columns' shapes, aligned at their first inked column.
    auto ink = [](const QImage& image) {
        // One entry per column from the first inked column to the last. Blank columns between
        // letters are kept, as they are part of the shape; those before and after are dropped, so
        // the position on the screen does not matter.
        QVector<QVector<bool>> columns;
        for (int x = 0; x < image.width(); ++x) {
            QVector<bool> column;
            bool any = false;
            for (int y = 0; y < image.height(); ++y) {
                // The threshold turns smoothed glyph edges into plain ink or background.
                const bool set = qGray(image.pixel(x, y)) > 128;
                column.append(set);
                any = any || set;
            }
            if (any || !columns.isEmpty())
                columns.append(column);
        }
        while (!columns.isEmpty() && !columns.last().contains(true))
            columns.removeLast();
        return columns;
    };
    const auto a = ink(expected);
    const auto b = ink(shown);
    // Without this check two blank images would compare equal and the test would pass on no text
    // at all.
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(a, b);
}

TEST(Y2dDrawer, GuardedCallInsideTheRawLockDrawsNothing)
{
    StageFixture f(10, 10);
    f.clear(0xFF000000u);
    y2dLock(f.drawer.get());
    // The guarded calls report the held lock and return instead of waiting for it, so this does
    // not hang. Each call logs under its own name.
    const std::string log = StageFixture::capturedErrors([&] {
        y2dMoveTo(f.drawer.get(), 0, 0);
        y2dDrawLine(f.drawer.get(), 9, 9);
    });
    y2dUnlock(f.drawer.get());
    EXPECT_NE(log.find("y2dMoveTo() MUTEX LOCKED"), std::string::npos) << log;
    EXPECT_NE(log.find("y2dDrawLine() MUTEX LOCKED"), std::string::npos) << log;
    // The diagonal from (0, 0) to (9, 9) would have passed through this pixel.
    EXPECT_EQ(f.pixel(5, 5), 0xFF000000u);
}

TEST(Y2dDrawer, DirectDrawingNeedsThePaintInProgress)
{
    StageFixture f(20, 20);
    y2dSetPenSettings(f.drawer.get(), 0xFF0000, 1, false);
    // Two different functions are called, yet one message is expected: the second search starts
    // just behind the first hit and must find nothing.
    const std::string log = StageFixture::capturedErrors([&] {
        y2dDrawLineDirect(f.drawer.get(), 5, 5);
        y2dDrawBoxDirect(f.drawer.get(), 0, 0, 5, 5);
    });
    // Logged once per drawer, not once per call.
    const size_t first = log.find("outside a paint");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("outside a paint", first + 1), std::string::npos) << log;

    QImage surface(20, 20, QImage::Format_RGB32);
    surface.fill(0xFF000000u);
    QPainter p(&surface);
    // Between y2dBeginPaint and y2dEndPaint the direct calls draw with the given painter, so the
    // line appears on surface. The painter must stay active until y2dEndPaint.
    y2dBeginPaint(f.drawer.get(), &p);
    y2dMoveTo(f.drawer.get(), 0, 10);
    y2dDrawLineDirect(f.drawer.get(), 19, 10);
    y2dEndPaint(f.drawer.get());
    p.end();
    EXPECT_EQ(surface.pixel(10, 10), 0xFFFF0000u);
}

TEST(Y2dDrawer, SetImageAndResizeKeepBothImagesOfOneSize)
{
    StageFixture f(10, 10);
    QImage other(30, 12, QImage::Format_RGB32);
    other.fill(0xFF00FF00u);
    y2dLock(f.drawer.get());
    // The new image is larger than the old one, and the frame layer has to follow to 30 by 12, or
    // the two could no longer be copied or swapped.
    y2dSetImage(f.drawer.get(), other);
    y2dUnlock(f.drawer.get());
    EXPECT_EQ(f.drawer->image->size(), QSize(30, 12));
    EXPECT_EQ(f.drawer->frameLayer->size(), QSize(30, 12));
    EXPECT_EQ(f.pixel(29, 11), 0xFF00FF00u);

    y2dResizeDrawer(f.drawer.get(), &f.widget, 7, 5);
    // The clear fills both images, which the reads of their last pixel (6, 4) confirm at the new
    // size.
    f.clear(0xFF0000FFu);
    EXPECT_EQ(f.drawer->image->size(), QSize(7, 5));
    EXPECT_EQ(f.drawer->frameLayer->pixel(6, 4), 0xFF0000FFu);
    EXPECT_EQ(f.pixel(6, 4), 0xFF0000FFu);
    // Four bytes for each pixel: 7 * 5 * 4 = 140.
    EXPECT_EQ(y2dByteCount(f.drawer.get()), 7 * 5 * 4);
}

TEST(Y2dDrawer, AxisLinesLookAsThePainterDrawsThem)
{
    // Vertical and horizontal lines, reversed, of one pixel, partly and
    // wholly outside the image; the last set has a slanted line.
    const QVector<QVector<QLine>> sets = {
        {QLine(3, 2, 3, 20), QLine(5, 20, 5, 2), QLine(7, 9, 7, 9), QLine(0, 0, 0, 29), QLine(39, -5, 39, 50),
            QLine(-1, 3, -1, 8), QLine(40, 3, 40, 8)},
        {QLine(2, 4, 30, 4), QLine(30, 6, 2, 6), QLine(-10, 0, 100, 0), QLine(3, 29, 3, 29), QLine(1, -1, 8, -1),
            QLine(1, 30, 8, 30), QLine(12, 10, 12, 25)},
        {QLine(1, 1, 30, 20), QLine(4, 2, 4, 12)},
    };
    // A pen of width 0 is Qt's cosmetic pen, which also draws one pixel wide, so both widths are
    // held against the painter.
    for (int width : {0, 1}) {
        for (int k = 0; k < sets.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << "width " << width << " set " << k);
            QPen pen(QColor(10, 200, 30));
            pen.setWidth(width);
            StageFixture f(40, 30);
            f.clear(0xFF000000u);
            y2dPaintLines(f.drawer.get(), sets.at(k), pen);
            // QPainter itself supplies the reference, with the same pen on an image of the same
            // size. Comparing whole images also catches wrong clipping: the line from (39, -5) to
            // (39, 50) may fill rows 0 to 29 only, and the one at x = 40 must leave no trace.
            QImage expected(40, 30, QImage::Format_RGB32);
            expected.fill(0xFF000000u);
            QPainter p(&expected);
            p.setPen(pen);
            p.drawLines(sets.at(k));
            p.end();
            EXPECT_EQ(f.image(), expected);
        }
    }
}

// Showing the frame layer again after it changed in one line: whatever was
// drawn into the image since the last showing, the image is the layer
// afterwards, as a whole copy would leave it.
TEST(Y2dDrawer, ShowingTheFrameLayerAgainUndoesWhatWasDrawnOverIt)
{
    const struct
    {
        const char* name;
        std::function<void(Y2dDrawer*)> draw;
    } cases[] = {
        {"nothing", [](Y2dDrawer*) {}},
        {"grid lines", [](Y2dDrawer* d) { y2dPaintLines(d, {QLine(3, 0, 3, 9), QLine(0, 4, 19, 4)}, QPen(Qt::white)); }},
        {"a slanted wide line",
            [](Y2dDrawer* d) {
                // A pen 3 pixels wide paints beyond the rectangle spanned by the end points, so
                // remembering only that rectangle would leave stray pixels behind.
                QPen pen(Qt::green);
                pen.setWidth(3);
                y2dPaintLines(d, {QLine(1, 1, 17, 8)}, pen);
            }},
        {"a polyline", [](Y2dDrawer* d) { y2dPaintPolyline(d, {QPoint(2, 2), QPoint(9, 7), QPoint(15, 1)}, QPen(Qt::red)); }},
        {"a box and an arc",
            [](Y2dDrawer* d) {
                y2dDrawBox(d, 4, 2, 6, 5);
                y2dDrawArc(d, 10, 5, 4, 0, 360 * 64);
            }},
        {"a polygon", [](Y2dDrawer* d) { y2dDrawPolygons(d, {QPolygonF(QRectF(2, 2, 9, 5))}, {QColor(0, 128, 0, 64)}); }},
        {"text", [](Y2dDrawer* d) { y2dDrawText(d, 1, 8, "ab"); }},
        {"raw pixels",
            [](Y2dDrawer* d) {
                y2dLock(d);
                // This changes pixel (5, 0) without declaring it, and the later showing names
                // column 7 only, so the drawer must allow for a change anywhere.
                y2dPixels(d)[5] = 0xFFABCDEFu;
                y2dUnlock(d);
            }},
        {"many marks",
            [](Y2dDrawer* d) {
                // A hundred separate drawings, five in each of the 20 columns, check that a long
                // list of changed areas is still restored completely.
                for (int i = 0; i < 100; ++i)
                    y2dPaintLines(d, {QLine(i % 20, 0, i % 20, 9)}, QPen(Qt::white));
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StageFixture f(20, 10);
        Y2dDrawer* d = f.drawer.get();
        y2dLock(d);
        QImage& layer = *y2dFrameLayer(d);
        // A step of 16 for each column exceeds the largest y of 9, so no two pixels share a value
        // and any pixel left unrestored shows.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                layer.setPixel(x, y, 0xFF000000u | QRgb(x * 16 + y));
        y2dSetImage(d, layer);
        y2dUnlock(d);
        // The drawing runs outside the lock, because guarded calls draw nothing while it is held.
        c.draw(d);
        // The layer changes in column 7 only.
        y2dLock(d);
        for (int y = 0; y < 10; ++y)
            y2dFrameLayer(d)->setPixel(7, y, 0xFF7777FFu);
        // The rectangle names only what changed in the layer. What was drawn over the image
        // elsewhere must be restored from the drawer's own record.
        y2dShowFrameLayer(d, QRect(7, 0, 1, 10));
        y2dUnlock(d);
        EXPECT_EQ(*d->image, *d->frameLayer);
    }
}

// After a clear both hold the background; a size change or a swap leaves
// the next showing to copy the whole layer.
TEST(Y2dDrawer, AShowingAfterAClearResizeOrSwapIsTheWholeLayer)
{
    StageFixture f(6, 4);
    Y2dDrawer* d = f.drawer.get();
    y2dLock(d);
    y2dFrameLayer(d)->setPixel(2, 2, 0xFF010203u);
    y2dShowFrameLayer(d, QRect(2, 2, 1, 1));
    y2dUnlock(d);
    EXPECT_EQ(*d->image, *d->frameLayer);

    y2dLock(d);
    // The swap hands this filled layer over as the image, and the former image becomes the layer.
    y2dFrameLayer(d)->fill(0xFF445566u);
    EXPECT_TRUE(y2dSwapImageAndFrameLayer(d));
    EXPECT_EQ(f.pixel(0, 0), 0xFF445566u);
    y2dFrameLayer(d)->fill(0xFF000001u);
    // The rectangle covers one pixel although the whole layer was refilled: after a swap it must
    // not limit the copy.
    y2dShowFrameLayer(d, QRect(0, 0, 1, 1));
    y2dUnlock(d);
    EXPECT_EQ(*d->image, *d->frameLayer);

    y2dResizeDrawer(d, &f.widget, 5, 3);
    y2dLock(d);
    y2dFrameLayer(d)->fill(0xFF000002u);
    y2dShowFrameLayer(d, QRect(0, 0, 1, 1));
    EXPECT_EQ(*d->image, *d->frameLayer);
    // Images of two sizes do not trade places.
    QImage other(9, 9, QImage::Format_RGB32);
    other.fill(0xFF000003u);
    y2dSetImage(d, other);
    // The layer is replaced directly, as y2dSetImage would keep the sizes equal. The refused swap
    // must leave the image at 9 by 9.
    d->frameLayer.reset(new QImage(2, 2, QImage::Format_RGB32));
    EXPECT_FALSE(y2dSwapImageAndFrameLayer(d));
    EXPECT_EQ(d->image->size(), QSize(9, 9));
    y2dUnlock(d);
}
