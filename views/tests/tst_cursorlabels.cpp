// The labels cursors draw, the crosshair and the corrected cursor, and a
// picture of them together.
#include "views/tests/cursorviewfixture.h"

#include "views/draw/cursors/crosshair.h"
#include "views/draw/cursors/ycursornamedisplay.h"
#include "views/draw/cursors/yccursor.h"
#include "views/draw/cursors/yfhcpositiondisplay.h"
#include "views/draw/cursors/ysinglepositiondisplay.h"

#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scanpathsleaves.h"
#include "paramsys/prefs.h"
#include "paramsys/unit.h"

#include <functional>

using namespace cursortest;

namespace {

// The image comparisons start from this picture of the view's size. The fill is needed because a
// new QImage holds undefined pixels, and two images that should match could then differ outside
// the label.
QImage blank(Qt::GlobalColor color = Qt::black)
{
    QImage image(FakeView::Width, FakeView::Height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

template <class L> QImage drawn(L& label, Qt::GlobalColor background = Qt::black)
{
    QImage image = blank(background);
    QPainter painter(&image);
    label.Draw(&painter);
    return image;
}

// Builds the reference by calling the drawing routine at a known place. A comparison with drawn()
// so checks the text and the place a display chose, whatever fonts the machine has, as both sides
// use the same ones. x is the left end of the text and y its baseline.
QImage expectedLabel(int x, int y, const QString& text, Qt::GlobalColor background = Qt::black)
{
    QImage image = blank(background);
    QPainter painter(&image);
    YLabelDisplay::drawLabel(&painter, x, y, text);
    return image;
}

// The name is copied out before the guard closes the transaction. A caller may already hold one,
// as the gate test does, so this one has to nest.
QString shortNameOf(YViewCursor* c)
{
    Transaction guard(true);
    return c->sessionCursor()->shortName()->value().value();
}

} // namespace

class CursorLabelTest : public CursorViewFixture
{
};

TEST_F(CursorLabelTest, PositionLabelsAvoidTheEdges)
{
    FakeView* view = makeView();
    auto* c = add(view, new TestCursor(view));
    ASSERT_TRUE(c);
    // Slot 0 runs along the bottom (y 299), slot 1 along the left side (x 1) and slot 2 beside the
    // cursor. Slot 2 sits at x + 5, y - 5, so (100, 100) gives (105, 95); at x 350 it turns to the
    // left, 350 - 65 = 285, and at y 8 below, 8 + 28 = 36. Slot 0 starts 60 to the left, 100 - 60
    // = 40, but at x 30 that would be -30, so it starts at 30 + 5 = 35.
    const struct
    {
        int slot;
        int x;
        int y;
        int labelX;
        int labelY;
    } cases[] = {
        {0, 100, 50, 40, 299}, {0, 30, 50, 35, 299}, {1, 100, 100, 1, 128}, {1, 100, 290, 1, 272},
        {2, 100, 100, 105, 95}, {2, 350, 100, 285, 95}, {2, 100, 8, 105, 36},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.slot << " at " << k.x << "," << k.y);
        // The display is built before the cursor gets its pixel, so the place must be worked out
        // at drawing time. The picture itself is not used, only the coordinates the drawing leaves
        // behind.
        YSinglePositionDisplay label(c, c->name(), pointOf(c), k.slot, AK::Amplitude, false);
        c->setPixel(k.x, k.y);
        drawn(label);
        EXPECT_EQ(label.labelX(), k.labelX);
        EXPECT_EQ(label.labelY(), k.labelY);
    }
}

TEST_F(CursorLabelTest, PositionLabelTexts)
{
    FakeView* view = makeView();
    auto* c = add(view, new TestCursor(view));
    ASSERT_TRUE(c);
    session::CursorPos* p = pointOf(c);
    {
        Transaction guard;
        p->calculateFromUTPos(40, 12);
        Transaction::finish();
    }
    const QString name = shortNameOf(c);
    // Takes the expected text from the leaf itself, so it follows the leaf's own formatting. The
    // name has to be that of a leaf under the position, since the cast's result is used at once.
    const auto contents = [&](const char* leaf) {
        Transaction guard(true);
        return dynamic_cast<param::Leaf*>((*p)[QLatin1String(leaf)])->contentsString();
    };
    // The last argument decides whether the name is shown: with true the text is name, colon and
    // value, with false the value alone. AK::Other adds no value, so the name is all that is left.
    YSinglePositionDisplay amplitude(c, c->name(), p, 2, AK::Amplitude, true);
    EXPECT_EQ(amplitude.composeText(), name + QStringLiteral(": ") + contents("amplitude"));
    YSinglePositionDisplay angle(c, c->name(), p, 0, AK::FocalLaw, false);
    EXPECT_EQ(angle.composeText(), contents("angle")) << "a sectorial scan shows the beam angle";
    YSinglePositionDisplay other(c, c->name(), p, 2, AK::Other, true);
    EXPECT_EQ(other.composeText(), name);

    // Depth: plain at a fraction of 0, shifted by the frame's origin at 0.5.
    YSinglePositionDisplay depth(c, c->name(), p, 1, AK::Z, false);
    EXPECT_EQ(depth.composeText(), contents("zUser"));
    // The shift is the start path plus the fraction of the range: with a start of 10, a range of
    // 40 and a fraction of 0.5, a zUser of 35 reads 35 - (10 + 20) = 5. The same display is asked
    // again, so it must read the fraction on each call.
    view->setColumnFraction(0.5);
    const QString shifted = [&] {
        Transaction guard(true);
        config::Scan* scan = p->scan();
        const double v = p->zUser()->value().value()
            - (scan->paths().startPath()->value().value() + 0.5 * scan->paths().rangePath()->value().value());
        return QString::number(v, 'f', p->zUser()->precision()) + param::unitToString(p->zUser()->unit(), true);
    }();
    EXPECT_EQ(depth.composeText(), shifted);
    // Before the view is shown, and while it closes, the entry has no view.
    {
        Transaction guard;
        // The fraction is still 0.5 here. Without a view to ask, the label must fall back to the
        // plain depth and not keep the last shift.
        view->viewEntry()->setView(nullptr, nullptr);
    }
    EXPECT_EQ(depth.composeText(), contents("zUser"));

    // An invalid position shows the name alone; a deleted one nothing.
    {
        Transaction guard;
        p->invalidate();
    }
    EXPECT_EQ(amplitude.composeText(), name);
    QPointer<session::CursorPos> gone;
    {
        Transaction guard;
        // This second point is added only to be lost: setting pointQty to 1 below drops it, after
        // the orphan display was given its address. The display has to notice the loss by itself.
        auto* extra = static_cast<session::CursorPos*>(c->sessionCursor()->points()->addChild());
        gone = extra;
        Transaction::finish();
    }
    YSinglePositionDisplay orphan(c, c->name(), gone.data(), 2, AK::Amplitude, true);
    {
        Transaction guard;
        c->sessionCursor()->pointQty()->setValue(BaseType<unsigned int>(1));
        Transaction::finish();
    }
    QCoreApplication::processEvents();
    const std::string log = logOf([&] { EXPECT_EQ(drawn(orphan), blank()); });
    EXPECT_NE(log.find("NULL in YSinglePositionDisplay::Draw"), std::string::npos);
}

TEST_F(CursorLabelTest, BoxNameLabelSitsAtTheUpperRightCorner)
{
    FakeView* view = makeView();
    auto* box = add(view, new TestCursor(view, CT::Box, 4, QStringLiteral("Box")));
    ASSERT_TRUE(box);
    const QString name = shortNameOf(box);
    // The place is counted from the corner (x2, y1): for (300, 100) it is 300 - 33 = 267 and 100 -
    // 10 = 90. At y1 10 there is no room above, so the label drops into the box, to 10 + 18 = 28.
    // At x2 30 the rule would give -3, and the label is held at 7.
    const struct
    {
        int x1, y1, x2, y2;
        int x, y;
    } cases[] = {
        {200, 100, 300, 200, 267, 90}, {200, 10, 300, 200, 267, 28}, {200, 2, 300, 200, 267, 13},
        {10, 100, 30, 200, 7, 90},
    };
    YCursorNameDisplay label(box, box->name());
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y);
        box->setLine(k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(drawn(label), expectedLabel(k.x, k.y, name));
    }
}

