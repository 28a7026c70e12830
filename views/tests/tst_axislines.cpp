/*
 * Checks that the axis-line helper leaves exactly the pixels QPainter leaves for the same lines
 * and rectangles. Each comparison paints twice on the same patterned ground, once through the
 * helper and once through drawLines or drawRect, and reports the first pixel that differs. The
 * tables of shapes, pens and painter states are combined in nested loops, and a trace names the
 * combination that failed. A small widget repeats the comparison through render and grab, where an
 * offset and a region come into play.
 */
#include "views/draw/cursors/axislines.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

// The size in the painter's units; at pixel ratio 2 the image has twice as many pixels each way.
// The last column is 36 and the last row 22, so a line drawn to kWidth or kHeight ends one pixel
// outside.
constexpr int kWidth = 37;
constexpr int kHeight = 23;

// A different colour at every pixel (valid premultiplied values, with
// alpha below 255 in places), so that a pixel drawn twice, missed or
// blended in another mode shows. Of kWidth x kHeight pixels for the painter
// at any pixel ratio.
QImage patterned(QImage::Format format, int pixelRatio = 1)
{
    QImage image(kWidth * pixelRatio, kHeight * pixelRatio, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Unsigned arithmetic wraps round by definition, so large products are well defined
            // and the pattern is the same on each call, which the paired paintings rely on.
            const uint h = uint(x * 2654435761u) ^ uint(y * 40503u + 0x9E37u);
            // The top seven bits of the hash add 0 to 127, so alpha runs from 128 to 255.
            const uint alpha = format == QImage::Format_RGB32 ? 255u : 128u + (h >> 25);
            // Scaling by alpha keeps each channel at or below it, as a premultiplied pixel
            // requires. Pixel (0, 0) has hash 0x9E37 and alpha 128, so its red is 55 * 128 / 255 =
            // 27 and its green 158 * 128 / 255 = 79.
            const auto channel = [&](int shift) { return ((h >> shift) & 0xFFu) * alpha / 255u; };
            image.setPixel(x, y, qRgba(int(channel(0)), int(channel(8)), int(channel(16)), int(alpha)));
        }
    }
    // Set after the fill, which works in real pixels; from here on a painter sees the image as
    // kWidth x kHeight again.
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

// The first pixel where the two differ, or "" when they are equal.
std::string firstDifference(const QImage& a, const QImage& b)
{
    // Only the size of a is read, so both images must have the same one. The positions reported
    // are real pixels, not painter units.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "at (" + std::to_string(x) + ", " + std::to_string(y) + "): "
                    + std::to_string(a.pixel(x, y)) + " drawn, " + std::to_string(b.pixel(x, y)) + " stroked";
    return {};
}

} // namespace

