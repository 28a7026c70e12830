// The angular measurement box on FakeView's sectorial scan: default place,
// arcs, zones, reversed corners and steps.
#include "views/tests/cursorviewfixture.h"

#include "views/draw/cursors/yangularbox.h"
#include "views/draw/viewdatapoint.h"
#include "views/draw/yviewcursormanager.h"

#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"

#include <gtest/gtest.h>

namespace cursortest {
namespace {

class AngularBoxTest : public CursorViewFixture
{
protected:
    YAngularBox* newBox(FakeView* view)
    {
        YViewCursorManager& manager = view->cursorManager();
        auto* box = dynamic_cast<YAngularBox*>(manager.cursorAt(manager.indexOfCursor(manager.addAngularBox(-1))));
        if (box)
            manager.refreshCursors();
        return box;
    }
    static QPoint pixelOf(FakeView* view, int sample, int law)
    {
        ViewDataPoint p;
        p.sample = sample;
        p.beam = law;
        p.value = law;
        view->dataPointToPixel(p);
        return QPoint(p.x, p.y);
    }
    static void setLaws(YViewCursor* box, int first, int last)
    {
        Transaction guard;
        session::Cursor* c = box->sessionCursor();
        (*c->points())[0]->focalLaw()->setValue(datatype::IntegerIndex(first));
        (*c->points())[3]->focalLaw()->setValue(datatype::IntegerIndex(last));
        Transaction::finish();
    }
    static int law(YViewCursor* box, int point)
    {
        Transaction guard(true);
        return (*box->sessionCursor()->points())[point]->focalLaw()->value().value();
    }
    static double path(YViewCursor* box, int point)
    {
        Transaction guard(true);
        return (*box->sessionCursor()->points())[point]->metalPath()->value().value();
    }
    // The segments an arc draws: between its elements 1 to n - 1.
    static int segments(const std::vector<QPoint>& arc) { return arc.size() > 2 ? int(arc.size()) - 2 : 0; }
};

TEST_F(AngularBoxTest, NewBoxSpansEveryLawAndTheMiddleFifthOfThePath)
{
    {
        Transaction guard;
        mFile->config()->scans()->at(0)->paths().rangePath()->setValue(datatype::TravelLength(50.0));
        Transaction::finish();
    }
    FakeView* view = makeView();
    YAngularBox* box = newBox(view);
    ASSERT_TRUE(box);
    {
        Transaction guard(true);
        session::Cursor* c = box->sessionCursor();
        EXPECT_TRUE(c->lockInScanArea()->value().value());
        EXPECT_EQ(c->axes().horizontal.kind(), int(AK::FocalLaw));
        EXPECT_EQ(c->axes().vertical.kind(), int(AK::MetalPath));
        EXPECT_EQ(c->cursorType()->value().toInt(), int(CT::AngularBox));
    }
    // P1 and P2 follow the corners through the links.
    for (int p : {0, 2})
        EXPECT_NEAR(path(box, p), 30.0, 0.05) << p;
    for (int p : {1, 3})
        EXPECT_NEAR(path(box, p), 40.0, 0.05) << p;
    EXPECT_EQ(law(box, 0), 0);
    EXPECT_EQ(law(box, 1), 0);
    EXPECT_EQ(law(box, 2), 60);
    EXPECT_EQ(law(box, 3), 60);

    // Laws 0 to 60: 62 points, the first repeating the corner, 60 segments each.
    ASSERT_EQ(box->nearArc().size(), 62u);
    ASSERT_EQ(box->farArc().size(), 62u);
    EXPECT_EQ(segments(box->nearArc()), 60);
    EXPECT_EQ(box->nearArc()[0], box->corners[0]);
    EXPECT_EQ(box->farArc()[0], box->corners[2]);
    int near = 0;
    int far = 0;
    {
        Transaction guard(true);
        near = (*box->sessionCursor()->points())[0]->sample()->value().value();
        far = (*box->sessionCursor()->points())[1]->sample()->value().value();
    }
    for (int f = 0; f <= 60; ++f) {
        EXPECT_EQ(box->nearArc()[size_t(f) + 1], pixelOf(view, near, f));
        EXPECT_EQ(box->farArc()[size_t(f) + 1], pixelOf(view, far, f));
    }
    // The inside and the corner P3; the corner wins where both hold.
    const QList<YViewCursor::HotZone> zones = box->hotZones();
    ASSERT_EQ(zones.size(), 2);
    EXPECT_EQ(zones[0].grabMode, YViewCursor::GrabWhole);
    EXPECT_EQ(zones[0].polygon.size(), 62 + 61);
    EXPECT_EQ(zones[1].grabMode, YViewCursor::GrabLastBothAxes);
    EXPECT_TRUE(zones[1].polygon.containsPoint(box->corners[3], Qt::OddEvenFill));
}

TEST_F(AngularBoxTest, NarrowAndReversedBoxesStayInsideTheirArcs)
{
    FakeView* view = makeView();
    YAngularBox* box = newBox(view);
    ASSERT_TRUE(box);
    // One law: only the two radial edges, which coincide.
    setLaws(box, 20, 20);
    box->setPosFromData();
    EXPECT_EQ(box->nearArc().size(), 2u);
    EXPECT_EQ(segments(box->nearArc()), 0);
    EXPECT_EQ(segments(box->farArc()), 0);

    // P3 dragged below P0's law: whatever the tree keeps, the arcs cover the
    // laws between the two corners and no more.
    setLaws(box, 30, 10);
    box->setPosFromData();
    const int lo = std::min(law(box, 0), law(box, 3));
    const int hi = std::max(law(box, 0), law(box, 3));
    EXPECT_EQ(int(box->nearArc().size()), hi - lo + 2);
    EXPECT_EQ(box->farArc().size(), box->nearArc().size());
    const QImage image = view->drawnCursors();
    EXPECT_FALSE(image.isNull());
}

TEST_F(AngularBoxTest, StepsMoveAlongTheLawsOnly)
{
    FakeView* view = makeView();
    YAngularBox* box = newBox(view);
    ASSERT_TRUE(box);
    setLaws(box, 10, 20);
    const double near = path(box, 0);
    const double far = path(box, 3);
    // One law per step, both edges together (the direction follows the
    // fan's orientation).
    box->stepForward(true);
    const int step = law(box, 0) - 10;
    EXPECT_EQ(std::abs(step), 1);
    EXPECT_EQ(law(box, 3), 20 + step);
    box->stepForward(false);
    box->stepForward(false);
    EXPECT_EQ(law(box, 0), 10 - step);
    EXPECT_DOUBLE_EQ(path(box, 0), near);
    EXPECT_DOUBLE_EQ(path(box, 3), far);
    // Its placement operations only log.
    const std::string log = logOf([&] {
        box->Maximize(1, 1);
        box->Minimize();
    });
    EXPECT_NE(log.find("TODO PARAMSYS: YAngularBox::Maximize()"), std::string::npos) << log;
    EXPECT_NE(log.find("TODO PARAMSYS: YAngularBox::Minimize()"), std::string::npos) << log;
}

} // namespace
} // namespace cursortest