TEST_F(CursorLabelTest, GateLabelFollowsItsSegment)
{
    FakeView* view = makeView();
    auto* gate = add(view, new TestCursor(view, CT::Gate, 2, QStringLiteral("Gate")));
    ASSERT_TRUE(gate);
    session::CursorPos* first = pointOf(gate);
    const QString text = [&] {
        Transaction guard(true);
        param::Leaf* leaf = first->amplitude();
        return shortNameOf(gate) + QStringLiteral(": ") + (leaf->uiLeaf() ? leaf->uiLeaf() : leaf)->contentsString();
    }();
    // In the 400 wide view the label stands right of the segment's end: 200 + 7 = 207, 50 + 5 =
    // 55. At a width of 300 it moves to the start, to 100 - 65 = 35 and 50 - 13 = 37. The upright
    // segment at x 350 has it left of the line and under the lower end.
    const struct
    {
        int width;
        int x1, y1, x2, y2;
        int x, y;
    } cases[] = {
        {400, 100, 50, 200, 50, 207, 55}, {300, 100, 50, 200, 50, 35, 37}, {400, 350, 20, 350, 80, 282, 95},
    };
    YFHCPositionDisplay label(gate, gate->name(), first, 2);
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y);
        // Changes the size the label reckons with, not the picture: both images keep the full
        // width from blank(), so they stay comparable.
        view->setLabelSize(k.width, FakeView::Height);
        gate->setLine(k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(drawn(label), expectedLabel(k.x, k.y, text));
    }
}