// The helper's pixels are the stroker's wherever it takes its short way, and
// where it does not (wide, dashed, flat-capped, scaled, antialiased) it hands
// the lines over unchanged.
TEST(AxisLines, DrawExactlyThePixelsOfDrawLines)
{
    const int w = kWidth;
    const int h = kHeight;
    // The joined lines share their corner pixels, and the cursor lines cross, so some pixels are
    // painted twice and the helper must do the same. The mixed set puts a diagonal and a single
    // point among the axis lines, so one call holds lines of different kinds.
    const struct {
        const char* name;
        std::vector<QLine> lines;
    } lineSets[] = {
        {"edges",
            {QLine(0, 0, 0, h - 1), QLine(w - 1, 0, w - 1, h - 1), QLine(0, 0, w - 1, 0),
                QLine(0, h - 1, w - 1, h - 1)}},
        // As the extractor cursor draws them: one pixel beyond the view,
        // crossing each other.
        {"cursor",
            {QLine(11, 0, 11, h), QLine(13, 0, 13, h), QLine(0, 9, w, 9), QLine(0, 7, w, 7),
                QLine(12, 0, 12, h), QLine(0, 8, w, 8)}},
        {"outside",
            {QLine(-5, 10, w + 13, 10), QLine(10, -7, 10, h + 17), QLine(w + 3, 5, w + 3, 9),
                QLine(5, -3, 5, -1), QLine(-1, 0, -1, h), QLine(0, h, w, h)}},
        {"reversed", {QLine(30, h - 3, 30, 2), QLine(20, 15, 3, 15)}},
        {"joined", {QLine(2, 2, 20, 2), QLine(20, 2, 20, 18), QLine(20, 18, 2, 18), QLine(2, 18, 2, 2)}},
        {"mixed", {QLine(1, 4, 30, 4), QLine(0, 0, w - 1, h - 1), QLine(6, 6, 6, 6), QLine(8, 1, 8, 20)}},
    };
    // A cosmetic pen keeps its width in device pixels when the painter is scaled, while an
    // ordinary pen of width 1 grows with the scale. It has to be set on a named pen, so this one
    // is made before the table.
    QPen cosmetic(QColor(10, 200, 90), 1);
    cosmetic.setCosmetic(true);
    const struct {
        const char* name;
        QPen pen;
    } pens[] = {
        {"width 0", QPen(QColor(0x22, 0x22, 0x22), 0)},
        {"width 1", QPen(QColor(0xAA, 0xAA, 0xAA), 1, Qt::SolidLine)},
        {"cosmetic 1", cosmetic},
        {"translucent", QPen(QColor(200, 40, 90, 120), 1)},
        {"round cap", QPen(QBrush(QColor(1, 2, 250)), 1, Qt::SolidLine, Qt::RoundCap)},
        {"flat cap", QPen(QBrush(QColor(1, 2, 250)), 1, Qt::SolidLine, Qt::FlatCap)},
        {"half", QPen(QColor(0xAA, 0xAA, 0xAA), 0.5)},
        {"width 2", QPen(QColor(0xAA, 0xAA, 0xAA), 2)},
        {"width 3", QPen(QColor(250, 250, 0), 3)},
        {"dashed", QPen(QColor(0xAA, 0xAA, 0xAA), 1, Qt::DashLine)},
    };
    // Each state is applied before the pen and the mode are set. The clip has two rectangles with
    // row 11 free between them, so an upright line can be cut into two pieces and a line along row
    // 11 vanishes.
    const struct {
        const char* name;
        std::function<void(QPainter&)> set;
        int pixelRatio;
    } states[] = {
        {"plain", [](QPainter&) {}, 1},
        {"translated", [](QPainter& p) { p.translate(3, -2); }, 1},
        {"half pixel", [](QPainter& p) { p.translate(0.5, 0.5); }, 1},
        {"scaled", [](QPainter& p) { p.scale(2, 0.5); }, 1},
        {"high dpi", [](QPainter&) {}, 2},
        {"antialiased", [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }, 1},
        {"clipped", [](QPainter& p) { p.setClipRegion(QRegion(3, 2, 20, 9) + QRegion(15, 12, 18, 11)); }, 1},
        {"opacity", [](QPainter& p) { p.setOpacity(0.6); }, 1},
    };
    // Difference shows how often a pixel is painted: with an opaque grey of 170, a channel of 100
    // becomes 70 after one pass and 100 again after the second.
    const QPainter::CompositionMode modes[]
        = {QPainter::CompositionMode_SourceOver, QPainter::CompositionMode_Difference};
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied};

    for (QImage::Format format : formats) {
        for (QPainter::CompositionMode mode : modes) {
            for (const auto& state : states) {
                for (const auto& pen : pens) {
                    for (const auto& set : lineSets) {
                        SCOPED_TRACE(std::string(format == QImage::Format_RGB32 ? "RGB32" : "ARGB32P") + ", "
                            + (mode == QPainter::CompositionMode_Difference ? "difference" : "source over")
                            + ", " + state.name + ", " + pen.name + ", " + set.name);
                        // Starts from a fresh pattern every time, so the two pictures of a pair
                        // can differ only through the call that draws the lines.
                        const auto paint = [&](const std::function<void(QPainter&)>& lines) {
                            QImage image = patterned(format, state.pixelRatio);
                            QPainter p(&image);
                            state.set(p);
                            p.setPen(pen.pen);
                            p.setCompositionMode(mode);
                            lines(p);
                            // Painting has to be finished before the image is handed back, since
                            // the painter would otherwise still be active on it.
                            p.end();
                            return image;
                        };
                        const QImage drawn = paint([&](QPainter& p) {
                            axislines::draw(&p, set.lines.data(), int(set.lines.size()));
                        });
                        const QImage stroked = paint(
                            [&](QPainter& p) { p.drawLines(set.lines.data(), int(set.lines.size())); });
                        // If the lines left no mark, two untouched patterns would agree and the
                        // comparison below would prove nothing.
                        ASSERT_NE(stroked, patterned(format, state.pixelRatio));
                        EXPECT_EQ(firstDifference(drawn, stroked), "");
                    }
                }
            }
        }
    }
}

