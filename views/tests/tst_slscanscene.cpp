// The pieces of the sectorial scene that need no parameter tree: the sample
// grids, the beam brushers, the scan item, the scene view with its zoom,
// mirror and fit, the scroll-bar adapter and the centred labels.

#include "views/class/yslscan/centeredtextitem.h"
#include "views/class/yslscan/genericscanitembrusher.h"
#include "views/class/yslscan/linearscanitembrusher.h"
#include "views/class/yslscan/scanitem.h"
#include "views/class/yslscan/scrollbar.h"
#include "views/class/yslscan/sectorialscangrid.h"
#include "views/class/yslscan/sectorialscanview.h"
#include "views/class/yslscan/yslscan.h"
#include "views/draw/viewrenderdata.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace {

QVector<QVector3D> pointsOf(std::initializer_list<QPointF> list)
{
    QVector<QVector3D> out;
    for (const QPointF& p : list)
        out.append(QVector3D(float(p.x()), 0.0f, float(p.y())));
    return out;
}

// Two beams of three samples: beam 0 along x = 0, beam 1 along x = 10, depth
// 0 to 20.
SectorialScanGrid twoBeams()
{
    SectorialScanGrid grid;
    grid.setSize(QSize(3, 2));
    grid.setPoints(pointsOf({{0, 0}, {0, 10}, {0, 20}, {10, 0}, {10, 10}, {10, 20}}));
    return grid;
}

void expectPolygon(const QPolygonF& actual, std::initializer_list<QPointF> expected)
{
    ASSERT_EQ(actual.size(), int(expected.size()));
    int k = 0;
    for (const QPointF& p : expected) {
        EXPECT_NEAR(actual[k].x(), p.x(), 1e-9) << "corner " << k;
        EXPECT_NEAR(actual[k].y(), p.y(), 1e-9) << "corner " << k;
        ++k;
    }
}

TEST(SectorialScanGrid, ADefaultGridIsInvalidWithoutCellsOrBounds)
{
    SectorialScanGrid grid;
    EXPECT_EQ(grid.size(), QSize(-1, -1));
    EXPECT_FALSE(grid.isValid());
    EXPECT_TRUE(grid.cells().isEmpty());
    EXPECT_EQ(grid.minimum(), QVector3D());
    EXPECT_EQ(grid.maximum(), QVector3D());
    EXPECT_EQ(grid.cellAt(QVector3D()), -1);
    EXPECT_EQ(grid.sampleIndexAt(QVector3D()), -1);
    EXPECT_EQ(grid.nearestPoint(QVector3D(1, 2, 3)), QVector3D());
}

TEST(SectorialScanGrid, ThreeByTwoHasOneCellOfPointsZeroTwoFiveThree)
{
    const SectorialScanGrid grid = twoBeams();
    ASSERT_TRUE(grid.isValid());
    ASSERT_EQ(grid.cells().size(), 1);
    expectPolygon(grid.cells().first(), {{0, 0}, {0, 20}, {10, 20}, {10, 0}});
    EXPECT_EQ(grid.boundingRect(), QRectF(0, 0, 10, 20));
    EXPECT_EQ(grid.rowLine(1), QLineF(10, 0, 10, 20));
}

TEST(SectorialScanGrid, LocatesTheSampleUnderAPoint)
{
    const SectorialScanGrid grid = twoBeams();
    struct Case { QPointF at; int cell; int sample; };
    const Case cases[] = {
        { { 5, 0.5 }, 0, 0 }, { { 5, 9 }, 0, 1 }, // t = 0.45 of two steps: round(0.9) = 1
        { { 5, 14 }, 0, 1 }, // t = 0.7: round(1.4) = 1, nearer 10 than 20
        { { 5, 19.9 }, 0, 2 }, { { 30, 5 }, -1, -1 }, // outside every cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x() * 100 + c.at.y());
        const QVector3D p(float(c.at.x()), 0.0f, float(c.at.y()));
        EXPECT_EQ(grid.cellAt(p), c.cell);
        EXPECT_EQ(grid.sampleIndexAt(p), c.sample);
    }
}