// Reads the opacity off two backgrounds: half-opaque white gives about 127 on black and stays
// white on white, which no opaque box would do. The mask drops the alpha byte, so pixels are
// compared by colour alone.
TEST_F(CursorLabelTest, LabelsAreBlackOnHalfOpaqueWhite)
{
    const QImage onBlack = expectedLabel(50, 50, QStringLiteral("G1: 42 %"));
    const QImage onWhite = expectedLabel(50, 50, QStringLiteral("G1: 42 %"), Qt::white);
    int half = 0;
    int text = 0;
    for (int y = 30; y < 60; ++y) {
        for (int x = 40; x < 150; ++x) {
            const QRgb black = onBlack.pixel(x, y) & 0xFFFFFF;
            const QRgb white = onWhite.pixel(x, y) & 0xFFFFFF;
            if (qGray(black) >= 126 && qGray(black) <= 129 && white == 0xFFFFFF)
                ++half;
            // A pixel that is black on both backgrounds belongs to a glyph, since the bare white
            // one is white. x starts at 40, so the neighbour at x - 3 is still in the image.
            if (black == 0 && white == 0 && onBlack.pixel(x - 3, y) != onBlack.pixel(x, y))
                ++text;
        }
    }
    EXPECT_GT(half, 100) << "the box lets half of the background through";
    EXPECT_GT(text, 5) << "black glyphs on the box";
}