namespace {

// A widget that paints a pattern and the extractor cursor's lines over it in
// Difference mode, through the helper or the stroker.
class LinesWidget : public QWidget
{
public:
    LinesWidget(bool helper, QWidget* parent = nullptr)
        : QWidget(parent)
        , mHelper(helper)
    {
        // The same size as the pattern, so the pattern covers the whole widget and each line runs
        // over known colours.
        resize(kWidth, kHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Drawn before the mode changes. In Difference mode the pattern would be mixed with
        // whatever the target already holds.
        p.drawImage(0, 0, patterned(QImage::Format_ARGB32_Premultiplied));
        p.setCompositionMode(QPainter::CompositionMode_Difference);
        const QLine sides[] = { QLine(10, 0, 10, kHeight), QLine(12, 0, 12, kHeight), QLine(0, 8, kWidth, 8),
            QLine(0, 6, kWidth, 6) };
        p.setPen(QPen(QColor(0xAA, 0xAA, 0xAA), 1));
        if (mHelper)
            axislines::draw(&p, sides, 4);
        else
            p.drawLines(sides, 4);
        // The centre lines need a pen of their own and so a second call. They cross the side
        // lines, and those pixels are blended twice.
        const QLine centre[] = { QLine(11, 0, 11, kHeight), QLine(0, 7, kWidth, 7) };
        p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1));
        if (mHelper)
            axislines::draw(&p, centre, 2);
        else
            p.drawLines(centre, 2);
    }

private:
    const bool mHelper;
};

} // namespace

// A widget's paint reaches the image it is rendered into through a
// redirection offset and within the region asked for: the helper's pixels
// stay inside it, where the stroker's would.
TEST(AxisLines, AWidgetsPaintKeepsToTheRegionAndOffsetItIsRenderedWith)
{
    // An empty region stands for the whole widget. In the last case the parts cover columns 0 to
    // 10 and 12 to 31, and rows 0 to 6 and 9 to 18. Lines at columns 10 and 12 run along their
    // edges, while column 11 and rows 7 and 8 fall in the gap and must stay unpainted.
    const struct
    {
        const char* name;
        QPoint offset;
        QRegion region;
    } renders[] = {
        { "whole", QPoint(0, 0), QRegion() },
        { "offset", QPoint(5, 3), QRegion() },
        { "part", QPoint(2, 1), QRegion(4, 2, 9, 11) },
        { "two parts", QPoint(0, 4), QRegion(0, 0, 11, 7) + QRegion(12, 9, 20, 10) },
    };
    for (QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied }) {
        for (const auto& render : renders) {
            SCOPED_TRACE(
                std::string(format == QImage::Format_RGB32 ? "RGB32" : "ARGB32P") + ", " + render.name);
            const auto rendered = [&](bool helper) {
                // A target larger than the widget, so that an offset or a
                // region overrun shows.
                QImage target = patterned(format).scaled(kWidth * 2, kHeight * 2);
                LinesWidget widget(helper);
                // Passing DrawChildren alone leaves out the window background, so the target's
                // pattern stays wherever the widget does not paint and a stray pixel can be seen.
                widget.render(&target, render.offset, render.region, QWidget::DrawChildren);
                return target;
            };
            const QImage drawn = rendered(true);
            const QImage stroked = rendered(false);
            EXPECT_EQ(firstDifference(drawn, stroked), "");
        }
    }
    // A grab, as picture exports take them, paints into a pixmap.
    for (const QRect& part : { QRect(), QRect(3, 2, 15, 12) }) {
        SCOPED_TRACE("grab " + std::to_string(part.width()));
        const auto grabbed = [&](bool helper) {
            LinesWidget widget(helper);
            // A size of -1 x -1 is grab's own default and means the whole widget, while a null
            // QRect has a width and height of 0. The null one in the list serves only as a sign
            // for that case.
            return widget.grab(part.isNull() ? QRect(QPoint(0, 0), QSize(-1, -1)) : part).toImage();
        };
        EXPECT_EQ(firstDifference(grabbed(true), grabbed(false)), "");
    }
}

