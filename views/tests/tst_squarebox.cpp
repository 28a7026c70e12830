// The square measurement box on FakeView: default places, corner links, hot
// zones, drags, the peak cross and the annotation box's Maximize.
#include "views/tests/cursorviewfixture.h"

#include "views/draw/cursors/ycartextractorcursor.h"
#include "views/draw/cursors/ysquarebox.h"
#include "views/draw/yviewcursormanager.h"

#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "session/cursors/box.h"
#include "session/cursors/cursorposleaves.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace cursortest {
namespace {

class SquareBoxTest : public CursorViewFixture
{
protected:
    YSquareBox* newBox(FakeView* view, bool annotation)
    {
        YViewCursorManager& manager = view->cursorManager();
        auto* box = dynamic_cast<YSquareBox*>(
            manager.cursorAt(manager.indexOfCursor(manager.addSquareBox(-1, annotation))));
        if (box)
            manager.refreshCursors();
        return box;
    }
    static bool positioned(YViewCursor* box)
    {
        Transaction guard(true);
        return box->sessionCursor()->wasPositioned()->value().value();
    }
    // The points whose leaf shares the chain of point `point`'s leaf.
    template <class F> static std::set<int> chainOf(YViewCursor* box, int point, F leaf)
    {
        Transaction guard(true);
        session::Cursor* c = box->sessionCursor();
        std::set<int> members;
        for (auto* member : leaf((*c->points())[point])->chain()) {
            for (int i = 0; i < 4; ++i) {
                if (leaf((*c->points())[i]) == member)
                    members.insert(i);
            }
        }
        return members;
    }
    static int hover(FakeView* view, const QPoint& at)
    {
        QMouseEvent move(QEvent::MouseMove, at, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        return view->cursorManager().hoverGrabMode(&move);
    }
};

// A sound path lands on the sample nearest to it, where the digitiser
// took that sample: within a sample (0.03 mm here) of the place asked.
constexpr double kOnASample = 0.05;

TEST_F(SquareBoxTest, NewBoxesTakeTheirDefaultPlaces)
{
    QVector<config::Scan::InterExitPoint> beams;
    {
        Transaction guard(true);
        beams = mFile->config()->scans()->at(0)->focalLaws().interExitPointList()->value();
    }
    ASSERT_FALSE(beams.isEmpty());
    const double xs[] = {beams.first().startPathPoint.x(), beams.first().stopPathPoint.x(),
        beams.last().startPathPoint.x(), beams.last().stopPathPoint.x()};
    const double zs[] = {beams.first().startPathPoint.z(), beams.first().stopPathPoint.z(),
        beams.last().startPathPoint.z(), beams.last().stopPathPoint.z()};

    // A plain box on X and Z covers the first and last beams (unless the
    // view holds its cursors inside the fan, which would move the corners).
    FakeView* xz = makeView(VT::SLScan, AK::X, AK::Z);
    YViewCursorManager& m = xz->cursorManager();
    auto* box = dynamic_cast<YSquareBox*>(m.cursorAt(m.indexOfCursor(m.addSquareBox(-1, false))));
    ASSERT_TRUE(box);
    {
        Transaction guard;
        box->sessionCursor()->lockInScanArea()->setValue(BaseType<bool>(false));
        Transaction::finish();
    }
    m.refreshCursors();
    EXPECT_TRUE(positioned(box));
    EXPECT_NEAR(value(xz, box, true, 0), *std::min_element(std::begin(xs), std::end(xs)), 1e-6);
    EXPECT_NEAR(value(xz, box, true, 3), *std::max_element(std::begin(xs), std::end(xs)), 1e-6);
    EXPECT_NEAR(value(xz, box, false, 0), *std::min_element(std::begin(zs), std::end(zs)), 1e-6);
    EXPECT_NEAR(value(xz, box, false, 3), *std::max_element(std::begin(zs), std::end(zs)), 1e-6);
    EXPECT_EQ(box->hotZones().size(), 9);

    // On other axes it stays where it is: never positioned, no zones.
    FakeView* other = makeView();
    box = newBox(other, false);
    ASSERT_TRUE(box);
    EXPECT_FALSE(positioned(box));
    EXPECT_TRUE(box->hotZones().isEmpty());
    QImage white(FakeView::Width, FakeView::Height, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(other->drawnCursors(), white) << "nothing drawn before it is placed";

    // An annotation box covers 40 % to 60 % of both ranges (10-50 mm, laws
    // 0-60), its sound paths on the nearest samples.
    box = newBox(other, true);
    ASSERT_TRUE(box);
    EXPECT_TRUE(positioned(box));
    EXPECT_NEAR(value(other, box, true, 0), 26.0, kOnASample);
    EXPECT_NEAR(value(other, box, true, 3), 34.0, kOnASample);
    EXPECT_NEAR(value(other, box, false, 0), 24.0, 1e-9);
    EXPECT_NEAR(value(other, box, false, 3), 36.0, 1e-9);
    EXPECT_NEAR(value(other, box, true, 1), 26.0, kOnASample) << "P1 shares P0's horizontal value";
    EXPECT_NEAR(value(other, box, false, 2), 24.0, 1e-9) << "P2 shares P0's vertical value";
}

TEST_F(SquareBoxTest, ANewAnnotationNeverLiesOverAnOlderOne)
{
    // The view spans 10-50 mm and laws 0-60: every box stays inside and no
    // two share their first corner, also after one was moved away and back.
    FakeView* view = makeView();
    std::vector<YSquareBox*> boxes;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        YSquareBox* box = newBox(view, true);
        ASSERT_TRUE(box);
        EXPECT_GE(value(view, box, true, 0), 10.0 - kOnASample);
        EXPECT_LE(value(view, box, true, 3), 50.0 + kOnASample);
        EXPECT_GE(value(view, box, false, 0), 0.0);
        EXPECT_LE(value(view, box, false, 3), 60.0);
        for (YSquareBox* older : boxes) {
            const bool sameH = std::fabs(value(view, box, true, 0) - value(view, older, true, 0)) < 1.0;
            const bool sameV = std::fabs(value(view, box, false, 0) - value(view, older, false, 0)) < 1.0;
            EXPECT_FALSE(sameH && sameV) << older->name().toStdString() << " is covered";
        }
        boxes.push_back(box);
    }
    EXPECT_NEAR(value(view, boxes.front(), true, 0), 26.0, kOnASample) << "the first one takes the middle";
    // The middle, freed, is taken again by the next one.
    place(view, boxes.front(), 12.0, 2.0, 0);
    place(view, boxes.front(), 16.0, 10.0, 3);
    YSquareBox* next = newBox(view, true);
    ASSERT_TRUE(next);
    EXPECT_NEAR(value(view, next, true, 0), 26.0, kOnASample);
    EXPECT_NEAR(value(view, next, false, 0), 24.0, 1e-9);
}

TEST_F(SquareBoxTest, CornersAreLinkedByTheirAxisKinds)
{
    auto scanEncoder = [](session::CursorPos* p) { return p->scanEncoder(); };
    auto indexFrame = [](session::CursorPos* p) { return p->indexFrame(); };
    auto amplitude = [](session::CursorPos* p) { return p->amplitude(); };
    auto metalPath = [](session::CursorPos* p) { return p->metalPath(); };

    FakeView* cscan = makeView(VT::CScan, AK::ScanEncoder, AK::IndexEncoder);
    YSquareBox* box = newBox(cscan, false);
    ASSERT_TRUE(box);
    EXPECT_EQ(chainOf(box, 0, scanEncoder), (std::set<int> {0, 1}));
    EXPECT_EQ(chainOf(box, 2, scanEncoder), (std::set<int> {2, 3}));
    EXPECT_EQ(chainOf(box, 0, indexFrame), (std::set<int> {0, 2}));
    EXPECT_EQ(chainOf(box, 1, indexFrame), (std::set<int> {1, 3}));
    EXPECT_EQ(chainOf(box, 0, amplitude), (std::set<int> {0, 1, 2, 3}));

    // An amplitude axis links the amplitudes pairwise only.
    FakeView* ascan = makeView(VT::NonCorrectedSScan, AK::MetalPath, AK::Amplitude);
    box = newBox(ascan, true);
    ASSERT_TRUE(box);
    EXPECT_EQ(chainOf(box, 0, amplitude), (std::set<int> {0, 2}));
    EXPECT_EQ(chainOf(box, 1, amplitude), (std::set<int> {1, 3}));
    EXPECT_EQ(chainOf(box, 0, metalPath), (std::set<int> {0, 1}));

    // New axes unlink the corners and link them again for their kinds.
    box->setMoveProperties(cursor::AxisPair(cursor::Axis(AK::ScanEncoder), cursor::Axis(AK::MetalPath)));
    EXPECT_EQ(chainOf(box, 0, metalPath), (std::set<int> {0, 2}));
    EXPECT_EQ(chainOf(box, 0, scanEncoder), (std::set<int> {0, 1}));
    EXPECT_EQ(chainOf(box, 0, amplitude), (std::set<int> {0, 1, 2, 3}));
}

TEST_F(SquareBoxTest, CornersWinOverEdgesAndDraggingP1MovesTwoEdges)
{
    FakeView* view = makeView();
    YSquareBox* box = newBox(view, true);
    ASSERT_TRUE(box);
    // Corners in the base's order P0, P2, P1, P3 at 10-50 mm x laws 0-60 on 400 x 300.
    EXPECT_EQ(box->corners[0], QPoint(160, 120));
    EXPECT_EQ(box->corners[1], QPoint(240, 120));
    EXPECT_EQ(box->corners[2], QPoint(160, 180));
    EXPECT_EQ(box->corners[3], QPoint(240, 180));
    EXPECT_EQ(box->pixelLine(), QLine(160, 120, 240, 180));
    struct Case { QPoint at; int mode; };
    const Case cases[] = {
        {{200, 150}, 2}, {{200, 122}, 5}, {{200, 178}, 3}, {{162, 150}, 4}, {{238, 150}, 6},
        {{160, 120}, 8}, {{240, 120}, 9}, {{160, 180}, 7}, {{240, 180}, 10},
        // Inside the P0 edge band and the corner square: the corner.
        {{164, 124}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        EXPECT_EQ(hover(view, c.at), c.mode);
    }

    // P1 to (20 mm, law 50): P0 moves horizontally, P3 vertically.
    box->startMouseMove(160, 180, 0);
    box->mouseMoveTo(YViewCursor::GrabFirstHorizontallyLastVertically, 100, 250, 0);
    EXPECT_NEAR(value(view, box, true, 0), 20.0, kOnASample);
    EXPECT_NEAR(value(view, box, false, 0), 24.0, 1e-9);
    EXPECT_NEAR(value(view, box, true, 3), 34.0, kOnASample);
    EXPECT_NEAR(value(view, box, false, 3), 50.0, 1e-9);
    // Still a rectangle.
    EXPECT_NEAR(value(view, box, true, 1), 20.0, kOnASample);
    EXPECT_NEAR(value(view, box, false, 1), 50.0, 1e-9);
    EXPECT_NEAR(value(view, box, true, 2), 34.0, kOnASample);
    EXPECT_NEAR(value(view, box, false, 2), 24.0, 1e-9);
}

TEST_F(SquareBoxTest, DepthModeCrossMarksMinPeakAndMaximizeTakesTheExtractorToMaxPeak)
{
    FakeView* view = makeView();
    YSquareBox* box = newBox(view, true);
    ASSERT_TRUE(box);
    view->setDepthPathMode(enums::viewoptions::DepthAmplitude::DepthMode);
    QPoint minPixel;
    QPoint maxPixel;
    double maxH = 0.0;
    double maxV = 0.0;
    {
        Transaction guard;
        auto* b = dynamic_cast<session::Box*>(box->sessionCursor());
        ASSERT_TRUE(b);
        b->minPeak()->calculateFromUTPos(40, 10);
        b->maxPeak()->calculateFromUTPos(120, 50);
        b->maxDepthValue()->calculateFromUTPos(200, 30);
        const cursor::AxisPair& axes = b->axes();
        maxH = axes.horizontal.value(*b->maxPeak());
        maxV = axes.vertical.value(*b->maxPeak());
        view->cursorPosToPixel(b->minPeak(), minPixel.rx(), minPixel.ry());
        view->cursorPosToPixel(b->maxDepthValue(), maxPixel.rx(), maxPixel.ry());
        Transaction::finish();
    }
    ASSERT_NE(minPixel, maxPixel);
    const QImage image = view->drawnCursors();
    const QRgb white = qRgb(255, 255, 255);
    for (const QPoint& d : {QPoint(-3, 0), QPoint(3, 0), QPoint(0, -3), QPoint(0, 3)}) {
        EXPECT_NE(image.pixel(minPixel + d), white) << "cross arm at minPeak";
        EXPECT_EQ(image.pixel(maxPixel + d), white) << "no cross at maxDepthValue";
    }

    auto* extractor = add(view, new YCartExtractorCursor(-1, view, view->cursorManager().axisPair()));
    ASSERT_TRUE(extractor);
    box->Maximize(0, 0);
    Transaction guard(true);
    session::CursorPos* target = (*extractor->sessionCursor()->points())[0];
    const cursor::AxisPair& axes = extractor->sessionCursor()->axes();
    EXPECT_NEAR(axes.horizontal.value(*target), maxH, 1e-6);
    EXPECT_NEAR(axes.vertical.value(*target), maxV, 1e-6);
}

TEST_F(SquareBoxTest, OnlyAnAnnotationBoxDrawsItsName)
{
    FakeView* view = makeView();
    YSquareBox* plain = nullptr;
    for (bool annotation : {false, true}) {
        SCOPED_TRACE(annotation);
        YSquareBox* box = newBox(view, annotation);
        ASSERT_TRUE(box);
        if (!annotation) {
            // A plain box on these axes has no place of its own: give it the annotation's.
            plain = box;
            place(view, box, 26.0, 24.0, 0);
            place(view, box, 34.0, 36.0, 3);
            view->cursorManager().refreshCursors();
        } else {
            view->cursorManager().DeleteCursor(plain);
        }
        // The label sits above the upper right corner (x 240, top 120).
        const QImage image = view->drawnCursors();
        int dark = 0;
        for (int y = 95; y < 112; ++y)
            for (int x = 205; x < 280; ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        if (annotation)
            EXPECT_GT(dark, 10);
        else
            EXPECT_EQ(dark, 0);
    }
}

} // namespace
} // namespace cursortest