// The box is measured once per text, and again for another resolution.
TEST_F(CursorLabelTest, ALabelsBoxFitsItsTextAtEveryResolution)
{
    const QString text = QStringLiteral("C1: 12.5 mm");
    // 96 dpi comes back at the end to show that a box measured at 192 is not used for it. A 10
    // point font is about 13 pixels high at 96 dpi and 27 at 192, so the wrong box would miss the
    // pixels checked below.
    for (const int dpi : {96, 192, 96}) {
        SCOPED_TRACE(dpi);
        QImage image(300, 120, QImage::Format_RGB32);
        // QImage takes dots per metre, and an inch is 0.0254 m: 96 dpi becomes 3780. This comes
        // before the metrics and the painter, as both size the font by the image's resolution.
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::black);
        QFont font;
        font.setPointSize(10);
        const QRect box = QFontMetrics(font, &image).boundingRect(text).translated(20, 80).adjusted(-1, 0, 1, 0);
        {
            QPainter painter(&image);
            YLabelDisplay::drawLabel(&painter, 20, 80, text);
        }
        // drawRect() with a one pixel pen also covers the column right() + 1, so right() + 2 is
        // the first that must stay black. A box that is too small fails the first check, one too
        // large the others.
        EXPECT_NE(image.pixel(box.right(), box.top()) & 0xFFFFFF, 0u);
        EXPECT_EQ(image.pixel(box.right() + 2, box.top()) & 0xFFFFFF, 0u);
        EXPECT_EQ(image.pixel(box.right(), box.top() - 2) & 0xFFFFFF, 0u);
    }
}

// Labels keep their text shaped: drawn so, a label must give the pixels of
// its text drawn plainly, under every painter state a view may use.
TEST_F(CursorLabelTest, ALabelGivesThePixelsOfItsTextDrawnPlainly)
{
    // The reference drawing, which keeps nothing between calls. The font is set before the metrics
    // are asked, and the opacity returns to 1.0 before the text, or the glyphs would come out half
    // transparent like the box.
    const auto plain = [](QPainter* painter, int x, int y, const QString& text) {
        painter->save();
        QFont font;
        font.setPointSize(10);
        painter->setFont(font);
        const QRect box = painter->fontMetrics().boundingRect(text).translated(x, y).adjusted(-1, 0, 1, 0);
        painter->setPen(Qt::white);
        painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter->setOpacity(0.5);
        painter->drawRect(box);
        painter->setPen(Qt::black);
        painter->setOpacity(1.0);
        painter->drawText(x, y, text);
        painter->restore();
    };
    const QStringList texts {QStringLiteral("E1: 1.3%"), QStringLiteral("24.67 mm"), QStringLiteral("G1^ 78.6%"),
        QStringLiteral("-12.5\u00b0"), QStringLiteral("jgpq_|"), QString()};
    struct State
    {
        const char* name;
        std::function<void(QPainter&)> apply;
    };
    // Both painters get the same state. Half a pixel and a scale are where a kept text could be
    // placed or sized differently from a plain one. The clip spans x 10 to 49 and y 60 to 79, so
    // it cuts the label at (20, 80) and hides those at the other two positions.
    const State states[] = {
        {"none", [](QPainter&) {}},
        {"translated", [](QPainter& p) { p.translate(7, -3); }},
        {"half a pixel", [](QPainter& p) { p.translate(0.5, 0.25); }},
        {"scaled", [](QPainter& p) { p.scale(2.0, 1.5); }},
        {"clipped", [](QPainter& p) { p.setClipRect(QRect(10, 60, 40, 20)); }},
    };
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const qreal ratio : {1.0, 2.0}) {
            for (const State& state : states) {
                for (const QString& text : texts) {
                    for (const QPoint at : {QPoint(20, 80), QPoint(3, 14), QPoint(101, 57)}) {
                        SCOPED_TRACE(testing::Message() << format << " x" << ratio << " " << state.name << " \""
                                                        << text.toStdString() << "\" at " << at.x() << "," << at.y());
                        QImage expected(200, 120, format);
                        expected.setDevicePixelRatio(ratio);
                        expected.fill(QColor(40, 90, 160));
                        QImage drawn = expected.copy();
                        {
                            QPainter painter(&expected);
                            state.apply(painter);
                            plain(&painter, at.x(), at.y(), text);
                        }
                        // The number of drawings counts because the box is half transparent: one
                        // leaves half of the background, two a quarter. A red of 40 becomes about
                        // 148 and then about 201.
                        for (int twice = 0; twice < 2; ++twice) {
                            QPainter painter(&drawn);
                            state.apply(painter);
                            YLabelDisplay::drawLabel(&painter, at.x(), at.y(), text);
                        }
                        // Drawn twice (the second from the kept text) over
                        // the first: compare with the plain label drawn twice.
                        {
                            QPainter painter(&expected);
                            state.apply(painter);
                            plain(&painter, at.x(), at.y(), text);
                        }
                        EXPECT_EQ(drawn, expected);
                    }
                }
            }
        }
    }
}