TEST(SectorialScanGrid, TheFarEndOfABeamIsItsLastSample)
{
    // A diagonal beam 0, so that the normal at its far end runs into the
    // cell: (3.5, 2.5) projects exactly onto (3, 3), t = 1.
    SectorialScanGrid grid;
    grid.setSize(QSize(4, 2));
    grid.setPoints(pointsOf({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 0}, {12, 1}, {14, 2}, {16, 3}}));
    ASSERT_EQ(grid.cellAt(QVector3D(3.5f, 0.0f, 2.5f)), 0);
    EXPECT_EQ(grid.sampleIndexAt(QVector3D(3.5f, 0.0f, 2.5f)), 3);
    EXPECT_EQ(grid.sampleIndexAt(QVector3D(3.6f, 0.0f, 2.5f)), 3);
    EXPECT_EQ(grid.sampleIndexAt(QVector3D(1.5f, 0.0f, 0.5f)), 1);
}

TEST(SectorialScanGrid, AGridWhosePointsDoNotFillItsSizeHasNoCells)
{
    SectorialScanGrid grid;
    grid.setSize(QSize(3, 3));
    grid.setPoints(pointsOf({{0, 0}, {0, 10}, {0, 20}, {10, 0}, {10, 10}, {10, 20}}));
    EXPECT_FALSE(grid.isValid());
    EXPECT_TRUE(grid.cells().isEmpty());
    EXPECT_EQ(grid.cellAt(QVector3D(5, 0, 5)), -1);
    EXPECT_EQ(grid.sampleIndexAt(QVector3D(5, 0, 5)), -1);
    // Sized to its points again, it has its cell.
    grid.setSize(QSize(3, 2));
    EXPECT_EQ(grid.cellAt(QVector3D(5, 0, 5)), 0);
}

TEST(SectorialScanGrid, EqualityDependsOnSizeAndPointOrder)
{
    const SectorialScanGrid a = twoBeams();
    SectorialScanGrid same = twoBeams();
    SectorialScanGrid reordered;
    reordered.setSize(QSize(3, 2));
    reordered.setPoints(pointsOf({{10, 0}, {10, 10}, {10, 20}, {0, 0}, {0, 10}, {0, 20}}));
    EXPECT_TRUE(a == same);
    EXPECT_TRUE(a == a);
    EXPECT_TRUE(a != reordered);
    same.setSize(QSize(2, 3));
    EXPECT_TRUE(a != same);
    SectorialScanGrid copy;
    copy = a;
    EXPECT_TRUE(copy == a);
    EXPECT_EQ(copy.cells().size(), 1);
}

QVector<QPolygonF> oneCell()
{
    return {QPolygonF() << QPointF(0, 0) << QPointF(0, 100) << QPointF(10, 100) << QPointF(10, 0)};
}

TEST(ScanItemBrusher, TheGenericBrusherShortensTheBeamAndRunsItsAxisDownTheMiddle)
{
    GenericScanItemBrusher brusher;
    StructuredGrid grid;
    grid.setSize(QSize(4, 1));
    brusher.setGeometry(&grid, oneCell());
    expectPolygon(brusher.cellPolygon(oneCell().first()), {{0, 0}, {0, 99.81}, {10, 99.81}, {10, 0}});
    ASSERT_EQ(brusher.axisLines().size(), 1);
    EXPECT_EQ(brusher.axisLines().first(), QLineF(5, 0, 5, 100));
    EXPECT_EQ(brusher.boundingRect(), QRectF(0, 0, 10, 100));
    ASSERT_EQ(brusher.paths().size(), 1);
    EXPECT_FALSE(brusher.isReady());
}