// A rect's fill and outline come out as drawRect draws them, with or without
// a brush, in either mode, under the painter states the lines take their
// short way in and those they do not.
TEST(AxisLines, DrawRectDrawsThePixelsOfDrawRect)
{
    // An outline one pixel wide reaches one pixel beyond the rect's width and height, so the
    // second rect touches the last column and row. The others cross the left and bottom borders,
    // or are one pixel or nothing wide, where opposite sides meet or fall together.
    const QRect rects[] = { QRect(5, 4, 17, 9), QRect(0, 0, kWidth - 1, kHeight - 1), QRect(-3, 10, 12, 40),
        QRect(8, 8, 1, 1), QRect(30, 2, 1, 12), QRect(2, 20, 14, 1), QRect(6, 6, 0, 5) };
    // The looks separate fill from outline: one has no brush, one has no pen, and the pattern
    // brush is not a solid fill. The translucent one shows any pixel that is blended once too
    // often.
    const struct
    {
        const char* name;
        QPen pen;
        QBrush brush;
    } looks[] = {
        { "label box", QPen(Qt::white), QBrush(Qt::white, Qt::SolidPattern) },
        { "no brush", QPen(QColor(200, 40, 90), 1), QBrush() },
        { "translucent", QPen(QColor(200, 40, 90, 120), 0), QBrush(QColor(10, 250, 30, 90)) },
        { "wide pen", QPen(QColor(250, 250, 0), 3), QBrush(Qt::blue) },
        { "no pen", QPen(Qt::NoPen), QBrush(Qt::red) },
        { "pattern", QPen(Qt::black), QBrush(Qt::green, Qt::Dense4Pattern) },
    };
    const struct
    {
        const char* name;
        std::function<void(QPainter&)> set;
    } states[] = {
        { "plain", [](QPainter&) {} },
        { "half opacity", [](QPainter& p) { p.setOpacity(0.5); } },
        { "translated", [](QPainter& p) { p.translate(2, 3); } },
        { "scaled", [](QPainter& p) { p.scale(1.5, 1); } },
        { "clipped", [](QPainter& p) { p.setClipRect(7, 5, 9, 30); } },
    };
    for (QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied }) {
        for (QPainter::CompositionMode mode :
            { QPainter::CompositionMode_SourceOver, QPainter::CompositionMode_Difference }) {
            for (const auto& state : states) {
                for (const auto& look : looks) {
                    for (const QRect& rect : rects) {
                        SCOPED_TRACE(std::string(format == QImage::Format_RGB32 ? "RGB32" : "ARGB32P") + ", "
                            + (mode == QPainter::CompositionMode_Difference ? "difference" : "source over")
                            + ", " + state.name + ", " + look.name + ", " + std::to_string(rect.x()) + ","
                            + std::to_string(rect.y()) + " " + std::to_string(rect.width()) + "x"
                            + std::to_string(rect.height()));
                        // Both paintings share pattern, state, pen, brush and mode, and differ
                        // only in who draws the rect.
                        const auto paint = [&](bool helper) {
                            QImage image = patterned(format);
                            QPainter p(&image);
                            state.set(p);
                            p.setPen(look.pen);
                            p.setBrush(look.brush);
                            p.setCompositionMode(mode);
                            if (helper)
                                axislines::drawRect(&p, rect);
                            else
                                p.drawRect(rect);
                            p.end();
                            return image;
                        };
                        // Unlike the lines, a rect may leave the picture unchanged here: the clip
                        // covers columns 7 to 15, so the rect at column 30 is cut away entirely.
                        // Both paintings must then be equally untouched.
                        EXPECT_EQ(firstDifference(paint(true), paint(false)), "");
                    }
                }
            }
        }
    }
}