TEST_F(CursorLabelTest, CrosshairStartsInTheMiddleAndIsNeverHit)
{
    FakeView* view = makeView();
    auto* crosshair = add(view, new Crosshair(view, view->cursorManager().axisPair(), CT::CrossHair));
    ASSERT_TRUE(crosshair);
    EXPECT_FALSE(crosshair->isVisible());
    EXPECT_FALSE(crosshair->isSelectable());
    // A cursor that can't be selected doesn't become current when it is added, even as the only
    // one on the view.
    EXPECT_EQ(view->cursorManager().currentCursor(), nullptr);
    view->cursorManager().refreshCursors();
    EXPECT_NEAR(crosshair->pixelPos().x(), FakeView::Width / 2, 2);
    EXPECT_NEAR(crosshair->pixelPos().y(), FakeView::Height / 2, 2);
    EXPECT_TRUE(crosshair->hotZones().isEmpty());
    ASSERT_TRUE(crosshair->positionDisplay(2));
    QImage image = blank();
    QPainter painter(&image);
    crosshair->draw(&painter);
    EXPECT_FALSE(crosshair->positionDisplay(2)->showsName());
}

// The corrected cursor stands on its session cursor's point (10-50 mm
// across, laws 0-60 down on 400 x 300) and moves with it; it can be taken
// by its target and by its line.
TEST_F(CursorLabelTest, CorrectedCursorStandsOnItsSessionPoint)
{
    FakeView* view = makeView();
    auto* corrected = add(view, new YCCursor(-1, view, view->cursorManager().axisPair()));
    ASSERT_TRUE(corrected);
    QCoreApplication::processEvents();
    const std::string log = logOf([&] { view->cursorManager().refreshCursors(); });
    EXPECT_EQ(log.find("TODO"), std::string::npos) << log;
    EXPECT_TRUE(corrected->hotZones().isEmpty()) << "nothing to take before it is placed";

    struct Case
    {
        double path;
        double law;
        QPoint pixel;
    };
    // The pixels follow from the ranges: 20 mm is (20 - 10) / 40 of 400, so x 100, and law 30 is
    // 30 / 60 of 300, so y 150. In the same way 45 mm and law 12 give (350, 60).
    const Case cases[] = {{20.0, 30.0, {100, 150}}, {45.0, 12.0, {350, 60}}, {32.0, 54.0, {220, 270}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " mm, law " << c.law);
        place(view, corrected, c.path, c.law);
        // The change of the session point reaches the view cursor as a posted event, so the pixel
        // is up to date only once the events have run.
        QCoreApplication::processEvents();
        EXPECT_EQ(corrected->pixelPos(), c.pixel);
        EXPECT_EQ(corrected->pixelLine(), QLine(c.pixel, c.pixel));
        const QList<YViewCursor::HotZone> zones = corrected->hotZones();
        ASSERT_EQ(zones.size(), 2);
        EXPECT_EQ(zones[0].grabMode, YViewCursor::GrabPointUnderPointer);
        EXPECT_TRUE(zones[0].polygon.containsPoint(c.pixel + QPoint(2, 2), Qt::OddEvenFill));
        // The line runs across the view (orientation 0).
        EXPECT_EQ(zones[1].grabMode, YViewCursor::GrabFirstVertically);
        // A band three pixels to either side of the line: for y 150 it covers 147 to 153. Both
        // corners belong to the QRect, hence 399 and not 400.
        EXPECT_EQ(zones[1].polygon.boundingRect(), QRect(QPoint(0, c.pixel.y() - 3), QPoint(399, c.pixel.y() + 3)));
    }
    // Turned upright, the line runs down the view.
    view->setOrientationValue(2);
    view->cursorManager().refreshCursors();
    // Read back after the refresh, because the turned view may map the same point to another
    // pixel.
    const int x = corrected->pixelPos().x();
    const QList<YViewCursor::HotZone> zones = corrected->hotZones();
    ASSERT_EQ(zones.size(), 2);
    EXPECT_EQ(zones[1].grabMode, YViewCursor::GrabLastHorizontally);
    EXPECT_EQ(zones[1].polygon.boundingRect(), QRect(QPoint(x - 3, 0), QPoint(x + 3, 299)));
}