TEST(ScanItemBrusher, ALinearCellWithHorizontalEdgesIsPaintedAsTheGenericOne)
{
    LinearScanItemBrusher linear;
    GenericScanItemBrusher generic;
    const QPolygonF cell = oneCell().first();
    EXPECT_EQ(linear.cellPolygon(cell), generic.cellPolygon(cell));
    // A horizontal beam (start and end edge middles level) gets no vertical
    // correction: the corners stay finite.
    const QPolygonF horizontal = QPolygonF() << QPointF(0, 0) << QPointF(100, 0) << QPointF(100, 10) << QPointF(0, 10);
    for (const QPointF& p : linear.cellPolygon(horizontal)) {
        EXPECT_TRUE(std::isfinite(p.x()));
        EXPECT_TRUE(std::isfinite(p.y()));
    }
}

TEST(ScanItemBrusher, ReadinessNeedsAGridAMatchingImageAndFourPointCells)
{
    StructuredGrid grid;
    grid.setSize(QSize(4, 1));
    QImage matching(4, 1, QImage::Format_ARGB32_Premultiplied);
    QImage wrongSize(5, 1, QImage::Format_ARGB32_Premultiplied);
    const QVector<QPolygonF> threePoints = {QPolygonF() << QPointF(0, 0) << QPointF(0, 1) << QPointF(1, 1)};
    struct Case { const char* what; QVector<QPolygonF> cells; QImage* image; bool ready; };
    const Case cases[] = {
        {"no cells", {}, &matching, false},
        {"image of another size", oneCell(), &wrongSize, false},
        {"a cell of three points", threePoints, &matching, false},
        {"matching", oneCell(), &matching, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GenericScanItemBrusher brusher;
        brusher.setGeometry(&grid, c.cells);
        brusher.setImage(c.image);
        EXPECT_EQ(brusher.isReady(), c.ready);
    }
    // A matching image set after the geometry makes it ready.
    GenericScanItemBrusher brusher;
    brusher.setImage(&wrongSize);
    brusher.setGeometry(&grid, oneCell());
    EXPECT_FALSE(brusher.isReady());
    brusher.setImage(&matching);
    EXPECT_TRUE(brusher.isReady());
}

// A scene of one item over a fan of `beams` vertical beams, 10 wide and 100
// long, with a `samples`-wide image whose row r is filled with colour(r).
struct BandScene
{
    BandScene(int beams, int samples)
        : image(samples, beams, QImage::Format_ARGB32_Premultiplied)
    {
        grid.setSize(QSize(samples, beams));
        for (int r = 0; r < beams; ++r) {
            cells.append(QPolygonF() << QPointF(10 * r, 0) << QPointF(10 * r, 100) << QPointF(10 * r + 10, 100)
                                     << QPointF(10 * r + 10, 0));
            for (int x = 0; x < samples; ++x)
                image.setPixel(x, r, colour(r, x));
        }
        item = new ScanItem(new GenericScanItemBrusher, nullptr);
        item->setGeometry(&grid, cells);
        item->setImage(&image);
        scene.addItem(item);
    }
    static QRgb colour(int r, int x) { return qRgb(40 * r, 10 + x * 20, 200); }
    // The scene drawn 1:1 (scene unit = pixel).
    QImage render()
    {
        QImage out(int(10 * cells.size()), 100, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::black);
        QPainter painter(&out);
        scene.render(&painter, QRectF(out.rect()), QRectF(out.rect()));
        return out;
    }
    StructuredGrid grid;
    QVector<QPolygonF> cells;
    QImage image;
    QGraphicsScene scene;
    ScanItem* item;
};

TEST(ScanItemBrusher, EachBrushSharesItsImageRowAndTheItemPaintsItAlongTheBeam)
{
    BandScene band(3, 4);
    const auto* brusher = static_cast<const GenericScanItemBrusher*>(band.item->brusher());
    const QVector<QBrush> brushes = brusher->brushes();
    ASSERT_EQ(brushes.size(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(brushes[r].textureImage().constBits(), band.image.constScanLine(r)) << "row " << r;
    QImage shown = band.render();
    // Sample x of beam r covers depths 25x to 25x + 25 along the beam.
    for (int r = 0; r < 3; ++r) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(shown.pixel(10 * r + 5, 25 * x + 12), BandScene::colour(r, x)) << r << "," << x;
    }
    // Rewriting a row shows at the next paint with no call to the brusher.
    for (int x = 0; x < 4; ++x)
        band.image.setPixel(x, 1, qRgb(255, 255, 0));
    EXPECT_EQ(band.image.constScanLine(1), brushes[1].textureImage().constBits());
    shown = band.render();
    EXPECT_EQ(shown.pixel(15, 30), qRgb(255, 255, 0));
    EXPECT_EQ(shown.pixel(5, 30), BandScene::colour(0, 1));
}

// A fan of `beams` wedges from radius 5 to 105 over -45°..45° (or, linear,
// beams tilted by 30° side by side; or darts, cells with one corner pulled
// in), with an image whose colours tell sample and beam, one transparent
// and one half-transparent sample among them.
struct FanScene
{
    enum Kind { Sectorial, Linear, Darts };
    FanScene(Kind kind, int beams, int samples)
        : image(samples, beams, QImage::Format_ARGB32_Premultiplied)
    {
        grid.setSize(QSize(samples, beams));
        const double step = 90.0 / (beams - 1);
        for (int j = 0; j < beams; ++j) {
            if (kind != Sectorial) {
                // Darts stand apart; their far left corner lies inside the
                // triangle of the other three.
                const QPointF along(50.0, 86.6), across(4.0, 0.0);
                const QPointF p0 = kind == Darts ? QPointF(10.0 * j, 0.0) : across * j;
                const QPointF p1 = kind == Darts ? p0 + QPointF(14.0, 20.0) : p0 + along;
                cells.append(QPolygonF() << p0 << p1 << p0 + along + across << p0 + across);
            } else {
                const double a0 = (-45.0 + (j - 0.5) * step) * M_PI / 180.0;
                const double a1 = a0 + step * M_PI / 180.0;
                cells.append(QPolygonF() << QPointF(5 * std::sin(a0), 5 * std::cos(a0))
                                         << QPointF(105 * std::sin(a0), 105 * std::cos(a0))
                                         << QPointF(105 * std::sin(a1), 105 * std::cos(a1))
                                         << QPointF(5 * std::sin(a1), 5 * std::cos(a1)));
            }
            for (int i = 0; i < samples; ++i)
                image.setPixel(i, j, colour(i, j));
        }
        image.setPixel(samples / 2, beams / 2, 0);
        image.setPixel(samples / 3, beams / 3, qPremultiply(qRgba(200, 100, 50, 128)));
        item = new ScanItem(kind == Linear ? new LinearScanItemBrusher : new GenericScanItemBrusher, nullptr);
        item->setGeometry(&grid, cells);
        item->setImage(&image);
        scene.addItem(item);
    }
    // Sample and beam read back from the colour; the background has no marker.
    static QRgb colour(int i, int j) { return qRgb(i & 0xff, ((i >> 8) << 4) | 0x0f, j); }
    static bool isSample(QRgb c) { return qAlpha(c) == 255 && (qGreen(c) & 0x0f) == 0x0f; }
    static int sampleOf(QRgb c) { return qRed(c) | ((qGreen(c) >> 4) << 8); }
    static int beamOf(QRgb c) { return qBlue(c); }
    StructuredGrid grid;
    QVector<QPolygonF> cells;
    QImage image;
    QGraphicsScene scene;
    ScanItem* item;
};

// Where the two pictures differ, the direct one shows a neighbouring sample
// of a neighbouring beam (a beam edge or a sample boundary one pixel over),
// or the background against the fan's outline, and such pixels are rare.
// Returns the number of pixels that show the fan.
int expectSamePicture(const QImage& painted, const QImage& direct)
{
    EXPECT_EQ(painted.size(), direct.size());
    if (painted.size() != direct.size())
        return 0;
    const QRect area = painted.rect();
    const auto near = [&](const QImage& image, int x, int y, auto&& accept) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (area.contains(x + dx, y + dy) && accept(QRgb(image.pixel(x + dx, y + dy))))
                    return true;
            }
        }
        return false;
    };
    int shown = 0, differing = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb p = painted.pixel(x, y), d = direct.pixel(x, y);
            shown += FanScene::isSample(p) ? 1 : 0;
            if (d == p)
                continue;
            ++differing;
            bool close = false;
            if (FanScene::isSample(p) && FanScene::isSample(d)) {
                close = std::abs(FanScene::sampleOf(p) - FanScene::sampleOf(d)) <= 1
                    && std::abs(FanScene::beamOf(p) - FanScene::beamOf(d)) <= 1;
            } else {
                // The outline, or a transparent sample: its colour one pixel over.
                close = near(painted, x, y, [d](QRgb c) { return c == d; });
            }
            EXPECT_TRUE(close) << "pixel " << x << "," << y << std::hex << ": " << p << " painted, " << d
                               << " direct";
            if (!close)
                return shown;
        }
    }
    EXPECT_LE(differing, shown / 100 + 10) << differing << " of " << shown << " pixels differ";
    return shown;
}