// A picture to look at: a current cursor with its three labels, a
// crosshair, a corrected cursor and a box name label on a dark view.
TEST_F(CursorLabelTest, Screenshot)
{
    FakeView* view = makeView();
    auto* corrected = add(view, new YCCursor(-1, view, view->cursorManager().axisPair()));
    auto* crosshair = add(view, new Crosshair(view, view->cursorManager().axisPair(), CT::CrossHair));
    auto* box = add(view, new TestCursor(view, CT::Box, 4, QStringLiteral("Box")));
    auto* c = add(view, new TestCursor(view));
    ASSERT_TRUE(corrected && crosshair && box && c);
    {
        Transaction guard;
        (*c->sessionCursor()->points())[0]->calculateFromUTPos(60, 20);
        c->sessionCursor()->color()->setValue(enums::Color::Value(enums::Color::Yellow));
        crosshair->sessionCursor()->color()->setValue(enums::Color::Value(enums::Color::Green));
        corrected->sessionCursor()->color()->setValue(enums::Color::Value(enums::Color::Red));
        box->sessionCursor()->color()->setValue(enums::Color::Value(enums::Color::Pink));
        Transaction::finish();
    }
    place(view, corrected, 25.0, 50.0);
    view->cursorManager().refreshCursors();
    crosshair->setVisible(true);
    crosshair->mouseMoveTo(YViewCursor::GrabWhole, 290, 220, 0);
    view->cursorManager().refreshCursors();
    // Set by hand after the last refresh, so the pixel checked at the end, (140, 200), lies on
    // this cursor's vertical line.
    c->setPixel(140, 90);
    box->setPixel(330, 60);
    box->setLine(260, 40, 360, 120);
    view->cursorManager().setCurrentCursor(view->cursorManager().indexOfCursor(c->name()));
    QImage image = view->drawnCursors(Qt::black);
    {
        // The block ends the painter before the image is saved and read. The box's outline is
        // painted here with the corners given to setLine(), so the name label can be judged
        // against it.
        QPainter painter(&image);
        painter.setPen(QColor(0xFF28FF));
        painter.drawRect(QRect(QPoint(260, 40), QPoint(360, 120)));
        YCursorNameDisplay(box, box->name()).Draw(&painter);
    }
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/viewcursors.png");
    EXPECT_TRUE(image.save(path));
    EXPECT_EQ(image.pixel(140, 200) & 0xFFFFFF, 0xFFF000u) << "the current cursor's vertical line";
}

// With either unit system a depth reads in one unit on the scan's page and
// in the cursor's label, shifted by the frame's origin or not.
TEST_F(CursorLabelTest, DepthReadoutsFollowTheUnitSystem)
{
    FakeView* view = makeView();
    auto* c = add(view, new TestCursor(view));
    ASSERT_TRUE(c);
    session::CursorPos* p = pointOf(c);
    {
        Transaction guard;
        p->calculateFromUTPos(40, 12);
        Transaction::finish();
    }
    const struct
    {
        enums::Prefs::UnitSystem::E system;
        const char* symbol;
    } systems[] = {{enums::Prefs::UnitSystem::Metric, " mm"}, {enums::Prefs::UnitSystem::Imperial, " in"}};
    for (const auto& u : systems) {
        SCOPED_TRACE(u.symbol);
        {
            Transaction guard;
            param::Prefs::systemPrefs()->unitSystem().setValue(u.system);
        }
        // Built anew for each unit system, but kept over both fractions, so the second text also
        // shows that the shifted depth carries the unit.
        YSinglePositionDisplay depth(c, c->name(), p, 1, AK::Z, false);
        for (const double fraction : {0.0, 0.5}) {
            view->setColumnFraction(fraction);
            QString page;
            {
                Transaction guard(true);
                page = p->scan()->paths().stopPath()->uiLeaf()->contentsString();
            }
            const QString label = depth.composeText();
            EXPECT_TRUE(page.endsWith(QLatin1String(u.symbol))) << page.toStdString();
            EXPECT_TRUE(label.endsWith(QLatin1String(u.symbol))) << label.toStdString();
        }
    }
    // The preferences are reached through a static accessor and outlive this test; left at inches
    // they would change the texts that later tests read.
    Transaction guard;
    param::Prefs::systemPrefs()->unitSystem().setValue(enums::Prefs::UnitSystem::Metric);
}

// The scan position's label reads frames in a time-based set-up (the
// position is a frame number) with either unit system, and the unit
// system's length once encoded, as the depth beside it does.
TEST_F(CursorLabelTest, TheScanPositionReadsFramesWhenTimeBasedAndTheLengthUnitWhenEncoded)
{
    using Setup = enums::Encoder::Setup;
    FakeView* view = makeView();
    auto* c = add(view, new TestCursor(view));
    ASSERT_TRUE(c);
    session::CursorPos* p = pointOf(c);
    {
        Transaction guard;
        p->calculateFromUTPos(40, 12);
        Transaction::finish();
    }
    const struct
    {
        Setup::E setup;
        enums::Prefs::UnitSystem::E system;
        const char* scan;
        const char* depth;
    } cases[] = {
        {Setup::TimeBased, enums::Prefs::UnitSystem::Metric, " frm", " mm"},
        {Setup::TimeBased, enums::Prefs::UnitSystem::Imperial, " frm", " in"},
        {Setup::ScanAxisOnly, enums::Prefs::UnitSystem::Imperial, " in", " in"},
        {Setup::ScanAxisOnly, enums::Prefs::UnitSystem::Metric, " mm", " mm"},
    };
    // Both displays live through all the cases, so a change of set-up or unit system must show in
    // labels that already exist.
    YSinglePositionDisplay scan(c, c->name(), p, 0, AK::ScanEncoder, false);
    YSinglePositionDisplay depth(c, c->name(), p, 1, AK::Z, false);
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "setup " << k.setup << ", " << k.depth);
        {
            // Set-up and unit system change in one transaction, finished before the texts are
            // read, so no label is composed from the old half of a case.
            Transaction guard;
            mFile->config()->encoders()->setup()->setValue(Setup::Value(k.setup));
            param::Prefs::systemPrefs()->unitSystem().setValue(k.system);
            Transaction::finish();
        }
        const QString scanText = scan.composeText();
        const QString depthText = depth.composeText();
        EXPECT_TRUE(scanText.endsWith(QLatin1String(k.scan))) << scanText.toStdString();
        EXPECT_TRUE(depthText.endsWith(QLatin1String(k.depth))) << depthText.toStdString();
    }
    Transaction guard;
    mFile->config()->encoders()->setup()->setValue(Setup::Value(Setup::TimeBased));
    param::Prefs::systemPrefs()->unitSystem().setValue(enums::Prefs::UnitSystem::Metric);
}