// The scan item writes the beams straight into raster images; drawn through
// the painter's textured fill instead, the picture is the same, whatever the
// kind, transform, clip and target format.
TEST(ScanItem, WritesTheSamePixelsAsThePaintersTexturedFill)
{
    struct Case
    {
        const char* what;
        FanScene::Kind kind;
        QTransform transform;
        QRect clip; // null: none
        QImage::Format format;
    };
    const QImage::Format argb = QImage::Format_ARGB32_Premultiplied, rgb = QImage::Format_RGB32;
    const FanScene::Kind sectorial = FanScene::Sectorial, linear = FanScene::Linear, darts = FanScene::Darts;
    const QTransform fitted(3, 0, 0, 3, 200, 10);
    const Case cases[] = {
        {"sectorial, fitted", sectorial, fitted, QRect(), argb},
        {"sectorial, mirrored", sectorial, QTransform(-3, 0, 0, 3, 200, 10), QRect(), argb},
        {"sectorial, upside down", sectorial, QTransform(3, 0, 0, -3, 200, 320), QRect(), argb},
        {"sectorial, turned", sectorial, QTransform().translate(350, 150).rotate(90).scale(2.7, 2.7), QRect(), argb},
        {"sectorial, fractional", sectorial, QTransform(2.93, 0, 0, 3.17, 200.37, 10.71), QRect(), argb},
        {"sectorial, zoomed past the edges", sectorial, QTransform(40, 0, 0, 40, 200, -2000), QRect(), argb},
        {"sectorial, clipped", sectorial, fitted, QRect(50, 30, 200, 150), argb},
        {"sectorial, opaque target", sectorial, fitted, QRect(), rgb},
        {"linear", linear, QTransform(2.5, 0, 0, 2.5, 20, 40), QRect(), argb},
        {"linear, mirrored", linear, QTransform(-2.5, 0, 0, 2.5, 380, 40), QRect(), argb},
        {"concave cells", darts, QTransform(2.5, 0, 0, 2.5, 20, 40), QRect(), argb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FanScene fan(c.kind, 32, 200);
        QImage pictures[2];
        for (int direct = 0; direct < 2; ++direct) {
            fan.item->setDirectFill(direct == 1);
            QImage& out = pictures[direct];
            out = QImage(400, 330, c.format);
            out.fill(qRgb(0, 0, 40));
            QPainter painter(&out);
            if (!c.clip.isNull())
                painter.setClipRect(c.clip);
            painter.setTransform(c.transform);
            fan.item->paint(&painter, nullptr, nullptr);
        }
        EXPECT_GT(expectSamePicture(pictures[0], pictures[1]), 1000);
    }
}

// A shown scene view paints through its widget's backing store, clipped to
// the exposed region and offset within the window: the grab is the same
// with and without the direct fill.
TEST(ScanItem, ASceneViewShowsTheSamePictureWithTheDirectFill)
{
    FanScene fan(FanScene::Sectorial, 64, 300);
    QWidget window;
    SectorialScanView view(nullptr, &fan.scene, &window);
    view.setSceneRect(fan.item->boundingRect());
    view.setGeometry(30, 20, 300, 240);
    window.resize(360, 280);
    window.show();
    view.fitSceneInView();
    QImage pictures[2];
    for (int direct = 0; direct < 2; ++direct) {
        fan.item->setDirectFill(direct == 1);
        pictures[direct] = window.grab().toImage();
    }
    EXPECT_GT(expectSamePicture(pictures[0], pictures[1]), 1000);
}

QFont labelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// The view paints its scene's tree itself, as QGraphicsView renders it:
// children in front and behind, moved, half transparent, hidden, and a
// label that keeps its size; shown, its paint event gives the same picture.
// A tree that clips is left to QGraphicsView.
TEST(SceneViewPainting, PaintsTheTreeAsQGraphicsViewRendersIt)
{
    FanScene fan(FanScene::Sectorial, 64, 300);
    auto* front = new QGraphicsRectItem(-20, 20, 40, 30, fan.item);
    front->setBrush(Qt::red);
    front->setPos(10, 5);
    auto* behind = new QGraphicsEllipseItem(-60, 0, 120, 120, fan.item);
    behind->setBrush(Qt::green);
    behind->setFlag(QGraphicsItem::ItemStacksBehindParent);
    auto* faint = new QGraphicsRectItem(30, 60, 30, 30, front);
    faint->setBrush(Qt::yellow);
    faint->setOpacity(0.5);
    auto* hidden = new QGraphicsRectItem(-50, 70, 30, 30, fan.item);
    hidden->setBrush(Qt::magenta);
    hidden->hide();
    auto* label = new CenteredTextItem(fan.item, nullptr);
    label->setFont(labelFont());
    label->setText(QStringLiteral("45°"));
    label->setPos(-40, 90);

    QWidget window;
    SectorialScanView view(nullptr, &fan.scene, &window);
    view.setSceneRect(fan.item->boundingRect());
    view.setGeometry(0, 0, 300, 240);
    window.resize(300, 240);
    window.show();
    view.fitSceneInView();
    view.setMirrored(true);
    const auto picture = [&view](bool itself) {
        QImage out(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(0);
        QPainter painter(&out);
        if (itself)
            EXPECT_TRUE(view.paintScene(&painter));
        else
            view.render(&painter);
        return out;
    };
    const QImage rendered = picture(false);
    const QImage grabbed = window.grab().toImage();
    EXPECT_FALSE(view.paintScene(nullptr));
    QImage none(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter unused(&none);
    EXPECT_FALSE(view.paintScene(&unused)) << "no root";

    view.setSceneRoot(fan.item);
    const QImage painted = picture(true);
    EXPECT_TRUE(painted == rendered);
    EXPECT_TRUE(window.grab().toImage() == grabbed);

    front->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    EXPECT_FALSE(view.paintScene(&unused));
    front->setFlag(QGraphicsItem::ItemClipsChildrenToShape, false);
    fan.scene.removeItem(fan.item);
    EXPECT_FALSE(view.paintScene(&unused)) << "the root left the scene";
    fan.scene.addItem(fan.item);
}

// The image stage's copy: as many values as both hold, opaque colours as
// they are, transparent ones premultiplied wherever they fall in the run.
TEST(ImageCopy, CopiesWhatBothHoldAndPremultipliesOnlyTransparentColours)
{
    const QRgb half = qRgba(200, 100, 50, 128);
    const struct {
        const char* name;
        int width, height, values;
        int transparentAt; // -1: none
    } cases[] = {{"buffer as large as the image", 700, 3, 2100, -1},
        {"buffer smaller", 700, 3, 1000, -1},
        {"buffer larger", 700, 3, 3000, -1},
        {"one transparent value in the second block", 700, 3, 2100, 600},
        {"one transparent value in the last value", 700, 3, 2100, 2099}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewRenderData state;
        QVector<QRgb> colors(c.values);
        for (int k = 0; k < c.values; ++k)
            colors[k] = qRgb(k % 256, (k / 256) % 256, 7);
        if (c.transparentAt >= 0)
            colors[c.transparentAt] = half;
        state.setColorBuffer(colors);
        QImage image(c.width, c.height, QImage::Format_ARGB32_Premultiplied);
        image.fill(0x12345678u);
        const uchar* pixels = image.constBits();
        ASSERT_TRUE(YSLScan::copyColorsToImage(state, image));
        EXPECT_EQ(image.constBits(), pixels);
        const auto* out = reinterpret_cast<const QRgb*>(image.constBits());
        const int pixelCount = c.width * c.height;
        for (int k = 0; k < pixelCount; ++k) {
            const QRgb want = k >= c.values ? 0x12345678u
                : k == c.transparentAt      ? qPremultiply(half)
                                            : qRgb(k % 256, (k / 256) % 256, 7);
            if (out[k] != want) {
                ADD_FAILURE() << "value " << k << ": " << std::hex << out[k] << " for " << want;
                break;
            }
        }
    }
    ViewRenderData empty;
    QImage image(4, 2, QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(YSLScan::copyColorsToImage(empty, image));
}

class SceneView : public ::testing::Test
{
protected:
    SceneView()
        : view(nullptr, &scene)
    {
        scene.addRect(0, 0, 100, 50);
        view.setSceneRect(0, 0, 100, 50);
        view.resize(200, 100);
        // Shown, so that resizes reach the view at once.
        view.show();
        view.fitSceneInView();
    }
    QGraphicsScene scene;
    SectorialScanView view;
};

TEST_F(SceneView, ZoomsInUpToTheCapAndOutNeverBelowTheFit)
{
    const double fit = view.fitScale();
    ASSERT_GT(fit, 1.0);
    view.zoomBy(1.1);
    EXPECT_TRUE(view.isZoomed());
    EXPECT_NEAR(view.transform().m11(), fit * 1.1, 1e-9);
    // Below the fit: exactly the fit, not zoomed.
    view.zoomBy(0.5);
    EXPECT_FALSE(view.isZoomed());
    EXPECT_DOUBLE_EQ(view.transform().m11(), fit);
    // A step whose raise (f − 1) × c exceeds 1000 is refused, still zoomed.
    const double c = view.transform().m11();
    const double f = 1.0 + 1000.0 / c + 0.5;
    view.zoomBy(f);
    EXPECT_TRUE(view.isZoomed());
    EXPECT_DOUBLE_EQ(view.transform().m11(), c);
}

TEST_F(SceneView, AZoomedViewResizedToHoldTheSceneReturnsToTheFit)
{
    view.zoomBy(1.1);
    ASSERT_TRUE(view.isZoomed());
    // The zoomed scene is about 1.1 × 196 wide: a widget this wide holds it.
    view.resize(400, 200);
    EXPECT_FALSE(view.isZoomed());
    // A widget of 25 pixels never fits.
    view.zoomBy(1.1);
    ASSERT_TRUE(view.isZoomed());
    const QTransform before = view.transform();
    view.resize(25, 400);
    EXPECT_TRUE(view.isZoomed());
    EXPECT_EQ(view.transform(), before);
    EXPECT_FALSE(view.isLargeEnough());
}

TEST_F(SceneView, MirroringIsOneExactFlipPerChange)
{
    const double m11 = view.transform().m11();
    view.setMirrored(true);
    view.setMirrored(true);
    EXPECT_EQ(view.transform().m11(), -m11);
    EXPECT_EQ(view.transform().m13(), 0.0);
    EXPECT_EQ(view.transform().m23(), 0.0);
    EXPECT_EQ(view.transform().m33(), 1.0);
    EXPECT_TRUE(view.transform().type() <= QTransform::TxScale);
    view.setMirrored(false);
    EXPECT_EQ(view.transform().m11(), m11);
}

TEST_F(SceneView, RestoresARelativeScaleAndFallsBackToTheFit)
{
    view.zoomBy(1.1);
    view.zoomBy(1.1);
    const double relative = view.relativeScale();
    const double side = view.smallestSide();
    EXPECT_EQ(side, 100.0);
    view.fitSceneInView();
    view.setRelativeScale(relative, side);
    EXPECT_TRUE(view.isZoomed());
    EXPECT_NEAR(view.relativeScale(), relative, 1e-12);
    // No stored zoom: scale 1, below this fit, falls back to it.
    view.setRelativeScale(0.0, 100.0);
    EXPECT_FALSE(view.isZoomed());
    EXPECT_DOUBLE_EQ(view.transform().m11(), view.fitScale());
}

TEST(ScrollBarAdapter, ReadsAndSetsTheFractionOfItsRange)
{
    QScrollBar bar;
    ScrollBar adapter(&bar);
    bar.setRange(0, 0);
    EXPECT_EQ(adapter.position(), 0.0);
    bar.setRange(0, 99);
    bar.setValue(30);
    adapter.setPosition(0.0);
    EXPECT_EQ(bar.value(), 30);
    adapter.setPosition(0.5);
    EXPECT_EQ(bar.value(), 49);
    EXPECT_NEAR(adapter.position(), 49.0 / 99.0, 1e-12);
    adapter.scrollBy(10.9);
    EXPECT_EQ(bar.value(), 59);
    adapter.scrollBy(-0.9);
    EXPECT_EQ(bar.value(), 58);
}

TEST(CenteredText, IsCentredAndChangesOnlyForANewText)
{
    QGraphicsScene scene;
    auto* label = new CenteredTextItem(nullptr, nullptr);
    scene.addItem(label);
    label->setFont(labelFont());
    label->setText(QStringLiteral("abc"));
    const QRectF r = label->boundingRect();
    EXPECT_GT(r.width(), 0.0);
    EXPECT_NEAR(r.center().x(), 0.0, 1e-12);
    EXPECT_NEAR(r.center().y(), 0.0, 1e-12);
    EXPECT_TRUE(label->flags() & QGraphicsItem::ItemIgnoresTransformations);
    label->setText(QStringLiteral("abc"));
    EXPECT_EQ(label->boundingRect(), r);
    label->setText(QString());
    EXPECT_EQ(label->boundingRect(), QRectF());
}

TEST(CenteredText, AnOverlappingLabelHidesUntilItIsApartAgain)
{
    QGraphicsScene scene;
    scene.setSceneRect(-100, -100, 400, 200);
    auto* first = new CenteredTextItem(QStringLiteral("40°"), nullptr, nullptr);
    auto* second = new CenteredTextItem(QStringLiteral("45°"), nullptr, first);
    auto* third = new CenteredTextItem(QStringLiteral("50°"), nullptr, second);
    auto* empty = new CenteredTextItem(QString(), nullptr, third);
    for (CenteredTextItem* label : {first, second, third, empty}) {
        label->setFont(labelFont());
        scene.addItem(label);
    }
    second->setPos(2, 0);
    third->setPos(4, 0);
    empty->setPos(4, 0);
    QImage canvas(400, 200, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        scene.render(&painter, QRectF(canvas.rect()), scene.sceneRect());
    };
    // Nothing painted yet: no device rectangle; the chain is as made.
    EXPECT_TRUE(first->deviceRect().isEmpty());
    EXPECT_EQ(first->previousItem(), nullptr);
    EXPECT_EQ(third->previousItem(), second);
    paint();
    // Each label's rectangle as the last paint found it, in device pixels:
    // 2 pixels apart as placed in the scene (mapped 1:1 onto the canvas).
    EXPECT_FALSE(first->deviceRect().isEmpty());
    EXPECT_DOUBLE_EQ(second->deviceRect().left() - first->deviceRect().left(), 2.0);
    EXPECT_TRUE(first->isShown());
    EXPECT_FALSE(second->isShown());
    // Tested against the last shown label, the first.
    EXPECT_FALSE(third->isShown());
    // An empty label neither hides nor is hidden.
    EXPECT_TRUE(empty->isShown());
    second->setPos(100, 0);
    third->setPos(104, 0);
    paint();
    EXPECT_TRUE(second->isShown());
    EXPECT_FALSE(third->isShown());
    third->setPos(200, 0);
    paint();
    EXPECT_TRUE(third->isShown());
}

} // namespace
